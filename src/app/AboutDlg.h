#pragma once
#include "app/WebLinksDlg.h"

// The About box: the version, the maker's notices and two links to the program's web pages.
class AboutDlg : public WebLinksDlg {
 public:
  explicit AboutDlg(ui::Dialog* parent = nullptr);

  bool onInitDialog() override;
};
