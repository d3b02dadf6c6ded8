#pragma once
// CKvNetworkSettingDlg: the network settings of the login dialogs: the proxy and how the real-time data
// connects (by itself or over HTTP, with the HTTP option). The opener loads it from the user's network
// configuration, runs it and reads it back.

#include <string>

#include "platform/ui/Dialog.h"

class CNetConfig;

// Its template, controls and strings.
constexpr UINT IDD_NETWORK_SETTING = 355;
constexpr UINT IDD_HTTP_OPTION = 361;
constexpr int IDC_NETWORK_RT_AUTO = 1180;
constexpr int IDC_NETWORK_RT_HTTP = 1181;
constexpr int IDC_NETWORK_HTTP_OPTION = 740;
constexpr int IDC_HTTP_OPTION_0 = 1178;
constexpr int IDC_HTTP_OPTION_1 = 1179;
constexpr UINT IDS_NETWORK_CAPTION = 61250;
constexpr UINT IDS_NETWORK_RT_AUTO = 61251;
constexpr UINT IDS_NETWORK_RT_HTTP = 61252;
constexpr UINT IDS_NETWORK_HTTP_OPTION = 61253;
constexpr UINT IDS_HTTP_OPTION_CAPTION = 61254;
constexpr UINT IDS_HTTP_OPTION_0 = 61255;
constexpr UINT IDS_HTTP_OPTION_1 = 61256;
constexpr UINT IDS_NETWORK_OK = 61257;
constexpr UINT IDS_NETWORK_CANCEL = 61258;
constexpr UINT IDS_NETWORK_BUTTON = 61259;  // the login dialogs' button that opens the settings

// The login dialogs' network button: the dialog over owner with the user's network configuration; OK keeps the
// choices in the user settings. TRUE when they were kept.
BOOL RunNetworkSettings(CWnd* owner);

class CKvNetworkSettingDlg : public CDialog {
 public:
  explicit CKvNetworkSettingDlg(CWnd* parent = nullptr);

  void SetConfig(const CNetConfig& config);
  // Writes the choices back into config and sets the user settings' real-time-over-HTTP switch.
  void GetConfig(CNetConfig& config) const;
  // The login server the dialog is opened for (kept, not shown).
  void SetServer(const std::string& address, int port);

  int GetProxyMode() const { return proxyMode_; }
  int GetRTMode() const { return rtMode_; }
  int GetHttpOption() const { return httpOption_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  int proxyMode_ = 0;
  std::string proxyHost_;
  int proxyPort_ = 8080;
  int proxyAuth_ = 0;
  std::string userName_;
  std::string password_;
  int rtMode_ = 0;
  int httpOption_ = 0;
  std::string serverAddress_;
  int serverPort_ = 463;
};
