/*
 * Ties the shared font step to bar panes: the base class runs the page, and the overrides here
 * carry the title switch to and from CBarModeData, found by a dynamic cast.
 */
#include "modes/wizard/WizardPP_Bar_2.h"

#include "pages/model/BarModeData.h"
#include "pages/model/PageModelConstants.h"

namespace {
// Before a copy is read: the title shown and the system's font size.
constexpr int kBarStartShowTitle = 1;
constexpr int kBarStartFontSize = 0;
}  // namespace

CWizardPP_Bar_2::CWizardPP_Bar_2()
    : CWizardFontStep(IDD_WIZARD_BAR_2, PM_BAR, BarWizardStepTexts(), kBarStartShowTitle, kBarStartFontSize) {}

// Data of another kind gives false and leaves showTitle untouched.
bool CWizardPP_Bar_2::ReadShowTitle(CModeData* data, int& showTitle) const {
  auto* bar = dynamic_cast<CBarModeData*>(data);
  if (bar == nullptr) return false;
  showTitle = bar->GetShowTitle();
  return true;
}

void CWizardPP_Bar_2::WriteShowTitle(CModeData* data, int showTitle) const {
  if (auto* bar = dynamic_cast<CBarModeData*>(data)) bar->SetShowTitle(showTitle);
}
