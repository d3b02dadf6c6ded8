#pragma once
// The oscillators built on a bar's true range: the directional indicators with ADX (DMI), their difference
// (DMI oscillator), the average true range (ATR) and the high's rise over the previous close (HLO).

#include "ta/Oscillator.h"

// DMI slots: 0 +DI, 1 -DI, 2 ADX; 3 ADX again, 4 smoothed +DM, 5 smoothed -DM, 6 smoothed true range (the three
// sums in single precision, as the indicator always showed them).
bool CalcDMI(const TABarList& bars, TAOutputList& outputs, const TAParams& params);
bool RecalcDMI(const TABarList& bars, int barCount, TAOutputList& outputs, const TAParams& params, int start,
               int end);
bool CalcDMIOsc(const TABarList& bars, TAOutputList& outputs, const TAParams& params);
bool RecalcDMIOsc(const TABarList& bars, int barCount, TAOutputList& outputs, const TAParams& params, int start,
                  int end);
// Slot 0 the true range against bar i - parameter 1.
bool CalcTrueRange(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
// Slot 0 the average of the last P1 true ranges, slot 3 the true range, slot 4 the running sum.
bool CalcATR(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcHLO(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);

class CTADataDMI : public CTAOscillator {
 public:
  CTADataDMI(const CTAIndexArgument& argument, ITAOwner* owner)
      : CTAOscillator(argument, owner, CMP_OPEN | CMP_HIGH | CMP_LOW | CMP_CLOSE) {}
  bool CalcFull(const TABarList& bars) override { return CalcDMI(bars, m_outputs, GetParams()); }
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return RecalcDMI(bars, m_barCount, m_outputs, GetParams(), start, end);
  }
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 3; }
};

class CTADataDMIOsc : public CTAOscillator {
 public:
  CTADataDMIOsc(const CTAIndexArgument& argument, ITAOwner* owner)
      : CTAOscillator(argument, owner, CMP_OPEN | CMP_HIGH | CMP_LOW | CMP_CLOSE) {}
  bool CalcFull(const TABarList& bars) override { return CalcDMIOsc(bars, m_outputs, GetParams()); }
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return RecalcDMIOsc(bars, m_barCount, m_outputs, GetParams(), start, end);
  }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 1; }
};

class CTADataATR : public CTAOscillator {
 public:
  CTADataATR(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, 0) {
    m_askChanged = false;
    m_recordOnCalculate = false;
  }
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcATR(bars, m_outputs, GetParams(), start, end);
  }
  bool IsLastValueChanged(const TABarList&) override { return false; }
  bool IsValidValue(double value, int) const override { return value != MISSING_VALUE && value >= 0; }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 1; }
};

class CTADataHLO : public CTAOscillator {
 public:
  CTADataHLO(const CTAIndexArgument& argument, ITAOwner* owner)
      : CTAOscillator(argument, owner, CMP_HIGH | CMP_LOW | CMP_CLOSE) {}
  bool CalcFull(const TABarList& bars) override;
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcHLO(bars, m_outputs, GetParams(), start, end);
  }
  std::string GetName(int, int) const override { return NameText(); }
  int GetChartKind() const override { return 1; }
};
