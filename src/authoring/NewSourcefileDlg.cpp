#include "authoring/NewSourcefileDlg.h"

NewSourcefileDlg::NewSourcefileDlg(int mode, FileForSubprocess* runTarget, ui::Dialog* parent)
    : ui::Dialog(193, parent), mode_(mode), runTarget_(runTarget) {}
