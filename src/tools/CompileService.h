#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/ClassDataArchive.h"
#include "tools/Jdk.h"

namespace proc {
class ChildProcess;
}

// javac kept ready: Orvane's compile service, a JVM running the class CompileService from its
// jar in the program folder under the tools folder's java, started in the folder of the
// compiles it serves, with the class-data archive of its JDK once that has been made (in the
// background, when the first service on the JDK has been idle a while after an answer). It
// answers each compile with javac's exit code and output. A compile in another folder, or with
// another tools folder, JDK or environment, ends it and starts a new one there. It ends with
// this object, after Cancel, after a compile that left it with more than 512 MB resident, and
// by itself after a quarter of an hour without a request. A service that failed twice in a row
// is not started again.
//
// Threads: UI thread only; a compile waits in a ui::BatchWait while a thread of its own talks
// to the service.
class CompileService {
 public:
  static constexpr const char* className = "CompileService";
  static constexpr const char* jarName = "CompileService.jar";
  static constexpr int failuresToGiveUp = 2;

  struct Answer {
    int exitCode = 0;
    std::string output;
  };
  enum class Outcome { Answered, Failed, Cancelled };

  CompileService();
  ~CompileService();
  CompileService(const CompileService&) = delete;
  CompileService& operator=(const CompileService&) = delete;

  // Starts the service for compiles in `folder` (absolute) with the java of `javaPath` (the
  // tools folder, with its trailing "/"), unless it runs there already or has been given up.
  // Returns at once: the service gets ready in the background.
  void prepare(const std::string& javaPath, const std::string& folder);
  // One compile of javac's argument vector (argument 0 left out) in `folder`, waiting as a batch
  // run does with `what` shown. Failed: the service could not serve (it did not start, ended or
  // answered nonsense), and the compile is to run as a javac child. Cancelled: the user
  // cancelled, and the service has been ended.
  Outcome compile(const std::string& javaPath, const std::string& folder, const std::vector<std::string>& arguments,
                  const std::string& what, Answer& answer);
  // Whether the service may run a compile with these arguments: none is a -J option, which
  // must reach javac's own JVM, and neither JAVA_TOOL_OPTIONS nor _JAVA_OPTIONS is set, since
  // the launcher's "Picked up" line belongs in the log.
  static bool serves(const std::vector<std::string>& arguments);
  bool givenUp() const { return failures_ >= failuresToGiveUp; }
  // True once, at the first call after the service has been given up: the user hears of it once.
  bool newlyGivenUp();
  static constexpr const char* givenUpNote = " (javac is no longer kept ready in this session)";

  // The running service's process id; 0 when none runs.
  int pid() const;
  // Options for the service's JVM after Orvane's own ones, for tests that give it a property.
  void setJvmOptions(std::vector<std::string> options) { jvmOptions_ = std::move(options); }

  // The service's jar, in the program folder.
  static std::string jarPath();

  // Makes the class-data archive that the service's idle time would make, now, in the
  // background; nothing when none waits to be made.
  void makeArchive();
  // Until the archive's making has ended; for tests and benchmarks.
  void waitForArchive();
  // The archive for the running service's JDK, whether or not it has been made; empty below
  // JDK 13.
  const std::string& archivePath() const { return archivePath_; }

 private:
  bool runsFor(const std::string& javaPath, const std::string& folder) const;
  void start(const std::string& javaPath, const std::string& folder);
  void end();
  void noteFailure();
  ClassDataArchive::Making archiveMaking() const;

  std::unique_ptr<proc::ChildProcess> child_;
  std::string javaPath_;
  std::string folder_;
  std::uint64_t folderDevice_ = 0;  // the folder the service runs in, which a folder made
  std::uint64_t folderInode_ = 0;   // anew at the same path is not
  std::vector<std::string> environment_;
  Jdk::Identity jdk_;  // the JDK it runs on, whatever the tools folder names now
  std::vector<std::string> jvmOptions_;
  bool ready_ = false;  // the service said it is ready
  int failures_ = 0;    // in a row
  bool givingUpTold_ = false;
  int feature_ = 0;  // of the JDK it runs on
  ClassDataArchive archive_;
  std::string archivePath_;
};
