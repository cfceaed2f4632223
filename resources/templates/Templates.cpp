/*
 * Gathers the dialog templates, each defined in a source of its own, into one table of pointers
 * and hands that table to the ui layer. The extern declarations stand in for headers, so the
 * linker is what matches them with the definitions. A declaration without a matching definition
 * fails to link once the table takes its address. A template that is missing from the table still
 * builds, but is not passed on by this code.
 */
#include "resources/templates/Templates.h"

#include "platform/ui/DialogTemplate.h"

// Every dialog template of the program: a new template joins here with one line in each list.
extern const ui::DialogTemplate aboutTemplate;
extern const ui::DialogTemplate compileMessagesTemplate;
extern const ui::DialogTemplate addPathComponentsTemplate;
extern const ui::DialogTemplate configLocationTemplate;
extern const ui::DialogTemplate portabilityWarningTemplate;
extern const ui::DialogTemplate quickCopyHintTemplate;
extern const ui::DialogTemplate usersGuideTemplate;
extern const ui::DialogTemplate settingsDialogTemplate;
// The pages from here to pathsPageTemplate follow the order of the page indexes in
// SettingsDialogIds.h, 0 to 6.
extern const ui::DialogTemplate jdkToolsPageTemplate;
extern const ui::DialogTemplate javacPageTemplate;
extern const ui::DialogTemplate javaPageTemplate;
extern const ui::DialogTemplate jdbPageTemplate;
extern const ui::DialogTemplate appletviewerPageTemplate;
extern const ui::DialogTemplate editorPageTemplate;
extern const ui::DialogTemplate pathsPageTemplate;
extern const ui::DialogTemplate javadocDialogTemplate;
extern const ui::DialogTemplate sourceFilesPageTemplate;
extern const ui::DialogTemplate javadocFilesPageTemplate;
extern const ui::DialogTemplate javadocOptionsPageTemplate;
extern const ui::DialogTemplate docletFilesPageTemplate;
extern const ui::DialogTemplate docletOptionsPageTemplate;
extern const ui::DialogTemplate jarDialogTemplate;
extern const ui::DialogTemplate selectSubdirectoryTemplate;
// The samples are registered together with the real dialogs, so their ids from 9001 to 9004 must
// not be reused.
extern const ui::DialogTemplate sampleDialogTemplate;
extern const ui::DialogTemplate sampleTabbedTemplate;
extern const ui::DialogTemplate sampleGeneralPageTemplate;
extern const ui::DialogTemplate samplePathsPageTemplate;
// One template serves the application, applet and utilities tabs; the panels set the differing
// texts.
extern const ui::DialogTemplate toolPageTemplate;
extern const ui::DialogTemplate fileViewTemplate;
extern const ui::DialogTemplate commandPanelVerticalTemplate;
extern const ui::DialogTemplate commandPanelHorizontalTemplate;
extern const ui::DialogTemplate commandPanelFlatTemplate;
extern const ui::DialogTemplate mainPanelTemplate;
extern const ui::DialogTemplate newSourcefileTemplate;
extern const ui::DialogTemplate addTemplateTemplate;
extern const ui::DialogTemplate welcomeTemplate;
extern const ui::DialogTemplate projectViewTemplate;
// This name and the next two are also defined by the placeholder source, so a build links one set
// or the other.
extern const ui::DialogTemplate projectFilesTemplate;
extern const ui::DialogTemplate selectProjectTemplate;
extern const ui::DialogTemplate projMainClassTemplate;
extern const ui::DialogTemplate shortcutTemplate;
extern const ui::DialogTemplate testResultsTemplate;

namespace {
// One line each, so that a new template joins without touching its neighbours.
// clang-format off
const ui::DialogTemplate* const allTemplates[] = {
    &aboutTemplate,
    &compileMessagesTemplate,
    &addPathComponentsTemplate,
    &configLocationTemplate,
    &portabilityWarningTemplate,
    &quickCopyHintTemplate,
    &usersGuideTemplate,
    &settingsDialogTemplate,
    &jdkToolsPageTemplate,
    &javacPageTemplate,
    &javaPageTemplate,
    &jdbPageTemplate,
    &appletviewerPageTemplate,
    &editorPageTemplate,
    &pathsPageTemplate,
    &javadocDialogTemplate,
    &sourceFilesPageTemplate,
    &javadocFilesPageTemplate,
    &javadocOptionsPageTemplate,
    &docletFilesPageTemplate,
    &docletOptionsPageTemplate,
    &jarDialogTemplate,
    &selectSubdirectoryTemplate,
    &sampleDialogTemplate,
    &sampleTabbedTemplate,
    &sampleGeneralPageTemplate,
    &samplePathsPageTemplate,
    &toolPageTemplate,
    &fileViewTemplate,
    &commandPanelVerticalTemplate,
    &commandPanelHorizontalTemplate,
    &commandPanelFlatTemplate,
    &mainPanelTemplate,
    &newSourcefileTemplate,
    &addTemplateTemplate,
    &welcomeTemplate,
    &projectViewTemplate,
    &projectFilesTemplate,
    &selectProjectTemplate,
    &projMainClassTemplate,
    &shortcutTemplate,
    &testResultsTemplate,
};
// clang-format on
}  // namespace

// The table is passed without a count or an end marker, so its length travels with the array's
// type. Taking addresses does not depend on the order in which the sources initialise their
// globals, but reading the templates may, so the call belongs in start-up code and not in the
// initialiser of another global.
void tpl::installTemplates() { ui::installTemplates(allTemplates); }
