#include "platform/shell/SpecialFolder.h"

#include <glib.h>

namespace shell {

std::string specialFolderPath(SpecialFolder folder) {
  if (folder == SpecialFolder::Desktop) {
    // GLib falls back to ~/Desktop when user-dirs.dirs names no desktop folder.
    const char* desktop = g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP);
    return desktop ? desktop : "";
  }
  char* path = g_build_filename(g_get_user_data_dir(), "applications", nullptr);
  std::string result = path;
  g_free(path);
  return result;
}

}  // namespace shell
