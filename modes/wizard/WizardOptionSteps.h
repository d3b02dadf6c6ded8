#pragma once
// What the option chain's wizard steps share: their templates and the step list's titles and descriptions.

#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_OPTION_1 = 265;
constexpr UINT IDD_WIZARD_OPTION_2 = 266;
constexpr UINT IDD_WIZARD_OPTION_3 = 267;

// ---- The product step ----
constexpr int IDC_WIZARD_OPTION_MARKET = 1276;
constexpr int IDC_WIZARD_OPTION_GROUP = 1277;
constexpr int IDC_WIZARD_OPTION_PRODUCT = 1275;

// ---- The display step (its radios, switches and period are the settings sheet's ids) ----
constexpr int IDC_WIZARD_OPTION_FONT_SIZE = 1276;
constexpr int IDC_WIZARD_OPTION_TEXT_FACE = 1275;
constexpr int IDC_WIZARD_OPTION_DIGIT_FACE = 1277;

// The option chain's steps in the step list.
CWizardStepPage::StepTexts OptionWizardStepTexts();
