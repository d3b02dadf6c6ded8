#pragma once
// CWizardPP_K_4: the K-line wizard's overlay step: the Alligator, MA channel, band, SAR, CDP, Ichimoku,
// price-volume and ZigZag lines of every frequency, with their copy to other frequencies. It is the settings
// sheet's overlay page in the wizard's frame, over the wizard's copy.

#include "modes/ModePP_K_4.h"
#include "modes/wizard/WizardKSteps.h"
#include "modes/wizard/WizardSheetStep.h"

class CWizardPP_K_4 : public CWizardSheetStep<CModePP_K_4> {
 public:
  CWizardPP_K_4();
};
