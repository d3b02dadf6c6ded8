#pragma once
// CKChartFreqParamData: the bar frequency of a K chart as a numbered list of every frequency in the order the
// menus show them.

#include "ta/kchart/KChartParamData.h"

class CKChartFreqParamData : public CKChartParamData {
 public:
  // The position of the frequency; one past the end for a value that is no frequency (nothing selected).
  int GetSelIndex() const override;
  // The frequency at the position, when that is a frequency; the value stays otherwise.
  void SetSelIndex(int index) override;
  void LoadFrom(CKChartModeData& data) override;
  void ApplyTo(CKChartModeData& data) const override;
  void BuildItems() override;
};
