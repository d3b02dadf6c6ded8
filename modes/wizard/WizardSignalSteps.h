#pragma once
// What the signal pane's four wizard steps share: the step list's titles and descriptions. The alerts, the
// conditions and the display steps are pages of the signal settings sheet over the wizard's copy; the filter
// step sets the per-market thresholds on its own rows.

#include "modes/wizard/WizardStepPage.h"

// The signal pane's steps in the step list.
CWizardStepPage::StepTexts SignalWizardStepTexts();
