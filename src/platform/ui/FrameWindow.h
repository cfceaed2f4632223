#pragma once
#include <memory>
#include <string>

#include "platform/ui/CommandTarget.h"
#include "platform/ui/FrameTemplate.h"

class QWidget;

namespace ui {

// A top-level frame window: a menu bar from a menu table, toolbars, accelerators, and a client
// widget (the view) that fills the rest. Menu items, toolbar buttons and accelerators run their
// command through the update handlers of the active view and of the frame (CommandTarget.h):
// the first target that claims a command carries it out, unless it disabled it. Menus are
// updated as they open, toolbars after every command and every user input. The window exists
// from construction; every operation runs on the UI thread.
class FrameWindow : public CommandTarget {
 public:
  FrameWindow(const MenuTemplate& menu, const AcceleratorTable& accelerators);
  ~FrameWindow() override;
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  // A toolbar along the top edge, below the menu bar, with tooltips.
  void addToolBar(const ToolBarTemplate& toolBar);
  bool hasToolBar() const;

  // The widget that fills the frame below its bars. The frame does not own it: a client that
  // outlives the frame is given back without parent.
  void setClient(QWidget* client);
  // A client of a size of its own (a dialog), scrolled where the frame is smaller than it.
  void setScrolledClient(QWidget* client);
  // The target asked first for every command; null for none.
  void setActiveView(CommandTarget* view) { activeView_ = view; }
  CommandTarget* activeView() const { return activeView_; }

  // A status line along the bottom edge, under the client: one line of text, kept until the next
  // is set. A client dialog that sizes the frame (Dialog::resizeWindow) grows it by the line.
  void addStatusLine();
  void setStatusText(const std::string& text);
  std::string statusText() const;

  void setTitle(const std::string& title);
  std::string title() const;
  // Shows the window activated, with the focus in the client.
  void show();
  void resize(int width, int height);

  // Runs a command as a menu item would: false when no target claims it or it is disabled.
  bool execute(int command);
  bool isEnabled(int command);
  // Brings the enabled state of the toolbar buttons up to date.
  void updateCommands();

  // The user closes the window (its close button). The default ends the process with code 0.
  virtual void onClose();

  // Writes a picture of the window as it is now to a PNG file.
  bool saveImage(const std::string& pngPath) const;
  // The top-level widget, for tests and pictures.
  QWidget* window() const;

  struct Impl;  // the widgets; internal to the ui layer

 private:
  CommandTarget* targetOf(int command, CommandState& state);

  std::unique_ptr<Impl> impl_;
  CommandTarget* activeView_ = nullptr;
};

}  // namespace ui
