#pragma once
#include <cstdint>
#include <string>

#include "settings/OptionPage.h"

// The "Sourcecode editor" page of the settings dialog: the desktop's text editor or another
// editor, and what the Edit button of the project view does.
class EditorPage : public OptionPage {
 public:
  explicit EditorPage(ui::Dialog* parent);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  // The two editor boxes, the radio pair and the editor's field follow the bound values.
  void showBindings() override;

 private:
  void chooseTextEditor(bool textEditor);
  void browseForEditor();

  std::int32_t textEditor_ = 0;
  std::string target_;
  std::string lineArguments_;
  std::int32_t openAll_ = 0;
  ControlBinding bindings_[5];
};
