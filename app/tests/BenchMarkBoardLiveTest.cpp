// The demo's tick page (502) over 2330.TW, from its installation through start-up: the page offers the benchmark
// board among its tabs; the board shows the stock's benchmark (the first of its benchmark list, never the stock
// itself) with its quote read-out and a chart of the benchmark's day whose price range holds its trades, and it
// follows the benchmark's trades as the simulated market runs (benchmark-board.png). The benchmark dialog (7511)
// shows the stock's second benchmark, which the service does not show by default; the user's choice to show it is
// stored under the stock and is there again when the pane comes back to the stock from another one.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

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
#include "tick/benchmark/BenchMarkWnd.h"
#include "app/tests/TickPageOpen.h"

namespace {

constexpr std::uint64_t kBoardMarketSeed = 61;
constexpr int kBoardMarketRate = 40;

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
}

}  // namespace
