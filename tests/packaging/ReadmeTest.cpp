#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestEnv.h"

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

namespace {

std::string readme() { return testenv::readFile(testenv::sourceDir() + "/README.md"); }

// The lines of the README's code blocks, without their comments.
Texts commandLines(const std::string& text) {
  Texts commands;
  std::istringstream in(text);
  bool inBlock = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("```", 0) == 0) {
      inBlock = !inBlock;
    } else if (inBlock) {
      std::string command = line.substr(0, line.find('#'));
      if (command.find_first_not_of(' ') != std::string::npos) commands.push_back(command);
    }
  }
  return commands;
}

}  // namespace

TEST(ReadmeTest, EveryPathOfTheSourceTreeThatItNamesExists) {
  // `guide/`, `packaging/orvane.desktop.in`, ...: a name in backticks that begins with a folder
  // of the source tree.
  const std::regex named(R"(`((?:bench|fuzz|guide|packaging|resources|scripts|src|tests)/[^` ]*)`)");
  const std::string text = readme();
  Texts missing;
  int checked = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it, ++checked)
    if (!fs::exists(fs::path(testenv::sourceDir()) / (*it)[1].str())) missing.push_back((*it)[1]);
  EXPECT_EQ(missing, Texts{});
  EXPECT_GT(checked, 10);
}

TEST(ReadmeTest, TheCommandsWorkOnAFreshRootMachine) {
  const std::string text = readme();
  // A root machine need not have sudo; the scripts use it only for a user.
  for (const std::string& command : commandLines(text))
    EXPECT_EQ(command.find("sudo "), std::string::npos) << command;
  // The Install section installs what the build needs before the first build.
  const std::size_t install = text.find("\n## Install\n");
  ASSERT_NE(install, std::string::npos);
  const std::size_t packages = text.find("bash scripts/packages.sh run", install);
  EXPECT_LT(packages, text.find("cmake --preset release", install));
}
