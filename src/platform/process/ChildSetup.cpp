#include "platform/process/ChildSetup.h"

#include <signal.h>
#include <unistd.h>

namespace proc {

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

void prepareChildInOwnGroup(void* sharedGroup) {
  setpgid(0, 0);
  if (sharedGroup) *static_cast<volatile int*>(sharedGroup) = static_cast<int>(getpid());
  prepareChild(nullptr);
}

}  // namespace proc
