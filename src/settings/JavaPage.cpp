#include "settings/JavaPage.h"

#include <iterator>

#include "platform/ui/Interface.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/JavaPageIds.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "settings/JdkToolsPage.h"
#include "tools/Subprocess.h"

namespace id = tpl::javaPage;

namespace {

const char* const collectorItems[] = {"Default", "Disabled", "Incremental", "Concurrent"};

// The controls bound to on/off and to text settings, in the order of the page's variables.
const int switchControls[] = {id::javaVerbose,
                              id::javaXfuture,
                              id::javaXprof,
                              id::javaJniValidate,
                              id::javaSystemassertenable,
                              id::javaSystemassertdisable};
const int textControls[] = {id::javaXms,      id::javaXmx,          id::javaXss,          id::javaXrunhprof,
                            id::javaProperty, id::javaAssertenable, id::javaAssertdisable};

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

JavaPage::JavaPage(ui::Dialog* parent, JdkToolsPage& tools)
    : OptionPage(id::templateId, toolTips, nullptr, parent),
      tools_(tools),
      switches_(std::size(switchControls)),
      texts_(std::size(textControls)) {}

bool JavaPage::onInitDialog() {
  for (const char* item : collectorItems) addString(id::javaGarbagecollector, item);
  bindings_.clear();
  for (std::size_t i = 0; i < std::size(switchControls); ++i)
    bindings_.push_back(ControlBinding::onOff(switchControls[i], &switches_[i]));
  for (std::size_t i = 0; i < std::size(textControls); ++i)
    bindings_.push_back(ControlBinding::textOf(textControls[i], &texts_[i]));
  bindings_.push_back(ControlBinding::objectOf(id::javaGarbagecollector, &collector_));
  bindings_.push_back(ControlBinding::end());
  setBindings(bindings_.data());
  OptionPage::onInitDialog();
  collector_.attach(this);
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
  Subprocess java(folder + "java");
  java.addArgument("java");
  java.addArgument("-version");
  constexpr int writeMode = 1;
  if (java.run(nullptr, writeMode) && java.logToShow()) Subprocess::showLog();
}
