// The tick grid in a tick pane (offscreen) over a real quote buffer: header clicks cycle the sort, "--" sorts
// after the numbers, another grid's order is taken only when it names every row once, changed marks expire by
// the grid's clock, hidden columns, the wheel and the symbol under the mouse.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/QuoteDataBuf.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolTip.h"
#include "tick/TickGrid.h"
#include "tick/tests/TickHostFixture.h"

namespace {

// The window that holds the grid: keeps the scroll requests and selection notices the grid sends it.
class CTickGridHolder : public CWnd {
 public:
  std::vector<WPARAM> scrolls;
  std::vector<UINT> notices;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_VSCROLL) scrolls.push_back(wParam);
    if (message == WM_NOTIFY && wParam == kTickGridSelNotify)
      notices.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

std::int64_t g_tickGridTestNow = 0;
std::int64_t TickGridTestClock() { return g_tickGridTestNow; }

struct GridSymbol {
  const char* id;
  int price;  // cents; 0 for none
};
// In quote-buffer order; one without a trade price.
constexpr GridSymbol kGridSymbols[] = {
    {"2317.TW", 10450}, {"2454.TW", 0}, {"2303.TW", 5120}, {"2881.TW", 8890}, {"1301.TW", 7300}};
constexpr int kGridPriceColumn = 2;

class TickGridTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    CTickGrid::ResetLastSortedColumn();
    CTickGrid::SetClock(&TickGridTestClock);
    for (const GridSymbol& s : kGridSymbols) {
      CStockAttr attr(s.id, 1, 1);
      attr.SetHeaderSize(0);  // a symbol the feed has described
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, s.id, std::string(s.id).substr(0, 4), s.id), attr);
      CQuoteStore::SetField(s.id, 3, 1765950000);  // quoted today
      CQuoteStore::SetField(s.id, 6, 8000, "80.00");
      if (s.price != 0) CQuoteStore::SetField(s.id, 48, s.price, FormatCents(s.price));
      ids.push_back(s.id);
    }
    if (paneCount == 1) {
      OpenWith(RUNTIME_CLASS(CTickChildWnd), kHostListed);
    } else {
      // A page of two tick panes side by side, the grid in the first.
      ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CTickChildWnd)));
      Open({{PM_TICK}, {PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
        for (int i = 0; i < paneCount; ++i) {
          auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(i)->GetPanes()[0]->GetModeData(PM_TICK));
          ASSERT_NE(data, nullptr);
          data->SetSymbolID(kHostListed, TRUE, 0);
          data->SetLayout(2);
          data->SetRotatePaneID(std::vector<UINT>{3});
          data->SetSubchart(3);
          data->Validate();
        }
      });
    }
    ASSERT_NE(Hosted(), nullptr);
    ASSERT_TRUE(holder.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), Hosted(), 90));
    ASSERT_EQ(grid.Create(&holder, CRect(0, 0, 400, 300), 91, 3), 0);
    grid.SetColorSet(Hosted()->GetColorSet());
    const char* titles[] = {"代碼", "名稱", "成交"};
    const int fields[] = {1, 2, 48};
    for (int c = 0; c < 3; ++c) {
      grid.AddColumn(titles[c], 80);
      grid.SetColumnField(c, fields[c]);
    }
    std::vector<int> rowKeys;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) rowKeys.push_back(i);
    buffer.LoadRows(pool, ids, {1, 2, 48}, rowKeys);
    grid.SetStockPool(&pool);
    grid.SetRowKeys(ids);
    grid.SetRowCount(static_cast<int>(ids.size()));
    grid.SetSymbolList(&buffer, kTickKindDerivedGrid, TRUE);
    grid.UpdateLayout();
  }
  void TearDown() override {
    grid.DestroyWindow();
    holder.DestroyWindow();
    CTickGrid::SetClock(nullptr);
    TickHostTest::TearDown();
  }
  static std::string FormatCents(int cents) {
    return std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
  }
  // The symbols in display order.
  std::string Shown() const {
    std::string order;
    for (int d = 0; d < static_cast<int>(ids.size()); ++d) {
      if (!order.empty()) order += ',';
      order += ids[static_cast<size_t>(grid.GetRowItem(d))];
    }
    return order;
  }
  // A left click on a column's header, then the sort the owner runs on it.
  void ClickHeader(int column) {
    CGridColumn info;
    ASSERT_TRUE(grid.GetColumnInfo(column, &info));
    const CPoint at = info.rect.CenterPoint();
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    grid.SortByColumn();
  }

  // Double-clicks a row's symbol cell after moving the mouse onto it.
  void DoubleClickSymbol(int row) {
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(row, 0, &cell));
    const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
    grid.SendMessage(WM_MOUSEMOVE, 0, at);
    ASSERT_EQ(grid.GetHoverRow(), row);
    grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  }

  int paneCount = 1;
  std::vector<std::string> ids;
  CStockkeyPoolMgr pool;
  CQuoteDataBuf buffer;
  CTickGridHolder holder;
  CTickGrid grid;
};

TEST_F(TickGridTest, HeaderClicksCycleLargerSmallerUnsortedAndMissingSortsAfterTheNumbers) {
  const struct {
    int column;
    int direction;
    const char* order;
  } clicks[] = {
      {kGridPriceColumn, 1, "2317.TW,2881.TW,1301.TW,2303.TW,2454.TW"},
      {kGridPriceColumn, 2, "2454.TW,2303.TW,1301.TW,2881.TW,2317.TW"},
      {kGridPriceColumn, 0, "2317.TW,2454.TW,2303.TW,2881.TW,1301.TW"},
      {kGridPriceColumn, 1, "2317.TW,2881.TW,1301.TW,2303.TW,2454.TW"},
      // Another column starts at larger-first: ids compare as texts.
      {0, 1, "2881.TW,2454.TW,2317.TW,2303.TW,1301.TW"},
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE(testing::Message() << "column " << click.column << " direction " << click.direction);
    ClickHeader(click.column);
    EXPECT_EQ(grid.GetSortColumn(), click.column);
    EXPECT_EQ(grid.GetSortDirection(), click.direction);
    EXPECT_EQ(Shown(), click.order);
    EXPECT_EQ(grid.GetSortedSymbols(), click.order);
    // The derived-instrument grid's sort is kept in the pane's settings.
    const CTickModeData::GridSort kept = Pane()->GetTickModeData()->GetGridSort(kTickKindDerivedGrid);
    EXPECT_EQ(kept.column, click.column);
    EXPECT_EQ(kept.state, click.direction);
  }
  EXPECT_EQ(grid.GetSortField(), 1);
}

TEST_F(TickGridTest, AnOrderIsTakenOnlyWhenItNamesEveryRowOnce) {
  ClickHeader(kGridPriceColumn);
  const std::string sorted = Shown();
  ASSERT_EQ(sorted, "2317.TW,2881.TW,1301.TW,2303.TW,2454.TW");
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"2317.TW,2454.TW", sorted.c_str()},                          // too few pieces
      {"2317.TW,2454.TW,2303.TW,2881.TW,9999.TW", sorted.c_str()},  // a symbol the grid lacks
      {"2317.TW,2317.TW,2303.TW,2881.TW,1301.TW", sorted.c_str()},  // one row twice, another lost
      {"1301.TW,2881.TW,2454.TW,2303.TW,2317.TW", "1301.TW,2881.TW,2454.TW,2303.TW,2317.TW"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    grid.SetSortedSymbols(c.text);
    EXPECT_EQ(grid.GetSortedSymbols(), c.text);
    EXPECT_EQ(Shown(), c.shown);
  }
  // The cached values move with their rows.
  EXPECT_EQ(grid.GetCachedText(0, 0), "1301.TW");
  EXPECT_EQ(grid.GetCachedText(4, 0), "2317.TW");
}

TEST_F(TickGridTest, ChangedMarksExpireOnTheTimerOnceTheirTimeHasPassed) {
  CQuoteDataArray* row = buffer.FindRow(0);
  ASSERT_NE(row, nullptr);
  CQuoteDataItem& price = row->Items()[2];
  price.SetFlag(1);
  price.SetExtra(1000);
  CQuoteDataItem& name = row->Items()[1];
  name.SetFlag(1);
  name.SetExtra(1001);
  g_tickGridTestNow = 1000;
  grid.SendMessage(WM_TIMER, kTickGridTimer, 0);
  EXPECT_EQ(price.GetFlag(), 1);
  g_tickGridTestNow = 1001;
  grid.SendMessage(WM_TIMER, kTickGridTimer, 0);
  EXPECT_EQ(price.GetFlag(), 0);
  EXPECT_EQ(name.GetFlag(), 1);
  // A row scrolled away keeps its marks until it shows again.
  name.SetExtra(0);
  grid.SetFirstRow(0);
  EXPECT_EQ(name.GetFlag(), 0);
}

TEST_F(TickGridTest, RowCountColumnWidthsAndWheel) {
  EXPECT_FALSE(grid.SetRowCount(-1));
  EXPECT_EQ(grid.GetRowCount(), static_cast<int>(ids.size()));
  grid.SetColumnWidth(1, 0);
  grid.UpdateLayout();
  EXPECT_FALSE(grid.IsColumnShown(1));
  EXPECT_TRUE(grid.IsColumnShown(2));

  holder.scrolls.clear();
  grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  ASSERT_EQ(holder.scrolls.size(), 2u);
  EXPECT_EQ(holder.scrolls[0], static_cast<WPARAM>(SB_PAGEDOWN));
  EXPECT_EQ(holder.scrolls[1], static_cast<WPARAM>(SB_PAGEUP));
}

TEST_F(TickGridTest, TheSymbolUnderTheMouseIsHoveredAndAPictureShowsTheGrid) {
  ClickHeader(kGridPriceColumn);
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(1, 0, &cell));
  grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  EXPECT_EQ(grid.GetHoverRow(), 1);
  EXPECT_EQ(grid.GetHoverColumn(), 0);
  // Over a price cell nothing is hovered; over the header its cell is.
  ASSERT_TRUE(grid.GetCellRect(1, 2, &cell));
  grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  EXPECT_EQ(grid.GetHoverRow(), -1);
  CGridColumn info;
  ASSERT_TRUE(grid.GetColumnInfo(1, &info));
  grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(info.rect.CenterPoint().x, info.rect.CenterPoint().y));
  EXPECT_EQ(grid.GetHoverHeaderColumn(), 1);
  const std::string png = testing::TempDir() + "tick-grid.png";
  EXPECT_TRUE(RenderToPng(&grid, png));
}

TEST_F(TickGridTest, ARowTipListsNineFieldsWithDashesButABlankChange) {
  CQuoteStore::SetField("2317.TW", 9, 10100, "101.00");
  pool.GetPoolStockKey("2317.TW")->UpdateQuote();
  std::string tip;
  ASSERT_TRUE(grid.GetRowTipText(0, CPoint(-1, -1), tip));
  const std::string expected = LoadString(40102) + " ： 2317.TW\r\n" + LoadString(40103) + " ： 2317\r\n" +
                               LoadString(40104) + " ： 1765950000\r\n" + LoadString(40105) + " ： --\r\n" +
                               LoadString(40106) + " ： 104.50\r\n" + LoadString(40107) + " ： \r\n" +
                               LoadString(40108) + " ： \r\n" + LoadString(40109) + " ： --\r\n" +
                               LoadString(40110) + " ： 101.00\r\n";
  EXPECT_EQ(tip, expected);
  EXPECT_FALSE(grid.GetRowTipText(7, CPoint(-1, -1), tip)) << "no row there";

  // The tip control asks for it over a symbol cell only.
  ASSERT_NE(grid.GetToolTip(), nullptr);
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(0, 0, &cell));
  EXPECT_EQ(grid.GetToolTip()->GetTipTextAt(cell.CenterPoint()), expected);
  ASSERT_TRUE(grid.GetCellRect(0, kGridPriceColumn, &cell));
  EXPECT_EQ(grid.GetToolTip()->GetTipTextAt(cell.CenterPoint()), "");
}

TEST_F(TickGridTest, BeforeAnsweringTheThreadsTipWrapsAt500AndKeepsAmpersandsAndTheGridsTakesAnyWidth) {
  CToolTipCtrl* thread = GetThreadToolTip();
  thread->SetMaxTipWidth(-1);
  thread->ModifyStyle(TTS_NOPREFIX, 0);
  ASSERT_NE(grid.GetToolTip(), nullptr);
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(0, kGridPriceColumn, &cell));
  EXPECT_EQ(grid.GetToolTip()->GetTipTextAt(cell.CenterPoint()), "");
  EXPECT_EQ(thread->GetMaxTipWidth(), -1) << "no tool there, nothing asked";

  std::string expected;
  ASSERT_TRUE(grid.GetRowTipText(0, CPoint(-1, -1), expected));
  ASSERT_TRUE(grid.GetCellRect(0, 0, &cell));
  ASSERT_TRUE(grid.GetToolTip()->ShowTipAt(cell.CenterPoint()));
  EXPECT_EQ(thread->GetMaxTipWidth(), kTickTipMaxWidth);
  EXPECT_EQ(thread->GetStyle() & TTS_NOPREFIX, TTS_NOPREFIX);
  EXPECT_EQ(grid.GetToolTip()->GetMaxTipWidth(), kTickTipWindowMaxWidth);
  // Nine lines as the text breaks them, none cut or wrapped.
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), CToolTipCtrl::ApplyTipStyle(expected, TTS_NOPREFIX));
  CToolTipCtrl::HideTip();
  thread->SetMaxTipWidth(-1);
  thread->ModifyStyle(TTS_NOPREFIX, 0);
}

}  // namespace

namespace {

TEST_F(TickGridTest, ARightClickOnTheHoveredSymbolAnnouncesItAndHandsThePaneTheCommand) {
  int tracked = 0;
  const CMenu::TrackResponder old = CMenu::SetTrackResponder([&](const CMenu&) {
    ++tracked;
    return 0u;
  });
  const auto rightClick = [&](const CRect& cell) {
    CPoint at = cell.CenterPoint();
    ClientToScreen(grid.GetSafeHwnd(), &at);
    grid.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid.GetSafeHwnd()), MAKELPARAM(at.x, at.y));
  };
  // Over a price cell no symbol is hovered: no announcement and no command.
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(2, kGridPriceColumn, &cell));
  grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  page->synced.clear();
  main.commands.clear();
  rightClick(cell);
  EXPECT_TRUE(page->synced.empty());
  EXPECT_TRUE(main.commands.empty());
  // The grid hands that request to its pane, whose own menu opens.
  EXPECT_EQ(tracked, 1);
  tracked = 0;
  // On the hovered symbol of the third row: the symbol goes to the page and the pane gets the chosen command
  // for it (none: this main frame offers no symbol menu, so nothing is shown).
  ASSERT_TRUE(grid.GetCellRect(2, 0, &cell));
  grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  ASSERT_EQ(grid.GetHoverRow(), 2);
  rightClick(cell);
  ASSERT_EQ(page->synced.size(), 1u);
  // The row's list symbol: the id as lists write it.
  EXPECT_EQ(page->synced[0], "2303");
  EXPECT_EQ(main.commands, (std::vector<UINT>{0}));
  EXPECT_EQ(tracked, 0);
  CMenu::SetTrackResponder(old);
  // The row's symbol id is the pane's picked symbol: adding to a list takes it, not the pane's own symbol.
  EXPECT_EQ(Pane()->GetPickedSymbol(), "2303.TW");
  std::vector<std::string> added;
  CTickPaneWnd::SetSymbolAddHook(
      [&added](CTickPaneWnd*, const std::string& symbol, const std::string&) { added.push_back(symbol); });
  Pane()->SendMessage(WM_COMMAND, ID_PANE_ADD_TO_LIST, 0);
  CTickPaneWnd::SetSymbolAddHook(nullptr);
  EXPECT_EQ(added, (std::vector<std::string>{"2303.TW"}));
}

}  // namespace

namespace {

class TickGridTwoPaneTest : public TickGridTest {
 protected:
  void SetUp() override {
    paneCount = 2;
    TickGridTest::SetUp();
  }
};

TEST_F(TickGridTest, ADoubleClickedSymbolGoesToTheLonePane) {
  page->synced.clear();
  page->doubleClicks.clear();
  DoubleClickSymbol(1);
  EXPECT_EQ(page->synced, (std::vector<std::string>{"2454"}));
  // Double-clicked: the symbol becomes the main frame's active symbol.
  EXPECT_EQ(page->doubleClicks, std::vector<BOOL>{TRUE});
  EXPECT_TRUE(main.functions.empty());
}

TEST_F(TickGridTwoPaneTest, ADoubleClickedSymbolOnAPageOfTwoPanesIsOpenedByTheMainFrame) {
  page->synced.clear();
  DoubleClickSymbol(1);
  EXPECT_TRUE(page->synced.empty());
  ASSERT_EQ(main.functions.size(), 1u);
  EXPECT_EQ(main.functions[0], (std::pair<int, std::string>{kTickOpenSymbolFunction, "2454"}));
}

// On the Hong Kong page (layout 6) a picked symbol goes to the page view above as the page hands symbols on: a
// click as a chosen symbol, a double click as the active one, also on a page of several panes.
TEST_F(TickGridTwoPaneTest, OnTheHongKongPageASymbolGoesToThePageViewAboveTheGrid) {
  auto* data = dynamic_cast<CTickModeData*>(Set(0)->GetPanes()[0]->GetModeData(PM_TICK));
  ASSERT_NE(data, nullptr);
  data->SetLayout(kTickLayoutHongKong);
  const struct {
    bool doubleClick;
    BOOL flag;
  } rows[] = {{false, FALSE}, {true, TRUE}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.doubleClick);
    page->synced.clear();
    page->doubleClicks.clear();
    main.functions.clear();
    if (r.doubleClick) {
      DoubleClickSymbol(2);
    } else {
      CRect cell;
      ASSERT_TRUE(grid.GetCellRect(2, 0, &cell));
      const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
      grid.SendMessage(WM_MOUSEMOVE, 0, at);
      ASSERT_EQ(grid.GetHoverRow(), 2);
      grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
      grid.SendMessage(WM_LBUTTONUP, 0, at);
    }
    EXPECT_EQ(page->synced, (std::vector<std::string>{"2303"}));
    EXPECT_EQ(page->doubleClicks, std::vector<BOOL>{r.flag});
    EXPECT_TRUE(main.functions.empty()) << "the main frame opens nothing";
  }
}

}  // namespace
