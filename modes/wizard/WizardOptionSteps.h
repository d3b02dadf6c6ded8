#pragma once
// What the option chain's wizard steps share: their templates and the step list's titles and descriptions.

#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_OPTION_1 = 265;
constexpr UINT IDD_WIZARD_OPTION_3 = 267;

// ---- The product step ----
constexpr int IDC_WIZARD_OPTION_MARKET = 1276;
constexpr int IDC_WIZARD_OPTION_GROUP = 1277;
constexpr int IDC_WIZARD_OPTION_PRODUCT = 1275;

// The option chain's steps in the step list.
CWizardStepPage::StepTexts OptionWizardStepTexts();
