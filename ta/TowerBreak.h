#pragma once
// The block charts of the closes: the tower (id 1020), whose trend turns only when the close breaks out of the
// last P1 bars' range, and the three-line break (id 1031), which draws a new line only beyond the last line's
// end and a reversal only beyond all of the last P1 lines.

#include "ta/Oscillator.h"

// Tower slots: 0 block start (the previous close), 1 the close, 2 state (1 rising, 2 falling, 3 none yet).
bool CalcTWR(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
// Break slots: 0 top, 1 bottom, 2 kind (1 rising line, 2 falling, 3 none), 3 start and 4 end of the last line,
// 5 1 when this bar drew a line, else -1.
bool CalcTLB(const TABarList& bars, TAOutputList& outputs, const TAParams& params);
bool RecalcTLB(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcTLBLines(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);

class CTADataTWR : public CTAOscillator {
 public:
  CTADataTWR(const CTAIndexArgument& argument, ITAOwner* owner, unsigned compare = CMP_HIGH | CMP_LOW)
      : CTAOscillator(argument, owner, compare) {}
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcTWR(bars, m_outputs, GetParams(), start, end);
  }
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  std::string GetName(int line, int symbolType) const override;
  COLORREF GetLineColor(int barIndex) const override;
  int GetChartKind() const override { return 2; }
  void LayoutTitle(TATitleBlock& block) override;
  int FormatValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                       std::string* cursor, int flag, bool withUnit) override;
  void BuildValueScale(const CTASymbolInfo* attr, double& maximum, double& minimum, double& step,
                       const CRect& chart, int textHeight, int priceDecimals, int callerInt, bool zeroLine) override;
  void Draw(TADrawBlock& block) override;
  // The trend word of a bar: no state, still rising, still falling, turned up, turned down.
  virtual void GetTrendText(int barIndex, std::string& text) const;

 protected:
  static unsigned TrendId(double current, double previous);
  virtual bool IsBreak() const { return false; }
};

class CTADataTLB : public CTADataTWR {
 public:
  CTADataTLB(const CTAIndexArgument& argument, ITAOwner* owner) : CTADataTWR(argument, owner, CMP_CLOSE) {}
  bool CalcFull(const TABarList& bars) override { return CalcTLB(bars, m_outputs, GetParams()); }
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return RecalcTLB(bars, m_outputs, GetParams(), start, end);
  }
  void GetTrendText(int barIndex, std::string& text) const override;
  void DrawNoData(CDC* dc, const CRect& rect, CFont* font) override;
  // Whether an output of [first, last] drew a line; true for an empty range.
  bool HasLines(int first, int last) const;

 protected:
  bool IsBreak() const override { return true; }
};
