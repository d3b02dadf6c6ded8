#include "ta/kchart/AddGraSetDlg.h"

#include "ext/base/CheckFileName.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"
#include "ta/kchart/KChartStyleStore.h"

using namespace kchart;

namespace {

size_t CharCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

CAddGraSetDlg::CAddGraSetDlg(CKChartStyleStore* store, CWnd* parent)
    : CDialog(IDD_ADD_GRA_SET, parent), m_store(store) {}

void CAddGraSetDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption("新增技術分析設定").Size(300, 110);
  tpl.Static(-1, "名稱：", CRect(10, 14, 60, 34));
  tpl.Edit(IDC_GRA_NAME, CRect(60, 10, 290, 34));
  tpl.Button(IDOK, "確定", CRect(120, 70, 200, 96), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(210, 70, 290, 96));
}

BOOL CAddGraSetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_GRA_NAME && HIWORD(wParam) == EN_CHANGE) {
    OnNameChange();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CAddGraSetDlg::OnNameChange() {
  m_name = GetDlgItemText(IDC_GRA_NAME);
  // The user hears at once that the name has reached its limit.
  if (CharCount(m_name) == kMaxStyleNameChars)
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_GRA_NAME_AT_LIMIT), MB_ICONEXCLAMATION);
}

void CAddGraSetDlg::OnOK() {
  // A name over the limit is refused with the limit's message before any other check.
  const bool tooLong = CharCount(GetDlgItemText(IDC_GRA_NAME)) > kMaxStyleNameChars;
  if (tooLong) kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_GRA_NAME_AT_LIMIT), MB_ICONEXCLAMATION);
  if (tooLong || !ValidateName()) {
    GotoDlgCtrl(GetDlgItem(IDC_GRA_NAME));
    return;
  }
  CDialog::OnOK();
}

BOOL CAddGraSetDlg::ValidateName() {
  m_name = TrimWhitespace(GetDlgItemText(IDC_GRA_NAME));
  if (m_name.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_GRA_NAME_EMPTY), MB_ICONEXCLAMATION);
    return FALSE;
  }
  if (!CCheckFileName::IsValidName(this, m_name, FALSE)) return FALSE;
  if (m_store != nullptr && m_store->HasStyle(m_name)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_GRA_NAME_USED), 0);
    return FALSE;
  }
  return TRUE;
}
