/*
 * Pairs title and description string ids, in step order.
 */
#include "modes/wizard/WizardTSSteps.h"

CWizardStepPage::StepTexts TSWizardStepTexts() { return {{47113, 47212}, {47114, 47213}}; }
