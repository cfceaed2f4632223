#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace proc {
class ChildProcess;
}
namespace ui {
class CoalescedCall;
}
class Jdk;

// The compile service's class-data-sharing archive on one JDK: the classes that javac loads,
// kept mapped-ready in the user's cache folder, so that a service starts in about two thirds
// of the time. Made by a run of the service of its own, which compiles its warm-up source and
// ends at once, since a JVM writes the archive only when it ends normally; used by every later
// service on that JDK. A JDK that cannot make or read one runs the service without it.
//
// Threads: UI thread only.
class ServiceArchive {
 public:
  // JDK 13 made archives of an application's classes at its end.
  static constexpr int firstFeature = 13;

  ServiceArchive();
  // Ends a making run that still runs; it leaves no archive.
  ~ServiceArchive();
  ServiceArchive(const ServiceArchive&) = delete;
  ServiceArchive& operator=(const ServiceArchive&) = delete;

  // The archive of the service's jar on the JDK, named after its java and after every file it
  // depends on, so that another JDK, a JDK replaced in place or a new jar has one of its own;
  // empty below JDK 13.
  static std::string pathFor(const Jdk& jdk, const std::string& jar);
  // The JVM option that uses the archive at `path`; empty while it has not been made.
  std::string useOption(const std::string& path);
  // Starts making the archive at `path` in the background unless it exists, is being made or
  // could not be made this session. `commandLine(option)` is the service's command line with
  // the JVM option that makes it; `java` runs it.
  void make(const std::string& path, const std::string& java,
            const std::function<std::string(const std::string& option)>& commandLine);
  // Until a making run has ended and its archive is in place; for tests and benchmarks.
  void waitUntilMade();

 private:
  // Puts the archive of a making run that has ended well in its place, once it has ended.
  void settle();

  std::unique_ptr<ui::CoalescedCall> madeCall_;  // settles on the UI thread after the end
  std::unique_ptr<proc::ChildProcess> maker_;
  std::string making_;           // the archive that the maker makes
  std::string part_;             // the file it writes at its end
  std::set<std::string> tried_;  // this session
};
