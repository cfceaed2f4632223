// Walks a token list from its first token to its last with get, as the readers of list
// settings do. Prints the median of several walks of 65,536 tokens.
// Usage: token_walk
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "util/TokenString.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int tokenCount = 65536;
constexpr int rounds = 9;

}  // namespace

int main() {
  TokenString list;
  // Short tokens with an escaped separator and escape in some of them, as real lists hold.
  for (int i = 0; i < tokenCount; ++i)
    list.append(i % 7 == 0 ? "/p/a];b" + std::to_string(i) : "/p/" + std::to_string(i));
  TokenString read(list.toString());
  std::vector<double> walks;
  for (int round = 0; round < rounds; ++round) {
    auto start = Clock::now();
    std::size_t total = 0;
    for (int i = 0; i < read.count(); ++i) total += read.get(i).size();
    benchmark::DoNotOptimize(total);
    walks.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(walks.begin(), walks.end());
  std::printf("%d tokens, %zu bytes of text, median of %d walks\n", read.count(), read.toString().size(), rounds);
  std::printf("token_walk: %.2f ms\n", walks[walks.size() / 2]);
  return 0;
}
