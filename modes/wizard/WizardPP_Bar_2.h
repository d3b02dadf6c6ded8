#pragma once
// CWizardPP_Bar_2: the last step of a new bar pane (mode 2): its fonts and its title row.

#include "modes/wizard/WizardMarketSteps.h"

class CWizardPP_Bar_2 : public CWizardFontStep {
 public:
  CWizardPP_Bar_2();

 protected:
  bool ReadShowTitle(CModeData* data, int& showTitle) const override;
  void WriteShowTitle(CModeData* data, int showTitle) const override;
};
