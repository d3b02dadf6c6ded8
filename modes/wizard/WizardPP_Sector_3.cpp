/*
 * Supplies the sector pane's part of the shared font step: the constructor hands the base the
 * dialog, mode, step texts and starting values, and two overrides carry the title flag between the
 * base and a sector copy.
 */
#include "modes/wizard/WizardPP_Sector_3.h"

#include "modes/wizard/WizardPP_Sector_1.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/SectorModeData.h"

namespace {
// Before a copy is read: the title shown and size 16; the title switch is box 1201 on this step.
constexpr int kSectorStartShowTitle = 1;
constexpr int kSectorStartFontSize = 16;
constexpr int IDC_WIZARD_SECTOR_SHOW_TITLE = 1201;
constexpr int kSectorFontStep = 3;
}  // namespace

CWizardPP_Sector_3::CWizardPP_Sector_3()
    : CWizardFontStep(IDD_WIZARD_SECTOR_3, PM_SECTOR, SectorWizardStepTexts(), kSectorStartShowTitle, kSectorStartFontSize,
                      kSectorFontStep, IDC_WIZARD_SECTOR_SHOW_TITLE) {}

// On false, showTitle is left untouched; null data or another mode's data both end there.
bool CWizardPP_Sector_3::ReadShowTitle(CModeData* data, int& showTitle) const {
  auto* sector = dynamic_cast<CSectorModeData*>(data);
  if (sector == nullptr) return false;
  showTitle = sector->GetShowTitle();
  return true;
}

void CWizardPP_Sector_3::WriteShowTitle(CModeData* data, int showTitle) const {
  if (auto* sector = dynamic_cast<CSectorModeData*>(data)) sector->SetShowTitle(showTitle);
}
