#pragma once
#include <string>

#include "platform/ui/Dialog.h"

// Lets the user find the user's guide when it is not where the configuration says.
class UsersGuideDlg : public ui::Dialog {
 public:
  explicit UsersGuideDlg(std::string expectedPath, ui::Dialog* parent = nullptr);

  // The file the user picked; empty until then.
  const std::string& chosenPath() const { return chosenPath_; }

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;

 private:
  void find();
  std::string chosenPath_;
  std::string expectedPath_;
};
