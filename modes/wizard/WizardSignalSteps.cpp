#include "modes/wizard/WizardSignalSteps.h"

#include <vector>

#include "alerts/SignalModeData.h"
#include "modes/SignalSheetConstants.h"
#include "modes/wizard/WizardPP_Signal_1.h"
#include "modes/wizard/WizardPP_Signal_3.h"
#include "modes/wizard/WizardPP_Signal_4.h"

namespace {

// The steps' numbers of the sheet's pages: the condition page's class is the third step, the display page's the
// last (the filter step, the second, is a step of its own).
constexpr int kSignalStepAlerts = 1;
constexpr int kSignalStepConditions = 3;
constexpr int kSignalStepDisplay = 4;

// The copy's first columns, one per tab, as the pane starts them.
void StoreDefaultStartColumns(CSignalModeData* copy) {
  if (copy == nullptr) return;
  std::vector<UINT> start;
  copy->GetDefaultStartColumns(start);
  copy->SetStartColumns(start);
}

}  // namespace

CWizardStepPage::StepTexts SignalWizardStepTexts() { return {{47123, 47222}, {47124, 47223}, {47125, 47224}, {47126, 47225}}; }

CWizardPP_Signal_1::CWizardPP_Signal_1()
    : CWizardSheetStep(kSignalSheetMode, SignalWizardStepTexts(), kSignalStepAlerts, {}) {}

BOOL CWizardPP_Signal_1::SaveData() {
  if (!CWizardSheetStep::SaveData()) return FALSE;
  CSignalModeData* copy = SignalCopyOf(this);
  if (copy == nullptr) return FALSE;
  // One set of widths for a single shown alert, else one per alert and one for the tab of all of them.
  const size_t shown = copy->GetAlertIDs().size();
  copy->SetColumnWidths(std::vector<std::vector<int>>(shown == 1 ? 1 : shown + 1));
  StoreDefaultStartColumns(copy);
  return TRUE;
}

BOOL CWizardPP_Signal_1::OnSetActive() {
  const BOOL result = CWizardSheetStep::OnSetActive();
  if (CWizardPropertySheet* wizard = GetWizard()) wizard->AddStepAccelerators();
  return result;
}

CWizardPP_Signal_4::CWizardPP_Signal_4()
    : CWizardSheetStep(kSignalSheetMode, SignalWizardStepTexts(), kSignalStepConditions, {}) {}

BOOL CWizardPP_Signal_4::OnSetActive() {
  const BOOL result = CWizardSheetStep::OnSetActive();
  if (CWizardPropertySheet* wizard = GetWizard()) wizard->AddStepAccelerators();
  return result;
}

CWizardPP_Signal_3::CWizardPP_Signal_3()
    : CWizardSheetStep(kSignalSheetMode, SignalWizardStepTexts(), kSignalStepDisplay, {IDC_SIG1_SHOW_DB}) {}

BOOL CWizardPP_Signal_3::SaveData() {
  if (!CWizardSheetStep::SaveData()) return FALSE;
  StoreDefaultStartColumns(SignalCopyOf(this));
  return TRUE;
}
