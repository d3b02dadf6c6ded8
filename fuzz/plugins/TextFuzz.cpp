// The transport's text encodings and the log masking over arbitrary bytes: URL decoding never grows a text and
// undoes URL encoding, Base64 has its exact length and alphabet, and masking keeps every byte around what it
// masks (a text without "=", ":", "<" or "%" comes back unchanged).
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <string>
#include <string_view>

#include "plugins/tradeservice/KVLog.h"
#include "plugins/tradeservice/TextEncodings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string decoded = UrlDecode(input);
  if (decoded.size() > size || decoded.find('\0') != std::string::npos) std::abort();
  const std::string_view beforeNul = input.substr(0, std::min(input.find('\0'), input.size()));
  if (UrlDecode(UrlEncode(beforeNul)) != beforeNul) std::abort();

  std::string base64;
  if (!Base64Encode(data, size, base64) || base64.size() != (size + 2) / 3 * 4) std::abort();
  if (base64.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") !=
      std::string::npos) {
    std::abort();
  }

  const std::string masked = MaskLogSecrets(std::string(input));
  if (input.find_first_of("=:<%") == std::string_view::npos && masked != input) std::abort();
  return 0;
}
