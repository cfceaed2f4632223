#pragma once
#include <string>

#include "support/TestEnv.h"
#include "util/ProgramIdentity.h"

namespace testenv {

// The configuration file that fresh settings write (tests/fixtures/settings/fresh.cfg), with
// this program's folder in the place of its placeholder.
inline std::string freshConfiguration() {
  std::string text = readFile(sourceDir() + "/tests/fixtures/settings/fresh.cfg");
  const std::string placeholder = "@PROGRAM_FOLDER@";
  text.replace(text.find(placeholder), placeholder.size(), ProgramIdentity::programFolder());
  return text;
}

}  // namespace testenv
