// The fills page of the demo through the program's own start-up: after the trade login, page 512's
// match-report pane subscribes the demo account on the order-report channels of the simulated broker, and an
// order the simulated market fills reaches its grid as an order line and then a fill line at the top, and the
// fills marquee under the grid scrolls the fill in.

#include <gtest/gtest.h>

#include <httplib.h>

#include <regex>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "config/UserSettings.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "sim/broker/SimBroker.h"
#include "sim/broker/SimReportLines.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "trade/matchreport/MarqMatchReport.h"
#include "trade/matchreport/MarqMatchReportItem.h"
#include "trade/matchreport/MatchReportGrid.h"
#include "trade/matchreport/MatchReportMarquee.h"
#include "trade/matchreport/MatchReportPaneWnd.h"
#include "trade/matchreport/MatchReportViewConstants.h"

namespace {

// The match-report pane of a frame of the page the first main frame shows, or null.
CMatchReportPaneWnd* FillsPaneOfFrame(DemoProgram& program, int index) {
  CMainFrame* frame = program.MainFrame(0);
  auto* page = frame != nullptr ? dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd()) : nullptr;
  CPaneFrame* paneFrame = page != nullptr && page->GetPaneFrameCount() > index ? page->GetPaneFrame(index) : nullptr;
  return paneFrame != nullptr ? dynamic_cast<CMatchReportPaneWnd*>(paneFrame->GetCurPane()) : nullptr;
}

CMatchReportPaneWnd* OpenFillsPane(DemoProgram& program) {
  CMainFrame* frame = program.MainFrame(0);
  CNUXSymbolComboBox* box = frame != nullptr ? frame->GetSymbolBox() : nullptr;
  if (box == nullptr) return nullptr;
  box->SetEditText("512");
  box->PressKey(VK_RETURN);
  return FillsPaneOfFrame(program, 0);
}

// The fills a fills marquee's strip holds, in strip order (the placeholder left out).
std::vector<CMatchReportShowItem> StripFills(const CMarqMatchReport& strip) {
  std::vector<CMatchReportShowItem> fills;
  for (int g = 0; g < strip.GetGroupCount(); ++g)
    for (const auto& item : strip.GetGroup(g))
      if (const auto* fill = dynamic_cast<const CMarqMatchReportItem*>(item.get());
          fill != nullptr && fill->GetRecord().Note.empty())
        fills.push_back(fill->GetRecord());
  return fills;
}

}  // namespace

TEST(MatchReportEndToEndTest, AnOrderFilledByTheMarketReachesTheFillsPaneAsItsOrderAndFillLines) {
  DemoProgram program{"match-report"};
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  CMgrMsg* msg = KvcMgr().GetMgrMsg();
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return bridge->TradeConnState(0) == HVP_STATE_CONNECTED; }, kDemoWaitMs));

  CMatchReportPaneWnd* pane = OpenFillsPane(program);
  ASSERT_NE(pane, nullptr) << "page 512 shows the match-report pane";
  EXPECT_EQ(pane->GetChannels(), (std::vector<std::string>{CSimReportLines::kOrderChannel,
                                                          CSimReportLines::kFillChannel}));
  // The page's two fills panes (the grid and the marquee under it) each hold the account's subscription.
  CMatchReportPaneWnd* marqueePane = FillsPaneOfFrame(program, 1);
  ASSERT_NE(marqueePane, nullptr) << "page 512's second frame is the fills marquee";
  for (const char* channel : {CSimReportLines::kOrderChannel, CSimReportLines::kFillChannel}) {
    EXPECT_EQ(g_pStockMgr->GetReportSubscriptionCount(channel, kDemoStockAccount), 2) << channel;
    EXPECT_NE(msg->FindConnection(channel), nullptr) << channel;
  }

  BookAndFillDemoOrder(program, *broker);
  CMatchReportGrid* grid = pane->GetGrid();
  auto sawKinds = [&] {
    bool order = false, fill = false;
    for (const CMatchReportShowItem& item : grid->GetItems().Items()) {
      order = order || item.ReportKind == 1;
      fill = fill || item.ReportKind == 3;
    }
    return order && fill;
  };
  ASSERT_TRUE(PumpMessagesUntil(sawKinds, kDemoWaitMs)) << "the order line and the fill line";
  const CMatchReportShowItem& top = grid->GetItems().Items().front();
  EXPECT_EQ(top.AccountText, kDemoStockAccount);
  EXPECT_EQ(top.Symbol, "2330.TW");
  bool fillWithPrice = false;
  std::string seen;
  for (const CMatchReportShowItem& item : grid->GetItems().Items()) {
    fillWithPrice = fillWithPrice || (item.ReportKind == 3 && item.PriceText == "590.00" && item.QuantityText == "1");
    seen += item.TimeText + " " + std::to_string(item.ReportKind) + " " + item.SideText + " " + item.PriceText + " " +
            item.QuantityText + "; ";
  }
  EXPECT_TRUE(fillWithPrice) << "the fill's price and quantity: " << seen;
  // The marquee under the grid scrolls the fill in: its time, account, symbol, side, price and quantity.
  auto* strip = dynamic_cast<CMarqMatchReport*>(marqueePane->GetMarquee());
  ASSERT_NE(strip, nullptr) << "the real fills marquee";
  EXPECT_TRUE(strip->IsWindowVisible());
  auto stripHasFill = [&] {
    for (const CMatchReportShowItem& item : StripFills(*strip))
      if (item.ReportKind == 3 && item.Symbol == "2330.TW" && item.PriceText == "590.00") return true;
    return false;
  };
  ASSERT_TRUE(PumpMessagesUntil(stripHasFill, kDemoWaitMs)) << "the fill scrolls in the marquee";
  // It moves until the fill is in view, where a person sees it.
  // Across the strip's line (its top margin, then half its items' height), where the marquee draws its items.
  auto fillInView = [](CMarqMatchReport& marquee) {
    CRect client;
    marquee.GetClientRect(&client);
    const CMarqMatchReportItem* first = nullptr;
    for (int g = 0; g < marquee.GetGroupCount() && first == nullptr; ++g)
      for (const auto& item : marquee.GetGroup(g))
        if ((first = dynamic_cast<const CMarqMatchReportItem*>(item.get())) != nullptr) break;
    if (first == nullptr) return false;
    const int line = marquee.GetTopMargin() + first->GetTimeRect().CenterPoint().y;
    for (int x = 0; x < client.Width(); x += 2) {
      int group = 0, index = 0;
      if (!marquee.HitTestItem(x, line, &group, &index)) continue;
      const auto* fill = dynamic_cast<const CMarqMatchReportItem*>(marquee.GetGroup(group)[index].get());
      if (fill != nullptr && fill->GetRecord().ReportKind == 3) return true;
    }
    return false;
  };
  const int offset = strip->GetOffset();
  ASSERT_TRUE(PumpMessagesUntil([&] { return strip->GetOffset() != offset && fillInView(*strip); }, kDemoWaitMs))
      << "the fill moves into view";
  for (const CMatchReportShowItem& item : StripFills(*strip)) {
    EXPECT_EQ(item.AccountText, kDemoStockAccount);
    EXPECT_FALSE(item.TimeText.empty());
    EXPECT_FALSE(item.SideText.empty());
  }
  EXPECT_TRUE(RenderToPng(program.MainFrame(0), (PictureFolder() / "fills-pane.png").string()));

  // A reload empties the grid and asks the broker for every record again: the same lines come back.
  const int lines = grid->GetItems().GetSize();
  pane->SendMessage(WM_PANE_RELOAD, 0, 0);
  EXPECT_EQ(grid->GetItems().GetSize(), 0) << "emptied at once";
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->GetItems().GetSize() == lines; }, kDemoWaitMs))
      << "the records again, " << grid->GetItems().GetSize() << " of " << lines;
  EXPECT_TRUE(sawKinds());

  // The marquee view (9226) shows the same records over the whole pane; 9225 brings the grid back.
  IMatchReportMarquee* marquee = pane->GetMarquee();
  ASSERT_NE(marquee, nullptr);
  pane->SendMessage(WM_COMMAND, 9226, 0);
  EXPECT_TRUE(marquee->GetMarqueeWnd()->IsWindowVisible());
  EXPECT_FALSE(grid->IsWindowVisible());
  EXPECT_EQ(marquee->GetItemCount(), grid->GetItems().GetSize());
  auto* whole = dynamic_cast<CMarqMatchReport*>(marquee);
  ASSERT_NE(whole, nullptr) << "the real fills marquee over the whole pane";
  EXPECT_TRUE(PumpMessagesUntil([&] { return !StripFills(*whole).empty(); }, kDemoWaitMs))
      << "the whole-pane marquee scrolls the same fills";
  // Its strip enters from the right edge: the picture waits for the fill to stand where a person sees it.
  EXPECT_TRUE(PumpMessagesUntil([&] { return fillInView(*whole); }, kDemoWaitMs))
      << "the fill moves into view of the whole-pane marquee";
  pane->UpdateWindow();
  EXPECT_TRUE(RenderToPng(program.MainFrame(0), (PictureFolder() / "fills-marquee.png").string()));
  pane->SendMessage(WM_COMMAND, 9225, 0);
  ASSERT_TRUE(grid->IsWindowVisible());

  // A double click on the top row's link opens the account's report page: URL item 60 with the account in
  // place of its "%s", in the desktop browser.
  std::vector<std::string> opened;
  DesktopBrowserHandler before = SetDesktopBrowserHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(0, 0, &cell));
  grid->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(cell.left + 3, cell.top + 2));
  SetDesktopBrowserHandler(before);
  ASSERT_EQ(opened.size(), 1u);
  const std::string brokerBase = "https://127.0.0.1:" + std::to_string(broker->Port());
  // The link carries the user's signed values: the broker shows the account only to its user's terminal.
  const std::string login = GetUserSettings().LoginName();
  ASSERT_FALSE(login.empty());
  const std::string signedUser = "&u=" + login + "&b=&c=[0-9a-f]{64}&d=[0-9]{14}&e=[0-9a-f]{64}";
  ASSERT_TRUE(std::regex_match(opened[0], std::regex(brokerBase + "/report\\.htm\\?a=9801234" + signedUser)))
      << opened[0];

  // The page is the broker's account report: the order and its fill of the day. A kind-5 link opens the
  // futures and options report (URL item 61); any other request of the page gets the broker's refusal.
  BookAndFillDemoFutures(program, *broker);
  SetDesktopBrowserHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  MatchReportLink futures{kDemoFuturesAccount, 5};
  EXPECT_TRUE(pane->SendMessage(WM_MATCHREPORT_LINK, reinterpret_cast<WPARAM>(&futures), 0));
  SetDesktopBrowserHandler(before);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(std::regex_match(
      opened[1], std::regex(brokerBase + "/report\\.htm\\?f=1&a=" + kDemoFuturesAccount + signedUser)))
      << opened[1];
  // The limit lies beyond the simulated market, so the fill's price is the market's (its best ask or its trade).
  const std::vector<CSimFutureBook::Order> futuresOrders = broker->FutureOrders();
  ASSERT_FALSE(futuresOrders.empty());
  ASSERT_FALSE(futuresOrders.back().fills.empty());
  const std::string futuresFill = StrFormat("%.2f", futuresOrders.back().fills.back().price);
  httplib::SSLClient client("127.0.0.1", broker->Port());
  client.set_ca_cert_path((program.Install() / HVP_DEMO_CERT_FILE).string());
  client.enable_server_certificate_verification(true);
  const struct {
    std::string path;
    int status;
    std::vector<std::string> shows;
  } pages[] = {
      {opened[0].substr(brokerBase.size()), 200, {"9801234", "2330", "590.00", "完全成交", "id=\"fills\""}},
      {opened[1].substr(brokerBase.size()), 200, {kDemoFuturesAccount, kDemoFuturesContract, futuresFill}},
      // The account's address without its user's signed values, as any other local program could ask it, and
      // an account of no login with them: the broker's refusal, which shows no order.
      {"/report.htm?a=9801234", 403, {"id=\"refused\"", "9801234"}},
      {"/report.htm?a=%3Cb%3E0000000" + opened[0].substr(opened[0].find("&u=")), 403, {"&lt;b&gt;0000000"}},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.path);
    httplib::Result res = client.Get(page.path);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, page.status);
    EXPECT_NE(res->get_header_value("Content-Type").find("text/html"), std::string::npos);
    for (const std::string& text : page.shows) EXPECT_NE(res->body.find(text), std::string::npos) << text << "\n" << res->body;
    if (page.status != 200) {
      EXPECT_EQ(res->body.find("590.00"), std::string::npos) << res->body;
    }
  }
}
