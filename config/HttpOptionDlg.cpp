/*
 * Shows two radio buttons and turns them into option 0 or 1. The starting option comes in through
 * the constructor, OnInitDialog checks the matching button and OnOK reads the choice back.
 * GetOption therefore gives a new value only after OK; after Cancel it still gives the one passed
 * in.
 */
#include "config/HttpOptionDlg.h"

#include "config/KvNetworkSettingDlg.h"
#include "ext/base/RcFile.h"

namespace {

constexpr int kHttpWidth = 260;
constexpr int kHttpHeight = 130;
const CRect kHttpFirstRect(16, 16, 244, 38);
const CRect kHttpSecondRect(16, 44, 244, 66);
const CRect kHttpOkRect(76, 90, 156, 118);
const CRect kHttpCancelRect(164, 90, 244, 118);

}  // namespace

CHttpOptionDlg::CHttpOptionDlg(int option, CWnd* parent) : CDialog(IDD_HTTP_OPTION, parent), option_(option) {}

void CHttpOptionDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_HTTP_OPTION_CAPTION)).Size(kHttpWidth, kHttpHeight);
  tpl.Button(IDC_HTTP_OPTION_0, LoadString(IDS_HTTP_OPTION_0), kHttpFirstRect, BS_AUTORADIOBUTTON);
  tpl.Button(IDC_HTTP_OPTION_1, LoadString(IDS_HTTP_OPTION_1), kHttpSecondRect, BS_AUTORADIOBUTTON);
  tpl.Button(IDOK, LoadString(IDS_NETWORK_OK), kHttpOkRect, BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_NETWORK_CANCEL), kHttpCancelRect);
}

BOOL CHttpOptionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // An option other than 1 shows as option 0, and OK then stores 0 unless the user picks the other
  // button.
  CheckDlgButton(option_ == 1 ? IDC_HTTP_OPTION_1 : IDC_HTTP_OPTION_0, BST_CHECKED);
  CheckDlgButton(option_ == 1 ? IDC_HTTP_OPTION_0 : IDC_HTTP_OPTION_1, BST_UNCHECKED);
  return FALSE;
}

void CHttpOptionDlg::OnOK() {
  option_ = IsDlgButtonChecked(IDC_HTTP_OPTION_1) == BST_CHECKED ? 1 : 0;
  CDialog::OnOK();
}

