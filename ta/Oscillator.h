#pragma once
// CTAOscillator: what the sub-chart oscillators share: the newest bar as last seen (for IsLastValueChanged),
// the value-window entry of EnumLines and the ranged-or-full recalculation.

#include "ta/TARoutines.h"
#include "ta/TASubBase.h"

class CTAOscillator : public CTASubBase {
 public:
  // Which fields of the newest bar tell that it changed.
  enum Compare : unsigned {
    CMP_CLOSE = 1,
    CMP_HIGH = 2,
    CMP_LOW = 4,
    CMP_OPEN = 8,
  };
  CTAOscillator(const CTAIndexArgument& argument, ITAOwner* owner, unsigned compare)
      : CTASubBase(argument, owner), m_compare(compare) {}

  bool Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int width) override;
  bool Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex, int changed,
                   int width) override;
  bool EnumLines(std::string*& cursor) override;
  bool IsLastValueChanged(const TABarList& bars) override;
  // The full formula over [0, bar count) and the ranged one; the default ranged form is the full one's routine.
  virtual bool CalcFull(const TABarList& bars) { return CalcRange(bars, 0, static_cast<int>(bars.size())); }
  virtual bool CalcRange(const TABarList& bars, int start, int end) = 0;
  // The string id of the indicator's name; 0 writes the entry with its first text unchanged.
  virtual unsigned NameId() const;

 protected:
  void RecordNewest(const TABarList& bars);
  std::string NameText() const;
  // Whether Recalculate asks IsLastValueChanged before the ranged run.
  bool m_askChanged = true;
  // Whether Calculate records the newest bar.
  bool m_recordOnCalculate = true;

 private:
  unsigned m_compare;
  CTABar m_last;
  bool m_hasLast = false;
};
