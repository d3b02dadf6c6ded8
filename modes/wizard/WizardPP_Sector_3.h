#pragma once
// CWizardPP_Sector_3: the last step of a new sector pane (mode 9): its fonts and its title row.

#include "modes/wizard/WizardMarketSteps.h"

class CWizardPP_Sector_3 : public CWizardFontStep {
 public:
  CWizardPP_Sector_3();

 protected:
  bool ReadShowTitle(CModeData* data, int& showTitle) const override;
  void WriteShowTitle(CModeData* data, int showTitle) const override;
};
