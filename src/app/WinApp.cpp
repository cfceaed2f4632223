#include "app/WinApp.h"

#include "app/ProgramIdentity.h"
#include "app/RegisteredProgram.h"
#include "authoring/UsersGuideDlg.h"
#include "settings/Settings.h"
#include "tools/BatchLog.h"
#include "util/Orvanefile.h"

namespace {
WinApp* theApp = nullptr;

bool canBeOpened(const std::string& path) {
  try {
    Orvanefile file(path, Orvanefile::Read);
    return true;
  } catch (const Orvanefile::FileNotOpenE&) {
    return false;
  }
}

}  // namespace

WinApp::WinApp() : batchLog_(std::make_unique<BatchLog>()) {
  // Fixed before anything else is done.
  ProgramIdentity::programFolder();
  theApp = this;
}

WinApp::~WinApp() { theApp = nullptr; }

WinApp* WinApp::instance() { return theApp; }

std::optional<std::string> WinApp::usersGuideTarget(const std::string& anchor) {
  // The guide named in the configuration file, not that of an open project.
  Settings stored;
  stored.readConfiguration();
  while (!canBeOpened(stored.HELPFILE)) {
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
  return stored.HELPFILE + anchor;
}

void WinApp::showUsersGuide(const std::string& anchor) {
  RegisteredProgram browser(".htm");
  if (std::optional<std::string> target = usersGuideTarget(anchor)) browser.runApp(*target);
}
