/*
 * Lists the quote table's five wizard steps: their texts, their numbers and their page objects.
 * The table gives the texts and numbers, while the pages are created by hand below, so a new step
 * has to be added in both places and in the same order.
 */
#include "modes/wizard/WizardQuoteSteps.h"

#include <array>

#include "modes/wizard/WizardPP_Quote_1.h"
#include "modes/wizard/WizardPP_Quote_2.h"
#include "modes/wizard/WizardPP_Quote_3.h"
#include "modes/wizard/WizardPP_Quote_4.h"
#include "modes/wizard/WizardPP_Quote_5.h"

namespace {

constexpr UINT IDS_QUOTE_STEP_TITLE_FIRST = 62665;
constexpr UINT IDS_QUOTE_STEP_TEXT_FIRST = 62670;
// The quote steps the wizard shows, by their templates, with their step numbers (1 to 5).
struct QuoteStep {
  UINT templateId;
  UINT number;
};
constexpr std::array<QuoteStep, 5> kQuoteSteps = {{{IDD_WIZARD_QUOTE_1, 1},
                                                   {IDD_WIZARD_QUOTE_2, 2},
                                                   {IDD_WIZARD_QUOTE_3, 3},
                                                   {IDD_WIZARD_QUOTE_4, 4},
                                                   {IDD_WIZARD_QUOTE_5, 5}}};

}  // namespace

// String ids count from the step number less one: step 3 gets title 62667 and description 62672.
CWizardStepPage::StepTexts QuoteWizardStepTexts() {
  CWizardStepPage::StepTexts texts;
  for (const QuoteStep& step : kQuoteSteps)
    texts.emplace_back(IDS_QUOTE_STEP_TITLE_FIRST + step.number - 1, IDS_QUOTE_STEP_TEXT_FIRST + step.number - 1);
  return texts;
}

// The result is the table position plus one, which equals the number field only while the rows
// stay in order. Template 296 is at index 3 and gives 4; an unknown template gives 0.
int QuoteWizardStepOf(UINT templateId) {
  for (size_t i = 0; i < kQuoteSteps.size(); ++i)
    if (kQuoteSteps[i].templateId == templateId) return static_cast<int>(i) + 1;
  return 0;
}

// The caller owns the pages. Their order must match kQuoteSteps.
std::vector<std::unique_ptr<CPropertyPage>> MakeQuoteWizardSteps() {
  std::vector<std::unique_ptr<CPropertyPage>> pages;
  pages.push_back(std::make_unique<CWizardPP_Quote_1>());
  pages.push_back(std::make_unique<CWizardPP_Quote_2>());
  pages.push_back(std::make_unique<CWizardPP_Quote_3>());
  pages.push_back(std::make_unique<CWizardPP_Quote_4>());
  pages.push_back(std::make_unique<CWizardPP_Quote_5>());
  return pages;
}
