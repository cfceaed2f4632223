/*
 * Empties the name, both supertype lists and the main count.
 */
#include "javasrc/ClassDefinition.h"

void ClassDefinition::clear() {
  name_.clear();
  extends_.clear();
  implements_.clear();
  mainCount_ = 0;
}
