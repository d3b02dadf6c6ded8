#pragma once
// The checks a listed order passes before a multi-order list sends it, in their fixed order: the first that
// fails names the message the user sees and the tag of the log line.

#include "platform/core/WinTypes.h"

class COrder;
class CStockKey;

struct ListOrderCheck {
  UINT message = 0;        // 0: the order may be sent
  const char* tag = "";    // the log line's tag
  bool Passed() const { return message == 0; }
};

// key: the symbol's quote key (null: none); emergingUnit: the trading unit of an emerging stock's symbol as
// the trade library counts it (read only for emerging orders).
ListOrderCheck CheckListOrderForSend(const COrder& order, const CStockKey* key, int emergingUnit);
// Whether a price of 0 leaves the order without a price (a market or special price order has none to give).
bool ListOrderLacksPrice(const COrder& order);
