/*
 * Builds a dialog of check boxes from the frequency table and turns the ticks into flags. A box's
 * control id is IDC_K_APPLY_FREQ_FIRST plus its table index, and layout, initial state and reading
 * back all rely on that. The caller's vector is written only on OK, so it must outlive the dialog.
 */
#include "modes/ModeApplyMainFreq.h"

#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"

namespace {
// The page's texts, in the order of their strings from IDS_MODE_APPLY_FREQS_TEXT_FIRST.
enum ApplyFreqsTextId : UINT {
  kTextApplyFreqsCaption = 0,
};

std::string ApplyFreqsText(ApplyFreqsTextId text) { return LoadString(IDS_MODE_APPLY_FREQS_TEXT_FIRST + text); }

// Two columns of eleven boxes; the first two boxes share the first place (the first is never shown).
constexpr int kApplyFreqLeft = 30;
constexpr int kApplyFreqTop = 15;
constexpr int kApplyFreqColumnWidth = 110;
constexpr int kApplyFreqRowHeight = 30;
constexpr int kApplyFreqPerColumn = 11;
constexpr int kApplyFreqBoxHeight = 20;
}  // namespace

CModeApplyMainFreq::CModeApplyMainFreq(CWnd* parent, int shownIndex, std::vector<char>* flags)
    : CDialog(IDD_APPLY_MAIN_FREQ, parent), m_shownIndex(shownIndex), m_flags(flags) {}

void CModeApplyMainFreq::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(ApplyFreqsText(kTextApplyFreqsCaption)).Size(280, 400);
  for (int i = 0; i < CFrequencyUtility::size(); ++i) {
    // Index 11 takes slot 10, the foot of the first column (left 30, top 315); index 12 takes slot
    // 11, the head of the second (left 140, top 15).
    const int slot = i == 0 ? 0 : i - 1;
    const int left = kApplyFreqLeft + kApplyFreqColumnWidth * (slot / kApplyFreqPerColumn);
    const int top = kApplyFreqTop + kApplyFreqRowHeight * (slot % kApplyFreqPerColumn);
    tpl.CheckBox(IDC_K_APPLY_FREQ_FIRST + i, CFrequencyUtility::GetDlgString(CFrequencyUtility::GetAt(i)),
                 CRect(left, top, left + kApplyFreqColumnWidth, top + kApplyFreqBoxHeight));
  }
  tpl.Button(IDOK, LoadString(IDS_MODE_SHEET_OK), CRect(100, 350, 180, 376), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_MODE_SHEET_CANCEL), CRect(190, 350, 270, 376));
}

BOOL CModeApplyMainFreq::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < CFrequencyUtility::size(); ++i) {
    const int id = IDC_K_APPLY_FREQ_FIRST + i;
    // Disabling a box below does not clear its tick, so OnOK still writes 1 for it.
    CheckDlgButton(id, BST_CHECKED);
    if (CFrequencyUtility::IsTick(CFrequencyUtility::GetAt(i))) GetDlgItem(id)->EnableWindow(FALSE);
  }
  // The list the index comes from lacks frequency 1: its box is one further on.
  if (CWnd* shown = GetDlgItem(IDC_K_APPLY_FREQ_FIRST + m_shownIndex + 1)) shown->EnableWindow(FALSE);
  // Has to follow the loop, which ticks this box too. Hidden and unticked, it makes OnOK write 0
  // for index 0.
  CheckDlgButton(IDC_K_APPLY_FREQ_FIRST, BST_UNCHECKED);
  GetDlgItem(IDC_K_APPLY_FREQ_FIRST)->ShowWindow(SW_HIDE);
  return TRUE;
}

void CModeApplyMainFreq::OnOK() {
  // Without a vector the dialog still closes with OK.
  if (m_flags != nullptr) {
    // Drops whatever the vector held and sizes it to the table before the indexed writes.
    m_flags->assign(static_cast<size_t>(CFrequencyUtility::size()), 0);
    for (int i = 0; i < CFrequencyUtility::size(); ++i)
      (*m_flags)[static_cast<size_t>(i)] = IsDlgButtonChecked(IDC_K_APPLY_FREQ_FIRST + i) == BST_CHECKED ? 1 : 0;
  }
  CDialog::OnOK();
}
