#pragma once
// CWizardPP_Adv_2: the last step of a new market-breadth pane (mode 3): its fonts and its title row.

#include "modes/wizard/WizardMarketSteps.h"

class CWizardPP_Adv_2 : public CWizardFontStep {
 public:
  CWizardPP_Adv_2();

 protected:
  bool ReadShowTitle(CModeData* data, int& showTitle) const override;
  void WriteShowTitle(CModeData* data, int showTitle) const override;
};
