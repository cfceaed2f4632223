#pragma once
#include <functional>

namespace proc {

// The one thread from which ChildProcess forks its children. A child asks the kernel to kill it
// when the thread that forked it ends, so the children are forked from a thread that lives as
// long as this process: they end with the process, even when it is killed outright, and never
// with the thread that asked for them.
class SpawnerThread {
 public:
  // Runs `job` on the spawner thread, one job at a time, and returns once it is done; any thread
  // may call it. False, with errno set, when the thread could not be started.
  static bool run(const std::function<void()>& job);
};

}  // namespace proc
