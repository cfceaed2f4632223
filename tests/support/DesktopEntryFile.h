#pragma once
// A written desktop entry as the tests look at it: a key's raw value, and the validator's verdict.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/shell/StandInApps.h"
#include "support/TestEnv.h"

namespace testenv {

// The value as the file holds it, key-file escapes and all; "<none>" when the key is missing.
inline std::string entryKey(const std::filesystem::path& entry, const std::string& key) {
  for (const std::string& line : standin::lines(entry))
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  return "<none>";
}

// desktop-file-validate passes the entry without an error or a warning.
inline void expectValidEntry(const std::filesystem::path& entry) {
  std::string output;
  EXPECT_EQ(run({"desktop-file-validate", entry.string()}, &output), 0) << output;
  EXPECT_EQ(output, "") << readFile(entry);
}

}  // namespace testenv
