/*
 * Connects eight oscillator routines to the calculator interface of CTAOscillator. A shared base
 * fixes the constructor arguments and a default chart kind, and each derived class forwards its
 * bars, its output list and its parameters to a free routine. That routine writes straight into
 * m_outputs, so the classes keep no results of their own. TRIX, VHF and WAD also replace the full
 * run, while the other classes supply only the ranged one.
 */
#pragma once
// The second group of oscillators: DPO, the mass index, the momentum oscillator, the rate of change, TRIX, the
// vertical horizontal filter, Williams accumulation/distribution and the moving-average momentum.

#include <algorithm>

#include "ta/Oscillator.h"

bool CalcDPO(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end);
bool CalcMAM(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end);
bool CalcMI(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end);
bool CalcMO(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end);
bool CalcRC(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end);
bool CalcTRIX(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end);
bool CalcVHF(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int first, int end);
bool CalcWAD(const TABarList& bars, TAOutputList& outputs, int start);
bool CalcWADRange(const TABarList& bars, TAOutputList& outputs, int first, int end);

// What the eight share: the ranged form runs whenever fewer bars changed than the data set holds.
class CTASecondOscillator : public CTAOscillator {
 public:
  // Passes 0 as the base's price mask, so no CMP_ flag is set for a class derived from here.
  // m_askChanged is inherited, so it can only be assigned in the body, after the base constructor
  // has run.
  CTASecondOscillator(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, 0) {
    m_askChanged = false;
  }
  int GetChartKind() const override { return 1; }
};

// Generates a class whose ranged run forwards to Routine. GetRequiredBars and GetName are only
// declared here, so every class made this way needs its own definitions of both, or the program
// does not link. A line comment inside the macro would swallow the lines joined after it.
#define VK_TA_SECOND_OSCILLATOR(Name, Routine)                                             \
  class Name : public CTASecondOscillator {                                                 \
   public:                                                                                  \
    using CTASecondOscillator::CTASecondOscillator;                                         \
    bool CalcRange(const TABarList& bars, int start, int end) override {                   \
      return Routine(bars, m_outputs, GetParams(), start, end);                             \
    }                                                                                       \
    int GetRequiredBars() const override;                                                   \
    std::string GetName(int line, int symbolType) const override;                          \
  };

VK_TA_SECOND_OSCILLATOR(CTADataDPO, CalcDPO)
VK_TA_SECOND_OSCILLATOR(CTADataMAM, CalcMAM)
VK_TA_SECOND_OSCILLATOR(CTADataMI, CalcMI)
VK_TA_SECOND_OSCILLATOR(CTADataMO, CalcMO)
#undef VK_TA_SECOND_OSCILLATOR

class CTADataRC : public CTASecondOscillator {
 public:
  using CTASecondOscillator::CTASecondOscillator;
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcRC(bars, m_outputs, GetParams(), start, end);
  }
  // The larger of the first parameter and twice the second: parameters 10 and 12 need 24 bars, 30
  // and 12 need 30.
  int GetRequiredBars() const override { return std::max(GetParam(0), 2 * GetParam(1)); }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 2; }
};

class CTADataTRIX : public CTASecondOscillator {
 public:
  using CTASecondOscillator::CTASecondOscillator;
  // A full run is the ranged run over every output slot, so both paths share one routine and
  // cannot drift apart.
  bool CalcFull(const TABarList& bars) override {
    return CalcTRIX(bars, m_outputs, GetParams(), 0, static_cast<int>(m_outputs.size()));
  }
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcTRIX(bars, m_outputs, GetParams(), start, end);
  }
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 2; }
};

class CTADataVHF : public CTASecondOscillator {
 public:
  using CTASecondOscillator::CTASecondOscillator;
  bool CalcFull(const TABarList& bars) override {
    return CalcVHF(bars, m_outputs, GetParams(), 0, static_cast<int>(m_outputs.size()));
  }
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcVHF(bars, m_outputs, GetParams(), start, end);
  }
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  // Zero counts as no value here, as does anything negative, besides the missing marker.
  bool IsValidValue(double value, int) const override { return value != MISSING_VALUE && value > 0; }
  std::string GetName(int line, int symbolType) const override;
};

class CTADataWAD : public CTASecondOscillator {
 public:
  using CTASecondOscillator::CTASecondOscillator;
  // The full run starts from the index GetYearStartIndex finds in the bars. The ranged run goes to
  // a different routine that is given only the range, so a change to the accumulation has to be
  // made in both.
  bool CalcFull(const TABarList& bars) override { return CalcWAD(bars, m_outputs, GetYearStartIndex(bars)); }
  bool CalcRange(const TABarList& bars, int start, int end) override {
    return CalcWADRange(bars, m_outputs, start, end);
  }
  int GetRequiredBars() const override { return ta::FIXED_REQUIRED_BARS; }
  std::string GetName(int, int) const override { return NameText(); }
};
