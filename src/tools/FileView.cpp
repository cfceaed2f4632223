#include "tools/FileView.h"

#include "resources/templates/FileViewIds.h"

namespace id = tpl::fileView;

FileView::FileView(ui::Dialog* parent) : ui::Dialog(id::templateId, parent) {}

void FileView::onCommand(int controlId, ui::Notify code) {
  if (controlId == id::exit && code == ui::Notify::Clicked) exitProgram();
}

void FileView::linkOtherView(ui::Dialog* other, const std::string& switchText) {
  setItemText(id::switchView, switchText);
  enableItem(id::switchView, other != nullptr);
}

void FileView::applyArrangement() {
  moveWindow(0, 0);
  if (parent()) parent()->resizeWindow(clientWidth(), clientHeight());
}

void FileView::exitProgram() {
  if (parent()) parent()->onOK();
}
