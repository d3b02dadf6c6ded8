// The command links of the main frame in the demo program after its trade login, as the menus and pages run
// them: the trade page, the partner, social and LINE links without a view setting, the add-on trade plug-in that the demo does
// not ship, and a name the command table does not hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AddOnPlugins.h"
#include "app/BrokerWebLogin.h"
#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/AppConstants.h"
#include "config/UserSettings.h"
#include "ext/trade/StockMgr2.h"
#include "ext/ui/IEBrowserWnd.h"
#include "platform/core/Profile.h"
#include "platform/core/WebAddress.h"
#include "app/KvcMgr.h"
#include "app/StrategyStoreSetup.h"
#include "data/StockMgr.h"
#include "ext/base/EncryptEngine.h"
#include "ext/trade/DemoBroker.h"
#include "platform/core/StrFormat.h"
#include "sim/broker/SimBroker.h"
#include "app/ShellConstants.h"
#include "controls/AnnounceDlg.h"
#include "ext/base/RcFile.h"
#include "frame/MainFrame.h"
#include "frame/FrameManagerServices.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/LineQRDlgDlg.h"
#include "services/MgrHV2.h"
#include "testsupport/DemoTradeStart.h"
#include "trade/KvtView.h"

namespace {

// A trade window of the program in miniature: the trade library's re-queries its stock manager relays.
class RequeryWindow : public CWnd {
 public:
  std::vector<WPARAM> requeries;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_REQUERY) {
      requeries.push_back(wParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(CommandLinksEndToEndTest, TheDemosTradeLinksOpenTheirPagesAndTheAddOnLinkShowsItsNotice) {
  DemoProgram program{"command-links"};
  std::vector<std::string> announcements;
  std::vector<QrSymbol> lineSymbols;
  // The broker's social page is a setting; the demo sets none.
  ASSERT_TRUE(WritePrivateProfileStringA("Web", "SocialPage", "https://social.broker.example/veska",
                                         (program.Install() / "kv.ini").string()));
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::Dialog && dynamic_cast<CAnnounceDlg*>(request.dialog) != nullptr) {
      announcements.push_back(request.dialog->GetWindowText());
      return static_cast<int>(IDOK);
    }
    if (auto* line = dynamic_cast<CLineQRDlgDlg*>(request.dialog)) {
      lineSymbols.push_back(line->GetSymbol());
      return static_cast<int>(IDCANCEL);
    }
    return AnswerDemoStart(request);
  });

  // The futures group of the trade workspace.
  EXPECT_TRUE(frame->OpenPageURL("command://sz_OpenTradePage?1", kOpenPageNoMessage));
  EXPECT_EQ(frame->GetCurWorkspace(), kTradeWorkspaceKey);
  auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  ASSERT_NE(workspace, nullptr);
  EXPECT_TRUE(PumpMessagesUntil([&] { return workspace->GetGroupIndex() == 1; }, kDemoWaitMs))
      << "group " << workspace->GetGroupIndex();

  // The partner link without a view setting: the partner's page, its query naming source 5, in a browser
  // window of the program (the partner handler's); the partner host is not among the demo's trusted hosts, so the
  // page gets no signed-in block and no headers.
  std::vector<std::string> desktop;
  DesktopBrowserHandler previous = SetDesktopBrowserHandler([&](const std::string& url) {
    desktop.push_back(url);
    return true;
  });
  EXPECT_TRUE(frame->OpenPageURL("command://sz_TrustLink?7017", kOpenPageNoMessage));
  EXPECT_TRUE(frame->OpenPageURL("command://sz_TrustLink?7999", kOpenPageNoMessage)) << "taken, though no page is named";
  EXPECT_TRUE(desktop.empty());
  // The social link without a view setting runs the social page of the settings through the purchase handler,
  // which posts the user's signed-in block: that host is not among the trusted ones, so nothing opens.
  EXPECT_TRUE(frame->OpenPageURL("command://sz_TrustLink?11103", kOpenPageNoMessage));
  SetDesktopBrowserHandler(previous);
  EXPECT_TRUE(desktop.empty());
  // The LINE entry of the trade menu without a view setting: the QR dialog, its symbol made from the LINE address
  // the installation sets.
  const std::string lineAddress =
      GetPrivateProfileStringA("Web", "LineQRAddress", std::string(), (program.Install() / "kv.ini").string());
  ASSERT_FALSE(lineAddress.empty()) << "the demo installation sets one";
  EXPECT_TRUE(frame->OpenPageURL("command://sz_TrustLink?11102", kOpenPageNoMessage));
  ASSERT_EQ(lineSymbols.size(), 1u);
  EXPECT_FALSE(lineSymbols[0].Empty());
  EXPECT_EQ(lineSymbols[0].dark, QrSymbol::Encode(lineAddress).dark);
  const std::vector<CIEBrowserWnd*> windows = CIEBrowserWnd::OpenWindows();
  ASSERT_EQ(windows.size(), 1u);
  const std::string opened = windows[0]->GetRequestedUrl();
  EXPECT_EQ(opened.substr(opened.size() - 5), "SRC=5") << opened;
  EXPECT_EQ(opened.rfind("https://partner.demo.invalid/", 0), 0u) << "the partner host of the settings: " << opened;
  EXPECT_TRUE(windows[0]->GetRequestedPostData().empty());
  EXPECT_TRUE(windows[0]->GetRequestedHeaders().empty());
  windows[0]->DestroyWindow();

  // The add-on trade plug-in is not shipped: its notice (without the permission the warning, with it the
  // installation hint) under the program's title, and nothing is loaded.
  EXPECT_TRUE(frame->OpenPageURL("command://sz_MAP_Plugin?RURURIDOVURE", kOpenPageNoMessage));
  ASSERT_EQ(announcements.size(), 1u);
  EXPECT_EQ(announcements[0], LoadString(IDS_SHELL_APP_TITLE));
  ASSERT_NE(program.FrameMgr()->GetAddOnPlugins(), nullptr);
  EXPECT_FALSE(program.FrameMgr()->GetAddOnPlugins()->IsLoaded("kvRururidOvure.dll"));

  // A name outside the command table is no command: the frame treats it as a page link, which opens nothing.
  EXPECT_FALSE(frame->OpenPageURL("command://sz_NoSuchCommand", kOpenPageNoMessage));
}

TEST(CommandLinksEndToEndTest, TheBrokersWebLoginReloadsForANewTokenAndKeepsTheConnectionForAnotherUser) {
  DemoProgram program{"web-login"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  ASSERT_TRUE(IsServiceConnected());
  RequeryWindow window;
  ASSERT_TRUE(window.CreateHidden("Requeries"));
  ASSERT_NE(StockMgr(), nullptr);
  StockMgr()->AddNotifyWnd(window.GetSafeHwnd());
  const std::string user = GetUserSettings().LoginName();
  ASSERT_FALSE(user.empty());
  CFrameMgr* frameMgr = program.FrameMgr();

  std::string other = "a=SOMEONEELSE";
  EXPECT_EQ(frameMgr->SendMessage(WM_BROKER_WEB_LOGIN, kWebLoginLogout, reinterpret_cast<LPARAM>(&other)), 1);
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_TRUE(IsServiceConnected()) << "another user's logout keeps the connection";

  std::string token = "a=" + UrlEncode(user) + "&c=NEWTOKEN";
  EXPECT_EQ(frameMgr->SendMessage(WM_BROKER_WEB_LOGIN, kWebLoginRelogin, reinterpret_cast<LPARAM>(&token)), 1);
  EXPECT_TRUE(PumpMessagesUntil([&] { return !window.requeries.empty(); }, kDemoWaitMs));
  EXPECT_EQ(window.requeries, std::vector<WPARAM>{0});
  EXPECT_EQ(GetUserSettings().WebLoginC(), "NEWTOKEN");
  StockMgr()->RemoveNotifyWnd(window.GetSafeHwnd());
  window.DestroyWindow();
}

// The demo with the strategy store's question answered by reply (counted in asked) and the addresses handed to
// the desktop's browser written down.
struct StrategyStoreDemo {
  StrategyStoreDemo(const char* name, int answer) : program{name}, reply(answer) {
    frame = StartTradeDemo(program);
    SetModalResponder([this](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox && request.text == LoadString(6627)) {
        ++asked;
        return reply;
      }
      return AnswerDemoStart(request);
    });
    previous = SetDesktopBrowserHandler([this](const std::string& url) {
      desktop.push_back(url);
      return true;
    });
  }
  ~StrategyStoreDemo() { SetDesktopBrowserHandler(previous); }

  DemoProgram program;
  CMainFrame* frame = nullptr;
  int asked = 0;
  int reply;
  std::vector<std::string> desktop;
  DesktopBrowserHandler previous;
};

// The strategy store of the demo's trade menu: after the user's yes the store issues a token for the logged-in
// user, whose id went to it enciphered with the installation's key, and its home page opens in the desktop's
// browser with that token; after no nothing is asked; a store that fails keeps the former token.
TEST(CommandLinksEndToEndTest, TheStrategyStoreOpensItsHomePageWithATokenTheStoreIssuedForTheUser) {
  StrategyStoreDemo demo{"strategy-store", IDNO};
  CMainFrame* frame = demo.frame;
  ASSERT_NE(frame, nullptr);
  DemoProgram& program = demo.program;
  int& asked = demo.asked;
  int& reply = demo.reply;
  std::vector<std::string>& desktop = demo.desktop;
  ASSERT_NE(CDemoBroker::Get(), nullptr);
  CSimStrategyStore& store = CDemoBroker::Get()->StrategyStore();
  ASSERT_TRUE(GetFrameManagerServices().strategyStoreEnabled());

  EXPECT_TRUE(frame->OpenPageURL("command://sz_StrategyStore", kOpenPageNoMessage));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(store.TokenRequests().empty()) << "no: the store is not asked";
  EXPECT_TRUE(desktop.empty());

  reply = IDYES;
  EXPECT_TRUE(frame->OpenPageURL("command://sz_StrategyStore", kOpenPageNoMessage));
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(store.Tokens().size(), 1u);
  std::string host;
  int port = 0;
  ASSERT_TRUE(CDemoBroker::GetAddress(&host, &port));
  ASSERT_EQ(desktop.size(), 1u);
  EXPECT_EQ(desktop[0], StrFormat("https://%s:%d/strategystore/home?token=%s", host.c_str(), port,
                                  store.Tokens()[0].c_str()));
  const std::vector<CSimStrategyStore::Fields> requests = store.TokenRequests();
  ASSERT_EQ(requests.size(), 1u);
  std::string uid, app;
  for (const auto& [name, value] : requests[0]) {
    if (name == CSimStrategyStore::kUserField) uid = value;
    if (name == CSimStrategyStore::kAppField) app = value;
  }
  const std::string prefix = CSimStrategyStore::kUserPrefix;
  ASSERT_EQ(uid.compare(0, prefix.size(), prefix), 0) << uid;
  CEncryptEngine engine;
  ASSERT_EQ(engine.Init(), kEncryptEngineOk);
  ASSERT_EQ(engine.GenSeed(GetPrivateProfileStringA(kStrategyStoreSection, kStrategyStoreTokenKey, std::string(),
                                                    (program.Install() / "kv.ini").string())),
            kEncryptEngineOk);
  std::string user;
  ASSERT_EQ(engine.DecryptMessage(uid.substr(prefix.size()), user), kEncryptEngineOk);
  ASSERT_NE(g_pStockMgr, nullptr);
  EXPECT_EQ(user, g_pStockMgr->GetUserID());
  EXPECT_FALSE(app.empty());
  EXPECT_EQ(app.find('['), std::string::npos) << "the edition macro is filled in: " << app;

  // A store that answers no token: the page opens with the one issued before.
  store.SetTokenAnswer(std::string(R"({"Success":false,"Result":{}})"));
  EXPECT_TRUE(frame->OpenPageURL("command://sz_StrategyStore", kOpenPageNoMessage));
  store.SetTokenAnswer(std::nullopt);
  EXPECT_EQ(store.TokenRequests().size(), 2u);
  ASSERT_EQ(desktop.size(), 2u);
  EXPECT_EQ(desktop[1], desktop[0]);
}

// A store whose answer nests deeper than any reader goes (2 KB of brackets around the token): the answer is
// refused and logged, the page opens with the token issued before, and the program goes on to take the next one.
TEST(CommandLinksEndToEndTest, AStrategyStoreAnswerNestedTooDeepIsRefusedAndTheProgramGoesOn) {
  StrategyStoreDemo demo{"strategy-store-deep", IDYES};
  CMainFrame* frame = demo.frame;
  ASSERT_NE(frame, nullptr);
  const std::vector<std::string>& desktop = demo.desktop;
  ASSERT_NE(CDemoBroker::Get(), nullptr);
  CSimStrategyStore& store = CDemoBroker::Get()->StrategyStore();
  ASSERT_TRUE(frame->OpenPageURL("command://sz_StrategyStore", kOpenPageNoMessage));
  ASSERT_EQ(store.Tokens().size(), 1u);
  ASSERT_EQ(desktop.size(), 1u);

  const std::string deep = R"({"Success":true,"Result":{"token":"DEEP","more":)" + std::string(1100, '[') +
                           std::string(1100, ']') + "}}";
  const std::string refused = "CStrategyStoreURLMgrImp the store's answer of " + std::to_string(deep.size()) +
                              " bytes does not read";
  EXPECT_EQ(demo.program.MainLogTail(100000).find(refused), std::string::npos);
  store.SetTokenAnswer(deep);
  EXPECT_TRUE(frame->OpenPageURL("command://sz_StrategyStore", kOpenPageNoMessage));
  store.SetTokenAnswer(std::nullopt);
  EXPECT_EQ(store.TokenRequests().size(), 2u);
  ASSERT_EQ(desktop.size(), 2u);
  EXPECT_EQ(desktop[1], desktop[0]) << "the former token stays";
  EXPECT_EQ(desktop[1].find("DEEP"), std::string::npos);
  EXPECT_NE(demo.program.MainLogTail(100000).find(refused), std::string::npos);

  EXPECT_TRUE(frame->OpenPageURL("command://sz_StrategyStore", kOpenPageNoMessage));
  ASSERT_EQ(store.Tokens().size(), 2u);
  ASSERT_EQ(desktop.size(), 3u);
  EXPECT_NE(desktop[2].find("token=" + store.Tokens()[1]), std::string::npos) << desktop[2];
}

}  // namespace
