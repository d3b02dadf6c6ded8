#pragma once
// What the quote table's wizard steps share: their dialog templates and their place in the wizard (the step
// list's titles and descriptions).

#include <memory>
#include <vector>

#include "modes/wizard/WizardStepPage.h"

constexpr UINT IDD_WIZARD_QUOTE_1 = 259;
constexpr UINT IDD_WIZARD_QUOTE_2 = 260;
constexpr UINT IDD_WIZARD_QUOTE_3 = 261;
constexpr UINT IDD_WIZARD_QUOTE_4 = 296;
constexpr UINT IDD_WIZARD_QUOTE_5 = 297;

// The quote steps in the step list, in step order: each a title (62665 + n) with a description (62670 + n).
CWizardStepPage::StepTexts QuoteWizardStepTexts();
// The step number of a quote step page in the wizard as the program builds it (its entry in the step list).
int QuoteWizardStepOf(UINT templateId);
// The quote steps as the wizard shows them, one object each, in step order.
std::vector<std::unique_ptr<CPropertyPage>> MakeQuoteWizardSteps();
