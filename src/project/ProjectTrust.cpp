#include "project/ProjectTrust.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "console/CharacterCells.h"
#include "console/OrvaneDoc.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/Checksum.h"
#include "platform/sys/FileReplacement.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/Streams.h"
#include "platform/ui/Interface.h"
#include "settings/SettingForms.h"
#include "settings/Settings.h"
#include "util/Filespec.h"
#include "util/PathItems.h"
#include "util/ProgramIdentity.h"

namespace {

// The settings that name a program to start or code that a tool loads, besides option text.
constexpr const char* codeTags[] = {
    "JAVA_PATH",       "EDITOR_TARGET",    "EDITOR_LINE_ARGUMENTS",
    "JAVAC_JOPTION",   "APPLETV_J_OPTION", "JDOC_JOPTION",
    "JDOC_DOCLETPATH", "JDOC_DOCLETFILE",  "JDOC_TAGLET",
    "JDOC_TAGLETPATH", "JDOC_TAG",         "JAVAC_IMPLICIT_PROCESSORS",
    "JUNIT_JAR",
};
// Paths the tools load classes and sources from: asked about when they name anything outside
// the project folder.
constexpr const char* pathTags[] = {"CLASSPATH", "SOURCEPATH", "BOOTPATH", "EXTDIRS"};

constexpr std::size_t secretSize = 32;
constexpr int shownCharacters = 200;

std::vector<std::string> trustedTags() {
  std::vector<std::string> tags(std::begin(codeTags), std::end(codeTags));
  for (const std::string& tag : SettingForms::optionTextTags())
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  return tags;
}

std::string inConfigurationFolder(const char* name) {
  return Filespec(ProgramIdentity::configurationFolder(), name).path();
}

// Whether an item of the path list, relative ones read in the folder, lies outside the folder.
bool namesOutside(const std::string& list, const std::string& folder) {
  std::vector<std::string> items = pathItems(proc::CommandLine::unquoted(list));
  // A trailing ':', like an empty list, ends the list and adds no empty item.
  if (items.back().empty()) items.pop_back();
  for (const std::string& item : items) {
    std::string path =
        std::filesystem::path(item.starts_with('/') ? item : folder + "/" + item).lexically_normal().string();
    // "FOLDER/" and "FOLDER/." are the folder itself.
    if (path.size() > 1 && path.ends_with('/')) path.pop_back();
    const std::string real = sys::realPath(path);
    if (!real.empty()) path = real;
    if (path != folder && !path.starts_with(folder + "/")) return true;
  }
  return false;
}

// The project path as a record holds it: no control character stands as itself, so a path
// cannot end its record early.
std::string escapedPath(const std::string& path) {
  std::string text;
  for (unsigned char c : path) {
    if (c == '\\') {
      text += "\\\\";
    } else if (c < 0x20 || c == 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      text += hex;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}

// The user's key for the answers' records, made on first use; empty when it cannot be had, and
// then no answer is kept.
std::string userSecret() {
  const std::string path = inConfigurationFolder(ProjectTrust::secretFileName);
  std::string hex;
  if (std::FILE* stream = sys::openOwnedRegularStream(path, sys::StreamMode::Read)) {
    char buffer[2 * secretSize + 2] = {};
    if (std::fgets(buffer, sizeof buffer, stream)) hex = buffer;
    std::fclose(stream);
    if (hex.size() == 2 * secretSize) return hex;
    sys::removeFile(path);
  }
  const std::string bytes = sys::randomBytes(secretSize);
  if (bytes.empty() || !sys::makeFolders(ProgramIdentity::configurationFolder())) return {};
  std::FILE* stream = sys::createExclusiveStream(path, sys::StreamMode::Write, 0600);
  if (!stream) return {};
  hex.clear();
  for (unsigned char c : bytes) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", c);
    hex += two;
  }
  const bool written = std::fputs(hex.c_str(), stream) >= 0;
  return std::fclose(stream) == 0 && written ? hex : std::string();
}

// What a record's code vouches for: the answer, the project file and the values asked about.
std::string recordCode(const std::string& secret, const char* answer, const std::string& projectFile,
                       const std::string& values) {
  return sys::hmacSha256Hex(secret, std::string(answer) + '\0' + projectFile + '\0' + values);
}

std::string readAnswers() {
  std::string text;
  if (std::FILE* stream =
          sys::openStream(inConfigurationFolder(ProjectTrust::answersFileName), sys::StreamMode::Read)) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, n);
    std::fclose(stream);
  }
  return text;
}

// A record is a line: "yes" or "no", its code, the escaped project file.
struct AnswerRecord {
  std::string answer, code, path;
};

AnswerRecord parsed(const std::string& line) {
  AnswerRecord record;
  const std::string::size_type first = line.find(' ');
  const std::string::size_type second = first == std::string::npos ? first : line.find(' ', first + 1);
  if (second == std::string::npos) return record;
  return {line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

// The kept answer for the project file and values: 1 yes, 0 no, -1 none. A record whose code
// does not verify (edited, forged, or of an older version) counts as none.
int keptAnswer(const std::string& answers, const std::string& secret, const std::string& projectFile,
               const std::string& values) {
  std::istringstream lines(answers);
  const std::string path = escapedPath(projectFile);
  for (std::string line; std::getline(lines, line);) {
    const AnswerRecord record = parsed(line);
    if (record.path != path) continue;
    for (const char* answer : {"yes", "no"})
      if (record.answer == answer && record.code == recordCode(secret, answer, projectFile, values))
        return answer[0] == 'y' ? 1 : 0;
  }
  return -1;
}

void keepAnswer(const std::string& answers, const std::string& secret, const std::string& projectFile,
                const std::string& values, bool yes) {
  const std::string path = escapedPath(projectFile);
  std::string text;
  std::istringstream lines(answers);
  for (std::string line; std::getline(lines, line);)
    if (parsed(line).path != path) text += line + "\n";
  const char* answer = yes ? "yes" : "no";
  text += std::string(answer) + " " + recordCode(secret, answer, projectFile, values) + " " + path + "\n";
  std::string error;
  // An answer that cannot be kept is asked again next time.
  sys::replaceFileContents(inConfigurationFolder(ProjectTrust::answersFileName), text, error);
}

// Control characters by name ("[tab]", "[CR]", "[LF]", "[NUL]", "[U+001B]"), blanks at either
// end as "␣", and the characters that turn the direction of text by their code, so that no
// value can look like another.
std::string marked(const std::string& value) {
  std::string text;
  const std::size_t first = value.find_first_not_of(' ');
  const std::size_t last = value.find_last_not_of(' ');
  auto code = [&text](int point) {
    char name[12];
    std::snprintf(name, sizeof name, "[U+%04X]", point);
    text += name;
  };
  for (std::size_t i = 0; i < value.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    const unsigned char next = i + 1 < value.size() ? value[i + 1] : 0;
    const unsigned char after = i + 2 < value.size() ? value[i + 2] : 0;
    if (c == ' ' && (first == std::string::npos || i < first || i > last)) {
      text += "\u2423";
    } else if (c == '\t') {
      text += "[tab]";
    } else if (c == '\r') {
      text += "[CR]";
    } else if (c == '\n') {
      text += "[LF]";
    } else if (c == '\0') {
      text += "[NUL]";
    } else if (c < 0x20 || c == 0x7f) {
      code(c);
    } else if (c == 0xe2 &&
               ((next == 0x80 && after >= 0xaa && after <= 0xae) || (next == 0x81 && after >= 0xa6 && after <= 0xa9))) {
      // U+202A..U+202E and U+2066..U+2069.
      code(0x2000 + ((next & 0x3f) << 6) + (after & 0x3f));
      i += 2;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text.empty() ? "(empty)" : text;
}

// The value as the question shows it: marked, and cut after 200 characters.
std::string shown(const std::string& value) {
  const int count = OrvaneDoc::characterCount(value);
  if (count <= shownCharacters) return marked(value);
  return marked(value.substr(0, cells::byteOffset(value, shownCharacters))) + "\u2026(" +
         std::to_string(count - shownCharacters) + " more characters)";
}

// A switch reads as the configuration file writes it.
bool isSwitch(const Settings& settings, const std::string& tag) {
  for (const TagEntry* row = settings.catalogue(); row->kind != ValueKind::End; ++row)
    if (tag == row->tag) return row->kind == ValueKind::OnOff;
  return false;
}

}  // namespace

void ProjectTrust::check(const std::string& projectFile, Settings& settings) {
  replaced_.clear();
  Settings user;
  user.readConfiguration();
  const std::string folder = Filespec(projectFile).folderNoSep(), realFolder = sys::realPath(folder);
  std::string values, question, details;
  std::vector<Replaced> differing;
  auto consider = [&](const std::string& tag, bool asked) {
    const std::string project = settings.value(tag), own = user.value(tag);
    values += tag + "=" + std::to_string(project.size()) + ":" + project + "\n";
    if (project == own || !asked) return;
    differing.push_back({tag, project, own});
    if (isSwitch(settings, tag)) {
      question += "\n" + tag + ":\n   project: " + (project == "0" ? "OFF" : "ON") +
                  "\n   yours: " + (own == "0" ? "OFF" : "ON");
      return;
    }
    question += "\n" + tag + ":\n   project: " + shown(project) + "\n   yours: " + shown(own);
    details += tag + "\nproject:\n" + marked(project) + "\nyours:\n" + marked(own) + "\n\n";
  };
  for (const std::string& tag : trustedTags()) consider(tag, true);
  for (const char* tag : pathTags)
    consider(tag, namesOutside(settings.value(tag), realFolder.empty() ? folder : realFolder));
  if (differing.empty()) return;
  const std::string secret = userSecret(), answers = readAnswers();
  int answer = secret.empty() ? -1 : keptAnswer(answers, secret, projectFile, values);
  if (answer < 0) {
    answer = ui::askYesNoWithDetails(
        "The project " + Filespec(projectFile).quoted() +
            " names other programs and code for the tools to run than your settings do:\n" + question +
            "\n\nUse the project's values?\nNo uses your own values; the project file "
            "stays as it is.",
        details);
    if (!secret.empty()) keepAnswer(answers, secret, projectFile, values, answer == 1);
  }
  if (answer == 1) return;
  for (const Replaced& value : differing) settings.setValue(value.tag, value.userValue);
  replaced_ = std::move(differing);
}

ProjectTrust::ProjectValues::ProjectValues(const ProjectTrust& trust, Settings& settings)
    : trust_(trust), settings_(settings) {
  for (const Replaced& value : trust_.replaced_) {
    // A value that the user has set since stands as the project's.
    bool unchanged = settings_.value(value.tag) == value.userValue;
    if (unchanged) settings_.setValue(value.tag, value.projectValue);
    swapped_.push_back(unchanged);
  }
}

ProjectTrust::ProjectValues::~ProjectValues() {
  for (std::size_t i = 0; i < swapped_.size(); ++i)
    if (swapped_[i]) settings_.setValue(trust_.replaced_[i].tag, trust_.replaced_[i].userValue);
}
