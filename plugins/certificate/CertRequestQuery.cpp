/*
 * Supplies the text steps of building a request query: cutting an input into fields,
 * percent-encoding a value and hashing a text. The functions share no state, and each returns a
 * new string.
 */
#include "plugins/certificate/CertRequestQuery.h"

#include <openssl/evp.h>

#include "ext/secucomp/WideString.h"
#include "platform/core/StrFormat.h"

// "a#b" split at '#' gives "b" for index 1 and an empty text for index 2.
std::string ExtractSubString(std::string_view text, int index, char separator) {
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    const size_t next = text.find(separator, start);
    if (next == std::string_view::npos) return {};
    start = next + 1;
  }
  const size_t end = text.find(separator, start);
  return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string EncodeQueryValue(std::string_view value) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 0x7F; 0xE5 becomes "%E5".
  for (unsigned char c : value) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string Sha256Utf16LeHex(std::string_view utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t unit : units) {
    // Low byte first, whatever the machine's own order: U+53F0 adds F0, then 53.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) hex += StrFormat("%02x", digest[i]);
  return hex;
}
