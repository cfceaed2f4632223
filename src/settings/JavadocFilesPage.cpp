/*
 * Lets the user enter the paths for one javadoc run, the overview page and the doclet. The four
 * paths are bound to strings of the page, and the dialog exchanges them through setText() and
 * getText(). A click is offered first to the path fields, then to the three browse buttons, and
 * last to the base class. At opening, the JDK of the configured tools folder decides which path
 * controls stay enabled.
 */
#include "settings/JavadocFilesPage.h"

#include <iterator>

#include "resources/templates/JavadocFilesPageIds.h"
#include "settings/DirDialog.h"
#include "settings/PathField.h"
#include "settings/Settings.h"
#include "tools/Jdk.h"

namespace id = tpl::javadocFilesPage;

namespace {

// One row ties a path field to its add and clear buttons. onCommand() hands clicks to these rows,
// so a path added here needs no case in the switch.
constexpr PathField pathFields[] = {
    {id::sourcepath, id::addSourcepath, id::clearSourcepath, "sourcepath"},
    {id::classpath, id::addClasspath, id::clearClasspath, "classpath"},
    {id::bootclasspath, id::addBootclasspath, id::clearBootclasspath, "bootclasspath"},
    {id::extdirs, id::addExtdirs, id::clearExtdirs, "extdirs"},
};

const ToolTip toolTips[] = {
    {id::sourcepath,
     "Alternative sourcepath definition for javadoc, overriding the value in the current Orvane configuration"},
    {id::addSourcepath, "Locate a single folder or archive and append it to the alternative sourcepath"},
    {id::clearSourcepath, "Clear the alternative sourcepath field"},
    {id::classpath,
     "Alternative classpath definition for javadoc, overriding the value in the current Orvane configuration"},
    {id::addClasspath, "Locate a single folder or archive and append it to the alternative classpath"},
    {id::clearClasspath, "Clear the alternative classpath field"},
    {id::bootclasspath,
     "Alternative bootclasspath definition for javadoc, overriding the value in the current Orvane configuration"},
    {id::addBootclasspath, "Locate a single folder or archive and append it to the alternative bootclasspath"},
    {id::clearBootclasspath, "Clear the alternative bootclasspath field"},
    {id::extdirs,
     "Alternative extdirs definition for javadoc, overriding the value in the current Orvane configuration"},
    {id::addExtdirs, "Locate a single folder or archive and append it to the alternative extdirs list"},
    {id::clearExtdirs, "Clear the alternative extdirs field"},
    {id::jdocOverview, "HTML file to be used for the overview page"},
    {id::browseOverview, "Locate the HTML file to be used for the overview page"},
    {id::jdocDocletpath, "Specifies the path to the doclet class file"},
    {id::browseDocletpath, "Select the path to the doclet class file"},
    {id::jdocDocletfile, "Specifies the class file that starts the doclet used in generating the documentation."},
    {id::browseDocletfile, "Locate the class file that starts the doclet used in generating the documentation."},
    {0, nullptr},
};

// Each path's field and buttons and the option that the field gives javadoc.
const JdkMarks::Offer offers[] = {
    {id::bootclasspath, JdkTool::Javadoc, "-bootclasspath"},
    {id::addBootclasspath, JdkTool::Javadoc, "-bootclasspath"},
    {id::clearBootclasspath, JdkTool::Javadoc, "-bootclasspath"},
    {id::extdirs, JdkTool::Javadoc, "-extdirs"},
    {id::addExtdirs, JdkTool::Javadoc, "-extdirs"},
    {id::clearExtdirs, JdkTool::Javadoc, "-extdirs"},
};

}  // namespace

// marks_ gets its own vector built from the offers table. The bound strings are members, so they
// live as long as the page whose controls refer to them.
JavadocFilesPage::JavadocFilesPage(ui::Dialog* parent)
    : CataloguePage(id::templateId, toolTips, parent), marks_(*this, {std::begin(offers), std::end(offers)}) {
  bindText(id::sourcepath, &sourcepath_);
  bindText(id::classpath, &classpath_);
  bindText(id::bootclasspath, &bootclasspath_);
  bindText(id::extdirs, &extdirs_);
}

bool JavadocFilesPage::onInitDialog() {
  CataloguePage::onInitDialog();
  // This must follow the base call: JdkMarks passes over a page that has no window yet. The JDK is
  // looked up from the stored JAVA_PATH, once for each opening of the page.
  marks_.show(Jdk::of(theSettings().JAVA_PATH));
  return true;
}

void JavadocFilesPage::onCommand(int controlId, ui::Notify code) {
  // What is not a click, such as a change of text, goes straight to the base class, so the code
  // below can take the control for a pressed button.
  if (code != ui::Notify::Clicked) return CataloguePage::onCommand(controlId, code);
  // The first row that recognises the button deals with the click and ends the search.
  for (const PathField& path : pathFields)
    if (path.onClick(*this, controlId)) return;
  switch (controlId) {
    case id::browseOverview:
      // An empty result means that nothing was picked, and the field then keeps its text. The
      // other browse buttons follow the same rule.
      if (std::string file = chooseFile("*.htm*", "html files|*.htm*||", ""); !file.empty())
        setText(id::jdocOverview, file);
      return;
    case id::browseDocletpath:
      if (std::string folder = DirDialog(this).browse(DirDialog::NoRoot); !folder.empty())
        setText(id::jdocDocletpath, folder);
      return;
    case id::browseDocletfile:
      return browseDocletFile();
    default:
      CataloguePage::onCommand(controlId, code);
  }
}

// Picking one class file fills two fields, so that the doclet's folder and file name belong
// together. A folder entered earlier in the path field is replaced by that of the picked file.
void JavadocFilesPage::browseDocletFile() {
  std::string folder = itemText(id::jdocDocletpath);
  // The search starts in the folder shown on the page; only when that field is empty does the
  // stored setting serve.
  if (folder.empty()) folder = theSettings().JDOC_DOCLETPATH;
  std::string file = chooseFile("*.class", "doclet class file|*.class||", Filespec(folder).path());
  if (file.empty()) return;
  Filespec chosen(file);
  // From /docs/lib/Main.class the path field gets the folder /docs/lib without its last separator,
  // and the other field gets the name part. Both are taken in Filespec's quoted form.
  setText(id::jdocDocletpath, chosen.quotedFolderNoSep());
  setText(id::jdocDocletfile, chosen.quotedName());
}
