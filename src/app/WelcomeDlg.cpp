#include "app/WelcomeDlg.h"

#include "resources/strings/PlatformWording.h"
#include "resources/templates/WelcomeIds.h"

namespace id = tpl::welcome;

WelcomeDlg::WelcomeDlg(std::string heading, std::string body, ui::Dialog* parent)
    : ui::Dialog(id::templateId, parent), heading_(std::move(heading)), body_(std::move(body)) {}

WelcomeDlg WelcomeDlg::firstUse(const std::string& foundTools, ui::Dialog* parent) {
  return WelcomeDlg(firstUseHeading, firstUseBody(foundTools), parent);
}

WelcomeDlg WelcomeDlg::upgrade(ui::Dialog* parent) { return WelcomeDlg(upgradeHeading, upgradeBody, parent); }

std::string WelcomeDlg::firstUseBody(const std::string& foundTools) {
  std::string body = std::string(wording::firstUseBodyStart) + wording::toolsFolderLabel + "\".\n";
  if (!foundTools.empty()) body += std::string("\n") + wording::foundJdkStart + foundTools + wording::foundJdkEnd;
  return body;
}

bool WelcomeDlg::onInitDialog() {
  setItemText(id::heading, heading_);
  setItemText(id::body, body_);
  link_.attach(*this, id::link);
  mirror_.attach(*this, id::mirror);
  return true;
}

void WelcomeDlg::onCommand(int controlId, ui::Notify code) {
  if (code == ui::Notify::Clicked && (link_.onClick(controlId) || mirror_.onClick(controlId))) return;
  ui::Dialog::onCommand(controlId, code);
}
