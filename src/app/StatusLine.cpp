/*
 * Keeps the text apart from the frame, so that show() works with none attached and attach() can
 * put the last text on a new one.
 */
#include "app/StatusLine.h"

#include "platform/ui/FrameWindow.h"

namespace {

// UI thread only, as the frame is.
struct Line {
  std::string text;
  ui::FrameWindow* frame = nullptr;
};

Line& line() {
  static Line instance;
  return instance;
}

}  // namespace

void StatusLine::show(const std::string& text) {
  line().text = text;
  if (line().frame) line().frame->setStatusText(text);
}

std::string StatusLine::text() { return line().text; }

void StatusLine::attach(ui::FrameWindow* frame) {
  line().frame = frame;
  if (frame) frame->setStatusText(line().text);
}
