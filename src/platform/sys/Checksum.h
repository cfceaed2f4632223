#pragma once
#include <cstddef>
#include <string>

namespace sys {

// The SHA-256 digest of the bytes, in lower-case hexadecimal.
std::string sha256Hex(const std::string& bytes);
// The HMAC-SHA256 of the bytes under the key, in lower-case hexadecimal.
std::string hmacSha256Hex(const std::string& key, const std::string& bytes);
// Bytes from the system's random source, fit for keys; empty when it cannot give them.
std::string randomBytes(std::size_t count);

}  // namespace sys
