#pragma once
// CWizardPP_Tick_3: the tick wizard's chart step: the chart kind, the Y scale (with its percentage), the
// labels, the line's colour and width, and the price lines; the CDP line is off for the symbols that have none.

#include "controls/LineWidthComboBox.h"
#include "modes/wizard/WizardTickSteps.h"
#include "platform/ui/KVSpinBox.h"

constexpr UINT IDD_WIZARD_TICK_3 = 252;
constexpr int IDC_WIZARD_TICK_PERCENT = 1121;
constexpr int IDC_WIZARD_TICK_SCALE_PERCENT = 1184;
constexpr int IDC_WIZARD_TICK_MAX_MIN_PRICE = 1198;
constexpr int IDC_WIZARD_TICK_CDP = 1199;
constexpr int IDC_WIZARD_TICK_BENCHMARK = 1201;
constexpr int IDC_WIZARD_TICK_MO_PRICE = 1202;
constexpr int IDC_WIZARD_TICK_ALERT_PRICE = 1203;
constexpr int IDC_WIZARD_TICK_PRICE_DIFF = 1206;
constexpr int IDC_WIZARD_TICK_AVG_LINE = 1207;
constexpr int IDC_WIZARD_TICK_LINE_WIDTH = 1275;

class CWizardPP_Tick_3 : public CWizardStepPage {
 public:
  CWizardPP_Tick_3();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL OnSetActive() override;
  int GetYScale() const { return m_yScale; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // The symbol type of the copy's symbol; 0 without one.
  int CopySymbolType(int* subType) const;

  int m_chart = 0;
  int m_yScale = 0;
  int m_percent = 3;
  int m_yLabel = 0;
  int m_lineColor = 0;
  int m_lineWidth = 1;
  int m_showBenchmark = 0;
  int m_showMOPrice = 0;
  int m_showAlertPrice = 0;
  int m_showMaxMinPrice = 0;
  int m_showCDP = 0;
  int m_showAvgLine = 1;
  int m_showPriceDiff = 0;
  CKVSpinBox m_percentBox;
  CKvLineWidthComboBox m_lineWidthBox;
};
