#pragma once
#include <string>
#include <vector>

#include "tools/Jdk.h"

// Keeps the settings' options that a JDK is known to refuse off its tools' command lines; the
// settings keep them, for a JDK that takes them.
class JdkOptionFilter {
 public:
  // Empties each entry that the tool refuses. An entry of several options, such as javac's
  // warning options, loses only the refused ones.
  static void leaveOutRefused(const Jdk& jdk, JdkTool::Kind tool, std::vector<std::string>& entries);
  // The options of the entries that the tool refuses, each once, in their order.
  static std::vector<std::string> refused(const Jdk& jdk, JdkTool::Kind tool, const std::vector<std::string>& entries);
};
