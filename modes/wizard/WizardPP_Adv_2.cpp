#include "modes/wizard/WizardPP_Adv_2.h"

#include "pages/model/AdvModeData.h"
#include "pages/model/PageModelConstants.h"

namespace {
// Before a copy is read: no title and size 16.
constexpr int kAdvStartShowTitle = 0;
constexpr int kAdvStartFontSize = 16;
}  // namespace

CWizardPP_Adv_2::CWizardPP_Adv_2()
    : CWizardFontStep(IDD_WIZARD_ADV_2, PM_ADV, AdvWizardStepTexts(), kAdvStartShowTitle, kAdvStartFontSize) {}

bool CWizardPP_Adv_2::ReadShowTitle(CModeData* data, int& showTitle) const {
  auto* adv = dynamic_cast<CAdvModeData*>(data);
  if (adv == nullptr) return false;
  showTitle = adv->GetShowTitle();
  return true;
}

void CWizardPP_Adv_2::WriteShowTitle(CModeData* data, int showTitle) const {
  if (auto* adv = dynamic_cast<CAdvModeData*>(data)) adv->SetShowTitle(showTitle);
}
