#pragma once
#include <memory>
#include <string>
#include <vector>

#include "util/StringableM.h"

class JavaSourcefile;
class ProjectContext;

// The source files of a project, in their order, as PROJECT_SOURCES stores them: a file of the
// project folder by its name, one in a subfolder by its path relative to the project folder.
class ProjectSourceList : public StringableM {
 public:
  explicit ProjectSourceList(const ProjectContext& project);
  ~ProjectSourceList() override;

  std::string toString() const override;
  // Replaces the list with the files named in the text that can be opened. A malformed text
  // leaves the list empty and says so; missing files are dropped and counted in one message.
  void fromString(const std::string& text) override;

  // Files of the project folder, each opened once for reading when it was made.
  void append(std::unique_ptr<JavaSourcefile> file);
  void replace(std::vector<std::unique_ptr<JavaSourcefile>> files);

  const std::vector<std::unique_ptr<JavaSourcefile>>& files() const { return files_; }
  bool empty() const { return files_.empty(); }
  // Whether the last fromString left out names of its text (malformed, or files missing), so that
  // the list differs from the text it was read from.
  bool leftOutNames() const { return leftOutNames_; }

  static constexpr const char* invalidDataMessage = "Can't open project files:\nInvalid project context data";
  static constexpr const char* missingFilesMessage = " source files belonging to the project could not be opened.";

 private:
  const ProjectContext& project_;
  std::vector<std::unique_ptr<JavaSourcefile>> files_;
  bool leftOutNames_ = false;
};
