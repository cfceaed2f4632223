#include "platform/ui/DialogTemplate.h"
#include "resources/templates/MainPanelIds.h"

namespace id = tpl::mainPanel;

// The panels fill the window and give it their size.
extern const ui::DialogTemplate mainPanelTemplate{id::templateId, id::caption, 200, 150, {}};
