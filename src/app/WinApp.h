#pragma once
#include <memory>
#include <optional>
#include <string>

class BatchLog;
class CMainFrame;
class ClassDataArchive;
class CompileService;
enum class GuideAnchor;
class LauncherArguments;
class MainPanelDlg;
class OrvaneDoc;
class OrvaneView;

// The application object: one per process.
class WinApp {
 public:
  WinApp();
  WinApp(const WinApp&) = delete;
  WinApp& operator=(const WinApp&) = delete;
  ~WinApp();

  // The one instance while it exists.
  static WinApp* instance();

  // The program's command line from its arguments (argv[0] left out): one argument as it
  // stands, several joined with single blanks.
  static std::string commandLineFrom(int argc, char** argv);

  // What a command line asks for, decided from its text alone. Launcher arguments are those
  // that hold the launcher's marker; an option is a line that starts with "-".
  enum class Request { MainWindow, Project, Source, Launcher, Help, Version, UnknownOption, NotOpenable };
  static Request requestOf(const std::string& commandLine);
  // The options, answered before anything of the desktop starts: --help and -h print the usage
  // and --version the version text to standard output and give 0; another option prints
  // "orvane: unknown option" and the usage to standard error and gives 2. None for the rest.
  static std::optional<int> answerOption(const std::string& commandLine);
  static const char* const usage;

  // Start-up. An empty command line, a project file (".jdp") or a Java source (".java") is main
  // window mode, which opens the main window with the project or the source; launcher arguments
  // are launcher mode: they are parsed, their configuration file is read and the console window
  // opens. Anything else is refused with a message. True when the event loop is to run next;
  // false when the process ends with exitCode(), after any message.
  bool initInstance(const std::string& commandLine);
  int exitCode() const { return exitCode_; }

  // SIGTERM, SIGHUP or SIGINT asked the program to end (ui::EndingSignals): the main window
  // saves as closing it does, a console ends its program as closing its window does, and the
  // process ends with 128 + the signal's number.
  void onEndingSignal(int signal);

  // Main window mode: the main window; null otherwise.
  MainPanelDlg* mainPanel() const { return mainPanel_.get(); }
  // Launcher mode after a successful start-up; null otherwise.
  const LauncherArguments* launcherArguments() const { return launcher_.get(); }
  OrvaneDoc* document() const { return document_.get(); }
  OrvaneView* view() const { return view_.get(); }
  CMainFrame* mainFrame() const { return frame_.get(); }

  // Opens the user's guide at a section, or at its start. When the guide is not where the
  // configuration file says, the user may locate it, and the new place is stored in the
  // configuration file.
  void showUsersGuide(GuideAnchor anchor);
  // The guide's path followed by the anchor ("#jdb"), once the guide can be opened; none when
  // the user gives up looking for it.
  static std::optional<std::string> usersGuideTarget(GuideAnchor anchor);

  // The log of the batch runs, with the batch-log lock; its file goes with the application.
  BatchLog& batchLog() { return *batchLog_; }
  // javac kept ready between compiles; it ends with the application.
  CompileService& compileService() { return *compileService_; }
  // The class-data archives of javac's own JVM, one per JDK, for compiles in a javac child.
  ClassDataArchive& javacArchive() { return *javacArchive_; }

 private:
  bool mainPanelRun(const std::string& projectFile, const std::string& sourceFile = "");
  bool launcherRun(const std::string& commandLine);
  // The launcher arguments and the configuration they name; an error text when they fail.
  std::string readLauncherConfiguration(const std::string& commandLine);

  std::unique_ptr<BatchLog> batchLog_;
  std::unique_ptr<CompileService> compileService_;
  std::unique_ptr<ClassDataArchive> javacArchive_;
  int exitCode_ = 0;
  std::unique_ptr<LauncherArguments> launcher_;
  std::unique_ptr<OrvaneDoc> document_;
  std::unique_ptr<OrvaneView> view_;
  std::unique_ptr<CMainFrame> frame_;
  std::unique_ptr<MainPanelDlg> mainPanel_;
};
