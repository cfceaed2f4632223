#pragma once
#include <optional>
#include <string>
#include <vector>

class Settings;

// The options that java or jdb gets before the class name, composed from the settings of the
// java page and the paths; the launcher commands of java and jdb put them after "\/RUN=".
class JavaOptions {
 public:
  struct Request {
    bool debug = false;                     // jdb: no assertion options
    std::string extraOption;                // "-verbose" for java, "-launch" for jdb, or none
    std::optional<std::string> classpath;   // given: replaces the settings' effective class path
    std::optional<std::string> sourcepath;  // given: "-sourcepath" with it
    bool classpathOption = true;            // false: no class path option at all (java -jar)
    bool asSet = false;                     // also the options that the JDK refuses
  };

  // One entry per option, each setting in its form (SettingForms); throws
  // SettingForms::UnsafeValueE for a value that the tool would read as an option of its own.
  static std::vector<std::string> entries(const Settings& settings, const Request& request);
  // The request of a java run with these settings: "-verbose" when JAVA_VERBOSE is on.
  static Request javaRun(const Settings& settings);
};
