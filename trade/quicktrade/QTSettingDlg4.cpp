#include "trade/quicktrade/QTSettingDlg4.h"

#include "ext/base/RcFile.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"

namespace {

constexpr UINT IDS_SETTING_OK = 37540;
constexpr UINT IDS_SETTING_CANCEL = 37541;

}  // namespace

CQTSettingDlg4::CQTSettingDlg4(CWnd* parent, const std::string& title, const CQTModeData4& settings)
    : CDialog(kTemplateId, parent), m_title(title) {
  m_settings.Copy(settings);
}

void CQTSettingDlg4::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(300, 90);
  tpl.Button(IDOK, LoadString(IDS_SETTING_OK), CRect(118, 46, 198, 72));
  tpl.Button(IDCANCEL, LoadString(IDS_SETTING_CANCEL), CRect(208, 46, 288, 72));
}

BOOL CQTSettingDlg4::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_title);
  return TRUE;
}
