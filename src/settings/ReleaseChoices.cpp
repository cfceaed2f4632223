/*
 * Builds the choices for a list of Java releases, as strings that the table rows point into, and
 * keeps the fixed table when the JDK names no releases.
 */
#include "settings/ReleaseChoices.h"

#include "tools/Jdk.h"

namespace {
constexpr const char* userDefined = "User-defined";
}  // namespace

ReleaseChoices::ReleaseChoices(const OptionChoice::Choices& fixed, const char* option, const Jdk* jdk)
    : choices_(fixed) {
  const std::vector<int> releases = jdk ? jdk->supportedReleases() : std::vector<int>();
  if (releases.empty()) return;
  for (int release : releases) labels_.push_back(std::to_string(release));
  labels_.push_back(userDefined);
  for (std::size_t i = 0; i + 1 < labels_.size(); ++i) options_.push_back(option + labels_[i]);
  options_.push_back(option);
  // The rows borrow the strings' buffers, so labels_ and options_ must not change after this.
  // Releases 8 and 11 get ids 1 and 2, "User-defined" 3, leaving 0 for "Default".
  for (std::size_t i = 0; i < labels_.size(); ++i)
    rows_.push_back({labels_[i].c_str(), static_cast<int>(i) + 1, options_[i].c_str()});
  rows_.push_back({nullptr, 0, nullptr});
  choices_.rows = rows_.data();
  choices_.userDefinedId = static_cast<int>(labels_.size());
}

std::vector<std::string> ReleaseChoices::items() const {
  std::vector<std::string> items{"Default"};
  for (const OptionChoice::Row* row = choices_.rows; row->label; ++row) items.push_back(row->label);
  return items;
}
