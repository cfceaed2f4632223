#pragma once
#include <memory>
#include <string>

#include "settings/OptionDialog.h"

class Tempfile;

// The dialog "jar": what jar is to do (create, update or index an archive), the archive, the base
// folder and the files and subfolders under it, and the manifest, as a file or as a main class and
// class path from which the dialog writes a temporary manifest. After OK the result says what to
// run; the temporary manifest lives as long as the dialog.
class JarDlg : public OptionDialog {
 public:
  enum Operation { None = 0, Create = 1, Update = 2, CreateIndex = 3 };

  // What the user chose, read from the controls when the dialog ends with OK.
  struct Result {
    std::string manifestFile;     // as typed
    std::string filesFolder;      // the folder the individual files were picked from; empty when typed
    std::string inputFiles;       // names relative to the base folder, blank-separated, quoted with blanks
    std::string inputSubfolders;  // the same form
    bool verbose = false;
    bool noCompression = false;
    bool noManifest = false;
    bool allFiles = false;  // "*": every file and subfolder of the base folder
    std::string archive;
    std::string baseFolder;
    bool openAsZip = false;
    Operation operation = None;
  };

  JarDlg(std::string archive, std::string baseFolder, bool openAsZip, bool verbose, bool noCompression, bool noManifest,
         ui::Dialog* parent = nullptr);
  ~JarDlg() override;

  const Result& result() const { return result_; }
  // The manifest to hand to jar: the temporary manifest's path (quoted when it holds a blank) when
  // one was written, else the manifest file as typed.
  std::string manifestArgument() const;

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  void onOK() override;

 private:
  void chooseArchive(Operation operation);
  void browseBaseFolder();
  void baseFolderChanged();
  void allFilesClicked();
  void contentChanged(int field);
  void selectFiles();
  void addAllSubfolders();
  void selectSubfolders();
  void browseManifest();
  // Appends a folder or archive to the manifest's class path, in the manifest's own form.
  void addClassPath();
  void createIndex();
  void updateManifestControls();
  void updateRunButton();
  // Enables or disables the file and subfolder controls together; disabled fields are emptied.
  void enableContentControls(bool on);
  // Whether neither individual files nor subfolders are named.
  bool contentEmpty() const;
  // Makes the base folder the process's current folder; says so and gives false when it cannot.
  bool enterBaseFolder();
  // A file dialog's start: the folder of `path`, else the base folder, else the home folder.
  std::string startFolder(const std::string& path) const;
  bool writeTemporaryManifest(const std::string& mainClass, const std::string& classPath);

  Result result_;
  std::unique_ptr<Tempfile> temporaryManifest_;
};
