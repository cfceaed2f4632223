/*
 * Starts a child through GLib on the spawner thread and follows it with a waiter thread of its
 * own. The waiter records the end and the status but leaves the child unreaped, and the waiting
 * and asking methods read that record under lock_. Reaping is left to the destructor, or to start
 * when no waiter can be made. The destructor reaps under the lock that signalGroup takes, which
 * keeps signals from reaching a reused id. Writing has a separate lock, and an eventfd that breaks
 * off a blocked write.
 */
#include "platform/process/ChildProcess.h"

#include <fcntl.h>
#include <glib.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/process/ChildSetup.h"
#include "platform/process/CommandLine.h"
#include "platform/process/ProgramPath.h"
#include "platform/process/SpawnerThread.h"

namespace proc {
namespace {

constexpr const char* spawnCall = "g_spawn_async_with_pipes_and_fds";

GSpawnFlags flagsFor(ChildProcess::Pipes pipes) {
  // GLib must not reap, because the waiter and the destructor rely on the child staying a zombie
  // until then. Output and error are inherited by default, but without the flag below GLib would
  // connect the input to /dev/null.
  int flags = G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_CLOEXEC_PIPES;
  if (!pipes.input) flags |= G_SPAWN_CHILD_INHERITS_STDIN;
  return static_cast<GSpawnFlags>(flags);
}

// Exit code, or 128 + the signal, of a child seen to have ended.
int exitStatus(const siginfo_t& info) { return info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status; }

void reap(int pid) {
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

ChildProcess::~ChildProcess() {
  if (!pid_) return;
  {
    // Only the child itself: after a normal end, what it left running in its group is not ours.
    std::lock_guard<std::mutex> lock(lock_);
    if (!ended_) kill(pid_, SIGKILL);
  }
  // The join comes before the reap: were the child reaped first, the waiter's waitid could find no
  // child and would record -1.
  waiter_.join();
  {
    std::lock_guard<std::mutex> lock(lock_);
    reap(pid_);
    reaped_ = true;
  }
  if (inputFd_ >= 0) close(inputFd_);
  if (stopEvent_ >= 0) close(stopEvent_);
}

void ChildProcess::ignoreBrokenPipes() { signal(SIGPIPE, SIG_IGN); }

bool ChildProcess::start(const std::string& executable, const std::string& commandLine, const std::string& folder,
                         Pipes pipes) {
  if (pid_) {
    startError_ = {EBUSY, "the child has been started already", "ChildProcess::start"};
    return false;
  }
  // split returns at least the argument-0 slot, even for an empty text, so words[0] exists to be
  // replaced.
  std::vector<std::string> words = CommandLine::split(commandLine);
  words[0] = absoluteProgram(executable);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  std::vector<char*> envp;
  if (environment_) {
    for (std::string& entry : *environment_) envp.push_back(entry.data());
    envp.push_back(nullptr);
  }
  int parent = static_cast<int>(getpid());
  GPid pid = 0;
  int input = -1, output = -1, error = -1;
  GError* failure = nullptr;
  gboolean spawned = FALSE;
  const bool threadRan = SpawnerThread::run([&] {
    spawned = g_spawn_async_with_pipes_and_fds(
        folder.empty() ? nullptr : folder.c_str(), argv.data(), environment_ ? envp.data() : nullptr, flagsFor(pipes),
        prepareOwnedChild, &parent, -1, -1, -1, nullptr, nullptr, 0, &pid, pipes.input ? &input : nullptr,
        pipes.output ? &output : nullptr, pipes.error ? &error : nullptr, &failure);
  });
  if (!threadRan) {
    startError_ = {errno, "the spawner thread did not start", "pthread_create"};
    return false;
  }
  if (!spawned) {
    startError_ = StartError::fromSpawn(spawnCall, failure, folder);
    g_error_free(failure);
    return false;
  }
  output_ = OutputPipe(output);
  error_ = OutputPipe(error);
  inputFd_ = input;
  if (inputFd_ >= 0) {
    // Our end only: the child's end of the pipe is a description of its own.
    fcntl(inputFd_, F_SETFL, fcntl(inputFd_, F_GETFL) | O_NONBLOCK);
    stopEvent_ = eventfd(0, EFD_CLOEXEC);
  }
  // Set before the thread is created, since watchForEnd reads it without a lock.
  pid_ = pid;
  try {
    waiter_ = std::thread(&ChildProcess::watchForEnd, this);
  } catch (const std::system_error& e) {
    // Without a waiter nobody would notice the end, so the child is killed and reaped here. pid_
    // returns to 0 so that no later signal is aimed at the reaped id and the destructor does not
    // join a thread that never ran.
    kill(pid, SIGKILL);
    reap(pid);
    pid_ = 0;
    output_ = OutputPipe();
    error_ = OutputPipe();
    closeInput();
    startError_ = {e.code().value(), "the waiter thread did not start", "pthread_create"};
    return false;
  }
  return true;
}

// The waiter: sees the end and leaves the child unreaped, so that its id stays ours.
void ChildProcess::watchForEnd() {
  siginfo_t info{};
  int result;
  do {
    result = waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
  } while (result < 0 && errno == EINTR);
  std::function<void()> onEnd;
  {
    std::lock_guard<std::mutex> lock(lock_);
    ended_ = true;
    // An exit with code 3 gives 3, an end by SIGKILL gives 128 + 9 = 137, and a failed waitid
    // gives -1.
    status_ = result < 0 ? -1 : exitStatus(info);
    // Taken under the same lock that sets ended_: whenEnded either stored its handler before this
    // point, or finds ended_ set and runs the handler itself. The call below is made without the
    // lock, so the handler may use hasEnded or wait.
    onEnd.swap(onEnd_);
  }
  endChanged_.notify_all();
  if (onEnd) onEnd();
}

std::ptrdiff_t ChildProcess::read(Output which, char* buffer, std::size_t size) {
  return (which == Output::Standard ? output_ : error_).read(buffer, size);
}

OutputPipe ChildProcess::releaseOutput(Output which) { return std::move(which == Output::Standard ? output_ : error_); }

std::ptrdiff_t ChildProcess::write(const char* data, std::size_t size) {
  std::lock_guard<std::mutex> lock(inputLock_);
  if (inputFd_ < 0) {
    errno = EBADF;
    return -1;
  }
  // The write is tried first, and poll is entered only when the pipe is full. The count returned
  // may be less than size, and the caller then has to send the rest.
  while (!writingStopped_) {
    ssize_t count = ::write(inputFd_, data, size);
    if (count >= 0 || (errno != EINTR && errno != EAGAIN)) return count;
    if (errno == EAGAIN) {
      pollfd waits[2] = {{inputFd_, POLLOUT, 0}, {stopEvent_, POLLIN, 0}};
      if (poll(waits, 2, -1) < 0 && errno != EINTR) return -1;
    }
  }
  errno = ECANCELED;
  return -1;
}

void ChildProcess::stopWriting() {
  // The flag goes first, so that a writer woken by the event finds it set. inputLock_ is not
  // taken, because the blocked writer holds it. Nothing reads the event, so it stays signalled for
  // later polls too.
  writingStopped_ = true;
  if (stopEvent_ < 0) return;
  const std::uint64_t one = 1;
  ssize_t written = ::write(stopEvent_, &one, sizeof one);
  static_cast<void>(written);
}

void ChildProcess::closeInput() {
  // Waits for a write in progress; one that is stuck on a full pipe has to be ended with
  // stopWriting first.
  std::lock_guard<std::mutex> lock(inputLock_);
  if (inputFd_ < 0) return;
  close(inputFd_);
  inputFd_ = -1;
}

int ChildProcess::wait() {
  if (!pid_) return -1;
  std::unique_lock<std::mutex> lock(lock_);
  endChanged_.wait(lock, [&] { return ended_; });
  return status_;
}

bool ChildProcess::hasEnded() {
  std::lock_guard<std::mutex> lock(lock_);
  return !pid_ || ended_;
}

void ChildProcess::whenEnded(std::function<void()> onEnd) {
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (!ended_) {
      onEnd_ = std::move(onEnd);
      return;
    }
  }
  onEnd();
}

void ChildProcess::cancel() { signalGroup(SIGKILL); }

void ChildProcess::terminate() {
  // With no child ended_ stays false, so the waits below would sit out their full time for
  // nothing.
  if (!pid_) return;
  signalGroup(SIGTERM);
  if (waitFor(2000)) return;
  signalGroup(SIGKILL);
  wait();
}

bool ChildProcess::waitFor(int milliseconds) {
  std::unique_lock<std::mutex> lock(lock_);
  return endChanged_.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return ended_; });
}

void ChildProcess::signalGroup(int signal) {
  std::lock_guard<std::mutex> lock(lock_);
  // A negative id addresses the whole group. The test for pid_ > 0 matters because kill with 0
  // would signal our own group. An ended but unreaped child still passes, so what it left running
  // in its group is reached.
  if (pid_ > 0 && !reaped_) kill(-pid_, signal);
}

}  // namespace proc
