// The quick-trade window on the demo, against the broker the program runs inside itself: the trade menu's item
// opens it behind the broker's risk warning, TXF00.TF picked in its futures order bar lays the ladder out around
// the last price and then from limit-up to limit-down, a double click on a buy cell below the last price sends a
// limit buy at that row's price that the broker books, and the footer's market buy goes as a market order that is
// filled or cancelled at once. A picture of the dialog is written for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "controls/AnnounceDlg.h"
#include "controls/tests/WindowPicture.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/QuickBarBase4.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoTradeStart.h"
#include "trade/quicktrade/QTKvtReportCtrl4.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QuickBarWnd4.h"
#include "trade/quicktrade/QuickTradeDlg4.h"
#include "trade/quicktrade/QuickTradeWnd4.h"

namespace quick_trade_e2e {

constexpr const char* kOrderMenuCaption = "下單";
constexpr const char* kQuickTradeCaption = "閃電下單";
constexpr const char* kFutures = "TXF00.TF";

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
  DemoProgram program{"quick-trade"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  int warnings = 0;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::Dialog && dynamic_cast<CAnnounceDlg*>(request.dialog) != nullptr) {
      ++warnings;
      return static_cast<int>(IDOK);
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
  EXPECT_EQ(placed.Size(), CSize(449, 650)) << "the default font size's table size";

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

  // A double click on the buy cell of the row three ticks below the last price: a limit buy of the bar's
  // quantity at that price, which the broker books.
  const int row = rows.GetLastRow() + 3;
  const double price = ladder->RowPrice(row);
  CQTKvtReportCtrl4* control = ladder->GetControl();
  ASSERT_TRUE(control->DoubleClickRowAsUser(row, control->FindColumn(CQTPriceWnd4::kBuyOrders)));
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == booked + 1; }, kDemoWaitMs));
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

  // The footer's market buy: a futures market order goes as IOC.
  ladder->SendMessage(WM_QTLADDER_COMMAND, CQTPriceWnd4::kCmdBuyMarket, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->FutureOrders().size() == booked + 2; }, kDemoWaitMs));
  const auto market = broker->FutureOrders().back();
  EXPECT_EQ(market.side, "B");
  EXPECT_NE(market.cond.find('I'), std::string::npos) << market.cond;

  WindowPicture picture(dialog);
  EXPECT_TRUE(picture.ok);
  EXPECT_TRUE(picture.bitmap.SaveToFile((std::filesystem::current_path() / "quick-trade.png").string()));

  // A second window opens without the warning.
  frame->SendMessage(WM_COMMAND, item, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return manager->GetQuickTradeWindow(1) != nullptr; }, kDemoWaitMs));
  EXPECT_EQ(warnings, 1);
}

}  // namespace quick_trade_e2e
