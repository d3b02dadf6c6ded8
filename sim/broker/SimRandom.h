#pragma once
// The simulated broker's random keys and tokens: as hard to guess as a broker's own.

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <string>
#include <vector>

#include "platform/core/StrFormat.h"

// bytes random bytes in lower-case hex; empty when the system gives no random bytes.
inline std::string SimRandomHex(int bytes) {
  std::vector<unsigned char> raw(static_cast<size_t>(bytes));
  if (RAND_bytes(raw.data(), bytes) != 1) return std::string();
  std::string hex;
  for (unsigned char b : raw) hex += StrFormat("%02x", b);
  OPENSSL_cleanse(raw.data(), raw.size());
  return hex;
}
