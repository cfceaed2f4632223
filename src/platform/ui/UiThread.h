#pragma once

namespace ui {

// Whether the caller runs on the UI thread (the thread of the application object, or before it
// exists the thread that started the program).
bool isUiThread();

// Ends the program with a report naming `where` when the caller is not on the UI thread. Every ui
// entry point calls it, in every build.
void checkUiThread(const char* where);

}  // namespace ui
