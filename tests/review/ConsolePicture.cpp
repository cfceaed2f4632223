#include "tests/review/ConsolePicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

#include "app/CMainFrame.h"
#include "console/OrvaneDoc.h"
#include "console/OrvaneView.h"

namespace review {
namespace {

// Processes events until `done`, for at most ten seconds.
bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

bool shows(OrvaneDoc& doc, const std::string& text) {
  std::lock_guard<std::mutex> lock(doc.lock());
  for (const OrvaneDoc::Line& line : doc.lines())
    if (line.text().find(text) != std::string::npos) return true;
  return false;
}

void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

}  // namespace

bool saveConsolePicture(const std::filesystem::path& file) {
  OrvaneDoc doc("Hello");
  // A stand-in debugger: a prompt, an answer to the typed line, a warning on stderr, the end.
  OrvaneView view(doc,
                  {"/bin/sh",
                   "sh -c \"printf 'Initializing jdb ...\\n> '; read line; "
                   "echo \\\"Deferring breakpoint Hello.main.\\\"; echo 'It will be set after the class is loaded.'; "
                   "echo 'warning: no source file' >&2\"",
                   "", true});
  CMainFrame frame(view);
  frame.resize(640, 300);
  frame.show();
  if (!waitFor([&] { return shows(doc, "> "); })) return false;
  view.typeText("stop in Hello.main\\n");
  if (!waitFor([&] { return shows(doc, "E n d"); })) return false;
  QWidget* viewport = view.widget()->findChild<QWidget*>("qt_scrollarea_viewport");
  if (!viewport) viewport = view.widget();
  int line = viewport->fontMetrics().height();
  // From the typed line into the debugger's answer.
  QPoint from(60, 2 * line + line / 2), to(200, 3 * line + line / 2);
  mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
  mouse(viewport, QEvent::MouseMove, to, Qt::LeftButton);
  mouse(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
  QCoreApplication::processEvents();
  return frame.saveImage(file.string());
}

}  // namespace review
