#include "platform/core/Guid.h"

#include <random>

#include "platform/core/StrFormat.h"

namespace {

// The version and variant bits of a random GUID.
constexpr uint16_t kGuidVersionMask = 0x0FFF;
constexpr uint16_t kGuidVersion4 = 0x4000;
constexpr uint8_t kGuidVariantMask = 0x3F;
constexpr uint8_t kGuidVariantRfc = 0x80;

}  // namespace

GUID CoCreateGuid() {
  std::random_device source;
  GUID guid;
  guid.Data1 = source();
  const uint32_t words = source();
  guid.Data2 = static_cast<uint16_t>(words);
  guid.Data3 = static_cast<uint16_t>(((words >> 16) & kGuidVersionMask) | kGuidVersion4);
  for (size_t i = 0; i < sizeof(guid.Data4); i += 4) {
    const uint32_t value = source();
    for (size_t b = 0; b < 4; ++b) guid.Data4[i + b] = static_cast<uint8_t>(value >> (8 * b));
  }
  guid.Data4[0] = static_cast<uint8_t>((guid.Data4[0] & kGuidVariantMask) | kGuidVariantRfc);
  return guid;
}

std::string FormatGuidText(const GUID& g) {
  return StrFormat("%08lX-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X", static_cast<unsigned long>(g.Data1),
                   static_cast<unsigned>(g.Data2), static_cast<unsigned>(g.Data3), g.Data4[0], g.Data4[1], g.Data4[2],
                   g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
}
