// The web trade pane of a broker whose order entry is a web page, in the running program on the offscreen
// platform with the broker it starts inside itself over HTTPS: after the demo trade login the trade pane shows
// the broker's web trade page signed in with the user's values, which the broker checks; an order handed to the
// pane opens the page with the order; the account review check was asked at the login, and once the broker
// asks for the review the review page opens with a check value the broker can verify. Picture
// web-trade-pane.png.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app/AppLogs.h"
#include "app/KvcMgr.h"
#include "config/UserSettings.h"
#include "controls/tests/WindowPicture.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "ext/ui/IEBrowserWnd.h"
#include "frame/HtmlPaneWnd.h"
#include "frame/TradePane.h"
#include "frame/TradePaneManager.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "services/TiroUtility.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/PictureFolder.h"

namespace webtradepane_test {

namespace fs = std::filesystem;
using Visit = CSimWebTradePages::Visit;

constexpr int kPaneHeight = 320;

std::string FieldOf(const CSimWebTradePages::Fields& fields, const std::string& name) {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return "(none)";
}

// The newest visit of a page; an empty one when there is none.
Visit LastVisit(CSimBroker& broker, const char* page) {
  Visit last;
  for (const Visit& visit : broker.WebTradePages().Visits())
    if (visit.page == page) last = visit;
  return last;
}

int VisitCount(CSimBroker& broker, const char* page) {
  int count = 0;
  for (const Visit& visit : broker.WebTradePages().Visits()) count += visit.page == page ? 1 : 0;
  return count;
}

// The text the pane's page shows; empty until it has loaded.
std::string PageText(CHtmlPaneWnd& pane) {
  std::string text;
  bool answered = false;
  if (pane.GetBrowser() == nullptr) return text;
  pane.GetBrowser()->RunScript("document.body ? document.body.innerText : ''", [&](const std::string& result) {
    text = result;
    answered = true;
  });
  PumpMessagesUntil([&] { return answered; }, kDemoWaitMs);
  return text;
}

// The demo's user made a customer of a web-trade broker: the trade panes show the broker's web trade page.
void MakeWebTradeUser(DemoProgram& program) {
  const fs::path data = program.Install() / "User" / "Data";
  fs::create_directories(data);
  std::ofstream(data / "TradeSetting.xml", std::ios::trunc) << "<TradeSetting TradeBarType=\"1\"/>";
}

TEST(WebTradePaneEndToEndTest, TheTradePaneShowsTheSignedInWebTradePageAndAnOrderAndTheReviewOpensWhenAsked) {
  DemoProgram program{"web-trade-pane-e2e"};
  MakeWebTradeUser(program);
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  const std::string login = GetUserSettings().LoginName();
  ASSERT_FALSE(login.empty());
  CTradePaneManager* panes = frame->GetTradePaneManager();
  ASSERT_NE(panes, nullptr);
  CTradePane* pane = panes->FindPane(-1);
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetKind(), CTradePaneManager::kKindWebPage);
  if (!pane->IsShown()) panes->DockTradePane(pane, -1);
  ASSERT_NE(pane->GetWebPage(), nullptr);
  CHtmlPaneWnd& page = *pane->GetWebPage();

  // The login opened the web trade page with the account's values, and the broker found them signed.
  const std::string base = "https://127.0.0.1:" + std::to_string(broker->Port()) + "/broker/webtrade";
  ASSERT_TRUE(PumpMessagesUntil([&] { return LastVisit(*broker, CSimWebTradePages::kWebTradePage).signedIn; },
                                kDemoWaitMs));
  EXPECT_TRUE(std::regex_match(page.GetShownUrl(), std::regex(base + "\\?a=" + login +
                                                              "&b=&c=[0-9a-f]{64}&d=[0-9]{14}&e=[0-9a-f]{64}")))
      << page.GetShownUrl();
  ASSERT_TRUE(PumpMessagesUntil([&] { return Contains(PageText(page), "登入帳號：" + login); }, kDemoWaitMs))
      << PageText(page);

  // The page a person sees is drawn, not one flat colour.
  pane->SetDockSize(kPaneHeight);
  panes->RecalcFrameLayout();
  PumpMessagesUntil([] { return false; }, 500);
  {
    CRect client;
    page.GetClientRect(&client);
    EXPECT_GE(client.Height(), kPaneHeight / 2);
    WindowPicture picture(&page, WindowPicture::Source::Shown);
    ASSERT_TRUE(picture.ok);
    const COLORREF corner = picture.dc.GetPixel(2, 2);
    EXPECT_GT(CountPixelsUnlike(picture.bitmap, client, corner), 500);
    EXPECT_TRUE(picture.bitmap.SaveToFile((PictureFolder() / "web-trade-pane.png").string()));
  }

  // An order handed to the pane opens the page with it.
  COrder order;
  order.symbolId = "2330.TW";
  order.side = kOrderSideSell;
  order.price = 590.5;
  EXPECT_TRUE(panes->OpenOrderInTradeBar(kCmdOpenOrderInPane, &order, kOpenOrderPane));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return FieldOf(LastVisit(*broker, CSimWebTradePages::kWebTradePage).fields, "f") == "2330"; },
      kDemoWaitMs));
  const Visit withOrder = LastVisit(*broker, CSimWebTradePages::kWebTradePage);
  EXPECT_TRUE(withOrder.signedIn);
  EXPECT_EQ(FieldOf(withOrder.fields, "g"), "S");
  EXPECT_EQ(FieldOf(withOrder.fields, "h"), "0");
  EXPECT_EQ(FieldOf(withOrder.fields, "i"), "590.50");
  // The broker's form shows the order.
  const auto formValue = [&](const char* name) {
    std::string value;
    bool answered = false;
    page.GetBrowser()->RunScript(std::string("(function(){var e=document.querySelector('[name=") + name +
                                     "]');return e?e.value:'';})()",
                                 [&](const std::string& result) {
                                   value = result;
                                   answered = true;
                                 });
    PumpMessagesUntil([&] { return answered; }, kDemoWaitMs);
    return value;
  };
  EXPECT_TRUE(PumpMessagesUntil([&] { return formValue("symbol") == "2330"; }, kDemoWaitMs)) << formValue("symbol");
  EXPECT_EQ(formValue("price"), "590.50");
  EXPECT_EQ(formValue("side"), "賣出");

  // The requery the bridge posts after a trade login reopens the page; another value of it does not.
  const int before = VisitCount(*broker, CSimWebTradePages::kWebTradePage);
  EXPECT_EQ(page.SendMessage(WM_TRADE_REQUERY, 1, 0), 1);
  ::SendMessage(StockMgr()->GetSafeHwnd(), WM_TRADE_REQUERY, 0, 0);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return VisitCount(*broker, CSimWebTradePages::kWebTradePage) == before + 1; }, kDemoWaitMs));
  EXPECT_EQ(FieldOf(LastVisit(*broker, CSimWebTradePages::kWebTradePage).fields, "f"), "(none)");

  // The login asked the review check with the user's identifiers; the broker said no, so no page opened.
  const Visit check = LastVisit(*broker, CSimWebTradePages::kReviewCheck);
  ASSERT_EQ(check.page, CSimWebTradePages::kReviewCheck);
  EXPECT_EQ(FieldOf(check.fields, "CUST_ID"), login);
  EXPECT_EQ(FieldOf(check.fields, "SYS_TYPE"), "14");
  EXPECT_EQ(VisitCount(*broker, CSimWebTradePages::kReviewPage), 0);

  // Once the broker asks for the review, the check the bridge makes opens the review page.
  broker->WebTradePages().SetReviewDue(login, true);
  ASSERT_TRUE(CTiroUtility::OpenTiroReview(CTiroUtility::Inputs{"10.1.2.3 fe80::1", "VeskaReview"}));
  ASSERT_TRUE(PumpMessagesUntil([&] { return VisitCount(*broker, CSimWebTradePages::kReviewPage) == 1; },
                                kDemoWaitMs));
  const Visit review = LastVisit(*broker, CSimWebTradePages::kReviewPage);
  EXPECT_EQ(FieldOf(review.fields, "CUST_ID"), login);
  EXPECT_EQ(FieldOf(review.fields, "LOCAL_IP"), "10.1.2.3");
  EXPECT_EQ(FieldOf(review.fields, "FUNC"), "CDD");
  EXPECT_EQ(FieldOf(review.fields, "SYS_KEY"),
            CTiroUtility::SysKey(login, "10.1.2.3", FieldOf(review.fields, "TIME"), "VeskaReview"));
  bool shown = false;
  for (CIEBrowserWnd* wnd : CIEBrowserWnd::OpenWindows()) {
    if (wnd->GetRequestedUrl().rfind(base.substr(0, base.size() - 8) + "review?", 0) == 0) {
      shown = true;
      wnd->DestroyWindow();
    }
  }
  EXPECT_TRUE(shown);
  // The log keeps both addresses without their queries: the values name the user.
  std::string log;
  ASSERT_TRUE(ReadFileContent(MainLog().GetFilePath(), &log));
  const std::string host = base.substr(0, base.size() - std::string("/webtrade").size());
  EXPECT_TRUE(Contains(log, "OpenTiroReview() strUrl1 = [" + host + "/review/check]")) << host;
  EXPECT_TRUE(Contains(log, "OpenTiroReview() OpenIE strUrl2 = [" + host + "/review]"));
  EXPECT_FALSE(Contains(log, "CUST_ID=")) << "no identifier of the user in the log";

  // With the trade connection down the bridge's requery opens nothing.
  KvcMgr().GetMgrHV2()->DoTradeDisconnect(0, TRUE);
  ASSERT_TRUE(PumpMessagesUntil(
      [] { return CDealMgr::TradeConnState(DealMgr()->GetActServiceTSID()) != HVP_STATE_CONNECTED; }, kDemoWaitMs));
  const int loggedOut = VisitCount(*broker, CSimWebTradePages::kWebTradePage);
  EXPECT_EQ(page.SendMessage(WM_TRADE_REQUERY, 0, 0), 1);
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(VisitCount(*broker, CSimWebTradePages::kWebTradePage), loggedOut);
}

}  // namespace webtradepane_test
