#include "ext/symbols/SearchListDlg.h"

#include "ext/symbols/SymbolConstants.h"

const CRect CSearchListDlg::kListRect(12, 64, 388, 300);

void CSearchListDlg::BuildSearchTemplate(CDialogTemplate& tpl, const std::string& caption, const std::string& label) {
  tpl.Caption(caption).Size(400, 350);
  tpl.Static(kIdSearchLabel, label, CRect(12, 10, 388, 30));
  tpl.Edit(kIdSearchEdit, CRect(12, 32, 388, 58), ES_AUTOHSCROLL);
  tpl.Button(IDOK, kTextSearchOK, CRect(200, 310, 290, 338), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextSearchCancel, CRect(298, 310, 388, 338));
}

void CSearchListDlg::CreateList() {
  if (m_list.GetSafeHwnd() == nullptr) m_list.CreateListBox(this, kIdSearchList, kListRect);
}

BOOL CSearchListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == kIdSearchEdit && code == EN_CHANGE) {
    OnSearchTextChanged();
    return TRUE;
  }
  if (id == kIdSearchList && code == LBN_DBLCLK) {
    OnOK();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}
