#pragma once
// What a trade input (the mini trade dialog) offers the quote windows inside it: whether a symbol can be traded
// on the active trade service, the order it holds, and the taking of an order built from a clicked quote.

#include <string>

#include "platform/core/WinTypes.h"

class COrder;

class CTradePaneBase {
 public:
  virtual ~CTradePaneBase() = default;
  // Whether the symbol's market (the text after its first '.', the whole text without one) is one of the
  // active trade service's markets, compared exactly.
  virtual BOOL IsSupportedSymbol(const std::string& symbol);
  // The active trade service's id; empty without a deal manager.
  virtual std::string GetActiveTSID();
  // The side a click that names none takes: 'N'.
  virtual int GetDefaultSide();
  // The order the input holds; none here.
  virtual COrder* GetCurrentOrder();
  // Takes an order built for it (the input copies what it keeps); nothing here.
  virtual void OnTradeOrder(COrder* order);
};
