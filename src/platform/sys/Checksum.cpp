#include "platform/sys/Checksum.h"

#include <glib.h>

namespace sys {

std::string sha256Hex(const std::string& bytes) {
  gchar* digest =
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string text(digest);
  g_free(digest);
  return text;
}

}  // namespace sys
