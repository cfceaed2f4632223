/*
 * Compares the option entries that JavaOptions makes from a Settings object and a Request with the
 * expected text. Each case begins with a fresh local Settings, lets its lambda change it and joins
 * the entries into one string, so a change in their order fails as surely as a change in their
 * text. The second test covers javaRun, which goes the other way round and derives a Request from
 * the settings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "settings/Settings.h"
#include "tools/JavaOptions.h"

namespace {

// The entries with "|" between them.
std::string entries(const std::function<void(Settings&)>& change, const JavaOptions::Request& request = {}) {
  Settings settings;
  change(settings);
  std::string text;
  // The separator goes in only once there is text, so an empty result means either no entries or
  // only empty ones.
  for (const std::string& entry : JavaOptions::entries(settings, request)) text += (text.empty() ? "" : "|") + entry;
  return text;
}

TEST(JavaOptions, FollowTheSettingsInTheirOrder) {
  auto everything = [](Settings& s) {
    s.JAVA_XFUTURE = s.JAVA_XPROF = s.JAVA_JNI_VALIDATE = 1;
    s.JAVA_XRUNHPROF = "cpu=samples";
    s.CLASSPATH = "lib/a b.jar:.";
    s.BOOTPATH = "/boot";
    s.JAVA_XMS = "16m";
    s.JAVA_XMX = "64m";
    s.JAVA_XSS = "1m";
    s.JAVA_PROPERTY = "-Da=b";
    s.JAVA_GARBAGECOLLECTOR = "Incremental";
    // Blanks, commas and semicolons all separate names here, and a trailing ".class" is dropped:
    // the three names become the single entry "-ea:com.acme... -ea:Util -ea:Main ", with a blank
    // after each.
    s.JAVA_ASSERTENABLE = "com.acme..., Util.class;Main";
    s.JAVA_ASSERTDISABLE = "X";
    s.JAVA_SYSTEMASSERTENABLE = s.JAVA_SYSTEMASSERTDISABLE = 1;
  };
  struct Case {
    const char* what;
    std::function<void(Settings&)> change;
    // A class path in the request counts even when it is empty: the debugger case expects
    // -classpath "" and not the "lib/a b.jar:." of the settings.
    JavaOptions::Request request;
    std::string expected;
  } cases[] = {
      // The defaults never use CLASSPATH and have none: ".".
      {"defaults", [](Settings&) {}, {}, "-classpath ."},
      {"class path from the environment", [](Settings& s) { s.CP_FROM_ENV_ALWAYS = 1; }, {}, ""},
      {"hprof value that begins with a colon",
       [](Settings& s) { s.JAVA_XRUNHPROF = ":cpu=samples"; },
       {},
       "-Xrunhprof:cpu=samples|-classpath ."},
      {"garbage collector Default", [](Settings& s) { s.JAVA_GARBAGECOLLECTOR = "Default"; }, {}, "-classpath ."},
      {"every setting",
       everything,
       {},
       "-Xfuture|-Xprof|-Xcheck:jni|-Xrunhprof:cpu=samples|-classpath \"lib/a b.jar:.\"|-Xbootclasspath:/boot|"
       "-Xms16m|-Xmx64m|-Xss1m|-Da=b|-Xincgc|-ea:com.acme... -ea:Util -ea:Main |-da:X |-enablesystemassertions|"
       "-disablesystemassertions"},
      // jdb gets no assertion options; the project's paths replace the settings'.
      {"the debugger with the project's paths",
       everything,
       {true, "-launch", "", "src"},
       "-Xfuture|-Xprof|-Xcheck:jni|-Xrunhprof:cpu=samples|-classpath \"\"|-sourcepath src|-Xbootclasspath:/boot|"
       "-Xms16m|-Xmx64m|-Xss1m|-Da=b|-Xincgc|-launch"},
  };
  for (const Case& c : cases) EXPECT_EQ(entries(c.change, c.request), c.expected) << c.what;
}

TEST(JavaOptions, AJavaRunIsVerboseWithItsSetting) {
  Settings settings;
  EXPECT_EQ(JavaOptions::javaRun(settings).extraOption, "");
  settings.JAVA_VERBOSE = 1;
  // Set to show that the debugger's launch setting does not leak into a plain java run: the
  // request below still has debug off and "-verbose" as its whole extra option.
  settings.JDB_LAUNCH = 1;
  const JavaOptions::Request request = JavaOptions::javaRun(settings);
  EXPECT_EQ(request.extraOption, "-verbose");
  EXPECT_FALSE(request.debug);
  EXPECT_FALSE(request.classpath);
}

}  // namespace
