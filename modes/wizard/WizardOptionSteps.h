#pragma once
// What the option chain's wizard steps share: their templates and the step list's titles and descriptions.

#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_OPTION_3 = 267;

// The option chain's steps in the step list.
CWizardStepPage::StepTexts OptionWizardStepTexts();
