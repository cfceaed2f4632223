#include "platform/ui/DialogTemplate.h"
#include "resources/templates/MainPanelIds.h"

// No controls of its own: the views are its children and size it.
extern const ui::DialogTemplate mainPanelTemplate{tpl::mainPanel::templateId, "Orvane", 212, 140, {}};
