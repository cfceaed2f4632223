#pragma once
#include <string>
#include <vector>

class ProjectContext;

// The Java sources of a project's folder tree, as the files dialog offers them: paths relative to
// the project folder with "/" ("app/Tool.java"), sorted. Hidden folders, the class destination,
// javadoc's destination and the folders of other projects (holding a .jdp of their own) are left
// out, and the walk stops at a number of files that a list can still show.
class ProjectFolderWalk {
 public:
  static constexpr std::size_t maxFiles = 10000;
  static constexpr const char* tooManyMessage =
      "The project folder holds more than 10,000 files; only the first 10,000 are listed.";

  // The sources; `truncated` tells whether the walk stopped at maxFiles.
  static std::vector<std::string> javaFiles(const ProjectContext& project, bool& truncated);
  // A file's path as the project stores and lists it: relative to the project folder with "/",
  // the name alone for a file in the project folder; the path unchanged outside the folder.
  static std::string relativePath(const ProjectContext& project, const std::string& path);
};
