// The demo's tick page set (502), its page 分價 over 2330.TW, from its installation through start-up: its tabs
// offer the stock's related instruments and its comparison symbols, each a row per symbol its data names with
// that symbol's own quote, which follows the simulated market's trades; with the server sort allowed, a click on
// the related list's change column asks the command service, and at its next period the rows take the order the
// server ranked them in (related-list.png, compare-list.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/TickPageOpen.h"
#include "config/SysParam.h"
#include "data/CmdSvrMgr.h"
#include "data/QuoteDataBuf.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickGrid.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/related/RelatedListConstants.h"
#include "tick/related/TickCompareWnd.h"
#include "tick/related/TickDerivedWnd.h"

namespace {

constexpr std::uint64_t kRelatedSeed = 83;
constexpr int kRelatedRate = 60;
// The page of the tick page set that offers the lists.
constexpr int kListPage = 5;
constexpr int kChangeColumn = 3;
constexpr int kSortSecs = 10;

// The ids the stock's row of kind 35 with that first text names.
std::vector<std::string> Named(const CStockKey& key, const char* kind) {
  for (int i = 0; i < key.GetDBItemCount(tickrel::kListItems); ++i) {
    const std::vector<std::string>* row = key.GetDBItemStringArrayAt(tickrel::kListItems, i);
    if (row != nullptr && !row->empty() && row->front() == kind) return SplitSkipEmpty(row->back(), ',');
  }
  return {};
}

// The rows' ids in the order the grid shows them.
std::vector<std::string> Shown(const CTickDerivedWnd& list) {
  std::vector<std::string> ids;
  for (int display = 0; display < static_cast<int>(list.GetList().size()); ++display)
    ids.push_back(list.GetList()[static_cast<size_t>(list.GetGrid()->GetRowItem(display))]);
  return ids;
}

// The day's volume each row draws from the list's quote buffer, when every row's last price and volume there are
// its symbol's own quote now ("--" for a symbol that has not traded); empty otherwise.
std::vector<std::string> DrawnVolumes(const CTickDerivedWnd& list) {
  std::vector<std::string> volumes;
  if (list.GetQuoteBuffer() == nullptr) return {};
  for (int display = 0; display < static_cast<int>(list.GetList().size()); ++display) {
    const int item = list.GetGrid()->GetRowItem(display);
    CStockKey key;
    if (!key.Setup(list.GetList()[static_cast<size_t>(item)], 0, nullptr, "", 1, 0)) return {};
    for (int field : {kFieldLast, kFieldChange}) {
      std::string own, drawn;
      key.GetFieldString(field, own, 0);
      list.GetQuoteBuffer()->GetFieldValue(item, field, drawn);
      if (drawn != (own.empty() ? "--" : own)) return {};
    }
    std::string volume;
    list.GetQuoteBuffer()->GetFieldValue(item, kFieldTotalVolume, volume);
    volumes.push_back(volume);
  }
  return volumes;
}

// Whether a row shows a traded price.
bool SomeRowTraded(const CTickDerivedWnd& list) {
  for (int row = 0; row < static_cast<int>(list.GetList().size()); ++row) {
    std::string drawn;
    list.GetQuoteBuffer()->GetFieldValue(row, kFieldLast, drawn);
    if (drawn != "--" && !drawn.empty()) return true;
  }
  return false;
}

// The cells of the shown columns whose texts need more room than their columns give ("id field text"), as the
// grid measures a cell's text; empty when every cell shows whole.
std::vector<std::string> CutOffCells(const CTickDerivedWnd& list) {
  std::vector<std::string> cut;
  CTickGrid* grid = list.GetGrid();
  for (int column = 0; column < CTickDerivedWnd::kColumns; ++column) {
    CRect rect;
    if (list.GetColumnWidths()[static_cast<size_t>(column)] == 0 || !grid->GetColumnRect(column, &rect)) continue;
    const int field = CTickDerivedWnd::kColumnFields[column];
    for (int row = 0; row < static_cast<int>(list.GetList().size()); ++row) {
      std::string text;
      list.GetQuoteBuffer()->GetFieldValue(row, field, text);
      if (grid->CalcCellWidth(field, text) > rect.Width())
        cut.push_back(list.GetList()[static_cast<size_t>(row)] + " " + std::to_string(field) + " " + text);
    }
  }
  return cut;
}

// The listed ids ranked by the day's change, larger first, as the simulated server ranks them.
std::vector<std::string> RankedByChange(const std::vector<std::string>& ids) {
  std::vector<std::pair<double, std::string>> rows;
  for (const std::string& id : ids) {
    HQQuoteRecord q;
    if (HQGetQuoteRecord(id, &q)) rows.emplace_back(q.prevClose > 0 && q.open > 0 ? q.last - q.prevClose : 0.0, id);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(row.second);
  return out;
}

TEST(RelatedListLiveTest, TheTickPageListsTheStocksRelatedAndComparisonSymbolsKeptInTheServersOrder) {
  DemoMarketClock market(kRelatedSeed, kRelatedRate);
  DemoProgram program{"related-lists"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  CTickPaneWnd* pane = OpenTickSetPage(frame, kListPage, kTickKindDerivedGrid);
  ASSERT_NE(pane, nullptr) << "the page offers the related list among its tabs";
  EXPECT_NE(pane->FindKindTab(kTickKindCompareGrid), -1) << "and the comparison list";
  ASSERT_TRUE(PumpMessagesUntil([&] { return pane->GetStockKey() != nullptr; }, kDemoWaitMs));
  ASSERT_EQ(pane->GetStockKey()->GetSymbolID(), "2330.TW");
  market.Run(60, 5000);

  // The server sort is the user's entitlement and setting; both allowed here.
  g_pSysParam->SetRTSortEnabled(TRUE);
  g_pSysParam->SetFieldAutoSort(1);
  g_pSysParam->SetFieldAutoSortSecs(kSortSecs);

  auto* related = ShowTickKind<CTickDerivedWnd>(pane, kTickKindDerivedGrid);
  ASSERT_NE(related, nullptr) << "start-up registers the related list for kind 18";
  const CStockKey& key = *pane->GetStockKey();
  ASSERT_TRUE(PumpMessagesUntil([&] { return !Named(key, tickrel::kDerivedItem).empty(); }, kDemoWaitMs));
  const std::vector<std::string> named = Named(key, tickrel::kDerivedItem);
  ASSERT_GE(named.size(), 3u) << "the stock's warrants and futures";
  ASSERT_TRUE(PumpMessagesUntil([&] { return related->GetList() == named; }, kDemoWaitMs));
  EXPECT_EQ(related->GetGrid()->GetRowCount(), static_cast<int>(named.size()));
  EXPECT_GT(related->GetGrid()->GetVisibleRowCount(0), 0) << "rows on screen";
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        market.Run(1, 5000);
        return !DrawnVolumes(*related).empty() && SomeRowTraded(*related);
      },
      kDemoWaitMs))
      << "each row draws its symbol's own last price and change";
  EXPECT_EQ(CutOffCells(*related), std::vector<std::string>()) << "right after the first quotes, no cell cut off";
  // The market trades on: the rows follow.
  const std::vector<std::string> before = DrawnVolumes(*related);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        market.Run(1, 5000);
        const std::vector<std::string> now = DrawnVolumes(*related);
        return !now.empty() && now != before;
      },
      kDemoWaitMs))
      << "later trades reach the rows";

  // A click on the change column's header: the grid sorts, the window asks the command service, whose answer at
  // its next period orders the rows.
  CRect column, header;
  ASSERT_TRUE(related->GetGrid()->GetColumnRect(kChangeColumn, &column));
  ASSERT_TRUE(related->GetGrid()->GetHeaderRect(&header));
  const LPARAM at = MAKELPARAM(column.CenterPoint().x, header.CenterPoint().y);
  related->GetGrid()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  related->GetGrid()->SendMessage(WM_LBUTTONUP, 0, at);
  ASSERT_NE(related->GetSortRequest(), 0) << "a request at the command service";
  EXPECT_NE(related->GetSortCommand().find(";78;1|"), std::string::npos) << related->GetSortCommand();
  const int answers = related->GetAnswerCount();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        market.Run(1, kSortSecs * 1000);
        return related->GetAnswerCount() > answers + 1;
      },
      kDemoWaitMs))
      << "the server answers each period";
  EXPECT_EQ(Shown(*related), RankedByChange(related->GetList())) << "the rows in the server's order";
  EXPECT_EQ(related->GetScrollBar()->IsWindowVisible(), related->NeedsScrollBar())
      << "a list longer than its window scrolls";
  related->UpdateWindow();
  ASSERT_TRUE(RenderToPng(pane, (PictureFolder() / "related-list.png").string()));

  // The comparison list: the stock's comparison symbols, each with its own quote.
  auto* compare = ShowTickKind<CTickCompareWnd>(pane, kTickKindCompareGrid);
  ASSERT_NE(compare, nullptr) << "start-up registers the comparison list for kind 19";
  const std::vector<std::string> compared = Named(key, tickrel::kCompareItem);
  ASSERT_GE(compared.size(), 2u);
  ASSERT_TRUE(PumpMessagesUntil([&] { return compare->GetList() == compared; }, kDemoWaitMs));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        market.Run(1, 5000);
        return !DrawnVolumes(*compare).empty() && SomeRowTraded(*compare);
      },
      kDemoWaitMs));
  EXPECT_EQ(CutOffCells(*compare), std::vector<std::string>()) << "right after the first quotes, no cell cut off";
  EXPECT_EQ(related->GetSortRequest(), 0) << "the hidden related list gave its request back";
  compare->UpdateWindow();
  ASSERT_TRUE(RenderToPng(pane, (PictureFolder() / "compare-list.png").string()));

  g_pSysParam->SetRTSortEnabled(FALSE);
  g_pSysParam->SetFieldAutoSort(0);
}

}  // namespace
