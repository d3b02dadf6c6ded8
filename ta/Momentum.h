/*
 * Declares the functions that fill output slots from bars, and the calculator classes that wrap
 * them. A class passes its m_outputs and parameters to its function through CalcRange, and adds
 * line names, a chart kind and, where needed, its own count of required bars. CTADataMAOsc also
 * overrides Calculate and Recalculate, because its result has to be converted to price units after
 * the sums are computed.
 */
#pragma once
// The momentum and bias oscillators: Bias (three periods, id 1007; a difference of two, id 1008), the moving-
// average oscillator, momentum with its average, acceleration, the psychological line, Williams %R and CCI.

#include "ta/Oscillator.h"

// These functions write into existing entries and never grow the list. They return false for an
// empty bar list, and CalcMTM also for a period below 1; a missing value is no failure.
bool CalcBias(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcBiasDiff(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
// Reads the entry before start, whose slots 1 and 2 must hold the raw sums of that bar or
// MISSING_VALUE.
bool CalcMAOsc(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcMTM(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcACC(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcPsy(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcWil(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcCCI(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
// The simple average of values[first, end) over w entries into averages; a window holding a missing value
// gives a missing average.
void CalcArraySMA(const std::vector<double>& values, std::vector<double>& averages, int first, int end, int w);

// Serves two ids. CalcRange, GetName, GetChartKind and NameId each branch on GetIndexID, so they
// have to be changed together.
class CTADataBias : public CTAOscillator {
 public:
  CTADataBias(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, CMP_CLOSE) {}
  bool CalcRange(const TABarList& bars, int start, int end) override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return GetIndexID() == ta::IND_BIAS ? 3 : 1; }
  unsigned NameId() const override { return GetIndexID() == ta::IND_BIAS ? 44107 : 44108; }
};

// Slot 0 ends up in price units while slots 1 and 2 stay in raw units as running sums.
class CTADataMAOsc : public CTAOscillator {
 public:
  CTADataMAOsc(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, CMP_CLOSE) {
    // Calculate in this class calls RecordNewest itself, once slot 0 has been scaled.
    m_recordOnCalculate = false;
  }
  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                   int width) override;
  // Leaves slot 0 in raw units; the conversion happens in Calculate and Recalculate.
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcMAOsc(bars, m_outputs, GetParams(), start, end);
  }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 1; }

 private:
  // Must run once for each freshly calculated range, as it overwrites slot 0 with the scaled
  // value.
  void ToPrice(const CTASymbolInfo* attr, int start, int end);
};

class CTADataMTM : public CTAOscillator {
 public:
  CTADataMTM(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, CMP_CLOSE) {}
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcMTM(bars, m_outputs, GetParams(), start, end);
  }
  // The first average needs n differences, and the oldest of them reaches back n more bars: a
  // period of 10 has its first average at index 19, the 20th bar.
  int GetRequiredBars() const override { return 2 * GetParam(0); }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 2; }
};

class CTADataACC : public CTAOscillator {
 public:
  CTADataACC(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, CMP_CLOSE) {}
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcACC(bars, m_outputs, GetParams(), start, end);
  }
  // The formula reads the close 2 * n bars back, plus the current one: a period of 5 needs 11
  // bars.
  int GetRequiredBars() const override { return 2 * GetParam(0) + 1; }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 1; }
};

class CTADataPsy : public CTAOscillator {
 public:
  CTADataPsy(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, CMP_CLOSE) {}
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcPsy(bars, m_outputs, GetParams(), start, end);
  }
  // One bar more than the base count, because the first close in the window is compared with the
  // close before it.
  int GetRequiredBars() const override { return CTASubBase::GetRequiredBars() + 1; }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 2; }
};

class CTADataWil : public CTAOscillator {
 public:
  // The mask lists high, low and close, the three bar fields CalcWil reads.
  CTADataWil(const CTAIndexArgument& argument, ITAOwner* owner)
      : CTAOscillator(argument, owner, CMP_HIGH | CMP_LOW | CMP_CLOSE) {}
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcWil(bars, m_outputs, GetParams(), start, end);
  }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 3; }
};

class CTADataCCI : public CTAOscillator {
 public:
  CTADataCCI(const CTAIndexArgument& argument, ITAOwner* owner)
      : CTAOscillator(argument, owner, CMP_CLOSE | CMP_HIGH | CMP_LOW) {}
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcCCI(bars, m_outputs, GetParams(), start, end);
  }
  // Two windows overlapping in one bar: the averages fill the first and the deviations the second.
  // A base count of 14 gives 27, and index 26 is the first with a value when the run starts at bar
  // 0.
  int GetRequiredBars() const override { return 2 * CTASubBase::GetRequiredBars() - 1; }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 3; }
};
