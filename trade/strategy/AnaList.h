#pragma once
// The analysis model of a strategy's ticked legs: each leg's order (owned by its view) with its curve, the
// option calculator's item of every leg, the whole strategy's curve, the value ranges of the six series, the
// price range of the points and the statistics of the last calculation. The analysis pane fills it, the payoff
// graph and the numerical list draw it; no window is needed to compute it.

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ext/trade/OptionCalcEng.h"
#include "trade/strategy/AnaGraphicLine.h"

class COrder;

// A leg of the analysis: its order and its curve.
class COrderDraw {
 public:
  COrderDraw(COrder* order, COLORREF colour) : m_order(order), m_line(kLegWidth, colour) {}
  COrder* GetOrder() const { return m_order; }
  CAnaGraphicLine& Line() { return m_line; }
  const CAnaGraphicLine& Line() const { return m_line; }
  static constexpr int kLegWidth = 1;

 private:
  COrder* m_order;
  CAnaGraphicLine m_line;
};

// The curve selection: every curve, the strategy's alone, or leg k alone (k + kCurveFirstLeg).
constexpr int kCurveAll = 0;
constexpr int kCurveStrategy = 1;
constexpr int kCurveFirstLeg = 2;

// What one calculation found at the point nearest the underlying's price.
struct AnaCalcResult {
  bool calculated = false;   // the calculator answered
  bool hasGreeks = false;    // greek values stand at the nearest point
  std::array<double, kAnaGreekCount> greeks{};  // the strategy's greeks there
  double longSum = 0;        // quantity x first greek x multiplier of the legs where it is positive
  double shortSum = 0;       // and its magnitude where negative
};

class CAnaList {
 public:
  using Item = OptionCalcEng::COptionCalcEng::Item;
  static constexpr COLORREF kStrategyColour = RGB(255, 0, 0);
  static constexpr int kStrategyWidth = 2;
  static constexpr int kNoDays = INT_MAX;

  CAnaList();
  ~CAnaList();
  CAnaList(const CAnaList&) = delete;
  CAnaList& operator=(const CAnaList&) = delete;

  // ---- legs ----
  COrderDraw* AddLeg(COrder* order, COLORREF colour);
  BOOL RemoveLeg(const COrder* order);
  int GetLegCount() const { return static_cast<int>(m_legs.size()); }
  COrderDraw* GetLeg(int index) const;
  int IndexOf(const COrder* order) const;
  const std::vector<Item>& Items() const { return m_items; }
  // The calculator's item of a leg: its kind, side, price (the current price at market), quantity, and from
  // the trading model's contract tables its call or put, strike, days left, multiplier and dividend points.
  static Item ItemOf(const COrder& order);
  void SetItem(int index, const Item& item) { m_items[static_cast<size_t>(index)] = item; }
  // Whether two items value a leg alike, and whether they differ in the price alone.
  static bool SameItem(const Item& a, const Item& b);
  static bool SameButPrice(const Item& a, const Item& b);
  // The leg's item read again from its order; FALSE when the model does not hold the order.
  BOOL RefreshItem(const COrder* order);
  // The leg's item takes the order's price (its current price at market); nothing is recomputed.
  BOOL UpdatePrice(const COrder* order);
  // Market-price legs of the symbol take its price now.
  void RefreshSymbolPrices(const std::string& symbol, double priceNow);
  // The fewest days left of the legs; kNoDays without legs.
  int MinRemainDays() const;

  // ---- calculation ----
  // Fills the curves, ranges and statistics for the underlying at price with the two volatilities, the
  // calculator's parameter and the days the curves are drawn at (below 1: the fewest days of the legs).
  AnaCalcResult Calculate(double price, double vol1, double vol2, double parameter, int days);
  // Takes the calculator's answer for the underlying at price: the points from low to high of every curve
  // (each leg's, then the strategy's), their greeks and the statistics; any of the three may be missing.
  AnaCalcResult TakeSeries(double price, double low, double high, const OptionCalcEng::CurveSeries* profits,
                           const OptionCalcEng::GreekSeries* greeks, const OptionCalcEng::StatData* stat);
  // Empties every curve, the statistics and the break-even prices.
  void ClearPoints();

  CAnaGraphicLine& StrategyCurve() { return m_strategy; }
  const CAnaGraphicLine& StrategyCurve() const { return m_strategy; }
  // The curve the tip and the list follow: the strategy's for kCurveAll and kCurveStrategy, else the leg's
  // (null when there is no such leg).
  const CAnaGraphicLine* ReferenceCurve() const;
  double GetMin(int series) const { return m_min[static_cast<size_t>(series)]; }
  double GetMax(int series) const { return m_max[static_cast<size_t>(series)]; }
  // The larger magnitude of the series' range; 0 when every value is 0 (or nothing was computed).
  double Magnitude(int series) const;
  double GetLowPrice() const { return m_lowPrice; }
  double GetHighPrice() const { return m_highPrice; }
  double GetPriceStep() const { return m_priceStep; }
  const std::array<double, OptionCalcEng::kStatCount>& Stats() const { return m_stats; }
  const std::vector<double>& BreakEvens() const { return m_breakEvens; }

  int GetSeries() const { return m_series; }
  void SetSeries(int series) { m_series = series; }
  int GetCurveSelection() const { return m_curve; }
  void SetCurveSelection(int curve) { m_curve = curve; }

 private:
  void ResetRanges();

  std::vector<std::unique_ptr<COrderDraw>> m_legs;
  std::vector<Item> m_items;
  CAnaGraphicLine m_strategy;
  double m_priceStep = 1;
  std::array<double, kAnaSeriesCount> m_min{};
  std::array<double, kAnaSeriesCount> m_max{};
  double m_lowPrice = 0;
  double m_highPrice = 0;
  std::array<double, OptionCalcEng::kStatCount> m_stats{};
  std::vector<double> m_breakEvens;
  int m_series = kAnaSeriesProfit;
  int m_curve = kCurveAll;
};
