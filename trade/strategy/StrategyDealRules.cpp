/*
 * Turns orders, positions and results into new values and keeps no state between calls. A leg is
 * filled by InitStrategyLeg and changes its price type through ApplyLegPriceKind; later it goes
 * into RecordLegsToStore as a signed quantity and a price, or through StrategyOrdersToSend as a
 * copy. The merging, comparison and profit functions work on plain structs that their callers
 * fill. Results land in the return value or in the caller's order, vector or store.
 */
#include "trade/strategy/StrategyDealRules.h"

#include <algorithm>
#include <array>

#include "ext/symbols/StockKey.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OptSymbolList.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "trade/strategy/StrategyMgr.h"

namespace {

constexpr std::array<const char*, 2> kOptionClasses = {"TXO", "TXON"};
constexpr std::array<const char*, 4> kFuturesClasses = {"FITX", "FIMTX", "FITXN", "FIMTXN"};

bool SamePosition(const StrategyPosition& a, const StrategyPosition& b) {
  if (a.kind != b.kind) return false;
  // Single contracts compare only the first symbol and side, so whatever stands in the second pair
  // cannot keep two equal positions apart. Combinations compare both pairs in order: the same two
  // contracts listed the other way round count as different.
  const bool single = a.kind == 5 || a.kind == 6;
  if (single) return a.symbol == b.symbol && a.side == b.side;
  return a.symbol == b.symbol && a.side == b.side && a.symbol2 == b.symbol2 && a.side2 == b.side2;
}

}  // namespace

int NewLegOpenClose(const CTradePriceSetting* setting, bool option) {
  // An option leg ignores the setting altogether, and a null setting counts as no preset.
  if (option || setting == nullptr) return kOrderOpenCloseAuto;
  return setting->PresetOpenClose() == kOrderOpenClosePresetOther ? kOrderOpenClosePresetOther : kOrderOpenCloseAuto;
}

void InitStrategyLeg(COrder* order, const std::string& symbol, const std::string& name, char side, bool option,
                     int quantity, const CTradePriceSetting* setting) {
  order->flag = kOrderFlagStrategyLeg;
  order->dealType = option ? kDealTypeOption : kDealTypeFutures;
  order->tradeType = option ? kStrategyTradeKindOption : kStrategyTradeKindFutures;
  order->symbolId = symbol;
  order->symbolName = name;
  order->side = side;
  order->quantity = std::max(quantity, kStrategyLegMinQuantity);
  order->openClose = NewLegOpenClose(setting, option);
  order->condition = kOrderConditionIOC;
  order->priceKind = kOrderPriceLimit;
}

std::vector<char> ConditionChoices(int priceKind) {
  if (priceKind == kOrderPriceMarket) return {kOrderConditionIOC, kOrderConditionFOK};
  return {kOrderConditionROD, kOrderConditionIOC, kOrderConditionFOK};
}

void ApplyLegPriceKind(COrder* order, int priceKind) {
  if (priceKind == kOrderPriceMarket) {
    order->priceKind = kOrderPriceMarket;
    order->price = 0;
    // ROD is not among the ConditionChoices of a market order, so it has to change here; IOC and
    // FOK stay as they were.
    if (order->condition == kOrderConditionROD) order->condition = kOrderConditionIOC;
    return;
  }
  order->priceKind = kOrderPriceLimit;
  order->price = order->currentPrice;
  // Going back to a limit price overwrites the condition too, even a FOK chosen earlier.
  order->condition = kOrderConditionROD;
}

bool IsFixedLegContract(const CStockKey* key) {
  constexpr int kFixedAttrNumber = 3;
  constexpr size_t kFixedAttrSkip = 2;
  if (key == nullptr) return false;
  std::string text;
  key->GetExtendAttr(kFixedAttrNumber, text);
  // Text of two characters or fewer has no items after the skipped prefix, and substr would throw
  // on text shorter than the skip.
  if (text.size() <= kFixedAttrSkip) return false;
  std::map<std::string, std::string> items;
  if (!CStockKey::ParseExtAttr(text.substr(kFixedAttrSkip), items)) return false;
  return items.count("V7") != 0 && items.count("V5") != 0 && items.count("V6") != 0;
}

int ClampLegQuantity(int quantity) { return std::clamp(quantity, kStrategyLegMinQuantity, kStrategyLegMaxQuantity); }

int MultiplyLegQuantity(int quantity, int multiplier) {
  if (multiplier == 1) return 1;
  // A product below 1 is raised to 1 and one above 1000 is cut: 300 times 4 gives 1000.
  return ClampLegQuantity(quantity * multiplier);
}

bool IsStrategyClass(int symbolType, const std::string& classCode) {
  // The whole code must match once blanks are trimmed and case is ignored: " txo " passes as an
  // option, while "TXO" with the futures type does not.
  const std::string code = TrimWhitespace(classCode);
  if (symbolType == kFutOptTypeOption)
    return std::any_of(kOptionClasses.begin(), kOptionClasses.end(), [&](const char* c) { return EqualsNoCase(code, c); });
  if (symbolType == kFutOptTypeFutures)
    return std::any_of(kFuturesClasses.begin(), kFuturesClasses.end(), [&](const char* c) { return EqualsNoCase(code, c); });
  return false;
}

int StrategyUnitVolume(const COrder& order) { return order.side == kOrderSideSell ? -order.quantity : order.quantity; }

// ApplyLegPriceKind sets a market order's own price to 0, so recording that field would give the
// strategy an entry price of 0.
double StrategyUnitPrice(const COrder& order) {
  return order.priceKind == kOrderPriceMarket ? order.currentPrice : order.price;
}

std::vector<std::string> RecordLegsToStore(const std::vector<const COrder*>& legs, int date, CStrategyMgr* store) {
  std::vector<std::string> made;
  if (store == nullptr) return made;
  // Maps a group text to the key of the strategy made for it. It lives for one call only, so a
  // later call with the same group text starts a new strategy. Legs grouped A, none, A, none make
  // three strategies: one holding both A legs and one for each of the others.
  std::map<std::string, std::string> byGroup;
  for (const COrder* leg : legs) {
    if (leg == nullptr) continue;
    CStrategyRecord* strategy = nullptr;
    if (!leg->strategyGroup.empty()) {
      const auto found = byGroup.find(leg->strategyGroup);
      if (found != byGroup.end()) strategy = store->FindByKey(found->second);
    }
    if (strategy == nullptr) {
      const std::string key = store->AddStrategy(new CStrategyRecord(date, 0, 0));
      strategy = store->FindByKey(key);
      // A record the store cannot find again is neither reported nor remembered for its group; the
      // leg is skipped, and the next leg of that group tries anew.
      if (strategy == nullptr) continue;
      made.push_back(key);
      if (!leg->strategyGroup.empty()) byGroup[leg->strategyGroup] = key;
    }
    strategy->AddUnit(leg->symbolId, StrategyUnitVolume(*leg), StrategyUnitPrice(*leg));
  }
  return made;
}

std::vector<StrategyPosition> MergePositions(const std::vector<StrategyPosition>& positions) {
  std::vector<StrategyPosition> merged;
  for (const StrategyPosition& position : positions) {
    // The first position of a kind keeps its place and collects the later quantities: 2 and 3 of
    // one contract and side become a single entry of 5.
    auto same = std::find_if(merged.begin(), merged.end(),
                             [&](const StrategyPosition& m) { return SamePosition(m, position); });
    if (same != merged.end())
      same->quantity += position.quantity;
    else
      merged.push_back(position);
  }
  return merged;
}

double StrategyProfitLoss(const std::vector<TrackedLeg>& legs) {
  double sum = 0;
  // The signed volume makes a falling price a gain for a sold leg. With multiplier 50, two bought
  // at 100 and now at 110 give 1000, one sold at 80 and now at 70 gives 500, together 1500.
  for (const TrackedLeg& leg : legs) sum += leg.multiplier * (leg.current - leg.entry) * leg.volume;
  return sum;
}

namespace {
constexpr double kTrackNearShare = 0.8;
constexpr unsigned long kTrackWhite = 0xFFFFFFul;
// Colours as Windows writes them (0x00BBGGRR).
constexpr unsigned long Rgb(int r, int g, int b) {
  // Red goes into the lowest byte, so Rgb(254, 194, 194) becomes 0xC2C2FE.
  return static_cast<unsigned long>(r) | (static_cast<unsigned long>(g) << 8) | (static_cast<unsigned long>(b) << 16);
}
}  // namespace

// A limit of 0 means not set, and the stop loss is given as a positive amount. The full limit is
// tested before its 80 % share, which would otherwise catch it as well. With target 1000 and stop
// loss 500, a result of 850 is light red, 1000 red, -450 light green and -500 dark green.
TrackColors ProfitLossColors(double target, double stopLoss, double result) {
  if (target != 0 && result >= target) return {kTrackWhite, Rgb(255, 0, 0)};
  if (target != 0 && result >= kTrackNearShare * target) return {kTrackWhite, Rgb(254, 194, 194)};
  if (stopLoss == 0) return {};
  if (result <= -stopLoss) return {kTrackWhite, Rgb(0, 128, 0)};
  if (result <= -kTrackNearShare * stopLoss) return {kTrackWhite, Rgb(187, 255, 187)};
  return {};
}

TrackStatus ProfitLossStatus(double target, double stopLoss, double result) {
  if (target != 0 && result >= kTrackNearShare * target) return TrackStatus::kNearTarget;
  if (stopLoss != 0 && result <= -kTrackNearShare * stopLoss) return TrackStatus::kNearStopLoss;
  // Reached with one limit still set when the result is near neither; only two zero limits count
  // as having none.
  if (target == 0 && stopLoss == 0) return TrackStatus::kNoLimits;
  return TrackStatus::kNone;
}

bool StrategyOrdersToSend(const std::vector<COrder>& legs, bool reverse, std::vector<COrder>* out) {
  // Collected apart from the caller's vector, so a leg with another side leaves *out as it was
  // instead of half filled.
  std::vector<COrder> made;
  for (const COrder& leg : legs) {
    if (leg.side != kOrderSideBuy && leg.side != kOrderSideSell) return false;
    made.push_back(leg);
    if (reverse) made.back().side = leg.side == kOrderSideBuy ? kOrderSideSell : kOrderSideBuy;
  }
  *out = std::move(made);
  return true;
}

// Scans the whole list, so the items need not be sorted by strike. From 17100 among 17000, 17100,
// 17300 and 17500, going up gives 17300 and going down gives 17000.
CSymbolInfoFutOpt* NextStrike(const COptSymbolList& list, const CSymbolInfoFutOpt& contract, bool up) {
  const double strike = CStockMgr2::Str2Dbl(contract.m_strStrike);
  CSymbolInfoFutOpt* best = nullptr;
  double bestStrike = 0;
  for (CSymbolInfoFutOpt* option : list.Items()) {
    if (option == nullptr || (option->m_nCall != 0) != (contract.m_nCall != 0)) continue;
    const double at = CStockMgr2::Str2Dbl(option->m_strStrike);
    const bool beyond = up ? at > strike : at < strike;
    if (!beyond) continue;
    // The strict comparison keeps the first item when two share the nearest strike.
    if (best == nullptr || (up ? at < bestStrike : at > bestStrike)) {
      best = option;
      bestStrike = at;
    }
  }
  return best;
}

void AddToComparison(std::vector<PositionCompare>* entries, const std::string& symbol, char side, int held,
                     int needed) {
  for (PositionCompare& entry : *entries) {
    if (entry.symbol != symbol || entry.side != side) continue;
    // Both amounts add up, so held and needed quantities can come from separate calls that pass 0
    // for the other.
    entry.held += held;
    entry.needed += needed;
    return;
  }
  entries->push_back({symbol, side, held, needed});
}

bool ComparisonColour(const PositionCompare& entry, COLORREF* colour) {
  // With equal quantities *colour is left unwritten; the caller may use it only after true.
  if (entry.held == entry.needed) return false;
  *colour = entry.held < entry.needed ? kCompareHeldShort : kCompareHeldOver;
  return true;
}
