#pragma once
// Internal to the ui layer: the interface on Qt's standard dialogs and the desktop's sounds.
#include <QString>
#include <functional>

#include "platform/ui/Interface.h"

namespace ui {

// The two ways of sounding a beep: a freedesktop event sound by its id ("dialog-warning"),
// false when none can be played, and the bell.
struct BeepSounds {
  std::function<bool(const std::string& eventId)> playEvent;
  std::function<void()> bell;
};

class QtInterface : public Interface {
 public:
  // The desktop's event sounds through libcanberra, and the window system's bell.
  QtInterface();
  // With other sounds (tests listen to what is asked for).
  explicit QtInterface(BeepSounds sounds);
  void message(const std::string& text) override;
  bool askYesNo(const std::string& text) override;
  bool askOkCancel(const std::string& text) override;
  bool askYesNoWithDetails(const std::string& text, const std::string& details) override;
  std::vector<std::string> chooseFiles(const FileDialogOptions& options) override;
  std::string chooseFolder(const std::string& root) override;
  void beep(BeepKind kind) override;
  void modalStarting(Dialog&) override {}
  void endProcess(int code) override;

 private:
  BeepSounds sounds_;
};

// "name|pattern|...||" as Qt's name filters "name (pattern pattern);;...".
QString qtNameFilters(const std::string& filter);
// Records that the program is to end with `code` (Interface.cpp).
void noteEndRequested(int code);

}  // namespace ui
