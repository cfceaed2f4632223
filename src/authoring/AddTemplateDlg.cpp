/*
 * Asks for a description and a file to serve as a template, and accepts OK only when both are
 * filled in and the file can be read. Nothing is stored here: the caller reads description() and
 * file() after doModal gives IdOk, as NewSourcefileDlg::addTemplate does.
 */
#include "authoring/AddTemplateDlg.h"

#include <vector>

#include "app/WinApp.h"
#include "authoring/GuideAnchors.h"
#include "platform/ui/Interface.h"
#include "resources/templates/AddTemplateIds.h"
#include "util/Orvanefile.h"
#include "util/TextCase.h"

namespace id = tpl::addTemplate;

namespace {

// The entry with id 0 closes the table, since the constructor passes it on without a separate
// count.
const ToolTip toolTips[] = {
    {id::file, "File name with path to a file that is to be used as a template for creating new Java files"},
    {id::browse, "Locate a file that is to be used as a template for creating new Java files"},
    {id::description, "Description of your template. This description will appear in the pulldown list for templates."},
    {0, nullptr},
};

}  // namespace

AddTemplateDlg::AddTemplateDlg(ui::Dialog* parent) : OptionDialog(id::templateId, toolTips, nullptr, parent) {}

void AddTemplateDlg::onCommand(int controlId, ui::Notify code) {
  if (code == ui::Notify::Clicked && controlId == id::browse) return browse();
  if (code == ui::Notify::Clicked && controlId == id::help) {
    if (WinApp* app = WinApp::instance()) app->showUsersGuide(GuideAnchor::UserTemplate);
    return;
  }
  OptionDialog::onCommand(controlId, code);
}

// Every file may be a template: a name without a dot is offered too.
void AddTemplateDlg::browse() {
  ui::FileDialogOptions options;
  options.filter = "all files|*||";
  options.mustExist = true;
  std::vector<std::string> chosen = ui::fileDialog(options);
  // A cancelled file dialog gives an empty list, and the field keeps what it held.
  if (!chosen.empty()) setControlText(id::file, chosen.front());
}

void AddTemplateDlg::onOK() {
  // Both members are set before their checks, so after a refused OK they can hold rejected input;
  // they count only once the dialog ends with IdOk.
  description_ = trimmedWhiteSpace(itemText(id::description));
  if (description_.empty()) {
    ui::messageBox(
        "Please enter a description.\nIt is needed to create an entry in the dropdown list for file templates.");
    return;
  }
  file_ = trimmedWhiteSpace(itemText(id::file));
  if (file_.empty()) {
    ui::messageBox("Please enter a filename for your template file");
    return;
  }
  std::string error;
  if (!Orvanefile::opensForReading(file_, &error)) {
    ui::messageBox("Can't open file " + file_ + "\n" + error);
    return;
  }
  endDialog(ui::IdOk);
}
