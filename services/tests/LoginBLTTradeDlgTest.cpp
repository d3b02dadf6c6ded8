// The trade login dialog driven by control ids on the offscreen platform with the real bridge and proxy:
// refused input, the login method fields and options, and a failed login that leaves the remembered id and
// password as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/StrFormat.h"
#include "platform/core/tests/TempDir.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "services/TradeSvcAccountVector.h"
#include "services/TradeSvcKvc2.h"

namespace {

class TradeLoginParentWnd : public CWnd {};

class LoginBLTTradeDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    HVFini();
    HVTestReset();
    HVSetProgramFolder(dir_.path());
    g_pTradeSvcAccounts->RemoveAll();
    ASSERT_TRUE(parent_.CreateHidden("TestFrameMgr"));
    dir_.Write(HVP_SERVER_FILE,
               "<TradeServers><Server TSID=\"VESKA\" Name=\"Veska\" Server=\"127.0.0.1:1\" Path=\"trade\"/>"
               "</TradeServers>");
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    ASSERT_TRUE(bridge_.InitPos(&parent_));
    ASSERT_TRUE(bridge_.GetServer(0)->InitTSObject(&bridge_));
    saved_ = GetUserSettings().TradeLogin();
    CTradeLoginSettings& t = GetUserSettings().TradeLogin();
    t = CTradeLoginSettings();
    t.pid = "A123456789";
    t.pidPwd = "oldpw";
    t.remPID = 1;
    t.keepPass = 1;
    t.bid = "9A95";
    t.ivacno = "0012345";
    t.remAcc = 1;
    t.keepAccPass = 0;
  }
  void TearDown() override {
    GetUserSettings().TradeLogin() = saved_;
    bridge_.TermPre();
    parent_.DestroyWindow();
    HVFini();
    HVTestReset();
    HVSetProgramFolder(std::string());
    g_pTradeSvcAccounts->RemoveAll();
  }

  // Runs the dialog; act drives it by control ids. Message boxes are answered OK and their texts kept.
  int Run(const std::function<void(CLoginBLTTradeDlg&)>& act) {
    CLoginBLTTradeDlg dlg(bridge_, 0);
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages_.push_back(request.text);
        return IDOK;
      }
      auto* d = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog);
      EXPECT_NE(d, nullptr);
      act(*d);
      return d->IsModalRunning() ? IDCANCEL : d->GetEndResult();
    });
    return static_cast<int>(dlg.DoModal());
  }
  static void Type(CDialog& dlg, int id, const std::string& text) { dlg.GetDlgItemAs<CEdit>(id)->TypeText(text); }
  static void Click(CDialog& dlg, int id) { dlg.GetDlgItemAs<CButton>(id)->Click(); }

  TempDir dir_;
  TradeLoginParentWnd parent_;
  CMgrHV2 bridge_;
  CTradeLoginSettings saved_;
  std::vector<std::string> messages_;
};

TEST_F(LoginBLTTradeDlgTest, OpensWithTheRememberedIdMaskedAndLoadsEachMethodsFields) {
  Run([&](CLoginBLTTradeDlg& dlg) {
    EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kIdRadioId), BST_CHECKED);
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kLoginIdEditId), "A12****789");
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kPasswordEditId), "oldpw");
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kIdLabelId), LoadString(51293));
    EXPECT_EQ(bridge_.TradeConnState(0), 0);

    Click(dlg, CLoginBLTTradeDlg::kAccountRadioId);
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kLoginIdEditId), "9A950012345");
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kPasswordEditId), "");  // not kept for this method
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kRememberIdId), LoadString(59392));
    EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kKeepPasswordId), BST_UNCHECKED);

    // Keeping the password remembers the id; forgetting the id forgets the password.
    Click(dlg, CLoginBLTTradeDlg::kRememberIdId);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kRememberIdId), BST_UNCHECKED);
    Click(dlg, CLoginBLTTradeDlg::kKeepPasswordId);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kRememberIdId), BST_CHECKED);
    Click(dlg, CLoginBLTTradeDlg::kRememberIdId);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kKeepPasswordId), BST_UNCHECKED);
  });
}

TEST_F(LoginBLTTradeDlgTest, RefusedInputShowsItsMessageAndSendsNothing) {
  struct Case {
    int radio;
    const char* id;
    const char* password;
    std::string message;
  };
  const Case cases[] = {
      {CLoginBLTTradeDlg::kIdRadioId, "", "abcd", LoadString(59387)},
      {CLoginBLTTradeDlg::kAccountRadioId, "", "abcd", LoadString(59394)},
      {CLoginBLTTradeDlg::kIdRadioId, "B123456789", "", LoadString(59388)},
      {CLoginBLTTradeDlg::kIdRadioId, "B123456789", "ab cd", LoadString(47483)},
      {CLoginBLTTradeDlg::kIdRadioId, "B123456789", "abc", StrFormat(LoadString(47488).c_str(), 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + std::string(" / ") + c.password);
    messages_.clear();
    Run([&](CLoginBLTTradeDlg& dlg) {
      Click(dlg, c.radio);
      Type(dlg, CLoginBLTTradeDlg::kLoginIdEditId, c.id);
      Type(dlg, CLoginBLTTradeDlg::kPasswordEditId, c.password);
      Click(dlg, IDOK);
      EXPECT_TRUE(dlg.IsModalRunning());
      EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kStatusId), "");
    });
    EXPECT_EQ(messages_, std::vector<std::string>{c.message});
    EXPECT_EQ(bridge_.TradeConnState(0), 0);
    EXPECT_EQ(GetUserSettings().TradeLogin().pid, "A123456789");
    EXPECT_EQ(GetUserSettings().TradeLogin().pidPwd, "oldpw");
  }
}

TEST_F(LoginBLTTradeDlgTest, AFailedLoginPutsTheRememberedIdAndPasswordBackAndLeavesTheDialogIdle) {
  // Without the proxy's channel the login request cannot start: the bridge reports a failure.
  HVTestSetFail(HvOp::Channel, true);
  int result = Run([&](CLoginBLTTradeDlg& dlg) {
    Type(dlg, CLoginBLTTradeDlg::kLoginIdEditId, "b223456789-2");
    Type(dlg, CLoginBLTTradeDlg::kPasswordEditId, "newpw1");
    Click(dlg, IDOK);
    EXPECT_TRUE(dlg.IsModalRunning());
    std::string status = dlg.GetDlgItemText(CLoginBLTTradeDlg::kStatusId);
    EXPECT_FALSE(status.empty());
    EXPECT_EQ(status, bridge_.GetLastError().empty() ? LoadString(37047) : bridge_.GetLastError());
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kLoginIdEditId), "b22****789-2");
    EXPECT_EQ(dlg.GetDlgItem(IDOK)->GetWindowText(), LoadString(37074));
    EXPECT_TRUE(dlg.GetDlgItem(IDCANCEL)->IsWindowEnabled());
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(bridge_.TradeConnState(0), 0);
  const CTradeLoginSettings& t = GetUserSettings().TradeLogin();
  EXPECT_EQ(t.pid, "A123456789");
  EXPECT_EQ(t.pidPwd, "oldpw");
  EXPECT_EQ(t.idSuffix, "");
  ASSERT_EQ(g_pTradeSvcAccounts->Find("VESKA")->GetUserCount(), 0);  // no account kept
}

}  // namespace
