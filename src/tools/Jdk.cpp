#include "tools/Jdk.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>

#include "platform/process/ChildProcess.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/TemporaryFolder.h"
#include "util/TextCase.h"

struct Jdk::Runs {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<proc::ChildProcess*> running;
  bool stopping = false;
};

namespace {

using proc::ChildProcess;
using Runs = Jdk::Runs;
using proc::CommandLine;
using Support = Jdk::Support;

// What javac and javadoc are tried on: a class that javadoc documents without a warning.
constexpr const char* trialSource =
    "/** Tried by Orvane. */\npublic class OrvaneOptionTrial {\n  /** Made. */\n  public OrvaneOptionTrial() {}\n}\n";

// A release file is a few lines; anything longer is no release file.
constexpr std::size_t releaseFileLimit = 64 * 1024;

std::string fileText(const std::string& path, std::size_t limit) {
  std::string text;
  std::FILE* file = std::fopen(path.c_str(), "re");
  if (!file) return text;
  char buffer[4096];
  for (std::size_t count; text.size() <= limit && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, count);
  std::fclose(file);
  return text.size() > limit ? std::string() : text;
}

bool writeFile(const std::string& path, const char* text) {
  std::FILE* file = std::fopen(path.c_str(), "we");
  if (!file) return false;
  const bool written = std::fputs(text, file) >= 0;
  return std::fclose(file) == 0 && written;
}

struct Output {
  int exitCode = -1;
  std::string text;  // standard output, then standard error
};

void drain(ChildProcess& child, ChildProcess::Output which, std::string& into) {
  char buffer[ChildProcess::ReadLimit];
  for (std::ptrdiff_t count; (count = child.read(which, buffer, sizeof buffer)) > 0;)
    into.append(buffer, static_cast<std::size_t>(count));
}

// A stand-in or broken tool may never end; no answer is worth more than this.
constexpr std::chrono::seconds runLimit{30};

// Runs a tool of the JDK with the words after its argument 0, in `folder`, and takes all it writes.
Output run(const std::string& program, const std::vector<std::string>& words, const std::string& folder, Runs& runs) {
  std::string commandLine = "tool";
  for (const std::string& word : words) commandLine += ' ' + CommandLine::quote(word);
  ChildProcess child;
  Output output;
  {
    std::lock_guard<std::mutex> lock(runs.lock);
    if (runs.stopping || !child.start(program, commandLine, folder, {false, true, true})) return output;
    runs.running.push_back(&child);
  }
  bool ended = false;
  std::thread watch([&] {
    std::unique_lock<std::mutex> lock(runs.lock);
    if (!runs.changed.wait_for(lock, runLimit, [&] { return ended || runs.stopping; })) child.cancel();
    if (runs.stopping) child.cancel();
  });
  std::string error;
  std::thread errorReader([&] { drain(child, ChildProcess::Output::Error, error); });
  drain(child, ChildProcess::Output::Standard, output.text);
  errorReader.join();
  output.exitCode = child.wait();
  {
    std::lock_guard<std::mutex> lock(runs.lock);
    ended = true;
    std::erase(runs.running, &child);
  }
  runs.changed.notify_all();
  watch.join();
  output.text += error;
  return output;
}

bool mentionsWarning(const std::string& text) { return toLower(text).find("warning") != std::string::npos; }

// How a tool is tried: the words before the options and after them, in a folder of its own.
struct Trial {
  Runs* runs;
  std::string program;
  std::vector<std::string> before;
  std::vector<std::string> after;
  std::string folder;

  Output with(const std::vector<std::string>& options) const {
    std::vector<std::string> words = before;
    for (const std::string& option : options) {
      const std::vector<std::string> split = CommandLine::argumentWords(option);
      words.insert(words.end(), split.begin(), split.end());
    }
    words.insert(words.end(), after.begin(), after.end());
    return run(program, words, folder, *runs);
  }
};

// A text that names a value for an option that needs one.
std::string trialText(const Jdk::Option& option, const std::string& folder) {
  if (option.text == "-bootclasspath" || option.text == "-extdirs") return option.text + ' ' + folder;
  if (option.text == "-Xbootclasspath") return "-Xbootclasspath:" + folder;
  if (option.text == "-charset") return "-charset UTF-8";
  return option.text;
}

// Tries the options together; a set that fails or warns is tried again in halves, so that the
// few options that a JDK refuses cost a few runs more, not one run each.
void tryGroup(const Trial& trial, const std::vector<Jdk::Option>& options,
              const std::function<void(const Jdk::Option&, Support)>& note, const std::function<bool()>& stopping) {
  if (options.empty() || stopping()) return;
  std::vector<std::string> texts;
  for (const Jdk::Option& option : options) texts.push_back(trialText(option, trial.folder));
  const Output output = trial.with(texts);
  if (output.exitCode < 0) return;  // not started: nothing learnt
  const bool clean = output.exitCode == 0 && !mentionsWarning(output.text);
  if (clean || options.size() == 1) {
    const Support support = clean ? Support::Taken : output.exitCode == 0 ? Support::Ignored : Support::Refused;
    for (const Jdk::Option& option : options) note(option, support);
    return;
  }
  const auto middle = options.begin() + static_cast<std::ptrdiff_t>(options.size() / 2);
  tryGroup(trial, {options.begin(), middle}, note, stopping);
  tryGroup(trial, {middle, options.end()}, note, stopping);
}

// Options that a JDK takes without a word and then does nothing with, from the version on.
struct Silent {
  JdkTool::Kind tool;
  const char* option;
  int since;
};
const Silent silentlyIgnored[] = {
    {JdkTool::Java, "-Xprof", 10},
    {JdkTool::Jar, "-i", 18},
};

bool optionMatches(const std::string& entry, const std::string& option) {
  if (!entry.starts_with(option)) return false;
  if (entry.size() == option.size()) return true;
  const char next = entry[option.size()];
  return next == ' ' || next == ':' || next == '=';
}

// The release that a -source or -target entry asks for; 0 for other entries.
int choiceRelease(const std::string& entry, std::string_view option) {
  if (!entry.starts_with(option) || entry.size() <= option.size() || entry[option.size()] != ' ') return 0;
  std::string value = entry.substr(option.size() + 1);
  while (!value.empty() && value.front() == ' ') value.erase(value.begin());
  const int release = Jdk::releaseNumber(value);
  return release ? release : -1;
}

std::mutex cacheLock;
std::map<std::string, std::shared_ptr<const Jdk>>& cache() {
  static std::map<std::string, std::shared_ptr<const Jdk>> jdks;
  return jdks;
}

}  // namespace

const std::vector<Jdk::Option>& Jdk::triedOptions() {
  // Never destroyed: a trial still running while the process ends reads it until the cache of
  // JDKs, made before it and so destroyed after it, stops that trial.
  static const std::vector<Option>& options = *new const std::vector<Option>([] {
    std::vector<Option> list;
    for (const char* text : {"-Xfuture", "-Xprof", "-Xcheck:jni", "-Xnoclassgc", "-Xincgc", "-Xconcgc", "-Xrunhprof",
                             "-Xbootclasspath", "-enablesystemassertions", "-disablesystemassertions"})
      list.push_back({JdkTool::Java, text});
    for (const char* text :
         {"-bootclasspath", "-extdirs", "-Xswitchcheck", "-O", "-g", "-nowarn", "-deprecation", "-verbose",
          "-Xlint:none", "-Xlint:unchecked", "-Xlint:path", "-Xlint:serial", "-Xlint:finally", "-Xlint:fallthrough"})
      list.push_back({JdkTool::Javac, text});
    for (const char* text :
         {"-bootclasspath", "-extdirs", "-breakiterator", "-nonavbar", "-linksource", "-serialwarn", "-docfilessubdirs",
          "-splitindex", "-nodeprecated", "-nodeprecatedlist", "-nohelp", "-noindex", "-notree", "-nosince",
          "-nocomment", "-use", "-version", "-author", "-charset"})
      list.push_back({JdkTool::Javadoc, text});
    return list;
  }());
  return options;
}

Jdk::Identity Jdk::identityOf(const std::string& toolsFolder) {
  Identity identity;
  identity.java = sys::realPath(JdkTool::path(toolsFolder, JdkTool::Java));
  identity.javac = sys::realPath(JdkTool::path(toolsFolder, JdkTool::Javac));
  for (const std::string* file : {&identity.java, &identity.javac}) {
    const sys::FileStatus status = sys::fileStatus(*file);
    identity.files.insert(identity.files.end(), {static_cast<std::int64_t>(status.device),
                                                 static_cast<std::int64_t>(status.inode), status.modified});
  }
  // Beside the real javac: a folder of links such as /usr/bin has no release file of its own.
  identity.release = releaseFileText(identity.javac.substr(0, identity.javac.rfind('/') + 1));
  return identity;
}

std::string Jdk::releaseFileText(const std::string& toolsFolder) {
  return fileText(toolsFolder + "../release", releaseFileLimit);
}

std::shared_ptr<const Jdk> Jdk::of(const std::string& toolsFolder) {
  if (toolsFolder.empty() || !JdkTool::holdsJavac(toolsFolder)) return nullptr;
  Identity identity = identityOf(toolsFolder);
  std::lock_guard<std::mutex> lock(cacheLock);
  std::shared_ptr<const Jdk>& known = cache()[toolsFolder];
  if (!known || !(known->identity() == identity)) known = std::make_shared<const Jdk>(toolsFolder, std::move(identity));
  return known;
}

Jdk::Jdk(const std::string& toolsFolder, Identity identity)
    : toolsFolder_(toolsFolder), identity_(std::move(identity)), runs_(std::make_shared<Runs>()) {
  learn();
  // Only a JDK's own tools are asked: a folder without a release file holds stand-ins or
  // copies, whose runs may do anything.
  if (identity_.release.empty()) {
    std::call_once(releasesLearnt_, [] {});
    trialDone_ = true;
    return;
  }
  trial_ = std::thread(&Jdk::runTrial, this);
}

Jdk::~Jdk() {
  {
    std::lock_guard<std::mutex> lock(runs_->lock);
    runs_->stopping = true;
  }
  runs_->changed.notify_all();
  if (trial_.joinable()) trial_.join();
}

void Jdk::learn() {
  feature_ = featureOfReleaseFile(identity_.release, version_);
  if (!feature_ && !identity_.release.empty())
    feature_ = featureOfVersionOutput(run(identity_.java, {"-version"}, {}, *runs_).text, version_);
  for (JdkTool::Kind tool : {JdkTool::Javac, JdkTool::Java, JdkTool::Jdb, JdkTool::Jar, JdkTool::Javadoc,
                             JdkTool::Appletviewer, JdkTool::Jshell})
    if (JdkTool::holds(toolsFolder_, tool)) tools_.push_back(tool);
}

void Jdk::note(const Option& option, Support support) {
  std::lock_guard<std::mutex> lock(lock_);
  supports_[{option.tool, option.text}] = support;
}

void Jdk::runTrial() {
  // Learnt here first, off the window's thread: a page or a compile that asks later finds them.
  supportedReleases();
  auto stopping = [this] {
    std::lock_guard<std::mutex> lock(runs_->lock);
    return runs_->stopping;
  };
  auto noted = [this](const Option& option, Support support) { note(option, support); };
  {  // the folder goes before the trial counts as done
    sys::TemporaryFolder folder("orvane-jdk-");
    const bool sourcesWritten =
        !folder.path().empty() && writeFile(folder.path() + "/OrvaneOptionTrial.java", trialSource);
    std::vector<std::thread> tools;
    for (JdkTool::Kind tool : {JdkTool::Java, JdkTool::Javac, JdkTool::Javadoc}) {
      if (!has(tool) || (tool != JdkTool::Java && !sourcesWritten)) continue;
      Trial trial{runs_.get(), JdkTool::path(toolsFolder_, tool), {}, {}, folder.path()};
      if (tool == JdkTool::Java) trial.after = {"-version"};
      if (tool == JdkTool::Javac) trial.after = {"-d", "classes", "OrvaneOptionTrial.java"};
      if (tool == JdkTool::Javadoc) trial.after = {"-d", "doc", "OrvaneOptionTrial.java"};
      std::vector<Option> options;
      for (const Option& option : triedOptions())
        if (option.tool == tool) options.push_back(option);
      tools.emplace_back([trial, options, noted, stopping] { tryGroup(trial, options, noted, stopping); });
    }
    for (std::thread& thread : tools) thread.join();
  }
  std::lock_guard<std::mutex> lock(lock_);
  trialDone_ = true;
  trialChanged_.notify_all();
}

void Jdk::awaitTrial() const {
  std::unique_lock<std::mutex> lock(lock_);
  trialChanged_.wait(lock, [this] { return trialDone_; });
}

const std::vector<int>& Jdk::supportedReleases() const {
  std::call_once(releasesLearnt_,
                 [this] { releases_ = releasesOfHelp(run(identity_.javac, {"--help"}, {}, *runs_).text); });
  return releases_;
}

bool Jdk::tried() const {
  std::lock_guard<std::mutex> lock(lock_);
  return trialDone_;
}

bool Jdk::supportsRelease(int release) const {
  const std::vector<int>& releases = supportedReleases();
  return std::find(releases.begin(), releases.end(), release) != releases.end();
}

bool Jdk::has(JdkTool::Kind tool) const {
  if (tool == JdkTool::Javaw) tool = JdkTool::Java;
  return std::find(tools_.begin(), tools_.end(), tool) != tools_.end();
}

Support Jdk::support(JdkTool::Kind tool, const std::string& option) const {
  if (tool == JdkTool::Javac || tool == JdkTool::Javadoc)
    for (std::string_view choice : {"-source", "-target", "--release"})
      if (const int release = choiceRelease(option, choice); release != 0 && !supportedReleases().empty())
        return supportsRelease(release) ? Support::Taken : Support::Refused;
  for (const Silent& silent : silentlyIgnored)
    if (silent.tool == tool && feature_ >= silent.since && optionMatches(option, silent.option))
      return Support::Ignored;
  std::lock_guard<std::mutex> lock(lock_);
  for (const auto& [key, support] : supports_)
    if (key.first == tool && optionMatches(option, key.second)) return support;
  return Support::Unknown;
}

std::string Jdk::name() const { return feature_ ? "JDK " + std::to_string(feature_) : "this JDK"; }

std::string Jdk::note(JdkTool::Kind tool, const std::string& option) const {
  switch (support(tool, option)) {
    case Support::Refused:
      return "Not supported by " + name();
    case Support::Ignored:
      return "ignored by " + name();
    default:
      return {};
  }
}

int Jdk::releaseNumber(const std::string& text) {
  std::string digits = text.starts_with("1.") ? text.substr(2) : text;
  if (digits.empty() || digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
  return std::stoi(digits);
}

namespace {

// The feature number at the start of a version such as "17.0.15", "1.8.0_402" or "25".
int featureOfVersion(const std::string& version) {
  std::string first = version.substr(0, version.find_first_of(".-+_"));
  if (first == "1" && version.size() > 2) first = version.substr(2, version.find_first_of(".-+_", 2) - 2);
  return Jdk::releaseNumber(first);
}

// The text between the first pair of double quotes after `key`.
std::string quotedAfter(const std::string& text, const std::string& key) {
  std::string::size_type at = text.find(key);
  if (at == std::string::npos) return {};
  const std::string::size_type open = text.find('"', at + key.size());
  if (open == std::string::npos || text.find('\n', at + key.size()) < open) return {};
  const std::string::size_type close = text.find('"', open + 1);
  return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

}  // namespace

int Jdk::featureOfReleaseFile(const std::string& text, std::string& version) {
  // At a line's start, so that JAVA_RUNTIME_VERSION is not taken for it.
  const std::string found =
      text.starts_with("JAVA_VERSION=") ? quotedAfter(text, "JAVA_VERSION=") : quotedAfter(text, "\nJAVA_VERSION=");
  const int feature = featureOfVersion(found);
  if (feature) version = found;
  return feature;
}

int Jdk::featureOfVersionOutput(const std::string& text, std::string& version) {
  const std::string found = quotedAfter(text, " version ");
  const int feature = featureOfVersion(found);
  if (feature) version = found;
  return feature;
}

std::vector<int> Jdk::releasesOfHelp(const std::string& help) {
  std::vector<int> releases;
  const std::string key = "Supported releases:";
  std::string::size_type at = help.find(key);
  if (at == std::string::npos) return releases;
  at += key.size();
  // The list stands on the key's line or, when that ends with it, on the next.
  std::string::size_type end = help.find('\n', at);
  if (help.find_first_not_of(" \t\r", at) == end && end != std::string::npos) {
    at = end + 1;
    end = help.find('\n', at);
  }
  std::string list = help.substr(at, end == std::string::npos ? std::string::npos : end - at);
  std::string item;
  auto take = [&] {
    if (const int release = releaseNumber(item)) releases.push_back(release);
    item.clear();
  };
  for (char c : list) {
    if (c == ',' || c == ' ' || c == '\t' || c == '\r')
      take();
    else
      item += c;
  }
  take();
  std::sort(releases.begin(), releases.end());
  releases.erase(std::unique(releases.begin(), releases.end()), releases.end());
  return releases;
}
