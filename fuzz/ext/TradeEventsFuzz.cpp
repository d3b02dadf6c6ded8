// A trade server's event page answer from arbitrary bytes, as the event follower reads it: never a crash; every
// event handed on is an order (4, one order, the other slots empty) or a fill (5, marked for the fill reports) of
// the service, its texts ending inside their fields, and the newest event number moves only when the answer names
// one.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ext/trade/TSEventFollower.h"

namespace {

constexpr const char* kFuzzTsid = "SIMO";

template <std::size_t N>
void MustEnd(const char (&field)[N]) {
  if (std::memchr(field, '\0', N) == nullptr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string answer(reinterpret_cast<const char*>(data), size);
  constexpr long long kUnset = -12345;
  long long last = kUnset;
  int events = 0;
  CTSEventFollower::ReadEvents(kFuzzTsid, answer, &last, [&](int type, const HVP_NOTIFY& payload) {
    ++events;
    if (type != HVP_NOTIFY_ORDER && type != HVP_NOTIFY_MATCH) std::abort();
    if (std::strcmp(payload.tsid, kFuzzTsid) != 0) std::abort();
    MustEnd(payload.account);
    if (type == HVP_NOTIFY_ORDER) {
      // One event names one order: the other slots stay empty.
      if (payload.order.count != 1) std::abort();
      for (int i = 0; i < HVP_NOTIFY_MAX_ORDERS; ++i) MustEnd(payload.order.orderId[i]);
      for (int i = 1; i < HVP_NOTIFY_MAX_ORDERS; ++i) {
        if (payload.order.orderId[i][0] != '\0' || payload.order.tradeType[i] != 0 || payload.order.tdate[i] != 0 ||
            payload.order.flag[i] != 0) {
          std::abort();
        }
      }
    } else {
      MustEnd(payload.match.id1), MustEnd(payload.match.id2), MustEnd(payload.match.orderNo);
      // Every match event is a fill the fill reports refresh for.
      if (payload.match.refresh != HVP_NOTIFY_REFRESH_FILL) std::abort();
    }
  });
  // Events come only with the answer's newest number.
  if (events > 0 && last == kUnset) std::abort();
  if (last != kUnset && answer.find("Last") == std::string::npos) std::abort();
  return 0;
}
