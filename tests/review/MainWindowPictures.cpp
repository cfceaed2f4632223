/*
 * Draws the main window around one of its two panels and writes a PNG for each pairing of
 * arrangement and tab. Both public functions prepare the program-wide settings, build a bare main
 * dialog with a view and its twin, and hand them to one shared routine, with the roles of the two
 * panels swapped. That routine does its work inside a scripted handler while the dialog runs
 * modally. Afterwards the settings are reset, as they are shared with whatever is drawn next.
 */
#include "tests/review/MainWindowPictures.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/ui/ScriptedInterface.h"
#include "platform/ui/WindowTitle.h"
#include "project/ProjectContext.h"
#include "project/ProjectView.h"
#include "resources/templates/MainPanelIds.h"
#include "resources/templates/ToolPageIds.h"
#include "settings/Settings.h"
#include "tools/FileView.h"
#include "tools/JdkTool.h"

namespace review {

namespace {

// The main window with the view in front, linked to its twin as the main window links them, in
// each arrangement on each tab, into "PREFIX_ARRANGEMENT_tabINDEX.png".
bool saveArrangements(ui::testing::ScriptedInterface& script, const std::filesystem::path& folder,
                      const std::function<void(const ui::Dialog&)>& check, ui::Dialog& main, ToolPanel& view,
                      ToolPanel& twin, const std::string& switchText, const std::string& prefix) {
  // Indexed by the arrangement code itself, so the order here must follow the values of
  // PanelLayout.
  static const char* const names[] = {"vertical", "horizontal", "flat"};
  bool ok = true;
  // Only registers the handler; the drawing happens during doModal below, which is why the locals
  // can be captured by reference and `ok` is final only once doModal returns.
  script.onDialog(main.templateId(), [&](ui::Dialog&) {
    view.create(main);
    view.linkOtherView(&twin, switchText);
    view.showWindow(true);
    for (int code : {PanelLayout::Vertical, PanelLayout::Horizontal, PanelLayout::Flat}) {
      theSettings().PANEL_LAYOUT.set(code);
      view.applyArrangement();
      check(view);
      check(view.bar(code));
      for (int index = 0; index < tpl::toolPage::pageCount; ++index) {
        view.selectPage(index);
        check(view.page(index));
        QCoreApplication::processEvents();
        // With prefix "158", the horizontal arrangement and index 0 this gives
        // "158_horizontal_tab0.png".
        std::filesystem::path file =
            folder / (prefix + "_" + std::string(names[code]) + "_tab" + std::to_string(index) + ".png");
        bool saved = main.saveImage(file.string());
        std::printf("%s %s\n  title \"%s\"\n", saved ? "wrote" : "FAILED", file.c_str(),
                    ui::shownTitle(QString::fromStdString(main.caption())).toUtf8().constData());
        // A failed picture makes the result false for good, yet the remaining ones are still
        // drawn.
        ok = saved && ok;
      }
    }
    main.endDialog(ui::IdCancel);
  });
  main.doModal();
  return ok;
}

}  // namespace

bool saveMainWindowPictures(ui::testing::ScriptedInterface& script, const std::filesystem::path& folder,
                            const std::function<void(const ui::Dialog&)>& check) {
  ui::Dialog main(tpl::mainPanel::templateId);
  FileView view(&main);
  ProjectView twin(&main);
  theSettings().FILEVIEW_SOURCE.setPath("/home/user/java/Hello.java");
  // A JDK of today, which has no appletviewer.
  theSettings().JAVA_PATH = JdkTool::preferredToolsFolder();
  theSettings().JAVAC_KEEP_READY = 0;  // no compile service here
  const bool ok = saveArrangements(script, folder, check, main, view, twin, "Projectview", "158");
  theSettings().resetAll();
  return ok;
}

bool saveProjectViewPictures(ui::testing::ScriptedInterface& script, const std::filesystem::path& folder,
                             const std::function<void(const ui::Dialog&)>& check) {
  const std::filesystem::path project = folder / "project" / "Demo.jdp";
  std::filesystem::create_directories(project.parent_path());
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(project.string(), ProjectContext::Create));
  ui::Dialog main(tpl::mainPanel::templateId);
  ProjectView view(&main);
  FileView twin(&main);
  const bool ok = saveArrangements(script, folder, check, main, view, twin, "Fileview", "157");
  // The project is let go before its folder is deleted, and the folder goes with everything in it,
  // so the name "project" inside the picture folder is reserved for this function.
  theSettings().setCurrentProject(nullptr);
  std::filesystem::remove_all(project.parent_path());
  theSettings().resetAll();
  return ok;
}

}  // namespace review
