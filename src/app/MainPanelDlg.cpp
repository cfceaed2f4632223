/*
 * Runs the main window from its opening to the end of the process. open() builds the frame and
 * creates the dialog inside it; onInitDialog then reads the configuration, places the window,
 * makes the panels and loads what the command line named. Commands of the menu and the keys reach
 * the Frame, which passes them to the panel in front or to the messages window. Each way of
 * closing leads to endProgram, which saves before it ends the process. Either panel can be missing
 * after a failed creation, so the code tests the pointers before it uses them.
 */
#include "app/MainPanelDlg.h"

#include "app/AboutDlg.h"
#include "app/StatusLine.h"
#include "app/WelcomeDlg.h"
#include "app/WinApp.h"
#include "authoring/GuideAnchors.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/Interface.h"
#include "project/ProjectView.h"
#include "resources/frames/ConsoleFrame.h"
#include "resources/frames/MainPanelMenu.h"
#include "resources/templates/MainPanelIds.h"
#include "settings/JdkToolsPage.h"
#include "settings/Settings.h"
#include "tools/CompileMessagesDlg.h"
#include "tools/FileView.h"
#include "util/Orvaneexception.h"
#include "util/ProgramIdentity.h"

namespace id = tpl::mainPanel;

namespace {

std::optional<ToolPanel::Key> keyOf(int command) {
  switch (command) {
    case res::mainCmd::OpenKey:
      return ToolPanel::Key::Open;
    case res::mainCmd::NewKey:
      return ToolPanel::Key::New;
    case res::mainCmd::CompileKey:
      return ToolPanel::Key::Compile;
    case res::mainCmd::RunKey:
      return ToolPanel::Key::Run;
    case res::mainCmd::ExitKey:
      return ToolPanel::Key::Exit;
    default:
      return std::nullopt;
  }
}

}  // namespace

class MainPanelDlg::Frame : public ui::FrameWindow {
 public:
  explicit Frame(MainPanelDlg& panel) : FrameWindow(res::mainPanelMenu, res::mainPanelAccelerators), panel_(panel) {}

  // The state is left as it came: these commands are claimed whatever the panels are doing.
  bool onUpdateCommand(int command, ui::CommandState&) override {
    return command == res::mainCmd::UsersGuide || command == res::cmd::About ||
           command == res::mainCmd::NextMessage || command == res::mainCmd::PreviousMessage ||
           keyOf(command).has_value();
  }
  void onCommand(int command) override {
    if (command == res::mainCmd::UsersGuide) panel_.showUsersGuide();
    if (command == res::cmd::About) panel_.showAbout();
    if (std::optional<ToolPanel::Key> key = keyOf(command)) panel_.pressKey(*key);
    if (command == res::mainCmd::NextMessage) panel_.compileMessages().step(1);
    if (command == res::mainCmd::PreviousMessage) panel_.compileMessages().step(-1);
  }
  // The window manager's close.
  void onClose() override { panel_.endProgram(0); }

 private:
  MainPanelDlg& panel_;
};

// The messages window object exists from here on, so compileMessages() can be used before open().
MainPanelDlg::MainPanelDlg(std::string commandLine, std::string sourceFile)
    : ui::Dialog(id::templateId),
      commandLine_(std::move(commandLine)),
      sourceFile_(std::move(sourceFile)),
      compileMessages_(std::make_unique<CompileMessagesDlg>(this)) {}

MainPanelDlg::~MainPanelDlg() {
  // The settings object is shared by the whole program and must not keep a pointer to this window.
  theSettings().WINDOW_POSITION.setWindow(nullptr);
  // The panels go before the window that holds them, the window before its frame.
  projectView_.reset();
  fileView_.reset();
  // The messages window belongs to this one.
  compileMessages_.reset();
  destroy();
  StatusLine::attach(nullptr);
  frame_.reset();
}

ui::FrameWindow* MainPanelDlg::frame() const { return frame_.get(); }

void MainPanelDlg::open() {
  frame_ = std::make_unique<Frame>(*this);
  // The line is there before the panels size the window around themselves.
  frame_->addStatusLine();
  StatusLine::attach(frame_.get());
  // The panels take the caption as their title while they are made.
  frame_->setTitle(id::caption);
  QWidget* client = createIn(frame_->window());
  // After a failed creation the frame stays hidden.
  if (!client) return;
  frame_->setScrolledClient(client);
  // The panels gave the window their size before it filled the frame.
  resizeWindow(clientWidth(), clientHeight());
  showWindow(true);
  frame_->show();
}

bool MainPanelDlg::onInitDialog() {
  theSettings().WINDOW_POSITION.setWindow(this);
  readConfiguration();
  // The placement needs the values just read, so it comes after the configuration, and it precedes
  // the panels, which then size the window.
  theSettings().WINDOW_POSITION.apply();
  createPanels();
  if (projectView_ && !commandLine_.empty()) projectView_->adoptProject(commandLine_);
  if (fileView_ && !sourceFile_.empty()) fileView_->openSource(sourceFile_);
  return true;
}

// Chooses the greeting from two facts. A clean read with the running version's text needs none and
// returns without saving; a clean read with another version text is an upgrade; a read that is not
// clean counts as a first use.
void MainPanelDlg::readConfiguration() {
  Settings& settings = theSettings();
  ReadStatus status = settings.readConfiguration();
  // A refusal ends the step here, without a greeting and without the save below.
  if (!settings.refusal().empty()) return ui::messageBox(settings.refusal() + Settings::refusalConsequence);
  if (status.clean() && settings.ORVANE_VERSION == ProgramIdentity::versionText) return;
  if (status.clean()) {
    WelcomeDlg::upgrade(this).doModal();
  } else {
    WelcomeDlg::firstUse(JdkToolsPage::offeredToolsFolder(settings.JAVA_PATH), this).doModal();
    settings.runDialog(tpl::settingsDialog::jdkToolsPageIndex);
  }
  try {
    // A failed save is only reported, and the opening goes on with the settings in memory.
    settings.saveConfiguration();
  } catch (const Orvaneexception& e) {
    ui::messageBox(e.message());
  }
}

void MainPanelDlg::createPanels() {
  auto fileView = std::make_unique<FileView>(this);
  if (!fileView->create(*this)) {
    ui::messageBox("Error creating fileview");
    // Without a file view no project view is made either, and the window opens with no panels.
    return;
  }
  // The member takes the panel only after it was created, so a non-null pointer means a usable
  // panel.
  fileView_ = std::move(fileView);
  auto projectView = std::make_unique<ProjectView>(this);
  if (projectView->create(*this)) {
    projectView_ = std::move(projectView);
    // Just one panel shows at a time. The project view starts hidden, and its visibility later
    // decides which panel counts as the one in front.
    projectView_->showWindow(false);
    fileView_->linkOtherView(projectView_.get(), "Projectview");
    projectView_->linkOtherView(fileView_.get(), "Fileview");
  } else {
    ui::messageBox("Error creating projectview");
    fileView_->linkOtherView(nullptr, "Projectview");
  }
  fileView_->applyArrangement();
  fileView_->showWindow(true);
}

void MainPanelDlg::endProgram(int exitCode) {
  if (ending_) return;
  // Set before the saving starts, so that a second close request arriving during it or its message
  // box returns at once.
  ending_ = true;
  // What the panels changed since the last save (the tab, the run targets, the fields) comes back
  // next time, however the program ends.
  if (fileView_) fileView_->keepFields();
  try {
    theSettings().save();
  } catch (const Orvaneexception& e) {
    ui::messageBox(e.message());
  }
  // Reached after a failed save too: the user sees the message, but the program still ends with
  // the given code.
  ui::endProcess(exitCode);
}

void MainPanelDlg::showUsersGuide() {
  const bool projectInFront = projectView_ && projectView_->isWindowVisible();
  if (WinApp* app = WinApp::instance())
    app->showUsersGuide(projectInFront ? GuideAnchor::ProjectView : GuideAnchor::FileView);
}

void MainPanelDlg::pressKey(ToolPanel::Key key) {
  // The cast gives both branches the common type ToolPanel*. The result is null when no panel was
  // created, and the key is then ignored.
  ToolPanel* view = projectView_ && projectView_->isWindowVisible() ? static_cast<ToolPanel*>(projectView_.get())
                                                                     : fileView_.get();
  if (view) view->pressKey(key);
}

void MainPanelDlg::showAbout() { AboutDlg(this).doModal(); }
