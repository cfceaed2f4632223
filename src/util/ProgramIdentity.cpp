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

std::string ProgramIdentity::configurationFolder() {
  if (auto folder = sys::getEnv(configurationVariable)) return *folder;
  auto config = sys::getEnv("XDG_CONFIG_HOME");
  if (config && !config->empty() && config->front() == '/') return Filespec(*config, "orvane/").path();
  return Filespec(sys::getEnv("HOME").value_or(""), ".config/orvane/").path();
}
