#pragma once
// Internal to the ui layer: the interface on Qt's standard dialogs and the desktop's sounds.
#include <QString>

#include "platform/ui/Interface.h"

struct ca_context;

namespace ui {

class QtInterface : public Interface {
 public:
  QtInterface();
  ~QtInterface() override;
  void message(const std::string& text) override;
  bool askYesNo(const std::string& text) override;
  bool askOkCancel(const std::string& text) override;
  std::vector<std::string> chooseFiles(const FileDialogOptions& options) override;
  std::string chooseFolder(const std::string& root) override;
  void beep(BeepKind kind) override;
  void modalStarting(Dialog&) override {}
  void endProcess(int code) override;

 private:
  ::ca_context* sounds_ = nullptr;
};

// "name|pattern|...||" as Qt's name filters "name (pattern pattern);;...".
QString qtNameFilters(const std::string& filter);
// Records that the program is to end with `code` (Interface.cpp).
void noteEndRequested(int code);

}  // namespace ui
