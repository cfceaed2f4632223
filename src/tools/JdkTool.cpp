/*
 * Finds the JDKs of a machine and gives the paths of the programs in their bin folders. JAVA_HOME,
 * PATH and the container folders yield candidates, and a candidate counts once an executable javac
 * and java are found in it. The full list resolves links, drops repeats and sorts by version,
 * while the answers of a single folder try JAVA_HOME first and then fall back on PATH or on that
 * list. Folders travel as text with a trailing slash, because a tool's path is made by plain
 * joining.
 */
#include "tools/JdkTool.h"

#include <algorithm>

#include "platform/sys/Environment.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/Streams.h"
#include "platform/sys/Subfolders.h"
#include "tools/Jdk.h"
#include "util/PathItems.h"

namespace {

bool holdsJavacAndJava(const std::string& javaPath) {
  return JdkTool::holdsJavac(javaPath) && JdkTool::holds(javaPath, JdkTool::Java);
}

std::string withSlash(std::string folder) {
  // An empty folder becomes "/", the root, so callers test for empty text before they come here.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// A JAVA_HOME of /usr/lib/jvm/jdk-25 gives /usr/lib/jvm/jdk-25/bin/. Links in it stay unresolved,
// unlike in pathTools.
std::string javaHomeTools() {
  std::string home = sys::getEnv("JAVA_HOME").value_or("");
  if (home.empty()) return {};
  std::string bin = withSlash(home) + "bin/";
  return holdsJavacAndJava(bin) ? bin : std::string();
}

// The real folder of the first javac on PATH. Relative entries (and the empty one, the current
// folder) name no fixed place, so they are passed over.
std::string pathTools() {
  for (const std::string& folder : pathItems(sys::getEnv("PATH").value_or(""))) {
    if (folder.empty() || folder.front() != '/') continue;
    std::string javac = JdkTool::path(withSlash(folder), JdkTool::Javac);
    if (!sys::isExecutableFile(javac)) continue;
    std::string real = sys::realPath(javac);
    // From here on the first executable javac decides: when its real folder cannot be used, later
    // PATH entries are not tried.
    if (real.empty()) return {};
    std::string bin = real.substr(0, real.rfind('/') + 1);
    return holdsJavacAndJava(bin) ? bin : std::string();
  }
  return {};
}

std::string realFolder(const std::string& folder) {
  const std::string real = sys::realPath(folder);
  return real.empty() ? std::string() : withSlash(real);
}

// The numbers of a version, for ordering: 25.0.10 is newer than 25.0.9.
std::vector<int> versionNumbers(const std::string& version) {
  std::vector<int> numbers;
  // -1 means that no digit of a number has been read, so neighbouring separators add no zeros:
  // "1.8.0_392" gives 1, 8, 0, 392.
  int number = -1;
  for (char c : version) {
    if (c >= '0' && c <= '9') {
      number = (number < 0 ? 0 : number * 10) + (c - '0');
      // The cap keeps the next multiplication by ten within an int, however long the row of
      // digits.
      if (number > 1000000) number = 1000000;
    } else if (number >= 0) {
      numbers.push_back(number);
      number = -1;
    }
  }
  // A number at the end of the text has no separator after it to store it.
  if (number >= 0) numbers.push_back(number);
  return numbers;
}

}  // namespace

const char* JdkTool::fileName(Kind kind) {
  switch (kind) {
    case Javac:
      return "javac";
    case Java:
    case Javaw:
      return "java";
    case Jdb:
      return "jdb";
    case Jar:
      return "jar";
    case Javadoc:
      return "javadoc";
    case Appletviewer:
      return "appletviewer";
    case Jshell:
      return "jshell";
  }
  return "";
}

std::string JdkTool::path(const std::string& javaPath, Kind kind) { return javaPath + fileName(kind); }

bool JdkTool::holds(const std::string& javaPath, Kind kind) { return sys::isExecutableFile(path(javaPath, kind)); }

std::string JdkTool::Installed::label() const {
  // For /usr/lib/jvm/jdk-25/bin/ the steps leave /usr/lib/jvm/jdk-25/bin, then
  // /usr/lib/jvm/jdk-25, then the name jdk-25.
  std::string folder = toolsFolder.substr(0, toolsFolder.size() - 1);  // without the trailing "/"
  folder = folder.substr(0, folder.rfind('/'));                        // without "bin"
  const std::string name = folder.substr(folder.rfind('/') + 1);
  return (version.empty() ? std::string("JDK of unknown version") : "JDK " + version) + " (" + name + ") \u2014 " +
         toolsFolder;
}

std::vector<std::string> JdkTool::jdkContainers() {
  std::vector<std::string> containers{"/usr/lib/jvm"};
  const std::string home = sys::homeFolder();
  if (home != "/") containers.push_back(withSlash(home) + ".jdks");
  containers.push_back("/opt");
  return containers;
}

std::vector<JdkTool::Installed> JdkTool::installedJdks(const std::vector<std::string>& containers) {
  std::vector<std::string> candidates{javaHomeTools(), pathTools()};
  for (const std::string& container : containers)
    for (const std::string& folder : sys::subfolderNames(container))
      candidates.push_back(withSlash(container) + folder + "/bin/");
  std::vector<Installed> found;
  for (const std::string& candidate : candidates) {
    if (candidate.empty() || !holdsJavacAndJava(candidate)) continue;
    // The real folder is the key for duplicates, so a JDK reached through JAVA_HOME and again
    // through a container is listed once.
    const std::string real = realFolder(candidate);
    if (real.empty() ||
        std::any_of(found.begin(), found.end(), [&](const Installed& i) { return i.toolsFolder == real; }))
      continue;
    Installed jdk{real, {}, 0};
    jdk.feature = Jdk::featureOfReleaseFile(Jdk::releaseFileText(real), jdk.version);
    found.push_back(std::move(jdk));
  }
  // Vectors compare number by number, and an unknown version gives an empty one, which sorts last.
  // The stable sort keeps equal versions in candidate order: JAVA_HOME, PATH, then the containers.
  std::stable_sort(found.begin(), found.end(), [](const Installed& a, const Installed& b) {
    return versionNumbers(a.version) > versionNumbers(b.version);
  });
  return found;
}

std::string JdkTool::installedToolsFolder() {
  std::string folder = javaHomeTools();
  return folder.empty() ? pathTools() : folder;
}

std::string JdkTool::preferredToolsFolder(const std::vector<std::string>& containers) {
  std::string folder = javaHomeTools();
  if (!folder.empty()) return folder;
  const std::vector<Installed> jdks = installedJdks(containers);
  return jdks.empty() ? std::string() : jdks.front().toolsFolder;
}
