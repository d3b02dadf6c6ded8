#include "modes/ModeConstants.h"
#include "modes/wizard/WizardPP_K_2.h"
#include "modes/wizard/WizardPP_K_4.h"
#include "modes/wizard/WizardPP_K_5.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KSignalFeature.h"

// The sheet pages' boxes that choose which pages the K-line pane's quick sheet offers have no place in a wizard.
CWizardPP_K_2::CWizardPP_K_2()
    : CWizardSheetStep(PM_KCHART, KWizardStepTexts(), KWizardStepOf(IDD_WIZARD_K_2), {IDC_K_SHOW_PAN}) {}

BOOL CWizardPP_K_2::OnInitDialog() {
  const BOOL result = CWizardSheetStep::OnInitDialog();
  if (!HasKSignalFeature())
    if (CWnd* signals = GetDlgItem(IDC_K_TICK_SIGNAL)) signals->ShowWindow(SW_HIDE);
  return result;
}

CWizardPP_K_4::CWizardPP_K_4()
    : CWizardSheetStep(PM_KCHART, KWizardStepTexts(), KWizardStepOf(IDD_WIZARD_K_4), {IDC_K_FREQ_SHOW_PAN}) {}

CWizardPP_K_5::CWizardPP_K_5()
    : CWizardSheetStep(PM_KCHART, KWizardStepTexts(), KWizardStepOf(IDD_WIZARD_K_5), {IDC_K_SUB_SHOW_PAN}) {}

BOOL CWizardPP_K_5::OnKillActive() {
  if (!SaveData()) return FALSE;
  return CWizardSheetStep::OnKillActive();
}

void CWizardPP_K_5::CopyRecord(int from, int to) {
  CModePP_K_5::CopyRecord(from, to);
  CKChartModeData* copy = Data();
  if (copy == nullptr) return;
  copy->SetMainYRatio(from, 0.0);
  for (int i = 0; i < kKChartSubChartsPage; ++i) copy->SetSubYRatio(to, i, 0.0);
}
