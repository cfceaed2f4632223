#include "project/ProjectTrust.h"

#include <sstream>

#include "platform/sys/Checksum.h"
#include "platform/sys/FileReplacement.h"
#include "platform/sys/Streams.h"
#include "platform/ui/Interface.h"
#include "settings/Settings.h"
#include "util/Filespec.h"
#include "util/ProgramIdentity.h"

namespace {

// The settings that name a program to start or code that a tool loads.
constexpr const char* trustedTags[] = {
    "JAVA_PATH",        "EDITOR_TARGET",   "EDITOR_LINE_ARGUMENTS", "JAVAC_JOPTION",
    "APPLETV_J_OPTION", "JDOC_JOPTION",    "JDOC_DOCLETPATH",       "JDOC_DOCLETFILE",
    "JDOC_TAGLET",      "JDOC_TAGLETPATH", "JAVAC_OTHER_OPTIONS",
};

std::string answersPath() {
  return Filespec(ProgramIdentity::configurationFolder(), ProjectTrust::answersFileName).path();
}

// The kept answers, one line each: "yes" or "no", the digest of the values, the project file.
std::string readAnswers() {
  std::string text;
  if (std::FILE* stream = sys::openStream(answersPath(), sys::StreamMode::Read)) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, n);
    std::fclose(stream);
  }
  return text;
}

// The kept answer for the project file and digest: 1 yes, 0 no, -1 none.
int keptAnswer(const std::string& answers, const std::string& projectFile, const std::string& digest) {
  std::istringstream lines(answers);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string answer, kept;
    words >> answer >> kept;
    words.get();
    std::string path;
    std::getline(words, path);
    if (path == projectFile) return kept == digest ? (answer == "yes" ? 1 : 0) : -1;
  }
  return -1;
}

void keepAnswer(const std::string& answers, const std::string& projectFile, const std::string& digest, bool yes) {
  std::string text;
  std::istringstream lines(answers);
  for (std::string line; std::getline(lines, line);) {
    std::string::size_type second = line.find(' ', line.find(' ') + 1);
    if (second == std::string::npos || line.substr(second + 1) != projectFile) text += line + "\n";
  }
  text += std::string(yes ? "yes" : "no") + " " + digest + " " + projectFile + "\n";
  std::string error;
  // An answer that cannot be kept is asked again next time.
  if (sys::makeFolders(ProgramIdentity::configurationFolder())) sys::replaceFileContents(answersPath(), text, error);
}

}  // namespace

void ProjectTrust::check(const std::string& projectFile, Settings& settings) {
  replaced_.clear();
  Settings user;
  user.readConfiguration();
  std::string values, question;
  std::vector<Replaced> differing;
  for (const char* tag : trustedTags) {
    std::string project = settings.value(tag), own = user.value(tag);
    values += std::string(tag) + "=" + project + "\n";
    if (project == own) continue;
    differing.push_back({tag, project, own});
    question += std::string("\n") + tag + ":\n   project: " + project + "\n   yours: " + own;
  }
  if (differing.empty()) return;
  const std::string digest = sys::sha256Hex(values), answers = readAnswers();
  int answer = keptAnswer(answers, projectFile, digest);
  if (answer < 0) {
    answer = ui::askYesNo("The project " + Filespec(projectFile).quoted() +
                          " names other programs and code for the tools to run than your settings do:\n" + question +
                          "\n\nUse the project's values?\nNo uses your own values; the project file stays as it is.");
    keepAnswer(answers, projectFile, digest, answer == 1);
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
