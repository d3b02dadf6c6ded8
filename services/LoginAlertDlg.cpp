#include "services/LoginAlertDlg.h"

#include <string>

#include "ext/base/RcFile.h"

namespace {

constexpr UINT kIdsAlertTitle = 57344;
constexpr UINT kIdsOk = 37148;
constexpr UINT kIdsNoNotices = 35087;

const CRect kNoticeBoxRect(10, 10, 390, 230);
const CRect kAlertOkRect(304, 240, 390, 266);

}  // namespace

LoginAlertDlg::LoginAlertDlg(CWnd* parent) : CDialog(kTemplateId, parent) {}

void LoginAlertDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kIdsAlertTitle)).Size(400, 276);
  tpl.Edit(kNoticeBoxId, kNoticeBoxRect, ES_MULTILINE | ES_READONLY);
  tpl.Button(IDOK, LoadString(kIdsOk), kAlertOkRect);
}

BOOL LoginAlertDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(kNoticeBoxId, LoadString(kIdsNoNotices));
  return TRUE;
}
