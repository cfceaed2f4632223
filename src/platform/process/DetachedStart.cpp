#include "platform/process/DetachedStart.h"

#include <glib.h>
#include <sys/stat.h>

#include "platform/process/ChildSetup.h"
#include "platform/process/CommandLine.h"
#include "platform/process/ProgramPath.h"

namespace proc {

bool DetachedStart::start(const std::string& program, const std::vector<std::string>& argv,
                          const std::string& folder, StartError& error) {
  std::string file = program.find('/') == std::string::npos ? program : absoluteProgram(program);
  const std::string line = CommandLine::join(argv);
  std::vector<std::string> words;
  if (isThisProgram(file)) {
    words.push_back(CommandLine::split(line).front());
    std::string rest = CommandLine::arguments(line);
    if (!rest.empty()) words.push_back(rest);
  } else {
    words = CommandLine::split(line);
  }

  // The first entry is the file to run, the others the child's whole argv.
  std::vector<char*> spawnArgv{file.data()};
  for (std::string& word : words) spawnArgv.push_back(word.data());
  spawnArgv.push_back(nullptr);
  auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_FILE_AND_ARGV_ZERO);
  GError* failure = nullptr;
  if (g_spawn_async(folder.empty() ? nullptr : folder.c_str(), spawnArgv.data(), nullptr, flags,
                    prepareChild, nullptr, nullptr, &failure)) {
    return true;
  }
  error = StartError::fromSpawn(failure, folder);
  g_error_free(failure);
  return false;
}

bool DetachedStart::isThisProgram(const std::string& program) {
  gchar* found = program.find('/') == std::string::npos ? g_find_program_in_path(program.c_str())
                                                       : g_strdup(program.c_str());
  struct stat target, self;
  bool same = found && stat(found, &target) == 0 && stat("/proc/self/exe", &self) == 0 &&
              target.st_dev == self.st_dev && target.st_ino == self.st_ino;
  g_free(found);
  return same;
}

}  // namespace proc
