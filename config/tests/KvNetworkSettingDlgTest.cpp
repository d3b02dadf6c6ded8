// The network settings of the login dialogs on Qt's offscreen platform: a configuration read in shows its modes
// by the radio buttons and reads back the same; a click changes the real-time mode; the HTTP option dialog keeps
// its choice on OK only; the user settings' real-time-over-HTTP switch follows what is read back.
#include <gtest/gtest.h>

#include <string>

#include "config/HttpOptionDlg.h"
#include "config/KvNetworkSettingDlg.h"
#include "config/NetConfig.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

TEST(KvNetworkSettingDlgTest, AConfigurationShowsItsModesAndReadsBackTheSame) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  struct Case {
    int autoProxy, autoRT;
    int proxyMode, rtMode;
    UINT httpChecked;
  };
  const Case cases[] = {{0, 0, 1, 1, BST_CHECKED}, {1, 1, 0, 0, BST_UNCHECKED}, {0, 1, 1, 0, BST_UNCHECKED},
                        {1, 0, 0, 1, BST_CHECKED}};
  for (const Case& c : cases) {
    CNetConfig in;
    in.autoProxy = c.autoProxy;
    in.autoRT = c.autoRT;
    in.proxyIP = "10.0.0.8";
    in.proxyPort = 3128;
    in.nonAutoRTOption = 0;
    CKvNetworkSettingDlg dlg;
    dlg.SetConfig(in);
    EXPECT_EQ(dlg.GetProxyMode(), c.proxyMode);
    UINT shown = 99;
    ResponderScope answer([&](const ModalRequest& request) {
      shown = static_cast<CDialog*>(request.dialog)->IsDlgButtonChecked(IDC_NETWORK_RT_HTTP);
      return IDOK;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, c.httpChecked) << c.autoRT;
    CNetConfig out;
    dlg.GetConfig(out);
    EXPECT_EQ(out.autoProxy, c.autoProxy);
    EXPECT_EQ(out.autoRT, c.autoRT);
    EXPECT_EQ(out.proxyIP, "10.0.0.8");
    EXPECT_EQ(out.proxyPort, 3128);
    EXPECT_EQ(GetUserSettings().GetRTOverHttp(), c.rtMode == 1 ? TRUE : FALSE);
  }
}

TEST(KvNetworkSettingDlgTest, AClickChangesTheRealTimeModeAndTheHttpOptionIsKeptOnlyOnOk) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CNetConfig in;
  in.autoRT = 1;
  in.nonAutoRTOption = 0;
  CKvNetworkSettingDlg dlg;
  dlg.SetConfig(in);
  int optionAnswer = IDCANCEL;
  ResponderScope answer([&](const ModalRequest& request) {
    if (auto* option = dynamic_cast<CHttpOptionDlg*>(request.dialog)) {
      EXPECT_EQ(option->IsDlgButtonChecked(IDC_HTTP_OPTION_0), static_cast<UINT>(BST_CHECKED));
      option->GetDlgItemAs<CButton>(IDC_HTTP_OPTION_1)->Click();
      if (optionAnswer == IDOK) option->GetDlgItemAs<CButton>(IDOK)->Click();
      return optionAnswer;
    }
    auto* settings = static_cast<CKvNetworkSettingDlg*>(request.dialog);
    settings->GetDlgItemAs<CButton>(IDC_NETWORK_RT_HTTP)->Click();
    EXPECT_EQ(settings->GetRTMode(), 1);
    // Cancelled, the option stays; with OK it is the one chosen.
    settings->GetDlgItemAs<CButton>(IDC_NETWORK_HTTP_OPTION)->Click();
    EXPECT_EQ(settings->GetHttpOption(), 0);
    optionAnswer = IDOK;
    settings->GetDlgItemAs<CButton>(IDC_NETWORK_HTTP_OPTION)->Click();
    EXPECT_EQ(settings->GetHttpOption(), 1);
    return IDOK;
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  CNetConfig out;
  dlg.GetConfig(out);
  EXPECT_EQ(out.autoRT, 0);
  EXPECT_EQ(out.nonAutoRTOption, 1);
}

}  // namespace
