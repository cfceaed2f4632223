#pragma once
#include <string>

namespace ui {
class FrameWindow;
}

// The line under the main window's panel that tells the outcome of the last command ("Hello.java
// compiled, no messages (0.06 s)", "Created archive app.jar"), kept until the next command sets
// its own. Every command reports through show(); the text is kept also while no main window
// shows it (launcher mode, a test without one), so that it can be read back.
//
//   StatusLine::show("Broken.java: 2 errors, 1 warning");
class StatusLine {
 public:
  static void show(const std::string& text);
  static std::string text();
  // The frame whose status line shows the text; null for none. The main window attaches its
  // frame while it exists.
  static void attach(ui::FrameWindow* frame);
};
