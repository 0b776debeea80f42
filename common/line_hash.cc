/*
 * Hashes a line with Nettle's SHA-256 and writes the digest as hexadecimal text.
 */
#include "common/line_hash.h"

#include <nettle/sha2.h>

namespace vrd {

std::string LineHash(std::string_view line) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, line.size(), reinterpret_cast<const uint8_t*>(line.data()));
  uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(kLineHashDigits, '0');
  for (size_t i = 0; i < sizeof digest; ++i) {
    // Each byte gives two digits, high half first, so 0xA7 becomes "a7" and the 32 bytes fill all
    // 64 places.
    text[2 * i] = kHex[digest[i] >> 4];
    text[2 * i + 1] = kHex[digest[i] & 15];
  }
  return text;
}

}  // namespace vrd
