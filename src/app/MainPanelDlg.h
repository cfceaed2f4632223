#pragma once
#include <memory>
#include <string>

#include "platform/ui/Dialog.h"
#include "tools/ToolPanel.h"

class CompileMessagesDlg;
class FileView;
class ProjectView;

namespace ui {
class FrameWindow;
}

// The main window: a top-level window with the menu bar "Help" above the panels' area, which
// the file view or the project view fills. Opening it greets a new or upgrading user, places it
// where it stood, creates the panels and opens a project file from the command line. Below the
// panels a status line tells the outcome of the last command (StatusLine). Closing it in any way
// (its close button, the file view's "Exit", an ending signal) saves the settings and ends the
// program.
class MainPanelDlg : public ui::Dialog {
 public:
  // The command line: empty, or a project file; or a Java source for the file view's field.
  explicit MainPanelDlg(std::string commandLine, std::string sourceFile = "");
  ~MainPanelDlg() override;

  // Builds the window in its frame, runs the opening steps (onInitDialog) and shows it.
  void open();
  const std::string& commandLine() const { return commandLine_; }
  FileView* fileView() const { return fileView_.get(); }
  ProjectView* projectView() const { return projectView_.get(); }
  // The "Compile messages" window of the program, which this window owns.
  CompileMessagesDlg& compileMessages() const { return *compileMessages_; }

  // The configuration read with the welcome, the placement, the panels.
  bool onInitDialog() override;
  // "Exit" and the close button, as the dialog's OK and Cancel.
  void onOK() override { endProgram(0); }
  void onCancel() override { endProgram(0); }
  // Saves the settings and ends the program with `exitCode`; later calls do nothing.
  void endProgram(int exitCode);

  // The menu's commands: the user's guide at the section of the panel in front (F1), the About box.
  void showUsersGuide();
  void showAbout();
  // A key of the main window, for the view in front.
  void pressKey(ToolPanel::Key key);

  // The frame around the window, with the menu bar; none before open().
  ui::FrameWindow* frame() const;

 private:
  class Frame;
  // A first use or an upgrade greets the user; a first use then opens the settings dialog.
  void readConfiguration();
  void createPanels();

  std::string commandLine_;
  std::string sourceFile_;
  std::unique_ptr<Frame> frame_;
  std::unique_ptr<FileView> fileView_;
  std::unique_ptr<ProjectView> projectView_;
  std::unique_ptr<CompileMessagesDlg> compileMessages_;
  bool ending_ = false;
};
