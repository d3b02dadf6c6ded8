#pragma once
// CTAProductBase: what the indicators computed from a product series share. The chart object fills bar i from
// record i of the id's series (date and extras); each update is a full calculation over the positions.

#include <vector>

#include "ta/TARoutines.h"
#include "ta/TASubBase.h"

class CTAProductBase : public CTASubBase {
 public:
  using CTASubBase::CTASubBase;
  bool EnumLines(std::string*& cursor) override;
  std::string GetName(int line, int symbolType) const override;

 protected:
  // The date-present test of the product series.
  static bool Present(const TABarList& bars, int i) {
    return i >= 0 && i < static_cast<int>(bars.size()) && bars[static_cast<size_t>(i)].GetDate() != 0;
  }
  static double E(const TABarList& bars, int i, unsigned k) { return bars[static_cast<size_t>(i)].GetExtra(k); }
  // Writes output i as (a, b, c) with bar i's date and time 0.
  void WriteOutput(const TABarList& bars, int i, double a, double b, double c);
  // Writes three working lists over the positions (those with a bar and an output record).
  void WriteLists(const TABarList& bars, int positions, const std::vector<double>& a, const std::vector<double>& b,
                  const std::vector<double>& c);
  int Positions(const TABarList& bars, int positions) const;
};
