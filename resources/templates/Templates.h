#pragma once

// Every dialog template of the program; each template's ids live in its own header beside it
// (AboutIds.h with AboutTemplate.cpp), used by the template and by its dialog class.
namespace tpl {

// Makes every template known to the ui layer; called once at start-up.
void installTemplates();

}  // namespace tpl
