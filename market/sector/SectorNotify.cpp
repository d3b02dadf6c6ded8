/*
 * Decides from a notification's type and raw payload bytes whether a quote changed; unknown types
 * and a null payload give FALSE.
 */
#include "market/sector/SectorNotify.h"

#include <cstdint>
#include <cstring>

#include "ext/symbols/SymbolConstants.h"

BOOL NotifyTouchesQuote(int type, const void* payload) {
  if (payload == nullptr) return FALSE;
  const auto* bytes = static_cast<const unsigned char*>(payload);
  if (type == kHqsQuoteOrTick || type == kHqsTick) {
    std::int32_t count = 0;
    std::memcpy(&count, bytes + kSectorNotifyCountOffset, sizeof(count));
    // A count of 30 is read as 22, ending at byte 67; a negative one skips the loop.
    if (count > kSectorNotifyMaxCodes) count = kSectorNotifyMaxCodes;
    for (int i = 0; i < count; ++i) {
      std::int16_t code = 0;
      std::memcpy(&code, bytes + kSectorNotifyCodesOffset + i * static_cast<int>(sizeof(code)), sizeof(code));
      if (code == kSectorNotifyQuoteCode) return TRUE;
    }
    return FALSE;
  }
  if (type == kHqsListQuote) {
    // This type holds a 16-bit flag where the others hold their count.
    std::int16_t flag = 0;
    std::memcpy(&flag, bytes + kSectorNotifyCountOffset, sizeof(flag));
    return flag == kSectorNotifyQuoteCode ? TRUE : FALSE;
  }
  return FALSE;
}
