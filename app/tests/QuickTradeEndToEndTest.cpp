// The quick-trade window on the demo, against the broker the program runs inside itself: the trade menu's item
// opens it behind the broker's risk warning, TXF00.TF picked in its futures order bar lays the ladder out around
// the last price and then from limit-up to limit-down, a double click on a buy cell below the last price sends a
// limit buy at that row's price that the broker books once the user confirmed it (in single-click mode one click
// does, never on a market or the totals row), and the footer's market buy goes as a market order that is filled
// or cancelled at once; the trade pane's futures order report lists both. A picture of the dialog is written for
// a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <mutex>
#include <functional>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/FrameMgr.h"
#include "app/tests/FrameAnswerTimes.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "controls/AnnounceDlg.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/QuickBarBase4.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeDlg.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/RIZavirPane.h"
#include "frame/TradePane.h"
#include "frame/TradePaneManager.h"
#include "frame/tests/StatusBarClick.h"
#include "platform/ui/IconButton.h"
#include "trade/reportpane/TradeReportPane.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/ReportRowOrder.h"
#include "trade/reports/TradeAuthFutOptReport.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"
#include "platform/core/Profile.h"
#include "platform/core/Time.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoTradeStart.h"
#include "trade/quicktrade/QTBarInterface4.h"
#include "trade/quicktrade/QTKvtReportCtrl4.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QTSideBar4.h"
#include "trade/quicktrade/QuickTradeRec3.h"
#include "ext/trade/TradeColors.h"
#include "trade/quicktrade/QuickBarWnd4.h"
#include "trade/quicktrade/QuickTradeDlg4.h"
#include "trade/quicktrade/QuickTradeWnd4.h"
#include "ext/trade/DemoBroker.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/QuickTradeLadderDemo.h"
#include "app/tests/MITTestSupport.h"
#include "ext/trade/ZROrder.h"
#include "ext/trade/TradeProxy.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/TextCompare.h"
#include "services/AccountMgr.h"
#include "services/AccountPermits.h"
#include "services/TradeSvcAccountVector.h"
#include "trade/quicktrade/QTMITUpdate.h"
#include "trade/quicktrade/QuickTradeConstants.h"
#include "trade/strategy/MITConstants.h"
#include "trade/strategy/MITHost.h"
#include "trade/quicktrade/QTOrderBook.h"
#include "ext/trade/TSTransport.h"
#include "ext/trade/TSRequest.h"

namespace quick_trade_e2e {

constexpr const char* kOrderMenuCaption = "下單";
constexpr const char* kQuickTradeCaption = "閃電下單";
constexpr const char* kFutures = "TXF00.TF";
// The market moves only when a test moves it: the ladder's rows and cursors are counted from the last price, which a
// live session's trades would move under them.
constexpr int kMarketSeed = 7;
constexpr int kMarketRate = 1;

// The id of the menu bar's item with that caption under the popup; 0 without it.
UINT MenuItemId(const CMenu& bar, const std::string& popup, const std::string& caption) {
  for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = bar.GetItem(i);
    if (item == nullptr || item->text != popup || !item->popup) continue;
    for (int j = 0; j < item->popup->GetMenuItemCount(); ++j) {
      const CMenu::Item* entry = item->popup->GetItem(j);
      if (entry != nullptr && entry->text == caption) return entry->id;
    }
  }
  return 0;
}

TEST(QuickTradeEndToEndTest, TheLadderPlacesALimitOrderAtTheClickedRowAndTheFooterAMarketOne) {
  DemoMarketClock clock(kMarketSeed, kMarketRate);
  DemoProgram program{"quick-trade"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  int warnings = 0;
  // The trade library's confirmation of an order to be sent: counted, and answered as the test says.
  int confirms = 0;
  int confirmAnswer = IDYES;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::Dialog && dynamic_cast<CAnnounceDlg*>(request.dialog) != nullptr) {
      ++warnings;
      return static_cast<int>(IDOK);
    }
    if (request.kind == ModalRequest::Kind::MessageBox && request.text.rfind(kDealTextConfirm, 0) == 0) {
      ++confirms;
      return confirmAnswer;
    }
    return AnswerDemoStart(request);
  });
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  const std::size_t booked = broker->FutureOrders().size();

  // The trade menu's item, as the user picks it: the risk warning is asked and accepted, the dialog opens.
  const UINT item = MenuItemId(*frame->GetMenuBarMenu(), kOrderMenuCaption, kQuickTradeCaption);
  ASSERT_NE(item, 0u) << "the order menu holds the quick-trade item";
  frame->SendMessage(WM_COMMAND, item, 0);
  CFrameMgr* manager = program.FrameMgr();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return manager->GetQuickTradeWindow(0) != nullptr && manager->GetQuickTradeWindow(0)->IsWindowVisible(); },
      kDemoWaitMs));
  EXPECT_EQ(warnings, 1);
  CQuickTradeDlg4* dialog = manager->GetQuickTradeWindow(0);
  CQuickTradeWnd4* window = dialog->GetQuickTradeWnd();
  ASSERT_NE(window, nullptr);
  CRect placed;
  dialog->GetWindowRect(&placed);
  EXPECT_EQ(placed.Height(), 650) << "the default font size's table height";
  CRect body;
  window->GetClientRect(&body);
  // The order bar's fields set the ladder's width; the side bar takes its share beside it.
  ASSERT_TRUE(window->HasSideBarShown());
  CRect ladderPlace;
  CRect sidePlace;
  window->GetLadder()->GetClientRect(&ladderPlace);
  window->GetActiveBar()->GetWnd()->GetClientRect(&sidePlace);
  EXPECT_EQ(ladderPlace.Width() + sidePlace.Width(), body.Width());
  EXPECT_NEAR(ladderPlace.Width(), window->GetToolBar()->GetReportWidth(), 3);

  // TXF00.TF typed into the futures order bar.
  CQuickBarWnd4* bar = window->GetToolBar();
  ASSERT_TRUE(bar->SelectSlot(CQuickBarWnd4::kCmdFirstSlot + 1));
  CQuickBarBase4* futuresBar = bar->GetActiveBar();
  ASSERT_NE(futuresBar, nullptr);
  CTradeDlg* form = futuresBar->GetActiveTradeDlgInterface();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kFutures));
  ASSERT_TRUE(PumpMessagesUntil([&] { return window->GetSymbol() == kFutures; }, kDemoWaitMs));
  EXPECT_EQ(window->GetMarketKind(), 1);
  CQTPriceWnd4* ladder = window->GetLadder();
  const CQTLadderRows& rows = ladder->GetRows();
  CStockKey* key = StockMgr()->GetPoolStockKey(kFutures);
  ASSERT_NE(key, nullptr);
  // The first layout is centred on the last price; the next refresh lays the limits out.
  EXPECT_EQ(rows.GetCount(), 2 * CQTLadderRows::kCenterHalf + 1);
  EXPECT_EQ(rows.GetPrice(rows.GetLastRow()), CQTLadderRows::LastPrice(*key));
  ASSERT_EQ(ladder->Refresh(), 1);
  const int up = key->GetField(kFieldLimitUp);
  const int down = key->GetField(kFieldLimitDown);
  ASSERT_GT(up, down) << "the futures have limits";
  EXPECT_EQ(rows.GetPrice(rows.GetFirstPriceRow()), up);
  EXPECT_EQ(rows.GetPrice(rows.GetLastPriceRow()), down);
  EXPECT_EQ(ladder->GetCellText(rows.GetFirstPriceRow(), 5), key->GetAttr().GetPriceString(up));

  CQTKvtReportCtrl4* control = ladder->GetControl();
  // Every row has eleven cells, each drawn on the reports' default ground whatever its item asks; a selected row
  // shows the cell's text colour on light green.
  for (int r : {rows.GetFirstPriceRow(), rows.GetLastRow(), rows.GetTotalsRow()}) {
    auto* record = dynamic_cast<CQuickTradeRec3*>(control->GetRecord(r));
    ASSERT_NE(record, nullptr) << r;
    EXPECT_EQ(record->GetItemCount(), CQuickTradeRec3::kColumns);
    for (int c = 0; c < CQuickTradeRec3::kColumns; ++c) {
      record->GetCell(c)->SetBackgroundColor(0x123456);
      ReportItemMetrics metrics;
      control->GetItemMetrics(r, control->FindColumn(c), &metrics);
      EXPECT_EQ(metrics.background, GetColor(CQuickTradeRec3::kGroundColorIndex)) << r << "," << c;
      EXPECT_EQ(control->GetPaintManager()->GetHighlightColor(), CQuickTradeRec3::kSelectedGround);
      EXPECT_EQ(control->GetPaintManager()->GetHighlightTextColor(), metrics.foreground);
    }
  }
  ladder->Refresh();

  // A double click on the buy cell of the row three ticks below the last price: a limit buy of the bar's
  // quantity at that price, which the broker books.
  // The user is asked to confirm it first: a No sends nothing, a Yes sends it.
  const int row = rows.GetLastRow() + 3;
  const double price = ladder->RowPrice(row);
  confirmAnswer = IDNO;
  ASSERT_TRUE(control->DoubleClickRowAsUser(row, control->FindColumn(CQTPriceWnd4::kBuyOrders)));
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(confirms, 1);
  EXPECT_EQ(broker->FutureOrders().size(), booked) << "not confirmed, not sent";
  EXPECT_EQ(window->GetLastSendResult(), 0);
  confirmAnswer = IDYES;
  ASSERT_TRUE(control->DoubleClickRowAsUser(row, control->FindColumn(CQTPriceWnd4::kBuyOrders)));
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == booked + 1; }, kDemoWaitMs));
  EXPECT_EQ(confirms, 2);
  EXPECT_NE(window->GetLastSendResult(), 0);
  const auto limit = broker->FutureOrders().back();
  EXPECT_EQ(limit.side, "B");
  EXPECT_DOUBLE_EQ(limit.price, price);
  EXPECT_EQ(limit.qty, 1) << "the first quantity preset";
  // The totals row and a single click (double-click mode) send nothing.
  control->DoubleClickRowAsUser(rows.GetTotalsRow(), control->FindColumn(CQTPriceWnd4::kBuyOrders));
  control->ClickRowAsUser(row, control->FindColumn(CQTPriceWnd4::kBuyOrders));
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(broker->FutureOrders().size(), booked + 1);

  // In single-click mode one click on a buy cell orders at its row's price; on a market row or the totals row
  // it orders nothing.
  {
    CQTModeData4 single;
    single.Copy(*window->GetSettings());
    single.SetDblClk(0);
    ASSERT_EQ(window->SetSettings(&single, 0), 1);
    ASSERT_TRUE(rows.HasMarketRows());
    const struct {
      const char* what;
      int row;
      bool sent;
    } clicks[] = {{"market row", 0, false}, {"totals row", rows.GetTotalsRow(), false}, {"price row", row + 1, true}};
    for (const auto& c : clicks) {
      SCOPED_TRACE(c.what);
      const std::size_t before = broker->FutureOrders().size();
      control->ClickRowAsUser(c.row, control->FindColumn(CQTPriceWnd4::kBuyOrders));
      if (c.sent) {
        ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == before + 1; }, kDemoWaitMs));
        EXPECT_EQ(broker->FutureOrders().back().side, "B");
        EXPECT_DOUBLE_EQ(broker->FutureOrders().back().price, ladder->RowPrice(c.row));
        EXPECT_NE(broker->FutureOrders().back().priceType, "M") << "a limit order";
      } else {
        PumpMessagesUntil([] { return false; }, 300);
        EXPECT_EQ(broker->FutureOrders().size(), before);
      }
    }
    single.SetDblClk(1);
    ASSERT_EQ(window->SetSettings(&single, 0), 1);
  }
  const std::size_t clicked = broker->FutureOrders().size();

  // An order the broker refuses: the window answers what the send answered, not success.
  broker->SetFailure("trade/efOrder.aspx", CSimBroker::Failure::ErrorElement);
  EXPECT_EQ(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, price), 0);
  EXPECT_EQ(window->GetLastSendResult(), 0);
  broker->SetFailure("trade/efOrder.aspx", CSimBroker::Failure::None);
  // Without a quantity in the order bar nothing is sent.
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(""));
  EXPECT_EQ(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, price), 0);
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_EQ(broker->FutureOrders().size(), clicked);
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText("2"));

  // The footer's market buy: a futures market order goes as IOC.
  ladder->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdBuyMarket, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == clicked + 1; }, kDemoWaitMs));
  const auto market = broker->FutureOrders().back();
  EXPECT_EQ(market.side, "B");
  EXPECT_EQ(market.qty, 2) << "the quantity typed into the order bar";
  EXPECT_NE(market.cond.find('I'), std::string::npos) << market.cond;

  // The order bar's own send button: its order goes through the main frame to the broker.
  const double typedPrice = ladder->RowPrice(rows.GetLastRow() + 4);
  form->GetDlgItemAs<CComboBox>(kTradeBarSideId)->SelectAsUser(0);
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarPriceId)->TypeText(std::to_string(static_cast<int>(typedPrice))));
  form->GetDlgItemAs<CButton>(kTradeBarSendId)->Click();
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == clicked + 2; }, kDemoWaitMs))
      << form->GetAnswerText();
  EXPECT_EQ(form->GetDealHelper()->GetLastResult(), 1) << form->GetAnswerText();
  EXPECT_DOUBLE_EQ(broker->FutureOrders().back().price, typedPrice);

  // The trade pane's futures order report lists the ladder's orders as the broker booked them: the user enters
  // the trade workspace, shows the report pane and picks its futures group.
  {
    CKVStatusBar* statusBar = frame->GetStatusBar();
    ASSERT_NE(statusBar, nullptr);
    ClickStatusBarTab(*statusBar, statusBar->FindTradeTabKey());
    CTradePaneManager* panes = frame->GetTradePaneManager();
    ASSERT_NE(panes, nullptr);
    CTradePane* tradePane = panes->FindPane(CTradePaneManager::kReportPaneId);
    ASSERT_NE(tradePane, nullptr);
    auto* pane = dynamic_cast<CTradeReportPane*>(tradePane->GetReportPane().get());
    ASSERT_NE(pane, nullptr);
    CTradeReportPaneImpl* impl = pane->GetImpl();
    ASSERT_NE(impl, nullptr);
    if (!panes->IsTradePaneShown(CTradePaneManager::kReportPaneId)) {
      ASSERT_TRUE(statusBar->GetTradeButtons()->GetReportToggle()->ClickAsUser());
    }
    CKVIconButton& futures = impl->GetGroupButton(kReportGroupFutOpt);
    ASSERT_TRUE(PumpMessagesUntil([&] { return futures.IsWindowEnabled() != FALSE; }, kDemoWaitMs));
    ASSERT_TRUE(futures.ClickAsUser());
    const std::string limitNo = limit.orderNo;
    const std::string marketNo = market.orderNo;
    const auto listed = [&](const std::string& orderNo) {
      if (dynamic_cast<CTradeAuthFutOptReport*>(impl->GetOrderReport()) == nullptr) return false;
      for (int r = 0; r < impl->GetOrderReportCtrl().GetRowCount(); ++r) {
        const ReportRowOrderPtr order = impl->GetOrderReport()->GetRowOrder(r);
        if (order != nullptr && order->order.orderNo == orderNo) return true;
      }
      return false;
    };
    ASSERT_FALSE(limitNo.empty());
    ASSERT_FALSE(marketNo.empty());
    EXPECT_TRUE(PumpMessagesUntil([&] { return listed(limitNo) && listed(marketNo); }, kDemoWaitMs))
        << "the futures order report lists the ladder's limit and market orders";
  }

  WindowPicture picture(dialog);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "quick-trade.png").string()));

  // The user sizes only the height: a drag of the bottom or top edge moves that edge, one that would leave less
  // than the caption and the order bar does nothing, and the side edges and corners size nothing.
  const auto drag = [&](UINT hit, int dx, int dy) {
    CRect rect;
    dialog->GetWindowRect(&rect);
    const CPoint from(hit == HTLEFT ? rect.left : rect.CenterPoint().x, hit == HTTOP ? rect.top : rect.bottom - 1);
    dialog->SendMessage(WM_NCLBUTTONDOWN, hit, MAKELPARAM(from.x, from.y));
    CPoint to(from.x + dx, from.y + dy);
    ScreenToClient(dialog->GetSafeHwnd(), &to);
    dialog->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y));
    dialog->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    EXPECT_FALSE(dialog->IsResizing());
    CRect after;
    dialog->GetWindowRect(&after);
    return after;
  };
  const int least = dialog->GetMinTrackHeight();
  EXPECT_GT(least, CQuickTradeWnd4::ToolBarHeight(window->GetSettings())) << "the caption counts too";
  const struct {
    const char* name;
    UINT hit;
    int dx;
    int dy;
    int top;     // how far the top edge moves
    int bottom;  // how far the bottom edge moves
  } drags[] = {{"the bottom edge down", HTBOTTOM, 0, 40, 0, 40},
               {"the top edge down", HTTOP, 0, 30, 30, 0},
               {"the bottom edge above the least height", HTBOTTOM, 0, -2000, 0, 0},
               {"the left edge", HTLEFT, -50, 0, 0, 0},
               {"a corner", HTBOTTOMRIGHT, 50, 50, 0, 0}};
  for (const auto& d : drags) {
    SCOPED_TRACE(d.name);
    CRect before;
    dialog->GetWindowRect(&before);
    const CRect after = drag(d.hit, d.dx, d.dy);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.top, before.top + d.top);
    EXPECT_EQ(after.bottom, before.bottom + d.bottom);
    EXPECT_GE(after.Height(), least);
  }

  // The help page (the broker's QTHelpMsg) accepted after a logout stands for the risk warning.
  CQuickTradeDlg4::ResetRiskWarning(0);
  dialog->SendMessage(WM_SYSCOMMAND, CQuickTradeDlg4::kSysHelp, 0);
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(CQuickTradeDlg4::ResetRiskWarning(1), 0);

  // A second window opens without the warning.
  frame->SendMessage(WM_COMMAND, item, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return manager->GetQuickTradeWindow(1) != nullptr; }, kDemoWaitMs));
  EXPECT_EQ(warnings, 2);
}

// The dialog opened from the menu with TXF00.TF picked in its futures order bar; null (with the failure added)
// when a step failed.
CQuickTradeWnd4* OpenFuturesLadder(CMainFrame* frame, CFrameMgr* manager) {
  const UINT item = MenuItemId(*frame->GetMenuBarMenu(), kOrderMenuCaption, kQuickTradeCaption);
  frame->SendMessage(WM_COMMAND, item, 0);
  if (!PumpMessagesUntil([&] { return manager->GetQuickTradeWindow(0) != nullptr; }, kDemoWaitMs)) {
    ADD_FAILURE() << "no quick-trade dialog";
    return nullptr;
  }
  CQuickTradeWnd4* window = manager->GetQuickTradeWindow(0)->GetQuickTradeWnd();
  CQuickBarWnd4* bar = window->GetToolBar();
  bar->SelectSlot(CQuickBarWnd4::kCmdFirstSlot + 1);
  CTradeDlg* form = bar->GetActiveBar() != nullptr ? bar->GetActiveBar()->GetActiveTradeDlgInterface() : nullptr;
  if (form == nullptr || !form->GetDlgItemAs<CEdit>(kTradeBarSymbolId)->TypeText(kFutures) ||
      !PumpMessagesUntil([&] { return window->GetSymbol() == kFutures; }, kDemoWaitMs)) {
    ADD_FAILURE() << "TXF00.TF was not taken";
    return nullptr;
  }
  window->GetLadder()->Refresh();
  return window;
}

TEST(QuickTradeEndToEndTest, SpreadOrdersTheOrderBarsSlotsAndTypedPrices) {
  DemoMarketClock clock(kMarketSeed, kMarketRate);
  DemoProgram program{"quick-trade-spread"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  std::vector<std::string> messages;
  int yesNo = IDNO;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::Dialog && dynamic_cast<CAnnounceDlg*>(request.dialog) != nullptr)
      return static_cast<int>(IDOK);
    if (request.kind == ModalRequest::Kind::MessageBox && (request.type & MB_YESNO) == MB_YESNO &&
        request.text == LoadString(60519)) {
      messages.push_back(request.text);
      return yesNo;
    }
    if (request.kind == ModalRequest::Kind::MessageBox &&
        (request.text == LoadString(60518) || request.text == LoadString(60533) || request.text == LoadString(60534))) {
      messages.push_back(request.text);
      return static_cast<int>(IDOK);
    }
    return AnswerDemoStart(request);
  });
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  CQuickTradeWnd4* window = OpenFuturesLadder(frame, program.FrameMgr());
  ASSERT_NE(window, nullptr);
  CQTPriceWnd4* ladder = window->GetLadder();
  const CQTLadderRows& rows = ladder->GetRows();
  CQTKvtReportCtrl4* control = ladder->GetControl();

  // A symbol the quote store does not know leaves the traded one and its quote key as they were.
  const int held = StockMgr()->GetPoolRefCount(kFutures);
  EXPECT_EQ(window->SetSymbol("NOSUCH.TF", 1, 0), 0);
  EXPECT_EQ(window->GetSymbol(), kFutures);
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kFutures), held);
  EXPECT_EQ(StockMgr()->GetPoolStockKey("NOSUCH.TF"), nullptr);
  EXPECT_EQ(window->SetSymbol(kFutures, 1, 0), 1) << "the symbol traded already";

  // The options slot's bar is made once; the empty slot shows none and keeps the current one.
  CQuickBarWnd4* bar = window->GetToolBar();
  ASSERT_TRUE(bar->SelectSlot(CQuickBarWnd4::kCmdFirstSlot + 2));
  CQuickBarBase4* options = bar->GetBar(2);
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(bar->SelectSlot(CQuickBarWnd4::kCmdFirstSlot + 1));
  ASSERT_TRUE(bar->SelectSlot(CQuickBarWnd4::kCmdFirstSlot + 2));
  EXPECT_EQ(bar->GetBar(2), options);
  EXPECT_FALSE(bar->SelectSlot(CQuickBarWnd4::kCmdFirstSlot + 3));
  EXPECT_FALSE(options->IsWindowVisible());
  EXPECT_EQ(bar->GetCurrentCommand(), CQuickBarWnd4::kCmdFirstSlot + 2);
  ASSERT_TRUE(bar->SelectSlot(CQuickBarWnd4::kCmdFirstSlot + 1));

  // Spread orders of three prices two rows apart: a buy spreads down the ladder, a sell up it.
  CQTModeData4 spread;
  spread.Copy(*window->GetSettings());
  spread.SetSpreadOrder(1);
  spread.SetSpreadNum(3);
  spread.SetSpreadPt(2);
  ASSERT_EQ(window->SetSettings(&spread, 0), 1);
  struct Case {
    int column;
    int row;
    int step;
    const char* side;
  };
  const Case cases[] = {{CQTPriceWnd4::kBuyOrders, rows.GetLastRow() + 2, 2, "B"},
                        {CQTPriceWnd4::kSellOrders, rows.GetLastRow() - 2, -2, "S"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    const std::size_t before = broker->FutureOrders().size();
    // The spread's three cells show pressed, and only those, for half a second (the send inside the click may
    // take that long on a loaded machine: then only their letting go is looked at).
    const DWORD clickedAt = GetTickCount();
    ASSERT_TRUE(control->DoubleClickRowAsUser(c.row, control->FindColumn(c.column)));
    if (GetTickCount() - clickedAt < CQTKvtReportCtrl4::kPressedMs - CQTKvtReportCtrl4::kClickTimerMs) {
      EXPECT_EQ(control->GetPressedCount(), 3);
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(control->IsPressed(c.row + i * c.step, c.column)) << i;
    }
    ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == before + 3; }, kDemoWaitMs));
    ASSERT_TRUE(PumpMessagesUntil([&] { return control->GetPressedCount() == 0; }, kDemoWaitMs));
    EXPECT_GT(GetTickCount() - clickedAt, CQTKvtReportCtrl4::kPressedMs);
    const auto orders = broker->FutureOrders();
    for (int i = 0; i < 3; ++i) {
      const auto& order = orders[before + static_cast<std::size_t>(i)];
      EXPECT_EQ(order.side, c.side);
      EXPECT_DOUBLE_EQ(order.price, ladder->RowPrice(c.row + i * c.step)) << i;
    }
  }

  // A typed price: blanks around it are taken; two points or a letter are no price; an off-tick price is asked
  // about and only Yes sends it.
  spread.SetSpreadOrder(0);
  window->SetSettings(&spread, 0);
  CEdit* edit = ladder->GetPriceEdit();
  ASSERT_NE(edit, nullptr);
  const double onTick = ladder->RowPrice(rows.GetLastRow() + 5);
  struct Typed {
    std::string text;
    int answer;
    bool sent;
    const char* message;  // the string the user is shown, or none
  };
  const Typed typed[] = {{" " + std::to_string(static_cast<int>(onTick)) + " ", IDNO, true, nullptr},
                         {"1.2.3", IDNO, false, "60518"},
                         {"12a", IDNO, false, "60518"},
                         {std::to_string(static_cast<int>(onTick)) + ".5", IDNO, false, "60519"},
                         {std::to_string(static_cast<int>(onTick)) + ".5", IDYES, true, "60519"}};
  for (const Typed& t : typed) {
    SCOPED_TRACE(t.text);
    messages.clear();
    yesNo = t.answer;
    const std::size_t before = broker->FutureOrders().size();
    edit->SetText(t.text);
    ladder->SendMessage(WM_COMMAND, MAKEWPARAM(CQTPriceWnd4::kCmdBuyAtEdit, BN_CLICKED), 0);
    if (t.sent) {
      ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == before + 1; }, kDemoWaitMs));
      EXPECT_DOUBLE_EQ(broker->FutureOrders().back().price, std::stod(t.text));
    } else {
      PumpMessagesUntil([] { return false; }, 300);
      EXPECT_EQ(broker->FutureOrders().size(), before);
    }
    ASSERT_EQ(messages.size(), t.message != nullptr ? 1u : 0u);
    if (t.message != nullptr) { EXPECT_EQ(messages[0], LoadString(static_cast<UINT>(std::stoi(t.message)))); }
  }

  // The quote buttons buy or sell at the best bid's or the best ask's price of the moment; while the quote has no
  // such price they say which one is missing and send nothing.
  CStockKey* quote = StockMgr()->GetPoolStockKey(kFutures);
  ASSERT_NE(quote, nullptr);
  const int base = CStockMgr2::GetDecimalBase(quote, 0);
  const struct {
    UINT id;
    int field;
    const char* side;
    UINT missing;  // the string shown without the price
  } quoted[] = {{CQTPriceWnd4::kCmdBuyAtBid, kFieldBid, "B", 60533},
                {CQTPriceWnd4::kCmdBuyAtAsk, kFieldAsk, "B", 60534},
                {CQTPriceWnd4::kCmdSellAtBid, kFieldBid, "S", 60533},
                {CQTPriceWnd4::kCmdSellAtAsk, kFieldAsk, "S", 60534}};
  for (const auto& q : quoted) {
    SCOPED_TRACE(q.id);
    // The driven clock has traded nothing yet: the quote's best prices come as the feed sets them, a tick on
    // either side of the last price.
    const int kept = quote->GetField(q.field);
    const int value = rows.GetPrice(rows.GetLastRow() + (q.field == kFieldBid ? 1 : -1));
    quote->SetField(q.field, value);
    messages.clear();
    std::size_t before = broker->FutureOrders().size();
    ladder->SendMessage(WM_COMMAND, MAKEWPARAM(q.id, BN_CLICKED), 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == before + 1; }, kDemoWaitMs));
    EXPECT_EQ(broker->FutureOrders().back().side, q.side);
    EXPECT_DOUBLE_EQ(broker->FutureOrders().back().price, static_cast<double>(value) / base);
    EXPECT_TRUE(messages.empty());
    quote->ClearField(q.field);
    before = broker->FutureOrders().size();
    ladder->SendMessage(WM_COMMAND, MAKEWPARAM(q.id, BN_CLICKED), 0);
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(broker->FutureOrders().size(), before);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], LoadString(q.missing));
    quote->SetField(q.field, kept);
  }

  // Keyboard trading: Up moves the buy cursor up and the sell cursor down, one row each side of the last price;
  // Left buys at the buy cursor's price, Shift+Left at market.
  CQTModeData4 keys;
  keys.Copy(*window->GetSettings());
  keys.SetKeyEnable(1);
  ASSERT_EQ(window->SetSettings(&keys, 0), 1);
  const int last = rows.GetLastRow();
  ladder->OnLadderKey(VK_UP, false);
  ladder->OnLadderKey(VK_UP, false);
  EXPECT_EQ(ladder->GetBuyCursor(), last - 2);
  EXPECT_EQ(ladder->GetSellCursor(), last + 2);
  ladder->OnLadderKey(VK_DOWN, false);
  EXPECT_EQ(ladder->GetBuyCursor(), last - 1);
  EXPECT_EQ(ladder->GetSellCursor(), last + 1);
  // The cursors' rows show their prices on the cursors' own grounds (the colour set's buy and sell cursor items);
  // the last price's row between them keeps the ladder's ground.
  const auto priceGround = [&](int row) {
    ReportItemMetrics metrics;
    control->GetItemMetrics(row, control->FindColumn(CQuickTradeRec3::kPriceColumn), &metrics);
    return metrics.background;
  };
  EXPECT_EQ(priceGround(last - 1), GetColor(65));
  EXPECT_EQ(priceGround(last + 1), GetColor(66));
  EXPECT_EQ(priceGround(last), GetColor(CQuickTradeRec3::kGroundColorIndex));
  std::size_t before = broker->FutureOrders().size();
  ladder->OnLadderKey(VK_LEFT, false);
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == before + 1; }, kDemoWaitMs));
  EXPECT_DOUBLE_EQ(broker->FutureOrders().back().price, ladder->RowPrice(last - 1));
  ladder->OnLadderKey(VK_LEFT, true);
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == before + 2; }, kDemoWaitMs));
  EXPECT_NE(broker->FutureOrders().back().cond.find('I'), std::string::npos);
  // A cursor on a market row sends nothing.
  if (rows.HasMarketRows()) {
    for (int i = 0; i < rows.GetCount() && ladder->GetBuyCursor() != 0; ++i) ladder->OnLadderKey(VK_UP, false);
    ASSERT_EQ(ladder->GetBuyCursor(), 0);
    before = broker->FutureOrders().size();
    ladder->OnLadderKey(VK_LEFT, false);
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(broker->FutureOrders().size(), before);
  }

  // The colour set's 14 items give the cells their text colours (own buys, bid volume, the totals' buys) by
  // their item numbers, in whatever order the set lists them; a set of another length changes nothing.
  const auto foreground = [&](int row, int column) {
    ReportItemMetrics metrics;
    control->GetItemMetrics(row, control->FindColumn(column), &metrics);
    return metrics.foreground;
  };
  // Each set's own colours (base + item number), so a set that were ignored would show the one before it.
  const auto colorSet = [](COLORREF base, bool lastToFirst, bool dropLast) {
    std::string text;
    for (int n = 0; n < 14; ++n) {
      const int item = lastToFirst ? 13 - n : n;
      text += (n == 0 ? "" : ",") + std::to_string(0xFFFFFF) + "," + std::to_string(base + item) + "," +
              std::to_string(item);
    }
    return dropLast ? text.substr(0, text.rfind(',')) : text;
  };
  const struct {
    const char* name;
    std::string text;
    COLORREF base;
    bool applied;
  } colorSets[] = {{"41 values", colorSet(0x102030, false, true), 0x102030, false},
                   {"42 values", colorSet(0x102030, false, false), 0x102030, true},
                   {"42 values, the items last to first", colorSet(0x405060, true, false), 0x405060, true}};
  const int plainRow = rows.GetLastRow() + 2;
  for (const auto& set : colorSets) {
    SCOPED_TRACE(set.name);
    CQTModeData4 colored;
    colored.Copy(*window->GetSettings());
    colored.SetColorSetText(set.text);
    ASSERT_EQ(window->SetSettings(&colored, 0), 1);
    ladder->Refresh();
    EXPECT_EQ(foreground(plainRow, CQTPriceWnd4::kBuyOrders) == set.base + 0, set.applied);
    EXPECT_EQ(foreground(plainRow, CQTPriceWnd4::kBidVolume) == set.base + 1, set.applied);
    EXPECT_EQ(foreground(rows.GetTotalsRow(), CQTPriceWnd4::kBuyOrders) == set.base + 9, set.applied);
    EXPECT_EQ(foreground(rows.GetTotalsRow(), CQTPriceWnd4::kSellOrders) == set.base + 12, set.applied);
  }

  // The side bar of the traded market is the active one and holds the symbol (a second hand-over of the same
  // symbol is refused by the bar); a stock makes the stock bar active, dropping the symbol leaves it empty.
  struct Market {
    const char* symbol;
    int kind;
  };
  for (const Market& m : {Market{kFutures, 1}, Market{"2330.TW", 0}}) {
    SCOPED_TRACE(m.symbol);
    ASSERT_EQ(window->SetSymbol(m.symbol, m.kind, 0), 1);
    ASSERT_EQ(window->GetActiveBar(), window->GetSideBar(m.kind));
    EXPECT_FALSE(window->GetActiveBar()->SetSymbol(m.symbol, m.kind, 0));
    EXPECT_FALSE(window->GetActiveBar()->SetSymbol("", 0, 0)) << "an empty symbol needs the force flag";
  }
  ASSERT_EQ(window->SetSymbol("", 0, 1), 1);
  EXPECT_EQ(window->GetActiveBar(), window->GetSideBar(0));
  EXPECT_TRUE(window->GetActiveBar()->SetSymbol("2330.TW", 0, 0)) << "the stock bar was emptied";

  // The product last traded comes back in its own market: every futures and options kind (two-leg options and
  // futures combinations too) in the futures bar, stocks and emerging stocks in the stock bar.
  const struct {
    int deal;
    const char* symbol;
    int kind;
  } lastDeals[] = {{kDealTypeFutures, kFutures, 1},         {kDealTypeOptionPair, kFutures, 1},
                   {kDealTypeFuturesCombo, kFutures, 1},    {kDealTypeStock, "2330.TW", 0},
                   {kDealTypeEmerging, "2330.TW", 0}};
  for (const auto& last : lastDeals) {
    SCOPED_TRACE(last.deal);
    ASSERT_EQ(window->SetSymbol("", 0, 1), 1);
    CQTModeData4 reopened;
    reopened.Copy(*window->GetSettings());
    reopened.SetLastStock(last.symbol, last.deal);
    window->SetOwner(reopened, nullptr);
    EXPECT_EQ(window->GetSymbol(), last.symbol);
    EXPECT_EQ(window->GetMarketKind(), last.kind);
    EXPECT_EQ(window->GetActiveBar(), window->GetSideBar(last.kind));
  }
}

// A login whose service holds no futures account: the futures order bar has no account to fill in, so neither
// a click on a buy cell, the footer's market buy nor Shift+Left sends anything (nor asks to confirm it).
TEST(QuickTradeEndToEndTest, WithoutAnAccountOfTheMarketTheLadderSendsNothing) {
  DemoMarketClock clock(kMarketSeed, kMarketRate);
  DemoProgram program{"quick-trade-no-account"};
  const std::string path = (program.Install() / "DemoLogin.ini").string();
  const std::string accounts = GetPrivateProfileStringA("Trade", "Accounts", std::string(), path);
  const std::string futures = ";2:F000123:王小明:M980";
  const std::size_t at = accounts.find(futures);
  ASSERT_NE(at, std::string::npos) << accounts;
  const std::string without = accounts.substr(0, at) + accounts.substr(at + futures.size());
  ASSERT_TRUE(WritePrivateProfileStringA("Trade", "Accounts", without.c_str(), path));
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  int confirms = 0;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::Dialog && dynamic_cast<CAnnounceDlg*>(request.dialog) != nullptr)
      return static_cast<int>(IDOK);
    if (request.kind == ModalRequest::Kind::MessageBox && request.text.rfind(kDealTextConfirm, 0) == 0) {
      ++confirms;
      return static_cast<int>(IDYES);
    }
    return AnswerDemoStart(request);
  });
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  CQuickTradeWnd4* window = OpenFuturesLadder(frame, program.FrameMgr());
  ASSERT_NE(window, nullptr);
  std::string account;
  ASSERT_FALSE(window->GetToolBar()->GetAccount(&account)) << "the order bar has no account: " << account;
  CQTModeData4 settings;
  settings.Copy(*window->GetSettings());
  settings.SetDblClk(0);
  settings.SetKeyEnable(1);
  ASSERT_EQ(window->SetSettings(&settings, 0), 1);
  CQTPriceWnd4* ladder = window->GetLadder();
  const CQTLadderRows& rows = ladder->GetRows();
  CQTKvtReportCtrl4* control = ladder->GetControl();
  const struct {
    const char* what;
    std::function<void()> act;
  } actions[] = {
      {"a click on a buy cell",
       [&] { control->ClickRowAsUser(rows.GetLastRow() + 3, control->FindColumn(CQTPriceWnd4::kBuyOrders)); }},
      {"the footer's market buy", [&] { ladder->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdBuyMarket, 0); }},
      {"Shift+Left", [&] { ladder->OnLadderKey(VK_LEFT, true); }},
  };
  for (const auto& a : actions) {
    SCOPED_TRACE(a.what);
    const int requests = broker->RequestCount("trade/efOrder.aspx");
    const std::size_t booked = broker->FutureOrders().size();
    a.act();
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(broker->RequestCount("trade/efOrder.aspx"), requests);
    EXPECT_EQ(broker->FutureOrders().size(), booked);
    EXPECT_EQ(window->GetLastSendResult(), 0);
    EXPECT_EQ(confirms, 0);
  }
  EXPECT_EQ(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, ladder->RowPrice(rows.GetLastRow() + 3)), 0);
}

}  // namespace quick_trade_e2e

// The working orders on the quick-trade ladder, on the demo against the broker the program runs inside itself:
// a buy below the market shows in its row as "quantity(filled)" with its cancel mark, read alone when the broker's
// notice names it; a buy the market trades through leaves the ladder when it fills and the open interest is read
// again; the footer's cancel of the buys cancels the working one and its notice clears its row.
namespace quick_trade_orders_e2e {

using namespace quick_trade_demo;

constexpr const char* kFutures = "TXF00.TF";
constexpr const char* kStock = "2330.TW";
constexpr int kMarketStepMs = 200;
constexpr const char* kCancelMark = "\xC3\x97";

// The proxy's line to the broker with a record of what went along it: every request goes on to the program's
// own line (the trade-service plug-in and the broker), and its kind is kept in the order sent.
class RecordedLine : public ITSTransport {
 public:
  RecordedLine() : line_(HVPGetTransport()) { HVPSetTransport(this); }
  ~RecordedLine() { HVPSetTransport(line_); }
  RecordedLine(const RecordedLine&) = delete;
  RecordedLine& operator=(const RecordedLine&) = delete;
  int Send(CTSRequest* request) override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      kinds_.push_back(request->GetKind());
    }
    return line_->Send(request);
  }
  void Cancel(CTSRequest* request) override { line_->Cancel(request); }
  std::size_t Count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return kinds_.size();
  }
  // What was sent since the last take, sorted.
  std::vector<TSRequestKind> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<TSRequestKind> kinds;
    kinds.swap(kinds_);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  }

 private:
  ITSTransport* line_;
  std::mutex mutex_;
  std::vector<TSRequestKind> kinds_;
};

// A notice of the active service for the account (fields as the proxy's notices carry them).
HVP_NOTIFY NoticeFor(const AccInfo& account) {
  HVP_NOTIFY notice{};
  std::snprintf(notice.tsid, sizeof notice.tsid, "%s", DealMgr()->GetActServiceTSID().c_str());
  std::snprintf(notice.account, sizeof notice.account, "%s",
                RecordFieldText(account.tradeId, sizeof account.tradeId).c_str());
  notice.market = account.kind;
  return notice;
}

std::size_t CountOf(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

TEST(QuickTradeOrdersEndToEndTest, AWorkingBuyShowsInItsRowAFillLeavesItAndTheFootersCancelClearsIt) {
  LadderDemo demo("quick-trade-orders");
  ASSERT_TRUE(demo.Open(1, kFutures));
  CSimBroker* broker = demo.broker;
  CFrameMgr* manager = demo.program.FrameMgr();
  CQuickTradeWnd4* window = demo.window;
  CQTPriceWnd4* ladder = window->GetLadder();
  const int fullQueries = window->GetOrderQueryCount();
  const CQTLadderRows& rows = ladder->GetRows();

  // A buy ten ticks below the last price: its notice is read alone and the row shows "1(0)" and the mark.
  const double resting = ladder->RowPrice(rows.GetLastRow() + 10);
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, resting), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->FindPriceOrder(resting, kOrderSideBuy) != nullptr; },
                                kDemoWaitMs));
  const int restingRow = RowAt(*ladder, resting);
  ASSERT_GE(restingRow, 0);
  EXPECT_EQ(ladder->GetCellText(restingRow, CQTPriceWnd4::kBuyOrders), "1(0)");
  EXPECT_EQ(ladder->GetCellText(restingRow, CQTPriceWnd4::kBuyCancel), kCancelMark);
  EXPECT_EQ(window->GetOrderQueryCount(), fullQueries) << "the notice's order was read alone, not the whole day";
  EXPECT_GT(window->GetOrderReadCount(), 0);
  EXPECT_EQ(window->GetOrderBook().CollectCancels(kOrderSideBuy, &resting).size(), 1u);

  // A buy above the last price: the market trades through it, the fill takes it off the ladder at once and the
  // open interest is read again: the window holds the position.
  const double through = ladder->RowPrice(rows.GetLastRow() - 5);
  const std::size_t positionsBefore = window->GetPositions().size();
  const int positionReads = window->GetPositionReadCount();
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, through), 0);
  const std::string throughNo = broker->FutureOrders().back().orderNo;
  const bool filled = PumpMessagesUntil(
      [&] {
        if (broker->FutureOrders().back().matched == 0) HQTestAdvance(kMarketStepMs);
        return broker->FutureOrders().back().matched > 0 && ladder->FindPriceOrder(through, kOrderSideBuy) == nullptr &&
               !window->GetPositions().empty();
      },
      kDemoWaitMs);
  ASSERT_TRUE(filled) << "matched " << broker->FutureOrders().back().matched << ", positions "
                      << window->GetPositions().size();
  EXPECT_EQ(broker->FutureOrders().back().orderNo, throughNo);
  EXPECT_GT(window->GetPositionReadCount(), positionReads) << "the fill read the open interest again";
  EXPECT_GE(window->GetPositions().size(), positionsBefore);
  const int throughRow = RowAt(*ladder, through);
  if (throughRow >= 0) { EXPECT_EQ(ladder->GetCellText(throughRow, CQTPriceWnd4::kBuyOrders), " "); }
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, resting), CQTPriceWnd4::kBuyOrders), "1(0)") << "the resting buy stays";

  WindowPicture picture(manager->GetQuickTradeWindow(0));
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "quick-trade-orders.png").string()));

  // The footer's cancel of the buys: one cancel to the broker, whose notice clears the row.
  ladder->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdCancelBuys, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->FindPriceOrder(resting, kOrderSideBuy) == nullptr; },
                                kDemoWaitMs));
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, resting), CQTPriceWnd4::kBuyOrders), " ");
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, resting), CQTPriceWnd4::kBuyCancel), " ");
  bool cancelled = false;
  for (const auto& order : broker->FutureOrders())
    if (order.price == resting && order.current == 0) cancelled = true;
  EXPECT_TRUE(cancelled) << "the broker cancelled the resting buy";

  // A second position query while one runs replaces it; the replaced one's answer leaves the newer running.
  ASSERT_TRUE(window->QueryPositions());
  ASSERT_TRUE(window->QueryPositions());
  EXPECT_TRUE(window->IsQueryPending(1));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !window->IsQueryPending(1); }, kDemoWaitMs));
  EXPECT_FALSE(window->GetPositions().empty()) << "the newer query's answer was taken";

  // The broker cannot answer the day's orders: the notice's read fails and one full query follows, whose error
  // answer changes nothing; once the broker answers again a reload shows the order.
  broker->SetFailure("trade/efQueryAll.aspx", CSimBroker::Failure::ErrorElement);
  const int queries = window->GetOrderQueryCount();
  const int reads = window->GetOrderReadCount();
  const double unseen = ladder->RowPrice(rows.GetLastRow() + 12);
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, unseen), 0);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return window->GetOrderReadCount() > reads && window->GetOrderQueryCount() > queries && !window->IsQueryPending(0); },
      kDemoWaitMs));
  PumpMessagesUntil([] { return false; }, 500);
  EXPECT_EQ(window->GetOrderQueryCount(), queries + 1) << "one full query, not a loop of them";
  EXPECT_EQ(ladder->FindPriceOrder(unseen, kOrderSideBuy), nullptr);
  broker->SetFailure("trade/efQueryAll.aspx", CSimBroker::Failure::None);
  window->ReloadAll();
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->FindPriceOrder(unseen, kOrderSideBuy) != nullptr; }, kDemoWaitMs));

  // With the time-out shortened to 1 ms and the broker holding the order list unanswered, the query runs out of
  // time: it is dropped without a word, and its answer, let go only after that, is not taken.
  CQuickTradeWnd4::SetQueryTimeoutForTest(1);
  const int timeouts = window->GetTimeoutCount();
  const int results = window->GetOrderResultCount();
  broker->LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
  ASSERT_TRUE(window->QueryOrders());
  const bool dropped = PumpMessagesUntil([&] { return !window->IsQueryPending(0); }, kDemoWaitMs) != FALSE;
  EXPECT_GT(window->GetTimeoutCount(), timeouts) << "the query ran out of time";
  broker->ReleaseHeld();
  PumpMessagesUntil([] { return false; }, 500);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(window->GetOrderResultCount(), results) << "the late answer changed nothing";
  EXPECT_NE(ladder->FindPriceOrder(unseen, kOrderSideBuy), nullptr) << "what the window showed stays";

  // The notice of a query answered just before a newer one replaced it comes in while the newer one waits (the
  // transport posted it before the cancel): the newer one keeps its time-out and runs out of time instead of
  // waiting for ever.
  CQuickTradeWnd4::SetQueryTimeoutForTest(300);
  const int timeoutsBeforeReplace = window->GetTimeoutCount();
  broker->LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
  ASSERT_TRUE(window->QueryOrders());
  window->SendMessage(WM_TRADE_REQUEST_DONE, 0, CQuickTradeWnd4::kTagStockOrders);
  const bool newerDropped = PumpMessagesUntil([&] { return !window->IsQueryPending(0); }, kDemoWaitMs) != FALSE;
  broker->ReleaseHeld();
  CQuickTradeWnd4::SetQueryTimeoutForTest(0);
  EXPECT_TRUE(newerDropped) << "the query still waits after the stale notice";
  EXPECT_GT(window->GetTimeoutCount(), timeoutsBeforeReplace);
}

// A limit buy of the futures month for the demo's futures account, sent to the broker apart from the program's
// windows (over https with the session of the program's login, on a thread of its own while the window thread
// goes on); TRUE once the broker booked it. The broker's notice of it comes to the program like that of an order
// of its own.
bool BookElsewhere(DemoProgram& program, CSimBroker& broker, double price, int contracts) {
  std::atomic<int> status{0};
  const std::string session = DemoSession(kDemoFuturesAccount);
  std::thread post([&] {
    httplib::SSLClient client("127.0.0.1", broker.Port());
    client.set_ca_cert_path((program.Install() / HVP_DEMO_CERT_FILE).string());
    client.enable_server_certificate_verification(true);
    const std::string form = std::string("u0=") + kDemoFuturesAccount + "&p1=0&p2=" + kDemoFuturesContract +
                             "&p3=B&p4=L&p5=" + std::to_string(static_cast<int>(price)) +
                             "&p6=" + std::to_string(contracts) + "&p8=R" + session;
    const auto answer = client.Post("/trade/efOrder.aspx", form, "application/x-www-form-urlencoded");
    status.store(answer ? answer->status : -1);
  });
  PumpMessagesUntil([&] { return status.load() != 0; }, kDemoWaitMs);
  post.join();
  return status.load() == 200;
}

// A slow broker: the day's order and fill lists and the open interest answer seconds late. A buy of two
// contracts from the ladder, a second buy sent from another terminal while the first one's notice is still being
// read, and the fill of one contract of the first: the frame goes on answering the user at once all the while;
// each row shows its order once the late answers came (the second read after the first: its notice was not
// lost), then the fill, and the side bar the long contract the fill opened.
TEST(QuickTradeOrdersEndToEndTest, WhileTheBrokerAnswersLateTheFrameKeepsAnsweringAndTheLadderShowsTheOrdersAndTheFill) {
  LadderDemo demo("quick-trade-late-broker");
  ASSERT_TRUE(demo.Open(1, kFutures));
  CQuickTradeWnd4* window = demo.window;
  CQTPriceWnd4* ladder = window->GetLadder();
  auto* bar = dynamic_cast<CQTSideBar4*>(window->GetActiveBar());
  ASSERT_NE(bar, nullptr);
  CTradeDlg* form = window->GetToolBar()->GetActiveBar()->GetActiveTradeDlgInterface();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText("2"));
  const auto longs = [&] { return std::atoi(bar->GetOrderText(CQTSideBar4::kRowOpen, CQTSideBar4::kColBuy).c_str()); };
  const int longBefore = longs();
  const double first = ladder->RowPrice(ladder->GetRows().GetLastRow() + 10);
  const double second = ladder->RowPrice(ladder->GetRows().GetLastRow() + 12);
  const auto cell = [&](double price) { return ladder->GetCellText(RowAt(*ladder, price), CQTPriceWnd4::kBuyOrders); };
  const int queries = window->GetOrderQueryCount();
  const int reads = window->GetOrderReadCount();
  demo.broker->SetQueryDelay(kLateBrokerMs);

  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, first), 0);
  const auto sent = std::chrono::steady_clock::now();
  FrameAnswerTimes answers(demo.frame->GetSafeHwnd());
  // The first buy's notice came and asked for its order, whose answer is seconds away.
  ASSERT_TRUE(PumpMessagesUntil([&] { return window->GetOrderReadCount() > reads; }, kDemoWaitMs));
  ASSERT_TRUE(BookElsewhere(demo.program, *demo.broker, second, 2));
  const bool shown = PumpMessagesUntil([&] { return cell(first) == "2(0)" && cell(second) == "2(0)"; }, kDemoWaitMs);
  const long long shownMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count();
  // The market trades one contract at the first buy's price: the broker fills one of its two.
  demo.broker->FutureTrade(kDemoFuturesContract, first, 1);
  const bool filled = PumpMessagesUntil([&] { return cell(first) == "2(1)" && longs() == longBefore + 1; }, kDemoWaitMs);
  answers.Stop();
  demo.broker->SetQueryDelay(0);
  ASSERT_TRUE(shown) << "the rows show \"" << cell(first) << "\" and \"" << cell(second) << "\"";
  EXPECT_GE(shownMs, 2 * kLateBrokerMs) << "the rows came with the broker's late answers";
  EXPECT_TRUE(filled) << "the row shows \"" << cell(first) << "\", the side bar " << longs() << " long";
  EXPECT_EQ(cell(second), "2(0)") << "the second buy is not filled";
  EXPECT_EQ(window->GetOrderQueryCount(), queries) << "the notices' orders were read, not the whole day's";
  ::testing::Test::RecordProperty("frame_longest_answer_ms", static_cast<int>(answers.LongestMs()));
  EXPECT_GT(answers.Asked(), kLateBrokerMs / (kFrameAskEveryMs * 4)) << "the frame was asked all the while";
  EXPECT_LE(answers.LongestMs(), kFrameAnswerMs) << "the frame's longest answer while the broker was slow";
}

// The order bar hands over each code as it is typed: one the quote store does not know (yet) leaves the traded
// symbol as it was, and is no failure in the log.
TEST(QuickTradeOrdersEndToEndTest, ACodeBeingTypedLeavesTheSymbolAndAKeyOnTheLadderSendsNothing) {
  LadderDemo demo("quick-trade-typed-code");
  ASSERT_TRUE(demo.Open(0, kStock));
  CQuickTradeWnd4* window = demo.window;
  const std::string failure = " F CQuickTradeWnd4::SetSymbol";
  const std::size_t before = CountOf(demo.program.MainLogTail(100000), failure);
  for (const char* partial : {"2.TW", "23.TW", "233.TW"}) EXPECT_EQ(window->SetSymbol(partial, 0, 0), 0) << partial;
  EXPECT_EQ(window->GetSymbol(), kStock);
  EXPECT_EQ(CountOf(demo.program.MainLogTail(100000), failure), before);
  // A key pressed on the ladder reaches the ladder as a key notice, which holds no row (the address checker reads
  // past it otherwise) and sends nothing.
  const std::size_t orders = demo.broker->StockOrders().size();
  for (UINT key : {VK_ESCAPE, VK_RETURN, VK_SPACE}) window->GetLadder()->GetControl()->PressKeyAsUser(key);
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_EQ(demo.broker->StockOrders().size(), orders);
}

// A stock: the working buy shows in trading units, and a stock fill reads no holdings at once (the next query
// does).
TEST(QuickTradeOrdersEndToEndTest, AStockBuyShowsInLotsAndItsFillLeavesTheRow) {
  LadderDemo demo("quick-trade-stock-orders");
  ASSERT_TRUE(demo.Open(0, kStock));
  CSimBroker* broker = demo.broker;
  CQuickTradeWnd4* window = demo.window;
  EXPECT_EQ(window->GetActiveBar(), window->GetSideBar(0));
  // The stock form takes shares: one lot.
  CTradeDlg* form = window->GetToolBar()->GetActiveBar()->GetActiveTradeDlgInterface();
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText("1000"));
  CQTPriceWnd4* ladder = window->GetLadder();
  const CQTLadderRows& rows = ladder->GetRows();

  // A MIT buy of those shares shows one trading unit in its cell and in the totals; the footer's cancel of the
  // buy MIT orders ends it.
  CQTModeData4 settings;
  settings.Copy(*window->GetSettings());
  settings.SetMITEnable(1);
  window->SetSettings(&settings, 0);
  const int mitRow = rows.GetLastRow() - 20;
  const double mitPrice = ladder->RowPrice(mitRow);
  ladder->DoAction(mitRow, CQTPriceWnd4::kBuyMIT, false, true);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->GetMITTotal(mitPrice, kOrderSideBuy) == 1000; }, kDemoWaitMs));
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, mitPrice), CQTPriceWnd4::kBuyMIT), "1");
  EXPECT_EQ(ladder->GetCellText(rows.GetTotalsRow(), CQTPriceWnd4::kBuyMIT), "1");
  ladder->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdCancelBuyMIT, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->GetMITOrderCount() == 0; }, kDemoWaitMs));
  EXPECT_EQ(ladder->GetCellText(rows.GetTotalsRow(), CQTPriceWnd4::kBuyMIT), " ");

  const double resting = ladder->RowPrice(rows.GetLastRow() + 10);
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, resting), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->FindPriceOrder(resting, kOrderSideBuy) != nullptr; },
                                kDemoWaitMs));
  const int lots = ladder->FindPriceOrder(resting, kOrderSideBuy)->quantity;
  EXPECT_EQ(lots, 1) << "1000 shares shown in trading units";
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, resting), CQTPriceWnd4::kBuyOrders), "1(0)");

  const double through = ladder->RowPrice(rows.GetLastRow() - 5);
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, through), 0);
  const int queries = window->GetOrderQueryCount();
  const int positionReads = window->GetPositionReadCount();
  const bool filled = PumpMessagesUntil(
      [&] {
        if (broker->StockOrders().back().matched == 0) HQTestAdvance(kMarketStepMs);
        return broker->StockOrders().back().matched > 0 && ladder->FindPriceOrder(through, kOrderSideBuy) == nullptr;
      },
      kDemoWaitMs);
  ASSERT_TRUE(filled) << "matched " << broker->StockOrders().back().matched;
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(window->GetOrderQueryCount(), queries) << "the fill was read alone";
  EXPECT_EQ(window->GetPositionReadCount(), positionReads) << "a stock fill reads no holdings at once";
  EXPECT_NE(ladder->FindPriceOrder(resting, kOrderSideBuy), nullptr) << "the resting buy stays";

  // An odd-lot or fixed-price order of the stock is never filed: neither the read its notice starts nor the next
  // full query puts it on the ladder, while the regular buy stays.
  const struct {
    int kind;
    const char* shares;
  } offBook[] = {{kOrderTradeOdd, "100"}, {kOrderTradeFixed, "1000"}};
  for (const auto& k : offBook) {
    SCOPED_TRACE(k.kind);
    ASSERT_TRUE(window->SendTradeKind(k.kind));
    ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(k.shares));
    const double price = ladder->RowPrice(rows.GetLastRow() + 14);
    const std::size_t booked = broker->StockOrders().size();
    const std::size_t filed = window->GetOrderBook().AllOrders().size();
    const int reads = window->GetOrderReadCount();
    ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, price), 0);
    ASSERT_TRUE(PumpMessagesUntil(
        [&] {
          return broker->StockOrders().size() > booked && window->GetOrderReadCount() > reads &&
                 !window->IsOrderRefreshPending();
        },
        kDemoWaitMs));
    EXPECT_EQ(broker->StockOrders().back().kind, std::to_string(k.kind)) << "the broker booked it as that kind";
    EXPECT_EQ(ladder->FindPriceOrder(price, kOrderSideBuy), nullptr) << "its notice's read files nothing";
    const int results = window->GetOrderResultCount();
    window->ReloadAll();
    ASSERT_TRUE(PumpMessagesUntil([&] { return window->GetOrderResultCount() > results && !window->IsQueryPending(0); },
                                  kDemoWaitMs));
    EXPECT_EQ(ladder->FindPriceOrder(price, kOrderSideBuy), nullptr) << "nor does the full query";
    EXPECT_EQ(window->GetOrderBook().AllOrders().size(), filed);
    EXPECT_NE(ladder->FindPriceOrder(resting, kOrderSideBuy), nullptr) << "the regular buy stays";
  }
  ASSERT_TRUE(window->SendTradeKind(kOrderTradeRegular));
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText("1000"));

  // The footer's cancel of the buys cancels the regular buy, whose notice clears its row; the odd-lot and
  // fixed-price buys, which the ladder never filed, keep working at the broker.
  ladder->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdCancelBuys, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->FindPriceOrder(resting, kOrderSideBuy) == nullptr; },
                                kDemoWaitMs));
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, resting), CQTPriceWnd4::kBuyOrders), " ");
  int regular = 0;
  int offBookWorking = 0;
  for (const auto& order : broker->StockOrders()) {
    SCOPED_TRACE(order.orderNo + " kind " + order.kind);
    if (order.price == resting && order.kind == "0") {
      ++regular;
      EXPECT_EQ(order.current, 0) << "the broker cancelled the regular buy";
    }
    if (order.kind != "0" && order.current > 0) ++offBookWorking;
  }
  EXPECT_EQ(regular, 1);
  EXPECT_EQ(offBookWorking, 2) << "the orders the ladder never filed are not cancelled";

  // A stock's market order keeps the day's condition (only futures and options go at once or not at all); an
  // order the send refuses (here its confirmation) is what the call answers, and nothing reaches the broker.
  std::vector<char> conditions;
  DealMgr()->SetConfirmHook([&conditions](const std::vector<COrder*>& orders, HWND) {
    for (const COrder* order : orders) conditions.push_back(order->condition);
    return FALSE;
  });
  const std::size_t booked = broker->StockOrders().size();
  EXPECT_EQ(window->PlaceOrder(kOrderSideBuy, kOrderPriceMarket, 0), 0);
  DealMgr()->SetConfirmHook(nullptr);
  ASSERT_EQ(conditions.size(), 1u);
  EXPECT_EQ(conditions[0], kOrderConditionROD);
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_EQ(broker->StockOrders().size(), booked);
}


// The keys' market orders of a stock: Shift+Left (or the 5 key that stands for it) buys at limit-up and
// Shift+Right (or the 7 key) sells at limit-down, with the ladder's market rows (regular trading) and without
// them (simulated trading), and nothing with those keys' indexes turned off.
TEST(QuickTradeOrdersEndToEndTest, TheMarketKeysOfAStockBuyAtLimitUpAndSellAtLimitDown) {
  LadderDemo demo("quick-trade-stock-keys");
  ASSERT_TRUE(demo.Open(0, kStock));
  CSimBroker* broker = demo.broker;
  // The lots the four sells sell, held by the stock account from the day before.
  broker->AddOpeningHolding({kDemoStockAccount, "2330", "0", 4000, 4184000});
  CQuickTradeWnd4* window = demo.window;
  CTradeDlg* form = window->GetToolBar()->GetActiveBar()->GetActiveTradeDlgInterface();
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText("1000"));
  CQTPriceWnd4* ladder = window->GetLadder();
  CQTModeData4 keys;
  keys.Copy(*window->GetSettings());
  keys.SetKeyEnable(1);
  ASSERT_EQ(window->SetSettings(&keys, 0), 1);
  // Regular trading again however the test ends.
  struct RegularTrading {
    ~RegularTrading() {
      if (CDealMgr* deal = DealMgr()) deal->SetTradeSimType(0);
    }
  } regular;
  const struct {
    const char* what;
    UINT key;
    bool shift;
    const char* side;
    const char* priceType;  // as the broker booked it: U limit-up, D limit-down
  } presses[] = {{"Shift+Left", VK_LEFT, true, "B", "U"},
                 {"the 5 key", 0x35, false, "B", "U"},
                 {"Shift+Right", VK_RIGHT, true, "S", "D"},
                 {"the 7 key", 0x37, false, "S", "D"}};
  for (const int simulated : {0, 1}) {
    DealMgr()->SetTradeSimType(simulated);
    ladder->Refresh();
    ASSERT_EQ(ladder->GetRows().HasMarketRows(), simulated == 0);
    for (const auto& p : presses) {
      SCOPED_TRACE(std::string(p.what) + (simulated != 0 ? ", simulated" : ", regular"));
      const std::size_t before = broker->StockOrders().size();
      ladder->OnLadderKey(p.key, p.shift);
      ASSERT_TRUE(PumpMessagesUntil([&] { return broker->StockOrders().size() == before + 1; }, kDemoWaitMs));
      const auto order = broker->StockOrders().back();
      EXPECT_EQ(order.stock, "2330");
      EXPECT_EQ(order.side, p.side);
      EXPECT_EQ(order.priceType, p.priceType);
    }
  }
  // The market keys' indexes (7 and 8) off: the keys send nothing.
  keys.Copy(*window->GetSettings());
  keys.SetKeyList({0, 1, 2, 3, 4, 5, 6, 9});
  ASSERT_EQ(window->SetSettings(&keys, 0), 1);
  const std::size_t before = broker->StockOrders().size();
  for (const auto& p : presses) ladder->OnLadderKey(p.key, p.shift);
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(broker->StockOrders().size(), before);
}

// Market-if-touched orders on the ladder: with MIT on (the demo's login grants it), clicks in the buy MIT column
// make tasks of the engine, which the ladder shows only when the engine reports them back; two at one price show
// their sum and one cancel of that price removes both; a buy MIT above the market and a sell MIT below it wait,
// and the first the market touches goes to the broker and leaves its cell.
TEST(QuickTradeOrdersEndToEndTest, MITClicksMakeTasksTheLadderShowsCancelsAndTheTouchedOneReachesTheBroker) {
  LadderDemo demo("quick-trade-mit");
  ASSERT_TRUE(demo.Open(1, kFutures));
  CSimBroker* broker = demo.broker;
  CQuickTradeWnd4* window = demo.window;
  DemoProgram& program = demo.program;
  CQTPriceWnd4* ladder = window->GetLadder();
  CQTKvtReportCtrl4* control = ladder->GetControl();
  const auto columnShown = [&](int item) {
    for (int c = 0; c < control->GetColumnCount(); ++c)
      if (control->GetColumn(c)->GetItemIndex() == item) return control->GetColumn(c)->IsVisible() != FALSE;
    return false;
  };
  ASSERT_TRUE(CQTModeData4::IsMITGranted()) << "the demo's trade login grants MIT orders";
  for (int item : {CQTPriceWnd4::kBuyMITCancel, CQTPriceWnd4::kBuyMIT, CQTPriceWnd4::kSellMIT,
                   CQTPriceWnd4::kSellMITCancel})
    EXPECT_FALSE(columnShown(item)) << "column " << item << " hidden while MIT is off";
  const auto mitButtonsShown = [&] {
    CButton* buys = ladder->GetFooterButton(CQTPriceWnd4::kCmdCancelBuyMIT);
    CButton* sells = ladder->GetFooterButton(CQTPriceWnd4::kCmdCancelSellMIT);
    return buys != nullptr && sells != nullptr && buys->IsWindowVisible() && sells->IsWindowVisible();
  };
  EXPECT_FALSE(mitButtonsShown()) << "the footer's MIT cancels hidden while MIT is off";
  CQTModeData4 settings;
  settings.Copy(*window->GetSettings());
  settings.SetMITEnable(1);
  window->SetSettings(&settings, 0);
  ASSERT_TRUE(window->GetSettings()->IsMITEnabled());
  EXPECT_TRUE(mitButtonsShown());
  for (int item : {CQTPriceWnd4::kBuyMITCancel, CQTPriceWnd4::kBuyMIT, CQTPriceWnd4::kSellMIT,
                   CQTPriceWnd4::kSellMITCancel})
    EXPECT_TRUE(columnShown(item)) << "column " << item << " shown with MIT on";
  IMITHost* host = program.FrameMgr()->GetZRApp()->GetMITHost();
  ASSERT_NE(host, nullptr);
  MitListener listener(program.FrameMgr()->GetZRApp()->GetQTHelper());
  const CQTLadderRows& rows = ladder->GetRows();

  const int farRow = rows.GetLastRow() - 20;
  const double far = ladder->RowPrice(farRow);

  // Without a trade in the symbol (field 48 missing) a MIT click says so and makes nothing, though the ladder
  // stands on the reference price then.
  // The message boxes a MIT click on the far row shows.
  const auto clickShows = [&] {
    std::vector<std::string> boxes;
    ModalResponder before = SetModalResponder([&boxes](const ModalRequest& request) {
      if (request.kind != ModalRequest::Kind::MessageBox) return AnswerDemoStart(request);
      boxes.push_back(request.text);
      return static_cast<int>(IDOK);
    });
    ladder->DoAction(farRow, CQTPriceWnd4::kBuyMIT, false, true);
    SetModalResponder(std::move(before));
    return boxes;
  };
  CStockKey* key = StockMgr()->GetPoolStockKey(kFutures);
  ASSERT_NE(key, nullptr);
  const int lastTrade = key->GetField(kFieldLast);
  key->SetField(kFieldLast, kMissingInt);
  const std::vector<std::string> noTrade = clickShows();
  key->SetField(kFieldLast, lastTrade);
  EXPECT_EQ(noTrade, std::vector<std::string>{LoadString(38892)});

  // An account the broker's permission answer denies MIT orders: the click says so and makes nothing; the answer
  // granting them again lets the next click through.
  AccInfo account{};
  ASSERT_TRUE(window->GetToolBar()->GetAccount(&account));
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(DealMgr()->GetActServiceTSID());
  ASSERT_NE(service, nullptr);
  CAccountMgr* accounts = program.FrameMgr()->GetAccountMgr();
  ASSERT_NE(accounts, nullptr);
  const auto permit = [&](int mit) {
    return StrFormat("<Result><Data ID=\"%s\" AID=\"%s\" Type=\"F\" MIT=\"%d\"/></Result>",
                     RecordFieldText(account.uid, sizeof account.uid).c_str(),
                     RecordFieldText(account.tradeId, sizeof account.tradeId).c_str(), mit);
  };
  ASSERT_TRUE(CAccountPermits::ApplyAnswer(*accounts, *service, {"MIT"}, permit(0)));
  EXPECT_EQ(clickShows(), std::vector<std::string>{LoadString(38891)});
  ASSERT_TRUE(CAccountPermits::ApplyAnswer(*accounts, *service, {"MIT"}, permit(1)));

  // A trading date after today makes the order one for the next session, which a MIT order cannot be: the click
  // says so and makes nothing.
  const std::string tsid = DealMgr()->GetActServiceTSID();
  const int dateKind = CDealMgr::ConvertTT2TDateType(kDealTypeFutures);
  std::string tradeId = HQGetTradeID(kFutures);
  if (tradeId.empty()) tradeId = std::string(kFutures).substr(0, std::string(kFutures).find('.'));
  int subType = 0;
  HVGetID2SubTT(tsid.c_str(), tradeId.c_str(), dateKind, &subType);
  HVP_TDATE saved{};
  if (!HVGetTDate(tsid.c_str(), dateKind, subType, &saved)) saved.subType = subType;
  HVP_TDATE next = saved;
  next.date = static_cast<std::int64_t>(std::time(nullptr)) + 2 * 24 * 60 * 60;
  ASSERT_TRUE(HVSetTDate(tsid.c_str(), dateKind, &next));
  const std::vector<std::string> nextSession = clickShows();
  ASSERT_TRUE(HVSetTDate(tsid.c_str(), dateKind, &saved));
  EXPECT_EQ(nextSession, std::vector<std::string>{LoadString(38894)});
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(host->GetTaskCount(), 0);

  // The rows scrolled away from where centre mode holds them turn it off at the next refresh, and they stay where
  // they were scrolled; the footer's button turns it on again and centres them.
  ASSERT_EQ(window->GetSettings()->GetFiveCenter(), 1);
  const int centredTop = control->GetTopRowIndex();
  ASSERT_TRUE(control->SetTopRow(centredTop + 7));
  ladder->Refresh();
  EXPECT_EQ(window->GetSettings()->GetFiveCenter(), 0);
  EXPECT_EQ(control->GetTopRowIndex(), centredTop + 7);
  ladder->Refresh();
  EXPECT_EQ(control->GetTopRowIndex(), centredTop + 7) << "no centre mode, no centring";
  ladder->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdCentre, 0);
  EXPECT_EQ(window->GetSettings()->GetFiveCenter(), 1);
  EXPECT_EQ(control->GetTopRowIndex(), centredTop);
  ladder->Refresh();
  EXPECT_EQ(window->GetSettings()->GetFiveCenter(), 1) << "a refresh alone leaves centre mode on";

  // Two clicks on the buy MIT cell of a row far above the market: two tasks, their sum in the cell.
  ladder->DoAction(farRow, CQTPriceWnd4::kBuyMIT, false, true);
  EXPECT_EQ(ladder->GetMITTotal(far, kOrderSideBuy), 0) << "shown only when the engine reports it";
  ladder->DoAction(farRow, CQTPriceWnd4::kBuyMIT, false, true);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->GetMITTotal(far, kOrderSideBuy) == 2; }, kDemoWaitMs));
  EXPECT_EQ(host->GetTaskCount(), 2);
  const int farShown = RowAt(*ladder, far);
  ASSERT_GE(farShown, 0);
  EXPECT_EQ(ladder->GetCellText(farShown, CQTPriceWnd4::kBuyMIT), "2");
  EXPECT_EQ(ladder->GetCellText(farShown, CQTPriceWnd4::kBuyMITCancel), kCancelMark);
  EXPECT_EQ(ladder->GetCellText(rows.GetTotalsRow(), CQTPriceWnd4::kBuyMIT), "2");
  const std::vector<std::string> guids = ladder->GetMITGuids(far, kOrderSideBuy);
  ASSERT_EQ(guids.size(), 2u);
  EXPECT_NE(guids[0], guids[1]);

  // What the ladder takes and refuses of an update: a known GUID again, an empty GUID, a side neither buy nor
  // sell, a removal of a GUID it does not know.
  COrder plain;
  plain.side = kOrderSideBuy;
  plain.quantity = 1;
  plain.symbolId = kFutures;
  const auto copy = [&plain](char side) {
    COrder order = plain;
    order.side = side;
    return new CZROrder(order, 1.0);
  };
  const struct {
    const char* name;
    char side;
    std::string guid;
    int action;
  } refused[] = {{"known GUID", kOrderSideBuy, guids[0], CQTPriceWnd4::kMITAdd},
                 {"empty GUID", kOrderSideBuy, "", CQTPriceWnd4::kMITAdd},
                 {"side N", kOrderSideNone, "NEW-GUID", CQTPriceWnd4::kMITAdd},
                 {"unknown removal", kOrderSideBuy, "NO-SUCH-GUID", CQTPriceWnd4::kMITRemove}};
  for (const auto& row : refused) {
    IZROrder* order = copy(row.side);
    EXPECT_EQ(ladder->UpdateMITOrder(order, row.guid, row.action), 0) << row.name;
    order->Release();
  }
  EXPECT_EQ(ladder->GetMITOrderCount(), 2u);
  const std::string log = MitLogText();
  EXPECT_EQ(MitCount(log, "CQTPriceWnd4::UpdateMITOrder : GUID Exsit"), 1u) << log;
  EXPECT_EQ(MitCount(log, "CQTPriceWnd4::UpdateMITOrder : GUID Empty"), 1u);
  EXPECT_EQ(MitCount(log, "CQTPriceWnd4::UpdateMITOrder : BS Error"), 1u);
  EXPECT_EQ(MitCount(log, "CQTPriceWnd4::DoMITTrade : Invalid PriceRT"), 1u);
  EXPECT_EQ(MitCount(log, "CQuickTradeWnd3::DoTradeMIT : Account Do not have MIT Auth"), 1u);
  EXPECT_EQ(MitCount(log, "CQuickTradeWnd3::DoTradeMIT MITPreOrderWarn"), 1u);
  QTMITUpdates batch;
  batch.push_back(std::make_unique<QTMITUpdate>());
  batch.back()->id = guids[0];
  batch.back()->order = copy(kOrderSideBuy);
  EXPECT_EQ(ladder->OnMITOrderUpdate(CQTPriceWnd4::kMITAdd, &batch), 0) << "a batch with a refused entry";
  EXPECT_EQ(ladder->GetMITTotal(far, kOrderSideBuy), 2);

  // The engine's full list (asked for again as at a symbol change) clears the ladder's MIT orders and fills them
  // anew: one the engine does not have goes, its two stay.
  IZROrder* stray = copy(kOrderSideBuy);
  ASSERT_EQ(ladder->UpdateMITOrder(stray, "STRAY-GUID", CQTPriceWnd4::kMITAdd), 1);
  ASSERT_EQ(ladder->GetMITOrderCount(), 3u);
  ASSERT_EQ(window->RegisterMITAccount(), 1);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->GetMITOrderCount() == 2u; }, kDemoWaitMs));
  EXPECT_EQ(ladder->GetMITGuids(1.0, kOrderSideBuy), std::vector<std::string>{}) << "the stray's entry was deleted";
  EXPECT_EQ(ladder->GetMITGuids(far, kOrderSideBuy), guids);
  EXPECT_EQ(ladder->GetMITTotal(far, kOrderSideBuy), 2);

  // The cancel of that price: both GUIDs in one request, and the engine's removal empties the cell.
  const size_t heard = listener.Notices().size();
  ladder->DoAction(farRow, CQTPriceWnd4::kBuyMITCancel, true, false);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->GetMITTotal(far, kOrderSideBuy) == 0; }, kDemoWaitMs));
  ASSERT_TRUE(listener.WaitNotices(heard + 1));
  const std::vector<MitNotice> notices = listener.Notices();
  EXPECT_EQ(notices[heard].code, MIT_NOTIFY_REMOVED);
  EXPECT_EQ(notices[heard].Ids(), guids[0] + "," + guids[1]) << "one removal of both";
  EXPECT_EQ(host->GetTaskCount(), 0);
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, far), CQTPriceWnd4::kBuyMIT), " ");
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, far), CQTPriceWnd4::kBuyMITCancel), " ");

  // A buy one tick above the market and a sell one tick below: the first the market touches is sent.
  const int last = rows.GetLastRow();
  const double above = ladder->RowPrice(last - 1);
  const double below = ladder->RowPrice(last + 1);
  ladder->DoAction(last - 1, CQTPriceWnd4::kBuyMIT, false, true);
  ladder->DoAction(last + 1, CQTPriceWnd4::kSellMIT, false, true);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return ladder->GetMITTotal(above, kOrderSideBuy) == 1 && ladder->GetMITTotal(below, kOrderSideSell) == 1; },
      kDemoWaitMs));
  // A working buy of two contracts three ticks below, one of them filled by the broker: its row shows "2(1)"
  // beside the waiting MIT orders in the picture.
  CTradeDlg* form = window->GetToolBar()->GetActiveBar()->GetActiveTradeDlgInterface();
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText("2"));
  const double working = ladder->RowPrice(last + 3);
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, working), 0);
  ASSERT_TRUE(form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText("1"));
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->FindPriceOrder(working, kOrderSideBuy) != nullptr; }, kDemoWaitMs));
  broker->FutureTrade(std::string(kFutures).substr(0, std::string(kFutures).find('.')), working, 1);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return ladder->GetCellText(RowAt(*ladder, working), CQTPriceWnd4::kBuyOrders) == "2(1)"; }, kDemoWaitMs));
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, above), CQTPriceWnd4::kBuyMIT), "1");
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, below), CQTPriceWnd4::kSellMIT), "1");
  WindowPicture picture(program.FrameMgr()->GetQuickTradeWindow(0));
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "quick-trade-mit.png").string()));
  const size_t booked = broker->FutureOrders().size();
  const bool touched = PumpMessagesUntil(
      [&] {
        if (host->GetTaskCount() == 2) HQTestAdvance(kMarketStepMs);
        return ladder->GetMITTotal(above, kOrderSideBuy) == 0 || ladder->GetMITTotal(below, kOrderSideSell) == 0;
      },
      kDemoWaitMs * 3);
  ASSERT_TRUE(touched) << "the market touched neither " << above << " nor " << below;
  // One market step may trade through both prices, and the engine works on a thread of its own: what it touched
  // is settled once the market's notices are taken and the engine, the ladder and the broker agree, and still
  // agree a while later (a second touch of the same step may be on its way on a loaded machine).
  bool buyWent = false;
  bool sellWent = false;
  std::size_t went = 0;
  const auto agreed = [&] {
    if (!HQTestPendingNotifies().empty()) return false;
    buyWent = ladder->GetMITTotal(above, kOrderSideBuy) == 0;
    sellWent = ladder->GetMITTotal(below, kOrderSideSell) == 0;
    went = (buyWent ? 1u : 0u) + (sellWent ? 1u : 0u);
    return static_cast<std::size_t>(host->GetTaskCount()) == 2 - went && ladder->GetMITOrderCount() == 2 - went &&
           broker->FutureOrders().size() == booked + went;
  };
  ASSERT_TRUE(PumpMessagesUntil(agreed, kDemoWaitMs));
  PumpMessagesUntil([] { return false; }, 500);
  ASSERT_TRUE(PumpMessagesUntil(agreed, kDemoWaitMs)) << "went " << went << ", tasks " << host->GetTaskCount();
  std::string sides;
  for (std::size_t i = booked; i < broker->FutureOrders().size(); ++i) sides += broker->FutureOrders()[i].side;
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(sides, std::string(buyWent ? "B" : "") + (sellWent ? "S" : "")) << "each touched order reached the broker";
  EXPECT_EQ(static_cast<std::size_t>(host->GetTaskCount()), 2 - went) << "an untouched one waits";
  EXPECT_EQ(ladder->GetMITOrderCount(), 2 - went);

  // The footer's cancels of both sides end what waits.
  ladder->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdCancelSellMIT, 0);
  ladder->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdCancelBuyMIT, 0);
  EXPECT_TRUE(PumpMessagesUntil([&] { return host->GetTaskCount() == 0 && ladder->GetMITOrderCount() == 0; },
                                kDemoWaitMs));
}

// What the window does with each answer of the account filter to a notice, with the real trade-service plug-in
// and the broker behind the line: nothing for another account's or service's notice, both queries again for an
// account notice, the named order read alone for an order or fill notice, and for an order the broker does not
// have, the read's two log lines, the open interest read at once and one full order query. Then an error answer,
// the book's cancels with and without a confirmation, and a price changed at the broker.
TEST(QuickTradeOrdersEndToEndTest, EachAnswerOfTheNoticeFilterDoesItsOwnReadsAndAChangedPriceMovesTheRow) {
  LadderDemo demo("quick-trade-notices");
  ASSERT_TRUE(demo.Open(1, kFutures));
  CQuickTradeWnd4* window = demo.window;
  CQTPriceWnd4* ladder = window->GetLadder();
  const CQTLadderRows& rows = ladder->GetRows();
  AccInfo account{};
  ASSERT_TRUE(window->GetToolBar()->GetAccount(&account));
  const double resting = ladder->RowPrice(rows.GetLastRow() + 10);
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, resting), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->FindPriceOrder(resting, kOrderSideBuy) != nullptr; },
                                kDemoWaitMs));
  const std::string number = demo.broker->FutureOrders().back().orderNo;
  // The line counts the window's own requests: the frame's trade report, shown from the first start, follows the
  // account of the booking's notices with queries of its own, and has followed it before the line is watched.
  CTradePaneManager* panes = demo.frame->GetTradePaneManager();
  ASSERT_NE(panes, nullptr);
  CTradePane* reportPane = panes->FindPane(CTradePaneManager::kReportPaneId);
  ASSERT_NE(reportPane, nullptr);
  auto* report = dynamic_cast<CTradeReportPane*>(reportPane->GetReportPane().get());
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        AccInfo followed{};
        return report->GetImpl()->GetSelectedAccount(&followed) && std::string(followed.tradeId) == account.tradeId;
      },
      kDemoWaitMs))
      << "the report follows the ladder's account";
  // What the booking's own notices started is over before the line is watched.
  PumpMessagesUntil([] { return false; }, 500);
  RecordedLine line;

  using Kind = TSRequestKind;
  const auto named = [](const char* text) {
    return [text](HVP_NOTIFY& n) {
      n.order.count = 1;
      std::snprintf(n.order.orderId[0], sizeof n.order.orderId[0], "%s", text);
      std::snprintf(n.match.orderNo, sizeof n.match.orderNo, "%s", text);
    };
  };
  const std::string orderNo = number;
  const struct {
    const char* name;
    int type;
    std::function<void(HVP_NOTIFY&)> fill;
    bool taken;               // the window's answer is non-zero
    std::vector<Kind> sent;   // sorted
    int reads;                // single orders read
    int queries;              // full order queries
    std::vector<std::string> logged;
  } cases[] = {
      {"another account's order notice", HVP_NOTIFY_ORDER,
       [&](HVP_NOTIFY& n) {
         std::snprintf(n.account, sizeof n.account, "F999999");
         n.order.count = 1;
         std::snprintf(n.order.orderId[0], sizeof n.order.orderId[0], "%s", orderNo.c_str());
       },
       false, {}, 0, 0, {}},
      {"another service's fill notice", HVP_NOTIFY_MATCH,
       [&](HVP_NOTIFY& n) {
         std::snprintf(n.tsid, sizeof n.tsid, "OTHER");
         std::snprintf(n.match.orderNo, sizeof n.match.orderNo, "%s", orderNo.c_str());
       },
       false, {}, 0, 0, {}},
      {"the account's notice", HVP_NOTIFY_ACCOUNT_MARKET, [](HVP_NOTIFY&) {}, true,
       {Kind::TfxQueryOI, Kind::TfxQueryAll}, 0, 1, {}},
      {"an order notice naming the order", HVP_NOTIFY_ORDER, named(orderNo.c_str()), true,
       {Kind::TfxQueryAll, Kind::TfxQueryMatch}, 1, 0, {}},
      {"a fill notice naming the order", HVP_NOTIFY_MATCH, named(orderNo.c_str()), true,
       {Kind::TfxQueryAll, Kind::TfxQueryMatch}, 1, 0, {}},
      {"an order notice naming no order of the day", HVP_NOTIFY_ORDER, named("Z0000"), true,
       {Kind::TfxQueryOI, Kind::TfxQueryAll, Kind::TfxQueryAll, Kind::TfxQueryMatch}, 1, 1,
       {"CQuickTradeWnd::QueryMultiFutopt() JTPGet_TFXQueryOrderMatch fail", "JTPGet_TFXQueryOrderMatch2: OID:Z0000 "}},
      {"a fill notice naming no order of the day", HVP_NOTIFY_MATCH,
       [](HVP_NOTIFY& n) {
         std::snprintf(n.match.id1, sizeof n.match.id1, "M1");
         std::snprintf(n.match.id2, sizeof n.match.id2, "M2");
         std::snprintf(n.match.orderNo, sizeof n.match.orderNo, "Z0001");
       },
       true, {Kind::TfxQueryOI, Kind::TfxQueryAll, Kind::TfxQueryAll, Kind::TfxQueryMatch}, 1, 1,
       {"CQuickTradeWnd::QueryOneFutopt() JTPGet_TFXQueryOrderMatch2 fail",
        "JTPGet_TFXQueryOrderMatch2: ID1:M1 ID2:M2 OrderNo:Z0001 "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int reads = window->GetOrderReadCount();
    const int queries = window->GetOrderQueryCount();
    const std::string logBefore = demo.program.MainLogTail(100000);
    line.Take();
    HVP_NOTIFY notice = NoticeFor(account);
    c.fill(notice);
    const LRESULT taken = window->SendMessage(WM_TRADE_NOTIFY, static_cast<WPARAM>(c.type), reinterpret_cast<LPARAM>(&notice));
    EXPECT_EQ(taken != 0, c.taken);
    PumpMessagesUntil(
        [&] {
          return line.Count() >= c.sent.size() && !window->IsOrderRefreshPending() && !window->IsQueryPending(0) &&
                 !window->IsQueryPending(1);
        },
        kDemoWaitMs);
    // Nothing more follows.
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(line.Take(), c.sent);
    EXPECT_EQ(window->GetOrderReadCount() - reads, c.reads);
    EXPECT_EQ(window->GetOrderQueryCount() - queries, c.queries);
    const std::string logAfter = demo.program.MainLogTail(100000);
    for (const std::string& text : c.logged) EXPECT_EQ(CountOf(logAfter, text), CountOf(logBefore, text) + 1) << text;
    EXPECT_EQ(CountOf(logAfter, "CQuickTradeWnd::Query"), CountOf(logBefore, "CQuickTradeWnd::Query") + (c.logged.empty() ? 0 : 1));
    EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, resting), CQTPriceWnd4::kBuyOrders), "1(0)") << "the order stays";
  }

  // The engine's task news reach the ladder only for this window's account and symbol (the first row names
  // them), with the codes mapped: added to an add, touched and removed to a removal, the full list to a reset;
  // any other code is dropped. The window frees every list.
  std::string accountId;
  ASSERT_TRUE(window->GetToolBar()->GetAccount(&accountId));
  const auto post = [&](int code, const std::string& id, const std::string& product, const char* guid) {
    auto updates = std::make_unique<QTMITUpdates>();
    updates->push_back(std::make_unique<QTMITUpdate>());
    updates->back()->kind = 1;
    updates->back()->account = id;
    updates->back()->product = product;
    if (guid != nullptr) {
      updates->push_back(std::make_unique<QTMITUpdate>());
      updates->back()->id = guid;
      COrder task;
      task.side = kOrderSideBuy;
      task.quantity = 1;
      task.symbolId = kFutures;
      updates->back()->order = new CZROrder(task, resting);
    }
    window->SendMessage(WM_MIT_ORDER_UPDATE, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(updates.release()));
  };
  const struct {
    const char* name;
    int code;
    std::string account;
    std::string product;
    const char* guid;
    std::size_t tasks;  // the ladder's MIT orders afterwards
  } news[] = {
      {"another account's add", MIT_NOTIFY_ADDED, "F999999", kFutures, "T1", 0},
      {"another symbol's add", MIT_NOTIFY_ADDED, accountId, kStock, "T1", 0},
      {"an add", MIT_NOTIFY_ADDED, accountId, kFutures, "T1", 1},
      {"a code the window does not know", 3, accountId, kFutures, "T2", 1},
      {"a second add", MIT_NOTIFY_ADDED, accountId, kFutures, "T2", 2},
      {"a touch", MIT_NOTIFY_TOUCHED, accountId, kFutures, "T1", 1},
      {"the full list", MIT_NOTIFY_QUERY, accountId, kFutures, "T3", 1},
      {"a removal", MIT_NOTIFY_REMOVED, accountId, kFutures, "T3", 0},
  };
  const int aliveBefore = CZROrder::Alive();
  for (const auto& n : news) {
    SCOPED_TRACE(n.name);
    post(n.code, n.account, n.product, n.guid);
    EXPECT_EQ(ladder->GetMITOrderCount(), n.tasks);
    EXPECT_EQ(CZROrder::Alive(), aliveBefore + static_cast<int>(n.tasks)) << "only the ladder's own copies live on";
  }
  EXPECT_EQ(ladder->GetMITGuids(resting, kOrderSideBuy), std::vector<std::string>{});

  // The broker answers the day's orders with an error: the result is logged under the code's and the message's
  // texts and the ladder keeps what it shows.
  demo.broker->SetFailure("trade/efQueryAll.aspx", CSimBroker::Failure::ErrorElement);
  const std::string logBefore = demo.program.MainLogTail(100000);
  const int results = window->GetOrderResultCount();
  ASSERT_TRUE(window->QueryOrders());
  ASSERT_TRUE(PumpMessagesUntil([&] { return !window->IsQueryPending(0); }, kDemoWaitMs));
  demo.broker->SetFailure("trade/efQueryAll.aspx", CSimBroker::Failure::None);
  const std::string errorLine = "CQuickTradeWnd4::OnResult(1) " + LoadString(37438) + ":";
  EXPECT_EQ(CountOf(demo.program.MainLogTail(100000), errorLine), CountOf(logBefore, errorLine) + 1);
  EXPECT_NE(demo.program.MainLogTail(100000).find(LoadString(37439) + ":"), std::string::npos);
  EXPECT_EQ(window->GetOrderResultCount(), results) << "an error result is not taken";
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, resting), CQTPriceWnd4::kBuyOrders), "1(0)");

  // The cancels of the book with a confirmation (ShowCom off): the user is asked about copies of the book's
  // orders, whose flag words are cleared while the question is open (a cancel on its way is not asked again);
  // refused, nothing goes to the broker and every flag word comes back. 'N' takes both sides, a price only its
  // own orders.
  const auto showConfirmation = [&](int show) {
    CQTModeData4 settings;
    settings.Copy(*window->GetSettings());
    settings.SetShowCom(show);
    window->SetSettings(&settings, 0);
  };
  showConfirmation(0);
  COrder* booked = window->GetOrderBook().Find(resting, kOrderSideBuy)->begin()->second.get();
  const int flag = booked->flag;
  ASSERT_NE(flag & kOrderFlagAccepted, 0);
  // Each order asked about and its number, read while the question is open (the copies go with the send).
  std::vector<std::pair<const COrder*, std::string>> asked;
  int flagWhileAsked = -1;
  DealMgr()->SetConfirmHook([&](const std::vector<COrder*>& orders, HWND) {
    for (const COrder* order : orders) asked.emplace_back(order, order->orderNo);
    flagWhileAsked = booked->flag;
    return FALSE;
  });
  const double elsewhere = ladder->RowPrice(rows.GetLastRow() + 11);
  const struct {
    char side;
    const double* price;
    std::size_t asked;
  } cancels[] = {{kOrderSideBuy, nullptr, 1}, {'N', nullptr, 1}, {kOrderSideSell, nullptr, 0},
                 {kOrderSideBuy, &resting, 1}, {kOrderSideBuy, &elsewhere, 0}};
  for (const auto& c : cancels) {
    SCOPED_TRACE(testing::Message() << c.side << " " << (c.price != nullptr ? *c.price : -1.0));
    asked.clear();
    flagWhileAsked = -1;
    EXPECT_EQ(c.price != nullptr ? window->CancelAtPrice(*c.price, c.side) : window->CancelSide(c.side), 0);
    ASSERT_EQ(asked.size(), c.asked);
    if (c.asked == 0) continue;
    EXPECT_NE(asked[0].first, booked) << "the user is asked about a copy";
    EXPECT_EQ(asked[0].second, orderNo);
    EXPECT_EQ(flagWhileAsked, 0);
    EXPECT_EQ(booked->flag, flag) << "the refused cancel gave the flag word back";
  }
  DealMgr()->SetConfirmHook(nullptr);
  EXPECT_GT(demo.broker->FutureOrders().back().current, 0) << "nothing was cancelled";

  // The order's price changed at the broker: the notice's read files it at its new price and it leaves its old
  // row, though the notice's action is the broker's event number, not the code of a change.
  const double moved = ladder->RowPrice(rows.GetLastRow() + 12);
  const QTOrderSet* atResting = window->GetOrderBook().Find(resting, kOrderSideBuy);
  ASSERT_TRUE(atResting != nullptr && atResting->size() == 1u);
  COrder change = *atResting->begin()->second;
  change.price = moved;
  std::vector<COrder*> changes{&change};
  BOOL shown = FALSE;
  const int fullQueries = window->GetOrderQueryCount();
  ASSERT_NE(DealMgr()->SendOrder(changes, kOrderActionChangePrice, &shown, window->GetSafeHwnd(), nullptr, TRUE, 0), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->FindPriceOrder(moved, kOrderSideBuy) != nullptr; }, kDemoWaitMs));
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(ladder->FindPriceOrder(resting, kOrderSideBuy), nullptr) << "the order left its old row";
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, resting), CQTPriceWnd4::kBuyOrders), " ");
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, moved), CQTPriceWnd4::kBuyOrders), "1(0)");
  EXPECT_EQ(window->GetOrderBook().AllOrders().size(), 1u);
  EXPECT_EQ(window->GetOrderQueryCount(), fullQueries) << "the changed order was read alone";

  // Without a confirmation (ShowCom on) nobody is asked: the cancel of that price goes to the broker, and its
  // notice clears the row.
  showConfirmation(1);
  int questions = 0;
  DealMgr()->SetConfirmHook([&](const std::vector<COrder*>&, HWND) { return ++questions, TRUE; });
  EXPECT_NE(window->CancelAtPrice(moved, kOrderSideBuy), 0);
  DealMgr()->SetConfirmHook(nullptr);
  EXPECT_EQ(questions, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->FindPriceOrder(moved, kOrderSideBuy) == nullptr; }, kDemoWaitMs));
  EXPECT_EQ(demo.broker->FutureOrders().back().current, 0) << "the broker cancelled it";

  // Every order of the day is finished now: a full query still files them, hiding the finished ones leaves them
  // out, and an order placed afterwards (in the same second, as like as not) stays on the ladder.
  const auto answered = [&](const auto& reload) {
    const int before = window->GetOrderResultCount();
    reload();
    return PumpMessagesUntil([&] { return window->GetOrderResultCount() > before && !window->IsQueryPending(0); },
                             kDemoWaitMs) != FALSE;
  };
  ASSERT_TRUE(answered([&] { window->ReloadAll(); }));
  const std::size_t dayOrders = window->GetOrderBook().AllOrders().size();
  EXPECT_EQ(dayOrders, demo.broker->FutureOrders().size());
  ASSERT_TRUE(answered([&] { window->HideFinishedOrders(); }));
  const std::size_t shownAfterHiding = window->GetOrderBook().AllOrders().size();
  EXPECT_LT(shownAfterHiding, dayOrders) << "finished orders are hidden";
  ASSERT_NE(window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, resting), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ladder->FindPriceOrder(resting, kOrderSideBuy) != nullptr; }, kDemoWaitMs));
  ASSERT_TRUE(answered([&] { window->QueryOrders(); }));
  EXPECT_EQ(window->GetOrderBook().AllOrders().size(), shownAfterHiding + 1) << "the working order stays";
  EXPECT_EQ(ladder->GetCellText(RowAt(*ladder, resting), CQTPriceWnd4::kBuyOrders), "1(0)");
}

// Centre mode keeps the ladder's edge rows in view; the mouse over the rows marks the cells a click there would
// order; the wheel does nothing until centre mode was once off, and the user's scroll (the wheel, the scroll
// bar) in centre mode turns it off at once, moving from where leaving it put the rows.
TEST(QuickTradeOrdersEndToEndTest, CentreModeKeepsTheEdgeRowsAndTheMouseMarksAndScrollsTheRows) {
  LadderDemo demo("quick-trade-hover");
  ASSERT_TRUE(demo.Open(1, kFutures));
  CQuickTradeWnd4* window = demo.window;
  CQTPriceWnd4* ladder = window->GetLadder();
  CQTKvtReportCtrl4* control = ladder->GetControl();
  const CQTLadderRows& rows = ladder->GetRows();
  ASSERT_EQ(window->GetSettings()->GetFiveCenter(), 1);
  ASSERT_TRUE(ladder->HasMarketRows());
  ASSERT_GT(rows.GetCount(), control->GetVisibleRowCount());
  const auto cellPoint = [&](int row, int item) {
    CRect cell;
    const CReportColumn* column = control->FindColumn(item);
    for (int c = 0; c < control->GetColumnCount(); ++c)
      if (control->GetColumn(c) == column && control->GetCellRect(row, c, &cell)) return cell.CenterPoint();
    ADD_FAILURE() << "no cell at row " << row << " column " << item;
    return CPoint();
  };
  {
    WindowPicture painted(control);  // the places are measured as the rows are drawn
    ASSERT_TRUE(painted.ok);
  }

  // The edge rows in their places whatever the scroll: the market row and the first price row at the top, the
  // last price row, the market row and the totals at the bottom; the rows between are those scrolled there.
  const int top = control->GetTopRowIndex();
  const int bottom = top + control->GetVisibleRowCount() - 1;
  const int count = rows.GetCount();
  ASSERT_GT(top, 1) << "centred far from the first row";
  const std::pair<int, int> kept[] = {{top, 0},          {top + 1, 1},         {top + 2, top + 2},
                                      {bottom, count - 1}, {bottom - 1, count - 2}, {bottom - 2, count - 3},
                                      {bottom - 3, bottom - 3}};
  for (const auto& [place, row] : kept) {
    EXPECT_EQ(control->GetDrawnRow(place), row) << "place " << place;
    EXPECT_EQ(control->HitTestRow(cellPoint(place, CQuickTradeRec3::kPriceColumn)), row) << "place " << place;
  }

  const CPoint middle = cellPoint(rows.GetLastRow(), CQuickTradeRec3::kPriceColumn);

  // The mouse marks one cell, or with spread orders the spread's cells a click would order: buys down the
  // ladder, sells up it, the MIT columns one cell; never the totals row; leaving the rows clears the marks.
  struct Hover {
    int spread;
    int row;
    int item;
    std::vector<int> marked;  // rows marked in the column
  };
  const int last = rows.GetLastRow();
  const Hover hovers[] = {
      {0, last + 2, CQTPriceWnd4::kBuyOrders, {last + 2}},
      {1, last + 2, CQTPriceWnd4::kBuyOrders, {last + 2, last + 4, last + 6}},
      {1, last - 2, CQTPriceWnd4::kSellOrders, {last - 2, last - 4, last - 6}},
      {1, last, CQTPriceWnd4::kBidVolume, {last, last + 2, last + 4}},
      {1, last - 2, CQTPriceWnd4::kAskVolume, {last - 2, last - 4, last - 6}},
      {1, last + 2, CQTPriceWnd4::kBuyMIT, {last + 2}},
      {1, count - 1, CQTPriceWnd4::kBuyOrders, {}},
      {0, count - 1, CQTPriceWnd4::kBuyOrders, {}},
  };
  CQTModeData4 settings;
  settings.Copy(*window->GetSettings());
  settings.SetMITEnable(1);
  settings.SetSpreadNum(3);
  settings.SetSpreadPt(2);
  for (const Hover& h : hovers) {
    SCOPED_TRACE(testing::Message() << "spread " << h.spread << " row " << h.row << " column " << h.item);
    settings.SetSpreadOrder(h.spread);
    ASSERT_EQ(window->SetSettings(&settings, 0), 1);
    const int place = h.row == count - 1 ? bottom : h.row;
    control->MoveMouseAsUser(cellPoint(place, h.item));
    EXPECT_EQ(control->GetHoverCount(), static_cast<int>(h.marked.size()));
    for (int row : h.marked) EXPECT_TRUE(control->IsHovered(row, h.item)) << row;
  }
  control->MoveMouseAsUser(cellPoint(last + 2, CQTPriceWnd4::kBuyOrders));
  ASSERT_EQ(control->GetHoverCount(), 1);
  WindowPicture picture(window);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "quick-trade-hover.png").string()));
  control->LeaveRowsAsUser();
  EXPECT_EQ(control->GetHoverCount(), 0);

  // Three clicks on the scroll bar's arrow in centre mode: centre mode goes at once, the rows move three from
  // the last price centred, and no row is kept any more.
  control->ScrollLinesAsUser(3);
  EXPECT_EQ(window->GetSettings()->GetFiveCenter(), 0);
  const int centred = std::max(rows.GetLastRow() - control->GetVisibleRowCount() / 2 + 1, 0);
  EXPECT_EQ(control->GetTopRowIndex(), centred + 3);
  EXPECT_EQ(control->GetDrawnRow(control->GetTopRowIndex()), control->GetTopRowIndex());
  EXPECT_EQ(control->IsWheelEnabled(), 1) << "centre mode went off";

  // A ladder control whose window never had centre mode off at a resize or a settings change leaves the wheel
  // alone: the rows stay; enabled, the same turn scrolls them.
  {
    CQTKvtReportCtrl4 fresh;
    ASSERT_TRUE(fresh.CreateLadder(ladder));
    fresh.MoveWindow(CRect(0, 0, 300, 200));
    for (int r = 0; r < 50; ++r) fresh.AddRecord(std::make_unique<CQuickTradeRec3>());
    fresh.Populate();
    PumpMessagesUntil([] { return false; }, 50);
    const CPoint inside(100, 100);
    EXPECT_EQ(fresh.IsWheelEnabled(), 0);
    fresh.TurnWheelAsUser(-1, inside);
    EXPECT_EQ(fresh.GetTopRowIndex(), 0);
    fresh.EnableWheel();
    fresh.TurnWheelAsUser(-1, inside);
    EXPECT_GT(fresh.GetTopRowIndex(), 0);
    fresh.DestroyWindow();
  }

  // Centre mode again: the wheel now scrolls, and first turns centre mode off.
  ladder->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdCentre, 0);
  ASSERT_EQ(window->GetSettings()->GetFiveCenter(), 1);
  control->TurnWheelAsUser(-1, middle);
  EXPECT_EQ(window->GetSettings()->GetFiveCenter(), 0);
  EXPECT_GT(control->GetTopRowIndex(), centred) << "down from the last price centred";
  const int wheeled = control->GetTopRowIndex();
  control->TurnWheelAsUser(1, middle);
  EXPECT_LT(control->GetTopRowIndex(), wheeled) << "a turn towards the screen scrolls up";

  // A quote notice of the traded symbol moves the ladder at once; another symbol's, relayed to the window as
  // well, does not.
  CStockKey* key = StockMgr()->GetPoolStockKey(kFutures);
  ASSERT_NE(key, nullptr);
  const int lastPrice = key->GetField(kFieldLast);
  const int lastRow = rows.GetLastRow();
  CQuoteStore::SetField(kFutures, kFieldLast, lastPrice + 1);
  window->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("2330.TW"));
  EXPECT_EQ(rows.GetLastRow(), lastRow) << "another symbol's quote";
  window->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kFutures));
  EXPECT_EQ(rows.GetLastRow(), lastRow - 1) << "one tick up, one row up";
  CQuoteStore::SetField(kFutures, kFieldLast, lastPrice);
}

}  // namespace quick_trade_orders_e2e
