#pragma once
// CWizardPP_Signal_3: the signal wizard's last step: grid or marquee with the marquee's speed, the tabs and their
// rotation, the grid's optional columns in their order, and the fonts. It is the settings sheet's layout page
// in the wizard's frame, over the wizard's copy, without the signal database switch the wizard has no use for;
// checked, it also gives the copy the default first columns.

#include "modes/ModePS_Signal.h"
#include "modes/wizard/WizardSheetStep.h"
#include "modes/wizard/WizardSignalSteps.h"

class CWizardPP_Signal_3 : public CWizardSheetStep<CModePP_Signal_1> {
 public:
  CWizardPP_Signal_3();

  BOOL SaveData() override;
};
