/*
 * Holds the legs of an option and futures strategy, values them through COptionCalcEng and keeps
 * the resulting curves, value ranges, statistics and break-even points. m_legs and m_items run in
 * parallel: entry i of m_items is the calculator's input for leg i, so both must be changed
 * together. Items are snapshots of their orders, and a changed order counts only after
 * RefreshItem() or UpdatePrice(). Neither these nor adding or removing a leg recomputes the
 * curves; that takes a call to Calculate(), which hands the calculator's output to TakeSeries().
 */
#include "trade/strategy/AnaList.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "ext/trade/DealConstants.h"
#include "ext/trade/FutOptSymbolArray.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/SymbolInfoFutOpt.h"

namespace {

using OptionCalcEng::COptionCalcEng;
// The option class whose dividend points the option legs are valued with.
constexpr const char* kDpsClass = "TXO";

}  // namespace

CAnaList::CAnaList() : m_strategy(kStrategyWidth, kStrategyColour) { ResetRanges(); }

CAnaList::~CAnaList() = default;

COrderDraw* CAnaList::AddLeg(COrder* order, COLORREF colour) {
  if (order == nullptr) return nullptr;
  m_legs.push_back(std::make_unique<COrderDraw>(order, colour));
  m_items.push_back(ItemOf(*order));
  // The list keeps ownership of the leg; the returned pointer is valid until that leg is removed
  // or the list is destroyed.
  return m_legs.back().get();
}

BOOL CAnaList::RemoveLeg(const COrder* order) {
  const int index = IndexOf(order);
  if (index < 0) return FALSE;
  m_legs.erase(m_legs.begin() + index);
  m_items.erase(m_items.begin() + index);
  return TRUE;
}

COrderDraw* CAnaList::GetLeg(int index) const {
  return index >= 0 && index < GetLegCount() ? m_legs[static_cast<size_t>(index)].get() : nullptr;
}

// Legs are matched by the order's address, not its contents, so an equal copy of an order is not
// found.
int CAnaList::IndexOf(const COrder* order) const {
  for (size_t i = 0; i < m_legs.size(); ++i)
    if (m_legs[i]->GetOrder() == order) return static_cast<int>(i);
  return -1;
}

// Translates an order into the calculator's input. A market order has no price of its own and
// takes the symbol's current one, or 0 without a stock manager. A contract missing from the tables
// gets multiplier 1 and keeps the initial strike and call values.
CAnaList::Item CAnaList::ItemOf(const COrder& order) {
  Item item{};
  const bool option = order.dealType == kDealTypeOption;
  item.kind = option ? COptionCalcEng::kKindOption : COptionCalcEng::kKindFutures;
  item.bought = order.side == kOrderSideBuy ? 1 : 0;
  CStockMgr2* mgr = StockMgr();
  item.price = order.priceKind == kOrderPriceMarket ? (mgr != nullptr ? mgr->GetPriceNow(order.symbolId) : 0)
                                                    : order.price;
  item.quantity = order.quantity;
  const CFutOptSymbolArray& table = option ? CStockMgr2::arrOption : CStockMgr2::arrFutures;
  const CSymbolInfoFutOpt* info = table.GetFutOptSymbolInfo(order.symbolId);
  const CStrikeMonth* month = info != nullptr ? table.GetStrikeMonth(info) : nullptr;
  if (option && info != nullptr) {
    item.call = info->m_nCall;
    item.strike = static_cast<int>(CStockMgr2::Str2Dbl(info->m_strStrike));
  }
  // A contract the tables do not list yet is valued by its own quote.
  const std::string& symbol = info != nullptr ? info->m_strSymbolID : order.symbolId;
  item.days = CStockMgr2::RemainDay(mgr != nullptr ? mgr->GetPoolStockKey(symbol) : nullptr);
  item.multiplier = month != nullptr ? month->m_nMultiplier : 1;
  if (option && info != nullptr && mgr != nullptr) item.dps = mgr->GetOptionDPS(kDpsClass, info->m_nYear, info->m_nMonth);
  return item;
}

// Tells a mere price move from a change of the contract or position: two items alike except for
// prices 100 and 105 are equal here but not in SameItem().
bool CAnaList::SameButPrice(const Item& a, const Item& b) {
  return a.kind == b.kind && a.bought == b.bought && a.quantity == b.quantity && a.call == b.call &&
         a.strike == b.strike && a.days == b.days && a.multiplier == b.multiplier && a.dps == b.dps;
}

bool CAnaList::SameItem(const Item& a, const Item& b) { return SameButPrice(a, b) && a.price == b.price; }

BOOL CAnaList::RefreshItem(const COrder* order) {
  const int index = IndexOf(order);
  if (index < 0) return FALSE;
  m_items[static_cast<size_t>(index)] = ItemOf(*order);
  return TRUE;
}

BOOL CAnaList::UpdatePrice(const COrder* order) {
  const int index = IndexOf(order);
  if (index < 0) return FALSE;
  CStockMgr2* mgr = StockMgr();
  // Touches the price alone and skips the table lookups of ItemOf(), so a changed quantity, side
  // or contract needs RefreshItem() instead.
  m_items[static_cast<size_t>(index)].price =
      order->priceKind == kOrderPriceMarket ? (mgr != nullptr ? mgr->GetPriceNow(order->symbolId) : 0) : order->price;
  return TRUE;
}

void CAnaList::RefreshSymbolPrices(const std::string& symbol, double priceNow) {
  for (size_t i = 0; i < m_legs.size(); ++i) {
    const COrder* order = m_legs[i]->GetOrder();
    // Several legs may share the symbol, so the loop goes on after a match. Legs with a price of
    // their own keep it.
    if (order->symbolId == symbol && order->priceKind == kOrderPriceMarket) m_items[i].price = priceNow;
  }
}

int CAnaList::MinRemainDays() const {
  int days = kNoDays;
  for (const Item& item : m_items) days = std::min(days, item.days);
  return days;
}

void CAnaList::ResetRanges() {
  // The maxima start at the smallest positive double, so a range is never below that tiny value.
  m_min.fill(DBL_MAX);
  m_max.fill(DBL_MIN);
}

void CAnaList::ClearPoints() {
  for (auto& leg : m_legs) leg->Line().Points().clear();
  m_strategy.Points().clear();
  m_stats.fill(0);
  m_breakEvens.clear();
}

// Gives the largest distance from zero in a series: a range of -300 to 120 yields 300. A series
// that is zero throughout has low 0 and high still DBL_MIN, which the last line turns into 0.
double CAnaList::Magnitude(int series) const {
  const double low = GetMin(series);
  const double high = GetMax(series);
  if (low == DBL_MAX) return 0;  // nothing computed
  const double m = std::max(std::fabs(low), std::fabs(high));
  return m <= DBL_MIN ? 0 : m;
}

const CAnaGraphicLine* CAnaList::ReferenceCurve() const {
  if (m_curve == kCurveAll || m_curve == kCurveStrategy) return &m_strategy;
  // GetLeg() checks the range, so a selection pointing past the last leg gives null rather than a
  // wrong curve.
  const COrderDraw* leg = GetLeg(m_curve - kCurveFirstLeg);
  return leg != nullptr ? &leg->Line() : nullptr;
}

AnaCalcResult CAnaList::Calculate(double price, double vol1, double vol2, double parameter, int days) {
  // Clearing comes before the empty check, so that a strategy without legs does not keep showing
  // its former curves.
  ClearPoints();
  ResetRanges();
  if (m_legs.empty()) return AnaCalcResult();
  // Without a given number of days the leg that expires first decides: legs with 12 and 40 days
  // are valued over 12. A negative count is raised to 0.
  if (days < 1) days = MinRemainDays();
  if (days < 0) days = 0;
  double low = 0;
  double high = 0;
  OptionCalcEng::CurveSeries* profitsOut = nullptr;
  OptionCalcEng::GreekSeries* greeksOut = nullptr;
  std::unique_ptr<OptionCalcEng::StatData> stat(COptionCalcEng::CalcStrategyStat(
      GetLegCount(), m_items.data(), price, vol1, vol2, parameter, m_priceStep, &low, &high, TRUE, days,
      &profitsOut, &greeksOut));
  // The calculator hands over three objects, and these pointers free them on return. That is
  // possible because TakeSeries() copies what it needs.
  std::unique_ptr<OptionCalcEng::CurveSeries> profits(profitsOut);
  std::unique_ptr<OptionCalcEng::GreekSeries> greeks(greeksOut);
  return TakeSeries(price, low, high, profits.get(), greeks.get(), stat.get());
}

AnaCalcResult CAnaList::TakeSeries(double price, double low, double high, const OptionCalcEng::CurveSeries* profits,
                                   const OptionCalcEng::GreekSeries* greeks, const OptionCalcEng::StatData* stat) {
  AnaCalcResult result;
  // Points are appended below, so the lists must be empty or old and new points would mix and the
  // greeks would land on the wrong ones.
  ClearPoints();
  ResetRanges();
  m_lowPrice = low;
  m_highPrice = high;
  // The curves in the calculator's order: the legs, then the strategy.
  std::vector<CAnaGraphicLine*> curves;
  for (auto& leg : m_legs) curves.push_back(&leg->Line());
  curves.push_back(&m_strategy);
  // Finds the calculated point closest to the asked price. On a tie the lower one stays, because
  // the comparison is strict: with low 100, step 10 and price 105, points 100 and 110 are both 5
  // away and index 0 is kept.
  const int target = static_cast<int>(price + 0.5);
  int nearest = -1;
  // There must be one curve per leg plus the strategy's, so two legs need three. If not, no points
  // are made and nearest stays -1, which also skips the greeks.
  if (profits != nullptr && profits->count > 0 && profits->curves >= static_cast<int>(curves.size())) {
    int bestDistance = INT_MAX;
    for (int i = 0; i < profits->count; ++i) {
      const int at = static_cast<int>(low + i * m_priceStep);
      if (std::abs(at - target) < bestDistance) {
        bestDistance = std::abs(at - target);
        nearest = i;
      }
    }
    for (size_t c = 0; c < curves.size(); ++c) {
      for (int i = 0; i < profits->count; ++i) {
        AnaPoint point;
        point.index = i;
        point.price = static_cast<int>(low + i * m_priceStep);
        point.profit = profits->At(static_cast<int>(c), i);
        m_min[kAnaSeriesProfit] = std::min(m_min[kAnaSeriesProfit], point.profit);
        m_max[kAnaSeriesProfit] = std::max(m_max[kAnaSeriesProfit], point.profit);
        curves[c]->Points().push_back(point);
      }
    }
  }
  if (greeks != nullptr && nearest >= 0) {
    for (int k = 0; k < kAnaGreekCount; ++k) {
      const OptionCalcEng::CurveSeries& g = greeks->greeks[k];
      // The greeks are written into points the profit loop created, so a series of another length
      // would index past them and is left out.
      if (g.count != profits->count || g.curves < static_cast<int>(curves.size())) continue;
      for (size_t c = 0; c < curves.size(); ++c) {
        for (int i = 0; i < g.count; ++i) {
          const double v = g.At(static_cast<int>(c), i);
          curves[c]->Points()[static_cast<size_t>(i)].greeks[static_cast<size_t>(k)] = v;
          // Series 0 is the profit, hence greek k is kept in range 1 + k.
          m_min[1 + k] = std::min(m_min[1 + k], v);
          m_max[1 + k] = std::max(m_max[1 + k], v);
        }
        const double atPrice = g.At(static_cast<int>(c), nearest);
        // The last curve is the whole strategy; its values at the nearest point become the
        // result's greeks.
        if (c + 1 == curves.size()) {
          result.greeks[static_cast<size_t>(k)] = atPrice;
          result.hasGreeks = true;
        } else if (k == 0) {
          // The first greek also sums up the legs' exposure, split by sign with both sums kept
          // positive: quantity 2, value -0.4 and multiplier 50 give -40, which adds 40 to
          // shortSum.
          const Item& item = m_items[c];
          const double exposure = item.quantity * atPrice * item.multiplier;
          if (exposure > 0) result.longSum += exposure;
          if (exposure < 0) result.shortSum += -exposure;
        }
      }
    }
  }
  if (stat != nullptr) {
    // Depends on the statistics alone, so a result can count as calculated even though its curves
    // were left out above.
    result.calculated = true;
    std::copy(std::begin(stat->values), std::end(stat->values), m_stats.begin());
    m_breakEvens.assign(stat->breakEvens, stat->breakEvens + stat->breakEvenCount);
  }
  return result;
}
