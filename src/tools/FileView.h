#pragma once
#include <optional>
#include <string>

#include "tools/ToolPanel.h"

class FileForSubprocess;

// The panel for single files without a project (template 130): a Java source to create, edit
// and compile, a class file to run under java or jdb, an HTML file for appletviewer, and the
// utilities. Its run targets are theSettings()' FILEVIEW_SOURCE, FILEVIEW_CLASS and FILEVIEW_HTML.
class FileView : public ToolPanel {
 public:
  // The filters of the file dialogs for the three run targets.
  static constexpr const char* sourceFilter = "Java source files|*.JAVA||";
  static constexpr const char* classFilter = "Java class files|*.CLASS||";
  static constexpr const char* htmlFilter = "htm* files|*.htm*||";

  explicit FileView(ui::Dialog* parent);

  bool onInitDialog() override;
  void setTitle() override;
  int keyButton(Key key) const override;
  // How many sources the drop-down of the source field remembers.
  static constexpr int recentSourceCount = 8;
  void onPanelCommand(int controlId, ui::Notify code) override;
  // The class file's package root (its folder for the default package), else the source's folder.
  bool jshellPlace(std::string& folder, std::string& classpath) override;
  // A source that the command line names: in the source field, with the file dialogs starting
  // in its folder.
  void openSource(const std::string& path);
  // Takes what the fields show into the run targets, which the main window saves as it closes,
  // so that they come back at the next start.
  void keepFields();

  // When the folder is not empty and the process can change into it: stays there, and the start
  // folder becomes it.
  static bool tryFolder(std::string& startFolder, const std::string& folder);
  // The field's file when it can be read, else the one the user chooses: ui::IdOk, or the file
  // dialog's Cancel.
  static int ensureFile(FileForSubprocess& entry, const char* filter);
  // A Browse button: the file dialog where the entry's file is, without reading the field.
  static int browse(FileForSubprocess& entry, const char* filter);

 private:
  // The sources last chosen with Browse, from the user's configuration, in the field's drop-down.
  void showRecentSources();
  void addFlatSourceRow();
  void compile();
  void compileSource();
  void test();
  void edit();
  void newFile();
  void pageButton(int button);
  // The class or HTML file is known; after the message, not.
  bool classKnown();
  bool htmlKnown();
  // jdb's source path for a class file of a package: its package root, the source's when it
  // lies in another, then the user's; none for a class of the default package.
  std::optional<std::string> debuggerSourcepath() const;
  // Both the source's and the class file's dialogs start in the source's folder.
  void followSource();

  FileForSubprocess& source_;
  FileForSubprocess& class_;
  FileForSubprocess& html_;
};
