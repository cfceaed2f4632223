/*
 * Works out class file locations from the JAVAC_DESTINATION setting. `destination` is the centre:
 * it picks the package root or resolves the value against javac's folder, and the project, package
 * and source variants build on its result. The project folder is asked of the installed provider
 * on each call, so a change of project needs no update here.
 */
#include "javasrc/ClassFolder.h"

#include <filesystem>

#include "javasrc/PackageRoot.h"
#include "platform/process/CommandLine.h"
#include "settings/Settings.h"
#include "util/Filespec.h"
#include "util/TextCase.h"

namespace {

// A function's static is made on first use, so a provider can be installed during static
// initialisation too.
ClassFolder::Provider& projectFolder() {
  static ClassFolder::Provider provider;
  return provider;
}

using proc::CommandLine;

std::string valueOf(const ClassFolder::Provider& provider) { return provider ? provider() : std::string(); }

// "a/./b/../c/" gives "a/c": one folder has one name, whatever way the setting writes it.
std::string tidy(const std::string& path) {
  // Normalising keeps a trailing "/", which the loop takes off; its size test leaves the root
  // folder "/" whole.
  std::string tidied = std::filesystem::path(path).lexically_normal().string();
  while (tidied.size() > 1 && tidied.back() == '/') tidied.pop_back();
  return tidied;
}

// The value trimmed; "." for an empty one.
std::string valueOf(const Settings& settings) {
  const std::string value = trimmedWhiteSpace(settings.JAVAC_DESTINATION);
  return value.empty() ? "." : value;
}

}  // namespace

void ClassFolder::setProjectFolderProvider(Provider provider) { projectFolder() = std::move(provider); }

std::string ClassFolder::destinationSetting(const Settings& settings, const std::string& packageRoot) {
  // Kept as written: the command builder takes the folder picker's quotes off.
  const std::string value = valueOf(settings);
  return value == "." && !packageRoot.empty() ? packageRoot : value;
}

std::string ClassFolder::destination(const std::string& javacFolder, const std::string& packageRoot) {
  const std::string value = valueOf(theSettings());
  // An empty setting has already become "." here, so both spellings select the package root.
  if (value == "." && !packageRoot.empty()) return tidy(packageRoot);
  // The folder as javac reads the word.
  const std::string folder = CommandLine::unquoted(value);
  // The quotes must be off before this test, or a quoted absolute path would count as relative.
  // "out" with javac in "/p" gives "/p/out".
  return tidy(folder.starts_with('/') ? folder : Filespec(javacFolder, "").path() + folder);
}

std::string ClassFolder::forProject() { return destination(valueOf(projectFolder())); }

std::string ClassFolder::forPackage(const std::string& package) {
  const std::string folder = forProject();
  if (package.empty()) return folder;
  return Filespec(folder, PackageRoot::path(package)).path();
}

std::string ClassFolder::forSource(const std::string& sourceFolder, const std::string& package,
                                   const std::string& className) {
  // Without a package root, "." stays the source's own folder. With the root "/p", package "app"
  // and class "Tool", it gives "/p/app/Tool.class".
  std::string folder = destination(sourceFolder, PackageRoot::of(sourceFolder, package).value_or(""));
  if (!package.empty()) folder = Filespec(folder, PackageRoot::path(package)).path();
  return Filespec(folder, className + ".class").path();
}
