/*
 * Splits a launcher line into tokens and stores their values. readToken moves a cursor from token
 * to token, and parse acts on each keyword in the order of the line, so a DEFAULTDIR folder is
 * already current when later tokens are read. Keywords match in either case, and unknown ones are
 * skipped. RUN ends the parse, which keeps markers inside the command as plain text.
 */
#include "app/LauncherArguments.h"

#include "platform/sys/CurrentFolder.h"
#include "util/ConfigurationFile.h"
#include "util/TextCase.h"

namespace {

const std::string marker = "\\/";

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The folder of a DEFAULTDIR value: without enclosing quotes and one trailing "/", the root kept.
std::string folderOf(const std::string& value) {
  std::string folder = Filespec::normalise(value);
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

LauncherArguments::LauncherArguments() : configurationFile_(std::make_unique<Orvanefile>()) {}

std::string LauncherArguments::token(const std::string& keyword, const std::string& value) {
  return marker + keyword + "=" + value + marker;
}

bool LauncherArguments::canCarry(const std::string& value) { return !holdsTokens(value); }

bool LauncherArguments::holdsTokens(const std::string& line) { return line.find(marker) != std::string::npos; }

bool LauncherArguments::readToken(const std::string& line, std::size_t& cursor, std::string& keyword,
                                  std::string& value, std::size_t& tokenStart) {
  if (cursor > line.size()) return false;
  std::size_t found = line.find(marker, cursor);
  if (found == std::string::npos) return false;
  // This is where the search began, not where the marker was found; parse relies on it to locate
  // the text of RUN.
  tokenStart = cursor;
  std::size_t pos = found + marker.size();
  std::size_t keywordEnd = pos;
  while (keywordEnd < line.size() && isLetter(line[keywordEnd])) ++keywordEnd;
  keyword = line.substr(pos, keywordEnd - pos);
  std::size_t next = line.find(marker, keywordEnd);
  value = line.substr(keywordEnd, next == std::string::npos ? std::string::npos : next - keywordEnd);
  // Drops one "=" and the white space after it, so "TITLE= My run" gives "My run"; a keyword
  // without "=" may have a value too.
  if (!value.empty()) {
    std::size_t start = value[0] == '=' ? 1 : 0;
    while (start < value.size() && isWhiteSpace(value[start])) ++start;
    value.erase(0, start);
  }
  // Past the end, so that the next call finds nothing.
  cursor = next == std::string::npos ? line.size() + 1 : next + marker.size();
  return true;
}

bool LauncherArguments::parse(const std::string& line, std::string& message) {
  std::size_t cursor = 0, tokenStart = 0;
  std::string keyword, value;
  while (readToken(line, cursor, keyword, value, tokenStart)) {
    std::string key = toUpper(keyword);
    if (key == "DEFAULTDIR") {
      if (!sys::changeFolder(folderOf(value))) {
        message = "Can't access folder " + value;
        return false;
      }
    } else if (key == "EXEFILE") {
      // Stored as given: the file system respects case.
      executable_ = Filespec(value);
    } else if (key == "CFG") {
      configurationFile_ = std::make_unique<ConfigurationFile>(value);
    } else if (key == "JDEBUG") {
      debug_ = true;
    } else if (key == "TITLE") {
      title_ = value;
    } else if (key == "RUN") {
      // The command is cut from the line itself, because `value` stops at the next marker. In
      // "\/JDEBUG\/ \/RUN=java A" the token starts at 10, the blank moves it to 11, and 2 + 4 more
      // give 17, where "java A" begins.
      std::size_t start = tokenStart;
      while (start < line.size() && line[start] == ' ') ++start;
      start += marker.size() + 4;  // the marker and "RUN="
      runCommand_ = start < line.size() ? line.substr(start) : std::string();
      return true;
    }
  }
  return true;
}
