#include "modes/wizard/WizardOptionSteps.h"

// The product and column steps are the ones the wizard offers for the chain so far; the display settings keep
// the defaults' until their step exists.
CWizardStepPage::StepTexts OptionWizardStepTexts() { return {{47116, 47215}, {47118, 47217}}; }
