#include "tools/ClassDataArchive.h"

#include <filesystem>
#include <system_error>

#include "platform/process/ChildProcess.h"
#include "platform/sys/Checksum.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/Streams.h"
#include "platform/ui/Services.h"
#include "tools/Jdk.h"
#include "util/ProgramIdentity.h"

namespace fs = std::filesystem;

namespace {

constexpr char nameSuffix[] = ".jsa";
constexpr std::size_t hashLength = 16;

std::string shortHash(const std::string& text) { return sys::sha256Hex(text).substr(0, hashLength); }

// What an archive depends on: the JDK's files and the file besides them whose classes it holds.
std::string dependencies(const Jdk::Identity& jdk, const std::string& dependency) {
  std::string text = jdk.java + '\n' + jdk.javac + '\n' + jdk.release + '\n' + dependency + '\n';
  for (std::int64_t number : jdk.files) text += std::to_string(number) + ' ';
  if (dependency.empty()) return text;
  const sys::FileStatus status = sys::fileStatus(dependency);
  for (std::int64_t number : {static_cast<std::int64_t>(status.device), static_cast<std::int64_t>(status.inode),
                              status.modifiedNs, status.size})
    text += std::to_string(number) + ' ';
  return text;
}

// The part of an archive's name that names its kind and its JDK's java: every archive of that
// kind on that JDK has it.
std::string jdkPart(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  return name.substr(0, name.size() - hashLength - (sizeof nameSuffix - 1));
}

// The other archives of the archive's JDK, made for files that have changed since.
void removeOlderArchives(const std::string& path) {
  const std::string kept = fs::path(path).filename().string();
  const std::string jdk = jdkPart(path);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path).parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name != kept && name.starts_with(jdk) && name.ends_with(nameSuffix)) sys::removeFile(entry.path().string());
  }
}

// What a making run that did not end well leaves: the archive's beginning, and the list of
// classes from which an ahead-of-time cache is made.
void removeMakingFiles(const std::string& part) {
  for (const std::string& file : {part, part + ".config"}) sys::removeFile(file);
}

}  // namespace

ClassDataArchive::ClassDataArchive() = default;

ClassDataArchive::~ClassDataArchive() {
  if (!maker_) return;
  if (maker_->hasEnded()) {
    settle();
  } else {
    // With the JVM that an ahead-of-time cache's making starts to write it.
    maker_->cancel();
    maker_.reset();
    removeMakingFiles(part_);
  }
}

std::string ClassDataArchive::pathFor(const Jdk::Identity& identity, int feature, const std::string& kind,
                                      const std::string& dependency) {
  if (feature < firstFeature) return {};
  // The option that uses it names the archive's format.
  return ProgramIdentity::cacheFolder() + kind + '-' + shortHash(identity.java) + '-' +
         shortHash(useOption(feature, "") + dependencies(identity, dependency)) + nameSuffix;
}

std::vector<std::string> ClassDataArchive::quietOptions(int feature) {
  if (feature < firstFeature) return {};
  // A tag that the JDK does not know would stop its JVM.
  if (feature < firstAheadOfTimeFeature) return {"-Xlog:disable", "-Xlog:all=warning,cds*=off:stderr"};
  return {"-Xlog:disable", "-Xlog:all=warning,cds*=off,aot*=off:stderr"};
}

std::string ClassDataArchive::useOption(int feature, const std::string& path) {
  return (feature < firstAheadOfTimeFeature ? "-XX:SharedArchiveFile=" : "-XX:AOTCache=") + path;
}

std::string ClassDataArchive::makeOption(int feature, const std::string& part) {
  return (feature < firstAheadOfTimeFeature ? "-XX:ArchiveClassesAtExit=" : "-XX:AOTCacheOutput=") + part;
}

bool ClassDataArchive::made(const std::string& path) {
  settle();
  return !path.empty() && sys::fileStatus(path).regular;
}

void ClassDataArchive::make(const std::string& path, const Making& making) {
  settle();
  if (path.empty() || maker_ || tried_.contains(path) || sys::fileStatus(path).exists) return;
  tried_.insert(path);
  const std::string folder = fs::path(path).parent_path().string();
  if (!sys::makeFolders(folder)) return;
  // The JVM writes the archive at its end under a name of this making's own, which becomes the
  // archive's only when the run ended well: a JVM never maps half an archive, and two Orvanes
  // making one at once do not write into the same file.
  making_ = path;
  part_ = path + ".part-" + shortHash(sys::randomBytes(16));
  maker_ = std::make_unique<proc::ChildProcess>();
  // What it says of the making stays in pipes that nobody reads: a few lines.
  if (!maker_->start(making.executable, making.commandLine(part_), folder, {true, true, true})) {
    maker_.reset();
    return;
  }
  // It gets no input: it ends after its compile.
  maker_->closeInput();
  if (!madeCall_) madeCall_ = std::make_unique<ui::CoalescedCall>([this] { settle(); });
  maker_->whenEnded([call = madeCall_.get()] { call->request(); });
}

void ClassDataArchive::makeWhenIdle(const std::string& path, Making making) {
  if (tried_.contains(path) || made(path) || path.empty()) return;
  pending_ = path;
  pendingMaking_ = std::move(making);
  if (!idle_) idle_ = std::make_unique<ui::Timer>([this] { makePendingNow(); });
  idle_->start(idleMs);
}

void ClassDataArchive::makePendingNow() {
  if (!idle_ || !idle_->isActive()) return;
  idle_->stop();
  make(pending_, pendingMaking_);
}

void ClassDataArchive::waitUntilMade() {
  if (!maker_) return;
  maker_->wait();
  settle();
}

void ClassDataArchive::settle() {
  if (!maker_ || !maker_->hasEnded()) return;
  std::error_code error;
  if (maker_->wait() == 0 && sys::fileStatus(part_).regular) {
    fs::rename(part_, making_, error);
    if (!error) removeOlderArchives(making_);
  }
  removeMakingFiles(part_);
  maker_.reset();
  making_.clear();
}
