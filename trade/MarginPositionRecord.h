#pragma once
// MarginPositionRecord: one margin position of an account (a margin purchase or a short sale) as the margin
// queries bring it, and the maintenance ratio the margin report rows compute anew from the symbol's current price.

#include <cstdint>
#include <string>

#include <vector>

class CStockAttr;
class CStockkeyPoolMgr;

struct MarginPositionRecord {
  // The trade code of the symbol.
  std::string symbol;
  // Shares.
  int quantity = 0;
  // 5 margin purchase, 6 short sale (the credit kinds of OrderReportRecord.h).
  int kind = 0;
  // Seconds since 1970; 0 or less: none.
  std::int64_t date = 0;
  double collateral = 0;
  double guarantee = 0;
  // The maintenance ratio in percent as the query delivered it.
  double ratio = 0;
  // The matched price, shown by the detail rows.
  double price = 0;
};

// The maintenance ratio in percent at the symbol's current price (its integer value; without an attribute the
// value counts as the price): a margin purchase's worth over its collateral, a short sale's guarantee and
// collateral over its worth. 0, which the rows leave empty, for another kind, a divisor of 0 or a symbol without a
// current price.
double ComputeMaintenanceRatio(const MarginPositionRecord& record, const CStockAttr* attr, int currentPrice);
// The ratio as its cell shows it: "%.2f" and "%", empty for 0.
std::string FormatMaintenanceRatio(double ratio);
// The whole account's maintenance ratio over its margin positions (a fraction, not a percent): the margin
// purchases' worth and the short sales' guarantee and collateral over the purchases' collateral and the sales'
// worth, each position's symbol added to the pool and priced at its key's trade price (0 without one). 0 when
// the divisor is 0.
double GetAccountRatio(const std::vector<MarginPositionRecord>& positions, CStockkeyPoolMgr& pool);
