/*
 * Holds a project's source files and converts them to and from a single text of relative names.
 * Reading opens each named file once and closes it again, keeping those that opened. The project
 * is held by reference and asked for its folder on each conversion, so it must outlive the list.
 */
#include "project/ProjectSourceList.h"

#include "javasrc/JavaSourcefile.h"
#include "platform/ui/Interface.h"
#include "project/ProjectContext.h"
#include "project/ProjectFolderWalk.h"
#include "util/TokenString.h"

ProjectSourceList::ProjectSourceList(const ProjectContext& project) : project_(project) {}

ProjectSourceList::~ProjectSourceList() = default;

std::string ProjectSourceList::toString() const {
  TokenString names;
  for (const auto& file : files_) names.append(ProjectFolderWalk::relativePath(project_, file->name().path()));
  return names.toString();
}

void ProjectSourceList::append(std::unique_ptr<JavaSourcefile> file) { files_.push_back(std::move(file)); }

void ProjectSourceList::replace(std::vector<std::unique_ptr<JavaSourcefile>> files) { files_ = std::move(files); }

void ProjectSourceList::fromString(const std::string& text) {
  files_.clear();
  // Set first so that the early return for malformed text leaves it true; the end of a full read
  // replaces it.
  leftOutNames_ = true;
  TokenString names;
  try {
    names.fromString(text);
  } catch (const StringableM::InvalidDataE&) {
    ui::messageBox(invalidDataMessage);
    return;
  }
  const std::string folder = project_.folder();
  int missing = 0;
  for (int i = 0; i < names.count(); ++i) {
    std::string name = names.get(i);
    // A name of blanks alone is erased whole and skipped, without counting as missing.
    name.erase(0, name.find_first_not_of(" \t\r\n\f\v"));
    if (name.empty()) continue;
    try {
      auto file = std::make_unique<JavaSourcefile>(folder, name, Orvanefile::Read);
      file->close();
      files_.push_back(std::move(file));
    } catch (const Orvanefile::FileNotOpenE&) {
      ++missing;
    }
  }
  leftOutNames_ = missing > 0;
  if (missing > 0) ui::messageBox(std::to_string(missing) + missingFilesMessage);
}
