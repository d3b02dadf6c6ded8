/*
 * Computes the stochastic indicators over a range of bars and tells the chart how to name and draw
 * them. Four free functions take bars, an output list, parameters and a start and end. The classes
 * put a CalcRange override and their naming, warm-up and chart-kind answers on top of
 * CTAOscillator, passing CMP_CLOSE to it.
 */
#pragma once
// The stochastic oscillators: KD (slow, id 1002; fast, id 1003), KDJ and the raw stochastic value RSV.

#include "ta/Oscillator.h"

bool CalcKD(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcFastKD(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcKDJ(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);
bool CalcRSV(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int start, int end);

class CTADataKD : public CTAOscillator {
 public:
  CTADataKD(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, CMP_CLOSE) {}
  bool CalcRange(const TABarList& bars, int start, int end) override;
  int GetRequiredBars() const override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override;
  unsigned NameId() const override;

 protected:
  bool IncludeInTitle(int line) const override;
};

// Inherits the constructors and GetRequiredBars of CTADataKD, so a change to its warm-up applies
// here too.
class CTADataKDJ : public CTADataKD {
 public:
  using CTADataKD::CTADataKD;
  bool CalcRange(const TABarList& bars, int start, int end) override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 4; }
  unsigned NameId() const override { return 44230; }

 protected:
  bool IncludeInTitle(int line) const override;
};

class CTADataRSV : public CTAOscillator {
 public:
  CTADataRSV(const CTAIndexArgument& argument, ITAOwner* owner) : CTAOscillator(argument, owner, CMP_CLOSE) {}
  bool CalcRange(const TABarList& bars, int start, int end) override;
  int GetRequiredBars() const override;
  std::string GetName(int line, int symbolType) const override;
  int GetChartKind() const override { return 1; }
  // Depends on the id the object was built with: 1032 gives 44262, any other id gives 0.
  unsigned NameId() const override { return GetIndexID() == ta::IND_RSV ? 44262 : 0; }
};
