#include "platform/ui/UiThread.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace ui {
namespace {
// Namespace-scope statics are initialised on the thread that starts the program.
const std::thread::id startThread = std::this_thread::get_id();
}  // namespace

bool isUiThread() {
  if (QCoreApplication* app = QCoreApplication::instance()) return QThread::currentThread() == app->thread();
  return std::this_thread::get_id() == startThread;
}

void checkUiThread(const char* where) {
  if (isUiThread()) return;
  std::fprintf(stderr, "ui: %s called outside the UI thread\n", where);
  std::fflush(stderr);
  std::abort();
}

}  // namespace ui
