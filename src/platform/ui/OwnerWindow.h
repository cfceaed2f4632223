#pragma once
// Internal to the ui layer: the window that a message box or dialog opens over.
class QWidget;

namespace ui {

// The window that what opens now belongs to: the modal dialog that runs, else the application's
// active window, else the window that was active last and is still shown, else a window of the
// program that shows. Right after a modal window closes no window is active until the window
// system activates its owner again, so the active window alone would leave the next dialog
// without owner, centred on the screen.
QWidget* ownerWindow();

}  // namespace ui
