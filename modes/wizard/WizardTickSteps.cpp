/*
 * Builds the tick steps' text ids by counting up from two first ids, and uses the common step
 * frame unchanged. The fifth step, n = 4, gets title 47105 and description 47204.
 */
#include "modes/wizard/WizardTickSteps.h"

#include "platform/ui/DialogTemplate.h"

namespace {

constexpr UINT IDS_TICK_STEP_TITLE_FIRST = 47101;
constexpr UINT IDS_TICK_STEP_TEXT_FIRST = 47200;
// The tick mode's five steps.
constexpr int kTickSteps = 5;

}  // namespace

CWizardStepPage::StepTexts TickWizardStepTexts() {
  CWizardStepPage::StepTexts texts;
  for (int n = 0; n < kTickSteps; ++n)
    texts.emplace_back(IDS_TICK_STEP_TITLE_FIRST + static_cast<UINT>(n), IDS_TICK_STEP_TEXT_FIRST + static_cast<UINT>(n));
  return texts;
}

void BuildTickStepFrame(CDialogTemplate& tpl, const std::string& caption) { BuildWizardStepFrame(tpl, caption); }
