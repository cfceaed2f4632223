#pragma once
#include "app/LinkLabel.h"
#include "platform/ui/Dialog.h"

// The About box: the version, the maker's notices and two links to the program's web pages.
class AboutDlg : public ui::Dialog {
 public:
  explicit AboutDlg(ui::Dialog* parent = nullptr);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;

  const LinkLabel& link() const { return link_; }
  const LinkLabel& mirror() const { return mirror_; }

 private:
  LinkLabel link_;
  LinkLabel mirror_;
};
