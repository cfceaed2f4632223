#pragma once
#include <string>
#include <vector>

#include "settings/OptionChoice.h"

class Jdk;

// The source and target choices that a JDK's javac takes: its supported releases, then
// "User-defined". Without a JDK that names its releases, the fixed tables. A stored text that
// is not among them reads as "User-defined" with that text, so it keeps its option.
class ReleaseChoices {
 public:
  // `fixed` is OptionChoice::sourceVersion or OptionChoice::targetVersion; `option` its prefix
  // ("-source " or "-target ").
  ReleaseChoices(const OptionChoice::Choices& fixed, const char* option, const Jdk* jdk);
  ReleaseChoices(const ReleaseChoices&) = delete;
  ReleaseChoices& operator=(const ReleaseChoices&) = delete;

  const OptionChoice::Choices& choices() const { return choices_; }
  // The list's items: "Default", the labels, "User-defined".
  std::vector<std::string> items() const;

 private:
  std::vector<std::string> labels_;
  std::vector<std::string> options_;
  std::vector<OptionChoice::Row> rows_;
  OptionChoice::Choices choices_;
};
