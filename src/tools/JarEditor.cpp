/*
 * Starts a Java archive with java as a detached process, from a list of arguments, so blanks in a
 * path do not split it.
 */
#include "tools/JarEditor.h"

#include <vector>

#include "platform/process/DetachedStart.h"
#include "platform/sys/FileStatus.h"
#include "settings/Settings.h"
#include "tools/JdkTool.h"

bool JarEditor::start(const std::string& archive, const std::string& file, const std::string& folder) {
  const std::string javaPath = theSettings().JAVA_PATH;
  std::string java = JdkTool::path(javaPath, JdkTool::Java);
  // Without JAVA_PATH, or without an executable there, the bare file name leaves the search to
  // PATH.
  if (javaPath.empty() || !sys::isExecutableFile(java)) java = JdkTool::fileName(JdkTool::Java);
  std::vector<std::string> argv{java, "-jar", archive};
  if (!file.empty()) argv.push_back(file);
  proc::StartError failure;
  return proc::DetachedStart::startArgv(argv, folder, failure);
}
