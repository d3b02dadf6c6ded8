#pragma once
// CWizardPP_Signal_4: the signal wizard's third step: the two conditions of each market the login is authorised
// for, each switched on with its value. It is the settings sheet's condition page in the wizard's frame, over the
// wizard's copy.

#include "modes/ModePS_Signal.h"
#include "modes/wizard/WizardSheetStep.h"
#include "modes/wizard/WizardSignalSteps.h"

class CWizardPP_Signal_4 : public CWizardSheetStep<CModePP_Signal_4> {
 public:
  CWizardPP_Signal_4();

  BOOL OnSetActive() override;
};
