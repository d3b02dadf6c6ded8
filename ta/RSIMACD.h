#pragma once
// The two most used oscillators: RSI with its two periods and MACD with DIF, signal and OSC.

#include "ta/Oscillator.h"

// Slots: 0 RSI(P1), 1 RSI(P2), 2 missing, 3 U1, 4 U2, 5 D1, 6 D2 (the smoothed up and down moves).
bool CalcRSI(const TABarList& bars, TAOutputList& outputs, const TAParams& params);
bool RecalcRSI(const TABarList& bars, int barCount, TAOutputList& outputs, const TAParams& params, int start, int end);
// Slots: 0 DIF, 1 signal, 2 DIF - signal, 3 fast average, 4 slow average, 5 signal average.
bool CalcMACD(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);

class CTADataRSI : public CTAOscillator {
 public:
  CTADataRSI(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, CMP_CLOSE) {}
  bool CalcFull(const TABarList& bars) override;
  bool CalcRange(const TABarList& bars, int start, int end) override;
  int GetRequiredBars() const override;
  bool IsValidValue(double value, int) const override { return value >= 0 && value <= 100; }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 2; }
};

class CTADataMACD : public CTAOscillator {
 public:
  CTADataMACD(const CTAIndexArgument& argument, ITAOwner* owner)
      : CTAOscillator(argument, owner, CMP_HIGH | CMP_LOW | CMP_CLOSE) {}
  bool CalcRange(const TABarList& bars, int start, int end) override;
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  bool AllowsNegativeScale(const CTASymbolInfo*) const override { return true; }
  COLORREF GetLineColor(int line) const override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 14; }
};
