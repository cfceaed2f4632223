#pragma once
#include <string>

namespace ui {
class Dialog;
}

// A link label of a dialog (the ui layer draws it as a web link and reports its clicks) whose
// text is a link that opens with the desktop's program for ".htm" files.
class LinkLabel {
 public:
  // Takes the control's text as the link; a dialog without the control leaves the label unattached.
  void attach(const ui::Dialog& dialog, int controlId);
  bool isAttached() const { return controlId_ != 0; }
  const std::string& link() const { return link_; }

  // A click reported by `controlId`: opens the link when that is this label's control. False
  // when the click is not this label's.
  bool onClick(int controlId) const;

 private:
  int controlId_ = 0;
  std::string link_;
};
