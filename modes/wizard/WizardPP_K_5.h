#pragma once
// CWizardPP_K_5: the K-line wizard's sub-chart step: for every frequency the six sub charts, the indicator of
// the first five with its parameters, line switches, symbol or code and options, and their copy to other
// frequencies. It is the settings sheet's sub-chart page, with its indicator editors, in the wizard's frame.

#include "modes/ModePP_K_5.h"
#include "modes/ModePP_K_Mediator.h"
#include "modes/wizard/WizardKSteps.h"
#include "modes/wizard/WizardSheetStep.h"

// The step's indicator editors are the sheet page's, over the one key table.
using CWizardPP_K_Mediator = CModePP_K_Mediator;

class CWizardPP_K_5 : public CWizardSheetStep<CModePP_K_5> {
 public:
  CWizardPP_K_5();
  // Leaving the step writes and checks its sub charts, as Finish does: without a main chart one of the first
  // five must be on before another step is shown.
  BOOL OnKillActive() override;

 protected:
  // A frequency that takes the shown one's sub charts lays them out afresh: its sub charts' height ratios and
  // the shown frequency's main-chart ratio go back to 0 in the copy at once.
  void CopyRecord(int from, int to) override;
};
