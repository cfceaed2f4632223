/*
 * Holds the user's guide to what the program and the build expect of it. Before each test the
 * fixture reads the guide and gathers its section ids; the tests then compare these with the
 * anchor table, the guide's own links, the pictures beside it and the copies in the build folder.
 * A second group reads the program's sources instead: a small scanner lists their string literals,
 * and a search over them makes sure that section names stand in the anchor table alone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/GuideAnchors.h"

namespace fs = std::filesystem;

namespace {

// Stands before guideFolder because constants of one file are initialised in the order they are
// written.
const fs::path sourceFolder = ORVANE_SOURCE_DIR;
const fs::path guideFolder = sourceFolder / "guide";

std::string readFile(const fs::path& path) {
  // A file that cannot be opened gives an empty string, not an error; the callers turn that into a
  // failed check.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The values of one attribute in the guide's tags, in the order they stand.
std::vector<std::string> attributeValues(const std::string& html, const std::string& attribute) {
  static const std::regex tag("<[^>]*>");
  // The blank before the name keeps "id" from matching the end of a longer name such as data-id.
  // Only values in double quotes are found.
  const std::regex value("\\s" + attribute + "\\s*=\\s*\"([^\"]*)\"", std::regex::icase);
  std::vector<std::string> values;
  for (std::sregex_iterator t(html.begin(), html.end(), tag), end; t != end; ++t) {
    // The match needs a named string, as the inner iterator points into it while it runs.
    const std::string text = t->str();
    for (std::sregex_iterator v(text.begin(), text.end(), value); v != end; ++v) values.push_back((*v)[1]);
  }
  return values;
}

class Guide : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here keeps the test body from running, so the tests can rely on a guide
    // with text in it.
    html = readFile(guideFolder / "usersguide.htm");
    ASSERT_FALSE(html.empty()) << "no guide in " << guideFolder;
    for (const std::string& id : attributeValues(html, "id")) {
      EXPECT_TRUE(ids.insert(id).second) << "two sections have the id " << id;
    }
  }
  std::string html;
  std::set<std::string> ids;
};

TEST_F(Guide, EveryAnchorThatHelpOpensIsASectionOfTheGuide) {
  for (const GuideAnchorEntry& entry : guideAnchors) {
    if (entry.text.empty()) continue;  // the guide's start
    ASSERT_EQ(entry.text.front(), '#');
    EXPECT_TRUE(ids.count(std::string(entry.text.substr(1)))) << "the guide has no section " << entry.text;
  }
}

TEST_F(Guide, EveryLinkOfTheGuideLeadsToASectionOrAFileBesideIt) {
  std::vector<std::string> links = attributeValues(html, "href");
  // Guards against a pattern that finds too little: with no links at all the loop below would pass
  // without a check.
  ASSERT_GT(links.size(), std::size(guideAnchors)) << "the table of contents links every section";
  for (const std::string& link : links) {
    if (link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0) continue;  // the web
    if (link.front() == '#') {
      EXPECT_TRUE(ids.count(link.substr(1))) << "broken link " << link;
    } else {
      EXPECT_TRUE(fs::is_regular_file(guideFolder / link)) << "broken link " << link;
    }
  }
}

TEST_F(Guide, EveryPictureTheGuideShowsIsAPngBesideIt) {
  std::vector<std::string> pictures = attributeValues(html, "src");
  ASSERT_FALSE(pictures.empty());
  for (const std::string& picture : pictures) {
    // A missing picture reads as "", whose first four bytes are "" too, so one comparison covers
    // both failures.
    EXPECT_EQ(readFile(guideFolder / picture).substr(0, 4), "\x89PNG") << picture << " is missing or no PNG";
  }
}

// The build puts the guide and its pictures in the program folder, where the default HELPFILE
// finds them.
TEST_F(Guide, BuildCopiesTheGuideAndItsPicturesBesideTheExecutable) {
  const fs::path programFolder = ORVANE_BINARY_DIR;
  // Compared inside EXPECT_TRUE so that a mismatch prints the message and not both files in full.
  EXPECT_TRUE(readFile(programFolder / "usersguide.htm") == html) << "no copy of the guide in " << programFolder;
  for (const std::string& picture : attributeValues(html, "src")) {
    EXPECT_TRUE(readFile(programFolder / picture) == readFile(guideFolder / picture)) << "no copy of " << picture;
  }
}

// The string literals of a C++ source with the line each starts on; comments are skipped.
std::vector<std::pair<int, std::string>> stringLiterals(const std::string& code) {
  std::vector<std::pair<int, std::string>> literals;
  int line = 1;
  for (std::size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    if (c == '\n') {
      ++line;
    } else if (code.compare(i, 2, "//") == 0) {
      while (i + 1 < code.size() && code[i + 1] != '\n') ++i;
    } else if (code.compare(i, 2, "/*") == 0) {
      // The index moves to the closing slash, or to the end of the code when the comment is never
      // closed, while the line breaks passed are counted.
      std::size_t end = code.find("*/", i + 2);
      end = end == std::string::npos ? code.size() : end + 1;
      for (; i < end; ++i) line += code[i] == '\n';
    } else if (c == '"' || (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(code[i - 1]))))) {
      // Character literals are walked as well, so that '"' opens no string. A quote mark after a
      // letter or digit, as in 1'000, does not start one.
      std::string text;
      int start = line;
      for (++i; i < code.size() && code[i] != c; ++i) {
        // The backslash is kept and the character after it is taken unseen, so \" does not end the
        // literal.
        if (code[i] == '\\' && i + 1 < code.size()) text += code[i++];
        line += code[i] == '\n';
        text += code[i];
      }
      if (c == '"') literals.emplace_back(start, text);
    }
  }
  return literals;
}

TEST(GuideAnchorTexts, LiteralsAreFoundInCodeButNotInComments) {
  std::string code =
      "// \"#comment\"\n"
      "f(\"#one\", '\"', \"a\\\"#b\");\n"
      "/* \"#block\"\n */ g(\"#two\");";
  std::vector<std::pair<int, std::string>> expected = {{2, "#one"}, {2, "a\\\"#b"}, {4, "#two"}};
  EXPECT_EQ(stringLiterals(code), expected);
}

// Only the anchor table names the guide's sections: a text such as "#jdb" anywhere else in the
// program is an anchor that the guide tests do not see.
TEST(GuideAnchorTexts, OnlyTheAnchorTableNamesSectionsOfTheGuide) {
  static const std::regex anchor("#[A-Za-z][A-Za-z0-9_-]*");
  const fs::path table = sourceFolder / "src" / "authoring" / "GuideAnchors.h";
  int files = 0;
  for (const char* folder : {"src", "resources"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceFolder / folder)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      // Equal as written, since both paths are built up from sourceFolder.
      if (path == table) continue;
      ++files;
      for (const auto& [line, text] : stringLiterals(readFile(path))) {
        std::smatch found;
        EXPECT_FALSE(std::regex_search(text, found, anchor))
            << path.string() << ":" << line << " names the guide's section " << found.str()
            << " outside the anchor table";
      }
    }
  }
  // Without a lower bound, a walk that found no sources would pass.
  EXPECT_GT(files, 100);
}

}  // namespace
