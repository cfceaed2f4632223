#include "javasrc/ClassFolder.h"

#include <filesystem>

#include "javasrc/PackageRoot.h"
#include "settings/Settings.h"
#include "util/Filespec.h"

namespace {

ClassFolder::Provider& projectFolder() {
  static ClassFolder::Provider provider;
  return provider;
}

std::string valueOf(const ClassFolder::Provider& provider) { return provider ? provider() : std::string(); }

// "a/./b/../c/" gives "a/c": one folder has one name, whatever way the setting writes it.
std::string tidy(const std::string& path) {
  std::string tidied = std::filesystem::path(path).lexically_normal().string();
  while (tidied.size() > 1 && tidied.back() == '/') tidied.pop_back();
  return tidied;
}

}  // namespace

void ClassFolder::setProjectFolderProvider(Provider provider) { projectFolder() = std::move(provider); }

std::string ClassFolder::destinationSetting(const Settings& settings, const std::string& packageRoot) {
  const std::string value = Filespec(settings.JAVAC_DESTINATION).path();
  if (value.empty() || value == ".") return packageRoot.empty() ? "." : packageRoot;
  return value;
}

std::string ClassFolder::destination(const std::string& javacFolder, const std::string& packageRoot) {
  const std::string value = destinationSetting(theSettings(), packageRoot);
  if (value.starts_with('/')) return tidy(value);
  return tidy(Filespec(javacFolder, value).path());
}

std::string ClassFolder::forProject() { return destination(valueOf(projectFolder())); }

std::string ClassFolder::forPackage(const std::string& package) {
  const std::string folder = forProject();
  if (package.empty()) return folder;
  return Filespec(folder, PackageRoot::path(package)).path();
}
