/*
 * Edits one settings record per K chart frequency through a single set of controls. ReadModeData
 * loads the records from the mode's data, the combo picks the one shown, and WriteModeData puts
 * them all back. Between these, edits live only in the records: the controls are stored whenever
 * the frequency changes, the step is left or saved, or the values are applied to other
 * frequencies. m_previousFreq remembers whose values the controls hold.
 */
#include "modes/wizard/WizardKMainStep.h"

#include "ext/base/FrequencyUtility.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"

namespace {

// The apply button's caption, the settings sheet's.
constexpr UINT IDS_K_APPLY_FREQS = IDS_MODE_K_FREQ_TEXT_FIRST + 1;

}  // namespace

CWizardKMainStep::CWizardKMainStep(UINT templateId, bool accelerators)
    : CWizardStepPage(templateId, PM_KCHART, KWizardStepTexts(), KWizardStepOf(templateId), accelerators) {}

void CWizardKMainStep::AddFrequencyControls(CDialogTemplate& tpl, int top) {
  tpl.ComboBox(IDC_WIZARD_K_MAIN_FREQ, CRect(8, top, 150, top + 24), CBS_DROPDOWNLIST);
  tpl.Button(IDC_WIZARD_K_MAIN_APPLY, LoadString(IDS_K_APPLY_FREQS), CRect(160, top, 330, top + 24));
}

void CWizardKMainStep::ReadModeData(CModeData* data) {
  auto* k = dynamic_cast<CKChartModeData*>(data);
  if (k == nullptr) return;
  for (int i = 0; i < CFrequencyUtility::size(); ++i) {
    const int freq = CFrequencyUtility::GetAt(i);
    // A frequency without settings in the data is skipped, so its record keeps what it had.
    if (const CKChartMainParam* param = k->GetMainParam(freq)) LoadRecord(Record(freq), *param);
  }
}

void CWizardKMainStep::WriteModeData(CModeData* data) {
  auto* k = dynamic_cast<CKChartModeData*>(data);
  if (k == nullptr) return;
  for (int i = 0; i < CFrequencyUtility::size(); ++i) {
    const int freq = CFrequencyUtility::GetAt(i);
    if (CKChartMainParam* param = k->GetMainParam(freq)) SaveRecord(Record(freq), *param);
  }
}

int CWizardKMainStep::ShownFreq() const {
  return KFrequencyComboSel(GetDlgItemAs<CComboBox>(IDC_WIZARD_K_MAIN_FREQ), m_previousFreq);
}

BOOL CWizardKMainStep::OnInitDialog() {
  CModeData* copy = GetOwnCopy();
  // The combo is filled before InitControls, which asks it for the frequency to show.
  FillKFrequencyCombo(GetDlgItemAs<CComboBox>(IDC_WIZARD_K_MAIN_FREQ), copy != nullptr ? copy->GetFreqType() : 0);
  m_previousFreq = ShownFreq();
  return CWizardStepPage::OnInitDialog();
}

void CWizardKMainStep::InitControls() {
  ShowRecord(Record(ShownFreq()));
  CWizardStepPage::InitControls();
}

BOOL CWizardKMainStep::OnSetActive() {
  // The step opens on the frequency chosen on the first step.
  if (GetSafeHwnd() != nullptr) {
    if (CModeData* copy = GetOwnCopy()) SelectKFrequency(GetDlgItemAs<CComboBox>(IDC_WIZARD_K_MAIN_FREQ), copy->GetFreqType());
    // The controls are about to be filled for the new selection, so m_previousFreq must name it,
    // or the next change would store them under the wrong frequency.
    m_previousFreq = ShownFreq();
    InitControls();
  }
  return CWizardStepPage::OnSetActive();
}

BOOL CWizardKMainStep::OnKillActive() {
  // Values that fail the check keep the step open and leave the record as it was.
  if (!UpdateData(TRUE)) return FALSE;
  StoreControls(Record(ShownFreq()));
  return CWizardStepPage::OnKillActive();
}

BOOL CWizardKMainStep::SaveData() {
  if (!UpdateData(TRUE) || !CheckStep()) return FALSE;
  StoreControls(Record(ShownFreq()));
  OnPageValidated();
  return TRUE;
}

// When this runs the combo already names the new frequency while the controls still hold the old
// one's values. They are therefore stored under m_previousFreq before the new record is shown; the
// other order would overwrite them.
void CWizardKMainStep::OnFrequencyChange() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_WIZARD_K_MAIN_FREQ);
  const int freq = ShownFreq();
  if (freq == m_previousFreq) return;
  // The shown values must pass before another frequency's take their place.
  if (!UpdateData(TRUE)) {
    // Puts the combo back, so it again names the frequency whose values are shown.
    SelectKFrequency(combo, m_previousFreq);
    return;
  }
  StoreControls(Record(m_previousFreq));
  ShowRecord(Record(freq));
  m_previousFreq = freq;
}

// Flags go by position in the frequency list, and positions beyond the shorter of the two are
// ignored. With the first frequency shown and flags {1, 0, 1}, only the third receives a copy, as
// the shown one is its own source.
BOOL CWizardKMainStep::ApplyToFrequencies(const std::vector<char>& flags) {
  const int shown = ShownFreq();
  if (!UpdateData(TRUE)) return FALSE;
  StoreControls(Record(shown));
  for (int i = 0; i < CFrequencyUtility::size() && i < static_cast<int>(flags.size()); ++i) {
    const int freq = CFrequencyUtility::GetAt(i);
    if (flags[static_cast<size_t>(i)] != 0 && freq != shown) m_records[freq] = m_records[shown];
  }
  return TRUE;
}

void CWizardKMainStep::OnApplyButton() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_WIZARD_K_MAIN_FREQ);
  std::vector<char> flags(static_cast<size_t>(CFrequencyUtility::size()), 0);
  CWizardApplyMainFreq dialog(nullptr, combo != nullptr ? combo->GetCurSel() : 0, &flags);
  // The dialog gets the address of `flags`; on cancel they are dropped and no record changes.
  if (kvDoModal(&dialog) != IDOK) return;
  ApplyToFrequencies(flags);
}

BOOL CWizardKMainStep::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (id == IDC_WIZARD_K_MAIN_FREQ && code == CBN_DROPDOWN) {
    m_previousFreq = ShownFreq();
    return TRUE;
  }
  if (id == IDC_WIZARD_K_MAIN_FREQ && code == CBN_SELCHANGE) {
    OnFrequencyChange();
    return TRUE;
  }
  if (id == IDC_WIZARD_K_MAIN_APPLY && code == BN_CLICKED) {
    OnApplyButton();
    return TRUE;
  }
  return CWizardStepPage::OnCommand(wParam, lParam);
}
