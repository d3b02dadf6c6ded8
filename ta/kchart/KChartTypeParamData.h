#pragma once
// CKChartTypeParamData: the main chart type of a K chart as a numbered list of the seven types; the list shows
// "no main chart" (5) last, after the sixth type (6).

#include "ta/kchart/KChartParamData.h"

class CKChartTypeParamData : public CKChartParamData {
 public:
  // The list index of the type; 1 for a value that is no type.
  int GetSelIndex() const override;
  // The type at the index, for indexes 0 to 6; the value stays otherwise.
  void SetSelIndex(int index) override;
  // The main chart type of the data's frequency.
  void LoadFrom(CKChartModeData& data) override;
  // The type for every frequency.
  void ApplyTo(CKChartModeData& data) const override;
  void BuildItems() override;
};
