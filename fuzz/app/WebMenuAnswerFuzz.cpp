// The broker's answer to a web-menu query names the page the menu entry opens: whatever the text, reading it
// gives an address taken from it, trimmed, or none.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/WebMenuAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string address = WebMenuAnswerAddress(text);
  if (address.size() > text.size()) __builtin_trap();
  if (!address.empty() && (address.front() == ' ' || address.back() == '\n')) __builtin_trap();
  return 0;
}
