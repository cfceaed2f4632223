/*
 * Offers each click to the link, then to the mirror; what neither label takes, and every other
 * notification, goes on to the base class.
 */
#include "app/WebLinksDlg.h"

WebLinksDlg::WebLinksDlg(int templateId, int linkId, int mirrorId, ui::Dialog* parent)
    : ui::Dialog(templateId, parent), linkId_(linkId), mirrorId_(mirrorId) {}

bool WebLinksDlg::onInitDialog() {
  link_.attach(*this, linkId_);
  mirror_.attach(*this, mirrorId_);
  return true;
}

void WebLinksDlg::onCommand(int controlId, ui::Notify code) {
  if (code == ui::Notify::Clicked && (link_.onClick(controlId) || mirror_.onClick(controlId))) return;
  ui::Dialog::onCommand(controlId, code);
}
