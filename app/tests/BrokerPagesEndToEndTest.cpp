// The broker's web pages a trade service names in its view settings, in the demo program after its trade login:
// the custom menu pages and the broker page get the logged-in user's account in their address (the account
// macros of the trade library, each value percent-encoded); a page the service does not name is greyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UrlMacros.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeUtility.h"
#include "ext/ui/IEBrowserWnd.h"
#include "frame/FrameAddressServices.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/TradeWorkspaceIds.h"
#include "frame/WebMenuAnswer.h"
#include "pages/document/kvDoc.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"

namespace broker_pages_test {

// The service's view settings, as the trade-service entry keeps them: id|0|0|address|0|replacement data|0.
constexpr const char* kViewSettings =
    "10019|0|0|https://web.broker.example/menu/one?src=9615|0|ac=[ACC.ACNO]&kind=[ACC.KIND]&name=[ACC.NAME]|0;"
    "10020|0|0|https://web.broker.example/menu/two/[ACC.TRADEID]|0||0;"
    "6000|0|0|http://web.broker.example/broker?id=[ACC.UID]|0|ignored=[ACC.ACNO]|0";

bool NameTheBrokersPages(DemoProgram& program, const std::string& viewSettings = kViewSettings) {
  const std::string path = (program.Install() / "System" / "TradeServers.xml").string();
  std::string xml;
  if (!ReadFileContent(path, &xml)) return false;
  // The test's view settings stand in place of those the demo ships.
  const std::string open = "<Value Name=\"ViewSettings\">", close = "</Value>";
  const size_t at = xml.find(open);
  const size_t end = at == std::string::npos ? std::string::npos : xml.find(close, at);
  if (end == std::string::npos) return false;
  xml.replace(at + open.size(), end - at - open.size(), viewSettings);
  return WriteFileAtomic(path, xml);
}

// The installation trusts the broker's report host and has the trade library's web keys (test-only keys).
bool TrustTheReportHost(DemoProgram& program) {
  const std::string path = (program.Install() / "kv.ini").string();
  std::string ini;
  if (!ReadFileContent(path, &ini)) return false;
  const std::string trusted = "TrustedHosts=127.0.0.1,localhost";
  const size_t at = ini.find(trusted);
  if (at == std::string::npos) return false;
  ini.replace(at, trusted.size(), trusted + ",reports.broker.example");
  ini += "\n[TradeWeb]\nMessageKey=MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=\n"
         "DataKey=ZmVkY2JhOTg3NjU0MzIxMGZlZGNiYTk4NzY1NDMyMTA=\n";
  return WriteFileAtomic(path, ini);
}

// The addresses opened in the program's browser windows since the last call; those windows are closed. The
// desktop's browser must get nothing.
class OpenedPages {
 public:
  OpenedPages()
      : previous_(SetDesktopBrowserHandler([this](const std::string& url) {
          desktop.push_back(url);
          return true;
        })) {}
  ~OpenedPages() {
    SetDesktopBrowserHandler(previous_);
    Take();
  }
  std::vector<std::string> Take() {
    std::vector<std::string> urls;
    for (CIEBrowserWnd* window : CIEBrowserWnd::OpenWindows()) {
      urls.push_back(window->GetRequestedUrl());
      window->DestroyWindow();
    }
    return urls;
  }
  std::vector<std::string> desktop;

 private:
  DesktopBrowserHandler previous_;
};

bool Enabled(const CMainFrame& frame, UINT id) {
  CCmdUI ui;
  ui.m_nID = id;
  frame.UpdateCommand(ui);
  return ui.m_enabled != FALSE;
}

TEST(BrokerPagesEndToEndTest, TheNamedPagesOpenForTheUsersAccountAndAnUnnamedOneIsGreyed) {
  DemoProgram program{"broker-pages"};
  ASSERT_TRUE(NameTheBrokersPages(program));
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  OpenedPages pages;
  // The demo user's first account is its securities account 9801234 (DemoLogin.ini).
  struct Row {
    UINT command;
    bool enabled;
    const char* opened;  // in a browser window of the program; null: nothing opens
  } rows[] = {
      {9615, true,
       "https://web.broker.example/menu/one?src=9615&ac=9801234&kind=1&name=%E7%8E%8B%E5%B0%8F%E6%98%8E"},
      {9616, true, "https://web.broker.example/menu/two/9801234"},
      {9617, false, nullptr},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Enabled(*frame, row.command), row.enabled) << row.command;
    frame->SendMessage(WM_COMMAND, row.command, 0);
    const std::vector<std::string> opened = pages.Take();
    if (row.opened == nullptr) {
      EXPECT_TRUE(opened.empty()) << row.command;
    } else {
      EXPECT_EQ(opened, std::vector<std::string>{row.opened}) << row.command;
    }
  }
  EXPECT_TRUE(pages.desktop.empty());
  // The broker page opens as a page of the frame, with the account's identity and no replacement data.
  EXPECT_TRUE(Enabled(*frame, 6499));
  frame->SendMessage(WM_COMMAND, 6499, 0);
  std::string page;
  PumpMessagesUntil(
      [&] {
        CkvDoc* document = frame->GetActiveDocument();
        page = document != nullptr ? document->GetPageURL().GetText() : std::string();
        return page.find("web.broker.example") != std::string::npos;
      },
      kDemoWaitMs);
  EXPECT_NE(page.find("web.broker.example/broker?id=A123456789"), std::string::npos) << page;
  EXPECT_EQ(page.find("ignored"), std::string::npos) << page;

  // The program's own texts take the account macros too (a local text is trusted with them).
  const FrameAddressServices& addresses = GetFrameAddressServices();
  ASSERT_TRUE(addresses.expandUrlMacros);
  EXPECT_EQ(addresses.expandUrlMacros("page://trade?acc=[ACC.TRADEID]", nullptr), "page://trade?acc=9801234");
}

TEST(BrokerPagesEndToEndTest, WithoutViewSettingsTheBrokersPagesAreGreyedAndOpenNothing) {
  DemoProgram program{"broker-pages-none"};
  ASSERT_TRUE(NameTheBrokersPages(program, std::string()));
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  OpenedPages pages;
  for (UINT id : {9615u, 9616u, 9617u, 6499u, 26095u}) {
    EXPECT_FALSE(Enabled(*frame, id)) << id;
    frame->SendMessage(WM_COMMAND, id, 0);
  }
  EXPECT_TRUE(pages.Take().empty());
  EXPECT_TRUE(pages.desktop.empty());
}

TEST(BrokerPagesEndToEndTest, TheReportSiteGetsTheSealedSignInOnlyOnATrustedHost) {
  struct Row {
    const char* address;
    bool opens;
  } rows[] = {{"https://reports.broker.example/site", true},
              {"https://reports.elsewhere.example/site", false},
              {"http://reports.broker.example/site", false}};
  for (const Row& row : rows) {
    DemoProgram program{"report-site"};
    ASSERT_TRUE(NameTheBrokersPages(program, std::string("26095|0|0|") + row.address +
                                                 "|0||0;11101|0|0|https://reports.broker.example/trust|0|CTrustIE|0"));
    ASSERT_TRUE(TrustTheReportHost(program));
    CMainFrame* frame = StartTradeDemo(program);
    ASSERT_NE(frame, nullptr);
    OpenedPages pages;
    EXPECT_TRUE(Enabled(*frame, 26095)) << row.address;
    frame->SendMessage(WM_COMMAND, 26095, 0);
    const std::vector<CIEBrowserWnd*> windows = CIEBrowserWnd::OpenWindows();
    if (!row.opens) {
      EXPECT_TRUE(windows.empty()) << row.address;
      continue;
    }
    ASSERT_EQ(windows.size(), 1u) << row.address;
    EXPECT_EQ(windows[0]->GetRequestedUrl(), row.address);
    EXPECT_NE(windows[0]->GetRequestedHeaders().find(CTradeUtility::kSealedHeader), std::string::npos);
    std::string plain;
    ASSERT_TRUE(CTradeUtility::DecryptData(windows[0]->GetRequestedPostData(), plain));
    // The demo's broker id and check-number contract (kv.ini [Web]) and its trade user.
    const long long key = CUrlMacros::CheckNumber("9A00A123456789", 31, 7, 1000003);
    EXPECT_EQ(plain, "Broker=9A00&User=A123456789&Key=" + std::to_string(key));
    pages.Take();

    // The partner handler a broker link names posts the user's sealed time and credential to a trusted host.
    EXPECT_TRUE(frame->OpenPageURL("command://sz_TrustLink?11101", kOpenPageNoMessage));
    const std::vector<CIEBrowserWnd*> trust = CIEBrowserWnd::OpenWindows();
    ASSERT_EQ(trust.size(), 1u);
    EXPECT_EQ(trust[0]->GetRequestedUrl(), "https://reports.broker.example/trust");
    EXPECT_NE(trust[0]->GetRequestedHeaders().find(CTradeUtility::kSealedHeader), std::string::npos);
    ASSERT_TRUE(CTradeUtility::DecryptData(trust[0]->GetRequestedPostData(), plain));
    EXPECT_EQ(plain.rfind("time=", 0), 0u) << "the block is the time and the credential, never the password";
    EXPECT_NE(plain.find("&pwd="), std::string::npos);
    EXPECT_EQ(plain.find(GetPrivateProfileStringA("Trade", "Password", std::string(),
                                                  (program.Install() / "DemoLogin.ini").string())),
              std::string::npos);
  }
}

// The demo as shipped: its trade menu's broker pages open the simulated broker's loopback pages in the program's
// browser window, each for the logged-in user's account, the report site gets the sealed sign-in, and the page
// a web-menu answer names opens the same way.
TEST(BrokerPagesEndToEndTest, TheDemosBrokerPagesAndWebMenuAnswersOpenTheSimulatedBrokersPages) {
  DemoProgram program{"broker-pages-demo"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  const std::string host = "https://127.0.0.1:" + std::to_string(broker->Port());
  OpenedPages pages;
  struct Row {
    const char* item;
    UINT command;
    const char* page;
    std::vector<std::pair<std::string, std::string>> query;  // what the broker's page got
  } rows[] = {
      // The broker page is on https: a page of the frame loads http only, so it opens in the browser window too.
      {"券商專區：首頁", 6499, CSimBrokerPages::kHomePage, {{"id", "A123456789"}}},
      {"券商專區：帳務服務", 9615, CSimBrokerPages::kMenuPage1, {{"ac", "9801234"}, {"name", "王小明"}}},
      {"券商專區：理財資訊", 9616, CSimBrokerPages::kMenuPage2, {{"ac", "9801234"}, {"kind", "1"}}},
      {"券商專區：客戶服務", 9617, CSimBrokerPages::kMenuPage3, {}},
  };
  for (const Row& row : rows) {
    const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), row.item);
    ASSERT_NE(command, 0u) << row.item;
    EXPECT_TRUE(Enabled(*frame, command)) << row.item;
    const size_t before = broker->BrokerPages().Visits().size();
    frame->SendMessage(WM_COMMAND, command, 0);
    // A menu item's link runs its command by a posted message.
    PumpMessagesUntil([] { return !CIEBrowserWnd::OpenWindows().empty(); }, kDemoWaitMs);
    const std::vector<CIEBrowserWnd*> windows = CIEBrowserWnd::OpenWindows();
    ASSERT_EQ(windows.size(), 1u) << row.item;
    EXPECT_EQ(windows[0]->GetRequestedUrl().rfind(host + "/" + row.page, 0), 0u) << windows[0]->GetRequestedUrl();
    ASSERT_TRUE(PumpMessagesUntil([&] { return broker->BrokerPages().Visits().size() > before; }, kDemoWaitMs))
        << row.item << ": the page never reached the broker";
    const CSimBrokerPages::Visit visit = broker->BrokerPages().Visits().back();
    EXPECT_EQ(visit.page, row.page);
    EXPECT_EQ(visit.query, row.query) << row.item;
    pages.Take();
  }

  const UINT reportSite = MenuBarCommand(frame->GetMenuBarMenu(), "券商報表網站");
  ASSERT_NE(reportSite, 0u);
  EXPECT_TRUE(Enabled(*frame, reportSite));
  frame->SendMessage(WM_COMMAND, reportSite, 0);
  PumpMessagesUntil([] { return !CIEBrowserWnd::OpenWindows().empty(); }, kDemoWaitMs);
  ASSERT_EQ(CIEBrowserWnd::OpenWindows().size(), 1u);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        const auto visits = broker->BrokerPages().Visits();
        return !visits.empty() && visits.back().page == CSimBrokerPages::kReportSite;
      },
      kDemoWaitMs));
  const CSimBrokerPages::Visit signIn = broker->BrokerPages().Visits().back();
  EXPECT_TRUE(signIn.sealed) << "the sealed block's header reached the broker";
  EXPECT_GT(signIn.postSize, 0u);
  pages.Take();

  // The trade library's answer to a web-menu query opens the page it names; an answer that names none, a report
  // without its record and another report code open nothing.
  const std::string page = host + "/" + CSimBrokerPages::kMenuPage3;
  struct Answer {
    const char* name;
    WPARAM code;
    bool withReply;
    std::string xml;
    bool opens;
  } answers[] = {
      {"an answer naming the page", kOrderStateWebMenu, true, "<Info><Data><Url>" + page + "</Url></Data></Info>", true},
      {"an answer without /Info/Data", kOrderStateWebMenu, true, "<Info><Url>" + page + "</Url></Info>", false},
      {"an answer that is not XML", kOrderStateWebMenu, true, page, false},
      {"no record", kOrderStateWebMenu, false, std::string(), false},
      {"another report", 5, true, "<Info><Data><Url>" + page + "</Url></Data></Info>", false},
  };
  for (const Answer& answer : answers) {
    WebMenuReply reply{"VELTSIM", "1", "eMenuTrust", answer.xml};
    const size_t before = broker->BrokerPages().Visits().size();
    frame->SendMessage(WM_ORDER_STATE_NOTIFY, answer.code, answer.withReply ? reinterpret_cast<LPARAM>(&reply) : 0);
    if (answer.opens) {
      EXPECT_TRUE(PumpMessagesUntil([&] { return broker->BrokerPages().Visits().size() > before; }, kDemoWaitMs))
          << answer.name << ": the page never reached the broker";
    }
    const std::vector<std::string> opened = pages.Take();
    EXPECT_EQ(opened, answer.opens ? std::vector<std::string>{page} : std::vector<std::string>{}) << answer.name;
  }
  EXPECT_TRUE(pages.desktop.empty());
}

// The account web entry (6274) of the demo's trade user, whose main identity has a Hong Kong account: the trade
// service's view setting 20004 names the simulated broker's verification page, which the partner handler opens
// signed in; without it the installation's setting names the page, and without both the user is told so. A user
// whose identities have no Hong Kong account is told that instead, and nothing opens.
class AccountWebEntryTest : public ::testing::Test {
 protected:
  // The texts of the message boxes shown while the command ran; any dialog fails the test.
  std::vector<std::string> RunEntry(CMainFrame& frame, UINT command) {
    std::vector<std::string> texts;
    const ModalResponder previous = SetModalResponder([&texts](const ModalRequest& request) {
      EXPECT_EQ(request.kind, ModalRequest::Kind::MessageBox) << "an unexpected dialog";
      texts.push_back(request.text);
      return IDOK;
    });
    frame.SendMessage(WM_COMMAND, command, 0);
    // A menu item's link runs its command by a posted message: the page or the message comes after a pump.
    PumpMessagesUntil([&] { return !texts.empty() || !CIEBrowserWnd::OpenWindows().empty(); }, kDemoWaitMs);
    SetModalResponder(previous);
    return texts;
  }
  static bool SetVerifyPageSetting(DemoProgram& program, const std::string& address) {
    return WritePrivateProfileStringA("Web", "HKVerifyPage", address.c_str(), (program.Install() / "kv.ini").string());
  }
  static bool ButtonShown(CMainFrame& frame) {
    CKVToolBar* bar = frame.GetToolBar(kQuickBarSlot);
    return bar != nullptr && bar->CommandToIndex(6274) >= 0 && bar->IsButtonVisible(6274);
  }
};

TEST_F(AccountWebEntryTest, TheDemosEntryOpensTheBrokersVerificationPageSignedIn) {
  DemoProgram program{"account-web-entry"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  OpenedPages pages;
  EXPECT_TRUE(ButtonShown(*frame)) << "start-up is done and the frame manager has its account manager";
  const UINT command = MenuBarCommand(frame->GetMenuBarMenu(), "港股帳戶驗證");
  ASSERT_NE(command, 0u);
  EXPECT_TRUE(Enabled(*frame, command));
  const size_t before = broker->BrokerPages().Visits().size();
  EXPECT_TRUE(RunEntry(*frame, command).empty());
  const std::vector<CIEBrowserWnd*> windows = CIEBrowserWnd::OpenWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->GetRequestedUrl(),
            "https://127.0.0.1:" + std::to_string(broker->Port()) + "/" + CSimBrokerPages::kHKVerifyPage);
  EXPECT_NE(windows[0]->GetRequestedHeaders().find(CTradeUtility::kSealedHeader), std::string::npos);
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->BrokerPages().Visits().size() > before; }, kDemoWaitMs))
      << "the page never reached the broker";
  const CSimBrokerPages::Visit visit = broker->BrokerPages().Visits().back();
  EXPECT_EQ(visit.page, CSimBrokerPages::kHKVerifyPage);
  EXPECT_TRUE(visit.sealed);
  EXPECT_GT(visit.postSize, 0u);
  pages.Take();
  EXPECT_TRUE(pages.desktop.empty());
}

TEST_F(AccountWebEntryTest, WithoutTheServicesPageTheSettingNamesItAndWithoutBothTheUserIsTold) {
  DemoProgram program{"account-web-entry-setting"};
  ASSERT_TRUE(NameTheBrokersPages(program, std::string()));
  ASSERT_TRUE(SetVerifyPageSetting(program, "https://verify.broker.example/hk"));
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  OpenedPages pages;
  EXPECT_TRUE(Enabled(*frame, 6274));
  EXPECT_TRUE(RunEntry(*frame, 6274).empty());
  EXPECT_EQ(pages.Take(), std::vector<std::string>{"https://verify.broker.example/hk"});

  ASSERT_TRUE(SetVerifyPageSetting(program, "  "));
  EXPECT_EQ(RunEntry(*frame, 6274), std::vector<std::string>{LoadString(37976)});
  EXPECT_TRUE(pages.Take().empty());
  EXPECT_TRUE(pages.desktop.empty());
}

TEST_F(AccountWebEntryTest, AUserWithoutAHongKongAccountIsToldSoAndNothingOpens) {
  DemoProgram program{"account-web-entry-none"};
  const std::string path = (program.Install() / "DemoLogin.ini").string();
  const std::string accounts = GetPrivateProfileStringA("Trade", "Accounts", std::string(), path);
  const std::string hongKong = ";3:H000123:王小明";
  const size_t at = accounts.find(hongKong);
  ASSERT_NE(at, std::string::npos) << accounts;
  const std::string without = accounts.substr(0, at) + accounts.substr(at + hongKong.size());
  ASSERT_TRUE(WritePrivateProfileStringA("Trade", "Accounts", without.c_str(), path));
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  OpenedPages pages;
  EXPECT_TRUE(Enabled(*frame, 6274)) << "the account manager is there; its identities decide when run";
  EXPECT_EQ(RunEntry(*frame, 6274), std::vector<std::string>{LoadString(47910)});
  EXPECT_TRUE(pages.Take().empty());
  EXPECT_TRUE(pages.desktop.empty());
}

}  // namespace broker_pages_test
