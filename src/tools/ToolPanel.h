#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/templates/CommandPanelIds.h"
#include "resources/templates/ToolPageIds.h"
#include "settings/CommandPanel.h"
#include "settings/TabbedDialog.h"
#include "tools/JdkTool.h"
#include "tools/Placement.h"
#include "tools/TestRun.h"
#include "tools/ToolPage.h"

class ControlArrangement;
class FileForSubprocess;
class Filespec;
class JavadocDlg;
class TestResultsWindow;

// The frame that the file view and the project view share: a tab control with the application,
// applet and utilities pages, a button bar for each of the three arrangements that PANEL_LAYOUT
// chooses, the switch to the other view, and the tool starts: an application under java or jdb,
// each in the console of a second Orvane process in launcher mode, and an applet under
// appletviewer. The tool starts read the settings and the run target they are given, nothing of
// the panel.
class ToolPanel : public TabbedDialog {
 public:
  // The tooltip of the tab control in both views.
  static constexpr const char* tabsToolTip =
      "Select execution environment: Java main program (*.class files), applet (*.htm file) or utility programs";

  ToolPanel(int dialogId, const ToolTip* toolTips, ui::Dialog* parent);
  ~ToolPanel() override;

  // java for the class file of the entry; the project view gives its class path.
  void runJava(const FileForSubprocess& entry, const std::optional<std::string>& classpath = std::nullopt);
  // java for a source file, run as it is in its folder (source-file mode, JDK 11 and later).
  void runSource(const FileForSubprocess& entry);
  static std::vector<std::string> sourceLauncherEntries(const FileForSubprocess& entry);
  static constexpr const char* sourceNeedsJdk11 = "Running a .java file as it is needs JDK 11 or later.";
  // jdb for the class file of the entry, with the project's class and source paths when given.
  void runJdb(const FileForSubprocess& entry, const std::optional<std::string>& classpath = std::nullopt,
              const std::optional<std::string>& sourcepath = std::nullopt);
  // appletviewer for the HTML file: as a batch run whose output is logged, or, debugging, with
  // -debug in a launcher console.
  void runAppletviewer(const FileForSubprocess& html, bool debug);
  // Whether the tools folder has an appletviewer; without one the applet page says so, and its
  // run buttons are disabled.
  bool markAppletviewer();
  // Starts java or jdb for the class file of the entry in a launcher console, after the checks;
  // a class file of a package outside its package's folder gets a message instead.
  void launchJavaTool(const FileForSubprocess& entry, JdkTool::Kind tool, bool debug, const std::string& extraOption,
                      const std::optional<std::string>& classpath, const std::optional<std::string>& sourcepath);

  // The launcher's entries for java or jdb and the class file, from "Orvane" to the class name;
  // the entry's own program arguments follow them. With preview features, jdb gets the class
  // name and the arguments in its launching connector instead. The tool is JAVA_PATH's. A class file of a
  // package runs by the qualified name it holds, in its package root, titled by its simple name.
  static std::vector<std::string> javaLauncherEntries(const FileForSubprocess& entry, JdkTool::Kind tool, bool debug,
                                                      const std::string& extraOption,
                                                      const std::optional<std::string>& classpath,
                                                      const std::optional<std::string>& sourcepath);
  // The entries of appletviewer for the HTML file: from "appletviewer" for the batch run, from
  // "Orvane" for the launcher when debugging.
  static std::vector<std::string> appletviewerEntries(const FileForSubprocess& html, bool debug);

  // jar after its dialog, which starts with what the last jar run left; the archive opens in
  // the archive manager afterwards when the user asks for it.
  void runJar();
  // javadoc after its dialog, over the settings and what the dialog hands back.
  void runJavadoc();
  // The dialog for desktop shortcuts to Java applications.
  void openShortcutDialog();
  // jshell in a launcher console in the folder, with the class path (empty: none).
  void runJshell(const std::string& folder, const std::string& classpath);
  // The launcher's entries for jshell, from "Orvane" on.
  static std::vector<std::string> jshellLauncherEntries(const std::string& folder, const std::string& classpath);
  // Opens the file (empty: none) in the user's editor, started detached in the file's folder.
  // False when no editor could be determined.
  bool editFile(const Filespec& path);
  // JUnit's tests of the request, with the tools folder's java and the JUnit jar: the results
  // window shows what they came to, or the log what the launcher wrote. The tests' sources lie
  // that `findSource` finds by their package and file name.
  using SourceFinder = std::function<std::optional<Filespec>(const std::string& package, const std::string& fileName)>;
  void runTests(const TestRun::Request& request, const SourceFinder& findSource);
  // The finder of sources in the folder, or below it in their package's folders.
  static SourceFinder sourcesIn(const std::string& folder);
  // The JUnit jar of the settings; none after the message, with the settings dialog at the Paths
  // page, when there is none or it cannot be read.
  static std::optional<std::string> checkedJunit();
  // The results window that both views share; no window until it first shows.
  TestResultsWindow& testResults();
  // The tooltip of both views' Test button.
  static constexpr const char* testToolTip = "Run the JUnit tests (classes with @Test methods) and show which pass";

  // The entries of javadoc's command line, from "javadoc" on, after the dialog's OK.
  static std::vector<std::string> javadocEntries(const JavadocDlg& dialog);

  // --- the panel
  // Moves the main window to WINDOW_POSITION, applies the arrangement of PANEL_LAYOUT and sets
  // the caption.
  virtual void applyArrangement();
  // The main window's caption, from the title kept at initialisation.
  virtual void setTitle() = 0;
  // The frame's part of a view's initialisation: the pages, the bars and the three arrangements.
  // Returns the main window, the panel's parent.
  virtual ui::Dialog* initPanel();
  // Hides this view and shows the other one, arranged.
  virtual void switchView();
  // Closes the main window as its OK does, which ends the program.
  virtual void exitProgram();

  // The view that the switch button shows, with the button's text on every bar. Without a view
  // the button is disabled.
  void linkOtherView(ToolPanel* other, const std::string& switchText);
  // The new PANEL_LAYOUT code after VERTICAL, HORIZONTAL and FLAT; saved and applied.
  void changeArrangement(int afterVertical, int afterHorizontal, int afterFlat);

  // The keys of the main window: Ctrl+O, Ctrl+N, F9, Ctrl+R and Ctrl+Q.
  enum class Key { Open, New, Compile, Run, Exit };
  // Presses the button the key stands for, as a click would (nothing while it is disabled):
  // the view's own for Open, New and Compile, the Run button of the page shown (the main
  // program's or the applet's), Exit.
  void pressKey(Key key);

  // Runs onPanelCommand; a failure's message is shown and ends the command.
  void onCommand(int controlId, ui::Notify code) override;
  // The arrangement, switch, settings and exit buttons of the bars.
  virtual void onPanelCommand(int controlId, ui::Notify code);

  ToolPage& page(int index) { return pages_[index]; }
  // The button bar and the arrangement of a layout code.
  CommandPanel& bar(int code) { return bars_[code]; }
  ControlArrangement& arrangement(int code) { return *arrangements_[code]; }
  ToolPanel* otherView() const { return other_; }
  const std::string& title() const { return title_; }
  // The layout code in use; an unknown stored code counts as VERTICAL.
  static int layoutCode();

 protected:
  // The view's button for Open, New or Compile.
  virtual int keyButton(Key key) const = 0;
  // A button of the utilities page, the same in both views: jar, javadoc, the shortcut dialog.
  void utilitiesButton(int button);
  // Whether the applet page's run buttons may run, appletviewer aside.
  virtual bool appletRunnable() { return true; }
  // The folder and class path that jshell gets: of the program or of the project. False when
  // there is none (the view has said why).
  virtual bool jshellPlace(std::string& folder, std::string& classpath) = 0;
  // Adds the same placement to every arrangement.
  void addEverywhere(const Placement& placement);
  // Adds a page's buttons, the page and its field, the field shown or hidden; in FLAT the field
  // moves onto the button row and the page shrinks to that row.
  void addPagePlacements(ToolPage& page, Placement::Mark field);

 private:
  // The tool's path once the tools folder is set and the tool can be opened; none after the
  // message.
  static std::optional<std::string> checkedTool(JdkTool::Kind tool);

  // What the jar and javadoc dialogs start with, as their last run in this process left it.
  bool jarVerbose_ = false;
  bool jarNoCompression_ = false;
  bool jarNoManifest_ = false;
  std::string javadocFiles_;

  void buildArrangements(ui::Dialog& main);
  // The tab control's placement in each arrangement, with the bar and the main window's size.
  void arrangeVertical(ui::Dialog& main, const Placement& tabs);
  void arrangeHorizontal(ui::Dialog& main, const Placement& tabs);

  ToolPage pages_[tpl::toolPage::pageCount]{ToolPage(this), ToolPage(this), ToolPage(this)};
  // By layout code: VERTICAL, HORIZONTAL, FLAT.
  CommandPanel bars_[3]{CommandPanel(tpl::commandPanel::verticalTemplateId, this),
                        CommandPanel(tpl::commandPanel::horizontalTemplateId, this),
                        CommandPanel(tpl::commandPanel::flatTemplateId, this)};
  std::string title_;
  ToolPanel* other_ = nullptr;
  std::unique_ptr<ControlArrangement> arrangements_[3];
  std::shared_ptr<TestResultsWindow> testResults_;
};
