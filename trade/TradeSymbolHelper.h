#pragma once
// Carries a click on a quote field of a window inside the trade input to the trade input: checks that the
// symbol can be traded on the active trade service, and either only says a click would be taken (showing the
// trade cursor) or builds an order for the symbol and hands it to the input. Lives for one call on the caller's
// stack; the target is not owned.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

class COrder;
class CStockKey;
class CTradePaneBase;

class CTradeSymbolHelper {
 public:
  virtual ~CTradeSymbolHelper() = default;

  void SetTarget(CTradePaneBase* target) { target_ = target; }
  CTradePaneBase* GetTarget() const { return target_; }

  // The click on field of the symbol's quote: TRUE when it is (checkOnly) or was taken.
  BOOL SendSymbolToTrade(const CStockKey* symbol, int field, int checkOnly);
  // Builds the order a click on field would hand to the input; FALSE when the click is not taken.
  BOOL BuildOrder(const CStockKey& symbol, int field, COrder* order);

  // The market-data connection state the clicks need (2 or 3); handed down at start-up. Without one, no click
  // is taken.
  using QuoteConnState = std::function<int()>;
  static void SetQuoteConnState(QuoteConnState state);

  // The trade cursor's resource id.
  static constexpr int kTradeCursor = 999;
  // The price of an order whose quote shows no value.
  static constexpr double kNoPrice = -2147483648.0;

 private:
  CTradePaneBase* target_ = nullptr;
};
