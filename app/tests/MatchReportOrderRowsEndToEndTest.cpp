// The orders page of the demo through the program's own start-up: page 529's match-report pane shows its lines as
// the order report rows, and an order booked at the simulated broker and filled by the simulated market comes in
// as its order row with the fill's row beneath it, holding what the broker holds, in the rows' colours, in the
// palette the frame's MatchColorSet chooses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "controls/PaneNotifyMessages.h"
#include "controls/ReportColor.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/FrameSettings.h"
#include "frame/MainFrame.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/WindowPicture.h"
#include "services/MgrHV2.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/MatchFutOptQueryRec.h"
#include "trade/MatchSortRec.h"
#include "trade/ReportFrameSettings.h"
#include "trade/matchreport/MatchReportOrderRows.h"
#include "trade/matchreport/MatchReportPaneWnd.h"

namespace {

// The word of a filled order's state.
constexpr UINT kStrStateFilled = 50352;

// The orders page's three panes: the stock account's order rows, the fills marquee and the futures account's rows.
constexpr int kOrdersPageFrames = 3;

// The orders page's first pane, the page opened by its number or by the View menu's item.
CMatchReportPaneWnd* OrdersPane(DemoProgram& program, bool byMenu = false) {
  CPageViewWnd* page = byMenu ? OpenMenuPage(program.MainFrame(0), "委託回報", kOrdersPageFrames)
                              : OpenDemoPage(program.MainFrame(0), "529");
  CPaneFrame* frame = page != nullptr && page->GetPaneFrameCount() > 0 ? page->GetPaneFrame(0) : nullptr;
  return frame != nullptr ? dynamic_cast<CMatchReportPaneWnd*>(frame->GetCurPane()) : nullptr;
}

// The page's first match-report pane showing its lines as order rows of the kind; null when none does.
CMatchReportPaneWnd* RowsPaneOfKind(CPageViewWnd* page, CMatchReportOrderRows::Kind kind) {
  for (int i = 0; page != nullptr && i < page->GetPaneFrameCount(); ++i) {
    auto* pane = dynamic_cast<CMatchReportPaneWnd*>(page->GetPaneFrame(i)->GetCurPane());
    if (pane != nullptr && pane->GetOrderRows()->GetControl().IsWindowVisible() &&
        pane->GetOrderRows()->GetKind() == kind)
      return pane;
  }
  return nullptr;
}

std::string Cell(const CAuthMatchReportCtrl& rows, int row, int item) {
  const CReportColumn* column = rows.FindColumn(item);
  return column != nullptr ? rows.GetCellText(row, column) : std::string("(no column)");
}

// The pixels of a row's cell in a colour, in the control's picture.
int CellPixels(const CAuthMatchReportCtrl& rows, const CWindowPicture& picture, int row, int item, COLORREF colour) {
  const CReportColumn* column = rows.FindColumn(item);
  for (int c = 0; column != nullptr && c < rows.GetColumnCount(); ++c) {
    CRect cell;
    if (rows.GetColumn(c) == column && rows.GetCellRect(row, c, &cell)) return picture.Count(cell, colour);
  }
  return -1;
}

// The program started through its own start-up, logged in with its trade connection up; the demo broker, or null.
CSimBroker* StartWithBroker(DemoProgram& program) {
  if (!program.Start() || !PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs)) return nullptr;
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  CSimBroker* broker = CDemoBroker::Get();
  if (broker == nullptr ||
      !PumpMessagesUntil([&] { return bridge->TradeConnState(0) == HVP_STATE_CONNECTED; }, kDemoWaitMs))
    return nullptr;
  return broker;
}

}  // namespace

TEST(MatchReportOrderRowsEndToEndTest, AFilledOrderShowsAsItsOrderRowWithItsFillRowAsTheBrokerHoldsIt) {
  DemoProgram program{"match-report-order-rows"};
  CSimBroker* broker = StartWithBroker(program);
  ASSERT_NE(broker, nullptr);

  CMatchReportPaneWnd* pane = OrdersPane(program);
  ASSERT_NE(pane, nullptr) << "page 529 shows the match-report pane";
  CAuthMatchReportCtrl& rows = pane->GetOrderRows()->GetControl();
  ASSERT_TRUE(rows.IsWindowVisible()) << "the pane shows the order rows";
  EXPECT_FALSE(pane->GetGrid()->IsWindowVisible());

  BookAndFillDemoOrder(program, *broker);
  const std::vector<CSimStockBook::Order> orders = broker->StockOrders();
  ASSERT_FALSE(orders.empty());
  const CSimStockBook::Order& order = orders.back();
  ASSERT_EQ(order.state, CSimStockBook::kStateFilled);
  double fillPrice = 0;
  for (const CSimStockBook::Action& action : order.actions)
    if (action.code == "5") fillPrice = action.price;
  ASSERT_GT(fillPrice, 0) << "the broker holds the fill";

  // The order's row and its fill's row beneath it, once the fill line and the order's own line came (the broker
  // may send the fill first: the row takes the order's price from its own line).
  auto rowsOfOrder = [&] {
    return rows.GetRowCount() >= 2 && Cell(rows, 0, CMatchSortRec::kNo) == order.orderNo &&
           Cell(rows, 0, CMatchSortRec::kState) == LoadString(kStrStateFilled) &&
           Cell(rows, 0, CMatchSortRec::kAskPrice) == StrFormat("%.2f", order.price);
  };
  ASSERT_TRUE(PumpMessagesUntil(rowsOfOrder, kDemoWaitMs))
      << "rows " << rows.GetRowCount() << ", first " << Cell(rows, 0, CMatchSortRec::kNo) << " "
      << Cell(rows, 0, CMatchSortRec::kState);
  const struct {
    int row, item;
    std::string text;
  } kCells[] = {
      {0, CMatchSortRec::kAskPrice, StrFormat("%.2f", order.price)},
      {0, CMatchSortRec::kAskAmount, std::to_string(order.qty)},
      {0, CMatchSortRec::kVolRemain, std::to_string(order.qty - order.matched)},
      {1, CMatchSortRec::kBidPrice, StrFormat("%.2f", fillPrice)},
      {1, CMatchSortRec::kBidAmount, std::to_string(order.matched)},
      {1, CMatchSortRec::kNo, ""},
  };
  for (const auto& cell : kCells)
    EXPECT_EQ(Cell(rows, cell.row, cell.item), cell.text) << "row " << cell.row << ", item " << cell.item;
  EXPECT_NE(Cell(rows, 0, CMatchSortRec::kType).find(GetSideText(kReportSideBuy)), std::string::npos);
  EXPECT_FALSE(Cell(rows, 0, CMatchSortRec::kId).empty()) << "the product's name";

  // Drawn in the dark palette: the filled buy's TYPE and its STATE in their colours, the rows on their grounds.
  rows.UpdateWindow();
  const CWindowPicture picture(&rows);
  const CReportColor& color = *pane->GetOrderRows()->GetColor();
  ASSERT_EQ(color.GetScheme(), CReportColor::kSchemeDark);
  const struct {
    int row, item;
    UINT id;
  } kColours[] = {
      {0, CMatchSortRec::kType, 31},
      {0, CMatchSortRec::kState, 35},
      {0, CMatchSortRec::kNo, CMatchSortRec::kEvenRowId},
      {1, CMatchSortRec::kBidPrice, 36},
      {1, CMatchSortRec::kNo, CMatchSortRec::kOddRowId},
  };
  for (const auto& expected : kColours)
    EXPECT_GT(CellPixels(rows, picture, expected.row, expected.item, color.GetColor(expected.id)), 0)
        << "row " << expected.row << ", item " << expected.item << ", colour id " << expected.id;
  EXPECT_TRUE(RenderToPng(program.MainFrame(0), (PictureFolder() / "order-rows-page.png").string()));
}

// The frame's MatchColorSet chooses the order rows' palette: set to a light scheme it reaches the rows at the
// pane's next colour change, and the value stands in the frame's memory and its key alike; without a frame the
// settings read 0 (ShowFutureFin 1) and a setter does nothing.
TEST(MatchReportOrderRowsEndToEndTest, TheFramesMatchColorSetChoosesTheOrderRowsPalette) {
  DemoProgram program{"match-report-order-rows-scheme"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CMatchReportPaneWnd* pane = OrdersPane(program, true);
  ASSERT_NE(pane, nullptr) << "the View menu's demo pages open the orders page";
  CMainFrame* frame = program.MainFrame(0);
  ASSERT_EQ(pane->GetOrderRows()->GetColor()->GetScheme(), GetFrameMatchColorSet(frame));
  const struct {
    int set;
    bool light;
  } kSets[] = {{5, true}, {0, false}};
  for (const auto& row : kSets) {
    SCOPED_TRACE(row.set);
    SetFrameMatchColorSet(frame, row.set);
    EXPECT_EQ(GetFrameMatchColorSet(frame), row.set);
    EXPECT_EQ(frame->GetFrameSettings().LoadInt(kValMatchColorSet, -1), row.set) << "kept in the frame's key";
    pane->SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
    const CReportColor& color = *pane->GetOrderRows()->GetColor();
    EXPECT_EQ(color.GetScheme(), row.set);
    // Id 40 is white in the dark palette and #242424 in the light one.
    EXPECT_EQ(color.GetColor(40), row.light ? RGB(0x24, 0x24, 0x24) : RGB(0xFF, 0xFF, 0xFF));
  }
  SetFrameMatchPage(frame, 1);
  EXPECT_EQ(GetFrameMatchPage(frame), 1);
  EXPECT_EQ(frame->GetFrameSettings().LoadInt(kValMatchPage, -1), 1);
  SetFrameMatchPage(nullptr, 1);
  SetFrameFXOIPage(nullptr, 1);
  EXPECT_EQ(GetFrameMatchPage(nullptr), 0);
  EXPECT_EQ(GetFrameFXOIPage(nullptr), 0);
  EXPECT_EQ(GetFrameMatchColorSet(nullptr), 0);
  EXPECT_EQ(GetFrameShowTickPane(nullptr), 0);
  EXPECT_TRUE(GetFrameShowFutureFin(nullptr));
  EXPECT_TRUE(GetFrameShowFutureFin(frame)) << "the demo login has no ShowFutureFin value";
}

// The user's layout of the order rows outlives the page: a heading dropped at the front and a sort by the symbol
// are kept in the frame's settings, and the page opened again shows its columns so.
TEST(MatchReportOrderRowsEndToEndTest, TheOrderRowsColumnLayoutTheUserLeftComesBackWithThePage) {
  DemoProgram program{"match-report-order-rows-layout"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CMainFrame* frame = program.MainFrame(0);
  CMatchReportPaneWnd* pane = OrdersPane(program);
  ASSERT_NE(pane, nullptr);
  constexpr int kNoItem = 1, kSymbolItem = 2;  // the order number's and the symbol's keys in the rows' table
  {
    CAuthMatchReportCtrl& rows = pane->GetOrderRows()->GetControl();
    // Without an order yet the headings span the rows' width (less the vertical scroll bar's room).
    const auto room = [&] {
      CRect client;
      rows.GetClientRect(&client);
      return client.Width() - rows.GetVerticalScrollBarWidth();
    };
    const auto spanned = [&] {
      int width = 0;
      for (int c = 0; c < rows.GetColumnCount(); ++c)
        if (rows.GetColumn(c)->IsVisible()) width += rows.GetColumn(c)->GetWidth();
      return width;
    };
    EXPECT_TRUE(PumpMessagesUntil([&] { return room() > 0 && spanned() == room(); }, kDemoWaitMs))
        << spanned() << " of " << room();
    ASSERT_TRUE(rows.DropColumnAsUser(rows.FindColumn(kNoItem), 0));
    ASSERT_TRUE(rows.ClickHeaderAsUser(rows.FindColumn(kSymbolItem)));
  }
  const std::string kept = frame->GetFrameSettings().LoadString(kValReportColumnLayout, "");
  EXPECT_EQ(kept.rfind("CMatchSortDataTime,NO,1,TIME,1,ID,1,", 0), 0u) << kept;
  EXPECT_NE(kept.find(",1_ID,/CMatchSortDataTime;"), std::string::npos) << kept;

  ASSERT_NE(OpenDemoPage(frame, "511"), nullptr);
  CMatchReportPaneWnd* again = OrdersPane(program);
  ASSERT_NE(again, nullptr);
  CAuthMatchReportCtrl& rows = again->GetOrderRows()->GetControl();
  EXPECT_EQ(rows.GetColumn(0)->GetItemIndex(), kNoItem);
  EXPECT_EQ(rows.GetColumn(1)->GetItemIndex(), 0);
  EXPECT_EQ(rows.GetColumn(0)->GetCaption(), "委託書號") << "headed by its title, not its key";
  EXPECT_EQ(rows.GetColumn(1)->GetCaption(), "時間");
  EXPECT_EQ(rows.GetSortColumn(), rows.FindColumn(kSymbolItem));
  EXPECT_TRUE(rows.IsSortAscending());
}

// The orders page's futures pane lists the demo's futures account as futures order rows: an order booked at the
// simulated broker and filled by the market shows its number, limit, contracts, state and remainder as the broker
// holds them, with its fill's row beneath it, in the futures rows' colours; the stock pane above lists none of it.
TEST(MatchReportOrderRowsEndToEndTest, AFilledFuturesOrderShowsAsItsFuturesOrderRowOnTheOrdersPage) {
  DemoProgram program{"match-report-futures-rows"};
  CSimBroker* broker = StartWithBroker(program);
  ASSERT_NE(broker, nullptr);

  CPageViewWnd* page = OpenDemoPage(program.MainFrame(0), "529");
  CMatchReportPaneWnd* pane = RowsPaneOfKind(page, CMatchReportOrderRows::Kind::FutOpt);
  ASSERT_NE(pane, nullptr) << "a pane of page 529 shows the futures order rows";
  CMatchReportOrderRows* futures = pane->GetOrderRows();
  CAuthMatchReportCtrl& rows = futures->GetControl();
  ASSERT_TRUE(rows.IsWindowVisible()) << "the pane shows the futures order rows";
  using R = CMatchFutOptQueryRec;
  ASSERT_EQ(rows.GetColumnCount(), R::kColumnCount) << "the futures orders' columns";

  BookAndFillDemoFutures(program, *broker);
  const std::vector<CSimFutureBook::Order> orders = broker->FutureOrders();
  ASSERT_FALSE(orders.empty());
  const CSimFutureBook::Order& order = orders.back();
  ASSERT_EQ(order.matched, order.qty) << "the broker filled the order";
  ASSERT_FALSE(order.fills.empty());
  const std::string orderNo = order.orderNo.size() > 5 ? order.orderNo.substr(order.orderNo.size() - 5) : order.orderNo;
  auto rowsOfOrder = [&] {
    return rows.GetRowCount() >= 2 && Cell(rows, 0, R::kNo) == orderNo &&
           Cell(rows, 0, R::kState) == LoadString(kStrStateFilled) &&
           Cell(rows, 0, R::kAskPrice) == StrFormat("%.0f", order.price);
  };
  ASSERT_TRUE(PumpMessagesUntil(rowsOfOrder, kDemoWaitMs))
      << "rows " << rows.GetRowCount() << ", first " << Cell(rows, 0, R::kNo) << " " << Cell(rows, 0, R::kState) << " "
      << Cell(rows, 0, R::kAskPrice) << " " << Cell(rows, 0, R::kId) << " " << Cell(rows, 0, R::kPrice) << " order "
      << order.orderNo << " " << order.price;
  int filledContracts = 0;
  for (const auto& fill : order.fills) filledContracts += static_cast<int>(fill.qty);
  const struct {
    int row, item;
    std::string text;
  } kCells[] = {
      {0, R::kAskAmount, std::to_string(order.qty)},
      {0, R::kVolRemain, "0"},
      {0, R::kType, GetSideText(kReportSideBuy)},
      {0, R::kEquel, "ROD"},
      {1, R::kBidAmount, std::to_string(filledContracts)},
      {1, R::kNo, ""},
  };
  for (const auto& cell : kCells)
    EXPECT_EQ(Cell(rows, cell.row, cell.item), cell.text) << "row " << cell.row << ", item " << cell.item;
  // No other window of the page holds the contract's quote: the rows hold it themselves and show its name.
  EXPECT_FALSE(Cell(rows, 0, R::kId).empty());
  EXPECT_NE(Cell(rows, 0, R::kId), "TXF00.TF") << "the contract's name, not its id";
  EXPECT_GT(StockMgr()->GetPoolRefCount("TXF00.TF"), 0);
  EXPECT_FALSE(Cell(rows, 1, R::kBidPrice).empty()) << "the fill's price";

  // Drawn in the dark palette: the filled buy's TYPE in 183, STATE in 35, the rows on the futures grounds.
  rows.UpdateWindow();
  const CWindowPicture picture(&rows);
  const CReportColor& color = *futures->GetColor();
  const struct {
    int row, item;
    UINT id;
  } kColours[] = {
      {0, R::kType, 183},
      {0, R::kState, 35},
      {0, R::kNo, R::kEvenRowId},
      {1, R::kNo, R::kOddRowId},
  };
  for (const auto& expected : kColours)
    EXPECT_GT(CellPixels(rows, picture, expected.row, expected.item, color.GetColor(expected.id)), 0)
        << "row " << expected.row << ", item " << expected.item << ", colour id " << expected.id;

  EXPECT_TRUE(RenderToPng(program.MainFrame(0), (PictureFolder() / "futures-order-rows-page.png").string()));

  // The stock account's pane shows nothing of the futures order.
  CMatchReportPaneWnd* stock = RowsPaneOfKind(page, CMatchReportOrderRows::Kind::Stock);
  ASSERT_NE(stock, nullptr) << "the stock account's order rows beside them";
  for (int r = 0; r < stock->GetOrderRows()->GetControl().GetRowCount(); ++r)
    EXPECT_NE(Cell(stock->GetOrderRows()->GetControl(), r, CMatchSortRec::kNo), orderNo);
}
