/*
 * Shows six check boxes for a pane's settings and carries their state between a CModeData and the
 * dialog's int members. EditPaneSettings copies the data into the members, OnInitDialog shows
 * them, OnOK reads the boxes back, and EditPaneSettings stores the four switches shared by the
 * modes. The pane's mode decides which of the boxes can be changed.
 */
#include "pages/modules/PageSetDlg.h"

#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/modules/ModuleConstants.h"

CPageSetDlg::CPageSetDlg(CWnd* opener, int mode) : CDialog(IDD_PAGE_SET, opener), m_mode(mode) {}

void CPageSetDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption("視窗設定").Size(300, 230);
  const char* texts[kPageSetSwitchCount] = {"保留自訂字型", "保留自訂商品", "保留自訂商品群組",
                                            "使用自訂子模式", "使用雙商品",   "跟隨交易列"};
  int top = 12;
  // The index picks both the caption and the control id, so the captions must stand in the order
  // of the ids. With six rows the last box starts at 12 + 5 * 28 = 152 and ends at 174, above the
  // buttons at 190.
  for (int i = 0; i < kPageSetSwitchCount; ++i, top += 28)
    tpl.CheckBox(kPageSetFirstSwitch + i, texts[i], CRect(20, top, 280, top + 22));
  tpl.Button(IDOK, "確定", CRect(110, 190, 190, 216), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消", CRect(200, 190, 280, 216));
}

void CPageSetDlg::ShowSwitch(int id, int value, BOOL enabled) {
  CheckDlgButton(id, value != 0 ? BST_CHECKED : BST_UNCHECKED);
  if (CWnd* box = GetDlgItem(id)) box->EnableWindow(enabled);
}

int CPageSetDlg::ReadSwitch(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0; }

BOOL CPageSetDlg::OnInitDialog() {
  ShowSwitch(kPageSetUserFont, m_useUserFont, TRUE);
  ShowSwitch(kPageSetUserSymbol, m_useUserSymbol, TRUE);
  ShowSwitch(kPageSetUserList, m_useUserList, TRUE);
  // The trade-bar switch keeps its state but can be changed only on tick and K-chart panes.
  ShowSwitch(kPageSetSyncTradeBar, m_syncTradeBar, m_mode == PM_TICK || m_mode == PM_KCHART);
  // A switch of another mode shows cleared and cannot be changed.
  ShowSwitch(kPageSetSubMode, m_mode == PM_TICK ? m_userSubMode : 0, m_mode == PM_TICK);
  ShowSwitch(kPageSetDualSymbol, m_mode == PM_KCHART ? m_userDualSymbol : 0, m_mode == PM_KCHART);
  return TRUE;
}

void CPageSetDlg::OnOK() {
  // The boxes are read before EndDialog. A box shown cleared because of the mode reads back as 0,
  // whatever its member held before.
  m_useUserFont = ReadSwitch(kPageSetUserFont);
  m_useUserSymbol = ReadSwitch(kPageSetUserSymbol);
  m_useUserList = ReadSwitch(kPageSetUserList);
  m_userSubMode = ReadSwitch(kPageSetSubMode);
  m_userDualSymbol = ReadSwitch(kPageSetDualSymbol);
  m_syncTradeBar = ReadSwitch(kPageSetSyncTradeBar);
  EndDialog(IDOK);
}

BOOL EditPaneSettings(CWnd* opener, int mode, CModeData* data) {
  if (data == nullptr) return FALSE;
  CPageSetDlg dialog(opener, mode);
  dialog.m_useUserFont = data->GetUseUserFont() ? 1 : 0;
  dialog.m_useUserSymbol = data->GetUseUserSymbol() ? 1 : 0;
  dialog.m_useUserList = data->GetUseUserList() ? 1 : 0;
  dialog.m_syncTradeBar = data->GetSyncTradeBar() ? 1 : 0;
  // Cancelling returns before the first setter, so data stays as it was.
  if (dialog.DoModal() != IDOK) return FALSE;
  data->SetUseUserFont(dialog.m_useUserFont);
  data->SetUseUserSymbol(dialog.m_useUserSymbol);
  data->SetUseUserList(dialog.m_useUserList);
  data->SetSyncTradeBar(dialog.m_syncTradeBar);
  return TRUE;
}
