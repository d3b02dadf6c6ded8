/*
 * Declares four overlays that share one base class and are used through its virtual calls:
 * Calculate fills an object's state, and Draw and FormatValueText rely on it afterwards. Two of
 * them keep their main result in members of their own, m_points and m_bins, which Calculate
 * rebuilds. The other two write the per-bar outputs of the base, so their values are found by
 * position.
 */
#pragma once
// The main-chart overlays beyond a per-bar formula: the Ichimoku cloud (lines shifted in time and the cloud
// between the leading lines), the zigzag of turning points, the price-volume histogram and the control-cost line.

#include <vector>

#include "ta/Overlays.h"
#include "ta/TARoutines.h"

// The Ichimoku lines over positions [first, end) of `positions` positions with `barCount` bars of data.
bool CalcIKH(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int positions, int first, int end,
             int barCount);

class CTADataIKH : public CTAOverlayBase {
 public:
  using CTAOverlayBase::CTAOverlayBase;
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  int GetRequiredBars() const override;
  int GetForwardShift() const override { return GetParamCount() >= 3 ? GetParam(1) : 0; }
  int GetBackwardShift() const override { return GetParamCount() >= 3 ? GetParam(1) : 0; }
  // Indexes 5 and 6 are not lines: they give 262 and 263, the two colours Draw uses for the band.
  COLORREF GetLineColor(int line) const override { return line >= 0 && line <= 6 ? GetColor(257 + line) : GetColor(0); }
  std::string GetName(int line, int symbolType) const override;
  int GetLineCount() const override { return 5; }
  int GetChartKind() const override { return 5; }
  void Draw(TADrawBlock& block) override;

 private:
  // Set by Calculate; Draw skips undated positions below it.
  int m_positions = 0;
};

// One corner of the zigzag. The list is kept in ascending bar order, and its last entry can sit on
// the newest bar, where it is still provisional.
struct TATurningPoint {
  int bar;
  // In scaled units: 12345 stands for 123.45 at two price decimals.
  double price;
  int direction;  // -1 a peak, +1 a trough
};

// Draw needs at least two points, so until a leg exists nothing appears.
class CTADataZIGZAG : public CTAOverlayBase {
 public:
  using CTAOverlayBase::CTAOverlayBase;
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  int GetForwardShift() const override { return ta::FIXED_REQUIRED_BARS; }
  COLORREF GetLineColor(int) const override { return GetColor(ta::CLR_TEXT); }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 1; }
  void FormatValueText(const CTASymbolInfo* attr, int callerInt, std::string& text, double value, int barIndex,
                       int priceDecimals, bool twoDecimals) const override;
  void Draw(TADrawBlock& block) override;
  const std::vector<TATurningPoint>& GetTurningPoints() const { return m_points; }

  // Calculate calls these steps with w = 1 and takes -1 as "no mark", so an override has to keep
  // that meaning.
  virtual void MarkHighs(const TABarList& bars, std::vector<double>& marks, int w, int first, int end) const;
  virtual void MarkLows(const TABarList& bars, std::vector<double>& marks, int w, int first, int end) const;
  virtual double GetTurn(const std::vector<double>& marks, int w, int i) const;
  virtual void ClipPoint(int& x1, int& y1, int x2, int y2, const CRect& rect) const;
  virtual int YAtX(int x1, int y1, int x2, int y2, int x) const;
  virtual int XAtY(int x1, int y1, int x2, int y2, int y) const;
  void BuildTurningPoints(const TABarList& bars, const std::vector<double>& pivots, const std::vector<int>& dirs,
                          int start, int barCount);

 private:
  double Price(const CTABar& bar) const;
  std::vector<TATurningPoint> m_points;
};

// The lower edge belongs to the bin and the upper edge to the next one; only the last bin includes
// both.
struct TAPriceBin {
  double low;
  double high;
  double volume;
};

class CTADataPVHAccum : public CTAOverlayBase {
 public:
  using CTAOverlayBase::CTAOverlayBase;
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                   int width) override;
  bool IsLastValueChanged(const TABarList& bars) override;
  int GetRequiredBars() const override { return 0; }
  COLORREF GetLineColor(int) const override { return GetColor(ta::CLR_TEXT); }
  bool HasOwnDrawPass() const override { return true; }
  std::string GetName(int line, int symbolType) const override;
  void FormatValueText(const CTASymbolInfo* attr, int callerInt, std::string& text, double value, int line,
                       int priceDecimals, bool twoDecimals) const override;
  int GetLineCount() const override { return 1; }
  int GetChartKind() const override { return 0; }
  // The bins as bars from the left edge of the price scale, the one holding the last close marked.
  void Draw(TADrawBlock& block) override;
  const std::vector<TAPriceBin>& GetBins() const { return m_bins; }

 private:
  std::vector<TAPriceBin> m_bins;
  // The close that IsLastValueChanged compares with. Both it and a Calculate that fills bins
  // update it.
  int32_t m_lastClose = MISSING_INT;
};

// Its values come ready-made in each bar's extra 0; Calculate only scales them to price units.
class CTADataCtrlCost : public CTAOverlayBase {
 public:
  using CTAOverlayBase::CTAOverlayBase;
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  int GetRequiredBars() const override { return CTASubBase::GetRequiredBars(); }
  bool EnumLines(std::string*& cursor) override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 1; }
  void Draw(TADrawBlock& block) override;
};
