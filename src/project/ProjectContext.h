#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "project/ProjectSourceList.h"
#include "project/ProjectTrust.h"
#include "settings/TagEntry.h"
#include "settings/TagTable.h"
#include "util/Filespec.h"
#include "util/Orvaneexception.h"

class JavaSourcefile;

// The open project: its source files, HTML file and main class, read from and written to the
// project block of a project file whose settings block holds a full copy of the settings.
// The project file is open only while it is read or written.
class ProjectContext : public TagTable {
 public:
  enum Mode { Open = 0, Create = 1 };

  // A file opened as a project that holds no project block; it is left as it is.
  class NotAProjectFileE : public Orvaneexception {
   public:
    explicit NotAProjectFileE(const std::string& quotedPath)
        : Orvaneexception(quotedPath + "\nis not an Orvane project file.") {}
  };

  // Opens the project file (Open) or makes sure it can be written (Create: an existing file is
  // replaced by the first save, not before). Orvanefile::FileNotOpenE when it cannot be opened;
  // then no project exists. The settings are read from the configuration file again and, in
  // Open mode, from the project file. LAST_PROJECT_FILE names the project once its file has
  // been opened and read. In Open mode, NotAProjectFileE for a file without a PROJECT_SOURCES
  // line, before any setting changes.
  ProjectContext(const std::string& path, int mode);
  ProjectContext(const ProjectContext&) = delete;
  ProjectContext& operator=(const ProjectContext&) = delete;
  ~ProjectContext() override;

  // Reads the settings and the project block from the project file; reports what goes wrong.
  // Asks before the session uses the project's values of the settings that name programs and
  // code. False when the file could not be read.
  bool load();
  // Replaces the project file with the settings and the project block in one step when a
  // value differs from what the file holds; reports a failure, after which the old file stays.
  // Values that the session declined are written as the project had them.
  void save();
  // Takes the values as they are now for those that the file holds: what opening the project
  // changed (the file view's emptied targets, the analysis) is no reason to write it.
  void takeValuesAsSaved();
  // Brings the analysis of every source up to date, picks the main class (unless the user picks
  // it) and finds whether every class file is up to date. Throws Compiler::CannotCompileE and
  // JavaSourcefile::MultiplePublicStaticVoidMainE (also for two sources with a main).
  void analyse();
  // The sources whose class files are not up to date, from the last to the first.
  std::vector<const JavaSourcefile*> staleSources() const;

  // The project folder, without its trailing "/" (the root keeps it).
  std::string folder() const { return file_.folderNoSep(); }
  // The class path of the settings with the class output folder added.
  std::string classpath() const;
  // The source path of the settings with the folder in which the main class's package begins.
  std::string sourcepath() const;

  const Filespec& file() const { return file_; }
  ProjectSourceList& sources() { return sources_; }
  const ProjectSourceList& sources() const { return sources_; }
  bool allUpToDate() const { return allUpToDate_; }

  std::string mainClass;
  std::string htmlFile;
  std::int32_t multiMain = 0;

  // The file dialogs' filter for project files.
  static constexpr const char* fileFilter = "JDK project files (*.jdp)|*.jdp||";
  static constexpr const char* notFullyEstablishedMessage =
      "Unable to fully establish project environment.\nCheck settings and project files!";
  static constexpr const char* sourcepathWarning =
      "Warning: Unable to properly create sourcepath!\nCheck directory structure and package definitions.";

 private:
  Filespec file_;
  ProjectSourceList sources_;
  bool allUpToDate_ = false;
  ProjectTrust trust_;
  // The values that the file holds, as fileValues() gives them; empty before the first read or
  // write.
  std::vector<std::string> saved_;
  std::vector<std::string> fileValues() const;
  // The four project rows and the end row; the base refers to them before they are filled.
  TagEntry rows_[5];
};

// Puts a project file at the head of the configuration file's recent projects (at most 8),
// leaving the configuration file alone when it cannot be read cleanly.
void recordRecentProject(const std::string& path);
