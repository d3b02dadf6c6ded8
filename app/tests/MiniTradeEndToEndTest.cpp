// The mini trade window in the running program, on the offscreen platform with the broker the program starts
// inside itself: after the demo trade login the trade menu's item opens it centred on the frame with one order
// pane per deal kind of the service; an order handed to it lands in the pane of its kind; an order typed into
// the stock pane and sent reaches the broker marked as the mini trade window's; minimising hides it and the
// menu item brings it back centred; a Layout 8 quick report pane shows the same panes and a page's symbol
// loads an order into its stock pane; the quote pages' list page shows the demo's list, a symbol picked there
// loads an order into its pane and a double-clicked one shows on the detail page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/tests/ReportColumnIndex.h"
#include "app/tests/ReportRowClicks.h"
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/OwnerDrawCaptionDlg.h"
#include "pages/panes/PaneHost.h"
#include "market/panes/PaneBABaseWnd.h"
#include "tick/attr/IntegratedInfoWnd.h"
#include "tick/attr/PaneInfoWnd.h"
#include "testsupport/TabStripClick.h"
#include "testsupport/WindowPicture.h"
#include "tick/miniquote/MQTabContainerWnd.h"
#include "tick/miniquote/MQTickTSWnd.h"
#include "tick/miniquote/MQTickQuoteWnd.h"
#include "tick/miniquote/MQTickKWnd.h"
#include "tick/miniquote/MQTickChartWnd.h"
#include "trade/quickreport/QuickReportPane.h"
#include "trade/quickreport/QuickReportWnd.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/MiniTradeBase.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "frame/KVStatusBar.h"
#include "frame/Monitor.h"
#include "frame/MainFrame.h"
#include "frame/tests/StatusBarClick.h"
#include "frame/TradePaneManager.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"
#include "pages/model/QuickReportModeData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "testsupport/DemoMarketClock.h"
#include "trade/minitrade/MiniTradeDlg.h"
#include "trade/minitrade/MiniTradeDlgReport.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeQuoteDlg.h"
#include "trade/minitrade/MiniTradeQuoteWnd.h"
#include "trade/minitrade/MiniTradeTabQuoteBase.h"
#include "trade/minitrade/MiniTradeUDQuoteWnd.h"
#include "quote/QuoteGrid.h"
#include "data/QuoteDataBuf.h"
#include "platform/ui/CustomizeComboBox.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/symbols/StockKey.h"
#include "trade/quickreport/QuickReportPaneWnd.h"

namespace mini_trade_e2e {

constexpr UINT kMiniTradeCommand = 6265;
// The window's command that shows its quote panel beside the trade panel.
constexpr UINT kShowQuotePanelCommand = 25537;
constexpr const char* kMiniStock = "2330";
// Well below the day's price, so the order keeps working.
constexpr const char* kMiniPrice = "900";
constexpr int kMiniShares = 1000;

CPoint CentreOf(const CRect& rect) { return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }
// Where a window centred on the frame starts: a window wider than the frame is kept on the screen, at both
// edges of its work area.
int CentredLeft(const CRect& window, const CRect& frame) {
  CRect work;
  const int centred = static_cast<int>(CentreOf(frame).x - window.Width() / 2);
  const int rightmost = CMonitor::GetWorkRect(0, &work) ? static_cast<int>(work.right - window.Width()) : centred;
  return std::max(0, std::min(centred, rightmost));
}

// The screen of a trader's desk, 1600 px wide, for the tests that show the quote panel beside the order panes
// (the test platform's own screen is too narrow for both); the platform's screens again afterwards.
struct TraderScreen {
  static constexpr CRect kScreen{0, 0, 1600, 1000};
  TraderScreen() { CMonitor::SetSource([] { return std::vector<CRect>{kScreen}; }); }
  ~TraderScreen() {
    CMonitor::SetSource({});
    CMonitor::Init();
  }
};

TEST(MiniTradeEndToEndTest, TheTradeMenuOpensTheWindowAndItsStockPaneSendsToTheBroker) {
  HQTestReset(7);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  DemoProgram program{"mini-trade-e2e"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  int questions = 0;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox && (request.type & MB_YESNO) == MB_YESNO) {
      ++questions;
      return IDYES;
    }
    return IDOK;
  });

  // The trade menu's item runs the mini trade command, which is enabled.
  const UINT id = MenuBarCommand(frame->GetMenuBarMenu(), "迷你下單");
  ASSERT_NE(id, 0u);
  CCmdUI ui;
  ui.m_nID = kMiniTradeCommand;
  frame->UpdateCommand(ui);
  EXPECT_TRUE(ui.m_enabled);
  frame->SendMessage(WM_COMMAND, id, 0);
  CFrameMgr* manager = program.FrameMgr();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return manager->GetMiniTradeDlg() != nullptr && manager->GetMiniTradeDlg()->IsWindowVisible(); },
      kDemoWaitMs))
      << "the item's command (posted) opened the window";
  CMiniTradeDlg* window = manager->GetMiniTradeDlg();
  CRect placed, frameRect;
  window->GetWindowRect(&placed);
  frame->GetWindowRect(&frameRect);
  EXPECT_LE(std::abs(placed.left - CentredLeft(placed, frameRect)), 2) << placed.left;
  EXPECT_LE(std::abs(CentreOf(placed).y - CentreOf(frameRect).y), 2);

  // The demo service trades securities, futures, options and Hong Kong securities: their panes in the default
  // order, the futures combinations sharing the futures bit.
  std::vector<int> kinds;
  for (int tab = 0; tab < window->GetTradeTabCount(); ++tab) kinds.push_back(window->GetPanes().GetTabPane(tab)->GetDealKind());
  EXPECT_EQ(kinds, (std::vector<int>{kDealTypeStock, kDealTypeFutures, kDealTypeOption, kDealTypeFuturesCombo, kDealTypeHongKong}));
  EXPECT_EQ(window->GetTradeTab().GetItemText(0), LoadString(62640));

  // A futures order handed over (as the frame's order window request hands it) lands in the futures pane.
  COrder futures;
  futures.dealType = kDealTypeFutures;
  futures.symbolId = "TXF00.TF";
  EXPECT_TRUE(program.FrameMgr()->OpenMiniTradeWithOrder(&futures, frame));
  CMiniTradeBase* selected = window->GetPanes().GetTabPane(window->GetTradeTab().GetCurSel());
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->GetDealKind(), kDealTypeFutures);
  EXPECT_EQ(selected->GetCurrentStockId(), "TXF00.TF");

  // The user picks the stock tab, types an order and sends it: the broker books it.
  ASSERT_TRUE(window->GetTradeTab().SelectAsUser(0));
  CMiniTradeBase* stock = window->GetPanes().GetTabPane(0);
  ASSERT_TRUE(stock->IsWindowVisible());
  CTradeDlg* form = stock->GetTradeDlg();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return form->GetDealHelper()->IsDealEnabled() != FALSE; }, kDemoWaitMs));
  ASSERT_FALSE(form->GetDealHelper()->GetAccounts().empty());
  const size_t booked = broker->StockOrders().size();
  form->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
  form->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kMiniStock);
  form->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(kMiniPrice);
  form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(std::to_string(kMiniShares));
  window->UpdateWindow();
  WindowPicture picture(window);
  ASSERT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((PictureFolder() / "mini-trade-dialog.png").string()));
  form->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), booked + 1) << form->GetAnswerText();
  EXPECT_EQ(book.back().stock, kMiniStock);
  EXPECT_EQ(book.back().side, "B");
  EXPECT_EQ(form->GetDealHelper()->GetLastSent().source, kOrderSourceMiniTrade);
  EXPECT_NE(form->GetAnswerText().find(book.back().orderNo), std::string::npos) << form->GetAnswerText();

  // Minimising hides it; the command brings it back restored and centred.
  window->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(window->IsWindowVisible());
  frame->SendMessage(WM_COMMAND, kMiniTradeCommand, 0);
  EXPECT_TRUE(window->IsWindowVisible());
  EXPECT_FALSE(window->IsIconic());
  window->GetWindowRect(&placed);
  EXPECT_LE(std::abs(placed.left - CentredLeft(placed, frameRect)), 2) << placed.left;
  EXPECT_EQ(manager->GetMiniTradeDlg(), window) << "the same window again";
}

// The page's quick report pane of that Layout; null when it has none.
CQuickReportPaneWnd* QuickPaneOfLayout(CPageViewWnd* page, int layout) {
  for (int f = 0; page != nullptr && f < page->GetPaneFrameCount(); ++f) {
    auto* pane = page->GetPaneFrame(f) != nullptr ? dynamic_cast<CQuickReportPaneWnd*>(page->GetPaneFrame(f)->GetCurPane()) : nullptr;
    if (pane != nullptr && pane->GetQuickReportModeData() != nullptr && pane->GetQuickReportModeData()->GetLayout() == layout)
      return pane;
  }
  return nullptr;
}

TEST(MiniTradeEndToEndTest, TheMiniTradePageLoadsABroadcastSymbolIntoItsStockPaneAndSendsFromIt) {
  HQTestReset(7);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  DemoProgram program{"mini-trade-page-e2e"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  ResponderScope scope([](const ModalRequest&) { return IDYES; });
  CPageViewWnd* page = OpenDemoPage(frame, "520");
  ASSERT_NE(page, nullptr);
  CQuickReportPaneWnd* pane = QuickPaneOfLayout(page, QRL_MINI_TRADE);
  ASSERT_NE(pane, nullptr);
  EXPECT_NE(QuickPaneOfLayout(page, QRL_STOCK_WORKING_ORDERS), nullptr);
  EXPECT_NE(QuickPaneOfLayout(page, QRL_FUTOPT_POSITIONS), nullptr);
  ASSERT_EQ(pane->GetActiveViewKind(), CQuickReportPaneWnd::kViewMiniTrade);
  auto* view = dynamic_cast<CMiniTradeDlgReport*>(pane->GetActiveView());
  ASSERT_NE(view, nullptr);
  std::vector<int> kinds;
  for (int tab = 0; tab < view->GetTradeTab().GetItemCount(); ++tab) kinds.push_back(view->GetPanes().GetTabPane(tab)->GetDealKind());
  EXPECT_EQ(kinds, (std::vector<int>{kDealTypeStock, kDealTypeFutures, kDealTypeOption, kDealTypeFuturesCombo, kDealTypeHongKong}));
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->GetOrderTarget() == frame->GetSafeHwnd(); }, kDemoWaitMs))
      << "the pane handed its main frame to the view";

  // The pane's menu under Layout 8: the sync pop-up with the current type checked, the trade safety settings,
  // then the settings item.
  std::unique_ptr<CMenu> menu = pane->BuildContextMenu();
  ASSERT_NE(menu, nullptr);
  int settings = -1;
  for (int i = 0; i < menu->GetMenuItemCount(); ++i)
    if (menu->GetMenuItemID(i) == 6115) settings = i;
  ASSERT_GE(settings, 2);
  EXPECT_EQ(menu->GetMenuItemID(settings - 1), 25521u);
  CMenu* sync = menu->GetSubMenu(settings - 2);
  ASSERT_NE(sync, nullptr);
  EXPECT_EQ(sync->GetMenuItemCount(), 4);
  EXPECT_EQ(sync->GetMenuState(25524, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED) << "sync type 0";
  EXPECT_EQ(sync->GetMenuState(25523, MF_BYCOMMAND) & MF_CHECKED, 0u);

  // A symbol the page broadcasts (sync type 0) loads a ready order into the stock pane; the choice of kind goes
  // into the pane's settings.
  view->GetTradeTab().SelectAsUser(1);
  EXPECT_EQ(pane->GetQuickReportModeData()->GetMiniTradeDealType(), kDealTypeFutures);
  frame->SendPageBroadcastSymbol("2330.TW");
  CMiniTradeBase* stock = view->GetPanes().GetTabPane(view->GetTradeTab().GetCurSel());
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->GetDealKind(), kDealTypeStock);
  EXPECT_EQ(stock->GetCurrentStockId(), "2330.TW");
  EXPECT_EQ(pane->GetQuickReportModeData()->GetMiniTradeDealType(), kDealTypeStock);

  // Price and quantity typed, sent: the main frame sends it to the broker.
  CTradeDlg* form = stock->GetTradeDlg();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return form->GetDealHelper()->IsDealEnabled() != FALSE; }, kDemoWaitMs));
  const size_t booked = broker->StockOrders().size();
  CKVStatusBar* statusBar = frame->GetStatusBar();
  const int pageTab = statusBar->GetCurTabKey();
  form->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(kMiniPrice);
  form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(std::to_string(kMiniShares));
  form->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), booked + 1) << form->GetAnswerText();
  EXPECT_EQ(book.back().stock, kMiniStock);

  // After a send the frame shows the service's trade window; back on the page, the working-orders pane lists
  // the order, its side in the rise colour of the pane's colours (a buy), readable on the dark background.
  ClickStatusBarTab(*statusBar, pageTab);
  if (HasFatalFailure()) return;
  CQuickReportPaneWnd* working = QuickPaneOfLayout(page, QRL_STOCK_WORKING_ORDERS);
  ASSERT_NE(working, nullptr);
  CQuickReportPaneImpl* impl = working->GetPanel()->GetQuickImpl();
  CKvtReportCtrl& orders = impl->GetOrderReportCtrl();
  ASSERT_TRUE(PumpMessagesUntil([&] { return RowOfOrder(impl->GetOrderReport(), orders, book.back().orderNo) >= 0; },
                                kDemoWaitMs))
      << "the working orders list the order";
  const CColorSet* colors = GetWndColorSet(working);
  ASSERT_NE(colors, nullptr);
  ReportItemMetrics side;
  orders.GetItemMetrics(RowOfOrder(impl->GetOrderReport(), orders, book.back().orderNo),
                        orders.GetColumn(ColumnOf(orders, CQuickStockAuthQuery::kSide)), &side);
  EXPECT_EQ(side.foreground, colors->GetColor(CLR_UP));
  EXPECT_NE(side.foreground, colors->GetColor(CLR_BACKGROUND));
  page->UpdateWindow();
  WindowPicture picture(page);
  ASSERT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((PictureFolder() / "mini-trade-page.png").string()));

  // A trade login notice makes the Layout 8 pane's trade panes anew, for the service's markets and accounts; a
  // pane of another layout and a logout notice rebuild nothing, the logout leaving the view's panes unconnected.
  KVS_TSLOGIN_NOTIFY notice{};
  std::snprintf(notice.tsid, sizeof notice.tsid, "%s", DealMgr()->GetActServiceTSID().c_str());
  notice.loggedIn = 0;
  const auto sendNotice = [&](CQuickReportPaneWnd* to) {
    to->SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_TRADE_LOGIN, reinterpret_cast<LPARAM>(&notice));
  };
  CWnd* const miniView = pane->GetActiveView();
  CWnd* const workingView = working->GetActiveView();
  auto* const miniDlg = dynamic_cast<CMiniTradeDlgReport*>(miniView);
  ASSERT_NE(miniDlg, nullptr);
  const CMiniTradePanes& miniPanes = miniDlg->GetPanes();
  const auto connectedPanes = [&] {
    int connected = 0;
    for (int i = 0; i < miniPanes.GetPaneCount(); ++i) connected += miniPanes.GetPane(i)->IsConnected() ? 1 : 0;
    return connected;
  };
  ASSERT_GT(miniPanes.GetPaneCount(), 0);
  ASSERT_EQ(connectedPanes(), miniPanes.GetPaneCount()) << "the panes are connected before the logout";
  sendNotice(pane);
  EXPECT_EQ(pane->GetActiveView(), miniView) << "a logout rebuilds nothing";
  EXPECT_EQ(connectedPanes(), 0) << "the logout reached the view's panes";
  notice.loggedIn = 1;
  sendNotice(working);
  EXPECT_EQ(working->GetActiveView(), workingView) << "another layout rebuilds nothing";
  sendNotice(pane);
  auto* rebuilt = dynamic_cast<CMiniTradeDlgReport*>(pane->GetActiveView());
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(static_cast<CWnd*>(rebuilt), miniView) << "the login made the trade panes anew";
  EXPECT_EQ(rebuilt->GetTradeTab().GetItemCount(), static_cast<int>(kinds.size()));
  EXPECT_TRUE(rebuilt->IsWindowVisible());
}

// The quote panel of the mini trade window: its pages titled by their kinds; "2330.TW" typed into the detail
// page's box with synchronisation on shows the symbol's quote in the detail window and loads a buy order at its
// last price into the stock pane; the stock pane's own switch back to the symbol is then ignored once.
// The trade menu's mini trade window, waited for until shown, with its quote panel shown too; null when either is not.
CMiniTradeDlg* OpenWithQuotePanel(DemoProgram& program, CMainFrame* frame) {
  frame->SendMessage(WM_COMMAND, kMiniTradeCommand, 0);
  CFrameMgr* manager = program.FrameMgr();
  if (!PumpMessagesUntil(
          [&] { return manager->GetMiniTradeDlg() != nullptr && manager->GetMiniTradeDlg()->IsWindowVisible(); },
          kDemoWaitMs))
    return nullptr;
  CMiniTradeDlg* window = manager->GetMiniTradeDlg();
  window->SendMessage(WM_COMMAND, kShowQuotePanelCommand, 0);
  return window->IsQuotePanelShown() ? window : nullptr;
}

TEST(MiniTradeEndToEndTest, ASymbolTypedOnTheDetailPageShowsItsQuoteAndLoadsABuyOrderIntoTheStockPane) {
  HQTestReset(7);
  struct MarketGivenBack {
    ~MarketGivenBack() { HQTestResetAsNew(); }
  } marketGivenBack;
  TraderScreen desk;
  DemoProgram program{"mini-trade-quote-e2e"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  ResponderScope scope([](const ModalRequest& request) {
    return request.kind == ModalRequest::Kind::MessageBox && (request.type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
  });
  CMiniTradeDlg* window = OpenWithQuotePanel(program, frame);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->GetQuoteTab().IsWindowVisible());
  std::vector<std::string> titles;
  for (int tab = 0; tab < window->GetQuoteTab().GetItemCount(); ++tab) titles.push_back(window->GetQuoteTab().GetItemText(tab));
  ASSERT_FALSE(titles.empty());
  EXPECT_EQ(titles.front(), LoadString(IDS_MINIQUOTE_PAGE_BASE + kMiniQuotePageDetail));
  for (int kind : {kMiniTradeTabOrders, kMiniTradeTabFills})
    EXPECT_NE(std::find(titles.begin(), titles.end(), LoadString(IDS_MINIQUOTE_PAGE_BASE + kind)), titles.end()) << kind;

  auto* page = dynamic_cast<CMiniTradeQuoteDlg*>(window->GetQuotePage(kMiniQuotePageDetail));
  ASSERT_NE(page, nullptr);
  auto* detail = dynamic_cast<CMiniTradeQuoteWnd*>(page->GetQuoteWnd());
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->GetSync()) << "synchronisation is on by default";
  CNUXSymbolComboBox* box = page->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("2330.TW");
  box->Execute();
  CStockKey* key = detail->GetStockKey();
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetSymbolID(), "2330.TW");
  ASSERT_TRUE(PumpMessagesUntil([&] { return !IsMissingOrZero(key->GetField(48)); }, kDemoWaitMs)) << "its quote came";
  std::string lastText;
  const double last = key->GetDoubleFieldString(48, lastText);
  // The detail window's two information views are the tick pane's integrated windows over its symbol, their
  // ask and bid levels reading the detail window's key.
  for (UINT title : {IDS_MQ_INFO, IDS_MQ_INFO_TWO}) {
    auto* info = dynamic_cast<CIntegratedInfoWnd*>(detail->GetTabContainer().FindView(title));
    ASSERT_NE(info, nullptr) << title;
    for (int index : {1, 2}) {
      CTickChildWnd* levels = info->GetChildAt(index);
      ASSERT_NE(levels, nullptr) << title << " " << index;
      EXPECT_EQ(levels->GetStockKey(), key) << title << " " << index;
    }
    // Its tab chosen as the user does: the four windows shown in their cells and drawn, the levels five rows a
    // side, the lists the rows of their values that fit the small cell.
    CMQTabContainerWnd& tabs = detail->GetTabContainer();
    for (int tab = 0; tab < tabs.GetTabCount(); ++tab)
      if (tabs.GetChild(tabs.GetTabPosition(tab)) == info) ClickStripTab(tabs.GetTabStrip(), tab);
    ASSERT_TRUE(PumpMessagesUntil([&] { return info->IsWindowVisible() != FALSE; }, kDemoWaitMs)) << title;
    window->UpdateWindow();
    for (int index = 0; index < CIntegratedInfoWnd::kChildren; ++index) {
      CTickChildWnd* child = info->GetChildAt(index);
      ASSERT_NE(child, nullptr) << title << " " << index;
      EXPECT_TRUE(PumpMessagesUntil([&] { return child->IsWindowVisible() != FALSE; }, kDemoWaitMs))
          << title << " " << index;
      EXPECT_FALSE(info->GetCell(index).IsRectEmpty()) << title << " " << index;
      child->Invalidate();
      child->UpdateWindow();
      if (auto* levels = dynamic_cast<CPaneBABaseWnd*>(child)) {
        EXPECT_EQ(levels->GetHits().size(), 2u * CPaneBABaseWnd::kLevels) << title << " " << index;
      }
      if (auto* list = dynamic_cast<CPaneInfoWnd*>(child)) {
        EXPECT_GE(list->GetHotAreas().size(), 1u) << title << " " << index;
        EXPECT_LE(list->GetHotAreas().size(), static_cast<size_t>(CPaneInfoWnd::kRows)) << title << " " << index;
      }
    }
  }

  // The detail page's container switches its windows as the user clicks its tabs: each tab shows the window it
  // names, over the detail window's key; the quote board's tab last (mini-quote.png).
  {
    CMQTabContainerWnd& tabs = detail->GetTabContainer();
    const struct {
      UINT title;
      const CRuntimeClass* cls;
    } named[] = {{IDS_MQ_TICK_CHART, RUNTIME_CLASS(CMQTickChartWnd)},
                 {IDS_MQ_TICK_TS, RUNTIME_CLASS(CMQTickTSWnd)},
                 {IDS_MQ_TICK_K, RUNTIME_CLASS(CMQTickKWnd)},
                 {IDS_MQ_TICK_QUOTE, RUNTIME_CLASS(CMQTickQuoteWnd)}};
    for (const auto& n : named) {
      int tab = -1;
      for (int t = 0; t < tabs.GetTabCount(); ++t)
        if (tabs.GetTabText(t) == LoadString(n.title)) tab = t;
      ASSERT_GE(tab, 0) << n.title;
      ClickStripTab(tabs.GetTabStrip(), tab);
      CTickChildWnd* shown = tabs.GetChild(tabs.GetTabPosition(tab));
      ASSERT_NE(shown, nullptr) << n.title;
      EXPECT_TRUE(shown->IsKindOf(n.cls)) << n.title;
      ASSERT_TRUE(PumpMessagesUntil([&] { return shown->IsWindowVisible() != FALSE; }, kDemoWaitMs)) << n.title;
      EXPECT_EQ(shown->GetStockKey(), key) << n.title;
      for (int position = 0; position < CMQTabContainerWnd::kSlots; ++position)
        if (CTickChildWnd* other = tabs.GetChild(position); other != nullptr && other != shown) {
          EXPECT_FALSE(other->IsWindowVisible()) << n.title << " hides " << position;
        }
    }
    window->UpdateWindow();
    EXPECT_TRUE(WriteWindowPicture(window, "mini-quote.png"));
  }

  CMiniTradeBase* stock = window->GetPanes().GetTabPane(window->GetTradeTab().GetCurSel());
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->GetDealKind(), kDealTypeStock) << "the pane of the symbol's kind took the order";
  EXPECT_EQ(stock->GetCurrentStockId(), "2330.TW");
  CTradeDlg* form = stock->GetTradeDlg();
  ASSERT_NE(form, nullptr);
  const std::string price = form->GetDlgItemAs<CEdit>(kTradeBarPriceId)->GetWindowText();
  ASSERT_FALSE(price.empty());
  EXPECT_NEAR(std::stod(price), last, 1e-9) << "the order's price is the last price " << lastText;
  EXPECT_EQ(form->GetDlgItemAs<CComboBox>(kTradeBarSideId)->GetCurSel(), 0) << "a buy order";
  // The user sends it: the broker books it and the order report page lists it.
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return form->GetDealHelper()->IsDealEnabled() != FALSE; }, kDemoWaitMs));
  const size_t booked = broker->StockOrders().size();
  form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(std::to_string(kMiniShares));
  form->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
  const std::vector<CSimStockBook::Order> book = broker->StockOrders();
  ASSERT_EQ(book.size(), booked + 1) << form->GetAnswerText();
  EXPECT_EQ(book.back().stock, kMiniStock);
  EXPECT_EQ(book.back().side, "B");
  CMiniTradeTabQuoteBase* ordersPage = window->GetQuotePage(kMiniTradeTabOrders);
  ASSERT_NE(ordersPage, nullptr);
  for (int tab = 0; tab < window->GetQuoteTab().GetItemCount(); ++tab)
    if (window->GetQuoteTab().GetItemWnd(tab) == ordersPage) { ASSERT_TRUE(window->GetQuoteTab().SelectAsUser(tab)); }
  auto* ordersReport = dynamic_cast<CQuickReportWnd*>(ordersPage->GetQuoteWnd());
  ASSERT_NE(ordersReport, nullptr);
  ASSERT_NE(ordersReport->GetPanel(), nullptr);
  CQuickReportPaneImpl* ordersImpl = ordersReport->GetPanel()->GetQuickImpl();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return RowOfOrder(ordersImpl->GetOrderReport(), ordersImpl->GetOrderReportCtrl(), book.back().orderNo) >= 0; },
      kDemoWaitMs))
      << "the order report page lists the order " << book.back().orderNo;
  for (int tab = 0; tab < window->GetQuoteTab().GetItemCount(); ++tab)
    if (window->GetQuoteTab().GetItemWnd(tab) == page) { ASSERT_TRUE(window->GetQuoteTab().SelectAsUser(tab)); }
  // A trade pane's symbol switch reaching the quote pages (request -3) is ignored once after the typed symbol.
  COrder futures;
  futures.dealType = kDealTypeFutures;
  futures.symbolId = "TXF00.TF";
  window->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(kTradeViewCmdPaneSymbol), reinterpret_cast<LPARAM>(&futures));
  EXPECT_EQ(detail->GetStockKey()->GetSymbolID(), "2330.TW") << "skipped once";
  window->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(kTradeViewCmdPaneSymbol), reinterpret_cast<LPARAM>(&futures));
  ASSERT_NE(detail->GetStockKey(), nullptr);
  EXPECT_EQ(detail->GetStockKey()->GetSymbolID(), "TXF00.TF") << "the next one is shown";
  EXPECT_EQ(page->GetSymbolBox()->GetEditText(), "TXF00.TF");
  box->SetEditText("2330.TW");
  box->Execute();
  ASSERT_TRUE(PumpMessagesUntil([&] { return !IsMissingOrZero(detail->GetStockKey()->GetField(48)); }, kDemoWaitMs));

  // Switching the trade tab hands the newly chosen pane's symbol to the quote pages (the first switch after the
  // typed symbol is the one skipped).
  EXPECT_TRUE(program.FrameMgr()->OpenMiniTradeWithOrder(&futures, frame));
  int futuresTab = -1;
  for (int tab = 0; tab < window->GetTradeTabCount(); ++tab)
    if (window->GetPanes().GetTabPane(tab)->GetDealKind() == kDealTypeFutures) futuresTab = tab;
  ASSERT_GE(futuresTab, 0);
  ASSERT_EQ(window->GetPanes().GetTabPane(futuresTab)->GetCurrentStockId(), "TXF00.TF");
  ASSERT_TRUE(window->GetTradeTab().SelectAsUser(0));
  EXPECT_EQ(detail->GetStockKey()->GetSymbolID(), "2330.TW");
  ASSERT_TRUE(window->GetTradeTab().SelectAsUser(futuresTab));
  ASSERT_NE(detail->GetStockKey(), nullptr);
  EXPECT_EQ(detail->GetStockKey()->GetSymbolID(), "TXF00.TF") << "the futures pane's symbol";
  box->SetEditText("2330.TW");
  box->Execute();
  ASSERT_TRUE(PumpMessagesUntil([&] { return !IsMissingOrZero(detail->GetStockKey()->GetField(48)); }, kDemoWaitMs));
  ASSERT_NE(detail->GetColorSet(), nullptr) << "the views draw in the opening frame's colours";
  window->UpdateWindow();
  WindowPicture picture(window);
  ASSERT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((PictureFolder() / "mini-trade-quote-panel.png").string()));
  const std::vector<CMiniQuoteSearchWnd::DrawnField>& row = detail->GetTitle().GetDrawnFields();
  ASSERT_GE(row.size(), 2u) << "the header shows the name and the last price";
  EXPECT_EQ(row[1].field, 48u);
  EXPECT_EQ(row[1].text, lastText);

  // On its tab the chart follows the market's trades of the symbol, with no tick pane above it.
  CMQTabContainerWnd& tabs = detail->GetTabContainer();
  for (int tab = 0; tab < tabs.GetTabCount(); ++tab)
    if (tabs.GetTabText(tab) == LoadString(IDS_MQ_TICK_CHART)) ClickStripTab(tabs.GetTabStrip(), tab);
  auto* chart = dynamic_cast<CMQTickChartWnd*>(tabs.FindView(IDS_MQ_TICK_CHART));
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->IsWindowVisible() != FALSE; }, kDemoWaitMs));
  const size_t drawn = chart->GetAvgSeries().size();
  for (int step = 0; step < 10 * 12; ++step) {
    HQTestAdvance(5 * 1000);
    PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kDemoWaitMs);
  }
  EXPECT_TRUE(PumpMessagesUntil([&] { return chart->GetAvgSeries().size() > drawn; }, kDemoWaitMs))
      << "the chart's line stayed at " << drawn << " minutes";
  window->UpdateWindow();
  EXPECT_TRUE(WriteWindowPicture(window, "mini-quote-chart.png"));
}

TEST(MiniTradeEndToEndTest, TheListPageShowsTheDemosListAndAPickedSymbolLoadsAnOrderIntoItsPane) {
  // The simulated exchange on a clock the test drives, from a fixed day's open.
  DemoMarketClock market(7, 40);
  TraderScreen desk;
  DemoProgram program{"mini-trade-list-e2e"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  ResponderScope scope([](const ModalRequest&) { return IDOK; });
  CMiniTradeDlg* window = OpenWithQuotePanel(program, frame);
  ASSERT_NE(window, nullptr);
  CMiniTradeTabQuoteBase* listPage = window->GetQuotePage(kMiniQuotePageSystemList);
  ASSERT_NE(listPage, nullptr);
  int listTab = -1;
  for (int tab = 0; tab < window->GetQuoteTab().GetItemCount(); ++tab)
    if (window->GetQuoteTab().GetItemWnd(tab) == listPage) listTab = tab;
  ASSERT_GE(listTab, 0);
  ASSERT_TRUE(window->GetQuoteTab().SelectAsUser(listTab));
  auto* list = dynamic_cast<CMiniTradeUDQuoteWnd*>(listPage->GetQuoteWnd());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->IsWindowVisible());
  ASSERT_NE(list->GetListCombo(), nullptr);
  ASSERT_GT(list->GetListCombo()->GetCount(), 0);
  EXPECT_EQ(list->GetListCombo()->GetLBText(list->GetListCombo()->GetCurSel()), "系統清單") << "the demo's system list";
  CMiniTradeQuotePaneWnd& table = list->GetQuotePane();
  std::vector<std::string> symbols;
  for (const QuoteRow& row : table.GetRows())
    if (row.IsSymbol()) symbols.push_back(row.name);
  ASSERT_GE(symbols.size(), 2u);
  EXPECT_EQ(symbols[0], "FITXN*1.TF");
  EXPECT_EQ(symbols[1], "FIMTXN*1.TF");

  // The cursor moves down a row: the symbol there is picked and its order loads into the futures pane.
  table.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  CMiniTradeBase* futures = window->GetPanes().GetTabPane(window->GetTradeTab().GetCurSel());
  ASSERT_NE(futures, nullptr);
  EXPECT_EQ(futures->GetDealKind(), kDealTypeFutures);
  EXPECT_EQ(futures->GetCurrentStockId(), "FIMTXN*1.TF");
  CRect tableRect;
  table.GetClientRect(&tableRect);
  EXPECT_GT(tableRect.Width(), 0);
  EXPECT_GT(tableRect.Height(), 0);
  EXPECT_GT(table.GetGridRows(), 0) << "the table shows rows";
  EXPECT_NE(table.GetSubscribedText().find("2454.TW"), std::string::npos) << "the shown rows are subscribed";
  // The market trades a minute: the rows take its quotes.
  market.Run(12, 5000);
  const CQuoteDataBuf* buffer = table.GetQuoteDataBuffer();
  ASSERT_NE(buffer, nullptr);
  int priced = 0;
  for (int row = 0; row < buffer->GetRowCount(); ++row) {
    std::string text;
    if (!IsMissingOrZero(buffer->GetFieldValue(buffer->GetRowKey(row), 48, text))) ++priced;
  }
  EXPECT_GT(priced, 0) << "the table's rows show last prices";
  window->UpdateWindow();
  WindowPicture picture(window);
  ASSERT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((PictureFolder() / "mini-trade-list-page.png").string()));

  // A double click on a row's last price: the price goes to the stock pane as an order of that symbol, and the
  // symbol shows on the detail page, which the quote tab then selects.
  CQuoteGrid* grid = table.GetGrid(0);
  ASSERT_NE(grid, nullptr);
  int line = -1;
  for (int at = 0; at < grid->GetVisibleRowCount(); ++at)
    if (const QuoteRow* row = grid->GetLineRow(at); row != nullptr && row->name == "2303.TW") line = at;
  int priceColumn = -1;
  for (int column = 0; column < grid->GetColumnCount(); ++column)
    if (grid->GetColumnField(column) == 48) priceColumn = column;
  ASSERT_GE(line, 0);
  ASSERT_GE(priceColumn, 0);
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(line, priceColumn, &cell));
  const CPoint at = CentreOf(cell);
  grid->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(at.x, at.y));
  CMiniTradeBase* stock = window->GetPanes().GetTabPane(window->GetTradeTab().GetCurSel());
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->GetDealKind(), kDealTypeStock);
  EXPECT_EQ(stock->GetCurrentStockId(), "2303.TW") << "the clicked price's symbol";
  auto* detail = dynamic_cast<CMiniTradeQuoteWnd*>(window->GetQuotePage(kMiniQuotePageDetail)->GetQuoteWnd());
  ASSERT_NE(detail, nullptr);
  ASSERT_NE(detail->GetStockKey(), nullptr);
  EXPECT_EQ(detail->GetStockKey()->GetSymbolID(), "2303.TW");
  EXPECT_EQ(window->GetQuoteTab().GetItemWnd(window->GetQuoteTab().GetCurSel()), window->GetQuotePage(kMiniQuotePageDetail));
}

// The window is as high as its order panes need, and with the quote panel beside them it still fits the work
// area of its screen (1600 px wide, as many a trader's is: two panels of the order bar's width do not fit), its
// close button on the screen; hiding the panel again shrinks it back to the panes.
TEST(MiniTradeEndToEndTest, TheWindowFitsItsOrderPanesAndWithTheQuotePanelTheScreen) {
  TraderScreen desk;
  const CRect screen = TraderScreen::kScreen;
  DemoProgram program{"mini-trade-size-e2e"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  ResponderScope scope([](const ModalRequest&) { return IDOK; });
  frame->SendMessage(WM_COMMAND, kMiniTradeCommand, 0);
  CFrameMgr* manager = program.FrameMgr();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return manager->GetMiniTradeDlg() != nullptr && manager->GetMiniTradeDlg()->IsWindowVisible(); },
      kDemoWaitMs));
  CMiniTradeDlg* window = manager->GetMiniTradeDlg();
  CMiniTradeMainTab& tabs = window->GetTradeTab();
  // How far the window reaches below the order bar on show, less the tab control's frame and the window's
  // border: the empty area under the bar (negative: the bar is cut).
  const auto emptyBelow = [&] {
    CRect placed, bar, tab, display;
    window->GetWindowRect(&placed);
    CMiniTradeBase* shown = window->GetPanes().GetTabPane(tabs.GetCurSel());
    if (shown == nullptr || shown->GetTradeBar() == nullptr) return -1;
    shown->GetTradeBar()->GetWindowRect(&bar);
    tabs.GetWindowRect(&tab);
    display = tab;
    tabs.AdjustRect(FALSE, &display);
    return static_cast<int>(placed.bottom - bar.bottom - (tab.bottom - display.bottom) - kOwnerCaptionBorder);
  };
  EXPECT_EQ(emptyBelow(), 0) << "the window ends with its order bar";

  window->SendMessage(WM_COMMAND, kShowQuotePanelCommand, 0);
  ASSERT_TRUE(window->IsQuotePanelShown());
  CRect placed;
  window->GetWindowRect(&placed);
  EXPECT_GE(placed.left, screen.left);
  EXPECT_GE(placed.top, screen.top);
  EXPECT_LE(placed.right, screen.right) << placed.Width() << " px wide";
  EXPECT_LE(placed.bottom, screen.bottom);
  CRect close = window->GetCloseButtonRect();
  close.OffsetRect(placed.left, placed.top);
  EXPECT_LE(close.right, screen.right) << "the close button is on the screen";
  CRect quotes;
  window->GetQuoteTab().GetWindowRect(&quotes);
  EXPECT_GT(quotes.Width(), 0) << "the quote panel shows";
  EXPECT_LE(quotes.right, placed.right);

  window->SendMessage(WM_COMMAND, kShowQuotePanelCommand, 0);
  ASSERT_FALSE(window->IsQuotePanelShown());
  EXPECT_EQ(emptyBelow(), 0) << "hiding the quote panel gives its height back";
}

}  // namespace mini_trade_e2e
