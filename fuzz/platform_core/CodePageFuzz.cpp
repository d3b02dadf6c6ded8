// Code-page conversion both ways over arbitrary bytes: never a crash, always valid UTF-8 out of ToUtf8, and a
// cut that never exceeds its byte budget nor leaves the text's start.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/CodePage.h"

namespace {

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (CodePage cp : {CodePage::Big5, CodePage::Gbk}) {
    if (!IsValidUtf8(ToUtf8(input, cp))) std::abort();
    const std::string bytes = FromUtf8(input, cp, Unmappable::XmlReference);
    (void)ToUtf8(bytes, cp);
    const size_t budget = size / 2;
    const std::string cut = CutToCodePageBytes(input, cp, budget);
    if (input.substr(0, cut.size()) != cut) std::abort();
    if (CodePageByteLength(cut, cp) > budget) std::abort();
  }
  return 0;
}
