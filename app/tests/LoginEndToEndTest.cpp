// The whole road of a login in one run: the demo installation starts through the program's own start-up, the
// demo user logs in through the login dialog the start opens (the stored login fills it on the offscreen
// platform), the data service connects and syncs the user's exchanges, a subscribed symbol's quotes reach a
// registered window, the user logs out and everything shuts down as the program ends. The login service reads
// the installation's own account file and stored login.
// The trade login the same way in both editions: the demo's trade user logs in to the broker the program starts
// inside itself (https on loopback) through the trade login dialog, and the disconnect's logout reaches it.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <httplib.h>

#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "app/ZRAppImp.h"
#include "ext/marketdata/HQCmdSvc.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/MgrHq.h"
#include "services/MgrKvs.h"
#include "services/ServiceConstants.h"
#include "testsupport/DemoProgram.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginDlg.h"
#include "app/AppConstants.h"
#include "controls/tests/WindowPicture.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "ext/base/RcFile.h"
#include "services/LoginAlertDlg.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "services/TradeConfigUpdateDlg.h"
#include "services/TradeLogoCtrl.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"
#include "sim/broker/SimBroker.h"

namespace {

// A pane in miniature: registered with the stock manager, it records the symbols of the quote notifications.
class QuoteWindow : public CWnd {
 public:
  std::set<std::string> quoted;
  int loginStates = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HQ_DATA_NOTIFY && wParam == HQS_Quote && lParam != 0) {
      quoted.insert(reinterpret_cast<const char*>(lParam));
      return 0;
    }
    if (message == WM_KVS_NOTIFY) {
      ++loginStates;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(LoginEndToEndTest, DemoUserLogsInReceivesQuotesAndLogsOut) {
  // The demo installation as an edition whose login goes to the login service.
  DemoProgram program{"login-end-to-end", DemoEdition::Quote};
  std::vector<std::string> boxes;
  bool dialogSeen = false;
  // The start asks for the login, which runs once the start has returned: the pane registers before it.
  ASSERT_TRUE(program.Start([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) boxes.push_back(request.text);
    dialogSeen |= dynamic_cast<CLoginDlg*>(request.dialog) != nullptr;
    return AnswerDemoStart(request);
  }));
  ASSERT_NE(g_pStockMgr, nullptr);
  CMgrKvs* kvs = KvcMgr().GetMgrKvs();
  CMgrHq* hq = KvcMgr().GetMgrHq();
  QuoteWindow pane;
  ASSERT_TRUE(pane.CreateHidden("TestQuotePane"));
  ASSERT_TRUE(g_pStockMgr->AddNotifyWnd(pane.GetSafeHwnd()));

  // The login through the dialog the start opened.
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  EXPECT_TRUE(dialogSeen);
  EXPECT_EQ(GetServiceConnState(), kConnLoggedIn);
  EXPECT_EQ(GetUserSettings().LoginName(), "demo");
  EXPECT_GT(pane.loginStates, 0);  // the stock manager passed the login state on

  // The login's HTML server is the simulated market's page server, which the program started on loopback.
  char htmlHost[260] = {};
  ASSERT_TRUE(KVSGetHtmlHost(htmlHost, sizeof(htmlHost)));
  const std::string html = htmlHost;
  ASSERT_EQ(html.rfind("127.0.0.1:", 0), 0u) << html;
  httplib::Client pages("127.0.0.1", std::stoi(html.substr(html.find(':') + 1)));
  httplib::Result quotePage = pages.Get("/VESKAWeb/quote.htm");
  ASSERT_TRUE(quotePage);
  EXPECT_EQ(quotePage->status, 200);
  EXPECT_NE(quotePage->body.find("SubscribeQuotesJson"), std::string::npos);

  // The data service connects: state 3 and the user's push exchanges added.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(100);
        return hq->GetConnState() == kConnConnected;
      },
      20000));
  EXPECT_TRUE(HQTestIsRTConnected());
  EXPECT_FALSE(HQTestExchanges().empty());

  // The command service started with the program and the login connected it: it takes requests.
  IHQCmdService* commands = HQCmdSvr::hqCmdSvcGetService();
  ASSERT_NE(commands, nullptr);
  IHQCmdRequest* request = commands->CreateRequest(nullptr);
  EXPECT_NE(request, nullptr);
  if (request != nullptr) request->Release();
  ASSERT_NE(program.FrameMgr()->GetZRApp(), nullptr);
  EXPECT_EQ(program.FrameMgr()->GetZRApp()->GetCmdServiceInitResult(), 0);
  EXPECT_EQ(program.FrameMgr()->GetZRApp()->GetCmdServiceConnection(), 0);
  const std::string userId = g_pStockMgr->GetUserID();
  EXPECT_FALSE(userId.empty());
  EXPECT_TRUE(KvcMgr().GetLastUserID().empty()) << "nobody logged out yet";

  // Quotes of a subscribed symbol reach the registered window.
  ASSERT_NE(HQAddQuote("2330.TW", HQ_SUB_QUOTE, 0), 0);
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(500);
        return pane.quoted.count("2330.TW") != 0;
      },
      20000));

  // Log out: the login service and both data connections.
  ASSERT_TRUE(Disconnect(1));
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_EQ(GetServiceConnState(), 0);
  EXPECT_EQ(hq->GetConnState(), kConnDisconnected);
  EXPECT_FALSE(HQTestIsRTConnected());
  EXPECT_EQ(KvcMgr().GetLastUserID(), userId) << "the user who logged out is kept";
  EXPECT_EQ(commands->CreateRequest(nullptr), nullptr) << "the logout disconnected the command service";

  // Shut down as the program ends: the frame manager's end stops every manager; the stock manager goes with it.
  g_pStockMgr->RemoveNotifyWnd(pane.GetSafeHwnd());
  pane.DestroyWindow();
  program.FrameMgr()->SendMessage(WM_CLOSE);
  EXPECT_TRUE(kvs->IsTerminated());
  EXPECT_TRUE(hq->IsTerminated());
  EXPECT_EQ(KVSApCount(""), 0);  // the program is no longer registered with the login service
  EXPECT_EQ(g_pStockMgr, nullptr);
  EXPECT_EQ(HQCmdSvr::hqCmdSvcGetService(), nullptr) << "the command service ends with the frame manager";
  // The application's end then leaves managers as a new process has them, for a later start in this process.
  program.Stop();
  EXPECT_FALSE(kvs->IsTerminated());
  EXPECT_FALSE(hq->IsTerminated());
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// ---- The trade login ------------------------------------------------------------------------------------

constexpr const char* kDemoTSID = "VELTSIM";

int ObjectAccounts(CMgrHV2* bridge) {
  ITSObject* object = bridge->GetServerTSObject(0);
  return object != nullptr ? object->GetAccountCount() : 0;
}

// Both editions: the trade user of the demo settings logs in through the trade login dialog, which the settings
// filled; the server reaches state 2 with its accounts and trading dates everywhere the program keeps them; the
// disconnect's logout reaches the broker and clears them all. A trade edition starts with its configuration
// dialog and its start's login takes the trade identity at the login service; another edition logs its quote
// user in at the start and connects the server through its menu command alone.
void RunDemoTradeLogin(bool tradeEdition) {
  DemoProgram program{tradeEdition ? "trade-login-trade-edition" : "trade-login-quote-edition",
                      tradeEdition ? DemoEdition::Trade : DemoEdition::Quote};
  const std::string settings = (program.Install() / HVP_DEMO_SETTINGS_FILE).string();
  const std::string demoId = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "LoginID", "", settings);
  ASSERT_FALSE(demoId.empty());

  std::vector<std::string> boxes;
  int configResult = -1;
  int loginDialogs = 0;
  int alertDialogs = 0;
  std::string typedId;
  bool logoShown = false;
  std::string noticeShown;
  std::string alertText;
  auto answer = [&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return (request.type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
    }
    if (auto* config = dynamic_cast<CTradeConfigUpdateDlg*>(request.dialog)) {
      EXPECT_TRUE(PumpMessagesUntil([&] { return !config->IsModalRunning(); }, kDemoWaitMs));
      configResult = config->GetEndResult();
      return configResult;
    }
    if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog)) {
      ++loginDialogs;
      // The demo settings filled the dialog; the broker's logo came from the server's plug-in.
      typedId = login->GetDlgItemText(CLoginBLTTradeDlg::kLoginIdEditId);
      logoShown = login->GetLogo() != nullptr && login->GetLogo()->PictureWidth() > 0;
      // The broker's login notice of the server's configuration loads before the dialog is pictured.
      CHtmlMessageWnd* notice = login->GetNotice();
      EXPECT_NE(notice, nullptr);
      if (notice != nullptr) {
        bool loaded = false;
        notice->SetLoadHandler([&loaded](BOOL ok) { loaded = ok != FALSE; });
        EXPECT_TRUE(PumpMessagesUntil([&] { return loaded; }, kDemoWaitMs));
        noticeShown = notice->GetShownHtml();
        PumpMessagesUntil([] { return false; }, 300);  // the page paints
      }
      WindowPicture picture(login);
      EXPECT_TRUE(picture.ok);
      const std::string png = (std::filesystem::current_path() /
                               (tradeEdition ? "trade-login-dialog.png" : "trade-login-dialog-quote-edition.png"))
                                  .string();
      EXPECT_TRUE(picture.bitmap.SaveToFile(png));
      EXPECT_GT(std::filesystem::file_size(png), 0u);
    }
    if (auto* alert = dynamic_cast<LoginAlertDlg*>(request.dialog)) {
      ++alertDialogs;
      // The broker answers the notices of the demo's securities account.
      CWnd* again = alert->GetDlgItem(LoginAlertDlg::kQueryButtonId);
      EXPECT_TRUE(PumpMessagesUntil(
          [&] { return again->IsWindowEnabled() != FALSE && alert->NoticeText() != LoadString(63015); }, kDemoWaitMs));
      alertText = alert->NoticeText();
      WindowPicture picture(alert);
      EXPECT_TRUE(picture.ok);
      if (tradeEdition) {
        EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "login-notices.png").string()));
      }
    }
    // Sent as the demo filled it, the first refresh run, the alert confirmed: as in every demo login.
    return AnswerDemoStart(request);
  };

  ASSERT_TRUE(program.Start(answer));
  ASSERT_EQ(IsTradeEdition(), tradeEdition);
  // A trade edition's start sets every trade server up in its configuration dialog, which ends with 6.
  EXPECT_EQ(configResult, tradeEdition ? 6 : -1);
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  ASSERT_NE(bridge, nullptr);
  ASSERT_EQ(bridge->GetTSID(0), kDemoTSID);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);

  // The login: the start's own in a trade edition; elsewhere the start logs the quote user in and the user
  // connects the trade server by its menu command.
  ASSERT_TRUE(program.WaitForLogin());
  if (!tradeEdition) {
    EXPECT_EQ(loginDialogs, 0) << "the quote login does not log in to the broker";
    CFrameMgr* frameMgr = program.FrameMgr();
    ASSERT_NE(frameMgr, nullptr);
    frameMgr->SendMessage(WM_COMMAND, ID_CMD_TRADE_CONNECT_FIRST, 0);
  }
  EXPECT_EQ(loginDialogs, 1);
  EXPECT_EQ(typedId, demoId);
  EXPECT_TRUE(logoShown);
  EXPECT_NE(noticeShown.find("模擬券商"), std::string::npos) << noticeShown;
  EXPECT_EQ(alertDialogs, 1);
  EXPECT_EQ(alertText.rfind(LoadString(63016), 0), 0u) << alertText;
  EXPECT_NE(alertText.find(LoadString(51074) + ":"), std::string::npos) << alertText;
  EXPECT_TRUE(boxes.empty()) << boxes.front();

  const std::string uid = bridge->TradeUID(0);
  EXPECT_EQ(uid, GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "UID", "", settings));
  EXPECT_EQ(bridge->TradeConnState(0), HVP_STATE_CONNECTED);
  // The stock, futures and overseas accounts of the demo trade user.
  EXPECT_EQ(ObjectAccounts(bridge), 3);
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(kDemoTSID);
  ASSERT_NE(service, nullptr);
  ASSERT_NE(service->FindUserAcc(uid), nullptr);
  EXPECT_EQ(service->FindUserAcc(uid)->GetAccountCount(), 3);
  ASSERT_NE(bridge->GetLoginAccount(0), nullptr);
  KVSTradeServiceState state = KVSGetTradeServiceState(kDemoTSID);
  EXPECT_EQ(state.status, KVS_TS_STATUS_LOGGED_IN);
  EXPECT_EQ(state.accounts.size(), 3u);
  EXPECT_FALSE(state.tdates.empty());  // the trading dates
  // A trade edition's login service took the trade identity; another edition's keeps its quote user.
  EXPECT_TRUE(KVSIsLogin());
  EXPECT_EQ(GetUserSettings().LoginName(), tradeEdition ? uid : std::string("demo"));
  if (tradeEdition) {
    EXPECT_EQ(GetServiceConnState(), HVP_STATE_CONNECTED);
  }
  EXPECT_EQ(broker->LoginDesk().LoggedIn(), std::vector<std::string>{demoId});
  // The holdings of each account reach the login service once their markets are due.
  for (int market : {HVP_MARKET_STOCK, HVP_MARKET_FUTURES}) ASSERT_TRUE(bridge->RefreshHoldings(0, market));
  const std::set<std::pair<std::string, int>> heldAccounts = {{"9801234", HVP_MARKET_STOCK},
                                                              {"F000123", HVP_MARKET_FUTURES}};
  std::set<std::pair<std::string, int>> held;
  PumpMessagesUntil(
      [&] {
        held.clear();
        for (const auto& entry : KVSGetTradeServiceState(kDemoTSID).holdings) held.insert(entry.first);
        return held == heldAccounts;
      },
      kDemoWaitMs);
  EXPECT_EQ(held, heldAccounts);

  // The disconnect: its question answered yes, the broker records the logout and everything is cleared. A trade
  // edition's disconnect logs the trade identity out of the login service; another edition's trade disconnect
  // leaves its quote user logged in.
  program.FrameMgr()->SendMessage(WM_COMMAND, tradeEdition ? ID_CMD_DISCONNECT : ID_CMD_TRADE_DISCONNECT_FIRST, 0);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(bridge->TradeConnState(0), HVP_STATE_DISCONNECTED);
  EXPECT_EQ(ObjectAccounts(bridge), 0);
  EXPECT_EQ(g_pTradeSvcAccounts->GetUserCount(kDemoTSID), 0);
  EXPECT_EQ(bridge->GetLoginAccount(0), nullptr);
  EXPECT_TRUE(KVSGetTradeServiceState(kDemoTSID).accounts.empty());
  EXPECT_EQ(KVSIsLogin() != FALSE, !tradeEdition);
  ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  std::vector<CSimLoginDesk::Logout> logouts = broker->LoginDesk().Logouts();
  ASSERT_EQ(logouts.size(), 1u);
  EXPECT_EQ(logouts[0].loginId, demoId);
}

TEST(LoginEndToEndTest, ATradeEditionLogsInThroughTheTradeLoginDialogAndTheLoginServiceTakesTheTradeIdentity) {
  RunDemoTradeLogin(true);
}

TEST(LoginEndToEndTest, AnotherEditionConnectsTheTradeServerThroughItsMenuCommand) { RunDemoTradeLogin(false); }

}  // namespace
