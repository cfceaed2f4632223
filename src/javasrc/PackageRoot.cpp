/*
 * Finds package roots by comparing the end of a folder with the package's path. The package name
 * comes either from analysing a source or from the name inside a class file, and both ways then
 * use the same comparison on plain strings.
 */
#include "javasrc/PackageRoot.h"

#include "javasrc/ClassFileName.h"
#include "javasrc/Compiler.h"
#include "javasrc/JavaSourcefile.h"
#include "platform/process/CommandLine.h"
#include "util/Filespec.h"

using proc::CommandLine;

std::string PackageRoot::path(const std::string& package) {
  std::string folders = package;
  for (char& c : folders)
    if (c == '.') c = '/';
  return folders;
}

std::string PackageRoot::sourcepath(const std::string& root, const std::string& userSourcepath) {
  if (root.empty()) return userSourcepath;
  // Quoted parts next to each other make one word of the command line.
  if (userSourcepath.empty()) return root.find('"') == std::string::npos ? root : CommandLine::quote(root);
  return CommandLine::quote(root) + ":" + CommandLine::settingWord(userSourcepath);
}

std::optional<std::string> PackageRoot::of(const std::string& folder, const std::string& package) {
  if (package.empty()) return std::nullopt;
  std::string root = folder;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  // The leading "/" makes whole folder names match: "/w/myapp" does not end with "/app".
  const std::string tail = "/" + path(package);
  if (!root.ends_with(tail)) return std::nullopt;
  root.erase(root.size() - tail.size());
  // "/w/java/app" leaves "/w/java", but "/app" leaves nothing, which stands for the root.
  if (root.empty()) root = "/";
  return root;
}

std::optional<std::string> PackageRoot::ofSource(const Filespec& source) {
  JavaSourcefile file(source, Orvanefile::NoMode);
  try {
    file.analyse();
  } catch (const Compiler::CannotCompileE&) {
    return std::nullopt;
  }
  return of(source.folder(), file.package());
}

PackageRoot::ClassFile PackageRoot::ofClassFile(const Filespec& file) {
  // The answer when the name cannot be read or has no package: the file's own folder and base
  // name.
  ClassFile result{file.base(), "", file.folderNoSep(), ""};
  const std::optional<std::string> name = ClassFileName::ofFile(file.path());
  const std::string::size_type dot = name ? name->rfind('.') : std::string::npos;
  if (dot == std::string::npos) return result;
  const std::string package = name->substr(0, dot);
  const std::optional<std::string> root = of(file.folder(), package);
  if (!root) {
    // The fallback values stay in place beside the problem.
    result.problem = file.name() + " belongs to package " + package + " but is not in a folder " + path(package) + "/";
    return result;
  }
  return {*name, package, *root, ""};
}
