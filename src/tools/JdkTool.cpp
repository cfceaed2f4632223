#include "tools/JdkTool.h"

#include <sstream>

#include "platform/sys/Environment.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/Streams.h"

namespace {

bool holdsJavacAndJava(const std::string& javaPath) {
  return JdkTool::holdsJavac(javaPath) && sys::isExecutableFile(JdkTool::path(javaPath, JdkTool::Java));
}

std::string withSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string javaHomeTools() {
  std::string home = sys::getEnv("JAVA_HOME").value_or("");
  if (home.empty()) return {};
  std::string bin = withSlash(home) + "bin/";
  return holdsJavacAndJava(bin) ? bin : std::string();
}

// The folder of the first javac on PATH. Relative entries (and the empty one, the current
// folder) name no fixed place, so they are passed over.
std::string pathTools() {
  std::stringstream folders(sys::getEnv("PATH").value_or(""));
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty() || folder.front() != '/') continue;
    std::string javac = JdkTool::path(withSlash(folder), JdkTool::Javac);
    if (!sys::isExecutableFile(javac)) continue;
    std::string real = sys::realPath(javac);
    if (real.empty()) return {};
    std::string bin = real.substr(0, real.rfind('/') + 1);
    return holdsJavacAndJava(bin) ? bin : std::string();
  }
  return {};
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

bool JdkTool::holdsJavac(const std::string& javaPath) { return sys::isExecutableFile(path(javaPath, Javac)); }

std::string JdkTool::installedToolsFolder() {
  std::string folder = javaHomeTools();
  return folder.empty() ? pathTools() : folder;
}

int JdkTool::featureVersion(const std::string& javaPath) {
  // The home is the folder above the real javac's, wherever the tools folder links to it.
  const std::string javac = sys::realPath(path(javaPath, Javac));
  const std::string::size_type bin = javac.rfind("/bin/");
  if (bin == std::string::npos) return 0;
  std::FILE* release = sys::openStream(javac.substr(0, bin) + "/release", sys::StreamMode::Read);
  if (!release) return 0;
  static constexpr char key[] = "JAVA_VERSION=\"";
  int version = 0;
  char line[256];
  while (version == 0 && std::fgets(line, sizeof line, release)) {
    const std::string text = line;
    if (!text.starts_with(key)) continue;
    int first = 0, second = 0;
    if (std::sscanf(text.c_str() + sizeof key - 1, "%d.%d", &first, &second) >= 1)
      version = first == 1 ? second : first;
  }
  std::fclose(release);
  return version;
}
