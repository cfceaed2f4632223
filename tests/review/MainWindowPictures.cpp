#include "tests/review/MainWindowPictures.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/MainPanelIds.h"
#include "resources/templates/ToolPageIds.h"
#include "settings/Settings.h"
#include "tools/FileView.h"

namespace review {

bool saveMainWindowPictures(ui::testing::ScriptedInterface& script, const std::filesystem::path& folder,
                            const std::function<void(const ui::Dialog&)>& check) {
  static const char* const names[] = {"vertical", "horizontal", "flat"};
  bool ok = true;
  ui::Dialog main(tpl::mainPanel::templateId);
  FileView view(&main);
  theSettings().FILEVIEW_SOURCE.setPath("/home/user/java/Hello.java");
  script.onDialog(main.templateId(), [&](ui::Dialog&) {
    view.create(main);
    view.linkOtherView(nullptr, "Projectview");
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
        std::filesystem::path file =
            folder / ("158_" + std::string(names[code]) + "_tab" + std::to_string(index) + ".png");
        bool saved = main.saveImage(file.string());
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", file.c_str());
        ok = saved && ok;
      }
    }
    main.endDialog(ui::IdCancel);
  });
  main.doModal();
  theSettings().resetAll();
  return ok;
}

}  // namespace review
