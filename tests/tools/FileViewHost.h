#pragma once
#include <QCoreApplication>
#include <functional>

#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/MainPanelIds.h"
#include "settings/Settings.h"
#include "tools/FileView.h"

// The main window as the file view sees it: it keeps the view's fields and saves the settings
// as it closes with OK.
class MainWindowStandIn : public ui::Dialog {
 public:
  MainWindowStandIn() : ui::Dialog(tpl::mainPanel::templateId) {}
  void onOK() override {
    if (view) view->keepFields();
    theSettings().save();
    endDialog(ui::IdOk);
  }

  FileView* view = nullptr;
};

// The main window with the file view inside, created and linked as the main panel does while
// there is no project view yet.
class FileViewHost {
 public:
  FileViewHost() : view(&main) { main.view = &view; }

  // Runs `action` while the main window is open; the window then closes as cancelled unless
  // the action ended it. Returns the main window's end code.
  int run(ui::testing::ScriptedInterface& script, const std::function<void()>& action) {
    script.onDialog(main.templateId(), [this, &action](ui::Dialog&) {
      view.create(main);
      view.linkOtherView(nullptr, "Projectview");
      view.applyArrangement();
      view.showWindow(true);
      action();
      if (!main.hasEnded()) main.endDialog(ui::IdCancel);
    });
    return main.doModal();
  }

  // Clicks a button of the view, a page or a bar, whose click reaches the view as a posted
  // command, and lets it arrive.
  static void press(ui::Dialog& holder, int controlId) {
    holder.clickButton(controlId);
    QCoreApplication::processEvents();
  }

  MainWindowStandIn main;
  FileView view;
};
