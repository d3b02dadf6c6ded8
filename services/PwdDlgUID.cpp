/*
 * Asks for the password of one identity, which it shows above the edit. OnOK takes the text into
 * password_ and ends the dialog only if it is not empty; the destructor wipes it, so it lasts no
 * longer than the dialog object.
 */
#include "services/PwdDlgUID.h"

#include "ext/base/RcFile.h"
#include "services/SecretWipe.h"

CPwdDlgUID::CPwdDlgUID(CWnd* parent, const std::string& uid) : CDialog(IDD_PWD_UID, parent), uid_(uid) {}

CPwdDlgUID::~CPwdDlgUID() { WipeString(password_); }

void CPwdDlgUID::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_PWD_UID_TITLE)).Size(300, 150);
  tpl.Static(0, LoadString(IDS_PWD_UID_PROMPT), CRect(16, 12, 284, 34));
  tpl.Static(IDC_PWD_UID_IDENTITY, std::string(), CRect(16, 40, 284, 62));
  tpl.Edit(IDC_PWD_UID_PASSWORD, CRect(16, 68, 284, 94), ES_AUTOHSCROLL | ES_PASSWORD);
  tpl.Button(IDOK, LoadString(IDS_PWD_UID_OK), CRect(100, 108, 188, 136), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_PWD_UID_CANCEL), CRect(196, 108, 284, 136));
}

BOOL CPwdDlgUID::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_PWD_UID_IDENTITY, uid_);
  GotoDlgCtrl(GetDlgItem(IDC_PWD_UID_PASSWORD));
  // FALSE keeps the focus just set on the password edit.
  return FALSE;
}

void CPwdDlgUID::OnOK() {
  // Clears the text of an earlier attempt before the new one replaces it.
  WipeString(password_);
  password_ = GetDlgItemText(IDC_PWD_UID_PASSWORD);
  // Without a password the prompt stays open.
  if (password_.empty()) return;
  EndDialog(IDOK);
}

void CPwdDlgUID::OnCancel() { EndDialog(IDCANCEL); }
