#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "platform/process/ChildOutput.h"

namespace {

using proc::ChildOutput;
using proc::ChildProcess;
using Output = ChildProcess::Output;
using Clock = std::chrono::steady_clock;

// What the handlers saw, in the order they saw it.
struct Seen {
  std::mutex lock;
  std::condition_variable changed;
  std::string text[2];
  std::size_t largestChunk = 0;
  int pipeEnds[2] = {0, 0};
  int ends = 0;
  bool pipesEndedFirst = false;

  ChildOutput::ChunkHandler chunk() {
    return [this](Output which, const char* data, std::size_t size) {
      std::lock_guard<std::mutex> held(lock);
      int i = which == Output::Standard ? 0 : 1;
      if (size == 0) ++pipeEnds[i];
      text[i].append(data, size);
      largestChunk = std::max(largestChunk, size);
      changed.notify_all();
    };
  }
  ChildOutput::EndHandler end() {
    return [this] {
      std::lock_guard<std::mutex> held(lock);
      ++ends;
      pipesEndedFirst = pipeEnds[0] == 1 && pipeEnds[1] == 1;
      changed.notify_all();
    };
  }
  bool waitFor(const std::function<bool()>& condition) {
    std::unique_lock<std::mutex> held(lock);
    return changed.wait_for(held, std::chrono::seconds(60), condition);
  }
};

bool startShell(ChildProcess& child, const std::string& script) {
  return child.start("/bin/sh", "sh -c \"" + script + "\"", "", {false, true, true});
}

TEST(ChildOutput, BothPipesArriveInChunksAndTheEndFollowsTheirEnds) {
  ChildProcess child;
  ASSERT_TRUE(startShell(child,
                         "i=0; while [ $i -lt 2000 ]; do echo 0123456789012345678901234567890123456789;"
                         " echo abcdefghi >&2; i=$((i+1)); done"));
  Seen seen;
  ChildOutput output;
  output.start(child, seen.chunk(), seen.end());
  ASSERT_TRUE(seen.waitFor([&] { return seen.ends == 1; }));
  EXPECT_TRUE(output.pipesAtEnd(std::chrono::milliseconds(0)));
  output.stop();
  EXPECT_EQ(seen.text[0].size(), 82000u);
  EXPECT_EQ(seen.text[1].size(), 20000u);
  EXPECT_LE(seen.largestChunk, ChildProcess::ReadLimit);
  EXPECT_TRUE(seen.pipesEndedFirst);
  EXPECT_EQ(child.wait(), 0);
}

// Runs `step` on a thread of its own; when it has not returned within ten seconds, `rescue`
// unblocks it, so that a failure shows instead of a hang. How long the step took.
Clock::duration timed(const std::function<void()>& step, const std::function<void()>& rescue) {
  auto start = Clock::now();
  std::future<void> done = std::async(std::launch::async, step);
  if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) rescue();
  done.get();
  return Clock::now() - start;
}

// A program outside the child's group holds both pipes: the run ends once they have been quiet
// for the settle time, and the watch stops without waiting for them.
TEST(ChildOutput, APipeHeldFromOutsideTheGroupEndsTheRunAfterTheSettleTimeAndIsNotWaitedFor) {
  ChildProcess child;
  ASSERT_TRUE(startShell(child, "setsid sleep 600 & echo $!"));
  Seen seen;
  ChildOutput output;
  output.start(child, seen.chunk(), seen.end());
  ASSERT_TRUE(seen.waitFor([&] { return seen.ends == 1; }));
  const pid_t holder = std::stoi(seen.text[0]);
  EXPECT_FALSE(seen.pipesEndedFirst);
  EXPECT_FALSE(output.pipesAtEnd(std::chrono::milliseconds(0)));
  auto took = timed([&] { output.stop(); }, [&] { kill(holder, SIGKILL); });
  kill(holder, SIGKILL);
  EXPECT_LT(took, std::chrono::seconds(4));
}

}  // namespace
