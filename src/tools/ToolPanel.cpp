/*
 * Turns the tool panel's buttons and keys into runs of JDK tools, and arranges its controls in one
 * of three layouts. A run first gets its tool's path from checkedTool. Programs for a console then
 * go through startLauncher, as entries for a separate launcher process, while jar, javadoc and a
 * plain appletviewer run as batch tools that write to the log. Tests go through TestRun, and their
 * results to a window that linked panels share. The layouts are measured in initPanel, which must
 * therefore run before applyArrangement. Settings come from one shared object, read anew for each
 * command.
 */
#include "tools/ToolPanel.h"

#include <algorithm>

#include "app/LauncherArguments.h"
#include "app/RegisteredProgram.h"
#include "app/StatusLine.h"
#include "authoring/ShortcutDlg.h"
#include "javasrc/Compiler.h"
#include "javasrc/PackageRoot.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/sys/Executable.h"
#include "platform/sys/FileStatus.h"
#include "platform/ui/Interface.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/CommandPanelIds.h"
#include "resources/templates/SettingsDialogIds.h"
#include "resources/templates/ToolPanelIds.h"
#include "settings/JarDlg.h"
#include "settings/JavadocDlg.h"
#include "settings/OptionChoice.h"
#include "settings/SettingForms.h"
#include "settings/Settings.h"
#include "tools/BatchLog.h"
#include "tools/ControlArrangement.h"
#include "tools/DetachedSubprocess.h"
#include "tools/EditorCommand.h"
#include "tools/FileForSubprocess.h"
#include "tools/JUnit.h"
#include "tools/JarArguments.h"
#include "tools/JarEditor.h"
#include "tools/JavaOptions.h"
#include "tools/Jdk.h"
#include "tools/JdkOptionFilter.h"
#include "tools/Subprocess.h"
#include "tools/TestResultsWindow.h"
#include "util/Filespec.h"
#include "util/TextCase.h"

namespace {

constexpr auto token = &LauncherArguments::token;

// The launcher's entries up to "\/RUN=": the console runs the tool in the file's folder under
// the title, with the configuration in use (the project's while one is open).
std::string configurationInUse() {
  const Settings& settings = theSettings();
  const std::string project = settings.projectFile();
  return project.empty() ? settings.configurationFile() : project;
}

// The first entry fills the slot of the program name. What follows "\/RUN=" is the tool's own
// command line, so callers append their options behind this head, and the debug mark has to stand
// before it.
std::vector<std::string> launcherHead(const Filespec& file, const std::string& tool, const std::string& title,
                                      bool debug) {
  std::vector<std::string> entries{"Orvane", token("DEFAULTDIR", file.folder()), token("EXEFILE", tool),
                                   token("TITLE", title), token("CFG", configurationInUse())};
  if (debug) entries.push_back("\\/JDEBUG\\/");
  entries.push_back("\\/RUN=");
  return entries;
}

// Whether the launcher's tokens carry the values for the file and tool whole; a value holding the
// token marker would end its token early, and the rest would read as tokens that change what the
// console runs, so the run is refused with a message.
bool tokensCarry(const Filespec& file, const std::string& tool) {
  // These are the values that launcherHead puts into tokens; the file's base name stands for the
  // title. The first one that does not fit is named in the message and ends the check.
  for (const std::string& value : {file.folder(), tool, file.base(), configurationInUse()}) {
    if (LauncherArguments::canCarry(value)) continue;
    ui::messageBox("Can't start \"" + file.path() + "\" in a console: \"" + value +
                   "\" holds \"\\/\", which ends a launcher argument.");
    return false;
  }
  return true;
}

// Starts the launcher with the entries, then the entry's program arguments unless the entries
// hold them, in the entry's folder or the one given; the status line then tells what runs.
void startLauncher(const std::vector<std::string>& entries, const FileForSubprocess& entry, const std::string& tool,
                   const std::string& started, const std::string& folder = {}, bool withArguments = true) {
  // Just the folder can differ from the entry's: a class file /src/a/b/C.class started from /src
  // becomes /src/C.class here, which carries the working folder and the name.
  FileForSubprocess at(folder.empty() ? entry.name().folder() : folder, entry.name().name());
  for (int i = 0; withArguments && i < entry.argumentCount(); ++i) at.appendArgument(entry.argument(i));
  // Checks the folder that the run uses, not the entry's own, and does so before any process
  // exists.
  if (!tokensCarry(at.name(), tool)) return;
  DetachedSubprocess launcher(sys::launcherPath());
  for (const std::string& argument : entries) launcher.addArgument(argument);
  launcher.run(&at, BatchLog::afresh);
  // A launcher that did not start leaves the status line as it was.
  if (launcher.started()) StatusLine::show(started);
}

namespace pageId = tpl::toolPage;
namespace panelId = tpl::toolPanel;
namespace barId = tpl::commandPanel;

const ToolTip utilitiesTips[] = {
    {pageId::left, "Run the jar utility"},
    {pageId::middle, "Run the javadoc utility"},
    {pageId::right, wording::shortcutButtonTip},
    {pageId::extra,
     "Try Java statements and expressions interactively (jshell), with the classes of this program or project"},
    {0, nullptr},
};

// jdb refuses --enable-preview, so the program it debugs gets the option through the launching
// connector, whose main value holds the class name and the program arguments.
bool launchesThroughConnector(JdkTool::Kind tool) { return tool == JdkTool::Jdb && theSettings().JAVA_ENABLE_PREVIEW; }

// The connector's arguments end at a comma outside double quotes, which the launched program's
// command line then takes away: an unquoted word with a comma is put in double quotes.
std::string withCommasQuoted(const std::string& text) {
  // For example, a,b c becomes "a,b" c: the blank ends the first word, which holds a comma and no
  // quote. A word that already holds a double quote is kept as it is, so "x, y" comes out
  // unchanged. Blanks are copied one by one, which keeps the spacing.
  std::string result, word;
  bool quoted = false;
  auto endWord = [&result, &word] {
    if (word.find(',') != std::string::npos && word.find('"') == std::string::npos) word = '"' + word + '"';
    result += word;
    word.clear();
  };
  for (char c : text) {
    // The quote also goes into the word below, which is how endWord knows that the word has one.
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ' ' || c == '\t')) {
      endWord();
      result += c;
    } else {
      word += c;
    }
  }
  // The last word has no blank behind it to end it; an empty one adds nothing.
  endWord();
  return result;
}

// For the class a.B with the arguments 1,2 and x the value is
// com.sun.jdi.CommandLineLaunch:main=a.B "1,2" x,options=--enable-preview. The comma before
// options has to stay outside double quotes, since it ends the main value. The whole is then
// quoted to pass as one word.
std::string previewConnector(const std::string& className, const FileForSubprocess& entry) {
  std::string main = className;
  for (int i = 0; i < entry.argumentCount(); ++i) main += " " + withCommasQuoted(entry.argument(i));
  return proc::CommandLine::quote("com.sun.jdi.CommandLineLaunch:main=" + main + ",options=--enable-preview");
}

// java runs a source file as it is from JDK 11 on.
constexpr int sourceModeSince = 11;

// Room left below and right of the controls in the main window.
constexpr int windowMargin = 6;

}  // namespace

ToolPanel::ToolPanel(int dialogId, const ToolTip* toolTips, ui::Dialog* parent)
    : TabbedDialog(dialogId, panelId::tabs, toolTips, nullptr, 0, parent) {
  // The records hold addresses within pages_, a member that is built after the base class, so the
  // pages are added here and not through the base's constructor.
  const PageRecord records[] = {
      {pageId::applicationIndex, " Main program ", pageId::templateId, &pages_[pageId::applicationIndex]},
      {pageId::appletIndex, "  Applet  ", pageId::templateId, &pages_[pageId::appletIndex]},
      {pageId::utilitiesIndex, "  Utilities  ", pageId::templateId, &pages_[pageId::utilitiesIndex]},
      {0, nullptr, 0, nullptr},
  };
  addPages(records);
  // They stay empty until initPanel has the controls to measure.
  for (auto& arrangement : arrangements_) arrangement = std::make_unique<ControlArrangement>();
}

// Defined where ControlArrangement is complete, which deleting the arrangements needs.
ToolPanel::~ToolPanel() = default;

// A stored code that is neither Horizontal nor Flat counts as Vertical, so callers can pick an
// arrangement and a bar by the result without a check.
int ToolPanel::layoutCode() {
  const int code = theSettings().PANEL_LAYOUT.code();
  return code == PanelLayout::Horizontal || code == PanelLayout::Flat ? code : PanelLayout::Vertical;
}

ui::Dialog* ToolPanel::initPanel() {
  // The base's set-up comes first, before the pages' controls are used. Hiding buttons and
  // creating the bars must in turn precede buildArrangements, which records places and asks which
  // controls are visible.
  TabbedDialog::onInitDialog();
  ToolPage& application = pages_[pageId::applicationIndex];
  application.setItemText(pageId::middle, "jdb debug");
  application.setItemText(pageId::right, "java");
  // Tests run from the application page alone.
  ToolPage& applet = pages_[pageId::appletIndex];
  applet.showControl(pageId::test, false);
  applet.setItemText(pageId::middle, "appletdebug");
  applet.setItemText(pageId::right, "appletviewer");
  ToolPage& utilities = pages_[pageId::utilitiesIndex];
  utilities.setItemText(pageId::left, "jar");
  utilities.setItemText(pageId::middle, "javadoc");
  utilities.setItemText(pageId::right, wording::shortcutButton);
  utilities.setItemText(pageId::extra, "jshell");
  utilities.showControl(pageId::test, false);
  utilities.setToolTips(utilitiesTips);
  for (CommandPanel& bar : bars_) bar.create(*this);
  ui::Dialog& main = *parent();
  buildArrangements(main);
  // Kept before applyArrangement first calls setTitle.
  title_ = main.caption();
  return &main;
}

// Each layout gets the placement as a starting point, and can then find its own and change it
// without touching the others.
void ToolPanel::addEverywhere(const Placement& placement) {
  for (auto& arrangement : arrangements_) arrangement->add(placement);
}

// The mark says whether the text field shows; Hide gives its place to the extra button. All
// layouts first get the current places. Then the flat one alone moves the field and the extra
// button to the right of the last button, and shortens the page to that row.
void ToolPanel::addPagePlacements(ToolPage& page, Placement::Mark field) {
  for (int button : {pageId::left, pageId::middle, pageId::right, pageId::test})
    addEverywhere(Placement::current(page, button, Placement::Keep));
  addEverywhere(Placement::current(page, 0, Placement::Keep));
  addEverywhere(Placement::current(page, pageId::field, field));
  // The fourth button stands in the place of a hidden field.
  const bool extraShown = field == Placement::Hide;
  addEverywhere(Placement::current(page, pageId::extra, extraShown ? Placement::Show : Placement::Hide));
  ControlArrangement& flat = arrangement(PanelLayout::Flat);
  // Test is the last button where it shows, so initPanel must have hidden it before on the pages
  // that go without it.
  const ui::Rect right = page.itemRect(page.isItemVisible(pageId::test) ? pageId::test : pageId::right);
  Placement& flatField = *flat.find(page, pageId::field);
  // The row stays short enough for a screen: the field shrinks to two thirds of the buttons' width.
  flatField.setSize((right.right - page.itemRect(pageId::left).left) * 2 / 3, flatField.rect.height());
  // With buttons from 10 to 160 the field is 150 * 2 / 3 = 100 wide and starts at 164. A field 14
  // high beside a button 24 high sits (24 - 14) / 2 = 5 lower, which centres it.
  flatField.moveTo(right.right + 4, right.top + (right.height() - flatField.rect.height()) / 2);
  Placement& flatExtra = *flat.find(page, pageId::extra);
  flatExtra.setSize(right.width(), right.height());
  flatExtra.moveTo(right.right + 4, right.top);
  // A hidden extra button counts as 0 in the width, so it cannot widen the page.
  flat.find(page)->setSize(std::max(flatField.rect.right, extraShown ? flatExtra.rect.right : 0) + 4, right.bottom + 4);
}

void ToolPanel::buildArrangements(ui::Dialog& main) {
  // The main window and the bars must be in the arrangements before arrangeVertical and
  // arrangeHorizontal run, since those look them up and use the result without asking for null.
  for (auto& arrangement : arrangements_) arrangement->add(Placement::current(main, 0, Placement::Keep));
  addPagePlacements(pages_[pageId::applicationIndex], Placement::Show);
  addPagePlacements(pages_[pageId::utilitiesIndex], Placement::Hide);
  addEverywhere(Placement::current(*this, panelId::sourceGroup, Placement::Keep));
  addEverywhere(Placement::current(*this, panelId::placeholder,
                                   isItemVisible(panelId::placeholder) ? Placement::Show : Placement::Hide));
  // A bar's index is the code of the layout it belongs to, so in each layout one bar shows and the
  // other two are hidden. The inner loop relies on the codes being 0 to 2.
  for (int code : {PanelLayout::Vertical, PanelLayout::Horizontal, PanelLayout::Flat})
    for (int shown = 0; shown < 3; ++shown)
      arrangement(code).add(Placement::current(bars_[shown], 0, shown == code ? Placement::Show : Placement::Hide));

  // The tab control reaches 4 pixels below the application page's field.
  ToolPage& application = pages_[pageId::applicationIndex];
  // The tab control is kept apart from the common placements: the vertical and flat layouts take
  // it as it is here, the horizontal one takes a moved copy.
  Placement tabs = Placement::current(*this, panelId::tabs, Placement::Keep);
  tabs.setSize(tabs.rect.width(), application.windowRect().top + application.itemRect(pageId::field).bottom + 4);
  arrangeVertical(main, tabs);
  arrangeHorizontal(main, tabs);
  arrangement(PanelLayout::Flat).add(tabs);
}

void ToolPanel::arrangeVertical(ui::Dialog& main, const Placement& tabs) {
  ControlArrangement& vertical = arrangement(PanelLayout::Vertical);
  vertical.add(tabs);
  Placement& bar = *vertical.find(bars_[PanelLayout::Vertical]);
  bar.moveTo(tabs.rect.left, tabs.rect.bottom + 8);
  // Read after the bar has moved, so its right edge counts at the new place. The widest of the
  // three decides the window's width.
  const int right = std::max({tabs.rect.right, itemRect(panelId::sourceGroup).right, bar.rect.right});
  vertical.find(main)->setSize(right + windowMargin, bar.rect.bottom + windowMargin);
}

void ToolPanel::arrangeHorizontal(ui::Dialog& main, const Placement& tabs) {
  ControlArrangement& horizontal = arrangement(PanelLayout::Horizontal);
  const ui::Rect placeholder = itemRect(panelId::placeholder);
  // A copy is moved, because the flat layout is still to get the tab control at its own place.
  Placement beside = tabs;
  beside.moveTo(placeholder.right + 4, placeholder.top);
  horizontal.add(beside);
  Placement& bar = *horizontal.find(bars_[PanelLayout::Horizontal]);
  bar.moveTo(beside.rect.right + 5, beside.rect.top);
  // As high as the source group, or as the tab control or the bar where they reach lower.
  const int bottom = std::max({itemRect(panelId::sourceGroup).bottom, beside.rect.bottom, bar.rect.bottom});
  // With a bar 80, a tab control 200 and a placeholder 150 wide, the window becomes 80 + 200 + 150
  // + 38 = 468 wide.
  horizontal.find(main)->setSize(bar.rect.width() + beside.rect.width() + placeholder.width() + 38, bottom + 4);
}

void ToolPanel::applyArrangement() {
  // The layout is read from the settings at each call, so a changed setting takes effect by
  // calling this again.
  ControlArrangement& current = arrangement(layoutCode());
  ui::Dialog& main = *parent();
  const WindowPosition& position = theSettings().WINDOW_POSITION;
  Placement& window = *current.find(main);
  // Without a stored position the window stays where it is.
  if (position.defined())
    window.moveTo(position.getX(), position.getY());
  else
    window.moveTo(main.frameX(), main.frameY());
  // The main window gets its new size here; the client size read below depends on it.
  current.apply();
  // The panel fills the main window.
  moveWindow(0, 0);
  resizeWindow(main.clientWidth(), main.clientHeight());
  showSelectedPage();
  setTitle();
  markAppletviewer();
}

// Gives true also when no tools folder is set, since it is then not known that the tool is
// lacking. The buttons need more than that: the applet must be runnable too.
bool ToolPanel::markAppletviewer() {
  const std::string& tools = theSettings().JAVA_PATH;
  // Without a tools folder the run buttons ask for one.
  const bool present = tools.empty() || JdkTool::holds(tools, JdkTool::Appletviewer);
  ToolPage& applet = pages_[pageId::appletIndex];
  // An empty text takes the note away again, so this can be called after each change of the tools
  // folder, in either direction.
  applet.setCueBanner(pageId::field, present ? "" : Jdk::noAppletviewer);
  for (int button : {pageId::middle, pageId::right}) {
    applet.setToolTipNote(button, present ? "" : Jdk::noAppletviewer);
    applet.enableItem(button, present && appletRunnable());
  }
  return present;
}

// Each parameter names the layout that follows one of the three. The call for arrangeA goes from
// Vertical to Horizontal, and from Horizontal or Flat back to Vertical.
void ToolPanel::changeArrangement(int afterVertical, int afterHorizontal, int afterFlat) {
  const int code = layoutCode();
  const int next = code == PanelLayout::Vertical     ? afterVertical
                   : code == PanelLayout::Horizontal ? afterHorizontal
                                                     : afterFlat;
  // Has to be set before applyArrangement, which reads the layout back through layoutCode.
  theSettings().PANEL_LAYOUT.set(next);
  theSettings().saveOrKeep();
  applyArrangement();
}

void ToolPanel::utilitiesButton(int button) {
  if (button == pageId::left) return runJar();
  if (button == pageId::middle) return runJavadoc();
  if (button == pageId::extra) {
    std::string folder, classpath;
    if (jshellPlace(folder, classpath)) runJshell(folder, classpath);
    return;
  }
  openShortcutDialog();
}

// The link goes one way, so the other panel needs a call of its own to lead back. A null panel
// disables the switch buttons. The pointer is not owned: the other panel must exist as long as it
// is linked.
void ToolPanel::linkOtherView(ToolPanel* other, const std::string& switchText) {
  other_ = other;
  for (CommandPanel& bar : bars_) {
    bar.setItemText(barId::switchView, switchText);
    bar.enableItem(barId::switchView, other != nullptr);
  }
}

void ToolPanel::switchView() {
  theSettings().saveIfMoved();
  if (!other_) return;
  showWindow(false);
  other_->showWindow(true);
  // Both views use the same layout setting, which may have changed while the other was hidden, so
  // it is arranged anew each time it shows.
  other_->applyArrangement();
}

void ToolPanel::exitProgram() {
  theSettings().saveIfMoved();
  parent()->onOK();
}

// Keys press buttons instead of calling the commands, so that a key and a click take the same
// path. Exit goes to the bar of the layout in use, as the other bars are hidden. Run does nothing
// on the utilities page, where the right button opens the shortcut dialog.
void ToolPanel::pressKey(Key key) {
  if (key == Key::Exit) return bar(layoutCode()).clickButton(tpl::commandPanel::exit);
  if (key != Key::Run) return clickButton(keyButton(key));
  const int shown = shownIndex();
  if (shown == pageId::applicationIndex || shown == pageId::appletIndex) page(shown).clickButton(pageId::right);
}

void ToolPanel::onCommand(int controlId, ui::Notify code) {
  // A command that throws this exception ends with its message, and the panel stays in use; other
  // exceptions pass through.
  try {
    onPanelCommand(controlId, code);
  } catch (const Orvaneexception& error) {
    ui::messageBox(error.message());
  }
}

void ToolPanel::onPanelCommand(int controlId, ui::Notify code) {
  // The bars' switch and exit buttons have the ids of OK and Cancel: they never reach the
  // dialog's own handling.
  if (code != ui::Notify::Clicked) return;
  switch (controlId) {
    case barId::arrangeA:
      return changeArrangement(PanelLayout::Horizontal, PanelLayout::Vertical, PanelLayout::Vertical);
    case barId::arrangeB:
      return changeArrangement(PanelLayout::Flat, PanelLayout::Flat, PanelLayout::Horizontal);
    case barId::switchView:
      return switchView();
    case barId::settings:
      theSettings().runDialog(tpl::settingsDialog::jdkToolsPageIndex);
      // The dialog can change the tools folder, on which the applet page's buttons and notes
      // depend.
      markAppletviewer();
      return theSettings().saveIfMoved();
    case barId::exit:
      return exitProgram();
    default:
      return;
  }
}

void ToolPanel::runJava(const FileForSubprocess& entry, const std::optional<std::string>& classpath) {
  // java has no option for a source path, so none is passed.
  launchJavaTool(entry, JdkTool::Java, false, JavaOptions::javaRun(theSettings()).extraOption, classpath, std::nullopt);
}

void ToolPanel::runSource(const FileForSubprocess& entry) {
  const std::optional<std::string> path = checkedTool(JdkTool::Java);
  if (!path) return;
  const std::shared_ptr<const Jdk> jdk = Jdk::of(theSettings().JAVA_PATH);
  // A JDK that is not known, or whose version reads as 0, is let through, and java itself then
  // answers in the console. Version 8 gets the message; 11 passes.
  if (jdk && jdk->featureVersion() != 0 && jdk->featureVersion() < sourceModeSince) {
    ui::messageBox(sourceNeedsJdk11);
    return;
  }
  // No folder is given, so the program runs in the folder of its source file.
  startLauncher(sourceLauncherEntries(entry), entry, *path, entry.name().name() + " started in a console");
}

std::vector<std::string> ToolPanel::sourceLauncherEntries(const FileForSubprocess& entry) {
  const Settings& settings = theSettings();
  std::vector<std::string> entries =
      launcherHead(entry.name(), JdkTool::path(settings.JAVA_PATH, JdkTool::Java), entry.name().base(), false);
  for (std::string& option : JavaOptions::entries(settings, JavaOptions::javaRun(settings)))
    entries.push_back(std::move(option));
  // Preview features in a source file need the release they belong to.
  const std::string release = Compiler::release(settings, Jdk::of(settings.JAVA_PATH).get());
  // With preview on and the release 21 this adds --source 21; without a release the option is left
  // out.
  if (settings.JAVA_ENABLE_PREVIEW && !release.empty())
    entries.push_back(SettingForms::entry("JAVAC_RELEASE", release, "--source "));
  // Comes last, because java takes whatever follows the file name as the program's arguments, and
  // startLauncher appends those next.
  entries.push_back(entry.name().quotedName());
  return entries;
}

void ToolPanel::runJdb(const FileForSubprocess& entry, const std::optional<std::string>& classpath,
                       const std::optional<std::string>& sourcepath) {
  // With -launch jdb starts the program at once instead of waiting for the run command.
  launchJavaTool(entry, JdkTool::Jdb, true, theSettings().JDB_LAUNCH ? "-launch" : "", classpath, sourcepath);
}

void ToolPanel::launchJavaTool(const FileForSubprocess& entry, JdkTool::Kind tool, bool debug,
                               const std::string& extraOption, const std::optional<std::string>& classpath,
                               const std::optional<std::string>& sourcepath) {
  const std::optional<std::string> path = checkedTool(tool);
  if (!path) return;
  const PackageRoot::ClassFile classFile = PackageRoot::ofClassFile(entry.name());
  // A class file whose package root or name cannot be told ends the run here, before a console
  // opens.
  if (!classFile.problem.empty()) return ui::messageBox(classFile.problem);
  const std::string name = entry.name().base();
  // The program runs from its package root. Its arguments are left out when the connector's main
  // value already holds them; they would otherwise be passed twice.
  startLauncher(javaLauncherEntries(entry, tool, debug, extraOption, classpath, sourcepath), entry, *path,
                tool == JdkTool::Jdb ? name + " started under jdb" : name + " started in a console", classFile.folder,
                !launchesThroughConnector(tool));
}

void ToolPanel::runAppletviewer(const FileForSubprocess& html, bool debug) {
  const std::optional<std::string> tool = checkedTool(JdkTool::Appletviewer);
  if (!tool) return;
  const std::vector<std::string> entries = appletviewerEntries(html, debug);
  if (debug) {
    // With -debug the viewer runs under jdb, which takes commands from the user, hence the
    // console.
    startLauncher(entries, html, *tool, "appletviewer started for " + html.name().name() + " under jdb");
    return;
  }
  // A plain view needs no console: its output goes to the log, shown when there is any.
  Subprocess viewer(*tool);
  for (const std::string& argument : entries) viewer.addArgument(argument);
  if (viewer.run(&html, BatchLog::afresh) && viewer.logToShow()) Subprocess::showLog();
}

std::vector<std::string> ToolPanel::javaLauncherEntries(const FileForSubprocess& entry, JdkTool::Kind tool, bool debug,
                                                        const std::string& extraOption,
                                                        const std::optional<std::string>& classpath,
                                                        const std::optional<std::string>& sourcepath) {
  const Settings& settings = theSettings();
  // A class of a package runs by its qualified name from its package root.
  const PackageRoot::ClassFile classFile = PackageRoot::ofClassFile(entry.name());
  // For the class a.b.C below the root /src the folder is /src and the title C, while the class
  // itself goes in as a.b.C further down.
  std::vector<std::string> entries = launcherHead(Filespec(classFile.folder, entry.name().name()),
                                                  JdkTool::path(settings.JAVA_PATH, tool), entry.name().base(), debug);
  // The options must precede the class name, as java hands everything behind it to the program.
  for (std::string& option : JavaOptions::entries(settings, {debug, extraOption, classpath, sourcepath}))
    entries.push_back(std::move(option));
  if (launchesThroughConnector(tool)) {
    entries.push_back("-connect");
    entries.push_back(previewConnector(classFile.qualifiedName, entry));
  } else {
    entries.push_back(classFile.qualifiedName);
  }
  return entries;
}

std::vector<std::string> ToolPanel::appletviewerEntries(const FileForSubprocess& html, bool debug) {
  const Settings& settings = theSettings();
  std::vector<std::string> entries{"appletviewer"};
  if (debug) {
    // Replaces the plain first entry, since the head brings one of its own.
    entries =
        launcherHead(html.name(), JdkTool::path(settings.JAVA_PATH, JdkTool::Appletviewer), html.name().base(), true);
    entries.push_back("-debug");
  }
  if (!settings.APPLETV_ENCODING.empty())
    entries.push_back(SettingForms::entry("APPLETV_ENCODING", settings.APPLETV_ENCODING, "-encoding "));
  // Goes in as it was typed, without quoting.
  if (!settings.APPLETV_J_OPTION.empty()) entries.push_back(settings.APPLETV_J_OPTION);
  entries.push_back(html.name().quotedName());
  return entries;
}

std::optional<std::string> ToolPanel::checkedTool(JdkTool::Kind tool) {
  Settings& settings = theSettings();
  // The dialog gets one chance to set the folder. As settings refers to the shared object, the
  // next test sees what was chosen there.
  if (settings.JAVA_PATH.empty()) settings.runDialog(tpl::settingsDialog::jdkToolsPageIndex);
  if (settings.JAVA_PATH.empty()) {
    ui::messageBox(wording::noToolsFolder);
    return std::nullopt;
  }
  const std::string path = JdkTool::path(settings.JAVA_PATH, tool);
  try {
    // The file is opened just to find out whether it can be; the exception supplies the reason for
    // the message.
    Orvanefile check(path, Orvanefile::Read);
  } catch (const Orvanefile::FileNotOpenE& error) {
    ui::messageBox("Can't access the JDK tool " + path + "\n" + error.message() + JdkTool::accessHint);
    return std::nullopt;
  }
  return path;
}

// The panel that first needs the window creates it, with its own parent as the owner, and hands it
// to the linked panel. Later runs from either one then replace the results in the same window. Use
// this call rather than the member, which is null until then.
TestResultsWindow& ToolPanel::testResults() {
  if (!testResults_ && other_) testResults_ = other_->testResults_;
  if (!testResults_) testResults_ = std::make_shared<TestResultsWindow>(*parent());
  if (other_ && !other_->testResults_) other_->testResults_ = testResults_;
  return *testResults_;
}

namespace {

// The package of a class by its binary name: "a.b" of "a.b.C$D".
std::string packageOf(const std::string& className) {
  // Without a $ the whole name is kept, as find gives npos. A class with no dot, such as Calc,
  // gives an empty package.
  const std::string topLevel = className.substr(0, className.find('$'));
  const std::size_t dot = topLevel.rfind('.');
  return dot == std::string::npos ? std::string() : topLevel.substr(0, dot);
}

}  // namespace

ToolPanel::SourceFinder ToolPanel::sourcesIn(const std::string& folder) {
  // The folder is captured by value, because the finder is kept in the result window's actions and
  // outlives this call. For the package a.b and B.java it tries the folder itself first, then the
  // package's folder below it. The first file that opens for reading wins; with neither the caller
  // gets none.
  return [folder](const std::string& package, const std::string& fileName) -> std::optional<Filespec> {
    for (const std::string& candidate : {folder, Filespec(folder, PackageRoot::path(package)).path()})
      if (Orvanefile::opensForReading(Filespec(candidate, fileName).path())) return Filespec(candidate, fileName);
    return std::nullopt;
  };
}

void ToolPanel::runTests(const TestRun::Request& request, const SourceFinder& findSource) {
  const std::optional<std::string> java = checkedTool(JdkTool::Java);
  if (!java) return;
  // Both programs are checked before the run, so a lacking jar shows as a message and not as a
  // failed launch.
  const std::optional<std::string> jar = checkedJunit();
  if (!jar) return;
  const TestRun::Outcome outcome = TestRun::run(*java, *jar, request);
  switch (outcome.ending) {
    case TestRun::Ending::Report: {
      TestResultsWindow::Actions actions;
      // The action outlives this call, so it holds copies of the request and the finder. The panel
      // is held by its pointer alone and must still exist when the button is pressed.
      actions.rerun = [this, request, findSource](const std::vector<std::string>& methods) {
        TestRun::Request failed = request;
        // Left in, the classes would run whole beside the failed methods. The narrowed request
        // goes back into runTests, so a further rerun starts from it and not from the first one.
        failed.classes.clear();
        failed.methods = methods;
        runTests(failed, findSource);
      };
      actions.openSource = [findSource](const std::string& className, const std::string& fileName, int line) {
        // A trace names the file without its folder, so the class's package helps to find it. When
        // no source is found, nothing opens.
        if (const std::optional<Filespec> source = findSource(packageOf(className), fileName))
          EditorCommand::open(source->path(), line);
      };
      testResults().showReport(outcome.report, std::move(actions));
      // Read after showReport, so the status line and the window tell the same totals.
      StatusLine::show(testResults().totals());
      return;
    }
    case TestRun::Ending::Cancelled:
      testResults().showCancelled();
      return StatusLine::show("Tests cancelled");
    case TestRun::Ending::Log:
      // The launcher's own words explain the end best; the exit code is told when it wrote none.
      if (outcome.wroteOutput) return Subprocess::showLog();
      return ui::messageBox("The JUnit launcher ended with exit code " + std::to_string(outcome.exitCode) +
                            " and wrote no report.");
    case TestRun::Ending::NotStarted:
      return;
  }
}

std::optional<std::string> ToolPanel::checkedJunit() {
  Settings& settings = theSettings();
  const std::string jar = JUnit::jar(settings);
  if (!jar.empty() && Orvanefile::opensForReading(jar)) return jar;
  ui::messageBox(JUnit::notFoundMessage);
  // The settings open at the paths, but the run does not go on afterwards: it has to be started
  // again even if a jar was chosen.
  settings.runDialog(tpl::settingsDialog::pathsPageIndex);
  return std::nullopt;
}

namespace {

// The outcome of a batch tool in the status line: what it made, or that it failed or was
// cancelled.
bool reportedAsFailed(const Subprocess& tool, const std::string& name) {
  // Asked first, since a tool that was ended early may also leave an exit code other than 0. True
  // tells the callers to leave out their message of success.
  if (tool.cancelled()) {
    StatusLine::show(name + " cancelled");
    return true;
  }
  if (tool.exitCode() == 0) return false;
  StatusLine::show(name + " ended with errors" + (tool.producedOutput() ? " (see the log)" : ""));
  return true;
}

void reportJar(const Subprocess& jar, const JarDlg::Result& result) {
  if (reportedAsFailed(jar, "jar")) return;
  // runJar refuses the operation None before it runs anything, so what is neither Create nor
  // Update is reported as indexing.
  const char* made = result.operation == JarDlg::Create   ? "Created"
                     : result.operation == JarDlg::Update ? "Updated"
                                                          : "Indexed";
  StatusLine::show(std::string(made) + " archive " + Filespec(result.archive).name());
}

void reportJavadoc(const Subprocess& javadoc) {
  if (reportedAsFailed(javadoc, "javadoc")) return;
  std::string folder = theSettings().JDOC_DESTINATION;
  // Without a destination javadoc writes into the current folder, so there is no folder to name.
  if (folder.empty()) return StatusLine::show("javadoc wrote index.html");
  if (!folder.ends_with('/')) folder += '/';
  StatusLine::show("javadoc wrote index.html in " + folder);
}

void openArchive(const std::string& archive) {
  RegisteredProgram archiveManager(".zip");
  if (archiveManager.usable())
    archiveManager.runApp(archive);
  else
    ui::messageBox(std::string("Can't open the archive ") + archive + "\nNo " + wording::archiveManager +
                   " is registered for zip archives.");
}

}  // namespace

void ToolPanel::runJar() {
  const std::optional<std::string> tool = checkedTool(JdkTool::Jar);
  if (!tool) return;
  Settings& settings = theSettings();
  JarDlg dialog(settings.LAST_JAR_ARCHIVE, settings.LAST_JAR_BASEFOLDER, settings.JAR_OPEN_AS_ZIP, jarVerbose_,
                jarNoCompression_, jarNoManifest_, this);
  if (dialog.doModal() != ui::IdOk) return;
  const JarDlg::Result& result = dialog.result();
  // A name of nothing but blanks counts as no archive.
  if (trimmedWhiteSpace(result.archive).empty() || result.operation == JarDlg::None) {
    ui::messageBox(wording::noJarArchive);
    return;
  }
  // jar reads the names relative to the base folder, and the patterns expand in it.
  if (!sys::changeFolder(Filespec(result.baseFolder).path())) {
    ui::messageBox(wording::badJarBaseFolder);
    return;
  }
  Subprocess jar(*tool);
  for (const std::string& entry : JarArguments::entries(result, dialog.manifestArgument())) jar.addArgument(entry);

  // Stored before the run, so the next dialog starts from these values even when jar fails.
  settings.LAST_JAR_ARCHIVE = result.archive;
  settings.LAST_JAR_BASEFOLDER = trimmedWhiteSpace(result.baseFolder);
  settings.JAR_OPEN_AS_ZIP = result.openAsZip;
  theSettings().saveOrKeep();
  // These three are kept in the panel alone and last as long as it does, unlike the values above,
  // which go into the settings.
  jarVerbose_ = result.verbose;
  jarNoCompression_ = result.noCompression;
  jarNoManifest_ = result.noManifest;

  if (jar.run(nullptr, BatchLog::afresh) && jar.logToShow()) Subprocess::showLog();
  reportJar(jar, result);
  if (result.openAsZip && !jar.cancelled()) openArchive(result.archive);
  settings.saveIfMoved();
}

void ToolPanel::runJavadoc() {
  const std::optional<std::string> tool = checkedTool(JdkTool::Javadoc);
  if (!tool) return;
  JavadocDlg dialog(javadocFiles_, this);
  if (dialog.doModal() == ui::IdOk) {
    // Kept for the next time the dialog opens; after Cancel the earlier files stay.
    javadocFiles_ = dialog.inputFiles();
    Subprocess javadoc(*tool);
    for (const std::string& entry : javadocEntries(dialog)) javadoc.addArgument(entry);
    if (javadoc.run(nullptr, BatchLog::afresh) && javadoc.logToShow()) Subprocess::showLog();
    reportJavadoc(javadoc);
  }
  // Reached after Cancel as well.
  theSettings().saveIfMoved();
}

std::vector<std::string> ToolPanel::javadocEntries(const JavadocDlg& dialog) {
  const Settings& s = theSettings();
  const std::shared_ptr<const Jdk> jdk = Jdk::of(s.JAVA_PATH);
  // As javac, javadoc refuses --release with -source, -bootclasspath and -extdirs.
  const std::string release = Compiler::release(s, jdk.get());
  std::vector<std::string> list{"javadoc"};
  // The switches are stored as integers: 0 is off, any other value on.
  auto flag = [&list](std::int32_t on, const char* option) {
    if (on) list.push_back(option);
  };
  // Each setting in its form: option text as it stands, every other value one word.
  auto value = [&list, &s](const char* prefix, const char* tag) {
    // The tag serves twice, to read the setting and to choose the form of its text. An empty
    // setting adds nothing, so javadoc's default holds; UTF-8 under JDOC_ENCODING adds the one
    // entry -encoding UTF-8.
    const std::string text = s.value(tag);
    if (!text.empty()) list.push_back(SettingForms::entry(tag, text, prefix));
  };
  // These paths come from the dialog and have no tag, so the form is given here. An empty path
  // adds no option.
  auto path = [&list](const char* prefix, const std::string& text, const char* what) {
    if (!text.empty()) list.push_back(prefix + SettingForms::word(SettingForms::Form::Path, text, what));
  };
  flag(s.JDOC_VERBOSE, "-verbose");
  flag(s.JDOC_QUIET, "-quiet");
  flag(s.JDOC_PUBLIC, "-public");
  flag(s.JDOC_PROTECTED, "-protected");
  flag(s.JDOC_PRIVATE, "-private");
  flag(s.JDOC_PACKAGE, "-package");
  value("-overview ", "JDOC_OVERVIEW");
  value("-locale ", "JDOC_LOCALE");
  value("-encoding ", "JDOC_ENCODING");
  value("", "JDOC_JOPTION");
  path("-sourcepath ", dialog.sourcepath(), "the sourcepath");
  path("-classpath ", dialog.classpath(), "the classpath");
  if (release.empty()) {
    path("-bootclasspath ", dialog.bootclasspath(), "the bootclasspath");
    path("-extdirs ", dialog.extdirs(), "the extdirs");
  }
  value("-docletpath ", "JDOC_DOCLETPATH");
  value("-doclet ", "JDOC_DOCLETFILE");
  value("", "JDOC_DOCLETOPTIONS");
  flag(s.JDOC_USE, "-use");
  flag(s.JDOC_VERSION, "-version");
  flag(s.JDOC_AUTHOR, "-author");
  flag(s.JDOC_BREAKITERATOR, "-breakiterator");
  flag(s.JDOC_DOCFILESSUBDIRS, "-docfilessubdirs");
  flag(s.JDOC_LINKSOURCE, "-linksource");
  flag(s.JDOC_SPLITINDEX, "-splitindex");
  flag(s.JDOC_NODEPRECATED, "-nodeprecated");
  flag(s.JDOC_NODEPRECATEDLIST, "-nodeprecatedlist");
  flag(s.JDOC_NOTREE, "-notree");
  flag(s.JDOC_NOCOMMENT, "-nocomment");
  flag(s.JDOC_NOSINCE, "-nosince");
  flag(s.JDOC_NOINDEX, "-noindex");
  flag(s.JDOC_NOHELP, "-nohelp");
  flag(s.JDOC_NONAVBAR, "-nonavbar");
  flag(s.JDOC_SERIALWARN, "-serialwarn");
  value("-d ", "JDOC_DESTINATION");
  value("-helpfile ", "JDOC_HELPFILE");
  value("-stylesheetfile ", "JDOC_STYLESHEET");
  value("-subpackages ", "JDOC_SUBPACKAGES");
  value("-exclude ", "JDOC_EXCLUDE");
  value("-excludedocfilessubdir ", "JDOC_EXCLUDESUBDIR");
  value("-windowtitle ", "JDOC_WINDOWTITLE");
  value("-doctitle ", "JDOC_DOCTITLE");
  value("-header ", "JDOC_HEADER");
  value("-footer ", "JDOC_FOOTER");
  value("-bottom ", "JDOC_BOTTOM");
  value("-link ", "JDOC_LINK");
  value("-linkoffline ", "JDOC_LINKOFFLINE");
  value("-group ", "JDOC_GROUP");
  value("-docencoding ", "JDOC_DOCENCODING");
  value("-charset ", "JDOC_CHARSET");
  value("-noqualifier ", "JDOC_NOQUALIFIER");
  // Just one of the two goes in, as they exclude each other: a release 17 gives --release 17, and
  // without a release the chosen source version is used.
  list.push_back(release.empty() ? OptionChoice(OptionChoice::sourceVersion, s.JAVAC_SOURCEOPTION).optionText()
                                 : SettingForms::entry("JAVAC_RELEASE", release, "--release "));
  // javadoc accepts preview features only together with a stated release, so without one the
  // option is left out.
  if (!release.empty() && s.JAVA_ENABLE_PREVIEW) list.push_back("--enable-preview");
  // The setting is a list, and each item becomes an option of its own, as javadoc lets -taglet and
  // -tag be repeated.
  for (int i = 0; i < s.JDOC_TAGLET.count(); ++i)
    list.push_back(SettingForms::entry("JDOC_TAGLET", s.JDOC_TAGLET.get(i), "-taglet "));
  // An item's header in double quotes loses them, as a shell would take them.
  for (int i = 0; i < s.JDOC_TAG.count(); ++i)
    list.push_back(SettingForms::entry("JDOC_TAG", s.JDOC_TAG.get(i), "-tag "));
  value("-tagletpath ", "JDOC_TAGLETPATH");
  // The packages and the input files are operands, so they follow the options.
  list.push_back(SettingForms::entry("JDOC_PACKAGELIST", s.JDOC_PACKAGELIST));
  list.push_back(dialog.inputArgument());
  // Works on the finished list, so it covers an option whichever setting it came from. With an
  // unknown JDK the list stays whole.
  if (jdk) JdkOptionFilter::leaveOutRefused(*jdk, JdkTool::Javadoc, list);
  return list;
}

void ToolPanel::openShortcutDialog() { ShortcutDlg().doModal(); }

void ToolPanel::runJshell(const std::string& folder, const std::string& classpath) {
  const Settings& settings = theSettings();
  // A tools folder without jshell gets a message of its own. With no folder set the test is passed
  // over, and checkedTool below asks for one.
  if (!settings.JAVA_PATH.empty() && !JdkTool::holds(settings.JAVA_PATH, JdkTool::Jshell)) {
    ui::messageBox(Jdk::noJshell);
    return;
  }
  const std::optional<std::string> tool = checkedTool(JdkTool::Jshell);
  if (!tool) return;
  // There is no file to run: the name "jshell" merely completes a path whose folder is where the
  // console starts.
  startLauncher(jshellLauncherEntries(folder, classpath), FileForSubprocess(Filespec(folder, "jshell").path()), *tool,
                "jshell started in a console");
}

std::vector<std::string> ToolPanel::jshellLauncherEntries(const std::string& folder, const std::string& classpath) {
  const Settings& settings = theSettings();
  std::vector<std::string> entries =
      launcherHead(Filespec(folder, "jshell"), JdkTool::path(settings.JAVA_PATH, JdkTool::Jshell),
                   JdkTool::fileName(JdkTool::Jshell), false);
  // An empty class path adds no option, since --class-path would then lack its value.
  if (!classpath.empty()) entries.push_back("--class-path " + proc::CommandLine::settingWord(classpath));
  if (settings.JAVA_ENABLE_PREVIEW) entries.push_back("--enable-preview");
  return entries;
}

// Opens the file without a line to go to, and hands on what the editor command returns.
bool ToolPanel::editFile(const Filespec& path) { return EditorCommand::open(path.path(), EditorCommand::noLine); }
