#include "platform/process/ChildSetup.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace proc {

namespace {

// What a child whose parent is gone exits with.
constexpr int orphanedExit = 127;

}  // namespace

void prepareChild(void*) {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  // The C library refuses its own internal signals; that leaves them as they are.
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal != SIGKILL && signal != SIGSTOP) sigaction(signal, &standard, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

void prepareOwnedChild(void* parent) {
  // SIGKILL, not SIGTERM: nobody is left to follow up on a program that ignores SIGTERM.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != *static_cast<const int*>(parent)) _exit(orphanedExit);
  setpgid(0, 0);
  prepareChild(nullptr);
}

}  // namespace proc
