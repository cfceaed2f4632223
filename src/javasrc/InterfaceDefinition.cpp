/*
 * Empties an interface definition's name and its list of extended names.
 */
#include "javasrc/InterfaceDefinition.h"

void InterfaceDefinition::clear() {
  name_.clear();
  extends_.clear();
}
