#pragma once
#include <string>

// An editor packaged as a Java archive (EDITOR_TARGET ending in ".jar"), started as the JDK's
// java with "-jar", the archive and the file: the program that the desktop registers for ".jar"
// files is usually an archive manager.
class JarEditor {
 public:
  // Starts the editor on the file (empty: none) in the folder (empty: ours), without waiting;
  // java is JAVA_PATH's, else the one on PATH. False when it did not start.
  static bool start(const std::string& archive, const std::string& file, const std::string& folder);
};
