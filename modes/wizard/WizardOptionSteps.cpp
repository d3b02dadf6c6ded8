#include "modes/wizard/WizardOptionSteps.h"

// The column step is the one the wizard offers for the chain so far; the product and display settings keep
// the pane's own until their steps exist.
CWizardStepPage::StepTexts OptionWizardStepTexts() { return {{47118, 47217}}; }
