#pragma once
#include <string>

// The programs of the JDK that Orvane starts, all looked for in one folder (JAVA_PATH).
class JdkTool {
 public:
  enum Kind { Javac, Java, Javaw, Jdb, Jar, Javadoc, Appletviewer };

  // The tool's file name on this platform ("javaw" is "java").
  static const char* fileName(Kind kind);
  // The folder's text immediately followed by the file name.
  static std::string path(const std::string& javaPath, Kind kind);
};
