/*
 * Keeps the flag that tells a sheet whether a page has live controls, and gives pages small
 * helpers for radios, enabling and focus.
 */
#include "modes/ModePropertyPage.h"

#include "platform/ui/DlgControls.h"

BOOL CModePropertyPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // A derived page calls this first, so the flag is already set while it fills its own controls.
  m_bInitialized = TRUE;
  return TRUE;
}

void CModePropertyPage::OnDestroy() {
  m_bInitialized = FALSE;
  CPropertyPage::OnDestroy();
}

void CModePropertyPage::CheckRadioIn(std::initializer_list<int> group, int id) {
  for (int member : group) CheckDlgButton(member, member == id ? BST_CHECKED : BST_UNCHECKED);
}

int CModePropertyPage::GetCheckedRadioIn(std::initializer_list<int> group) const {
  for (int member : group)
    if (IsDlgButtonChecked(member) == BST_CHECKED) return member;
  return 0;
}

void CModePropertyPage::Enable(int id, BOOL enable) {
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

BOOL CModePropertyPage::ShouldResolveOnLeave() const {
  CWnd* focus = GetFocusWnd();
  if (focus == nullptr) return FALSE;
  CPropertySheet* sheet = GetSheet();
  // Without a sheet there is no Cancel button to compare with, so the answer is TRUE.
  return sheet != nullptr && focus == sheet->GetDlgItem(IDCANCEL) ? FALSE : TRUE;
}
