#pragma once
#include <string>

#include "settings/OptionDialog.h"

// "Add template for new sourcefiles": a description for the list of templates and the file whose
// content is the template. After OK both fields hold the new template.
class AddTemplateDlg : public OptionDialog {
 public:
  explicit AddTemplateDlg(ui::Dialog* parent = nullptr);

  const std::string& description() const { return description_; }
  const std::string& file() const { return file_; }

  void onCommand(int controlId, ui::Notify code) override;
  void onOK() override;

 private:
  void browse();
  std::string description_;
  std::string file_;
};
