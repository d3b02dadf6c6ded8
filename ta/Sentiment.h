/*
 * Declares the sentiment and accumulation routines and the calculator classes that run them on
 * their own output lists. AR, BR and ADO can be computed over part of the bars. ADI cannot, since
 * its line depends on a sum from the first bar and on the reference index, so each recalculation
 * is a full one. The band width class keeps a second calculator and a stored position count
 * between calls.
 */
#pragma once
// The sentiment and accumulation oscillators: AR and BR (buying against selling energy), the one-bar
// accumulation/distribution oscillator, the cumulative A/D line and the Bollinger band width with its average.

#include <memory>

#include "ta/Oscillator.h"

// A forward declaration is enough because the class below holds it only through a shared_ptr.
class CTADataBBands;

// These three return false only for an empty bar list; a bar without usable prices does not fail
// the run.
bool CalcAR(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcBR(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcADO(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
// Slot 0 the A/D line re-based to 0 at the anchor bar (chosen from the reference index modulo P1), slot 1 the
// cumulative value.
bool CalcADI(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int referenceIndex);

class CTADataAR : public CTAOscillator {
 public:
  // Flags the three prices that the AR sums use.
  CTADataAR(const CTAIndexArgument& argument, ITAOwner* owner)
      : CTAOscillator(argument, owner, CMP_HIGH | CMP_LOW | CMP_OPEN) {}
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcAR(bars, m_outputs, GetParams(), start, end);
  }
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 1; }
};

class CTADataBR : public CTAOscillator {
 public:
  // The BR sums measure high and low against the previous close, so close is flagged in place of
  // open.
  CTADataBR(const CTAIndexArgument& argument, ITAOwner* owner)
      : CTAOscillator(argument, owner, CMP_HIGH | CMP_LOW | CMP_CLOSE) {}
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcBR(bars, m_outputs, GetParams(), start, end);
  }
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 1; }
};

class CTADataADO : public CTAOscillator {
 public:
  CTADataADO(const CTAIndexArgument& argument, ITAOwner* owner)
      : CTAOscillator(argument, owner, CMP_OPEN | CMP_CLOSE | CMP_HIGH | CMP_LOW) {}
  bool CalcFull(const TABarList& bars) override {
    return CalcADO(bars, m_outputs, GetParams(), 0, static_cast<int>(m_outputs.size()));
  }
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcADO(bars, m_outputs, GetParams(), start, end);
  }
  // Accepts 0, which is a real reading: a bar that opens at its high and closes at its low gives
  // exactly that.
  bool IsValidValue(double value, int) const override { return value >= 0; }
  std::string GetName(int, int) const override { return "A/D-Osc"; }
  int GetChartKind() const override { return 1; }
};

class CTADataADI : public CTAOscillator {
 public:
  CTADataADI(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, 0) {
    m_recordOnCalculate = false;
  }
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  // Ignores the count of changed bars and runs everything again. A new reference index can move
  // the anchor, and that shifts the whole line, not just its newest bars.
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int,
                   int width) override {
    return Calculate(attr, bars, positions, refIndex, width);
  }
  // Refuses a partial run, because neither the anchor nor the decimals needed for scaling reach
  // this call.
  bool CalcRange(const TABarList&, int, int) override { return false; }
  bool IsLastValueChanged(const TABarList&) override { return false; }
  // The line is measured from its anchor, so zero and negative values are ordinary readings.
  bool IsValidValue(double, int) const override { return true; }
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  std::string GetName(int, int) const override { return NameText(); }
  int GetChartKind() const override { return 1; }
};

class CTADataBandB : public CTAOscillator {
 public:
  CTADataBandB(const CTAIndexArgument& argument, ITAOwner* owner);
  ~CTADataBandB() override;
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                   int width) override;
  // Works with the position count of the latest Calculate or Recalculate, so one of them has to
  // come first.
  bool CalcRange(const TABarList& bars, int start, int end) override;
  int GetRequiredBars() const override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 2; }
  unsigned NameId() const override { return GetIndexID() == ta::IND_BAND_B ? 44263 : 0; }

 private:
  // Does the work for both full and ranged runs, writing the width to slot 0 and its average to
  // slot 1.
  bool CalcBandB(const TABarList& bars, int positions, int start, int end);
  // The band list: the Bollinger bands the width is taken from, then the width's average in slot 0.
  std::shared_ptr<CTADataBBands> m_bands;
  // Caps the number of bars CalcBandB uses; the initial 0 leaves it none.
  int m_positions = 0;
};
