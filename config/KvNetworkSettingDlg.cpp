/*
 * Edits the real-time part of the user's network configuration and carries the proxy part along
 * without offering controls for it. RunNetworkSettings sets the order: read the configuration,
 * SetConfig, run the dialog, and only after OK GetConfig and the save. In between, the dialog's
 * members hold the choices, which OnCommand updates as soon as a button is pressed.
 */
#include "config/KvNetworkSettingDlg.h"

#include "config/HttpOptionDlg.h"
#include "config/NetConfig.h"
#include "config/UserSettings.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"

namespace {

constexpr int kNetWidth = 300;
constexpr int kNetHeight = 150;
const CRect kNetAutoRect(16, 16, 284, 38);
const CRect kNetHttpRect(16, 44, 200, 66);
const CRect kNetOptionRect(204, 42, 284, 68);
const CRect kNetOkRect(116, 110, 196, 138);
const CRect kNetCancelRect(204, 110, 284, 138);

}  // namespace

CKvNetworkSettingDlg::CKvNetworkSettingDlg(CWnd* parent) : CDialog(IDD_NETWORK_SETTING, parent) {}

void CKvNetworkSettingDlg::SetConfig(const CNetConfig& config) {
  // The modes are the reverse of the stored flags: autoProxy 0 gives mode 1 and other values give
  // mode 0. GetConfig writes mode 0 back as 1, so a stored 5 comes out as 1.
  proxyMode_ = config.autoProxy == 0 ? 1 : 0;
  proxyHost_ = config.proxyIP;
  proxyPort_ = config.proxyPort;
  proxyAuth_ = config.authProxy;
  userName_ = config.authID;
  password_ = config.authPwd;
  rtMode_ = config.autoRT == 0 ? 1 : 0;
  httpOption_ = config.nonAutoRTOption;
}

void CKvNetworkSettingDlg::GetConfig(CNetConfig& config) const {
  config.autoProxy = proxyMode_ == 1 ? 0 : 1;
  config.proxyIP = proxyHost_;
  config.proxyPort = proxyPort_;
  config.authProxy = proxyAuth_;
  config.authID = userName_;
  config.authPwd = password_;
  config.autoRT = rtMode_ == 1 ? 0 : 1;
  config.nonAutoRTOption = httpOption_;
  // Changes the user settings at once, although the method is const, so call it only when the
  // choices are to be kept.
  GetUserSettings().SetRTOverHttp(rtMode_ == 1 ? TRUE : FALSE);
}

void CKvNetworkSettingDlg::SetServer(const std::string& address, int port) {
  serverAddress_ = address;
  serverPort_ = port;
}

void CKvNetworkSettingDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_NETWORK_CAPTION)).Size(kNetWidth, kNetHeight);
  tpl.Button(IDC_NETWORK_RT_AUTO, LoadString(IDS_NETWORK_RT_AUTO), kNetAutoRect, BS_AUTORADIOBUTTON);
  tpl.Button(IDC_NETWORK_RT_HTTP, LoadString(IDS_NETWORK_RT_HTTP), kNetHttpRect, BS_AUTORADIOBUTTON);
  tpl.Button(IDC_NETWORK_HTTP_OPTION, LoadString(IDS_NETWORK_HTTP_OPTION), kNetOptionRect);
  tpl.Button(IDOK, LoadString(IDS_NETWORK_OK), kNetOkRect, BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_NETWORK_CANCEL), kNetCancelRect);
}

BOOL CKvNetworkSettingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckDlgButton(IDC_NETWORK_RT_HTTP, rtMode_ == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_NETWORK_RT_AUTO, rtMode_ == 1 ? BST_UNCHECKED : BST_CHECKED);
  return TRUE;
}

BOOL CKvNetworkSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_NETWORK_RT_AUTO:
      // rtMode_ follows each click, so no OnOK is needed to read the buttons.
      rtMode_ = 0;
      return TRUE;
    case IDC_NETWORK_RT_HTTP:
      rtMode_ = 1;
      return TRUE;
    case IDC_NETWORK_HTTP_OPTION: {
      CHttpOptionDlg option(httpOption_, this);
      // The new option is held in this dialog only; cancelling the outer dialog drops it too.
      if (kvDoModal(&option) == IDOK) httpOption_ = option.GetOption();
      return TRUE;
    }
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

BOOL RunNetworkSettings(CWnd* owner) {
  CUserSettings& settings = GetUserSettings();
  CNetConfig config;
  settings.GetNetConfig(config);
  CKvNetworkSettingDlg dialog(owner);
  dialog.SetConfig(config);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  // Overwrites all eight values loaded above, so the save below writes the dialog's state.
  dialog.GetConfig(config);
  settings.SetNetConfig(config);
  return TRUE;
}
