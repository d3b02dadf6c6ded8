#include "ext/login/PasswordHash.h"

#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

std::string ToHex(const unsigned char* data, std::size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 0x0F]);
  }
  return out;
}

bool FromHex(const std::string& hex, std::vector<unsigned char>* out) {
  if (hex.size() % 2 != 0) return false;
  out->clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
      char c = hex[i + k];
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else return false;
      value = value * 16 + digit;
    }
    out->push_back(static_cast<unsigned char>(value));
  }
  return true;
}

bool Derive(const std::string& password, const std::vector<unsigned char>& salt, int iterations,
            unsigned char* out, int outSize) {
  return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), iterations, EVP_sha256(), outSize, out) == 1;
}

}  // namespace

bool CPasswordHash::Make(const std::string& password, int iterations, std::string* saltHex, std::string* hashHex) {
  if (iterations < 1 || saltHex == nullptr || hashHex == nullptr) return false;
  std::vector<unsigned char> salt(kSaltBytes);
  if (RAND_bytes(salt.data(), kSaltBytes) != 1) return false;
  unsigned char hash[kHashBytes];
  if (!Derive(password, salt, iterations, hash, kHashBytes)) return false;
  *saltHex = ToHex(salt.data(), salt.size());
  *hashHex = ToHex(hash, kHashBytes);
  OPENSSL_cleanse(hash, sizeof(hash));
  return true;
}

bool CPasswordHash::Verify(const std::string& password, const std::string& saltHex, const std::string& hashHex,
                           int iterations) {
  std::vector<unsigned char> salt;
  std::vector<unsigned char> stored;
  if (iterations < 1 || !FromHex(saltHex, &salt) || salt.empty() || !FromHex(hashHex, &stored) ||
      stored.size() != static_cast<std::size_t>(kHashBytes)) {
    return false;
  }
  unsigned char hash[kHashBytes];
  if (!Derive(password, salt, iterations, hash, kHashBytes)) return false;
  bool same = CRYPTO_memcmp(hash, stored.data(), kHashBytes) == 0;
  OPENSSL_cleanse(hash, sizeof(hash));
  return same;
}
