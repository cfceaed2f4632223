#include "app/WinApp.h"

#include <csignal>
#include <cstdio>

#include "app/CMainFrame.h"
#include "app/LauncherArguments.h"
#include "app/MainPanelDlg.h"
#include "app/RegisteredProgram.h"
#include "authoring/GuideAnchors.h"
#include "authoring/UsersGuideDlg.h"
#include "console/OrvaneDoc.h"
#include "console/OrvaneView.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/Interface.h"
#include "platform/ui/SvgIcon.h"
#include "resources/icons/ProgramIcon.h"
#include "settings/Settings.h"
#include "tools/BatchLog.h"
#include "tools/ClassDataArchive.h"
#include "tools/CompileService.h"
#include "util/Filespec.h"
#include "util/Orvanefile.h"
#include "util/ProgramIdentity.h"
#include "util/TextCase.h"

namespace {
WinApp* theApp = nullptr;

// The guide's new place goes into the configuration file, where the next Help finds it.
void storeHelpFile(Settings& stored, const std::string& path) {
  stored.HELPFILE = path;
  try {
    stored.writeConfiguration();
    stored.readConfiguration();
  } catch (const Orvanefile::FileNotOpenE&) {
    // The user declined another configuration folder: the guide opens from where it was found.
  }
}

}  // namespace

WinApp::WinApp()
    : batchLog_(std::make_unique<BatchLog>()),
      compileService_(std::make_unique<CompileService>()),
      javacArchive_(std::make_unique<ClassDataArchive>()) {
  // Fixed before anything else is done.
  ProgramIdentity::programFolder();
  // A write past the file-size limit then fails and is reported, instead of ending the program
  // with what it had not saved; children get the default back.
  signal(SIGXFSZ, SIG_IGN);
  theApp = this;
}

WinApp::~WinApp() {
  // The windows go before the application object they belong to; the view ends a program that
  // still runs.
  mainPanel_.reset();
  frame_.reset();
  view_.reset();
  document_.reset();
  theApp = nullptr;
}

WinApp* WinApp::instance() { return theApp; }

std::string WinApp::commandLineFrom(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

namespace {

// The option that a command line starting with "-" gives: its first word.
std::string optionOf(const std::string& commandLine) { return commandLine.substr(0, commandLine.find(' ')); }

}  // namespace

WinApp::Request WinApp::requestOf(const std::string& commandLine) {
  if (commandLine.empty()) return Request::MainWindow;
  if (LauncherArguments::holdsTokens(commandLine)) return Request::Launcher;
  if (commandLine.front() == '-') {
    const std::string option = optionOf(commandLine);
    if (option == "--help" || option == "-h") return Request::Help;
    if (option == "--version") return Request::Version;
    return Request::UnknownOption;
  }
  const std::string extension = Filespec(commandLine).extension();
  if (equalsIgnoringCase(extension, ".jdp")) return Request::Project;
  if (equalsIgnoringCase(extension, ".java")) return Request::Source;
  return Request::NotOpenable;
}

const char* const WinApp::usage =
    "Usage: orvane [PROJECT.jdp | SOURCE.java]\n"
    "       orvane --help | --version\n"
    "\n"
    "Opens Orvane's main window, with the project PROJECT.jdp in the project view or the\n"
    "Java source SOURCE.java in the file view.\n"
    "\n"
    "  -h, --help   show this help and end\n"
    "  --version    show the version and end\n";

std::optional<int> WinApp::answerOption(const std::string& commandLine) {
  switch (requestOf(commandLine)) {
    case Request::Help:
      std::fputs(usage, stdout);
      return 0;
    case Request::Version:
      std::printf("%s\n", ProgramIdentity::versionText);
      return 0;
    case Request::UnknownOption:
      std::fprintf(stderr, "orvane: unknown option %s\n%s", optionOf(commandLine).c_str(), usage);
      return 2;
    default:
      return std::nullopt;
  }
}

bool WinApp::initInstance(const std::string& commandLine) {
  ui::setProgramIcon(res::programIcon);
  theSettings();  // the defaults; nothing is read yet
  switch (requestOf(commandLine)) {
    case Request::MainWindow:
    case Request::Project:
      return mainPanelRun(commandLine);
    case Request::Source: {
      const std::string source = Filespec(commandLine).path();
      return mainPanelRun("", source.front() == '/' ? source : Filespec(sys::currentFolder(), source).path());
    }
    case Request::Launcher:
      return launcherRun(commandLine);
    default:
      ui::messageBox("Orvane opens a project file (.jdp) or a Java source file (.java); " + commandLine +
                     " is neither.\norvane --help tells more.");
      exitCode_ = 2;
      return false;
  }
}

bool WinApp::mainPanelRun(const std::string& projectFile, const std::string& sourceFile) {
  // The main window is not modal: the event loop runs until it ends the program.
  mainPanel_ = std::make_unique<MainPanelDlg>(projectFile, sourceFile);
  mainPanel_->open();
  return true;
}

std::string WinApp::readLauncherConfiguration(const std::string& commandLine) {
  try {
    launcher_ = std::make_unique<LauncherArguments>();
    std::string message;
    if (!launcher_->parse(commandLine, message)) return message;
    Orvanefile& configuration = launcher_->configurationFile();
    // A line without CFG leaves the file unnamed and without mode: opening it says so.
    if (!configuration.isOpen()) configuration.open(Orvanefile::NoMode);
    if (theSettings().load(configuration).hasProblems()) return "Encountered problems reading the configuration";
  } catch (const Orvanefile::FileNotOpenE& e) {
    return e.message() + "\nFile " + e.fileName();
  } catch (...) {
    return "Encountered unexpected problems reading the configuration";
  }
  return "";
}

bool WinApp::launcherRun(const std::string& commandLine) {
  std::string error = readLauncherConfiguration(commandLine);
  if (!error.empty()) {
    ui::messageBox(error);
    launcher_.reset();
    exitCode_ = 1;
    return false;
  }
  document_ = std::make_unique<OrvaneDoc>(launcher_->title());
  // The folder of the run is the current one, which DEFAULTDIR has set.
  view_ = std::make_unique<OrvaneView>(
      *document_, OrvaneView::Run{launcher_->executable().path(), launcher_->runCommand(), "", launcher_->debug()});
  frame_ = std::make_unique<CMainFrame>(*view_);
  // The view starts the run when it is first shown.
  frame_->show();
  return true;
}

void WinApp::onEndingSignal(int signal) {
  const int exitCode = 128 + signal;
  if (mainPanel_)
    mainPanel_->endProgram(exitCode);
  else if (view_)
    view_->close(exitCode);
  else
    ui::endProcess(exitCode);
}

std::optional<std::string> WinApp::usersGuideTarget(GuideAnchor anchor) {
  // The guide named in the configuration file, not that of an open project.
  Settings stored;
  stored.readConfiguration();
  // A guide of an install that is gone: the one beside the running program takes its place.
  if (!Orvanefile::opensForReading(stored.HELPFILE) && Orvanefile::opensForReading(ProgramIdentity::usersGuide()))
    storeHelpFile(stored, ProgramIdentity::usersGuide());
  while (!Orvanefile::opensForReading(stored.HELPFILE)) {
    UsersGuideDlg dialog(stored.HELPFILE);
    if (dialog.doModal() != ui::IdOk) return std::nullopt;
    storeHelpFile(stored, dialog.chosenPath());
  }
  return stored.HELPFILE + std::string(anchorText(anchor));
}

void WinApp::showUsersGuide(GuideAnchor anchor) {
  RegisteredProgram browser(".htm");
  if (std::optional<std::string> target = usersGuideTarget(anchor)) browser.runApp(*target);
}
