#pragma once
#include <deque>
#include <string>

#include "platform/ui/Services.h"
#include "tools/ToolPanel.h"
#include "util/Filespec.h"

class ProjectContext;

// The panel for the open project of theSettings() (template 157), the file view's twin: create
// and open projects, choose their files, edit the sources, compile the changed or all sources in
// one javac run, and run the main class or the HTML file with the project's class path. It keeps
// no run targets: each command makes its own.
class ProjectView : public ToolPanel {
 public:
  static constexpr const char* sourceFilter = "java source files (*.java)|*.java|All files (*.*)|*.*||";
  static constexpr const char* noProjectMessage = "You have not opened a project yet.";
  static constexpr const char* notUpToDateMessage = "Not all classes are up-to-date. Compile!";
  static constexpr const char* noSourcesMessage =
      "This project doesn't have any Java source files!\nClick on the Files button to add files to this project's "
      "context.";
  // The pauses between two editor starts, so that an editor that opens one window per file has
  // taken the one before.
  static constexpr int firstEditPauseMs = 800;
  static constexpr int laterEditPauseMs = 200;

  explicit ProjectView(ui::Dialog* parent);
  ~ProjectView() override;

  bool onInitDialog() override;
  // The panel's title, and in HORIZONTAL and FLAT the open project's quoted path after it.
  void setTitle() override;
  int keyButton(Key key) const override;
  void onPanelCommand(int controlId, ui::Notify code) override;
  // The project's folder and class path.
  bool jshellPlace(std::string& folder, std::string& classpath) override;
  // An open, compiled project with an HTML file.
  bool appletRunnable() override;

  // Opens the project file named on the command line and, when it opens and its analysis works,
  // brings the project view to the front.
  void adoptProject(const std::string& path);
  // Enables the commands that the open project allows; the class field shows its main class.
  void updateButtons();
  // Whether editor starts still wait for their turn.
  bool editing() const { return !editQueue_.empty(); }

 private:
  void addFlatRows();
  void newProject();
  void openProject();
  void files();
  void edit();
  void compile(bool all);
  void test();
  void selectMainClass();
  void pageButton(int button);
  void runApplication(bool debug);
  void runApplet(bool debug);

  // A project file was opened or created: the recent projects, and javac made ready in its folder.
  static void projectOpened(const std::string& path);
  // After a New or Open that made no project: go on with the open one, or close it.
  static void continueOrClose(const std::string& question, const char* noneMessage);
  // The file view's run targets start empty, their dialogs in the project folder.
  void resetFileViewTargets();
  // The applet page for a project with an HTML file and no main class, else the application page.
  void selectProjectPage();
  // Placement, arrangement and title after New and Open.
  void rearrange();
  void startEditing(std::deque<Filespec> files);
  void editNext();

  std::deque<Filespec> editQueue_;
  int editPauseMs_ = firstEditPauseMs;
  ui::Timer editTimer_;
};
