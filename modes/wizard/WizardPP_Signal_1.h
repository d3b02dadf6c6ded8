#pragma once
// CWizardPP_Signal_1: the signal wizard's first step: the alerts the pane monitors, picked from the signal groups
// and their sub-groups and ordered, each ticked when the pane shows it. It is the settings sheet's alerts page
// in the wizard's frame, over the wizard's copy; checked, it also gives the copy a set of column widths per tab
// and the default first columns.

#include "modes/ModePS_Signal.h"
#include "modes/wizard/WizardSheetStep.h"
#include "modes/wizard/WizardSignalSteps.h"

class CWizardPP_Signal_1 : public CWizardSheetStep<CModePP_Signal_2> {
 public:
  CWizardPP_Signal_1();

  BOOL SaveData() override;
  BOOL OnSetActive() override;
};
