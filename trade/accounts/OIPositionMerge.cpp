/*
 * Folds a list of position entries into one entry per position. MergePositions feeds the entries
 * in order to MergeInto, which looks for a match with SamePosition and either adds the figures to
 * it or appends the entry. Accounts are not compared, so the list should hold one account's
 * entries.
 */
#include "trade/accounts/OIPositionMerge.h"

#include <algorithm>

#include "ext/trade/DealConstants.h"
#include "trade/accounts/AccountReportConstants.h"

namespace {

bool SingleLeg(int tradeType) {
  return tradeType == kOITradeFutures || tradeType == kOITradeOptions || tradeType == kOITradeAll;
}

// Both legs' figures are merged for these deal kinds.
bool MergesSecondLeg(int dealType) { return dealType == kDealTypeOptionPair || dealType == kDealTypeFuturesCombo; }

// The quantity-weighted average of two prices; a sum of 0 keeps the first (no division by zero).
double Weighted(int qtyA, double priceA, int qtyB, double priceB) {
  // Summed in 64 bits, so two large int quantities cannot overflow here.
  const long long sum = static_cast<long long>(qtyA) + qtyB;
  if (sum == 0) return priceA;
  return (static_cast<double>(qtyA) * priceA + static_cast<double>(qtyB) * priceB) / static_cast<double>(sum);
}

}  // namespace

bool IsTwoLegPosition(int tradeType) {
  return tradeType == kOITradeOptionPair || tradeType == kOITradeFuturesSpread;
}

bool SamePosition(const COrder& a, const COrder& b) {
  // An unlisted trade type never matches, even against an identical entry, so such entries stay
  // separate rows.
  if (a.tradeType != b.tradeType || (!SingleLeg(a.tradeType) && !IsTwoLegPosition(a.tradeType))) return false;
  if (a.side != b.side || a.symbolId != b.symbolId) return false;
  // The second leg counts only for two-leg types; whatever a single-leg entry holds there does not
  // split a position.
  if (IsTwoLegPosition(a.tradeType) && (a.side2 != b.side2 || a.symbolId2 != b.symbolId2)) return false;
  return a.currency == b.currency && a.openClose == b.openClose;
}

void MergeInto(std::vector<COrder>& merged, const COrder& entry) {
  auto found = std::find_if(merged.begin(), merged.end(), [&](const COrder& p) { return SamePosition(p, entry); });
  if (found == merged.end()) {
    merged.push_back(entry);
    return;
  }
  COrder& p = *found;
  p.position.date = std::max(p.position.date, entry.position.date);
  p.time = p.position.date;
  // The average must be taken before the quantity grows. 2 at 100 and 3 at 110 give 530 / 5 = 106;
  // with the quantity already at 5 the result would be 830 / 8 = 103.75.
  p.avgPrice = Weighted(p.quantity, p.avgPrice, entry.quantity, entry.avgPrice);
  p.quantity += entry.quantity;
  p.position.profit += entry.position.profit;
  p.position.second += entry.position.second;
  p.position.extra += entry.position.extra;
  p.openClose = entry.openClose;
  // The deal kind of the entry that came first decides, as SamePosition does not compare it. For
  // other kinds the second leg's figures remain those of that first entry.
  if (!MergesSecondLeg(p.dealType)) return;
  // As with the first leg, the average precedes the sum of the quantities.
  p.position.avgPrice2 = Weighted(p.position.quantity2, p.position.avgPrice2, entry.position.quantity2,
                                  entry.position.avgPrice2);
  p.position.quantity2 += entry.position.quantity2;
  p.position.profit2 += entry.position.profit2;
  p.position.second2 += entry.position.second2;
  p.position.extra2 += entry.position.extra2;
}

std::vector<COrder> MergePositions(const std::vector<COrder>& entries) {
  std::vector<COrder> merged;
  for (const COrder& entry : entries) MergeInto(merged, entry);
  return merged;
}
