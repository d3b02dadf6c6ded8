#pragma once
// The price scale of an intraday chart: which range the price panel shows (the day's limits, a range grown from
// the day's minute prices and benchmarks in rounded percentage steps, or a fixed percentage around the reference),
// which prices get a label, how wide the label column is, and the input of the price-to-row mapping.

#include <string>

#include "platform/ui/Rect.h"
#include "tick/chartcalc/ChartCalcConstants.h"
#include "tick/chartcalc/TickChartCalcRect.h"
#include "tick/chartcalc/TickChartLabelBase.h"
#include "tick/chartcalc/TickChartMap.h"

class CWnd;

class CTickChartCalcPrice : public CTickChartLabelBase {
 public:
  // Binds the calculator and its own layout.
  void SetData(CStockKey* key, CTickModeData* settings);

  // Recomputes top and bottom (both 0 when no range is found); changed is set when either moved.
  bool CalcRange(int& changed, const CBenchKeys* benchmarkKeys);
  // Recomputes the label prices for the price panel of a client rectangle (of the owner window).
  bool CalcLabels(CDC* dc, const CRect& client);
  bool CalcLabels(CDC* dc, const CWnd* owner);
  bool CalcLabelWidth(CDC* dc);

  void GetRange(int& top, int& bottom) const {
    top = m_top;
    bottom = m_bottom;
  }
  // Ten slots; 0 is an empty one.
  void GetLabels(int labels[chartcalc::kPriceLabelSlots]) const;
  int GetLabelWidth() const { return m_labelWidth; }

  // The input of CTickChartMap::ValueToY for a price panel: the rectangles above and below the reference row (or
  // the whole panel, single), the range and the reference. False when the range or the reference is not valid.
  bool GetPriceMapping(const CRect& panel, CRect& upper, CRect& lower, int& top, int& bottom, int& reference,
                       bool& single) const;
  // The split kind (symmetric, split or single) and the rule of the scale kind; false without settings.
  bool GetSplitKind(int& kind, int& rule) const;
  // The reference row of a panel and the rectangles above and below it.
  bool CalcSplit(int reference, const CRect& panel, CRect& upper, CRect& lower, int& row) const;
  void SetMap(const CTickChartMap& map) { m_map = map; }

  // Whether the labels show the change from the reference in percent; false without settings.
  bool IsPercentLabel(bool& percent) const;
  // Whether the price line is drawn in three colours by direction (also without settings).
  bool IsDirectionColored() const;
  bool IsIndexLike() const;

  // The reference price: field 6, else the first minute price; the missing value without either.
  static int GetRefPrice(const CStockKey* key);
  // The reference price as text; empty when it is missing.
  void FormatRefPrice(const CStockKey* key, std::string& text) const;
  // An index price keeping about four integer digits; false without a symbol.
  bool FormatIndexPrice(int price, std::string& text, bool extraDigit) const;
  // A price between grid prices with two more decimals, unless the shorter text says the same.
  bool FormatCursorPrice(double price, std::string& text) const;

 private:
  int SymbolClass() const;
  void ScaleKind(int& rule, int& cls) const;
  bool LimitRange();
  bool PercentRange();
  bool AutoRange(int cls, const CBenchKeys* benchmarkKeys);
  bool TableA(int r, int& top, int& bottom) const;
  bool TableB(int r, int& top, int& bottom) const;
  bool ActualSpan(int& top, int& bottom) const;
  void FloorBottom(int& bottom) const;
  void AlignType17(int& top, int& bottom) const;
  int Spread(int price) const;
  int Field(int field) const;

  int m_top = 0;
  int m_bottom = 0;
  int m_labels[chartcalc::kPriceLabelSlots] = {};
  int m_labelWidth = 0;
  CTickChartMap m_map;
  CTickChartCalcRect m_rect;
};
