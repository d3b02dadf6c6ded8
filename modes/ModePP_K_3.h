#pragma once
// CModePP_K_3: the eight moving-average lines over the main chart, for every frequency: whether each is drawn,
// its period, its calculation type and the price it averages.

#include <array>

#include "modes/ModeConstants.h"
#include "modes/ModeKFreqPage.h"
#include "platform/ui/KVSpinBox.h"

class CModePP_K_3 : public CModeKMainPage {
 public:
  CModePP_K_3();
  // The slots of line i in a record: period, drawn, calculation type, basis.
  static constexpr int kPeriodSlot = 0;
  static constexpr int kShownSlot = 8;
  static constexpr int kCalcSlot = 16;
  static constexpr int kBasisSlot = 24;
  // The period a line takes when its stored one is outside 1..2160.
  static int DefaultPeriod(int line);

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void ResetRecords() override;
  void LoadAllFrequencies() override;
  void ShowFrequency(int freq) override;
  BOOL StoreFrequency(int freq) override;
  BOOL WriteAllFrequencies() override;

 private:
  std::array<CKVSpinBox, kKChartMALines> m_periods;
};
