// The demo's tick page (502) over 2330.TW, from its installation through start-up: the page offers the related
// futures among its tabs; the list shows the stock's futures months and its sector futures, their rows follow the
// simulated market's trades (the row repainted with the future's own figures), and a click on a future's name hands
// it to the page (related-futures.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/tests/TickPageOpen.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/QuoteDataBuf.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "market/panes/TickRelatedFuture.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickGrid.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr std::uint64_t kRelatedSeed = 71;
constexpr int kRelatedRate = 60;

TEST(RelatedFuturesLiveTest, TheTickPageListsTheStocksRelatedFuturesFollowsTheirTradesAndHandsOneToThePage) {
  DemoMarketClock market(kRelatedSeed, kRelatedRate);
  DemoProgram program{"related-futures"};
  CTickPaneWnd* pane = StartOnTickPage(program);
  ASSERT_NE(pane, nullptr) << "page 502 opens a tick pane";
  ASSERT_TRUE(PumpMessagesUntil([&] { return pane->GetStockKey() != nullptr; }, kDemoWaitMs));
  ASSERT_EQ(pane->GetStockKey()->GetSymbolID(), "2330.TW");
  ASSERT_NE(pane->FindKindTab(CTickRelatedFuture::kKind), -1) << "the page offers the related futures";
  ASSERT_TRUE(pane->SelectKind(CTickRelatedFuture::kKind));
  auto* list = dynamic_cast<CTickRelatedFuture*>(pane->GetChild(CTickRelatedFuture::kKind));
  ASSERT_NE(list, nullptr) << "start-up registers the list for its kind";
  ASSERT_TRUE(PumpMessagesUntil([&] { return list->IsWindowVisible() && !list->GetList().empty(); }, kDemoWaitMs));
  const std::vector<std::string> futures = list->GetList();
  ASSERT_EQ(futures.size(), 3u) << "two months of the stock futures and the electronics futures";
  EXPECT_EQ(futures[0].rfind("CDF", 0), 0u) << futures[0];
  EXPECT_EQ(futures[2], "EXF00.TF");
  CTickGrid* grid = list->GetGrid();
  ASSERT_TRUE(grid->IsWindowVisible());
  EXPECT_EQ(grid->GetRowCount(), 3);

  // The market trades: a row whose future traded is repainted and shows the future's own day volume.
  std::vector<CRect> repainted;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == grid->GetSafeHwnd()) repainted.push_back(rect);
  });
  const auto volumeShown = [&](int row) {
    std::string text;
    list->GetQuoteBuffer()->GetFieldValue(row, kFieldTotalVolume, text);
    return text;
  };
  std::vector<std::string> before;
  for (int row = 0; row < 3; ++row) before.push_back(volumeShown(row));
  int traded = -1;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        market.Run(1, 5000);
        for (int row = 0; row < 3; ++row)
          if (volumeShown(row) != before[static_cast<size_t>(row)]) traded = row;
        return traded >= 0;
      },
      kDemoWaitMs))
      << "a related future traded and its row took the trade";
  CWnd::SetInvalidateObserver(nullptr);
  CStockKey own;
  ASSERT_TRUE(own.Setup(futures[static_cast<size_t>(traded)], 0, nullptr, "", 1, 0));
  std::string volume;
  own.GetFieldString(kFieldTotalVolume, volume, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return volumeShown(traded) == volume; }, kDemoWaitMs)) << volume;
  CRect rowRect;
  ASSERT_TRUE(grid->GetRowRect(traded, &rowRect));
  bool rowRepainted = false;
  for (const CRect& r : repainted) rowRepainted = rowRepainted || (r.top <= rowRect.top && r.bottom >= rowRect.bottom);
  EXPECT_TRUE(rowRepainted) << "the traded row was repainted";
  // The column timer's re-check (every third tick) widens the columns for the longer texts the trades brought.
  for (int tick = 0; tick < CTickRelatedFuture::kColumnCheckEvery; ++tick)
    list->SendMessage(WM_TIMER, CTickRelatedFuture::kColumnTimer, 0);
  for (int c = 0; c < CTickRelatedFuture::kColumns; ++c) {
    const int field = CTickRelatedFuture::kColumnFields[c];
    const int width = list->GetColumnWidths()[static_cast<size_t>(c)];
    if (width == 0 || field == kFieldName) continue;  // the name is cut at six characters
    for (int row = 0; row < 3; ++row) {
      std::string text;
      list->GetQuoteBuffer()->GetFieldValue(row, field, text);
      EXPECT_GE(width, grid->CalcCellWidth(field, text)) << "column " << c << " row " << row << " '" << text << "'";
    }
  }
  grid->UpdateWindow();
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "related-futures.png").string()));

  // A click on the second future's name: the list selects it and the page takes it.
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(1, 1, &cell));
  const CPoint at = cell.CenterPoint();
  grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  EXPECT_EQ(list->GetSelectedRow(), 1);
  CNUXSymbolComboBox* box = program.MainFrame(0)->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  const std::string code = futures[1].substr(0, futures[1].find('.'));
  ASSERT_TRUE(PumpMessagesUntil([&] { return box->GetEditText().rfind(code, 0) == 0; }, kDemoWaitMs))
      << "the symbol box shows " << box->GetEditText();
}

}  // namespace
