#include "tools/CompileService.h"

#include <cstdint>
#include <thread>

#include "platform/process/ChildProcess.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/ProcessMemory.h"
#include "platform/ui/BatchWait.h"
#include "tools/JdkTool.h"
#include "util/ProgramIdentity.h"

namespace {

// What the service writes once it is ready.
constexpr char readySign[] = "OCS1";
constexpr std::size_t readySignSize = sizeof readySign - 1;
// More output than javac ever writes: a count beyond it is no answer.
constexpr std::uint32_t outputLimit = 1u << 30;

// The JVM of the service: the client compiler alone is as fast here, in far less memory; the
// JVM's own messages (a full code cache, say) go to standard error, never into a reply. No
// performance data file: nobody watches the service with jstat, and making it moves the JVM's
// current folder into /tmp/hsperfdata_USER for a moment during the start.
const char* const serviceJvmOptions[] = {"-XX:TieredStopAtLevel=1", "-XX:+DisplayVMOutputToStderr", "-XX:-UsePerfData"};
constexpr char archiveKind[] = "compile-service";

// A service that grew past this after a compile ends; the next compile starts a new one.
constexpr std::uint64_t residentLimit = 512ull << 20;

// Options with which the service's JVM gives back the heap that a compile no longer needs,
// when the service collects it a moment after its answer, without a cap below what javac may
// need: G1 on every JDK from 8 on, which all know these (8 would take the parallel collector),
// a small initial heap that a collection may shrink to, at most 20% of it free after one, and
// a heap that grows only once collections take a third of the time. Measured on JDK 17 and 25:
// after 100 small compiles 154 and 176 MB resident (300 and 305 MB with the JDKs' defaults),
// two seconds later 75 and 102 MB.
std::vector<std::string> memoryOptions() {
  return {"-XX:+UseG1GC", "-Xms8m", "-XX:GCTimeRatio=2", "-XX:MinHeapFreeRatio=10", "-XX:MaxHeapFreeRatio=20"};
}

void appendCount(std::string& request, std::uint32_t count) {
  for (int shift = 24; shift >= 0; shift -= 8) request += static_cast<char>((count >> shift) & 0xff);
}

std::uint32_t countAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t count = 0;
  for (std::size_t i = 0; i < 4; ++i) count = count << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return count;
}

// The count of arguments, then each argument's length and bytes.
std::string requestFor(const std::vector<std::string>& arguments) {
  std::string request;
  appendCount(request, static_cast<std::uint32_t>(arguments.size()));
  for (const std::string& argument : arguments) {
    appendCount(request, static_cast<std::uint32_t>(argument.size()));
    request += argument;
  }
  return request;
}

bool readExactly(proc::ChildProcess& child, std::size_t size, std::string& bytes) {
  bytes.clear();
  char buffer[proc::ChildProcess::ReadLimit];
  while (bytes.size() < size) {
    const std::size_t wanted = std::min(size - bytes.size(), sizeof buffer);
    const std::ptrdiff_t count = child.read(proc::ChildProcess::Output::Standard, buffer, wanted);
    if (count <= 0) return false;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  return true;
}

bool writeAll(proc::ChildProcess& child, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const std::ptrdiff_t count = child.write(bytes.data() + done, bytes.size() - done);
    if (count <= 0) return false;
    done += static_cast<std::size_t>(count);
  }
  return true;
}

// One request and its answer; false when the service ends or answers nonsense first. The request
// goes before the ready sign is read: a new service that finds it waiting skips its warm-up.
bool exchange(proc::ChildProcess& child, bool awaitReady, const std::string& request, CompileService::Answer& answer) {
  std::string bytes;
  if (!writeAll(child, request)) return false;
  if (awaitReady && (!readExactly(child, readySignSize, bytes) || bytes != readySign)) return false;
  if (!readExactly(child, 8, bytes)) return false;
  const std::uint32_t exitCode = countAt(bytes, 0);
  const std::uint32_t length = countAt(bytes, 4);
  if (exitCode > 255 || length > outputLimit || !readExactly(child, length, bytes)) return false;
  answer.exitCode = static_cast<int>(exitCode);
  answer.output = std::move(bytes);
  return true;
}

// Ours without JDK_JAVA_OPTIONS, which java reads and javac's launcher does not: a language or
// file encoding given there would change the log and how the sources read.
std::vector<std::string> serviceEnvironment() {
  std::vector<std::string> entries = sys::environmentEntries();
  std::erase_if(entries, [](const std::string& entry) { return entry.starts_with("JDK_JAVA_OPTIONS="); });
  return entries;
}

// The service's command line on a JDK of this feature version, with the test's JVM options and
// the option that uses or makes its class-data archive, if any.
std::string serviceCommandLine(int feature, const std::vector<std::string>& jvmOptions,
                               const std::string& archiveOption) {
  std::string line = JdkTool::fileName(JdkTool::Java);
  auto add = [&line](const std::string& word) { line += ' ' + proc::CommandLine::quote(word); };
  for (const char* option : serviceJvmOptions) add(option);
  for (const std::string& option : ClassDataArchive::quietOptions(feature)) add(option);
  for (const std::string& option : memoryOptions()) add(option);
  for (const std::string& option : jvmOptions) add(option);
  if (!archiveOption.empty()) add(archiveOption);
  add("-classpath");
  add(CompileService::jarPath());
  add(CompileService::className);
  return line;
}

}  // namespace

CompileService::CompileService() = default;

CompileService::~CompileService() = default;

std::string CompileService::jarPath() { return ProgramIdentity::programFolder() + jarName; }

bool CompileService::serves(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments)
    if (argument.starts_with("-J")) return false;
  return !sys::getEnv("JAVA_TOOL_OPTIONS") && !sys::getEnv("_JAVA_OPTIONS");
}

int CompileService::pid() const { return child_ && !child_->hasEnded() ? child_->pid() : 0; }

bool CompileService::runsFor(const std::string& javaPath, const std::string& folder) const {
  if (!child_ || javaPath != javaPath_ || folder != folder_ || environment_ != sys::environmentEntries()) return false;
  // A tools folder that is a link flipped to another JDK, or a JDK replaced in place.
  if (!(Jdk::identityOf(javaPath) == jdk_)) return false;
  const sys::FileStatus status = sys::fileStatus(folder);
  return status.device == folderDevice_ && status.inode == folderInode_;
}

void CompileService::prepare(const std::string& javaPath, const std::string& folder) {
  // One that ended by itself, at the end of its idle time (exit code 0) whether or not it has
  // answered yet, or after it had answered, is simply started again.
  if (child_ && child_->hasEnded() && (ready_ || child_->wait() == 0)) end();
  if (givenUp() || runsFor(javaPath, folder)) return;
  end();
  start(javaPath, folder);
}

void CompileService::start(const std::string& javaPath, const std::string& folder) {
  javaPath_ = javaPath;
  folder_ = folder;
  const sys::FileStatus status = sys::fileStatus(folder);
  folderDevice_ = status.device;
  folderInode_ = status.inode;
  environment_ = sys::environmentEntries();
  jdk_ = Jdk::identityOf(javaPath);
  ready_ = false;
  if (!sys::fileStatus(jarPath()).regular) {
    noteFailure();
    return;
  }
  // From the release file alone: the JDK's option trial has no place in the service's start.
  std::string version;
  feature_ = Jdk::featureOfReleaseFile(jdk_.release, version);
  archivePath_ = ClassDataArchive::pathFor(jdk_, feature_, archiveKind, jarPath());
  const bool archived = archive_.made(archivePath_);
  child_ = std::make_unique<proc::ChildProcess>();
  child_->setEnvironment(serviceEnvironment());
  // Its standard error stays ours: what the JVM says of a failure is not javac's.
  const std::string archiveOption = archived ? ClassDataArchive::useOption(feature_, archivePath_) : std::string();
  if (!child_->start(JdkTool::path(javaPath, JdkTool::Java), serviceCommandLine(feature_, jvmOptions_, archiveOption),
                     folder, {true, true, false}))
    noteFailure();
}

ClassDataArchive::Making CompileService::archiveMaking() const {
  return {JdkTool::path(javaPath_, JdkTool::Java),
          [feature = feature_, options = jvmOptions_](const std::string& part) {
            return serviceCommandLine(feature, options, ClassDataArchive::makeOption(feature, part));
          }};
}

void CompileService::makeArchive() { archive_.makePendingNow(); }

void CompileService::waitForArchive() { archive_.waitUntilMade(); }

void CompileService::end() {
  child_.reset();
  ready_ = false;
}

bool CompileService::newlyGivenUp() {
  if (!givenUp() || givingUpTold_) return false;
  givingUpTold_ = true;
  return true;
}

void CompileService::noteFailure() {
  ++failures_;
  end();
}

CompileService::Outcome CompileService::compile(const std::string& javaPath, const std::string& folder,
                                                const std::vector<std::string>& arguments, const std::string& what,
                                                Answer& answer) {
  prepare(javaPath, folder);
  if (!child_) return Outcome::Failed;
  proc::ChildProcess& child = *child_;
  const std::string request = requestFor(arguments);
  const bool awaitReady = !ready_;
  bool answered = false;
  ui::BatchWait wait(what);
  std::thread talk([&] {
    answered = exchange(child, awaitReady, request, answer);
    wait.finish();
  });
  const bool completed = wait.wait([&child] { child.cancel(); });
  talk.join();
  if (!completed) {
    end();
    return Outcome::Cancelled;
  }
  if (!answered) {
    noteFailure();
    return Outcome::Failed;
  }
  ready_ = true;
  failures_ = 0;
  archive_.makeWhenIdle(archivePath_, archiveMaking());
  // What a large compile took stays with the JVM; a new service is lighter than that.
  if (sys::residentBytes(child.pid()) > residentLimit) end();
  return Outcome::Answered;
}
