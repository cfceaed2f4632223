/*
 * Passes jobs from calling threads to one detached worker thread. A caller queues a pointer to a
 * Job on its own stack and sleeps; the worker takes jobs in order, runs them with the lock
 * released and sets done under the lock.
 */
#include "platform/process/SpawnerThread.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace proc {
namespace {

struct Job {
  const std::function<void()>& work;
  bool done = false;
};

// Never destroyed: the thread serves it until the process ends.
struct Queue {
  // Guards jobs and the done flag of the queued entries.
  std::mutex lock;
  std::condition_variable changed;
  std::deque<Job*> jobs;
  int startError = 0;

  void serve() {
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
      changed.wait(held, [&] { return !jobs.empty(); });
      Job* job = jobs.front();
      jobs.pop_front();
      held.unlock();
      job->work();
      held.lock();
      job->done = true;
      // Worker and callers wait on the same condition variable, so all are woken and check their
      // own condition.
      changed.notify_all();
    }
  }
};

Queue& queue() {
  static Queue* const shared = [] {
    auto* created = new Queue;
    try {
      std::thread(&Queue::serve, created).detach();
    } catch (const std::system_error& e) {
      // The start is tried once; later calls report this same number.
      created->startError = e.code().value();
    }
    return created;
  }();
  return *shared;
}

}  // namespace

bool SpawnerThread::run(const std::function<void()>& job) {
  Queue& shared = queue();
  if (shared.startError != 0) {
    errno = shared.startError;
    return false;
  }
  Job entry{job};
  std::unique_lock<std::mutex> held(shared.lock);
  shared.jobs.push_back(&entry);
  shared.changed.notify_all();
  shared.changed.wait(held, [&] { return entry.done; });
  return true;
}

}  // namespace proc
