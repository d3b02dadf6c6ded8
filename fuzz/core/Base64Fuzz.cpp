// Base64: only canonical padded text decodes, and it encodes back to itself; any bytes encode to text that
// decodes back to them.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ext/base/KvcUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string decoded = "not cleared";
  if (CKvcUtil::Base64Dec(input, decoded)) {
    if (CKvcUtil::Base64Enc(decoded) != input) std::abort();
  } else if (!decoded.empty()) {
    std::abort();
  }
  std::string back;
  if (!CKvcUtil::Base64Dec(CKvcUtil::Base64Enc(input), back) || back != input) std::abort();
  return 0;
}
