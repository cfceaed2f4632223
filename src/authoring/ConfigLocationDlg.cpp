/*
 * Lets the user pick another folder for the configuration and puts it into the environment
 * variable named by ProgramIdentity::configurationVariable. Initialisation fills in the caption
 * and texts, a click on the browse button leads to browse(), and a chosen folder ends the dialog
 * with IdOk.
 */
#include "authoring/ConfigLocationDlg.h"

#include "platform/sys/Environment.h"
#include "platform/ui/Interface.h"
#include "resources/templates/ConfigLocationIds.h"
#include "settings/DirDialog.h"
#include "util/Filespec.h"
#include "util/ProgramIdentity.h"

namespace id = tpl::configLocation;

ConfigLocationDlg::ConfigLocationDlg(std::string title, std::string location, ui::Dialog* parent)
    : ui::Dialog(id::templateId, parent), title_(std::move(title)), location_(std::move(location)) {}

bool ConfigLocationDlg::onInitDialog() {
  setCaption(title_);
  setItemText(id::variableText, std::string("The new definition will be retained in the environment variable ") +
                                    ProgramIdentity::configurationVariable + " until Orvane is terminated.");
  // The location goes on a line of its own below the text the control already has.
  setItemText(id::locationText, itemText(id::locationText) + "\n" + location_);
  return true;
}

void ConfigLocationDlg::onCommand(int controlId, ui::Notify code) {
  if (controlId == id::browse && code == ui::Notify::Clicked)
    browse();
  else
    ui::Dialog::onCommand(controlId, code);
}

void ConfigLocationDlg::browse() {
  DirDialog picker(this);
  // The variable holds the folder without the quotes of a command line, so that every path
  // made from it names that folder.
  std::string folder = Filespec(picker.browse(DirDialog::NoRoot)).path();
  // Without a folder the dialog stays open and the variable keeps its value.
  if (folder.empty()) return;
  definition_ = std::string(ProgramIdentity::configurationVariable) + "=" + folder;
  sys::setEnv(ProgramIdentity::configurationVariable, folder);
  endDialog(ui::IdOk);
}
