#include "modes/wizard/WizardOptionSteps.h"

CWizardStepPage::StepTexts OptionWizardStepTexts() { return {{47116, 47215}, {47117, 47216}, {47118, 47217}}; }
