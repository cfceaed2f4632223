/*
 * Computes hex digests through GLib and draws random bytes from the kernel. GLib returns a digest
 * as a heap string, which is copied and then released with g_free.
 */
#include "platform/sys/Checksum.h"

#include <glib.h>
#include <sys/random.h>

#include <cerrno>

namespace sys {

std::string sha256Hex(const std::string& bytes) {
  gchar* digest =
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string text(digest);
  g_free(digest);
  return text;
}

std::string hmacSha256Hex(const std::string& key, const std::string& bytes) {
  gchar* digest = g_compute_hmac_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(key.data()), key.size(),
                                          reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string text(digest);
  g_free(digest);
  return text;
}

std::string randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t done = 0; done < count;) {
    const ssize_t got = getrandom(bytes.data() + done, count - done, 0);
    // A signal can interrupt the call before it delivers a byte, so it is repeated. A short result
    // only advances done: with count 40 and got 16, the next call asks for 24.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return {};
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace sys
