// Message texts of any bytes: never a crash, and every map keeps to what its part of the text holds: a header
// only when a 0x05 follows the first byte, a body only after exactly one 0x05, and no field text with white
// space at either end or a separator inside.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "util/MsgFieldMap.h"

namespace {

void CheckTexts(const MsgFieldMap& map) {
  for (const auto& [number, text] : map) {
    (void)number;
    if (text.find_first_of("\x05\x06\x07") != std::string::npos) std::abort();
    if (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                          std::isspace(static_cast<unsigned char>(text.back()))))
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t first = text.find('\x05');
  const bool hasHeader = first != std::string::npos && first != 0;
  const bool oneBody = hasHeader && text.find('\x05', first + 1) == std::string::npos;
  std::unique_ptr<MsgFieldMap> header = ParseMsgFieldMap(text);
  std::unique_ptr<MsgFieldMap> body = ParseMsgBodyFieldMap(text);
  if ((header != nullptr) != hasHeader) std::abort();
  if (body != nullptr && !oneBody) std::abort();
  // A body with a text after the 0x05 always gives a map, even one without a field.
  if (oneBody && first + 1 < text.size() && body == nullptr) std::abort();
  if (header) CheckTexts(*header);
  if (body) CheckTexts(*body);
  return 0;
}
