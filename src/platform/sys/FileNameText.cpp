/*
 * Tests names for UTF-8 and converts the others for display; converted text may no longer open the
 * file.
 */
#include "platform/sys/FileNameText.h"

#include <glib.h>

namespace sys {

bool isUtf8(std::string_view name) { return g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr); }

std::string displayName(const std::string& name) {
  if (isUtf8(name)) return name;
  char* shown = g_filename_display_name(name.c_str());
  std::string text = shown;
  g_free(shown);
  return text;
}

}  // namespace sys
