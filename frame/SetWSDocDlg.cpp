#include "frame/SetWSDocDlg.h"

#include "frame/MainFrameIds.h"

CSetWSDocDlg::CSetWSDocDlg() : CDialog(IDD_SET_WS_DOC) {}

CSetWSDocDlg::~CSetWSDocDlg() {
  if (GetSafeHwnd() != nullptr) CDialog::DestroyWindow();
}

void CSetWSDocDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption("開啟上次的頁面").Size(320, 240);
  tpl.Button(IDOK, "確定", CRect(140, 200, 220, 226), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(230, 200, 310, 226));
}

std::string CSetWSDocDlg::PairText(size_t pair) const { return m_pairs[2 * pair] + ";" + m_pairs[2 * pair + 1]; }

BOOL CSetWSDocDlg::OnInitDialog() {
  if (!m_list.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 190), this, IDC_WS_DOC_LIST)) return FALSE;
  m_shown.clear();
  // Only pairs with both parts are offered, all kept to begin with.
  for (size_t pair = 0; 2 * pair + 1 < m_pairs.size(); ++pair) {
    if (m_pairs[2 * pair].empty() || m_pairs[2 * pair + 1].empty()) continue;
    const int index = m_list.AddString(m_pairs[2 * pair]);
    m_list.SetCheck(index, 1);
    m_shown.push_back(pair);
  }
  return TRUE;
}

BOOL CSetWSDocDlg::Open(CWnd* parent) {
  m_parent = parent;
  if (!Create(IDD_SET_WS_DOC, parent)) return FALSE;
  ShowWindow(SW_SHOW);
  CenterWindow();
  return TRUE;
}

void CSetWSDocDlg::FillResult() {
  m_result.clear();
  for (size_t pair = 0; 2 * pair + 1 < m_pairs.size(); ++pair)
    if (!m_pairs[2 * pair].empty() && !m_pairs[2 * pair + 1].empty()) m_result.push_back(PairText(pair));
}

void CSetWSDocDlg::OnOK() {
  m_result.clear();
  for (size_t i = 0; i < m_shown.size(); ++i)
    if (m_list.GetCheck(static_cast<int>(i)) == 1) m_result.push_back(PairText(m_shown[i]));
  Finish();
}

void CSetWSDocDlg::OnCancel() {
  m_result.clear();
  Finish();
}

void CSetWSDocDlg::OnClose() { OnCancel(); }

void CSetWSDocDlg::Finish() {
  CWnd* parent = m_parent != nullptr ? m_parent : GetParent();
  CDialog::DestroyWindow();
  if (parent != nullptr) parent->PostMessage(WM_COMMAND, kCmdReopenWorkspaceDocs, 0);
}
