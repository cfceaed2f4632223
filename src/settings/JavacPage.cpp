/*
 * Lets the user set the options for javac and adapts the page to the JDK in use. onInitDialog
 * finds that JDK, rebuilds the source and target choices for it, fills and binds the controls, and
 * then calls offerForJdk and arrangeWarnings for what depends on the JDK and on the chosen JDK
 * version. These two are independent: the version list alone decides which warning boxes are
 * visible, whatever JDK was found. The release list is bound as plain text, with empty text for
 * "Default", so showRelease and getText translate between the two.
 */
#include "settings/JavacPage.h"

#include <iterator>

#include "resources/strings/PlatformWording.h"
#include "resources/templates/JavacPageIds.h"
#include "settings/DirDialog.h"
#include "settings/JdkToolsPage.h"
#include "settings/Settings.h"

namespace id = tpl::javacPage;

namespace {

// The ids of the JDK-version choice.
constexpr int preJdk14 = 0;
constexpr int jdk14 = 1;
constexpr int jdk15 = 2;

// In the order of the ids above: position 2, "JDK 1.5", is jdk15, the value on which
// arrangeWarnings switches.
const char* const jdkVersionItems[] = {"Pre-JDK 1.4", "JDK 1.4", "JDK 1.5"};

// The check boxes bound to on/off settings, in the order of the page's variables.
const int switchControls[] = {
    id::javacDebug,          id::javacFastcode,  id::javacDeprecation,        id::javacVerbose,
    id::javacWarnConversion, id::javacWarnPath,  id::javacWarnSerialize,      id::javacWarnFinally,
    id::javacWarnSwitch,     id::javacNowarn,    id::javacXswitchcheck,       id::javacSoundOnsuccess,
    id::javacSoundOnerror,   id::javacKeepReady, id::javacImplicitProcessors, id::javacMessageList,
    id::javaEnablePreview,
};

// The check boxes and the options they give javac.
const JdkMarks::Offer offers[] = {
    {id::javacFastcode, JdkTool::Javac, "-O"},
    {id::javacDeprecation, JdkTool::Javac, "-deprecation"},
    {id::javacVerbose, JdkTool::Javac, "-verbose"},
    {id::javacNowarn, JdkTool::Javac, "-nowarn"},
    {id::javacXswitchcheck, JdkTool::Javac, "-Xswitchcheck"},
    {id::javacWarnConversion, JdkTool::Javac, "-Xlint:unchecked"},
    {id::javacWarnPath, JdkTool::Javac, "-Xlint:path"},
    {id::javacWarnSerialize, JdkTool::Javac, "-Xlint:serial"},
    {id::javacWarnFinally, JdkTool::Javac, "-Xlint:finally"},
    {id::javacWarnSwitch, JdkTool::Javac, "-Xlint:fallthrough"},
};

// The item that stands for an empty release_. showRelease and getText both compare with or show
// this text, so it must differ from every release number.
constexpr const char* defaultRelease = "Default";
// Shown and hidden as one group by arrangeWarnings; the older versions get javacNowarn and
// javacXswitchcheck in its place.
const int jdk15Warnings[] = {id::javacWarnConversion, id::javacWarnPath, id::javacWarnSerialize, id::javacWarnFinally,
                             id::javacWarnSwitch};

const ToolTip toolTips[] = {
    {id::javacDebug, "Store source code information within the class file to make it available to the debugger"},
    {id::javacFastcode, "Optimize code for faster execution"},
    {id::javacDeprecation, "Do not accept deprecated java features"},
    {id::javacVerbose, "Display detail information about the compilation process"},
    {id::javacSourceoption,
     "Tells the compiler how to interpret the source. Important e.g. when using assertions (see also JDK "
     "documentation)"},
    {id::sourceOptionText,
     "Enter your own source option definition here (select 'User-defined' from above dropdown list)"},
    {id::javacTargetSpec,
     "Select target JVM on which the code should run: Low version for compatibility, high version for performance"},
    {id::targetOptionText,
     "Enter your own target option definition here (select 'User-defined' from above dropdown list)"},
    {id::javacMyJdkversion, "The options for compiler warnings depend on the JDK version od the javac compiler"},
    {id::javacWarnConversion,
     "Give more detail for unchecked conversion warnings that are mandated by the Java Language Specification"},
    {id::javacWarnPath, "Warn about nonexistent path (classpath, sourcepath, etc) directories"},
    {id::javacWarnSerialize, "Warn about missing serialVersionUID definitions on serializable classes"},
    {id::javacWarnFinally, "Warn about finally clauses that cannot complete normally"},
    {id::javacWarnSwitch, "Check switch blocks for fall-through cases, display a warning for any that are found"},
    {id::javacNowarn, "Suppress compiler warnings"},
    {id::javacXswitchcheck,
     "Display a warning if a switch block has a fall-through case (i.e. without break statement)"},
    {id::javacSoundOnsuccess, wording::successSoundTip},
    {id::javacSoundOnerror, wording::diagnosticsSoundTip},
    {id::javacDestination,
     "Folder where class files will be stored by the compiler. Default: Folder of the source file"},
    {id::browseDestination,
     "Locate the folder where the compiler should store class files. Default: Folder of the source file"},
    {id::javacJoption, "Special option to be passed to the java launcher (see also JDK documentation)"},
    {id::javacKeepReady,
     "Compile in a Java VM that stays running: much faster compiles. Off: start javac anew for each compile"},
    {id::javacImplicitProcessors,
     "Let javac run the annotation processors that it finds on the class path. Off: only processors that your "
     "javac options name run"},
    {id::javacMessageList,
     "After a compile with messages, list them in a window of their own, each opening its line in the editor"},
    {id::javacRelease, "Compile for this Java SE release: checks the API as well as the language (--release)"},
    {id::javacEncoding, "The encoding of the source files, such as UTF-8 (-encoding)"},
    {id::javacOtherOptions, "Further javac options, such as -Xlint:all -Werror -parameters or -processor"},
    {id::javaEnablePreview,
     "Let javac, java and jshell use the preview language features of the JDK (needs its own release)"},
    {0, nullptr},
};

}  // namespace

// tools may be null, in which case onInitDialog takes the JDK from the stored path. switches_ gets
// its final size here, because the bindings keep the addresses of its elements.
JavacPage::JavacPage(ui::Dialog* parent, JdkToolsPage* tools)
    : OptionPage(id::templateId, toolTips, nullptr, parent),
      switches_(std::size(switchControls)),
      tools_(tools),
      marks_(*this, {std::begin(offers), std::end(offers)}) {}

// The order matters: the choices are rebuilt before their items are listed, the binding table is
// complete before its address is handed on, and the base class has started the dialog before the
// release list and warnings are arranged.
bool JavacPage::onInitDialog() {
  jdk_ = tools_ ? tools_->shownJdk() : Jdk::of(theSettings().JAVA_PATH);
  // The lists depend on the JDK, so they are made here and not in the constructor. jdk_ may be
  // null, and the null is passed on.
  sourceChoices_ = std::make_unique<ReleaseChoices>(OptionChoice::sourceVersion, "-source ", jdk_.get());
  targetChoices_ = std::make_unique<ReleaseChoices>(OptionChoice::targetVersion, "-target ", jdk_.get());
  // The current choice is turned into text before the assignment replaces it, so it carries over
  // to the new list. The objects themselves stay where they are, which keeps their addresses good
  // for the bindings below.
  source_ = OptionChoice(sourceChoices_->choices(), source_.toString());
  target_ = OptionChoice(targetChoices_->choices(), target_.toString());
  for (const std::string& item : sourceChoices_->items()) addString(id::javacSourceoption, item);
  for (const std::string& item : targetChoices_->items()) addString(id::javacTargetSpec, item);
  for (const char* item : jdkVersionItems) addString(id::javacMyJdkversion, item);
  // Emptied first, so that a further initialisation does not add rows behind the old end marker.
  bindings_.clear();
  for (std::size_t i = 0; i < std::size(switchControls); ++i)
    bindings_.push_back(ControlBinding::onOff(switchControls[i], &switches_[i]));
  bindings_.push_back(ControlBinding::objectOf(id::javacSourceoption, &source_));
  bindings_.push_back(ControlBinding::objectOf(id::javacTargetSpec, &target_));
  bindings_.push_back(ControlBinding::objectOf(id::javacMyJdkversion, &jdkVersion_));
  bindings_.push_back(ControlBinding::textOf(id::javacDestination, &destination_));
  bindings_.push_back(ControlBinding::textOf(id::javacJoption, &jOption_));
  bindings_.push_back(ControlBinding::textOf(id::javacRelease, &release_));
  bindings_.push_back(ControlBinding::textOf(id::javacEncoding, &encoding_));
  bindings_.push_back(ControlBinding::textOf(id::javacOtherOptions, &otherOptions_));
  bindings_.push_back(ControlBinding::end());
  // Nothing may be added to bindings_ after this without calling setBindings again, since growing
  // the vector can move its rows.
  setBindings(bindings_.data());
  OptionPage::onInitDialog();

  source_.attach(this);
  target_.attach(this);
  jdkVersion_.attach(this);
  // The two older boxes take the places of the first two 1.5 warnings. They can share the space
  // because arrangeWarnings never shows both groups at once.
  moveControl(id::javacNowarn, controlRect(id::javacWarnConversion));
  moveControl(id::javacXswitchcheck, controlRect(id::javacWarnPath));
  offerForJdk();
  arrangeWarnings();
  return true;
}

// Starts from an empty list, so it can run again without doubling items. For a JDK that supports
// 11 and 17 the list becomes "Default", "11", "17"; without a JDK it holds "Default" alone. The
// list must be filled before showRelease looks for the stored release in it.
void JavacPage::offerForJdk() {
  resetContent(id::javacRelease);
  addString(id::javacRelease, defaultRelease);
  if (jdk_)
    for (int release : jdk_->supportedReleases()) addString(id::javacRelease, std::to_string(release));
  showRelease();
  marks_.show(jdk_);
  // A stored choice that the JDK does not take stays, marked.
  auto noteChoice = [this](int listId, const OptionChoice& choice) {
    // Without a JDK the note is set to an empty string instead of being skipped, so no earlier
    // note stays behind.
    setToolTipNote(listId, jdk_ ? jdk_->note(JdkTool::Javac, choice.optionText()) : std::string());
  };
  noteChoice(id::javacSourceoption, source_);
  noteChoice(id::javacTargetSpec, target_);
}

// Selects the item for release_ and adds it if needed: with "21" stored and a list ending in "17",
// the search gives a negative index, "21" is appended and its new index is selected. The added
// item stays until offerForJdk empties the list.
void JavacPage::showRelease() {
  if (!isInitialised()) return;
  const std::string shown = release_.empty() ? defaultRelease : release_;
  // The whole item has to match; a prefix search for "1" could select "17".
  int index = findStringExact(id::javacRelease, shown);
  // A stored release that this JDK does not offer is kept and shown.
  if (index < 0) index = addString(id::javacRelease, shown);
  setCurSel(id::javacRelease, index);
  // Only a named release is checked, as "--release 21" for example; "Default" passes no option and
  // gets an empty note.
  setToolTipNote(id::javacRelease,
                 jdk_ && !release_.empty() ? jdk_->note(JdkTool::Javac, "--release " + release_) : std::string());
}

// Gives null for a control without a choice object, and getText relies on that. onCommand uses the
// result unchecked, so a list added to its case labels must be added here too.
OptionChoice* JavacPage::choiceOf(int listId) {
  if (listId == id::javacSourceoption) return &source_;
  if (listId == id::javacTargetSpec) return &target_;
  if (listId == id::javacMyJdkversion) return &jdkVersion_;
  return nullptr;
}

// Hides both groups and enables the source list first, then shows what the version needs, so the
// result does not depend on the version shown before. Before 1.4 that is javacNowarn alone, for
// 1.4 also javacXswitchcheck, and for 1.5 the five lint boxes.
void JavacPage::arrangeWarnings() {
  for (int warning : jdk15Warnings) showControl(warning, false);
  showControl(id::javacNowarn, false);
  showControl(id::javacXswitchcheck, false);
  enableControl(id::javacSourceoption, true);
  switch (jdkVersion_.currentId()) {
    case preJdk14:
      showControl(id::javacNowarn, true);
      // This replaces the user's source choice. Going back to a later version enables the list
      // again but does not bring the former choice back.
      source_.choose(source_.defaultId());
      enableControl(id::javacSourceoption, false);
      break;
    case jdk14:
      showControl(id::javacNowarn, true);
      showControl(id::javacXswitchcheck, true);
      break;
    case jdk15:
      for (int warning : jdk15Warnings) showControl(warning, true);
      break;
    default:  // a stored version that the list does not have
      break;
  }
}

void JavacPage::onCommand(int controlId, ui::Notify code) {
  switch (controlId) {
    case id::javacSourceoption:
    case id::javacTargetSpec:
      if (code == ui::Notify::SelChange) choiceOf(controlId)->onListChanged();
      // Typed text gives way to the current choice.
      if (code == ui::Notify::Changed) choiceOf(controlId)->showCurrent();
      break;
    case id::javacMyJdkversion:
      if (code != ui::Notify::SelChange) break;
      // The choice must take over the new selection first, because arrangeWarnings reads the
      // version from jdkVersion_ and not from the list.
      jdkVersion_.onListChanged();
      arrangeWarnings();
      break;
    case id::browseDestination:
      if (code != ui::Notify::Clicked) break;
      // An empty result leaves the destination as it was. A chosen folder goes into the control,
      // not straight into destination_.
      if (std::string folder = DirDialog(this).browse(DirDialog::NoRoot); !folder.empty())
        setText(id::javacDestination, folder);
      break;
    default:
      OptionPage::onCommand(controlId, code);
  }
}

void JavacPage::showSettings() {
  OptionPage::showSettings();
  // Not row by row: before 1.4 the source choice goes back to its default.
  if (isInitialised()) arrangeWarnings();
}

// The bound controls come first. The release list then needs its own step, since its text may be
// empty or missing from the list, and the three choice lists are brought up to date last.
void JavacPage::showBindings() {
  OptionPage::showBindings();
  showRelease();
  source_.updateControls();
  target_.updateControls();
  jdkVersion_.updateControls();
}

// Lists with a choice object give the choice's text form, not the item shown. For the release
// list, "Default" becomes empty text, while "17" is returned unchanged.
void JavacPage::getText(int ctrl, std::string& text) {
  if (OptionChoice* choice = choiceOf(ctrl)) {
    text = choice->toString();
  } else if (ctrl == id::javacRelease) {
    // With nothing selected the index is negative; stringAt is then not called and the text is
    // empty, the same as for "Default".
    const int selected = curSel(ctrl);
    const std::string item = selected < 0 ? std::string() : stringAt(ctrl, selected);
    text = item == defaultRelease ? "" : item;
  } else
    OptionPage::getText(ctrl, text);
}
