// The order entry's whole road in one run, on the offscreen platform with the broker the program starts inside
// itself (https on loopback): the demo installation starts through the program's own start-up and the demo
// trade user logs in, opens the intraday chart of the symbol on a page of the main frame, enters the trade
// workspace by its tab on the status bar, types an order into the bar above the workspace's order-entry view and
// sends it; the broker books it and the number reaches the order and the bar; the simulated market trades
// through the price and the broker fills it; the broker's order and fill events reach the trade windows through
// the trade library's stock manager, the trade centre answers the order and then its fill and tells its windows;
// back on the page workspace the chart follows the market again and shows the order and its fill as its trade
// marks. Pictures of the trade workspace with the order in its bar and of the chart are written for a look by
// eye.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "ext/login/KvsProxy.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/tests/StatusBarClick.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "tick/TickChartWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "controls/tests/WindowPicture.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "services/MgrHq.h"
#include "services/ServiceConstants.h"
#include "sim/broker/SimBroker.h"
#include "trade/KvtView.h"
#include "trade/views/VierEvoru.h"

namespace {

constexpr const char* kEntrySymbol = "2330.TW";
constexpr const char* kEntryStock = "2330";
// Above the market's price of the day and inside the chart's price range: the market's next trade goes through it.
constexpr const char* kEntryPrice = "1050";
// Far more than the market's trades of a moment: the order fills in part and keeps working.
constexpr int kEntryShares = 999000;
// The market's morning before the order, in simulated milliseconds: the chart has a price line to mark.
constexpr int kMorningMs = 20 * 60 * 1000;
constexpr int kMorningStepMs = 60 * 1000;
// The Taiwan session in seconds of the day: the chart's time axis.
constexpr int kSessionOpen = 9 * 3600;
constexpr int kSessionClose = 13 * 3600 + 30 * 60;
// The broker layout's first group: securities, whose one view is the order-entry view.
constexpr int kFirstGroup = 0;
// The simulated market's seed: the symbol's price of the day lies below the order's price.
constexpr int kEntryMarketSeed = 7;

// A trade window of the program in miniature: what the stock manager relays and what the trade centre tells.
class TradeEventWindow : public CWnd {
 public:
  std::vector<int> tradeNotices;
  std::vector<WPARAM> centreNotices;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_NOTIFY) {
      tradeNotices.push_back(static_cast<int>(wParam));
      return 0;
    }
    if (message == WM_TRADECENTER_NOTIFY) {
      centreNotices.push_back(wParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

namespace fs = std::filesystem;

// A page of one frame whose tick pane shows the symbol's intraday chart in its chart place.
fs::path WriteTickPage(const fs::path& folder) {
  CMultiPageData pageSet;
  auto page = std::make_unique<CPageData>();
  page->SetName("Entry");
  page->SetSize(CSize(1000, 1000));
  auto pane = std::make_unique<CPaneData>();
  pane->ResetAll();
  pane->SetModeNo(PM_TICK);
  pane->SetRect(CRect(0, 0, 1000, 1000));
  auto* tick = dynamic_cast<CTickModeData*>(pane->GetModeData(PM_TICK));
  EXPECT_NE(tick, nullptr);
  if (tick == nullptr) return {};
  tick->SetInit(1);
  tick->SetSymbolID(kEntrySymbol, TRUE, 0);
  tick->SetLayout(2);
  tick->SetRotatePaneID(std::vector<UINT>{3});
  tick->SetSubchart(3);
  tick->SetShowMOPrice(1);  // the user's orders and fills on the chart
  tick->Validate();
  page->InsertFrame(std::move(pane));
  page->GetFrame(0)->SetActive(0);
  pageSet.InsertPage(-1, std::move(page));
  std::string text;
  EXPECT_TRUE(CkvDoc::WritePageSetText(pageSet, text));
  fs::create_directories(folder);
  const fs::path file = folder / "Entry.kvp";
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

// The chart's groups of a query kind.
int MarkGroups(const CTickChartWnd& chart, int kind) {
  int groups = 0;
  for (const auto& [key, records] : chart.GetTradeMarks()) groups += key.kind == kind && !records.empty();
  return groups;
}

// Whether the trade centre told its windows of a change of the query kind.
bool Told(const std::vector<WPARAM>& notices, int kind) {
  for (WPARAM n : notices)
    if (n == static_cast<WPARAM>(kind)) return true;
  return false;
}

bool Has(const std::vector<int>& notices, int type) {
  for (int n : notices)
    if (n == type) return true;
  return false;
}

TEST(OrderEntryEndToEndTest, AnOrderTypedIntoTheViewIsBookedFilledAndReachesTheTradeCentre) {
  // The simulated exchange on a clock the test drives, from a fixed day's open: the morning, the order and its
  // fill fall inside the session whatever the hour the test runs. The market a new process has comes back once
  // the program below has ended.
  HQTestReset(kEntryMarketSeed);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  // The demo installation through the program's own start-up: a trade edition, whose start logs the demo trade
  // user in through the trade login dialog the demo fills. Every box is counted from the start on.
  DemoProgram program{"order-entry"};
  std::vector<std::string> boxes;
  int questions = 0;
  ASSERT_TRUE(program.Start([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      questions += (request.type & MB_YESNO) == MB_YESNO ? 1 : 0;
    }
    return AnswerDemoStart(request);
  }));
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  ASSERT_NE(bridge, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  ASSERT_EQ(bridge->TradeConnState(0), HVP_STATE_CONNECTED);
  CDealMgr* deal = DealMgr();
  ASSERT_NE(deal, nullptr);
  const std::string tsid = deal->GetActServiceTSID();
  ASSERT_EQ(tsid, bridge->GetTSID(0));

  // The data service connects and the market's symbols are known; then the intraday chart of the symbol opens
  // on a page of the main frame.
  ASSERT_TRUE(WaitForDataService());
  CMainFrame* frame = program.MainFrame(0);
  ASSERT_NE(frame, nullptr);
  const fs::path pageFile = WriteTickPage(program.Root() / "pages");
  ASSERT_FALSE(pageFile.empty());
  ASSERT_NE(frame->OpenPageURL("page://" + pageFile.string()), nullptr);
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  auto* tickPane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(tickPane, nullptr);
  auto* chart = dynamic_cast<CTickChartWnd*>(tickPane->GetChild(kTickKindChart));
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(CQuoteStore::Find(kEntrySymbol).has_value());
  ASSERT_NE(tickPane->GetTickModeData(), nullptr);
  EXPECT_EQ(tickPane->GetTickModeData()->GetSymbol(), kEntrySymbol);
  ASSERT_NE(tickPane->GetStockKey(), nullptr);

  // The market trades a while before the order; the chart follows it as a user would see it, minute by minute.
  for (int ms = 0; ms < kMorningMs; ms += kMorningStepMs) {
    HQTestAdvance(kMorningStepMs);
    PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kDemoWaitMs);
  }
  const CStockKey* chartKey = tickPane->GetStockKey();
  ASSERT_NE(chartKey, nullptr);
  EXPECT_GT(chartKey->GetTickCurrentIndex(kTickFreqTrade), 0) << "the chart's symbol follows the market";
  EXPECT_GT(chartKey->GetTickCurrentIndex(kTickFreqMinute), 0) << "the chart has minutes to draw";

  // The trade windows: registered with the trade library's stock manager and with the trade centre.
  TradeEventWindow events;
  ASSERT_TRUE(events.CreateHidden("OrderEntryEvents"));
  ASSERT_NE(StockMgr(), nullptr);
  StockMgr()->AddNotifyWnd(events.GetSafeHwnd());
  ASSERT_TRUE(deal->GetTradeCenter()->AddNotifyWnd(events.GetSafeHwnd()));

  // The user enters the trade workspace by its tab on the status bar: the workspace's group window shows the
  // broker layout's first group, whose active view is the order-entry view under the trade bar its views share.
  CKVStatusBar* statusBar = frame->GetStatusBar();
  ASSERT_NE(statusBar, nullptr);
  ASSERT_GE(statusBar->FindTradeTabKey(), 0) << "the status bar has the trade tab";
  ClickStatusBarTab(*statusBar, statusBar->FindTradeTabKey());
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(frame->GetCurWorkspace(), kTradeWorkspaceKey);
  auto* workspace = dynamic_cast<CKvtView*>(frame->GetTradeGroupWindow());
  ASSERT_NE(workspace, nullptr) << "the trade workspace shows the trade view";
  EXPECT_TRUE(workspace->IsWindowVisible());
  EXPECT_EQ(workspace->GetGroupIndex(), kFirstGroup);
  ASSERT_TRUE(PumpMessagesUntil([&] { return workspace->GetActiveViewWnd() != nullptr; }, kDemoWaitMs));
  auto* view = dynamic_cast<CVierEvoru*>(CWnd::FromHandle(workspace->GetActiveViewWnd()));
  ASSERT_NE(view, nullptr) << "the first group's view is the order-entry view";
  EXPECT_TRUE(view->IsWindowVisible());
  EXPECT_FALSE(view->HasTradeBarWindow()) << "the group's views share the workspace's bar";
  CTradeBar* bar = workspace->GetTradeBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsWindowVisible());
  CTradeDlg* dlg = bar->GetActiveTradeDlgInterface();
  ASSERT_NE(dlg, nullptr);
  CDealHelper* helper = dlg->GetDealHelper();
  ASSERT_TRUE(helper->IsDealEnabled());
  ASSERT_FALSE(helper->GetAccounts().empty());
  const std::string account = dlg->GetCurrentOrder()->account;

  // Type the order and send it.
  dlg->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
  dlg->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kEntryStock);
  dlg->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(kEntryPrice);
  dlg->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(std::to_string(kEntryShares));
  dlg->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();

  // The broker booked it; its answer was shown; the number reached the order and the bar.
  EXPECT_EQ(questions, 1);
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].stock, kEntryStock);
  EXPECT_EQ(book[0].account, account);
  EXPECT_EQ(book[0].side, "B");
  EXPECT_EQ(book[0].qty, kEntryShares / 1000);  // lots
  const COrder& sent = helper->GetLastSent();
  EXPECT_EQ(helper->GetLastResult(), 1);
  EXPECT_EQ(sent.orderNo, book[0].orderNo);
  EXPECT_EQ(sent.flag & kOrderFlagAccepted, kOrderFlagAccepted);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().find(book[0].orderNo), std::string::npos) << boxes.back();
  EXPECT_NE(dlg->GetAnswerText().find(book[0].orderNo), std::string::npos) << dlg->GetAnswerText();

  WindowPicture picture(workspace);
  EXPECT_TRUE(picture.ok);
  const std::string png = (fs::current_path() / "order-entry-view.png").string();
  EXPECT_TRUE(picture.bitmap.SaveToFile(png));
  EXPECT_GT(fs::file_size(png), 0u);

  // The market trades through the price: the broker fills the order, its events come as notifications 4 and
  // 5 through the stock manager, and the trade centre answers the order and then its fill.
  std::vector<std::unique_ptr<COrder>> orders, fills;
  const bool filled = PumpMessagesUntil(
      [&] {
        // The market moves only until the order's first fill: an order this large then stays working, and
        // the chart shows it beside its fill.
        if (broker->StockOrders()[0].matched == 0) HQTestAdvance(200);
        deal->GetTradeCenter()->GetQueryData(std::string(), kDealTypeStock, kTradeQueryOrders, kEntrySymbol, orders);
        deal->GetTradeCenter()->GetQueryData(std::string(), kDealTypeStock, kTradeQueryFills, kEntrySymbol, fills);
        return !fills.empty() && Has(events.tradeNotices, 5) && Told(events.centreNotices, kTradeQueryOrders) &&
               Told(events.centreNotices, kTradeQueryFills);
      },
      kDemoWaitMs);
  ASSERT_TRUE(filled) << "orders " << orders.size() << " fills " << fills.size();
  EXPECT_TRUE(Has(events.tradeNotices, 4));
  ASSERT_FALSE(orders.empty());
  EXPECT_EQ(orders[0]->orderNo, sent.orderNo);
  EXPECT_EQ(fills[0]->orderNo, sent.orderNo);
  EXPECT_EQ(fills[0]->side, kOrderSideBuy);
  EXPECT_LE(fills[0]->price, std::stod(kEntryPrice));
  EXPECT_TRUE(Told(events.centreNotices, kTradeQueryOrders));
  EXPECT_TRUE(Told(events.centreNotices, kTradeQueryFills));

  // The user goes back to the page workspace by its tab. A hidden workspace's panes let their symbols go; shown
  // again, the chart binds its symbol afresh, follows the market and reads the trade centre's order and fill.
  ClickStatusBarTab(*statusBar, 0);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(frame->GetCurWorkspace(), 0);
  EXPECT_FALSE(workspace->IsWindowVisible());
  EXPECT_TRUE(chart->IsWindowVisible());
  ASSERT_NE(tickPane->GetStockKey(), nullptr);
  EXPECT_GT(tickPane->GetStockKey()->GetTickCurrentIndex(kTickFreqTrade), 0) << "the chart follows the market again";
  // The chart holds a mark group of the order and one of the fill.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return MarkGroups(*chart, kTradeQueryOrders) > 0 && MarkGroups(*chart, kTradeQueryFills) > 0; },
      kDemoWaitMs))
      << chart->GetTradeMarks().size();
  // What the chart paints: the order still working beside its fill, both on the market's session clock (the
  // broker dates them by the market's time of day, not the wall clock's).
  bool working = false, filledMark = false;
  for (const auto& [key, records] : chart->GetTradeMarks()) {
    EXPECT_GE(key.minute, kSessionOpen) << key.kind;
    EXPECT_LT(key.minute, kSessionClose) << key.kind;
    for (const COrder* record : records) {
      if (key.kind == kTradeQueryOrders)
        working |= record->status == kOrderStatusWorking && record->IsWorking() && record->filled > 0;
      if (key.kind == kTradeQueryFills) filledMark |= record->status == kOrderStatusFilled;
    }
  }
  EXPECT_TRUE(working) << "the partly filled order keeps a working mark";
  EXPECT_TRUE(filledMark);
  // The chart paints a mark only over a minute it holds and inside its price scale: every mark has its point.
  CRect priceArea;
  ASSERT_TRUE(chart->GetPriceAreaRect(nullptr, priceArea));
  for (const auto& [key, records] : chart->GetTradeMarks()) {
    for (const COrder* record : records) {
      CPoint point;
      EXPECT_TRUE(chart->TradeMarkPoint(*record, priceArea, point)) << key.kind << " at " << key.minute;
      EXPECT_TRUE(priceArea.PtInRect(point)) << key.kind << " at " << key.minute;
    }
  }
  chart->Invalidate();
  chart->UpdateWindow();
  WindowPicture chartPicture(chart);
  EXPECT_TRUE(chartPicture.ok);
  const std::string chartPng = (fs::current_path() / "order-entry-chart-marks.png").string();
  EXPECT_TRUE(chartPicture.bitmap.SaveToFile(chartPng));
  EXPECT_GT(fs::file_size(chartPng), 0u);

  deal->GetTradeCenter()->RemoveNotifyWnd(events.GetSafeHwnd());
  StockMgr()->RemoveNotifyWnd(events.GetSafeHwnd());
  events.DestroyWindow();
}

}  // namespace
