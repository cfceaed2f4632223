/*
 * Ties the check boxes, text fields and garbage-collector list of the java settings to variables
 * of the page, and marks what the current JDK refuses. The constructor sizes the variables from
 * the control tables; onInitDialog then fills the list, binds controls to variables and lets the
 * base class start the dialog before the choice is attached and the marks are shown. Later events
 * of the list go to the choice object, while the base class handles the other bound controls. The
 * tools page supplies both the JDK and the java folder and is held by reference, so it must
 * outlive this page.
 */
#include "settings/JavaPage.h"

#include <algorithm>
#include <iterator>

#include "platform/ui/Interface.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/JavaPageIds.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "settings/JdkToolsPage.h"
#include "settings/Settings.h"
#include "tools/Jdk.h"
#include "tools/Subprocess.h"

namespace id = tpl::javaPage;

namespace {

// Position is the choice's id in both tables, so they must stay parallel: id 2 is "Incremental"
// and gives -Xincgc. An entry put in the middle would shift the ids after it.
const char* const collectorItems[] = {"Default", "Disabled", "Incremental", "Concurrent"};
const char* const collectorOptions[] = {"", "-Xnoclassgc", "-Xincgc", "-Xconcgc"};

// The check boxes and fields and the options they give java.
const JdkMarks::Offer offers[] = {
    {id::javaXfuture, JdkTool::Java, "-Xfuture"},
    {id::javaXprof, JdkTool::Java, "-Xprof"},
    {id::javaJniValidate, JdkTool::Java, "-Xcheck:jni"},
    {id::javaXrunhprof, JdkTool::Java, "-Xrunhprof"},
    {id::javaSystemassertenable, JdkTool::Java, "-enablesystemassertions"},
    {id::javaSystemassertdisable, JdkTool::Java, "-disablesystemassertions"},
};

// The controls bound to on/off and to text settings, in the order of the page's variables.
const int switchControls[] = {id::javaVerbose,
                              id::javaXfuture,
                              id::javaXprof,
                              id::javaJniValidate,
                              id::javaSystemassertenable,
                              id::javaSystemassertdisable};
const int textControls[] = {id::javaXms,      id::javaXmx,          id::javaXss,          id::javaXrunhprof,
                            id::javaProperty, id::javaAssertenable, id::javaAssertdisable};

// No length is passed along with this table; the entry with the null text marks its end and has to
// stay last.
const ToolTip toolTips[] = {
    {id::javaVerbose, "Display detail information about class loading and execution"},
    {id::javaXfuture, "Perform strict class-file format checks"},
    {id::javaXprof, "Profile the running program, and send profiling data to standard output"},
    {id::javaJniValidate,
     "(Requires JDK 1.5) Let JVM validate parameters and runtime environment before processing a JNI request"},
    {id::javaXms, "Initial size of the memory allocation pool"},
    {id::javaXmx, "Maximum size of the memory allocation pool"},
    {id::javaXss, "Thread stack size"},
    {id::javaGarbagecollector, "Define how the java virtual machine should clean-up unused memory resources"},
    {id::javaXrunhprof,
     "Enable cpu, heap, or monitor profiling (Type help here for a list of suboptions and defaults)"},
    {id::javaProperty, "Enter system property values here"},
    {id::javaSystemassertenable, "Enable asserts in all system classes"},
    {id::javaAssertenable, "List of package names and/or class names (use ... for all classes) with asserts enabled"},
    {id::javaSystemassertdisable, "Disable asserts in all system classes"},
    {id::javaAssertdisable, "List of package names and/or class names (use ... for all classes) with asserts disabled"},
    {0, nullptr},
};

}  // namespace

// The parentheses make one zero or empty element for each control; braces on switches_ would make
// a single element holding the count. The vectors keep this size because the bindings point into
// them.
JavaPage::JavaPage(ui::Dialog* parent, JdkToolsPage& tools)
    : OptionPage(id::templateId, toolTips, nullptr, parent),
      tools_(tools),
      switches_(std::size(switchControls)),
      texts_(std::size(textControls)),
      marks_(*this, {std::begin(offers), std::end(offers)}) {}

bool JavaPage::onInitDialog() {
  const std::shared_ptr<const Jdk> jdk = tools_.shownJdk();
  // The items are the choice's ids: the ones after the last the JDK takes go, unless chosen.
  const int chosen = OptionChoice(OptionChoice::garbageCollector, theSettings().JAVA_GARBAGECOLLECTOR).currentId();
  // Only the tail is cut, since dropping an item in the middle would change the ids behind it. If
  // -Xincgc and -Xconcgc are refused and id 0 is chosen, last is 1 and two items remain; if only
  // -Xincgc is refused, last is 3 and all four stay. Without a JDK all four stay too.
  int last = 0;
  for (int i = 1; i < static_cast<int>(std::size(collectorItems)); ++i)
    if (!jdk || !jdk->refuses(JdkTool::Java, collectorOptions[i]) || i == chosen) last = i;
  for (int i = 0; i <= last; ++i) addString(id::javaGarbagecollector, collectorItems[i]);
  bindings_.clear();
  for (std::size_t i = 0; i < std::size(switchControls); ++i)
    bindings_.push_back(ControlBinding::onOff(switchControls[i], &switches_[i]));
  for (std::size_t i = 0; i < std::size(textControls); ++i)
    bindings_.push_back(ControlBinding::textOf(textControls[i], &texts_[i]));
  bindings_.push_back(ControlBinding::objectOf(id::javaGarbagecollector, &collector_));
  bindings_.push_back(ControlBinding::end());
  // The pointer is taken after the last push_back, which could otherwise move the rows and leave
  // it dangling.
  setBindings(bindings_.data());
  OptionPage::onInitDialog();
  collector_.attach(this);
  marks_.show(jdk);
  // A negative id would index before the table; it is raised to 0, whose option is empty.
  if (jdk) setToolTipNote(id::javaGarbagecollector, jdk->note(JdkTool::Java, collectorOptions[std::max(chosen, 0)]));
  return true;
}

void JavaPage::onCommand(int controlId, ui::Notify code) {
  switch (controlId) {
    case id::javaGarbagecollector:
      if (code == ui::Notify::SelChange) collector_.onListChanged();
      // Typed text gives way to the current choice.
      if (code == ui::Notify::Changed) collector_.showCurrent();
      break;
    case id::showJavaVersion:
      if (code == ui::Notify::Clicked) showJavaVersion();
      break;
    default:
      OptionPage::onCommand(controlId, code);
  }
}

void JavaPage::showBindings() {
  OptionPage::showBindings();
  collector_.updateControls();
}

void JavaPage::getText(int ctrl, std::string& text) {
  if (ctrl == id::javaGarbagecollector)
    text = collector_.toString();
  else
    OptionPage::getText(ctrl, text);
}

void JavaPage::showJavaVersion() {
  std::string folder;
  tools_.getText(tpl::jdkToolsPage::javaPath, folder);
  if (folder.empty()) {
    ui::messageBox(wording::noJavaFolder);
    return;
  }
  // The name is appended as it is, so the folder must end in a separator: "/jdk/bin/" gives
  // "/jdk/bin/java".
  Subprocess java(folder + "java");
  java.addArgument("java");
  java.addArgument("-version");
  constexpr int writeMode = 1;
  if (java.run(nullptr, writeMode) && java.logToShow()) Subprocess::showLog();
}
