// Reading and writing the configuration file of the whole settings catalogue. Alternates
// read, write and save rounds and prints the median time of one operation in each:
//   read   readConfiguration of the file (open, parse every line)
//   write  the catalogue's lines formatted into the file's buffer (no disk)
//   save   writeConfiguration: the same plus the atomic replacement with its fsync
// Usage: config_io [FOLDER]  (default: a fresh folder below /var/tmp)
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/Environment.h"
#include "settings/Settings.h"
#include "util/AtomicFile.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename F>
double microsecondsPerCall(int calls, F&& f) {
  auto start = Clock::now();
  for (int i = 0; i < calls; ++i) f();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / calls;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  if (argc > 1) {
    folder = argv[1];
  } else {
    char pattern[] = "/var/tmp/orvane-config-io-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    folder = pattern;
  }
  sys::setEnv("ORVANE_CFGDIR", folder);
  Settings settings;
  settings.CLASSPATH = "/usr/share/java/a.jar:/usr/share/java/b.jar:.";
  settings.RECENT_PROJECTS.fromString("/home/u/p/one.jdp;/home/u/p/two.jdp");
  settings.FILEVIEW_SOURCE.setPath("/home/u/src/Hello.java");
  settings.writeConfiguration();

  std::vector<double> reads, writes, saves;
  const int rounds = 31;
  for (int round = 0; round < rounds; ++round) {
    reads.push_back(microsecondsPerCall(200, [&] { benchmark::DoNotOptimize(settings.readConfiguration()); }));
    writes.push_back(microsecondsPerCall(200, [&] {
      AtomicFile file(settings.configurationFile());
      settings.table().write(file);
      benchmark::DoNotOptimize(std::ftell(file.stream()));
    }));
    saves.push_back(microsecondsPerCall(10, [&] { settings.writeConfiguration(); }));
  }
  double read = median(reads), write = median(writes), save = median(saves);
  std::printf("configuration file: %s (%ju bytes, %d rows)\n", settings.configurationFile().c_str(),
              static_cast<std::uintmax_t>(std::filesystem::file_size(settings.configurationFile())),
              Settings::rowCount);
  std::printf("median of %d rounds: read %.1f us, write %.1f us, save with fsync %.1f us\n", rounds, read, write, save);
  if (argc <= 1) std::filesystem::remove_all(folder);
  std::printf("config_io: read %.1f us, write %.1f us (save with fsync %.1f us)\n", read, write, save);
  return 0;
}
