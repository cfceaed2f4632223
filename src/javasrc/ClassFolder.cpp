#include "javasrc/ClassFolder.h"

#include "settings/Settings.h"
#include "util/Filespec.h"

namespace {

ClassFolder::Provider& projectFolder() {
  static ClassFolder::Provider provider;
  return provider;
}

std::string valueOf(const ClassFolder::Provider& provider) { return provider ? provider() : std::string(); }

}  // namespace

void ClassFolder::setProjectFolderProvider(Provider provider) { projectFolder() = std::move(provider); }

std::string ClassFolder::forSource(const std::string& sourceFolder, const std::string& package,
                                   const std::string& className) {
  const std::string destination = Filespec(theSettings().JAVAC_DESTINATION).path();
  std::string folder = destination.empty()             ? sourceFolder
                       : destination.starts_with('/') ? destination
                                                      : Filespec(sourceFolder, destination).path();
  std::string subfolders = package;
  for (char& c : subfolders)
    if (c == '.') c = '/';
  if (!subfolders.empty()) folder = Filespec(folder, subfolders).path();
  return Filespec(folder, className + ".class").path();
}

std::string ClassFolder::forPackage(const std::string& package) {
  std::string folder = Filespec(theSettings().JAVAC_DESTINATION).path();
  if (folder.empty() || folder.front() == '.') folder = valueOf(projectFolder());
  if (package.empty()) return folder;
  std::string subfolders = package;
  for (char& c : subfolders)
    if (c == '.') c = '/';
  return Filespec(folder, subfolders).path();
}
