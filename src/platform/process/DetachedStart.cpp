/*
 * Starts a program through GLib and returns without waiting for it. start turns its argv into one
 * line and splits that again, unless the target is the running executable or its launcher, which
 * receives the rest of the line as a single argument. startArgv passes its words on as they are.
 * Both end in spawn, which reports a failure through the caller's error.
 */
#include "platform/process/DetachedStart.h"

#include <glib.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/process/ChildSetup.h"
#include "platform/process/CommandLine.h"
#include "platform/process/ProgramPath.h"
#include "platform/sys/Executable.h"

namespace proc {

bool DetachedStart::start(const std::string& program, const std::vector<std::string>& argv, const std::string& folder,
                          StartError& error) {
  const std::string file = fileToRun(program);
  const std::string line = CommandLine::join(argv);
  if (!isThisProgram(file)) return spawn(file, CommandLine::split(line), folder, error);
  // For the entries orvane, -x and "a b" the line is: orvane -x a b. This program gets two words,
  // orvane and "-x a b"; another would get four.
  std::vector<std::string> words{CommandLine::split(line).front()};
  std::string rest = CommandLine::arguments(line);
  if (!rest.empty()) words.push_back(rest);
  return spawn(file, words, folder, error);
}

bool DetachedStart::startArgv(const std::vector<std::string>& argv, const std::string& folder, StartError& error) {
  if (argv.empty()) {
    error = {EINVAL, "no program to start", "g_spawn_async"};
    return false;
  }
  return spawn(fileToRun(argv.front()), argv, folder, error);
}

std::string DetachedStart::fileToRun(const std::string& program) {
  // A bare name is left for the PATH search. A path is resolved here, against our folder, because
  // the child may run in another one.
  return program.find('/') == std::string::npos ? program : absoluteProgram(program);
}

bool DetachedStart::spawn(std::string file, std::vector<std::string> argv, const std::string& folder,
                          StartError& error) {
  // The first entry is the file to run, the others the child's whole argv.
  std::vector<char*> spawnArgv{file.data()};
  for (std::string& word : argv) spawnArgv.push_back(word.data());
  spawnArgv.push_back(nullptr);
  // G_SPAWN_DO_NOT_REAP_CHILD is left out, so no zombie is left for us to wait for.
  auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_FILE_AND_ARGV_ZERO);
  GError* failure = nullptr;
  if (g_spawn_async(folder.empty() ? nullptr : folder.c_str(), spawnArgv.data(), nullptr, flags, prepareChild, nullptr,
                    nullptr, &failure)) {
    return true;
  }
  error = StartError::fromSpawn("g_spawn_async", failure, folder);
  g_error_free(failure);
  return false;
}

bool DetachedStart::isThisProgram(const std::string& file) {
  // Both branches give memory for g_free, or null when the name is not on PATH, which counts as
  // another program.
  gchar* found = file.find('/') == std::string::npos ? g_find_program_in_path(file.c_str()) : g_strdup(file.c_str());
  struct stat target;
  bool exists = found && stat(found, &target) == 0;
  g_free(found);
  if (!exists) return false;
  // The launcher of a test build is Orvane too, and takes the launcher text as one argument.
  for (const std::string& self : {std::string("/proc/self/exe"), sys::launcherPath()}) {
    struct stat program;
    // Comparing device and inode recognises the same file under another path, a symbolic link or a
    // hard link.
    if (stat(self.c_str(), &program) == 0 && target.st_dev == program.st_dev && target.st_ino == program.st_ino)
      return true;
  }
  return false;
}

}  // namespace proc
