// Analyses every .java file below a folder (or in a .zip of sources, unpacked to a temporary
// folder) and compares the time with that of merely reading the same bytes byte by byte.
// Usage: analyse_corpus [--list] [FOLDER|ZIP]   (default: the JDK's src.zip)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "javasrc/ClassDefinition.h"
#include "javasrc/Compiler.h"
#include "javasrc/InterfaceDefinition.h"
#include "javasrc/JavaSourcefile.h"

// Measures how long JavaSourcefile::analyse takes over a corpus, against a plain read of the same
// files. main turns the source into a folder, unpacking a zip first, and collects one sorted list
// of paths for all passes. An untimed analyseAll pass fills an Outcome, to which list adds the
// main class failures when a listing is wanted. Then readAll and analyseAll take turns for kRounds
// rounds, and the ratio of their medians is printed last.
extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 5;

// Runs unzip without a shell, so the pattern *.java reaches it unexpanded and it matches the
// archive's entries itself. The -o option overwrites without asking, so the run cannot stop at a
// prompt.
bool unzip(const std::string& zip, const std::string& folder) {
  std::vector<std::string> args = {"unzip", "-q", "-o", zip, "*.java", "-d", folder};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, "unzip", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  // unzip exits with 1 when it had warnings but still finished its work, so 0 and 1 both count as
  // success; an end by signal does not.
  return WIFEXITED(status) && WEXITSTATUS(status) <= 1;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The reading the analysis has to do anyway: every byte, one at a time, from a buffered stream.
unsigned long readAll(const std::vector<std::string>& files) {
  unsigned long sum = 0;
  for (const std::string& path : files) {
    Orvanefile file(Filespec(path), Orvanefile::Read);
    file.open(Orvanefile::NoMode);
    std::FILE* stream = file.stream();
    // An int, since EOF has to stay distinct from the byte 0xFF.
    int c;
    while ((c = getc_unlocked(stream)) != EOF) sum += static_cast<unsigned char>(c);
  }
  return sum;
}

// analyseAll raises threw and one entry of kinds together, so the counts in kinds add up to threw.
// Only list raises mainFailures.
struct Outcome {
  int threw = 0;
  int stoppedEarly = 0;
  int mainFailures = 0;
  std::map<std::string, int> kinds;
};

// The message without its line number and file name: "Invalid character constant." and the like.
std::string kindOf(std::string message) {
  std::string::size_type cut = message.find("\nCan't process file");
  if (cut != std::string::npos) message.erase(cut);
  std::string::size_type colon = message.find(": ");
  if (message.compare(0, 5, "Line ") == 0 || message.find(" line ") != std::string::npos)
    if (colon != std::string::npos) message.erase(0, colon + 2);
  return message;
}

// A null outcome is for the timed rounds: failures are still caught, so one bad file does not end
// the pass, but nothing is counted, which keeps kindOf and the map out of the measurement.
void analyseAll(const std::vector<std::string>& files, Outcome* outcome) {
  for (const std::string& path : files) {
    JavaSourcefile file(Filespec(path), Orvanefile::NoMode);
    try {
      file.analyse();
      if (outcome && file.stoppedEarly()) ++outcome->stoppedEarly;
    } catch (const Compiler::CannotCompileE& error) {
      if (outcome) {
        ++outcome->threw;
        ++outcome->kinds[kindOf(error.message())];
      }
    }
  }
}

std::string names(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& name : list) text += (text.empty() ? "" : ",") + name;
  return text;
}

void list(const std::vector<std::string>& files, Outcome& outcome) {
  for (const std::string& path : files) {
    JavaSourcefile file(Filespec(path), Orvanefile::NoMode);
    std::string line = path + " | " + file.package() + " |";
    try {
      file.analyse();
      // The package is asked for again after the analysis; the line built before it serves the
      // files whose analysis throws.
      line = path + " | " + file.package() + " |";
      for (const auto& type : file.allTypes()) {
        bool isClass = dynamic_cast<const ClassDefinition*>(type.get()) != nullptr;
        line +=
            std::string(" ") + (type->isPublic() ? "public " : "") + (isClass ? "class " : "interface ") + type->name();
        if (!type->extendsList().empty()) line += " extends " + names(type->extendsList());
        if (!type->implementsList().empty()) line += " implements " + names(type->implementsList());
        line += ";";
      }
      // A try of its own, so that a file with several main methods keeps the types already listed
      // and gets the message in place of a class name.
      try {
        line += " | main " + file.mainClass();
      } catch (const JavaSourcefile::MultiplePublicStaticVoidMainE& error) {
        ++outcome.mainFailures;
        line += " | " + error.message();
        if (line.back() == '\n') line.pop_back();
      }
    } catch (const Compiler::CannotCompileE& error) {
      std::string message = error.message();
      std::replace(message.begin(), message.end(), '\n', ' ');
      line += " | " + message;
    }
    std::printf("%s\n", line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool listing = false;
  std::string source = "/usr/lib/jvm/openjdk-17/lib/src.zip";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--list")
      listing = true;
    else
      source = arg;
  }

  fs::path root = source;
  // Stays empty when the source is a folder. The removal after the rounds depends on this, so a
  // folder named by the caller is not deleted.
  fs::path unpacked;
  if (fs::is_regular_file(root) && root.extension() == ".zip") {
    std::string pattern = (fs::temp_directory_path() / "analyse_corpus-XXXXXX").string();
    // mkdtemp replaces the X characters in pattern itself, so pattern holds the new folder's name
    // afterwards.
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      return 1;
    }
    unpacked = root = pattern;
    std::printf("unpacking %s\n", source.c_str());
    if (!unzip(source, unpacked.string())) {
      std::fprintf(stderr, "unzip of %s failed\n", source.c_str());
      fs::remove_all(unpacked);
      return 1;
    }
  } else if (!fs::is_directory(root)) {
    std::fprintf(stderr, "usage: analyse_corpus [--list] [FOLDER|ZIP]\n");
    return 2;
  }

  std::vector<std::string> files;
  unsigned long long bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".java") {
      files.push_back(entry.path().string());
      bytes += entry.file_size();
    }
  }
  // The iterator's order is unspecified; sorting keeps the listing the same from run to run.
  std::sort(files.begin(), files.end());

  Outcome outcome;
  analyseAll(files, &outcome);  // also warms the page cache
  if (listing) list(files, outcome);

  std::vector<double> readTimes, analyseTimes;
  unsigned long checksum = 0;
  // Reading and analysis alternate, so that a slow spell of the machine tends to affect both
  // medians.
  for (int round = 0; round < kRounds; ++round) {
    auto start = std::chrono::steady_clock::now();
    checksum += readAll(files);
    readTimes.push_back(seconds(std::chrono::steady_clock::now() - start));
    start = std::chrono::steady_clock::now();
    analyseAll(files, nullptr);
    analyseTimes.push_back(seconds(std::chrono::steady_clock::now() - start));
  }
  if (!unpacked.empty()) fs::remove_all(unpacked);

  double readTime = median(readTimes), analyseTime = median(analyseTimes);
  std::printf("files: %zu\n", files.size());
  std::printf("bytes: %llu\n", bytes);
  std::printf("threw: %d\n", outcome.threw);
  for (const auto& [kind, count] : outcome.kinds) std::printf("  %d x %s\n", count, kind.c_str());
  std::printf("stopped early: %d\n", outcome.stoppedEarly);
  if (listing) std::printf("multiple main: %d\n", outcome.mainFailures);
  std::printf("reading (median of %d, checksum %lu): %.3f s\n", kRounds, checksum % 1000, readTime);
  std::printf("analysis (median of %d): %.3f s\n", kRounds, analyseTime);
  std::printf("ratio: %.2f\n", analyseTime / readTime);
  return 0;
}
