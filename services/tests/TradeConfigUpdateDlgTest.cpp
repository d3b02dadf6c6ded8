// The start-up dialog that sets up every trade server's service object: its end when all are set up, the
// message and growth when some fail, and the retry, on the offscreen platform with the real bridge and proxy.
#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"
#include "services/MgrHV2.h"
#include "services/TradeConfigUpdateDlg.h"
#include "services/TradeSvcAccountVector.h"
#include "testsupport/TempFolder.h"

namespace {

class ConfigUpdateParentWnd : public CWnd {};

class TradeConfigUpdateDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    HVFini();
    HVTestReset();
    HVSetProgramFolder(dir_.Path());
    g_pTradeSvcAccounts->RemoveAll();
    ASSERT_TRUE(parent_.CreateHidden("TestFrameMgr"));
  }
  void TearDown() override {
    bridge_.TermPre();
    parent_.DestroyWindow();
    HVFini();
    HVTestReset();
    HVSetProgramFolder(std::string());
    g_pTradeSvcAccounts->RemoveAll();
  }
  void Start(int servers) {
    std::string xml = "<TradeServers>";
    for (int i = 0; i < servers; ++i)
      xml += "<Server TSID=\"TS" + std::to_string(i) + "\" Name=\"Server " + std::to_string(i) +
             "\" Server=\"127.0.0.1:1\" Path=\"trade\"/>";
    dir_.Write(HVP_SERVER_FILE, xml + "</TradeServers>");
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    ASSERT_TRUE(bridge_.InitPos(&parent_));
    ASSERT_EQ(bridge_.GetServerCount(), servers);
  }
  // Lets the dialog run until it waits for the user (buttons shown) or ends; then hands it to act.
  int Run(const std::function<void(CTradeConfigUpdateDlg&)>& act) {
    CTradeConfigUpdateDlg dlg(bridge_);
    ResponderScope scope([&](const ModalRequest& request) {
      auto* d = dynamic_cast<CTradeConfigUpdateDlg*>(request.dialog);
      EXPECT_NE(d, nullptr);
      SpinUntil([&] { return !d->IsModalRunning() || d->GetDlgItem(IDOK)->IsWindowVisible(); });
      if (d->IsModalRunning()) act(*d);
      return d->GetEndResult();
    });
    return static_cast<int>(dlg.DoModal());
  }

  TempFolder dir_;
  ConfigUpdateParentWnd parent_;
  CMgrHV2 bridge_;
};

TEST_F(TradeConfigUpdateDlgTest, EndsWithSixWhenEveryServerIsSetUpOrThereIsNone) {
  for (int servers : {0, 2}) {
    SCOPED_TRACE(servers);
    if (servers > 0) Start(servers);
    EXPECT_EQ(Run([](CTradeConfigUpdateDlg&) { ADD_FAILURE() << "the dialog waited for the user"; }), 6);
    for (int i = 0; i < bridge_.GetServerCount(); ++i) EXPECT_NE(bridge_.GetServerTSObject(i), nullptr);
  }
}

TEST_F(TradeConfigUpdateDlgTest, FailedServersAreListedAndEachRetryIsSizedFromTheTemplate) {
  Start(4);
  HVTestSetFail(HvOp::GetTSObject, true);
  CRect firstWindow, firstMessage, templateMessage;
  int result = Run([&](CTradeConfigUpdateDlg& dlg) {
    CWnd* message = dlg.GetDlgItem(CTradeConfigUpdateDlg::kMessageId);
    EXPECT_NE(message->GetWindowText().find("Server 3"), std::string::npos);
    EXPECT_EQ(dlg.GetSuccessCount(), 0);
    EXPECT_TRUE(dlg.GetDlgItem(CTradeConfigUpdateDlg::kRetryId)->IsWindowVisible());
    EXPECT_FALSE(dlg.GetProgressCtrl().IsRunning()) << "the busy bar stops while the user decides";
    // The message: bold, height 14, blue text without a background of its own.
    LOGFONT font;
    EXPECT_TRUE(dlg.GetMessageCtrl().GetFont(&font));
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfHeight, 14);
    EXPECT_EQ(dlg.GetMessageCtrl().GetTextColor(), RGB(0, 0, 255));
    EXPECT_EQ(dlg.GetMessageCtrl().GetBackgroundColor(), 0u);
    EXPECT_TRUE(dlg.GetMessageCtrl().IsTransparent());
    dlg.GetClientRect(&firstWindow);
    message->GetWindowRect(&firstMessage);

    // A retry that fails again keeps the same size.
    dlg.SendMessage(WM_COMMAND, CTradeConfigUpdateDlg::kRetryId, 0);
    EXPECT_TRUE(SpinUntil([&] { return dlg.GetDlgItem(IDOK)->IsWindowVisible(); }));
    CRect window, messageRect;
    dlg.GetClientRect(&window);
    message->GetWindowRect(&messageRect);
    EXPECT_EQ(window.Height(), firstWindow.Height());
    EXPECT_EQ(messageRect.Height(), firstMessage.Height());

    // Every server set up on the next retry: the dialog ends on its own.
    HVTestSetFail(HvOp::GetTSObject, false);
    dlg.SendMessage(WM_COMMAND, CTradeConfigUpdateDlg::kRetryId, 0);
    EXPECT_TRUE(SpinUntil([&] { return !dlg.IsModalRunning(); }));
  });
  EXPECT_EQ(result, 6);
  // The template's sizes, read before the first pass runs on its timer.
  CTradeConfigUpdateDlg plain(bridge_);
  ASSERT_TRUE(plain.Create(CTradeConfigUpdateDlg::kTemplateId));
  CRect templateWindow;
  plain.GetClientRect(&templateWindow);
  plain.GetDlgItem(CTradeConfigUpdateDlg::kMessageId)->GetWindowRect(&templateMessage);
  plain.DestroyWindow();
  // Four failures of four: three message heights more; the message area four times its height.
  const int height = templateMessage.Height();
  EXPECT_GT(height, 0);
  EXPECT_EQ(firstWindow.Height(), templateWindow.Height() + 3 * height);
  EXPECT_EQ(firstMessage.Height(), 4 * height);
}

TEST_F(TradeConfigUpdateDlgTest, WithNoServerSetUpOkAndCancelEndStartUp) {
  Start(1);
  HVTestSetFail(HvOp::GetTSObject, true);
  EXPECT_EQ(Run([](CTradeConfigUpdateDlg& dlg) { dlg.SendMessage(WM_COMMAND, IDOK, 0); }), IDOK);
  EXPECT_EQ(Run([](CTradeConfigUpdateDlg& dlg) { dlg.SendMessage(WM_COMMAND, IDCANCEL, 0); }), IDCANCEL);
}

TEST(TradeConfigUpdateRulesTest, GrowthAndMessage) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  struct Case {
    int servers, succeeded, growth;
  };
  for (const Case& c : {Case{4, 1, 2}, Case{2, 1, 0}, Case{4, 0, 3}, Case{1, 0, 0}, Case{0, 0, 0}})
    EXPECT_EQ(CTradeConfigUpdateDlg::GrowthInMessageHeights(c.servers, c.succeeded), c.growth)
        << c.servers << " " << c.succeeded;

  std::vector<TradeServerSetup> failed(4);
  failed[0] = {"A", false, false, true, HV_ERROR_NETWORK, "E1", "down"};
  failed[1] = {"B", false, false, true, HV_ERROR_MODULE, "", ""};
  failed[2] = {"C", true, false, false, 0, "", ""};     // set up, but no service object
  failed[3] = {"D", false, false, true, 9, "X", "y"};   // a type the dialog does not know: no line
  const std::string expected = "A " + LoadString(37365) + "\n[E1] - down\n" + "B " + LoadString(37368) + "\n" +
                               "C " + LoadString(37367) + "\n";
  EXPECT_EQ(CTradeConfigUpdateDlg::BuildMessage(failed), expected);
  TradeServerSetup unknown{"E", false, false, false, 0, "", ""};
  EXPECT_EQ(CTradeConfigUpdateDlg::BuildMessage({unknown}), "E " + LoadString(37367) + "\n");
}

}  // namespace
