#pragma once
// CWizardPP_Adv_1: the first step of a new market-breadth pane (mode 3): which market's breadth, its display kind,
// the overlap switch (the first market only) and the line width. A kept market the list does not offer (11 or 12)
// draws bars only and never overlaps, and stays unless another market is picked.

#include "controls/LineWidthComboBox.h"
#include "modes/wizard/WizardMarketSteps.h"

class CWizardPP_Adv_1 : public CWizardStepPage {
 public:
  CWizardPP_Adv_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  BOOL SaveData() override { return TRUE; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void OnMarketChosen();

  int m_advId;
  int m_type;
  int m_lineWidth;
  int m_overlap = 0;
  CKvLineWidthComboBox m_lineWidthCombo;
};
