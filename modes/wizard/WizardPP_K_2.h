#pragma once
// CWizardPP_K_2: the K-line wizard's chart-type step: the main chart type with its point-and-figure and
// three-line-break parameters, the price axis, the compare symbol and the tick signals. It is the settings
// sheet's main-chart page in the wizard's frame, over the wizard's copy.

#include "modes/ModePS_K.h"
#include "modes/wizard/WizardKSteps.h"
#include "modes/wizard/WizardSheetStep.h"

class CWizardPP_K_2 : public CWizardSheetStep<CModePP_K_2> {
 public:
  CWizardPP_K_2();

 protected:
  // The tick signals' switch shows only for an account that has them.
  BOOL OnInitDialog() override;
};
