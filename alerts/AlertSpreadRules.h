#pragma once
// The tick-size rules the alert list shows prices by: a price shows only the decimals its rule's tick at that price
// has (a stock trading in steps of 0.5 shows one decimal, in steps of 5 none), so the list reads as the exchange
// quotes. The table comes whole from the quote library and is reloaded when the library says its tables changed.

#include <memory>
#include <string>

#include "ext/marketdata/HQSpreadRules.h"

class CAlertSpreadRules {
 public:
  // Reads the library's table in place of the one held; an empty table when the library fails.
  void Load();
  // Takes a table as the library hands it out (ownership and all); open upper bounds become the largest integer.
  void Adopt(HQSpreadRule* rules, int count);
  int Count() const { return count_; }
  // The rule of that number; null when the table has none.
  const HQSpreadRule* Find(int number) const;

  // The decimals a scaled price v (v / 10^decimals) shows under a rule: its shift less the tick's trailing zeros.
  static int ShownDecimals(const HQSpreadRule& rule, long long v, int decimals);

 private:
  std::unique_ptr<HQSpreadRule[]> rules_;
  int count_ = 0;
};

// A price as the alert list shows it: at the symbol's decimals, or, under a rule (market not 0), at the rule's
// decimals for that price, cut (not rounded) to them.
std::string AlertPriceText(double value, int decimals, const HQSpreadRule* rule);
