/*
 * Builds the greeting's texts in the factory functions and puts them into the dialog when it
 * opens. The texts are copied into the object, so the caller's strings need not outlive the call.
 */
#include "app/WelcomeDlg.h"

#include "resources/strings/PlatformWording.h"
#include "resources/templates/WelcomeIds.h"

namespace id = tpl::welcome;

WelcomeDlg::WelcomeDlg(std::string heading, std::string body, ui::Dialog* parent)
    : WebLinksDlg(id::templateId, id::link, id::mirror, parent), heading_(std::move(heading)), body_(std::move(body)) {}

WelcomeDlg WelcomeDlg::firstUse(const std::string& foundTools, ui::Dialog* parent) {
  return WelcomeDlg(firstUseHeading, firstUseBody(foundTools), parent);
}

WelcomeDlg WelcomeDlg::upgrade(ui::Dialog* parent) { return WelcomeDlg(upgradeHeading, upgradeBody, parent); }

std::string WelcomeDlg::firstUseBody(const std::string& foundTools) {
  std::string body = std::string(wording::firstUseBodyStart) + wording::toolsFolderLabel + "\".\n";
  // With no tools folder found, the body ends after the settings label.
  if (!foundTools.empty()) body += std::string("\n") + wording::foundJdkStart + foundTools + wording::foundJdkEnd;
  return body;
}

bool WelcomeDlg::onInitDialog() {
  setItemText(id::heading, heading_);
  setItemText(id::body, body_);
  // Measures the text just set, so it must follow setItemText.
  fitTextHeight(id::body);
  return WebLinksDlg::onInitDialog();
}
