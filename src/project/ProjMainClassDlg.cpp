/*
 * Fills the list box with the classes found by analysing the project and stores the chosen name in
 * the project's mainClass. onInitDialog() calls listClasses(), which shows a message and returns
 * false when there is nothing to choose from, and the dialog is then cancelled.
 */
#include "project/ProjMainClassDlg.h"

#include "javasrc/ClassDefinition.h"
#include "javasrc/JavaSourcefile.h"
#include "platform/ui/Interface.h"
#include "project/ProjectContext.h"
#include "resources/templates/ProjMainClassIds.h"

namespace id = tpl::projMainClass;

ProjMainClassDlg::ProjMainClassDlg(ProjectContext& project, ui::Dialog* parent)
    : OptionDialog(id::templateId, parent), project_(project) {}

bool ProjMainClassDlg::onInitDialog() {
  OptionDialog::onInitDialog();
  if (!listClasses()) endDialog(ui::IdCancel);
  return true;
}

bool ProjMainClassDlg::listClasses() {
  if (!hasControl(id::classes)) {
    ui::messageBox("ProjMainClassDlg::OnInitDialog() listbox creation error");
    return false;
  }
  try {
    // Without multiMain, analyse() itself sets or clears mainClass, so a later Cancel does not
    // bring the old value back.
    project_.analyse();
  } catch (const Orvaneexception& e) {
    ui::messageBox(e.message());
    return false;
  }
  const auto& files = project_.sources().files();
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    const std::string& package = (*file)->package();
    for (const ClassDefinition* definition : (*file)->classes()) {
      // Package a.b with class Main gives a.b.Main; a class in the default package is listed by
      // its bare name.
      std::string name = package.empty() ? definition->name() : package + "." + definition->name();
      if (addString(id::classes, name) < 0) {
        ui::messageBox("AddString error 11");
        // The names added so far can still be chosen from.
        return count(id::classes) > 0;
      }
    }
  }
  if (count(id::classes) > 0) return true;
  ui::messageBox("No classes defined in this project.");
  return false;
}

void ProjMainClassDlg::onCommand(int controlId, ui::Notify code) {
  if (controlId == id::classes && code == ui::Notify::DoubleClicked) return onOK();
  OptionDialog::onCommand(controlId, code);
}

void ProjMainClassDlg::onOK() {
  int selected = curSel(id::classes);
  if (selected >= 0) project_.mainClass = stringAt(id::classes, selected);
  endDialog(ui::IdOk);
}
