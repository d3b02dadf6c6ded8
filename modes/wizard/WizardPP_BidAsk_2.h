#pragma once
// CWizardPP_BidAsk_2: the bid/ask wizard's second step: whether the chart, its tabs and the table show, the
// chart's kind, rotation and line width, the records' frequency, the table's data mode and its columns. The
// values reach the wizard's copy when the step is checked; the rotation period only while rotating.

#include <array>

#include "controls/LineWidthComboBox.h"
#include "modes/BidAskSheetConstants.h"
#include "modes/wizard/WizardBidAskSteps.h"
#include "platform/ui/KVSpinBox.h"

class CWizardPP_BidAsk_2 : public CWizardStepPage {
 public:
  CWizardPP_BidAsk_2();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // FALSE after message 43524 while the table shows no column.
  BOOL SaveData() override;

  int GetFreq() const { return m_freq; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Leaving the step: neither chart nor table is refused with 43504; the period is checked while rotating.
  void DoDataExchange(CDataExchange* dx) override;
  void OnPageValidated() override;
  void OnPaint(CDC& dc) override;

 private:
  void EnableChart();
  void EnableTable();

  int m_showChart = 1;
  int m_showTable = 1;
  int m_showTab = 1;
  int m_rotate = 0;
  int m_dataMode = 0;
  int m_freq = 5;
  int m_type = 1;
  int m_lineWidth = 1;
  int m_cycleTime = 5;
  std::array<int, kBidAskColumnBoxes> m_columns{};
  int m_shownColumns = kBidAskColumnBoxes;
  CKVSpinBox m_spinCycle;
  CKvLineWidthComboBox m_lineWidthBox;
};
