#pragma once
#include <string>
#include <vector>

// The programs of the JDK that Orvane starts, all looked for in one folder (JAVA_PATH).
class JdkTool {
 public:
  enum Kind { Javac, Java, Javaw, Jdb, Jar, Javadoc, Appletviewer, Jshell };
  // The end of the message on a tool that cannot be opened, after the tool and the error text.
  static constexpr const char* accessHint = "\nIs the JDK installed? Is the tools directory (Settings!) set correctly?";

  // The tool's file name on this platform ("javaw" is "java").
  static const char* fileName(Kind kind);
  // The folder's text immediately followed by the file name.
  static std::string path(const std::string& javaPath, Kind kind);
  // Whether the folder (with its trailing "/") holds the tool, executable.
  static bool holds(const std::string& javaPath, Kind kind);
  static bool holdsJavac(const std::string& javaPath) { return holds(javaPath, Javac); }

  // A JDK found on this machine.
  struct Installed {
    std::string toolsFolder;  // real, with a trailing "/"
    std::string version;      // from its release file; empty when that says none
    int feature = 0;
    // "JDK 25.0.3 (jdk-25) — /usr/lib/jvm/jdk-25/bin/"
    std::string label() const;
  };
  // Where JDKs are installed side by side, each in a folder of its own with bin/javac:
  // /usr/lib/jvm, ~/.jdks and /opt.
  static std::vector<std::string> jdkContainers();
  // Every JDK of JAVA_HOME, of the javac on PATH and of the containers' folders, once per real
  // tools folder (links resolved, since /usr/bin may mix the tools of several JDKs), newest
  // first; a folder counts only when it holds an executable javac and java. Reads the
  // environment: UI thread, or while nothing sets it.
  static std::vector<Installed> installedJdks(const std::vector<std::string>& containers = jdkContainers());
  // The tools folder of the JDK this machine has, with a trailing "/": the bin folder of
  // JAVA_HOME, else the real folder of the javac found on PATH; a folder counts only when it
  // holds an executable javac and java. Empty when there is none.
  static std::string installedToolsFolder();
  // The tools folder to offer a user who has none: JAVA_HOME's when it holds a JDK, else the
  // newest installed. Empty when there is none.
  static std::string preferredToolsFolder(const std::vector<std::string>& containers = jdkContainers());
};
