// The tick pane's related-futures list (offscreen) over the simulated market: the columns' widths that fill the
// window or drop out in their order, the scroll codes, the futures the data service relates to a stock listed with
// live quotes (a row known by its read id updated too), the notice of a symbol without them, and the selection moved
// by key and wheel handed to the page, with the login service's notices that re-check the columns or repaint.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "controls/StockValueFormat.h"
#include "data/DataConstants.h"
#include "data/FieldTextMap.h"
#include "data/MarketFeed.h"
#include "data/QuoteDataBuf.h"
#include "data/StockMgr.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistDailyStore.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/panes/TickRelatedFuture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "tick/TickGrid.h"
#include "tick/tests/TickHostFixture.h"

namespace {

constexpr std::uint64_t kFuturesSeed = 23;
constexpr int kListWidth = 900, kListHeight = 300;
constexpr const char* kNoFutures = "1301.TW";

// ---- the widths and the scroll codes, as numbers ------------------------------------------------------------------

std::vector<int> Dropped(const std::vector<int>& widths) {
  std::vector<int> out;
  for (size_t c = 0; c < widths.size(); ++c)
    if (widths[c] == 0) out.push_back(static_cast<int>(c));
  return out;
}

TEST(TickRelatedFutureWidths, ColumnsFillTheWidthOrDropOutInTheirOrder) {
  const std::vector<int> fifty(CTickRelatedFuture::kColumns, 50);
  struct Case {
    const char* what;
    std::vector<int> wanted;
    int width;
    std::vector<int> dropped;  // sorted
    int nameWidth;             // -1: not checked
  } cases[] = {
      {"room to spare is shared, the last shown column taking the rest", fifty, 12 * 50 + 7, {}, 50},
      {"an exact fit stays as it is", fifty, 600, {}, 50},
      // 600 wanted in 400: 0, 11, 10 and 6 leave 400, still not below it, so 5 goes too.
      {"too wide: 0, 11, 10, 6, 5 go", fifty, 400, {0, 5, 6, 10, 11}, -1},
      {"all but the name go in order", fifty, 60, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 60},
      {"a name wider than the room alone takes exactly the room",
       {50, 500, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 300, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 300},
      {"columns wanted at 0 stay out", {0, 80, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 200,
       {0, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 80 + 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<int> widths = CTickRelatedFuture::FitWidths(c.wanted, c.width);
    ASSERT_EQ(widths.size(), c.wanted.size());
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), c.width) << "the columns fill the width exactly";
    EXPECT_EQ(Dropped(widths), c.dropped);
    if (c.nameWidth >= 0) {
      EXPECT_EQ(widths[1], c.nameWidth);
    }
    for (size_t i = 0; i < widths.size(); ++i) {
      if (widths[i] > 0 && c.wanted[1] <= c.width) {
        EXPECT_GE(widths[i], c.wanted[i]) << "a shown column is never narrower than it wants";
      }
    }
  }
  // The drop order itself: one column at a time, from the first.
  std::vector<int> wide(CTickRelatedFuture::kColumns, 100);
  std::vector<int> order;
  for (int width = 1150; width >= 150; width -= 100) {
    const std::vector<int> dropped = Dropped(CTickRelatedFuture::FitWidths(wide, width));
    for (int c : dropped)
      if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 11, 10, 6, 5, 8, 9, 7, 3, 4, 2}));
}

TEST(TickRelatedFutureWidths, ScrollCodesGiveTheNewFirstRow) {
  constexpr int kNone = CTickRelatedFuture::kNoScroll;
  const struct {
    UINT code;
    int position, first, visible, count;
    int expected;
  } cases[] = {
      {SB_LINEUP, 0, 3, 4, 20, 2},        {SB_LINEUP, 0, 0, 4, 20, -1},  // below 0: the top
      {SB_LINEDOWN, 0, 3, 4, 20, 4},      {SB_LINEDOWN, 0, 15, 4, 20, 16},
      {SB_PAGEUP, 0, 3, 4, 20, 0},        {SB_PAGEUP, 0, 9, 4, 20, 5},
      {SB_PAGEDOWN, 0, 3, 4, 20, 7},      {SB_PAGEDOWN, 0, 13, 4, 20, 16},  // the last page stays full
      {SB_THUMBPOSITION, 11, 3, 4, 20, 11}, {SB_THUMBTRACK, 6, 3, 4, 20, 6},
      {SB_ENDSCROLL, 6, 3, 4, 20, kNone}, {SB_TOP, 6, 3, 4, 20, kNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CTickRelatedFuture::ScrollTarget(c.code, c.position, c.first, c.visible, c.count), c.expected)
        << "code " << c.code << " first " << c.first;
}

// ---- the window over the simulated market -------------------------------------------------------------------------

class TickRelatedFutureTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    HQTestReset(kFuturesSeed);
    ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(mgr.Init());
    ASSERT_TRUE(LoadMarketSymbols(mgr));
  }
  void TearDown() override {
    CWnd::SetInvalidateObserver(nullptr);
    TickHostTest::TearDown();
    mgr.Fini();
    ForgetMarketServices();
    HQTestReset(kFuturesSeed);
  }
  void Open(const std::string& symbol, int width = kListWidth, int height = kListHeight) {
    OpenWith(RUNTIME_CLASS(CTickRelatedFuture), symbol);
    window = dynamic_cast<CTickRelatedFuture*>(Hosted());
    ASSERT_NE(window, nullptr);
    window->MoveWindow(CRect(0, 0, width, height));
    window->OnSymbolChanged();
  }
  // The related futures the stock's database item 50 names: the last text of its row "1".
  static std::vector<std::string> Named(const std::string& symbol) {
    CStockKey key;
    EXPECT_TRUE(key.Setup(symbol, 0, nullptr, "", 1, 0));
    key.UpdateDBData(CTickRelatedFuture::kRelatedItems, "");
    std::vector<std::string> ids;
    for (int i = 0; i < key.GetDBItemCount(CTickRelatedFuture::kRelatedItems); ++i) {
      const std::vector<std::string>* row = key.GetDBItemStringArrayAt(CTickRelatedFuture::kRelatedItems, i);
      if (row == nullptr || row->front() != "1") continue;
      size_t start = 0;
      for (size_t end; (end = row->back().find(',', start)) != std::string::npos; start = end + 1)
        ids.push_back(row->back().substr(start, end - start));
      ids.push_back(row->back().substr(start));
    }
    return ids;
  }
  std::string CellText(int row, int field) const {
    std::string text;
    window->GetQuoteBuffer()->GetFieldValue(row, field, text);
    return text;
  }
  // A height at which the grid shows exactly that many rows.
  int HeightFor(int rows) const {
    for (int h = 10; h < 400; ++h)
      if (window->GetGrid()->GetVisibleRowCount(h) == rows) return h;
    return 0;
  }
  int Paint(const CRect& area, COLORREF colour) {
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kListWidth, kListHeight));
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, kListWidth, kListHeight), RGB(1, 2, 3));
    window->DrawBackground(&dc, 1);
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
    return n;
  }

  CStockMgr mgr;
  CTickRelatedFuture* window = nullptr;
};

TEST_F(TickRelatedFutureTest, AStockListsTheFuturesItsDataNamesWithTheirQuotesInTwelveColumns) {
  const std::vector<std::string> named = Named(kHostListed);
  ASSERT_EQ(named.size(), 3u) << "the stock futures' two months and the sector futures";
  Open(kHostListed);
  EXPECT_TRUE(window->HasRelatedFutures());
  EXPECT_EQ(window->GetList(), named);
  CTickGrid* grid = window->GetGrid();
  EXPECT_TRUE(grid->IsWindowVisible());
  EXPECT_EQ(grid->GetRowCount(), 3);
  ASSERT_EQ(grid->GetColumnCount(), CTickRelatedFuture::kColumns);
  for (int c = 0; c < CTickRelatedFuture::kColumns; ++c)
    EXPECT_EQ(grid->GetColumnField(c), CTickRelatedFuture::kColumnFields[c]) << c;
  // Each row shows its future's own quote.
  for (int row = 0; row < 3; ++row) {
    CStockKey key;
    ASSERT_TRUE(key.Setup(named[static_cast<size_t>(row)], 0, nullptr, "", 1, 0));
    for (int field : {kFieldName, kFieldBid, kFieldAsk, kFieldTotalVolume, 37}) {
      std::string own;
      key.GetFieldString(field, own, 0);
      EXPECT_EQ(CellText(row, field), own.empty() ? "--" : own) << named[static_cast<size_t>(row)] << " field " << field;
    }
  }
  // Wide enough for every column, which fill the window; narrower, the first column goes first.
  const std::vector<int>& widths = window->GetColumnWidths();
  EXPECT_TRUE(Dropped(widths).empty());
  EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), kListWidth);
  EXPECT_FALSE(window->GetScrollBar()->IsWindowVisible()) << "three rows fit";
  const int wanted = std::accumulate(widths.begin(), widths.end(), 0) - 1;
  window->MoveWindow(CRect(0, 0, wanted / 2, kListHeight));
  const std::vector<int> narrow = window->GetColumnWidths();
  ASSERT_FALSE(Dropped(narrow).empty());
  EXPECT_EQ(Dropped(narrow).front(), 0);
  EXPECT_GT(narrow[1], 0) << "the name stays";
  EXPECT_EQ(std::accumulate(narrow.begin(), narrow.end(), 0), wanted / 2);
}

TEST_F(TickRelatedFutureTest, TheLastItemOneWhoseQueryNamesKnownFuturesDecidesTheList) {
  // The stock's items of kind 50 as a data service might send them: only the items "1" count, and of them the last
  // whose query the base attributes answer with ids.
  std::vector<std::vector<std::string>> items;
  QuoteDataService service = MarketDataService();
  const auto market = service.dbData;
  service.dbData = [&](const std::string& id, int kind, const std::string& filter) {
    if (kind == CTickRelatedFuture::kRelatedItems && id == kHostListed)
      CQuoteStore::SetDBItems(id, kind, filter, items, std::vector<long>(items.size(), 0));
    else
      market(id, kind, filter);
  };
  CQuoteStore::SetDataService(service);
  const struct {
    std::vector<std::vector<std::string>> items;
    std::vector<std::string> listed;
  } cases[] = {
      {{{"1", "a", "TXF00.TF,MXF00.TF"}, {"1", "b", "NOPE.TF"}, {"2", "c", "FXF00.TF"}}, {"TXF00.TF", "MXF00.TF"}},
      {{{"1", "a", "TXF00.TF"}, {"1", "b", "NOPE.TF,EXF00.TF"}}, {"EXF00.TF"}},
      {{{"2", "a", "TXF00.TF"}, {"1", "b", ""}}, {}},
  };
  for (const auto& c : cases) {
    items = c.items;
    Open(kHostListed);
    EXPECT_EQ(window->GetList(), c.listed);
    EXPECT_EQ(window->GetGrid()->GetRowCount(), static_cast<int>(c.listed.size()));
    page->DestroyWindow();
  }
}

TEST_F(TickRelatedFutureTest, ASymbolWithoutTheAttributeShowsOnlyTheNotice) {
  // 2330.TW keeps its database items of kind 50 but loses the attribute's "V1"; 1301.TW has neither.
  CQuoteStore::SetExtendAttr(kHostListed, kExtAttrRelatedFutures, "V2=3");
  ASSERT_FALSE(Named(kHostListed).empty());
  for (const char* symbol : {kHostListed, kNoFutures}) {
    SCOPED_TRACE(symbol);
    Open(symbol);
    EXPECT_FALSE(window->HasRelatedFutures());
    const COLORREF text = window->GetColorSet()->GetColor(21);
    EXPECT_GT(Paint(CRect(0, 0, kListWidth, kListHeight / 2), text), 0) << "the notice's text";
    EXPECT_FALSE(window->GetGrid()->IsWindowVisible());
    page->DestroyWindow();
  }
  CQuoteStore::SetExtendAttr(kHostListed, kExtAttrRelatedFutures, "V1=3");
  Open(kHostListed);
  ASSERT_TRUE(window->HasRelatedFutures());
  EXPECT_TRUE(window->GetGrid()->IsWindowVisible()) << "with the attribute the grid shows";
}

TEST_F(TickRelatedFutureTest, ANotificationUnderAFuturesReadIdUpdatesItsRow) {
  Open(kHostListed);
  const std::vector<std::string>& list = window->GetList();
  ASSERT_FALSE(list.empty());
  // The near month's code reads as its alias.
  CStockKey nearKey;
  ASSERT_TRUE(nearKey.Setup(list[0], 0, nullptr, "", 1, 0));
  const std::string readId = nearKey.GetAttr().GetReadID();
  ASSERT_FALSE(readId.empty());
  ASSERT_NE(readId, list[0]);
  EXPECT_EQ(window->FindRows(readId), std::vector<int>{0});
  EXPECT_EQ(window->FindRows(list[0]), std::vector<int>{0});
  EXPECT_TRUE(window->FindRows("2330.TW").empty()) << "an id the list does not know";
  const std::string before = CellText(0, kTickFieldTime);
  // The market trades on; the store takes the near month's quote, the list hears of it under the read id alone.
  mgr.SetMarketFeed(TRUE);
  HQTestSetRate(400);
  std::string now;
  for (int step = 0; step < 40 && (now.empty() || now == before); ++step) {
    HQTestAdvance(60000);
    ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(list[0].c_str()));
    nearKey.UpdateQuote();
    nearKey.GetFieldString(kFieldTotalVolume, now, 0);
    if (now == CellText(0, kFieldTotalVolume)) now.clear();
  }
  ASSERT_FALSE(now.empty()) << "the near month traded";
  const std::string unknown = "NOPE.TF";
  char payload[HQ_NOTIFY_SIZE] = {};
  std::memcpy(payload, unknown.c_str(), unknown.size());
  window->OnDataNotify(kHqsQuote, payload, 0);
  EXPECT_NE(CellText(0, kFieldTotalVolume), now) << "an unknown id changes no row";
  std::memset(payload, 0, sizeof payload);
  std::memcpy(payload, readId.c_str(), readId.size());
  window->OnDataNotify(kHqsQuote, payload, 0);
  EXPECT_EQ(CellText(0, kFieldTotalVolume), now) << "the row takes the future's quote";
  // The first quote may widen the columns (and the grid repaints whole); a later trade whose volume keeps its
  // length fits them.
  const std::string taken = now;
  for (int step = 0; step < 600 && (now == taken || now.size() != taken.size()); ++step) {
    HQTestAdvance(1000);
    ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(list[0].c_str()));
    nearKey.UpdateQuote();
    nearKey.GetFieldString(kFieldTotalVolume, now, 0);
  }
  ASSERT_TRUE(now != taken && now.size() == taken.size()) << "the near month traded again: " << now;
  std::vector<CRect> marked;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == window->GetGrid()->GetSafeHwnd()) marked.push_back(rect);
  });
  window->OnDataNotify(kHqsQuote, payload, 0);
  EXPECT_EQ(CellText(0, kFieldTotalVolume), now) << "the row takes the later quote";
  CRect first;
  ASSERT_TRUE(window->GetGrid()->GetRowRect(0, &first));
  ASSERT_EQ(marked.size(), 1u) << "the changed row alone is repainted";
  EXPECT_EQ(marked[0].top, first.top);
  EXPECT_EQ(marked[0].bottom, first.bottom);
}

TEST_F(TickRelatedFutureTest, KeysAndTheWheelMoveTheSelectionAndHandTheFutureToThePage) {
  Open(kHostListed);
  const int height = HeightFor(1);
  ASSERT_GT(height, 0);
  window->MoveWindow(CRect(0, 0, kListWidth, height));
  ASSERT_TRUE(window->NeedsScrollBar());
  EXPECT_TRUE(window->GetScrollBar()->IsWindowVisible());
  EXPECT_EQ(window->AvailableWidth(), kListWidth - CTickRelatedFuture::kScrollBarWidth);
  const std::vector<std::string>& list = window->GetList();
  const auto symbolOf = [&](int row) {
    std::string symbol;
    GetListSymbol(symbol, list, row, TRUE);
    return symbol;
  };
  struct Step {
    UINT key;
    int selected, top;
  } steps[] = {
      {VK_UP, 0, 0},      // at the top nothing moves, the row is handed on again
      {VK_DOWN, 1, 1},    // one row shows: the list scrolls with the selection
      {VK_DOWN, 2, 2},    {VK_DOWN, 2, 2},  // the last row stays
      {VK_UP, 1, 1},      {VK_PRIOR, 0, 0}, {VK_NEXT, 1, 1},
      {VK_NEXT, 2, 2},    {VK_NEXT, 2, 2},  // Page Down at the end selects the last row and keeps it shown
      {VK_RETURN, 2, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    page->synced.clear();
    window->SendMessage(WM_KEYDOWN, s.key, 0);
    EXPECT_EQ(window->GetSelectedRow(), s.selected);
    EXPECT_EQ(window->GetTopRow(), s.top);
    EXPECT_EQ(window->GetGrid()->GetFirstRow(), s.top);
    EXPECT_EQ(page->synced, std::vector<std::string>{symbolOf(s.selected)});
  }
  // A key the list does not take hands nothing on.
  page->synced.clear();
  window->SendMessage(WM_KEYDOWN, 'A', 0);
  EXPECT_TRUE(page->synced.empty());
  // The wheel: less than a notch does nothing, two notches down page once.
  window->SendMessage(WM_VSCROLL, SB_THUMBPOSITION, 0);
  ASSERT_EQ(window->GetTopRow(), 0);
  window->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(-60))), 0);
  EXPECT_EQ(window->GetTopRow(), 0);
  window->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(-240))), 0);
  EXPECT_EQ(window->GetTopRow(), 1);
  EXPECT_EQ(window->GetScrollBar()->GetScrollPos(), 1);
  window->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(120))), 0);
  EXPECT_EQ(window->GetTopRow(), 0);
  // In bare full screen nothing is handed on.
  main.bareFullScreen = TRUE;
  page->synced.clear();
  window->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_TRUE(page->synced.empty());
  main.bareFullScreen = FALSE;
}

TEST_F(TickRelatedFutureTest, AHeaderClickSortsTheRowsAndTheSelectionFollowsItsFuture) {
  Open(kHostListed);
  const std::vector<std::string>& list = window->GetList();
  ASSERT_EQ(list.size(), 3u);
  ASSERT_EQ(list[2], "EXF00.TF");
  window->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  window->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  ASSERT_EQ(window->GetSelectedRow(), 2);
  // A click on the name's title sorts larger first: the electronics futures' name comes before the stock futures'.
  CTickGrid* grid = window->GetGrid();
  CRect title;
  ASSERT_TRUE(grid->GetColumnRect(1, &title));
  const CPoint at(title.CenterPoint().x, grid->GetHeaderHeight() / 2);
  page->synced.clear();
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  EXPECT_EQ(grid->GetSortColumn(), 1);
  EXPECT_EQ(grid->GetRowItem(0), 2) << "the electronics futures first";
  EXPECT_EQ(window->GetSelectedRow(), 0) << "the selection stays on its future, now the first row";
  EXPECT_TRUE(page->synced.empty()) << "a sort hands nothing on";
  // A click on a row's price (no symbol under it) selects that row.
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(1, 2, &cell));
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  EXPECT_EQ(window->GetSelectedRow(), 1);
  EXPECT_EQ(grid->GetSelRow(), 1);
}

TEST_F(TickRelatedFutureTest, LoginNoticesRecheckTheColumnsOrRepaint) {
  Open(kHostListed);
  int invalidated = 0;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect&) {
    if (hwnd == window->GetSafeHwnd()) ++invalidated;
  });
  const auto notice = [&](int type, std::int32_t kind) {
    char buffer[kKvsPayloadSize] = {};
    std::memcpy(buffer + kKvsPayloadKindOffset, &kind, sizeof kind);
    return window->SendMessage(WM_KVS_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(buffer));
  };
  struct Case {
    int type;
    std::int32_t kind;
    bool recheck, repaint;
  } cases[] = {{3, 18, true, false}, {3, 27, false, true}, {3, 28, false, true},
               {3, 29, false, false}, {0, 18, false, false}, {3, 4, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.kind));
    window->SendMessage(WM_TIMER, CTickRelatedFuture::kColumnTimer, 0);
    window->SendMessage(WM_TIMER, CTickRelatedFuture::kColumnTimer, 0);
    window->SendMessage(WM_TIMER, CTickRelatedFuture::kColumnTimer, 0);
    ASSERT_FALSE(window->IsColumnRecheckPending()) << "a check ran within three ticks";
    window->GetFieldTextMap()->SetState(0);
    invalidated = 0;
    EXPECT_EQ(notice(c.type, c.kind), 0);
    EXPECT_EQ(window->IsColumnRecheckPending() != FALSE, c.recheck);
    EXPECT_EQ(window->GetFieldTextMap()->GetState() == 1, c.recheck);
    EXPECT_EQ(invalidated > 0, c.repaint);
  }
  EXPECT_EQ(window->SendMessage(WM_USER + 531, 0, 0), 1);
}

}  // namespace
