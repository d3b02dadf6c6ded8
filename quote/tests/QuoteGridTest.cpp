/*
 * Drives a real CQuoteGrid over quotes held in memory and checks its columns, painting, cursor,
 * clock and mouse handling. The fixture is also the grid's owner, so the grid asks it for titles,
 * fonts, keys and K-bar values, and a test changes the answers by changing fixture fields. Rows go
 * in through ShowRows; PaintedPixels paints them and counts colours. A derived fixture adds a
 * second grid under a recording parent to follow mouse messages to owner calls and notifications.
 * The quote store, system parameters, grid clock and alert manager are shared by the tests, so
 * changes there must be undone.
 */
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/QuoteDataBuf.h"
#include "data/StockList.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPlacement.h"
#include "quote/QuoteGrid.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "controls/GridConstants.h"
#include "quote/QuoteGridOwner.h"
#include "util/TitleList.h"

namespace {

// SetClock takes a plain function, which cannot reach a fixture's fields, so the time lives out
// here. It keeps its value from test to test; a test sets it before installing the clock.
std::int64_t g_gridTestNow = 0;
std::int64_t GridTestClock() { return g_gridTestNow; }

// The pane side of a grid: a column set (code, name, price, K-bar), a list of three symbols with their keys and
// a quote buffer over them, as the quote pane holds them.
class GridPaneFixture : public ::testing::Test, public IQuoteGridOwner {
 protected:
  // The order matters: colours, quotes, titles, font, list and buffer are ready before the grid is
  // created, because the grid gets them through this object. A failed ASSERT leaves SetUp early
  // while TearDown still runs, so TearDown has to cope with a half-built fixture.
  void SetUp() override {
    EnsureApplicationInstance();
    // A unit test of the quote grid without an installation: it loads the source tree's colour resource itself.
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
    ASSERT_TRUE(colours.LoadScheme(0));
    // The store is shared, so symbols of an earlier test are dropped before the three are added.
    CQuoteStore::Clear();
    for (const std::string& id : ids) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 4), id), CStockAttr(id, 1, 1));
      // Prices are whole numbers in hundredths: 60000 goes with the text "600.00". The two values
      // below lie ten percent above and below it.
      CQuoteStore::SetField(id, 48, 60000, "600.00");
      CQuoteStore::SetField(id, 10, 66000);
      CQuoteStore::SetField(id, 11, 54000);
    }
    CKVTitle set("T1", "Basic", 0);
    // Four columns belong to the set; the alert column is added by the grid itself.
    for (int field : {1, 2, 48, 253}) set.AddColumn(field);
    set.SetFieldTexts(std::make_shared<std::map<int, std::string>>(
        std::map<int, std::string>{{1, "Code"}, {2, "Name"}, {48, "Price"}, {253, "K"}}));
    titleMgr.Add(set);
    titles = std::make_unique<CTitleList>(this, &titleMgr);
    // Selecting by ID works only once the set has been added to the manager.
    ASSERT_TRUE(titles->SelectByID("T1", 0));
    font = CFontMgr2::CreateFontRef("DejaVu Sans", 14, FALSE);
    ASSERT_TRUE(font);
    // The list is given up with Release in TearDown, not deleted. The fixture keeps its pointer
    // throughout, so a test may take the list from the grid and still use it.
    list = new CStockList();
    std::vector<StockEntryItem> items;
    for (const std::string& id : ids) items.push_back({SymbolRecord::Make(1, id, id.substr(0, 4), id), 0});
    ASSERT_TRUE(list->SetEntries(items));
    // The field order given here fixes the cell order: price, field 48, is Items()[2] in the tests
    // below. The rows 0, 1 and 2 are the entry numbers.
    buffer.LoadRows(pool, ids, {1, 2, 48}, {0, 1, 2});
    ASSERT_TRUE(frame.CreateEx(0, "GridFrame", "Quotes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300),
                               nullptr, 0));
    // The client area is 400 by 300, the same size as the picture that PaintedPixels makes.
    ASSERT_TRUE(grid.Create(this, &frame, CRect(0, 0, 400, 300), 8050));
    grid.SetColorSet(&colours);
    grid.SetList(list);
  }
  // The windows go first, while everything the grid may ask its owner for still exists; the list
  // is released after them.
  void TearDown() override {
    grid.DestroyWindow();
    frame.DestroyWindow();
    if (list != nullptr) list->Release();
    // The clock and the line type are not part of this fixture, so leaving them changed would
    // alter the tests that follow.
    CQuoteGrid::SetClock(nullptr);
    if (g_pSysParam != nullptr) g_pSysParam->SetGridLineType(0);
    CQuoteStore::Clear();
  }

  // ---- IQuoteGridOwner ----
  CQuoteModeData* GetQuoteModeData() override { return &settings; }
  // Clearing hasTitles takes the column set away from the grid without destroying it, as the test
  // without a column set does.
  CTitleList* GetQuoteTitleList() override { return hasTitles ? titles.get() : nullptr; }
  CFontRef GetQuoteTextFont() override { return font; }
  CFontRef GetQuoteDigitFont() override { return font; }
  int GetQuoteSortField() override { return sortField; }
  CQuoteDataBuf* GetQuoteDataBuffer() override { return &buffer; }
  CStockKey* GetEntryStockKey(int entry) override {
    // Entries outside the three symbols have no key and give null, which also keeps the index into
    // ids in range.
    return entry >= 0 && entry < 3 ? pool.GetPoolStockKey(ids[static_cast<size_t>(entry)]) : nullptr;
  }
  CStockKey* GetEntryRelatedKey(int) override { return nullptr; }
  std::string GetCornerText() override { return ">>"; }
  // Values are in the order open, high, low, close. An entry missing from the map has no K-bar,
  // and its values are left untouched.
  BOOL GetKBarValues(int entry, int values[4]) override {
    auto it = kbars.find(entry);
    if (it == kbars.end()) return FALSE;
    for (int i = 0; i < 4; ++i) values[i] = it->second[static_cast<size_t>(i)];
    return TRUE;
  }
  BOOL GetAlertText(int, std::string&, COLORREF&) override { return FALSE; }
  BOOL IsRowRepaint() override { return FALSE; }
  BOOL IsField51Column(int) override { return FALSE; }

  void ShowRows(const std::vector<QuoteRow>& rows) {
    // Five widths: four for the set's columns and the last for the alert column, 340 pixels
    // together.
    grid.SetupColumns({70, 90, 80, 40, 60});
    grid.SetRows(rows, static_cast<int>(rows.size()));
    grid.SetRowCount(static_cast<int>(rows.size()));
    // Putting the top row back to 0 also drops any alert squares, so a test paints again before it
    // looks for marks.
    grid.SetTopRow(0);
  }
  // Paints the grid into a picture and counts the pixels of a colour.
  int PaintedPixels(COLORREF colour, CRect area = CRect(0, 0, 400, 300)) {
    // Paint is called directly on an offscreen bitmap, so no paint message has to arrive. Painting
    // has an effect on the grid too: name cells register their alert squares, which is why some
    // tests call this with colour 0 and ignore the count.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 400, 300));
    dc.SelectObject(&bitmap);
    grid.Paint(dc);
    int n = 0;
    // Only exact matches count, so a test that looks for one palette colour first asserts that the
    // colours around it differ. The area must lie inside the 400 by 300 picture.
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += dc.GetPixel(x, y) == colour;
    return n;
  }

  // The position in this list is the entry number used by rows, buffer and keys: entry 1 is
  // 2317.TW.
  const std::vector<std::string> ids = {"2330.TW", "2317.TW", "2882.TW"};
  CColorSet colours;
  CKVTitleMgr titleMgr;
  // Declared after titleMgr, which it points to, so it is destroyed before it.
  std::unique_ptr<CTitleList> titles;
  bool hasTitles = true;
  CFontRef font;
  CQuoteModeData settings;
  CStockkeyPoolMgr pool;
  CQuoteDataBuf buffer;
  CStockList* list = nullptr;
  int sortField = -1;
  std::map<int, std::array<int, 4>> kbars;
  CWnd frame;
  CQuoteGrid grid;
};


// The name stays empty here. Tests about alert marks or links need the symbol in the row and use
// NamedRow instead.
QuoteRow SymbolRow(int entry) { return QuoteRow{entry, entry, 0, "", ""}; }
// The entry is a multiple of the sub-title base, one per heading, and -1 stands where a symbol row
// has its entry number again.
QuoteRow HeadingRow(int n, const char* name) { return QuoteRow{kSubTitleEntryBase * n, -1, 0, name, ""}; }

TEST_F(GridPaneFixture, ColumnsAreTheSetsThenTheAlertColumn) {
  // Six widths are given for five possible columns, so the last one must be ignored. The loop
  // reads one column too far on purpose and expects field -1 there.
  grid.SetupColumns({70, 90, 80, 40, 60, 50});
  EXPECT_EQ(grid.GetColumnCount(), 5) << "one alert column after the set, nothing further";
  const int kFields[] = {1, 2, 48, 253, kQuoteFieldAlert, -1};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(grid.GetColumnField(c), kFields[c]) << c;
  CGridColumn info;
  // The title is the text set for field 48 and the width is the third one given.
  ASSERT_TRUE(grid.GetColumnInfo(2, &info));
  EXPECT_EQ(info.title, "Price");
  EXPECT_EQ(info.width, 80);
  // An empty width list removes the columns that were there before, the alert column included.
  grid.SetupColumns({});
  EXPECT_EQ(grid.GetColumnCount(), 0) << "no widths, no columns";
}

TEST_F(GridPaneFixture, WithoutAColumnSetNothingIsLaidOutOrDrawn) {
  // The rows are set while the titles still exist, so it is the missing column set alone that
  // empties the picture.
  ShowRows({SymbolRow(0), SymbolRow(1)});
  hasTitles = false;
  EXPECT_EQ(grid.CalcColumnRects(), 0);
  // All 120000 pixels must be background, which rules out stripes, a header and a cursor as well.
  EXPECT_EQ(PaintedPixels(colours.GetColor(kQuoteClrBackground)), 400 * 300) << "only the background";
}

TEST_F(GridPaneFixture, ChangeMarksExpireOnceASecondOld) {
  // Rows on show are then entry 0, the heading and entry 1; entry 2 would be the fourth.
  ShowRows({SymbolRow(0), HeadingRow(1, "Heading"), SymbolRow(1), SymbolRow(2)});
  // Row 2's entry lies past the rows this grid shows: its marks are another grid's to expire.
  grid.SetRowCount(3);
  g_gridTestNow = 1000;
  CQuoteGrid::SetClock(&GridTestClock);
  struct Row {
    int entry;
    std::int64_t changed;  // the cell's change time
    bool expires;
  };
  // With the clock at 1000 a change at 999 is one second old and expires, while one at 1000 has
  // age 0 and stays. Entry 2 keeps its marks even at 900 because its row is not on show.
  const Row kRows[] = {{0, 998, true}, {0, 999, true}, {1, 1000, false}, {1, 999, true}, {2, 900, false}};
  for (const Row& row : kRows) {
    // Every cell of the row is cleared first, so marks left by the previous case cannot decide the
    // result.
    for (CQuoteDataItem& item : buffer.FindRow(row.entry)->Items()) {
      item.SetHighlight(0);
      item.SetFlag(0);
    }
    CQuoteDataItem& price = buffer.FindRow(row.entry)->Items()[2];
    price.SetHighlight(1);
    price.SetFlag(1);
    price.SetExtra(row.changed);
    // Called directly here; the next test checks that the server clock reaches it.
    grid.OnServerTime();
    EXPECT_EQ(buffer.GetFieldFlag(row.entry, 48), row.expires ? 0 : 1) << row.entry << " at " << row.changed;
    EXPECT_EQ(buffer.GetFieldHighlight(row.entry, 48), row.expires ? 0 : 1) << row.entry << " at " << row.changed;
  }
}

TEST_F(GridPaneFixture, TheGridHearsTheServerClockUntilItsWindowGoes) {
  ShowRows({SymbolRow(0)});
  g_gridTestNow = 5000;
  CQuoteGrid::SetClock(&GridTestClock);
  CQuoteDataItem& price = buffer.FindRow(0)->Items()[2];
  price.SetHighlight(1);
  price.SetFlag(1);
  // The change is at 100 and the clock at 5000, far beyond the one second limit.
  price.SetExtra(100);
  // The sinks do not pass on every message, so a full round of kMessagesPerCall is sent to be sure
  // that the grid is called.
  for (int i = 0; i < CServerTimeSinks::kMessagesPerCall; ++i) GetServerTimeSinks().OnServerTimeMessage();
  EXPECT_EQ(buffer.GetFieldFlag(0, 48), 0) << "a change long past is cleared through the clock";
  // Compared with its own earlier value and not with zero, so other listeners in the process do
  // not matter.
  const int before = GetServerTimeSinks().GetCount();
  grid.DestroyWindow();
  EXPECT_EQ(GetServerTimeSinks().GetCount(), before - 1);
}

TEST_F(GridPaneFixture, SubTitleRowsArePaintedOnlyWhenShown) {
  // If the heading fill equalled the stripe or the background, the count of 0 below could not be
  // told from an ordinary row.
  ASSERT_NE(colours.GetColor(kQuoteClrSubTitleFill), colours.GetColor(kQuoteClrStripe));
  ASSERT_NE(colours.GetColor(kQuoteClrSubTitleFill), colours.GetColor(kQuoteClrBackground));
  ShowRows({SymbolRow(0), HeadingRow(1, "Heading"), SymbolRow(1)});
  CRect heading;
  // The rectangle is taken once and serves both paints, as showing or hiding sub-titles changes
  // only what is drawn in it.
  ASSERT_TRUE(grid.GetRowRect(1, &heading));
  grid.ShowSubTitles(false);
  EXPECT_EQ(PaintedPixels(colours.GetColor(kQuoteClrSubTitleFill), heading), 0);
  grid.ShowSubTitles(true);
  EXPECT_GT(PaintedPixels(colours.GetColor(kQuoteClrSubTitleFill), heading), 300)
      << "a heading row as wide as the header";
}

// A heading's name stands out from its fill in every colour scheme.
TEST_F(GridPaneFixture, HeadingNamesShowInEveryColourScheme) {
  ShowRows({SymbolRow(0), HeadingRow(1, "Heading"), SymbolRow(1)});
  grid.ShowSubTitles(true);
  CRect heading;
  ASSERT_TRUE(grid.GetRowRect(1, &heading));
  for (int scheme = 0; scheme < 6; ++scheme) {
    // The grid holds a pointer to this colour set, so loading another scheme into it is enough;
    // the next paint uses the new colours.
    ASSERT_TRUE(colours.LoadScheme(scheme)) << scheme;
    const COLORREF fill = colours.GetColor(kQuoteClrSubTitleFill);
    const int area = heading.Width() * heading.Height();
    // A name in the fill's own colour would leave the whole row in one colour. The 20 pixels of
    // slack mean that a stray pixel or two does not pass for a name.
    EXPECT_LT(PaintedPixels(fill, heading), area - 20) << "scheme " << scheme << ": the name is drawn in the fill";
  }
}

TEST_F(GridPaneFixture, AKBarNeedsTwoDifferentPriceLimits) {
  const COLORREF rise = colours.GetColor(kQuoteClrKBarRise);
  // The candle is found by its colour alone, so that colour must not appear in the cell's ground.
  ASSERT_NE(rise, colours.GetColor(kQuoteClrStripe));
  ASSERT_NE(rise, colours.GetColor(kQuoteClrBackground));
  struct Row {
    int upper, lower;
    bool candle;
  };
  // With 66000 and 54000 there is a range to place the candle in. One missing limit, or 60000 for
  // both, leaves none, and no candle is drawn although the day's values are present.
  const Row kRows[] = {{66000, 54000, true}, {kQuoteMissing, 54000, false}, {66000, kQuoteMissing, false},
                       {60000, 60000, false}};
  for (const Row& row : kRows) {
    CStockKey* key = GetEntryStockKey(0);
    ASSERT_NE(key, nullptr);
    // The key comes from the pool that the owner also answers from, so the limits set here are the
    // ones the grid sees.
    key->SetField(kFieldLimitUp, row.upper);
    key->SetField(kFieldLimitDown, row.lower);
    // Opens at 57000 and closes at 63000, higher, so the candle takes the rise colour.
    kbars[0] = {57000, 64000, 56000, 63000};  // a rising day
    ShowRows({SymbolRow(0)});
    CRect rowRect;
    CGridColumn column;
    ASSERT_TRUE(grid.GetRowRect(0, &rowRect));
    ASSERT_TRUE(grid.GetColumnInfo(3, &column));
    // Joins the column's left and right with the row's top and bottom, so a rise-coloured pixel
    // elsewhere in the row is not counted.
    const CRect cell(column.rect.left, rowRect.top, column.rect.right, rowRect.bottom);
    EXPECT_EQ(PaintedPixels(rise, cell) > 0, row.candle) << row.upper << "/" << row.lower;
  }
}

TEST_F(GridPaneFixture, TheCursorStandsOnlyOnSymbolRows) {
  ShowRows({SymbolRow(0), HeadingRow(1, "Heading"), SymbolRow(1), SymbolRow(2)});
  // All four rows must fit on the page; otherwise the moves below would depend on scrolling.
  ASSERT_GE(grid.GetShownRowCount(), 4);
  grid.SetCursorShown(FALSE);
  // The call reports success even though nothing moves, so the return value alone does not tell
  // where the cursor is.
  EXPECT_TRUE(grid.SetCursorRow(2));
  EXPECT_EQ(grid.GetCursorRow(), -1) << "a hidden cursor does not move";
  grid.SetCursorShown(TRUE);
  EXPECT_TRUE(grid.SetCursorRow(1));
  EXPECT_EQ(grid.GetCursorRow(), 2) << "moving down over a heading goes on down";
  // The same target as before, but the cursor now stands on row 2, below the heading. The side it
  // comes from decides the way on, so it lands on 0.
  EXPECT_TRUE(grid.SetCursorRow(1));
  EXPECT_EQ(grid.GetCursorRow(), 0) << "moving up over a heading goes on up";
  struct Step {
    bool down;
    BOOL moved;
    int row;
  };
  // Symbols stand on rows 0, 2 and 3. Down from 0 skips the heading to 2, then goes to 3, and the
  // next step returns FALSE and stays. Going up mirrors this: 2, then 0, then no move.
  const Step kSteps[] = {{true, TRUE, 2}, {true, TRUE, 3}, {true, FALSE, 3}, {false, TRUE, 2},
                         {false, TRUE, 0}, {false, FALSE, 0}};
  for (const Step& step : kSteps) {
    EXPECT_EQ(step.down ? grid.CursorDown() : grid.CursorUp(), step.moved);
    EXPECT_EQ(grid.GetCursorRow(), step.row);
  }
  // Past the last row there is nothing to skip to, so the call fails and, unlike a failed step,
  // also hides the cursor.
  EXPECT_FALSE(grid.SetCursorRow(40));
  EXPECT_FALSE(grid.IsCursorShown()) << "a row outside the page hides the cursor";
}

TEST_F(GridPaneFixture, HeaderTitlesThatDoNotFitBecomeDots) {
  ShowRows({SymbolRow(0)});
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // The least room for a title is measured as one wide character with the dots.
  const int least = font->CalcTextSize(&dc, "國...").cx;
  const int title = font->CalcTextSize(&dc, "Price").cx;
  // The K-bar column is measured by this text whatever title it is given, so "K" turns to dots one
  // pixel below the width of "K棒", though "K" itself would still fit.
  const int kbar = font->CalcTextSize(&dc, "K棒").cx;
  struct Row {
    const char* text;
    int field;
    int width;
    const char* shown;
  };
  // The first width is the larger of the two limits, so "Price" passes both. One pixel less than
  // the title's own width gives dots.
  const Row kRows[] = {
      {"Price", 48, std::max(least, title), "Price"}, {"Price", 48, title - 1, "..."},
      {"P", 48, least - 1, "..."},  // narrower than the least room: dots even for a short title
      {"K", kQuoteFieldKBar, kbar, "K"},  {"K", kQuoteFieldKBar, kbar - 1, "..."},
  };
  for (const Row& row : kRows)
    EXPECT_EQ(grid.FitHeaderTitle(dc, row.text, row.field, row.width), row.shown) << row.text << " in " << row.width;
}

TEST_F(GridPaneFixture, GridLinesFollowTheLineType) {
  ShowRows({SymbolRow(0), SymbolRow(1), SymbolRow(2)});
  // The line type is kept in the system parameters and not in the grid, so the test cannot run
  // without them.
  ASSERT_NE(g_pSysParam, nullptr);
  struct Row {
    int type;
    bool any;
  };
  const Row kRows[] = {{0, false}, {1, true}, {2, true}};
  int vertical = 0;
  for (const Row& row : kRows) {
    g_pSysParam->SetGridLineType(row.type);
    const int lines = PaintedPixels(kQuoteGridLineColor);
    EXPECT_EQ(lines > 0, row.any) << row.type;
    // Kept for the check after the loop, which needs the count for type 2 alone.
    if (row.type == 2) vertical = lines;
    // The columns are 340 pixels wide, so a line under each of the three rows gives about 1020
    // pixels, above the 900 asked for.
    if (row.type == 1) { EXPECT_GT(lines, 3 * 300) << "horizontal lines under every row"; }
  }
  // Lines between columns only must stay below the same 900, which tells the two types apart
  // without fixing exact positions.
  EXPECT_LT(vertical, 3 * 300) << "type 2 draws no horizontal lines";
}

}  // namespace

namespace {

// Symbol rows named by their ids, as the pane builds them.
QuoteRow NamedRow(int entry, const std::string& id) { return QuoteRow{entry, entry, 0, id, ""}; }

// The points of the grid's client area where the alert manager finds a mark.
int AlertMarkHits(CQuoteGrid& grid) {
  // Asks at every point of the 400 by 300 client area. Each hit adds one, so the sum is the area
  // in pixels over which a mark answers.
  int hits = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) hits += GetIZRSymbolAlertMgr()->HitTest(grid.GetSafeHwnd(), CPoint(x, y), nullptr);
  return hits;
}

TEST_F(GridPaneFixture, AlertMarksAreDroppedOnANewTopRowAndForgottenWithTheWindow) {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  // Only the first symbol gets an alert, so the test can tell a registered square from one that
  // answers the mouse.
  alerts->AddSymbolAlert("2330.TW", {"AL000134.TW", "漲幅超過5%", 1});
  ShowRows({NamedRow(0, ids[0]), NamedRow(1, ids[1]), NamedRow(2, ids[2])});
  const HWND hwnd = grid.GetSafeHwnd();
  // Squares are registered while name cells are painted, so this paint is needed and its count is
  // of no interest.
  PaintedPixels(0);
  EXPECT_TRUE(alerts->IsRegistered(hwnd));
  EXPECT_EQ(alerts->GetSquareCount(hwnd), 3) << "every name cell registers its symbol";
  // The square is two pixels lower than the row. The hits equal exactly one square's area,
  // although three squares are registered.
  const int side = grid.GetRowHeight() - 2;
  EXPECT_EQ(AlertMarkHits(grid), side * side) << "one square of the text's height, only the symbol with alerts";

  // Scrolling makes the old positions wrong, so the squares go at once. The window itself stays
  // registered, and the next paint fills in entries 1 and 2.
  grid.SetTopRow(1);
  EXPECT_EQ(alerts->GetSquareCount(hwnd), 0);
  EXPECT_EQ(AlertMarkHits(grid), 0);
  EXPECT_TRUE(alerts->IsRegistered(hwnd));
  PaintedPixels(0);
  EXPECT_EQ(alerts->GetSquareCount(hwnd), 2) << "the rows from the new top row register again";

  // The handle was saved above because the grid no longer gives it once the window is gone.
  grid.DestroyWindow();
  EXPECT_FALSE(alerts->IsRegistered(hwnd));
  // The alerts belong to the manager and not to the window, so they would still be there for the
  // next test.
  alerts->ClearAllAlerts();
}

TEST_F(GridPaneFixture, ANewListForgetsTheAlertMarks) {
  ShowRows({NamedRow(0, ids[0])});
  PaintedPixels(0);
  const HWND hwnd = grid.GetSafeHwnd();
  EXPECT_TRUE(GetIZRSymbolAlertMgr()->IsRegistered(hwnd));
  // Setting the list it already has is no change and must not cost the marks; only a different
  // list, here none, drops the window from the manager.
  grid.SetList(list);
  EXPECT_TRUE(GetIZRSymbolAlertMgr()->IsRegistered(hwnd)) << "the same list keeps them";
  grid.SetList(nullptr);
  EXPECT_FALSE(GetIZRSymbolAlertMgr()->IsRegistered(hwnd));
}

}  // namespace

namespace {

// A grid whose parent keeps its notifications, and the symbols the link clicks choose.
class GridInteractionTest : public GridPaneFixture {
 protected:
  // The second grid shares the owner, list and colours of the first, so owner calls from either
  // would land in the same vectors. It has its own parent to record notifications.
  void SetUp() override {
    GridPaneFixture::SetUp();
    ASSERT_TRUE(host.CreateEx(0, "GridHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr,
                              0));
    ASSERT_TRUE(linkGrid.Create(this, &host, CRect(0, 0, 400, 300), 8051));
    linkGrid.SetColorSet(&colours);
    linkGrid.SetList(list);
    linkGrid.SetupColumns({70, 90, 80, 40, 60});
    // Row and entry numbers differ from here on: row 1 is the heading and row 2 holds entry 1, so
    // clicks on row 2 yield ids[1].
    const std::vector<QuoteRow> rows = {NamedRow(0, ids[0]), HeadingRow(1, "Heading"), NamedRow(1, ids[1])};
    linkGrid.SetRows(rows, 3);
    linkGrid.SetRowCount(3);
    linkGrid.SetTopRow(0);
  }
  // Undoes SetUp backwards: the grid goes before its parent, and both go before the base fixture
  // releases the list they use.
  void TearDown() override {
    linkGrid.DestroyWindow();
    host.DestroyWindow();
    GridPaneFixture::TearDown();
  }
  void OnSymbolChosen(const std::string& symbol, const std::string&) override { chosen.push_back(symbol); }
  void OnRowDoubleClicked(const std::string& symbol, BOOL) override { doubleClicked.push_back(symbol); }
  void OpenSymbolLink(CStockKey* key) override { opened.push_back(key != nullptr ? key->GetSymbolID() : "null"); }
  void OnRowContextMenu(CWnd*, CPoint, int row, CPoint screen, int field) override {
    menus.push_back({row, field});
    menuCorner = screen;
  }
  // A null toolCursor means that no pane is being picked. A test sets any cursor to play the
  // page's picking mode.
  BOOL GetToolCursor(HCURSOR* cursor) override {
    if (toolCursor != nullptr) *cursor = toolCursor;
    return toolCursor != nullptr;
  }
  BOOL IsInPageView() override { return inPageView; }
  LRESULT Mouse(UINT message, CPoint point) {
    // SendMessage returns after the grid has handled the message, so the result can be checked on
    // the next line. Only a press carries the button flag.
    return linkGrid.SendMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(point.x, point.y));
  }
  CPoint Centre(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  int RowClicks() {
    // Row clicks are counted over the whole test and never reset, so later checks expect the
    // running total.
    return static_cast<int>(std::count(host.received.begin(), host.received.end(), GRID_NOTIFY_ROW_CLICK));
  }
  // The grid's parent: its notifications, and the context menus the grid passes on.
  class Host : public CRecordingWnd {
   public:
    Host() : CRecordingWnd(WM_NOTIFY) {}
    int contextMenus = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      // Counts the menu messages that the grid lets through to its parent, then hands them on to
      // the recording window.
      if (message == WM_CONTEXTMENU) ++contextMenus;
      return CRecordingWnd::WindowProc(message, wParam, lParam);
    }
  };
  Host host;
  CQuoteGrid linkGrid;
  std::vector<std::string> chosen;
  std::vector<std::string> doubleClicked;
  std::vector<std::string> opened;
  std::vector<std::pair<int, int>> menus;
  CPoint menuCorner;
  HCURSOR toolCursor = nullptr;
  BOOL inPageView = TRUE;
};

TEST_F(GridInteractionTest, LinkCellsUnderlineOnlyUnderTheirText) {
  struct Case {
    int row, column;
    bool link;
  };
  // Columns: code and name (fixed), price, K-bar, alert; row 1 is a heading.
  for (const Case& c : {Case{0, 0, true}, Case{0, 1, true}, Case{0, 2, false}, Case{0, 3, false},
                        Case{1, 0, false}, Case{2, 1, true}}) {
    // Only the fixed columns of symbol rows are links. An empty rectangle is how the grid says
    // that a cell has none.
    EXPECT_EQ(linkGrid.GetLinkTextRect(c.row, c.column).IsRectEmpty(), !c.link) << c.row << "," << c.column;
  }
  const CRect name = linkGrid.GetLinkTextRect(0, 1);
  CRect cell;
  ASSERT_TRUE(linkGrid.GetCellRect(0, 1, &cell));
  // Without this gap the point two pixels inside the right edge would lie on the text, and the
  // check for leaving the link would prove nothing.
  ASSERT_LT(name.right, cell.right - 2) << "the name is narrower than its cell";
  int row = -1, column = -1;
  Mouse(WM_MOUSEMOVE, Centre(name));
  ASSERT_TRUE(linkGrid.GetHoverCell(&row, &column));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 1);
  Mouse(WM_MOUSEMOVE, CPoint(cell.right - 2, Centre(name).y));
  EXPECT_FALSE(linkGrid.GetHoverCell(nullptr, nullptr)) << "off the text, still in the cell";

  // The header column under the mouse is hot until the mouse leaves.
  CRect header;
  ASSERT_TRUE(linkGrid.GetColumnRect(2, &header));
  // Two pixels from the top is within the header, above the first row.
  Mouse(WM_MOUSEMOVE, CPoint(Centre(header).x, 2));
  EXPECT_EQ(linkGrid.GetHotHeaderColumn(), 2);
  Mouse(WM_MOUSEMOVE, Centre(name));
  EXPECT_EQ(linkGrid.GetHotHeaderColumn(), -1);
  // The last move was on the name again, so there is a hovered cell for the leave message to
  // clear.
  linkGrid.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(linkGrid.GetHoverCell(nullptr, nullptr));

  // One fixed column: the name is a link no more.
  linkGrid.SetFixedColumns(1);
  // The link follows the number of fixed columns and not the field: with one fixed column only the
  // code stays a link.
  EXPECT_TRUE(linkGrid.GetLinkTextRect(0, 1).IsRectEmpty());
  EXPECT_FALSE(linkGrid.GetLinkTextRect(0, 0).IsRectEmpty());
}

TEST_F(GridInteractionTest, ClicksChooseLinkedSymbolsAndOnlyLinksNotifyTheRow) {
  CRect price;
  ASSERT_TRUE(linkGrid.GetCellRect(0, 2, &price));
  Mouse(WM_LBUTTONDOWN, Centre(price));
  EXPECT_EQ(RowClicks(), 0) << "a price cell only moves the focus";
  EXPECT_TRUE(chosen.empty());

  const CRect code = linkGrid.GetLinkTextRect(0, 0);
  // The move has to come first, since a press counts as a link click only on the cell that is
  // already hovered.
  Mouse(WM_MOUSEMOVE, Centre(code));
  Mouse(WM_LBUTTONDOWN, Centre(code));
  EXPECT_EQ(chosen, std::vector<std::string>{ids[0]});
  EXPECT_EQ(RowClicks(), 1);

  // A name cell that is not hovered (the mouse is elsewhere) is no link click either.
  const CRect name = linkGrid.GetLinkTextRect(2, 1);
  // Takes the hover away from the code cell. The press is then sent on the name without a move
  // over it, so neither count goes up.
  Mouse(WM_MOUSEMOVE, Centre(price));
  Mouse(WM_LBUTTONDOWN, Centre(name));
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_EQ(RowClicks(), 1);

  // A symbol the market does not know is not chosen.
  CQuoteStore::Clear();
  // The name is hovered this time, so the emptied store is the only thing left that can stop the
  // choice.
  Mouse(WM_MOUSEMOVE, Centre(name));
  Mouse(WM_LBUTTONDOWN, Centre(name));
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(GridInteractionTest, ADoubleClickHandsASymbolRowsSymbolOnButNotAHeadings) {
  CRect price, heading, second;
  ASSERT_TRUE(linkGrid.GetCellRect(0, 2, &price));
  ASSERT_TRUE(linkGrid.GetCellRect(1, 2, &heading));
  ASSERT_TRUE(linkGrid.GetCellRect(2, 0, &second));
  // No mouse move precedes these, so no link is hovered, and the column does not matter. Of the
  // four, the heading and the point below the rows have no symbol, which leaves the symbols of
  // rows 0 and 2.
  Mouse(WM_LBUTTONDBLCLK, Centre(price));
  Mouse(WM_LBUTTONDBLCLK, Centre(heading));
  Mouse(WM_LBUTTONDBLCLK, Centre(second));
  Mouse(WM_LBUTTONDBLCLK, CPoint(399, 299));  // below the rows
  EXPECT_EQ(doubleClicked, (std::vector<std::string>{ids[0], ids[1]}));
}

TEST_F(GridInteractionTest, TheAlertManagerFollowsTheMouseAndTakesNameClicks) {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  alerts->AddSymbolAlert(ids[0], {"AL000134.TW", "x", 1});
  std::vector<std::string> clicked;
  std::vector<CPoint> clickedAt;
  // The handler holds references to locals of this test, so it must be taken out again before the
  // test returns.
  alerts->SetClickHandler([&](HWND wnd, const std::string& s, CPoint point) {
    EXPECT_EQ(wnd, grid.GetSafeHwnd());
    clicked.push_back(s);
    clickedAt.push_back(point);
  });
  // This test works on the first grid, not on linkGrid; its rows have to carry the symbol ids for
  // the name cells to register.
  ShowRows({NamedRow(0, ids[0]), NamedRow(1, ids[1])});
  PaintedPixels(0);
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(0, 1, &cell));
  // The mark sits at the right end of the name cell, so a point four pixels from the edge at half
  // height hits it.
  const CPoint mark(cell.right - 4, (cell.top + cell.bottom) / 2);
  auto mouse = [&](UINT message, CPoint point) { grid.SendMessage(message, 0, MAKELPARAM(point.x, point.y)); };
  mouse(WM_MOUSEMOVE, mark);
  EXPECT_EQ(alerts->GetHotSymbol(grid.GetSafeHwnd()), ids[0]);
  grid.SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(alerts->GetHotSymbol(grid.GetSafeHwnd()), "");
  // The hot symbol was cleared just before, so the manager takes the press by its position and
  // needs no move first.
  mouse(WM_LBUTTONDOWN, mark);
  EXPECT_EQ(clicked, std::vector<std::string>{ids[0]});
  EXPECT_EQ(clickedAt, std::vector<CPoint>{mark});

  // A click below the rows drops the squares.
  mouse(WM_LBUTTONDOWN, CPoint(200, 290));
  EXPECT_EQ(alerts->GetSquareCount(grid.GetSafeHwnd()), 0);
  alerts->SetClickHandler(nullptr);
  alerts->ClearAllAlerts();
}

TEST_F(GridInteractionTest, ADoubleClickOnALinkOpensItsSymbolWithTheList) {
  CRect price;
  ASSERT_TRUE(linkGrid.GetCellRect(0, 2, &price));
  const CRect code = linkGrid.GetLinkTextRect(2, 0);
  Mouse(WM_MOUSEMOVE, Centre(code));
  // Row 2 is entry 1, so the opened symbol is ids[1]. The row's symbol is handed on as well, which
  // is why it stands first in doubleClicked below.
  Mouse(WM_LBUTTONDBLCLK, Centre(code));
  EXPECT_EQ(opened, std::vector<std::string>{ids[1]});
  // A double click on a cell that is no hovered link opens nothing, though the row's symbol is handed on.
  Mouse(WM_MOUSEMOVE, Centre(price));
  Mouse(WM_LBUTTONDBLCLK, Centre(price));
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(doubleClicked, (std::vector<std::string>{ids[1], ids[0]}));
}

TEST_F(GridInteractionTest, OutsideAPageViewOrWhileThePagePicksAPaneLinksStayQuiet) {
  struct Case {
    BOOL inPage;
    bool picking;
    bool hover;
  };
  // Which cursor it is does not matter to the test; any handle that is not null tells the grid
  // that picking is on.
  HCURSOR picking = LoadCursor(nullptr, IDC_CROSS);
  const CRect code = linkGrid.GetLinkTextRect(0, 0);
  CRect header;
  ASSERT_TRUE(linkGrid.GetColumnRect(2, &header));
  for (const Case& c : {Case{TRUE, false, true}, Case{FALSE, false, false}, Case{TRUE, true, false}}) {
    inPageView = c.inPage;
    toolCursor = c.picking ? picking : nullptr;
    // Clears the hover left by the case before, so a case that expects none cannot pass or fail on
    // old state.
    linkGrid.SendMessage(WM_MOUSELEAVE, 0, 0);
    Mouse(WM_MOUSEMOVE, Centre(code));
    EXPECT_EQ(linkGrid.GetHoverCell(nullptr, nullptr) != FALSE, c.hover) << c.inPage << c.picking;
    Mouse(WM_MOUSEMOVE, CPoint(Centre(header).x, 2));
    // The header follows the same rule as the links: outside a page view or while picking, no
    // column turns hot.
    EXPECT_EQ(linkGrid.GetHotHeaderColumn() == 2, c.hover) << c.inPage << c.picking;
  }
}

TEST_F(GridInteractionTest, ARightClickOnALinkOpensTheRowMenuElseThePaneHearsIt) {
  auto rightClick = [&](CPoint client) {
    // The context menu message carries screen coordinates, so the client point is converted before
    // it is sent.
    CPoint screen = client;
    ClientToScreen(linkGrid.GetSafeHwnd(), &screen);
    linkGrid.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(linkGrid.GetSafeHwnd()),
                         MAKELPARAM(screen.x, screen.y));
  };
  const CRect name = linkGrid.GetLinkTextRect(2, 1);
  CRect cell;
  ASSERT_TRUE(linkGrid.GetCellRect(2, 1, &cell));
  // As with a press, the link must be hovered before the right click for the row menu to open.
  Mouse(WM_MOUSEMOVE, Centre(name));
  rightClick(Centre(name));
  ASSERT_EQ(menus, (std::vector<std::pair<int, int>>{{2, 2}})) << "row 2 of the rows, the name field";
  EXPECT_EQ(host.contextMenus, 0) << "the row menu is all that happens";
  // The menu opens at the lower left corner of the cell, in screen coordinates, wherever in the
  // text the mouse was.
  CPoint corner(cell.left, cell.bottom);
  ClientToScreen(linkGrid.GetSafeHwnd(), &corner);
  EXPECT_EQ(menuCorner, corner);

  CRect header;
  ASSERT_TRUE(linkGrid.GetColumnRect(2, &header));
  rightClick(CPoint(Centre(header).x, 2));
  // The grid remembers the header column for the menu that the pane shows afterwards. The right
  // click on the price cell below must reset it to -1, or the old column would still be reported.
  EXPECT_TRUE(linkGrid.IsMenuOnHeader());
  EXPECT_EQ(linkGrid.GetMenuHeaderColumn(), 2);
  CRect price;
  ASSERT_TRUE(linkGrid.GetCellRect(0, 2, &price));
  rightClick(Centre(price));
  EXPECT_FALSE(linkGrid.IsMenuOnHeader());
  EXPECT_EQ(linkGrid.GetMenuHeaderColumn(), -1);
  EXPECT_EQ(menus.size(), 1u) << "only the hovered link opens the row menu";
  EXPECT_EQ(host.contextMenus, 2) << "the header and the price cell pass the menu on to the pane";
}

}  // namespace

