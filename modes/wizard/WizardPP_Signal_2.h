#pragma once
// CWizardPP_Signal_2: the signal wizard's second step: the price and average-volume filters per market (each set
// in its thresholds dialog), the exchanges and the watch list. It is the settings sheet's filter page in the
// wizard's frame, over the wizard's copy.

#include "modes/ModePS_Signal.h"
#include "modes/wizard/WizardSheetStep.h"
#include "modes/wizard/WizardSignalSteps.h"

class CWizardPP_Signal_2 : public CWizardSheetStep<CModePP_Signal_3> {
 public:
  CWizardPP_Signal_2();
};
