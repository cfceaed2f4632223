#include "platform/process/ChildProcess.h"

#include <gio/gio.h>
#include <gio/gunixinputstream.h>
#include <gio/gunixoutputstream.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/process/ChildSetup.h"
#include "platform/process/CommandLine.h"
#include "platform/process/ProgramPath.h"

namespace proc {
namespace {

int pipeFd(GInputStream* stream) {
  return stream ? g_unix_input_stream_get_fd(G_UNIX_INPUT_STREAM(stream)) : -1;
}

GSubprocessFlags flagsFor(ChildProcess::Pipes pipes) {
  int flags = pipes.input ? G_SUBPROCESS_FLAGS_STDIN_PIPE : G_SUBPROCESS_FLAGS_STDIN_INHERIT;
  if (pipes.output) flags |= G_SUBPROCESS_FLAGS_STDOUT_PIPE;
  if (pipes.error) flags |= G_SUBPROCESS_FLAGS_STDERR_PIPE;
  return static_cast<GSubprocessFlags>(flags);
}

struct WaitState {
  bool done = false;
  bool ended = false;
};

void onWaited(GObject* source, GAsyncResult* result, gpointer data) {
  auto* state = static_cast<WaitState*>(data);
  state->ended = g_subprocess_wait_finish(G_SUBPROCESS(source), result, nullptr);
  state->done = true;
}

gboolean onTimeout(gpointer cancellable) {
  g_cancellable_cancel(G_CANCELLABLE(cancellable));
  return G_SOURCE_REMOVE;
}

}  // namespace

ChildProcess::~ChildProcess() {
  if (!process_) return;
  // Only the child itself: after a normal end, what it left running in its group is not ours.
  g_subprocess_force_exit(process_);
  waitFor(-1);
  g_object_unref(process_);
}

void ChildProcess::ignoreBrokenPipes() { signal(SIGPIPE, SIG_IGN); }

bool ChildProcess::start(const std::string& executable, const std::string& commandLine,
                         const std::string& folder, Pipes pipes) {
  if (process_) {
    startError_ = {EBUSY, "the child has been started already"};
    return false;
  }
  std::vector<std::string> words = CommandLine::split(commandLine);
  words[0] = absoluteProgram(executable);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  GSubprocessLauncher* launcher = g_subprocess_launcher_new(flagsFor(pipes));
  if (!folder.empty()) g_subprocess_launcher_set_cwd(launcher, folder.c_str());
  // GLib forks for a child setup and returns only after the child's exec, so the child has
  // written its group by then.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) shared = nullptr;
  g_subprocess_launcher_set_child_setup(launcher, prepareChildInOwnGroup, shared, nullptr);
  GError* error = nullptr;
  process_ = g_subprocess_launcher_spawnv(launcher, argv.data(), &error);
  g_object_unref(launcher);
  int group = shared ? *static_cast<volatile int*>(shared) : 0;
  if (shared) munmap(shared, sizeof(int));
  if (!process_) {
    startError_ = StartError::fromSpawn(error, folder);
    g_error_free(error);
    return false;
  }
  if (group > 0) {
    group_ = group;
  } else if (const char* id = g_subprocess_get_identifier(process_)) {
    group_ = std::atoi(id);
  }
  outputFd_ = pipeFd(g_subprocess_get_stdout_pipe(process_));
  errorFd_ = pipeFd(g_subprocess_get_stderr_pipe(process_));
  input_ = g_subprocess_get_stdin_pipe(process_);
  return true;
}

std::ptrdiff_t ChildProcess::read(Output which, char* buffer, std::size_t size) {
  int fd = which == Output::Standard ? outputFd_ : errorFd_;
  if (fd < 0) {
    errno = EBADF;
    return -1;
  }
  size = std::min(size, ReadLimit);
  for (;;) {
    ssize_t count = ::read(fd, buffer, size);
    if (count >= 0 || errno != EINTR) return count;
  }
}

std::ptrdiff_t ChildProcess::write(const char* data, std::size_t size) {
  std::lock_guard<std::mutex> lock(inputLock_);
  if (!input_) {
    errno = EBADF;
    return -1;
  }
  int fd = g_unix_output_stream_get_fd(G_UNIX_OUTPUT_STREAM(input_));
  for (;;) {
    ssize_t count = ::write(fd, data, size);
    if (count >= 0 || errno != EINTR) return count;
  }
}

void ChildProcess::closeInput() {
  std::lock_guard<std::mutex> lock(inputLock_);
  if (!input_) return;
  g_output_stream_close(input_, nullptr, nullptr);
  input_ = nullptr;
}

int ChildProcess::wait() {
  if (!process_) return -1;
  waitFor(-1);
  if (g_subprocess_get_if_exited(process_)) return g_subprocess_get_exit_status(process_);
  return 128 + g_subprocess_get_term_sig(process_);
}

bool ChildProcess::hasEnded() { return !process_ || !g_subprocess_get_identifier(process_); }

void ChildProcess::cancel() { signalGroup(SIGKILL); }

void ChildProcess::terminate() {
  if (!process_) return;
  signalGroup(SIGTERM);
  if (waitFor(2000)) return;
  signalGroup(SIGKILL);
  waitFor(-1);
}

// Waits on a private main context, so that any thread may wait while others do too.
bool ChildProcess::waitFor(int milliseconds) {
  GMainContext* context = g_main_context_new();
  g_main_context_push_thread_default(context);
  GCancellable* cancellable = g_cancellable_new();
  WaitState state;
  g_subprocess_wait_async(process_, cancellable, onWaited, &state);
  GSource* timer = nullptr;
  if (milliseconds >= 0) {
    timer = g_timeout_source_new(static_cast<guint>(milliseconds));
    g_source_set_callback(timer, onTimeout, cancellable, nullptr);
    g_source_attach(timer, context);
  }
  while (!state.done) g_main_context_iteration(context, TRUE);
  if (timer) {
    g_source_destroy(timer);
    g_source_unref(timer);
  }
  g_object_unref(cancellable);
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  return state.ended;
}

void ChildProcess::signalGroup(int signal) {
  if (group_ > 0) kill(-group_, signal);
}

}  // namespace proc
