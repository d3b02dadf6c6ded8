// The demo's tick page (502) over 2330.TW, from its installation through start-up: the page offers the benchmark
// board among its tabs; the board shows the stock's benchmark (the first of its benchmark list, never the stock
// itself) with its quote read-out and a chart of the benchmark's day whose price range holds its trades, and it
// follows the benchmark's trades as the simulated market runs (benchmark-board.png). The benchmark dialog (7511)
// shows the stock's second benchmark, which the service does not show by default; the user's choice to show it is
// stored under the stock and is there again when the pane comes back to the stock from another one and when the
// page is opened again. The page's rotation shows the board and both integrated windows in turn as trades arrive.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "data/SymbolUtil.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/MessageBox.h"
#include "tick/BenchListDlg.h"
#include "tick/TickConstants.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/BenchList.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/attr/IntegratedInfoTwoWnd.h"
#include "tick/attr/IntegratedInfoWnd.h"
#include "tick/benchmark/BenchMarkWnd.h"
#include "app/tests/TickPageOpen.h"

namespace {

constexpr std::uint64_t kBoardMarketSeed = 61;
constexpr int kBoardMarketRate = 40;
// The page's rotation order shows this kind right before the benchmark board.
constexpr int kBoardRotationStart = 43;

TEST(BenchMarkBoardLiveTest, TheTickPagesBenchmarkBoardShowsTheStocksBenchmarkAndFollowsItsTrades) {
  DemoMarketClock market(kBoardMarketSeed, kBoardMarketRate);
  DemoProgram program{"benchmark-board"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 1000);
  market.Run(5, 2000);
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr) << "page 502 opens a tick pane";
  ASSERT_NE(pane->FindKindTab(CBenchMarkWnd::kKind), -1) << "the page offers the benchmark board";
  ASSERT_TRUE(pane->SelectKind(CBenchMarkWnd::kKind));
  auto* board = dynamic_cast<CBenchMarkWnd*>(pane->GetChild(CBenchMarkWnd::kKind));
  ASSERT_NE(board, nullptr) << "start-up registers the board for its kind";
  ASSERT_TRUE(PumpMessagesUntil([&] { return board->IsWindowVisible() && board->GetBenchmarkKey() != nullptr; },
                                kDemoWaitMs));
  // The first item of the stock's benchmark list in use.
  CTickModeData* settings = pane->GetTickModeData();
  const std::shared_ptr<CBenchList> list = settings->GetBenchmarkList(settings->GetBenchmarkIndex());
  const std::string expected = list != nullptr && list->GetCount() > 0 ? list->GetSymbol(0) : "TSE.TW";
  EXPECT_EQ(board->GetBenchmarkID(), expected);
  EXPECT_NE(board->GetBenchmarkID(), "2330.TW");
  const CStockKey* key = board->GetBenchmarkKey();
  ASSERT_TRUE(PumpMessagesUntil([&] { return key->GetTickCurrentIndex(1) > 0; }, kDemoWaitMs));
  const int before = key->GetTickCurrentIndex(1);
  market.Run(20, 2000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return key->GetTickCurrentIndex(1) > before; }, kDemoWaitMs))
      << "the board's benchmark takes the market's trades";
  board->UpdateWindow();
  // The range holds every trade of the day; the plot and its labels are drawn.
  ASSERT_GT(board->GetPriceMax(), board->GetPriceMin());
  for (int t = 0; t < key->GetTickCurrentIndex(1); ++t) {
    const int price = key->GetTickField(1, t, kFieldLast);
    if (price == kMissingInt || price <= 0) continue;
    EXPECT_LE(price, board->GetPriceMax()) << t;
    EXPECT_GE(price, board->GetPriceMin()) << t;
  }
  EXPECT_FALSE(board->GetPlotRect().IsRectEmpty());
  EXPECT_GE(board->GetPriceLabels().size(), 2u);
  EXPECT_FALSE(board->GetTitleRect().IsRectEmpty());
  // The title is the benchmark's name from the symbol table, not its id.
  const std::string name = GetSymbolDisplayName(board->GetBenchmarkID(), std::string(), FALSE, FALSE);
  EXPECT_NE(name, board->GetBenchmarkID()) << "the simulated market names its benchmark";
  EXPECT_NE(board->GetTitleText().find(name), std::string::npos) << board->GetTitleText();
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "benchmark-board.png").string()));

  // The dialog: the over-the-counter index is the stock's second benchmark, not shown; the user shows it.
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->GetSymbol(1), "OTC.TW");
  EXPECT_FALSE(list->IsShown(1));
  bool offered = false;
  SetModalResponder([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CBenchListDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    auto* entries = dynamic_cast<CCheckListBox*>(dlg->GetDlgItem(kBenchDlgEntries));
    offered = entries != nullptr && entries->GetCount() == 2 && entries->GetCheck(1) == 0;
    if (entries != nullptr) entries->SetCheck(1, 1);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  pane->SendMessage(WM_COMMAND, kTickCmdBenchList, 0);
  SetModalResponder(nullptr);
  EXPECT_TRUE(offered) << "the dialog lists both benchmarks, the second unchecked";
  EXPECT_TRUE(settings->GetBenchmarkList(settings->GetBenchmarkIndex())->IsShown(1));
  EXPECT_EQ(board->GetBenchmarkID(), expected) << "the first benchmark stays the board's";
  // Another stock in the pane, then this one again: each reads its own stored choice.
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  const auto ShowStock = [&](const char* id) {
    box->SetEditText(id);
    box->PressKey(VK_RETURN);
    return PumpMessagesUntil([&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetSymbolID() == id; },
                             kDemoWaitMs);
  };
  const auto SecondShown = [&] {
    const std::shared_ptr<CBenchList> now = settings->GetBenchmarkList(settings->GetBenchmarkIndex());
    return now != nullptr && now->GetCount() == 2 && now->IsShown(1);
  };
  ASSERT_TRUE(ShowStock("2317.TW"));
  EXPECT_FALSE(SecondShown()) << "another stock keeps the service's default";
  ASSERT_TRUE(ShowStock("2330.TW"));
  EXPECT_TRUE(SecondShown()) << "the choice is stored under the stock";
  // Another page, then the tick page again: its new pane reads the stored choice for the stock.
  box->SetEditText("501");
  box->PressKey(VK_RETURN);
  CTickPaneWnd* reopened = OpenTickPage(frame);
  ASSERT_NE(reopened, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return reopened->GetStockKey() != nullptr; }, kDemoWaitMs));
  settings = reopened->GetTickModeData();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetSymbol(), "2330.TW");
  EXPECT_TRUE(SecondShown()) << "the choice survives the page reopened";
}

// Page 502 rotating its tabs as the market trades: the benchmark board, then the integrated window with its four
// children, then the second one with its lists, each shown and drawn over what the market brought meanwhile.
TEST(BenchMarkBoardLiveTest, ThePageRotatesThroughTheBoardAndBothIntegratedWindowsAsTradesArrive) {
  DemoMarketClock market(kBoardMarketSeed, kBoardMarketRate);
  DemoProgram program{"benchmark-rotation"};
  CTickPaneWnd* pane = StartOnTickPage(program);
  ASSERT_NE(pane, nullptr) << "page 502 opens a tick pane";
  program.MainFrame(0)->MoveWindow(20, 20, 1100, 1000);
  // The tab before the board in the page's rotation order, then the rotation on at its shortest cycle.
  ASSERT_TRUE(pane->SelectKind(kBoardRotationStart));
  CTickModeData* settings = pane->GetTickModeData();
  settings->SetRotate(1);
  settings->SetCycleTime(1);
  pane->UpdateRotationTimers();
  const int variable = pane->GetVariablePlace(settings->GetLayout());
  const int kinds[] = {CBenchMarkWnd::kKind, CIntegratedInfoWnd::kKind, CIntegratedInfoTwoWnd::kKind};
  for (int kind : kinds) {
    SCOPED_TRACE(kind);
    market.Run(5, 2000);
    ASSERT_TRUE(PumpMessagesUntil([&] { return pane->GetPlaceKind(variable) == kind; }, kDemoWaitMs))
        << "the rotation reaches the kind";
    // Held there while it is looked at.
    settings->SetRotate(0);
    pane->UpdateRotationTimers();
    CTickChildWnd* shown = pane->GetChild(kind);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([&] { return shown->IsWindowVisible() != FALSE; }, kDemoWaitMs));
    if (auto* board = dynamic_cast<CBenchMarkWnd*>(shown)) {
      ASSERT_TRUE(PumpMessagesUntil([&] {
        board->UpdateWindow();
        return board->GetBenchmarkKey() != nullptr && !board->GetReadoutCells().empty() &&
               board->GetPriceMax() > board->GetPriceMin();
      }, kDemoWaitMs)) << "the board draws its benchmark's read-out and range";
    } else {
      auto* grid = dynamic_cast<CIntegratedInfoWnd*>(shown);
      ASSERT_NE(grid, nullptr);
      for (int child = 0; child < CIntegratedInfoWnd::kChildren; ++child) {
        ASSERT_NE(grid->GetChildAt(child), nullptr) << child;
        EXPECT_TRUE(PumpMessagesUntil([&] { return grid->GetChildAt(child)->IsWindowVisible() != FALSE; }, kDemoWaitMs))
            << "child " << child << " shown";
        EXPECT_FALSE(grid->GetCell(child).IsRectEmpty()) << "child " << child << " has its cell";
      }
    }
    settings->SetRotate(1);
    pane->UpdateRotationTimers();
  }
}

}  // namespace
