// The up-to-date test over a generated project of 10,000 classes in 2,000 files, in 500 chains
// of 20 classes, each extending the one before, against real files and class files on disk.
// Every class file is newer than every source, so each check runs to the root of its chain;
// then the root source of every chain is touched and every answer must turn false.
// Usage: uptodate_scale
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "javasrc/ClassFolder.h"
#include "javasrc/JavaSourcefile.h"
#include "javasrc/TypeRegistry.h"

namespace fs = std::filesystem;

namespace {

constexpr int kChains = 500;
constexpr int kDepth = 20;
constexpr int kClassesPerFile = 5;
constexpr int kRounds = 5;

std::string className(int chain, int level) { return "C" + std::to_string(chain) + "_" + std::to_string(level); }

std::string fileName(int chain, int part) { return "F" + std::to_string(chain) + "_" + std::to_string(part) + ".java"; }

void writeFile(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "we");
  if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

void setAge(const fs::path& path, int seconds) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// How many files are up to date, and the time it took to ask them all.
std::pair<int, double> checkAll(const std::vector<std::unique_ptr<JavaSourcefile>>& files,
                                const TypeRegistry& registry) {
  auto start = std::chrono::steady_clock::now();
  int upToDate = 0;
  for (const auto& file : files) upToDate += file->isUpToDate(registry);
  return {upToDate, seconds(std::chrono::steady_clock::now() - start)};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  std::string pattern = (fs::temp_directory_path() / "uptodate_scale-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  fs::path folder = pattern;
  ClassFolder::setProjectFolderProvider([&] { return folder.string(); });

  std::vector<std::unique_ptr<JavaSourcefile>> files;
  for (int chain = 0; chain < kChains; ++chain) {
    for (int part = 0; part < kDepth / kClassesPerFile; ++part) {
      std::string text;
      for (int level = part * kClassesPerFile; level < (part + 1) * kClassesPerFile; ++level) {
        text += "class " + className(chain, level);
        if (level > 0) text += " extends " + className(chain, level - 1);
        text += " {\n  int value;\n}\n";
        writeFile(folder / (className(chain, level) + ".class"), "\xca\xfe\xba\xbe");
        setAge(folder / (className(chain, level) + ".class"), 100);
      }
      fs::path source = folder / fileName(chain, part);
      writeFile(source, text);
      setAge(source, 200);
      files.push_back(std::make_unique<JavaSourcefile>(Filespec(source.string()), Orvanefile::NoMode));
      files.back()->analyse();
    }
  }
  // As the project builds it: the files from the last to the first.
  TypeRegistry registry;
  for (auto it = files.rbegin(); it != files.rend(); ++it) registry.addTypesOf(**it);
  std::printf("files: %zu, types: %zu, chain depth: %d\n", files.size(), registry.size(), kDepth);

  std::vector<double> times;
  int upToDate = 0;
  for (int round = 0; round < kRounds; ++round) {
    auto [count, time] = checkAll(files, registry);
    upToDate = count;
    times.push_back(time);
  }
  std::printf("up to date: %d of %zu\n", upToDate, files.size());

  for (int chain = 0; chain < kChains; ++chain) setAge(folder / fileName(chain, 0), 50);
  auto [afterTouch, touchedTime] = checkAll(files, registry);
  std::printf("up to date after touching every root: %d of %zu (%.3f s)\n", afterTouch, files.size(), touchedTime);

  fs::remove_all(folder);
  bool right = upToDate == static_cast<int>(files.size()) && afterTouch == 0;
  if (!right) std::printf("WRONG ANSWERS\n");
  std::printf("check of every file (median of %d): %.3f s\n", kRounds, median(times));
  std::printf("seconds: %.3f\n", median(times));
  return right ? 0 : 1;
}
