/*
 * Keeps at most one of javadoc's four visibility boxes checked, both when the user clicks and when
 * values are shown. Both ways go through keepAlone(), which clears the others only if its own box
 * is checked. Everything else is left to CataloguePage.
 */
#include "settings/JavadocOptionsPage.h"

#include <algorithm>
#include <iterator>

#include "resources/templates/JavadocOptionsPageIds.h"

namespace id = tpl::javadocOptionsPage;

namespace {

// The order matters: showBindings() goes through the boxes from the left, and the first checked
// one wins.
constexpr int visibilityBoxes[] = {id::jdocPublic, id::jdocProtected, id::jdocPrivate, id::jdocPackage};

const ToolTip toolTips[] = {
    {id::jdocDocletoptions, "Additional options. Use this field for input to a user-written doclet."},
    {id::jdocLocale,
     "Locale that javadoc uses when generating documentation. Causes javadoc to choose resource files of that "
     "locale."},
    {id::jdocEncoding,
     "Source file encoding name, such as EUCJIS/SJIS. If not specified, the platform default converter is used."},
    {id::jdocJoption, "String passed to the runtime system java that runs javadoc"},
    {id::jdocPublic, "Show only public classes and members"},
    {id::jdocProtected, "Show only public and protected classes and members"},
    {id::jdocPrivate, "Show public, protected and private classes and members"},
    {id::jdocPackage, "Show only package, protected, and public classes and members"},
    {id::jdocVerbose, "Display detail information about the javadoc execution"},
    {id::jdocQuiet, "Suppress all messages except warnings and errors"},
    {0, nullptr},
};

}  // namespace

JavadocOptionsPage::JavadocOptionsPage(ui::Dialog* parent) : CataloguePage(id::templateId, toolTips, parent) {}

// A click that unchecks a box clears nothing else, so all four may end up unchecked.
void JavadocOptionsPage::onCommand(int controlId, ui::Notify code) {
  if (code == ui::Notify::Clicked && std::ranges::find(visibilityBoxes, controlId) != std::end(visibilityBoxes))
    keepAlone(controlId);
  else
    CataloguePage::onCommand(controlId, code);
}

void JavadocOptionsPage::showBindings() {
  CataloguePage::showBindings();
  // Before the page is initialised there are no boxes to read or clear.
  if (!isInitialised()) return;
  // Example: with private and package both checked, the calls for public and protected do nothing,
  // the call for private clears package, and the call for package then finds its box unchecked.
  for (int box : visibilityBoxes) keepAlone(box);
}

void JavadocOptionsPage::keepAlone(int box) {
  if (!isChecked(box)) return;
  for (int other : visibilityBoxes)
    if (other != box) setChecked(other, false);
}
