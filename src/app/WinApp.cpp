#include "app/WinApp.h"

#include <csignal>

#include "app/CMainFrame.h"
#include "app/LauncherArguments.h"
#include "app/MainPanelDlg.h"
#include "app/RegisteredProgram.h"
#include "authoring/GuideAnchors.h"
#include "authoring/UsersGuideDlg.h"
#include "console/OrvaneDoc.h"
#include "console/OrvaneView.h"
#include "platform/ui/Interface.h"
#include "platform/ui/SvgIcon.h"
#include "resources/icons/ProgramIcon.h"
#include "settings/Settings.h"
#include "tools/BatchLog.h"
#include "tools/CompileService.h"
#include "util/Filespec.h"
#include "util/Orvanefile.h"
#include "util/ProgramIdentity.h"
#include "util/TextCase.h"

namespace {
WinApp* theApp = nullptr;

}  // namespace

WinApp::WinApp() : batchLog_(std::make_unique<BatchLog>()), compileService_(std::make_unique<CompileService>()) {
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

bool WinApp::initInstance(const std::string& commandLine) {
  ui::setProgramIcon(res::programIcon);
  theSettings();  // the defaults; nothing is read yet
  if (commandLine.empty() || equalsIgnoringCase(Filespec(commandLine).extension(), ".jdp"))
    return mainPanelRun(commandLine);
  return launcherRun(commandLine);
}

bool WinApp::mainPanelRun(const std::string& commandLine) {
  // The main window is not modal: the event loop runs until it ends the program.
  mainPanel_ = std::make_unique<MainPanelDlg>(commandLine);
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
  while (!Orvanefile::opensForReading(stored.HELPFILE)) {
    UsersGuideDlg dialog(stored.HELPFILE);
    if (dialog.doModal() != ui::IdOk) return std::nullopt;
    stored.HELPFILE = dialog.chosenPath();
    try {
      stored.writeConfiguration();
      stored.readConfiguration();
    } catch (const Orvanefile::FileNotOpenE&) {
      // The user declined another configuration folder: the guide opens from where it was found.
    }
  }
  return stored.HELPFILE + std::string(anchorText(anchor));
}

void WinApp::showUsersGuide(GuideAnchor anchor) {
  RegisteredProgram browser(".htm");
  if (std::optional<std::string> target = usersGuideTarget(anchor)) browser.runApp(*target);
}
