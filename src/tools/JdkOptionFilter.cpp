#include "tools/JdkOptionFilter.h"

#include <algorithm>
#include <sstream>

namespace {

// The words of an entry that is a row of options, each beginning with "-"; empty for an entry
// that is one option, perhaps with its value.
std::vector<std::string> optionRow(const std::string& entry) {
  std::vector<std::string> words;
  std::istringstream in(entry);
  for (std::string word; in >> word;) {
    if (!word.starts_with('-')) return {};
    words.push_back(word);
  }
  return words.size() > 1 ? words : std::vector<std::string>();
}

}  // namespace

void JdkOptionFilter::leaveOutRefused(const Jdk& jdk, JdkTool::Kind tool, std::vector<std::string>& entries) {
  for (std::string& entry : entries) {
    if (entry.empty()) continue;
    const std::vector<std::string> row = optionRow(entry);
    if (row.empty()) {
      if (jdk.refuses(tool, entry)) entry.clear();
      continue;
    }
    if (std::none_of(row.begin(), row.end(), [&](const std::string& word) { return jdk.refuses(tool, word); }))
      continue;
    // Such a row ends each option with a blank.
    entry.clear();
    for (const std::string& word : row)
      if (!jdk.refuses(tool, word)) entry += word + ' ';
  }
}

std::vector<std::string> JdkOptionFilter::refused(const Jdk& jdk, JdkTool::Kind tool,
                                                  const std::vector<std::string>& entries) {
  std::vector<std::string> found;
  auto note = [&](const std::string& option) {
    if (jdk.refuses(tool, option) && std::find(found.begin(), found.end(), option) == found.end())
      found.push_back(option);
  };
  for (const std::string& entry : entries) {
    const std::vector<std::string> row = optionRow(entry);
    if (row.empty()) {
      if (!entry.empty()) note(entry);
    } else {
      for (const std::string& word : row) note(word);
    }
  }
  return found;
}
