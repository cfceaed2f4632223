/*
 * Keeps the function key texts as a list of groups that are split into entries when a key is
 * looked up; a whole text that does not fit is replaced by the defaults.
 */
#include "settings/FunctionKeys.h"

// Seven "!" make 8 groups and seven ";" make 8 entries: entry(4, 1), F9 with Shift, is "untrace
// methods\n".
const char* const FunctionKeys::defaultText =
    "cont\\n;monitor list\\n;list\\n;locals\\n;trace methods\\n;next\\n;step\\n;step up\\n!"
    ";;;;untrace methods\\n;;;!"
    ";monitor\\n;where\\n;dump this\\n;monitor ;stepi\\n;;!"
    ";;;;unmonitor ;;;!"
    "lock ;monitor ;list ;dump ;trace methods ;watch ;;!"
    ";unmonitor ;;;untrace methods ;unwatch ;;!"
    ";;;;;;;!"
    ";;;;;;;";

FunctionKeys::FunctionKeys() { groups_.fromString(defaultText); }

void FunctionKeys::fromString(const std::string& text) {
  try {
    groups_.fromString(text);
    if (groups_.count() == groupCount) return;
  } catch (const InvalidDataE&) {
  }
  // Reached by a wrong group count as well as by an exception.
  groups_.fromString(defaultText);
}

std::string FunctionKeys::entry(int key, int group) const {
  try {
    return TokenString(groups_.get(group), ';', ']').get(key);
  } catch (const TokenString::OutOfBoundsE&) {
  } catch (const InvalidDataE&) {
  }
  return "";
}

void FunctionKeys::setGroup(int group, const TokenString& entries) {
  if (group < 0 || group >= groupCount) return;
  TokenString groups('!', ']');
  // The list is rebuilt in order, with just the chosen group exchanged.
  for (int g = 0; g < groupCount; ++g) groups << (g == group ? entries.toString() : groups_.get(g));
  groups_ = groups;
}
