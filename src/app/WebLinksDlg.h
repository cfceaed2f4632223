#pragma once
#include "app/LinkLabel.h"
#include "platform/ui/Dialog.h"

// A dialog with link labels to the program's web page and its mirror, which open when clicked.
class WebLinksDlg : public ui::Dialog {
 public:
  const LinkLabel& link() const { return link_; }
  const LinkLabel& mirror() const { return mirror_; }

  // Attaches the two labels; a derived dialog calls it from its own.
  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;

 protected:
  WebLinksDlg(int templateId, int linkId, int mirrorId, ui::Dialog* parent);

 private:
  int linkId_;
  int mirrorId_;
  LinkLabel link_;
  LinkLabel mirror_;
};
