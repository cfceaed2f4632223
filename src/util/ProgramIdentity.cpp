#include "util/ProgramIdentity.h"

#include "platform/sys/Environment.h"
#include "platform/sys/Executable.h"
#include "util/Filespec.h"

const std::string& ProgramIdentity::programFile() {
  static const std::string file = sys::executablePath();
  return file;
}

const std::string& ProgramIdentity::programFolder() {
  static const std::string folder = Filespec(programFile()).folder();
  return folder;
}

std::string ProgramIdentity::usersGuide() { return programFolder() + "usersguide.htm"; }

namespace {

// Orvane's folder below an XDG base folder: the variable's when it is an absolute path, else
// the one below the home folder that the variable stands for by default.
std::string xdgFolder(const char* variable, const char* homeDefault) {
  auto base = sys::getEnv(variable);
  if (base && !base->empty() && base->front() == '/') return Filespec(*base, "orvane/").path();
  return Filespec(sys::getEnv("HOME").value_or(""), std::string(homeDefault) + "orvane/").path();
}

}  // namespace

std::string ProgramIdentity::configurationFolder() {
  if (auto folder = sys::getEnv(configurationVariable)) return *folder;
  return xdgFolder("XDG_CONFIG_HOME", ".config/");
}

std::string ProgramIdentity::cacheFolder() { return xdgFolder("XDG_CACHE_HOME", ".cache/"); }
