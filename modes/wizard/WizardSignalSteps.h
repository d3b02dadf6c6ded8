#pragma once
// What the signal pane's four wizard steps share: the step list's titles and descriptions. Each step is a page
// of the signal settings sheet over the wizard's copy: the alerts, the filters, the conditions, the display.

#include "modes/wizard/WizardStepPage.h"

// The signal pane's steps in the step list.
CWizardStepPage::StepTexts SignalWizardStepTexts();
