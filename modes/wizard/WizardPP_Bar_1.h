#pragma once
// CWizardPP_Bar_1: the first step of a new bar pane (mode 2): which bars the pane shows, in which order, and which
// of them are switched on, chosen from the six categories of bar kinds. Finish is refused without a chosen bar or
// without one switched on.

#include <vector>

#include "modes/BarKindLists.h"
#include "modes/wizard/WizardMarketSteps.h"

class CWizardPP_Bar_1 : public CWizardStepPage {
 public:
  CWizardPP_Bar_1();

  void ReadModeData(CModeData* data) override;
  void WriteModeData(CModeData* data) override;
  // FALSE with message 43502 without a chosen bar, 43503 without one switched on.
  BOOL SaveData() override;
  CBarKindLists& GetBars() { return m_bars; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void InitControls() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::vector<UINT> m_kinds;
  std::vector<UINT> m_on;
  CBarKindLists m_bars;
};
