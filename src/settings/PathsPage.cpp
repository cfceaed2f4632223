/*
 * Shows the compiler and java search paths, the two CLASSPATH check boxes and the JUnit jar, and
 * keeps them in member variables through the bindings. Clicks arrive in onCommand, which offers
 * them to the path fields first and then handles the remaining buttons. The two check boxes
 * exclude each other, and updateClassPathControls disables the classpath controls while the
 * "always" box is checked. Changes made through setText or setValue end in showBindings, which is
 * overridden here to bring those controls up to date.
 */
#include "settings/PathsPage.h"

#include "platform/sys/Environment.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/PathsPageIds.h"
#include "platform/ui/Interface.h"
#include "settings/PathField.h"
#include "tools/JUnit.h"
#include "util/Filespec.h"

namespace id = tpl::pathsPage;

namespace {

constexpr PathField pathFields[] = {
    {id::sourcepath, id::addSourcepath, id::clearSourcepath, "sourcepath"},
    {id::bootpath, id::addBootclasspath, id::clearBootclasspath, "bootclasspath"},
    {id::extdirs, id::addExtdirs, id::clearExtdirs, "extdirs"},
    {id::classpath, id::addClasspath, id::clearClasspath, "classpath"},
};

const ToolTip toolTips[] = {
    {id::sourcepath,
     "Folder/archive list where the compiler will look for class or interface definitions. Leave empty for simple "
     "projects. See JDK documentation for details."},
    {id::addSourcepath, "Select a single folder or archive and add it to the sourcepath list"},
    {id::clearSourcepath, "Clear the current sourcepath definition"},
    {id::bootpath,
     "Folder/archive list where java will look for its internal classes. Leave empty for simple projects. See JDK "
     "documentation for details."},
    {id::addBootclasspath, "Select a single folder or archive and add it to the bootclasspath list"},
    {id::clearBootclasspath, "Clear the current bootclasspath definition"},
    {id::extdirs,
     "Extension folder/archive list for cross compilations. Leave empty for simple projects. See JDK documentation "
     "for details."},
    {id::addExtdirs, "Select a single folder or archive and add it to the extdirs list"},
    {id::clearExtdirs, "Clear the current extdirs definition"},
    {id::classpath,
     "Folder/archive list where java will look for application classes. Leave empty for simple projects. See JDK "
     "documentation for details."},
    {id::addClasspath, "Select a single folder or archive and add it to the classpath list"},
    {id::clearClasspath, "Clear the current classpath definition"},
    {id::copyClasspathEnv,
     "Insert the current value of the CLASSPATH environment variable into the above classpath field"},
    {id::cpFromEnvNever,
     "If checked: Use classpath definition from this dialog. If there is no definition, use '.' instead."},
    {id::cpFromEnvAlways, wording::cpFromEnvAlwaysTip},
    {id::junitJar, JUnit::jarToolTip},
    {id::browseJunitJar, "Locate the JUnit Platform console launcher"},
    {0, nullptr},
};

}  // namespace

// The base is built before the members, so it gets no binding table here; onInitDialog hands over
// `bindings_`.
PathsPage::PathsPage(ui::Dialog* parent)
    : OptionPage(id::templateId, toolTips, nullptr, parent),
      bindings_{ControlBinding::textOf(id::sourcepath, &sourcepath_),
                ControlBinding::textOf(id::bootpath, &bootpath_),
                ControlBinding::textOf(id::extdirs, &extdirs_),
                ControlBinding::textOf(id::classpath, &classpath_),
                ControlBinding::onOff(id::cpFromEnvNever, &never_),
                ControlBinding::onOff(id::cpFromEnvAlways, &always_),
                ControlBinding::textOf(id::junitJar, &junitJar_),
                ControlBinding::end()} {}

bool PathsPage::onInitDialog() {
  // Has to come before the base call, whose showSettings returns at once when there is no table.
  setBindings(bindings_);
  OptionPage::onInitDialog();
  // The two contradict each other; a file that sets both gets neither.
  if (never_ && always_) {
    // setValue changes variable and box together; the controls are already filled at this point,
    // so storing them first loses nothing.
    setValue(id::cpFromEnvNever, 0);
    setValue(id::cpFromEnvAlways, 0);
  }
  return true;
}

void PathsPage::onCommand(int controlId, ui::Notify code) {
  if (code != ui::Notify::Clicked) return;
  for (const PathField& path : pathFields)
    if (path.onClick(*this, controlId)) return;
  if (controlId == id::copyClasspathEnv) {
    // Replaces the whole field; when the variable is not set, the field stays as it is.
    if (std::optional<std::string> value = sys::getEnv("CLASSPATH")) setText(id::classpath, *value);
  } else if (controlId == id::browseJunitJar) {
    browseForJunitJar();
  } else if (controlId == id::cpFromEnvNever || controlId == id::cpFromEnvAlways) {
    int other = controlId == id::cpFromEnvNever ? id::cpFromEnvAlways : id::cpFromEnvNever;
    // Unchecking a box leaves the other alone, so both may be off. The variables follow when the
    // bindings are next stored.
    if (isChecked(controlId)) setChecked(other, false);
    updateClassPathControls();
  }
}

void PathsPage::showBindings() {
  OptionPage::showBindings();
  // Before initialisation the base call has shown nothing, so the check boxes do not yet reflect
  // the variables.
  if (isInitialised()) updateClassPathControls();
}

void PathsPage::browseForJunitJar() {
  ui::FileDialogOptions options;
  options.filter = "jar archives|*.jar||";
  options.initialName = "*.jar";
  options.initialFolder = Filespec(JUnit::debianJar).folder();
  options.mustExist = true;
  std::vector<std::string> chosen = ui::fileDialog(options);
  // An empty list means that no file was chosen, and the old jar stays.
  if (!chosen.empty()) setText(id::junitJar, chosen.front());
}

void PathsPage::updateClassPathControls() {
  bool always = isChecked(id::cpFromEnvAlways);
  for (int ctrl : {id::classpath, id::addClasspath, id::clearClasspath, id::copyClasspathEnv})
    enableControl(ctrl, !always);
  // setControlText touches the control only; setText would end in showBindings, which calls this
  // method again, without end. The text goes back to `classpath_`, the last stored value, so later
  // typing is dropped.
  if (always) setControlText(id::classpath, classpath_);
}
