// The account report served as a web page, hosted as the quick report pane will host it (constructed without a
// parent, created, then driven by the trade login notices): the signed address of the order or match page,
// the logout page, the fallback text, and the user's values that go only to an https page, percent-encoded,
// after the page's own query.

#include "trade/accounts/ModeViewHtmlDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/TradeUtility.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "ext/ui/tests/WebTestSettings.h"
#include "ext/trade/StockMgr2.h"
#include "frame/MainFrameIds.h"

namespace {

const bool kHtmlViewEngineSettings = PrepareUiWebTests();

class ModeViewHtmlDlgTest : public TradeTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kHtmlViewEngineSettings);
    TradeTest::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    WriteServers(R"(<TradeServers>
  <Server TSID="WEB" Name="Web" Server="127.0.0.1:1" Path="t">
    <Value Name="QueryOrder">https://broker.example/report/orders</Value>
    <Value Name="MatchOrder">https://broker.example/report?kind=fills</Value>
    <Value Name="Logout">https://broker.example/logout?from=terminal</Value></Server>
  <Server TSID="PLAIN" Name="Plain" Server="127.0.0.1:1" Path="t">
    <Value Name="QueryOrder">http://broker.example/report/orders</Value></Server>
</TradeServers>)");
    Start();
    ASSERT_TRUE(CTradeUtility::SetKeys(std::string(32, 'm'), std::string(32, 'd')));
    CUserSettings& settings = GetUserSettings();
    settings.LoginName("王 a&b");
    settings.WebLoginB("b/1+2");
    settings.WebLoginC("c 3");
  }
  void TearDown() override {
    CTradeUtility::ClearKeys();
    kvRCFileFini();
    TradeTest::TearDown();
  }
  static void Notify(CModeViewHtmlDlg& view, const char* tsid, int loggedIn) {
    KVS_TSLOGIN_NOTIFY notice{};
    std::strncpy(notice.tsid, tsid, sizeof notice.tsid - 1);
    notice.loggedIn = loggedIn;
    EXPECT_EQ(view.SendMessage(WM_KVS_NOTIFY, kKvsTypeTradeLogin, reinterpret_cast<LPARAM>(&notice)), 1);
  }
};

// The user's values: login name, web-login value b, then the web-message values c (third), d (the moment) and
// e (second), then the item.
const char* const kSigned = "a=%E7%8E%8B%20a%26b&b=b%2F1%2B2&c=[0-9a-f]{64}&d=[0-9]{14}&e=[0-9a-f]{64}";

TEST_F(ModeViewHtmlDlgTest, TheUsersValuesGoOnlyToAnHttpsPageEncodedAfterItsOwnQuery) {
  const struct {
    int item;
    const char* address;
    const char* expected;  // a pattern of the whole address; empty: nothing to show
  } cases[] = {
      {kHtmlReportItemOrders, "https://broker.example/orders", "https://broker\\.example/orders\\?%s&item=1"},
      {kHtmlReportItemMatches, "https://broker.example/r?kind=fills", "https://broker\\.example/r\\?kind=fills&%s&item=2"},
      {kHtmlReportItemOrders, "HTTPS://broker.example/orders?", "HTTPS://broker\\.example/orders\\?&%s&item=1"},
      {kHtmlReportItemOrders, "http://broker.example/orders", ""},
      {kHtmlReportItemOrders, "file:///etc/passwd", ""},
      {kHtmlReportItemOrders, "", ""},
  };
  for (const auto& c : cases) {
    CModeViewHtmlDlg view(c.item, nullptr);
    const std::string url = view.AppendUserParams(c.address);
    if (*c.expected == '\0') {
      EXPECT_EQ(url, "") << c.address;
      continue;
    }
    std::string pattern = c.expected;
    pattern.replace(pattern.find("%s"), 2, kSigned);
    EXPECT_TRUE(std::regex_match(url, std::regex(pattern))) << c.address << " gave " << url;
  }
  // The signatures are the user's own: another value c gives another one; without the trade
  // library's keys the three values stay empty.
  CModeViewHtmlDlg view(kHtmlReportItemOrders, nullptr);
  const std::string before = view.AppendUserParams("https://broker.example/orders");
  GetUserSettings().WebLoginC("other");
  const std::string after = view.AppendUserParams("https://broker.example/orders");
  const auto value = [](const std::string& url, const std::string& name) {
    const std::size_t at = url.find("&" + name + "=");
    return at == std::string::npos ? std::string("(none)") : url.substr(at + 3, url.find('&', at + 1) - at - 3);
  };
  EXPECT_NE(value(before, "c"), value(after, "c"));
  EXPECT_EQ(value(after, "c").size(), 64u);
  CTradeUtility::ClearKeys();
  EXPECT_EQ(view.AppendUserParams("https://broker.example/orders"),
            "https://broker.example/orders?a=%E7%8E%8B%20a%26b&b=b%2F1%2B2&c=&d=&e=&item=1");
}

TEST_F(ModeViewHtmlDlgTest, TheTradeLoginShowsTheSignedPageItsLogoutTheLogoutPageAndNoConfigurationTheText) {
  // Hosted as the quick report pane hosts it: made without a parent, then created in a window.
  CWnd host;
  ASSERT_TRUE(host.Create("ReportHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 480, 360), nullptr, 0));
  CModeViewHtmlDlg orders;
  ASSERT_TRUE(orders.CreateView(&host));
  CModeViewHtmlDlg matches(kHtmlReportItemMatches, nullptr);
  ASSERT_TRUE(matches.CreateView(&host));
  EXPECT_EQ(orders.GetHtmlWnd().GetShownUrl(), "") << "no page before the first notice";

  Notify(orders, "WEB", 1);
  Notify(matches, "WEB", 1);
  const std::string signedPart = std::string(kSigned);
  EXPECT_TRUE(std::regex_match(orders.GetHtmlWnd().GetShownUrl(),
                               std::regex("https://broker\\.example/report/orders\\?" + signedPart + "&item=1")))
      << orders.GetHtmlWnd().GetShownUrl();
  EXPECT_TRUE(std::regex_match(matches.GetHtmlWnd().GetShownUrl(),
                               std::regex("https://broker\\.example/report\\?kind=fills&" + signedPart + "&item=2")))
      << matches.GetHtmlWnd().GetShownUrl();

  // Logged out: the logout page as configured, no value of the user in it.
  Notify(orders, "WEB", 0);
  EXPECT_EQ(orders.GetHtmlWnd().GetShownUrl(), "https://broker.example/logout?from=terminal");
  // A service without a match page leaves the page as it was; one whose page is not https shows the text
  // instead of sending the user's values, as does a view without a configuration.
  Notify(matches, "PLAIN", 1);
  EXPECT_NE(matches.GetHtmlWnd().GetShownUrl().find("kind=fills"), std::string::npos);
  Notify(orders, "PLAIN", 1);
  EXPECT_EQ(orders.GetHtmlWnd().GetShownUrl(), "");
  EXPECT_EQ(orders.GetHtmlWnd().GetShownHtml(), LoadString(IDS_MODE_VIEW_HTML_NO_PAGE));
  matches.Load("", TRUE);
  EXPECT_EQ(matches.GetHtmlWnd().GetShownHtml(), LoadString(IDS_MODE_VIEW_HTML_NO_PAGE)) << "no service, no configuration";
  EXPECT_FALSE(LoadString(IDS_MODE_VIEW_HTML_NO_PAGE).empty());
  // A holding view's broadcast names its window (a handle above 1): the page stays.
  const auto sender = reinterpret_cast<WPARAM>(matches.GetSafeHwnd());
  ASSERT_GT(sender, 1u);
  EXPECT_EQ(orders.SendMessage(WM_TRADE_REQUERY, sender, 1), 0);
  orders.DestroyWindow();
  matches.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
