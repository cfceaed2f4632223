#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/Jdk.h"

namespace proc {
class ChildProcess;
}
namespace ui {
class CoalescedCall;
class Timer;
}  // namespace ui

// A class-data-sharing archive of the classes that a JVM of a JDK loads for a compile, the
// compile service's or javac's own, kept in the user's cache folder: a JVM that maps it is done
// with its first compile in half to two thirds of the time. Made by a run of its own that
// compiles a small source and ends at once, since a JVM writes the archive only when it ends
// normally; used by every later JVM of that kind on that JDK. A JDK that cannot make or read
// one runs without it.
//
// Threads: UI thread only.
class ClassDataArchive {
 public:
  // JDK 13 made archives of an application's classes at its end; JDK 25 makes an ahead-of-time
  // cache, which holds the classes linked as well and starts a compile faster still.
  static constexpr int firstFeature = 13;
  static constexpr int firstAheadOfTimeFeature = 25;
  // A making run starts once the compiles have paused this long: it would slow the compile or
  // run that often follows at once.
  static constexpr int idleMs = 10000;

  // How the JVM that makes the archive at `part` is started.
  struct Making {
    std::string executable;
    std::function<std::string(const std::string& part)> commandLine;
  };

  ClassDataArchive();
  // Ends a making run that still runs; it leaves no archive.
  ~ClassDataArchive();
  ClassDataArchive(const ClassDataArchive&) = delete;
  ClassDataArchive& operator=(const ClassDataArchive&) = delete;

  // The archive of the JVM called `kind` on the JDK, named after the JDK's java and after every
  // file it depends on (the JDK's and `dependency`, if any), so that another JDK, a JDK
  // replaced in place or a new `dependency` has one of its own; empty below JDK 13.
  static std::string pathFor(const Jdk::Identity& jdk, int feature, const std::string& kind,
                             const std::string& dependency);
  // The JVM options with which a JVM of a JDK of this feature version says nothing of
  // archives, which it runs without when they are stale or foreign, and logs its warnings to
  // standard error instead of standard output; none below firstFeature.
  static std::vector<std::string> quietOptions(int feature);
  // The JVM option that uses the archive at `path`, and the one that makes it at `part`.
  static std::string useOption(int feature, const std::string& path);
  static std::string makeOption(int feature, const std::string& part);
  // Whether the archive at `path` has been made.
  bool made(const std::string& path);
  // Starts making the archive at `path` in the background unless it exists, is being made or
  // could not be made this session.
  void make(const std::string& path, const Making& making);
  // The same once the compiles have paused for idleMs; each call starts the pause anew.
  void makeWhenIdle(const std::string& path, Making making);
  // Makes at once what the idle time would make; then, until the making run has ended and its
  // archive is in place. For tests and benchmarks.
  void makePendingNow();
  void waitUntilMade();

 private:
  // Puts the archive of a making run that has ended well in its place, once it has ended.
  void settle();

  std::unique_ptr<ui::CoalescedCall> madeCall_;  // settles on the UI thread after the end
  std::unique_ptr<proc::ChildProcess> maker_;
  std::string making_;           // the archive that the maker makes
  std::string part_;             // the file it writes at its end
  std::set<std::string> tried_;  // this session
  std::unique_ptr<ui::Timer> idle_;
  std::string pending_;  // what the idle time makes
  Making pendingMaking_;
};
