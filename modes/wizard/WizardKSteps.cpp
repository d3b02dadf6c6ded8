#include "modes/wizard/WizardKSteps.h"

#include <array>

#include "ext/base/FrequencyUtility.h"
#include "modes/wizard/WizardPP_K_1.h"
#include "modes/wizard/WizardPP_K_2.h"
#include "modes/wizard/WizardPP_K_3.h"
#include "modes/wizard/WizardPP_K_4.h"
#include "modes/wizard/WizardPP_K_5.h"
#include "modes/wizard/WizardPP_K_6.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr UINT IDS_K_STEP_TITLE_FIRST = 47130;
constexpr UINT IDS_K_STEP_TEXT_FIRST = 47229;
// The K-line steps the wizard shows, in order, by their templates: step n of the six has title 47130 + n - 1.
constexpr std::array<UINT, 6> kKStepTemplates = {IDD_WIZARD_K_1, IDD_WIZARD_K_2, IDD_WIZARD_K_3,
                                                  IDD_WIZARD_K_4, IDD_WIZARD_K_5, IDD_WIZARD_K_6};

// The step number (1 to 6) a template stands for.
UINT StepNumberOf(UINT templateId) { return templateId - IDD_WIZARD_K_1 + 1; }

}  // namespace

CWizardStepPage::StepTexts KWizardStepTexts() {
  CWizardStepPage::StepTexts texts;
  for (UINT templateId : kKStepTemplates) {
    const UINT n = StepNumberOf(templateId) - 1;
    texts.emplace_back(IDS_K_STEP_TITLE_FIRST + n, IDS_K_STEP_TEXT_FIRST + n);
  }
  return texts;
}

int KWizardStepOf(UINT templateId) {
  for (size_t i = 0; i < kKStepTemplates.size(); ++i)
    if (kKStepTemplates[i] == templateId) return static_cast<int>(i) + 1;
  return 0;
}

BOOL SelectKFrequency(CComboBox* combo, int freq) {
  if (combo == nullptr) return FALSE;
  if (freq == CFrequencyUtility::kTick) freq = CFrequencyUtility::kTick + 1;
  for (int i = 0; i < combo->GetCount(); ++i)
    if (static_cast<int>(combo->GetItemData(i)) == freq) {
      combo->SetCurSel(i);
      return TRUE;
    }
  return FALSE;
}

void FillKFrequencyCombo(CComboBox* combo, int freq) {
  if (combo == nullptr) return;
  combo->ResetContent();
  for (int i = 0; i < CFrequencyUtility::size(); ++i) {
    const int code = CFrequencyUtility::GetAt(i);
    // One minute stands for the ticks, which a K-line chart does not draw.
    if (code == CFrequencyUtility::kTick) continue;
    const int at = combo->AddString(CFrequencyUtility::GetDlgString(code));
    combo->SetItemData(at, static_cast<DWORD_PTR>(code));
  }
  SelectKFrequency(combo, freq);
}

int KFrequencyComboSel(const CComboBox* combo, int fallback) {
  const int at = combo != nullptr ? combo->GetCurSel() : -1;
  return at >= 0 ? static_cast<int>(combo->GetItemData(at)) : fallback;
}

std::vector<std::unique_ptr<CPropertyPage>> MakeKWizardSteps() {
  std::vector<std::unique_ptr<CPropertyPage>> pages;
  pages.push_back(std::make_unique<CWizardPP_K_1>());
  pages.push_back(std::make_unique<CWizardPP_K_2>());
  pages.push_back(std::make_unique<CWizardPP_K_3>());
  pages.push_back(std::make_unique<CWizardPP_K_4>());
  pages.push_back(std::make_unique<CWizardPP_K_5>());
  pages.push_back(std::make_unique<CWizardPP_K_6>());
  return pages;
}
