// The broker's order and match web report pages in the running program, on the offscreen platform with the
// broker it starts inside itself: after the demo trade login and a filled purchase, the web report views show
// the demo service's order and match pages, signed in with the user's values, which the broker checks before it
// lists the login's order and fill; after the trade logout the view shows the logout page, with no value of the
// user. With the service's addresses changed in the installation, the values follow a page's own query,
// arrive whole at the broker although they need encoding, and never go to a page that is not https. Pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "app/KvcMgr.h"
#include "config/UserSettings.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/MainFrameIds.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/PictureFolder.h"
#include "trade/accounts/ModeViewHtmlDlg.h"

namespace webreportpages_test {

namespace fs = std::filesystem;
using Verdict = CSimWebReports::Verdict;

constexpr int kViewWidth = 760;
// Time for the engine to draw what it loaded, or for a request that ought not to come.
constexpr DWORD kSettleMs = 500;
constexpr int kViewHeight = 300;

void Pump(DWORD ms) { PumpMessagesUntil([] { return false; }, ms); }

// A web report view as the quick report pane hosts it: made without a parent, created in a window of its own,
// shown; it counts the loads of its page.
struct HostedView {
  CWnd host;
  std::unique_ptr<CModeViewHtmlDlg> view;
  int loads = 0;
  bool loaded = false;
  explicit HostedView(int item) {
    EXPECT_TRUE(host.Create("WebReportHost", "web report", WS_OVERLAPPEDWINDOW, CRect(0, 0, kViewWidth, kViewHeight),
                            nullptr, 0));
    view = std::make_unique<CModeViewHtmlDlg>(item, nullptr);
    EXPECT_TRUE(view->CreateView(&host));
    view->MoveWindow(CRect(0, 0, kViewWidth, kViewHeight));
    view->ShowWindow(SW_SHOW);
    host.ShowWindow(SW_SHOW);
    view->GetHtmlWnd().SetLoadHandler([this](BOOL ok) {
      ++loads;
      loaded = ok != FALSE;
    });
  }
  ~HostedView() {
    view->DestroyWindow();
    host.DestroyWindow();
  }
  // The page's text once the load that follows the call has ended; "(no load)" when none ended.
  template <typename Call>
  std::string TextAfter(Call call) {
    const int before = loads;
    call();
    if (!PumpMessagesUntil([&] { return loads > before; }, kDemoWaitMs)) return "(no load)";
    std::string text;
    bool answered = false;
    view->GetHtmlWnd().RunScript("document.body.innerText", [&](const std::string& result) {
      text = result;
      answered = true;
    });
    PumpMessagesUntil([&] { return answered; }, kDemoWaitMs);
    return text;
  }
  void Refresh() { EXPECT_EQ(view->SendMessage(WM_TRADE_REQUERY, 0, 0), 1); }
  void Save(const char* name) {
    Pump(kSettleMs);
    WindowPicture picture(&host);
    ASSERT_TRUE(picture.ok);
    const fs::path png = PictureFolder() / name;
    EXPECT_TRUE(picture.bitmap.SaveToFile(png.string()));
  }
};

std::string Address(CSimBroker& broker) { return "https://127.0.0.1:" + std::to_string(broker.Port()); }

// The demo service's page addresses in the installation's trade-server list replaced, as a broker's entry may
// give them.
void SetServicePages(DemoProgram& program, const std::string& orders, const std::string& matches) {
  const fs::path file = program.Install() / "System/TradeServers.xml";
  std::stringstream read;
  read << std::ifstream(file).rdbuf();
  std::string xml = read.str();
  xml = std::regex_replace(xml, std::regex("https://\\[SimBroker\\]/report/orders"), orders);
  xml = std::regex_replace(xml, std::regex("https://\\[SimBroker\\]/report/matches"), matches);
  std::ofstream(file, std::ios::trunc) << xml;
}

TEST(WebReportPagesEndToEndTest, TheServicesOrderAndMatchPagesOpenSignedInAndItsLogoutPageAfterTheLogout) {
  DemoProgram program{"web-report-e2e"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  BookAndFillDemoOrder(program, *broker);
  if (::testing::Test::HasFatalFailure()) return;
  const std::string login = GetUserSettings().LoginName();
  ASSERT_FALSE(login.empty());

  HostedView orders(kHtmlReportItemOrders);
  HostedView matches(kHtmlReportItemMatches);
  EXPECT_EQ(orders.view->GetHtmlWnd().GetShownUrl(), "") << "no page before the first refresh";
  const std::string ordersText = orders.TextAfter([&] { orders.Refresh(); });
  EXPECT_TRUE(orders.loaded);
  EXPECT_TRUE(std::regex_match(orders.view->GetHtmlWnd().GetShownUrl(),
                               std::regex(Address(*broker) + "/report/orders\\?a=" + login +
                                          "&b=&c=[0-9a-f]{64}&d=[0-9]{14}&e=[0-9a-f]{64}&item=1")))
      << orders.view->GetHtmlWnd().GetShownUrl();
  EXPECT_EQ(broker->WebReports().Count(CSimWebReports::kOrdersPage, Verdict::Shown), 1);
  EXPECT_TRUE(Contains(ordersText, "委託查詢")) << ordersText;
  EXPECT_TRUE(Contains(ordersText, kDemoStockAccount)) << ordersText;
  EXPECT_TRUE(Contains(ordersText, "2330")) << ordersText;
  EXPECT_TRUE(Contains(ordersText, "完全成交")) << ordersText;
  orders.Save("web-report-orders-e2e.png");

  const std::string matchesText = matches.TextAfter([&] { matches.Refresh(); });
  EXPECT_EQ(broker->WebReports().Count(CSimWebReports::kMatchesPage, Verdict::Shown), 1);
  EXPECT_TRUE(Contains(matchesText, "成交查詢")) << matchesText;
  EXPECT_TRUE(Contains(matchesText, "590.00")) << matchesText;
  EXPECT_TRUE(Contains(matchesText, kDemoStockAccount)) << matchesText;
  matches.Save("web-report-matches-e2e.png");

  // A holding view's broadcast names its window: the page stays as it is.
  EXPECT_EQ(orders.view->SendMessage(WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(matches.view->GetSafeHwnd()), 1), 0);
  EXPECT_EQ(broker->WebReports().Count(CSimWebReports::kOrdersPage, Verdict::Shown), 1);

  // After the trade logout, the trade library's refresh broadcast brings the logout page, asked without any
  // value of the user.
  KvcMgr().GetMgrHV2()->DoTradeDisconnect(0, TRUE);
  ASSERT_TRUE(PumpMessagesUntil(
      [] { return CDealMgr::TradeConnState(DealMgr()->GetActServiceTSID()) != HVP_STATE_CONNECTED; }, kDemoWaitMs));
  const std::string logoutText =
      orders.TextAfter([] { ::SendMessage(StockMgr()->GetSafeHwnd(), WM_TRADE_REQUERY, 0, 0); });
  EXPECT_EQ(orders.view->GetHtmlWnd().GetShownUrl(), Address(*broker) + "/report/logout");
  // The broadcast reaches both views: each shows the logout page.
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return broker->WebReports().Count(CSimWebReports::kLogoutPage, Verdict::LoggedOutPage) == 2; },
      kDemoWaitMs));
  EXPECT_EQ(matches.view->GetHtmlWnd().GetShownUrl(), Address(*broker) + "/report/logout");
  EXPECT_TRUE(Contains(logoutText, "您已登出交易")) << logoutText;
  orders.Save("web-report-logout-e2e.png");
}

TEST(WebReportPagesEndToEndTest, TheUsersValuesFollowThePagesQueryArriveWholeAndGoToNoPageThatIsNotHttps) {
  DemoProgram program{"web-report-mend-e2e"};
  SetServicePages(program, "https://[SimBroker]/report/orders?from=terminal", "http://[SimBroker]/report/matches");
  ASSERT_NE(StartTradeDemo(program), nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  const std::string login = GetUserSettings().LoginName();
  // Web-login values as the broker's web login leaves them, each with characters an address cannot carry.
  const std::string b = "b/1+2 &x=y";
  const std::string c = "c 3?#";
  GetUserSettings().WebLoginB(b);
  GetUserSettings().WebLoginC(c);
  broker->WebReports().SetWebLogin(login, b, c);

  HostedView orders(kHtmlReportItemOrders);
  const std::string text = orders.TextAfter([&] { orders.Refresh(); });
  const std::string shown = orders.view->GetHtmlWnd().GetShownUrl();
  EXPECT_TRUE(std::regex_match(shown, std::regex(Address(*broker) + "/report/orders\\?from=terminal&a=" + login +
                                                 "&b=b%2F1%2B2%20%26x%3Dy&c=[0-9a-f]{64}&d=[0-9]{14}"
                                                 "&e=[0-9a-f]{64}&item=1")))
      << shown;
  // The broker read the page's own query and every value as the user holds it.
  EXPECT_EQ(broker->WebReports().Count(CSimWebReports::kOrdersPage, Verdict::Shown), 1);
  const CSimBroker::Recorded asked = broker->LastRequest(CSimWebReports::kOrdersPage);
  EXPECT_EQ(asked.Field("from"), "terminal");
  EXPECT_EQ(asked.Field("b"), b);
  EXPECT_TRUE(Contains(text, "委託查詢")) << text;

  // The match page of this entry is plain http: the view shows its text and the broker is never asked.
  HostedView matches(kHtmlReportItemMatches);
  matches.Refresh();
  EXPECT_EQ(matches.view->GetHtmlWnd().GetShownUrl(), "");
  EXPECT_EQ(matches.view->GetHtmlWnd().GetShownHtml(), LoadString(IDS_MODE_VIEW_HTML_NO_PAGE));
  EXPECT_FALSE(LoadString(IDS_MODE_VIEW_HTML_NO_PAGE).empty());
  Pump(kSettleMs);
  EXPECT_EQ(broker->RequestCount(CSimWebReports::kMatchesPage), 0);
  matches.Save("web-report-not-https-e2e.png");
}

}  // namespace webreportpages_test
