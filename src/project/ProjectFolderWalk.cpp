/*
 * Finds the Java files under a project's folder and turns file paths into the relative form that
 * the project's lists use. The walk prunes folders as it meets them, so nothing below a skipped
 * folder is visited. Its result has to agree with relativePath, because the files dialog compares
 * the two as strings.
 */
#include "project/ProjectFolderWalk.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "javasrc/ClassFolder.h"
#include "project/ProjectContext.h"
#include "settings/Settings.h"
#include "util/Filespec.h"
#include "util/TextCase.h"

namespace fs = std::filesystem;

namespace {

bool holdsProjectFile(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error))
    if (equalsIgnoringCase(it->path().extension().string(), ".jdp") && it->is_regular_file(error)) return true;
  return false;
}

}  // namespace

std::vector<std::string> ProjectFolderWalk::javaFiles(const ProjectContext& project, bool& truncated) {
  truncated = false;
  const fs::path root = project.folder();
  const fs::path classes = ClassFolder::destination(project.folder());
  const std::string javadoc = Filespec(theSettings().JDOC_DESTINATION).path();
  // Joining with "/" keeps an absolute destination as it is and puts a relative one under the
  // root; normalizing lets it compare equal to the walked folders.
  const fs::path docs = javadoc.empty() ? fs::path() : (root / javadoc).lexically_normal();
  std::vector<std::string> files;
  std::error_code error;
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
  for (; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    std::error_code kind;
    if (it->is_directory(kind)) {
      const fs::path folder = path.lexically_normal();
      // The root itself is never tested here, so the project's own .jdp does not end the walk.
      if (name.starts_with('.') || folder == classes || folder == docs || holdsProjectFile(folder))
        it.disable_recursion_pending();
      continue;
    }
    if (!equalsIgnoringCase(path.extension().string(), ".java") || !it->is_regular_file(kind)) continue;
    // Tested before adding: exactly maxFiles files leave truncated false, and one more sets it.
    if (files.size() == maxFiles) {
      truncated = true;
      break;
    }
    files.push_back(path.lexically_relative(root).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ProjectFolderWalk::relativePath(const ProjectContext& project, const std::string& path) {
  return Filespec::relative(path, project.folder());
}
