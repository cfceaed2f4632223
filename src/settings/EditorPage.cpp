/*
 * Lets the user choose between the desktop's text editor and another one, and what the Edit button
 * opens. Each of the two choices is one bound number shown by two controls: one is bound to it,
 * the other is set to the opposite in showBindings, which also enables the fields for another
 * editor.
 */
#include "settings/EditorPage.h"

#include <vector>

#include "platform/ui/Interface.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/EditorPageIds.h"

namespace id = tpl::editorPage;

namespace {

const ToolTip toolTips[] = {
    {id::editorNotepad, wording::useTextEditorTip},
    {id::someOtherEditor, wording::someOtherEditorTip},
    {id::editorTarget, wording::editorTargetTip},
    {id::browse, wording::editorBrowseTip},
    {id::editorLineArguments, "How the editor is told the line: %f the file, %l the line; empty: chosen for the editor"},
    {id::multipleSelectDialog,
     "Clicking on the Edit button in the projectview will open a file dialog for selecting multiple java files to "
     "be opened by the editor."},
    {id::editorOpenAll,
     "Clicking on the Edit button in the projectview will call the editor to open all java files known in the "
     "project's context."},
    {0, nullptr},
};

// Shown after a click on either editor box, whichever was chosen.
constexpr const char* quotingTip =
    "Tip:\nWhen you enter a file name such as xy.java\nsome editors change it to xy.java.txt.\nYou can avoid this by "
    "enclosing the file name in quotes:\n\n\"xy.java\" instead of xy.java";

}  // namespace

EditorPage::EditorPage(ui::Dialog* parent)
    : OptionPage(id::templateId, toolTips, nullptr, parent),
      bindings_{ControlBinding::onOff(id::editorNotepad, &textEditor_),
                ControlBinding::textOf(id::editorTarget, &target_),
                ControlBinding::textOf(id::editorLineArguments, &lineArguments_),
                ControlBinding::onOff(id::editorOpenAll, &openAll_),
                ControlBinding::end()} {}

bool EditorPage::onInitDialog() {
  setBindings(bindings_);
  return OptionPage::onInitDialog();
}

void EditorPage::onCommand(int controlId, ui::Notify code) {
  if (code != ui::Notify::Clicked) return;
  switch (controlId) {
    case id::editorNotepad:
      return chooseTextEditor(true);
    case id::someOtherEditor:
      return chooseTextEditor(false);
    case id::browse:
      return browseForEditor();
  }
}

void EditorPage::showBindings() {
  OptionPage::showBindings();
  // The dependent controls are touched just once the page is initialised; before that the base
  // class's work is all that is done.
  if (!isInitialised()) return;
  // With textEditor_ at 0 the other editor's box is checked and its field and browse button are
  // enabled; at 1 all three are reversed.
  setChecked(id::someOtherEditor, textEditor_ == 0);
  // This box has no binding of its own, so it has to be derived from openAll_ here.
  setChecked(id::multipleSelectDialog, openAll_ == 0);
  enableControl(id::editorTarget, textEditor_ == 0);
  enableControl(id::browse, textEditor_ == 0);
}

void EditorPage::chooseTextEditor(bool textEditor) {
  // Choosing the other editor is written as 0 to the text editor's control, the one that is bound.
  setValue(id::editorNotepad, textEditor ? 1 : 0);
  ui::messageBox(quotingTip);
}

void EditorPage::browseForEditor() {
  ui::FileDialogOptions options;
  options.filter = wording::editorBrowseFilter;
  options.initialFolder = "/usr/bin";
  options.mustExist = true;
  std::vector<std::string> chosen = ui::fileDialog(options);
  // The path goes in as the dialog gave it, without quotes; cancelling keeps the present editor.
  if (!chosen.empty()) setText(id::editorTarget, chosen.front());
}
