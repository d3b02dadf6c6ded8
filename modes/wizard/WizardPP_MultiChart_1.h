#pragma once
// CWizardPP_MultiChart_1: the first step of a new multi-chart pane (mode 12): the symbol list its charts show, and
// whether the symbols are locked and their ids shown.

#include <string>

#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_MULTICHART_1 = 286;
constexpr UINT IDD_WIZARD_MULTICHART_2 = 287;
constexpr int IDC_WIZARD_MULTI_SHOW_SYMBOL_ID = 1200;

// The multi-chart mode's two steps.
CWizardStepPage::StepTexts MultiChartWizardStepTexts();

class CWizardPP_MultiChart_1 : public CWizardStepPage {
 public:
  CWizardPP_MultiChart_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override { return TRUE; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowListName();

  int m_listType = -1;
  std::string m_listText;
  int m_lock = 0;
  int m_showSymbolId = 1;
};
