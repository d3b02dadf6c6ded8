// A fill grid of the match grids drawing its rows from the shared ring: every pixel covered, a trade at the day's
// limit up shows its price on the limit-up block in the limit-up text colour, one at the limit down on the
// limit-down block, and others in the colour of their rise or fall.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorIndex.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/MatchGrid.h"
#include "controls/MatchGridShowBuffer.h"
#include "controls/StockValueFormat.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;
constexpr int kLimitUp = 6600;
constexpr int kLimitDown = 5400;

std::unique_ptr<MatchGridItem> Trade(int price, int change) {
  auto record = std::make_unique<MatchGridItem>();
  record->symbolId = "2330.TW";
  record->limitUp = kLimitUp;
  record->limitDown = kLimitDown;
  record->fields = {{kFieldLast, price, std::to_string(price / 100) + ".00"},
                    {kFieldChange, change, std::to_string(change / 100) + ".00"},
                    {kFieldReference, price - change, std::string()}};
  return record;
}

}  // namespace

TEST(MatchGridTest, APriceAtALimitStandsOnTheLimitsBlockInTheLimitsTextColour) {
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
  CColorSet colors;
  ASSERT_TRUE(colors.LoadScheme(0));
  struct Row {
    const char* name;
    int price, change;
    int back, text;  // colour-table entries: the block behind the price (-1 none) and a colour of its text
  };
  const Row kRows[] = {
      {"at the limit up", kLimitUp, 600, CLR_LIMIT_UP_BACK, CLR_LIMIT_UP},
      {"a rise", 6100, 100, -1, CLR_UP},
      {"at the limit down", kLimitDown, -600, CLR_LIMIT_DOWN_BACK, CLR_LIMIT_DOWN},
      {"a fall", 5900, -100, -1, CLR_DOWN},
  };
  CMatchGridShowBuffer ring;
  ring.Reset(static_cast<int>(std::size(kRows)));
  std::vector<int> slots;
  for (const Row& row : kRows) slots.push_back(ring.Put(Trade(row.price, row.change)));

  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "MatchGridFrame", "Matches", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(0, 0, kWidth, kHeight), nullptr, 0));
  CMatchGrid grid;
  ASSERT_EQ(grid.Create(&frame, CRect(0, 0, kWidth, kHeight), 9032), 0);
  const CFontRef font = CFontMgr2::CreateFontRef("DejaVu Sans Mono", 14, FALSE);
  ASSERT_TRUE(font);
  grid.SetupFonts(font, font);
  grid.SetColorSet(&colors);
  grid.AddColumn("Price", kWidth / 2);
  grid.SetColumnFields({kFieldLast});
  grid.SetSlotTable(&slots);
  grid.SetShowBuffer(&ring);
  grid.UpdateLayout();
  ASSERT_GE(grid.GetVisibleRowCount(0), static_cast<int>(std::size(kRows)));

  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight));
  dc.SelectObject(&bitmap);
  // The grid covers every pixel it paints (the window system paints nothing under it): none of this stays.
  constexpr COLORREF kUnder = RGB(255, 0, 255);
  dc.FillSolidRect(CRect(0, 0, kWidth, kHeight), kUnder);
  grid.Paint(dc);
  int uncovered = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) uncovered += dc.GetPixel(x, y) == kUnder ? 1 : 0;
  EXPECT_EQ(uncovered, 0);
  // The title stands on the header's face in a frame lit at the top left.
  CRect title;
  ASSERT_TRUE(grid.GetColumnRect(0, &title));
  ASSERT_GT(title.Height(), 2);
  EXPECT_EQ(dc.GetPixel(title.left, title.top), colors.GetColor(CMatchGrid::kClrHeaderLight));
  EXPECT_EQ(dc.GetPixel(title.right - 1, title.bottom - 1), colors.GetColor(CMatchGrid::kClrHeaderDark));
  EXPECT_EQ(dc.GetPixel(title.left + 1, title.top + 1), colors.GetColor(CMatchGrid::kClrHeaderFace));
  for (size_t r = 0; r < std::size(kRows); ++r) {
    const Row& row = kRows[r];
    SCOPED_TRACE(row.name);
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(static_cast<int>(r), 0, &cell));
    int back = 0, text = 0, limitBlocks = 0;
    for (int y = cell.top; y < cell.bottom; ++y)
      for (int x = cell.left; x < cell.right; ++x) {
        const COLORREF pixel = dc.GetPixel(x, y);
        back += row.back >= 0 && pixel == colors.GetColor(row.back) ? 1 : 0;
        text += pixel == colors.GetColor(row.text) ? 1 : 0;
        limitBlocks += pixel == colors.GetColor(CLR_LIMIT_UP_BACK) || pixel == colors.GetColor(CLR_LIMIT_DOWN_BACK);
      }
    EXPECT_GT(text, 0) << "the price's text colour";
    if (row.back >= 0) EXPECT_GT(back, cell.Width() * cell.Height() / 2) << "the block fills the cell";
    else EXPECT_EQ(limitBlocks, 0) << "no limit block";
  }
  grid.DestroyWindow();
  frame.DestroyWindow();
}

// A cell too narrow for the shortest cut text of its kind shows only "...": a name wider than "國8..." in a cell no
// wider than that, a value wider than "8..." likewise, a change in any cell narrower than "8..."; texts that fit,
// and cells wider than the cut, keep their text. A title shows "..." once its cell, a pixel in from each side, is no
// wider than "國...".
TEST(MatchGridTest, ACellTooNarrowForTheShortestCutShowsOnlyTheDots) {
  const CFontRef text = CFontMgr2::CreateFontRef("DejaVu Sans", 14, FALSE);
  const CFontRef digit = CFontMgr2::CreateFontRef("DejaVu Sans Mono", 14, FALSE);
  ASSERT_TRUE(text);
  ASSERT_TRUE(digit);
  CMatchGrid grid;
  grid.SetupFonts(text, digit);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  const int textCut = static_cast<int>(digit->CalcTextSize(&dc, "國8...").cx);
  const int valueCut = static_cast<int>(digit->CalcTextSize(&dc, "8...").cx);
  const int titleCut = static_cast<int>(text->CalcTextSize(&dc, "國...").cx);
  ASSERT_GT(textCut, valueCut);
  const std::string name = "台灣積體電路製造";
  struct Row {
    const char* name;
    int field;
    std::string text;
    int width;
    std::string shown;
  };
  const Row kRows[] = {
      {"a long name at the cut", kFieldName, name, textCut, "..."},
      {"a long name a pixel wider", kFieldName, name, textCut + 1, name},
      {"a short name in a narrow cell", kFieldName, "台", textCut - 4, "台"},
      {"a price at the cut", kFieldLast, "1234.50", valueCut, "..."},
      {"a price a pixel wider", kFieldLast, "1234.50", valueCut + 1, "1234.50"},
      {"a one-digit volume in a narrow cell", kTickFieldVolume, "5", valueCut - 2, "5"},
      {"a change narrower than the cut", kFieldChange, "1.5", valueCut - 1, "..."},
      {"a change at the cut", kFieldChange, "1.5", valueCut, "1.5"},
      {"no text", kFieldName, "", 1, ""},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(grid.FitCellText(dc, row.field, row.text, row.width), row.shown);
  }
  EXPECT_EQ(grid.FitTitle(dc, "成交價", titleCut + 2), "...");
  EXPECT_EQ(grid.FitTitle(dc, "成交價", titleCut + 3), "成交價");
}

namespace {

// A record as the buffers make it, with the fields a case sets.
std::unique_ptr<MatchGridItem> Record(int type, std::vector<MatchGridItem::Field> fields) {
  auto record = std::make_unique<MatchGridItem>();
  record->symbolId = "2330.TW";
  record->symbolType = type;
  record->limitUp = kLimitUp;
  record->limitDown = kLimitDown;
  record->fields = std::move(fields);
  return record;
}

struct GridWorld {
  CColorSet colors;
  CWnd frame;
  CMatchGrid grid;
  CMatchGridShowBuffer ring;
  std::vector<int> slots;

  void Make(int width, int height) {
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
    ASSERT_TRUE(colors.LoadScheme(0));
    ASSERT_TRUE(frame.CreateEx(0, "MatchGridFrame", "Matches", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(0, 0, width, height), nullptr, 0));
    ASSERT_EQ(grid.Create(&frame, CRect(0, 0, width, height), 9032), 0);
    const CFontRef font = CFontMgr2::CreateFontRef("DejaVu Sans Mono", 14, FALSE);
    ASSERT_TRUE(font);
    grid.SetupFonts(font, font);
    grid.SetColorSet(&colors);
  }
  ~GridWorld() {
    if (grid.GetSafeHwnd() != nullptr) grid.DestroyWindow();
    if (frame.GetSafeHwnd() != nullptr) frame.DestroyWindow();
  }
};

}  // namespace

// Each field's text and colours as the cell draws them, from the record alone: prices against the trade's
// reference and limits, quantities by the trade's side or the comparison quantity, changes by their sign.
TEST(MatchGridTest, ACellsTextAndColoursFollowItsFieldsRules) {
  const int m = kMissingInt;
  const int kRef = 6000;
  struct Row {
    const char* name;
    int type;
    std::vector<MatchGridItem::Field> fields;
    int field;
    std::string text;
    int colour;  // colour-table entry of the text
    int back;    // of the block behind it, -1 none
    int direction;
  };
  const Row kRows[] = {
      {"at the limit up above the reference", 1, {{kFieldLast, kLimitUp, "66.00"}, {kFieldReference, kRef, ""}},
       kFieldLast, "66.00", CLR_LIMIT_UP, CLR_LIMIT_UP_BACK, 0},
      {"at the limit down", 1, {{kFieldLast, kLimitDown, "54.00"}, {kFieldReference, kRef, ""}}, kFieldLast, "54.00",
       CLR_LIMIT_DOWN, CLR_LIMIT_DOWN_BACK, 0},
      {"above the reference", 1, {{kFieldLast, 6100, "61.00"}, {kFieldReference, kRef, ""}}, kFieldLast, "61.00",
       CLR_UP, -1, 0},
      {"below the reference", 1, {{kFieldLast, 5900, "59.00"}, {kFieldReference, kRef, ""}}, kFieldLast, "59.00",
       CLR_DOWN, -1, 0},
      {"at the reference", 1, {{kFieldLast, kRef, "60.00"}, {kFieldReference, kRef, ""}}, kFieldLast, "60.00",
       CMatchGrid::kClrUnchanged, -1, 0},
      {"without a reference", 1, {{kFieldLast, 6100, "61.00"}}, kFieldLast, "61.00", CMatchGrid::kClrUnchanged, -1, 0},
      {"a missing price", 1, {{kFieldLast, m, ""}, {kFieldReference, kRef, ""}}, kFieldLast, "--", CLR_TEXT, -1, 0},
      {"the time", 1, {{kTickFieldTime, 3725, "01:02:05"}}, kTickFieldTime, "01:02:05", CMatchGrid::kClrUnchanged, -1,
       0},
      {"a rise", 1, {{kFieldChange, 100, "1.00"}}, kFieldChange, "1.00", CLR_UP, -1, 1},
      {"a fall's ratio", 1, {{kFieldChangeRatio, -100, "-1.64%"}}, kFieldChangeRatio, "-1.64%", CLR_DOWN, -1, -1},
      {"no change", 1, {{kFieldChange, 0, "0.00"}}, kFieldChange, "0.00", CLR_TEXT, -1, 0},
      {"a missing change", 1, {{kFieldChange, m, "--"}}, kFieldChange, "--", CLR_TEXT, -1, 0},
      {"bought at the ask", 1, {{kTickFieldVolume, 12, "12"}, {kTickFieldSide, m, "1"}}, kTickFieldVolume, "12",
       CLR_UP, -1, 0},
      {"sold at the bid", 1, {{kTickFieldVolume, 12, "12"}, {kTickFieldSide, m, "2"}}, kTickFieldVolume, "12",
       CLR_DOWN, -1, 0},
      {"between the two", 1, {{kTickFieldVolume, 12, "12"}, {kTickFieldSide, m, "0"}}, kTickFieldVolume, "12",
       CMatchGrid::kClrUnchanged, -1, 0},
      // "*": the index's quantity in its own units, as the value formatting writes it.
      {"an index above its comparison", 2, {{kTickFieldVolume, 12, "12"}, {kFieldPreviousPrice, 5, ""}},
       kTickFieldVolume, "*", CLR_UP, -1, 0},
      {"an index below its comparison", 2, {{kTickFieldVolume, 4, "4"}, {kFieldPreviousPrice, 5, ""}},
       kTickFieldVolume, "*", CLR_DOWN, -1, 0},
      {"a quantity of nothing", 1, {{kTickFieldVolume, 0, "0"}}, kTickFieldVolume, "0", CLR_TEXT, -1, 0},
      {"a withheld quantity", 16, {{kTickFieldVolume, m, "--"}}, kTickFieldVolume, "--", CLR_TEXT, -1, 0},
      {"the day's volume in the unchanged colour", 1, {{kFieldTotalVolume, 40, "40"}, {kTickFieldSide, m, "1"}},
       kFieldTotalVolume, "40", CMatchGrid::kClrUnchanged, -1, 0},
      {"the symbol id without its exchange", 1, {}, kFieldSymbolID, "2330", -2, -1, 0},
      {"a name", 1, {{kFieldName, m, "台積電"}}, kFieldName, "台積電", -2, -1, 0},
      {"an empty name shows the id", 1, {{kFieldName, m, ""}}, kFieldName, "2330", -2, -1, 0},
      {"an exchange the table lacks", 1, {{MatchGridItem::kFieldExchange, m, ""}}, MatchGridItem::kFieldExchange, "--",
       CLR_TEXT, -1, 0},
  };
  GridWorld w;
  w.Make(kWidth, kHeight);
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    w.ring.Reset(1);
    w.slots = {w.ring.Put(Record(row.type, row.fields))};
    w.grid.ClearColumns();
    w.grid.AddColumn("c", kWidth / 2);
    w.grid.SetColumnFields({row.field});
    w.grid.SetSlotTable(&w.slots);
    w.grid.SetShowBuffer(&w.ring);
    w.grid.UpdateLayout();
    CMatchGrid::CellLook look;
    ASSERT_TRUE(w.grid.GetCellLook(0, 0, look));
    std::string text = row.text;
    if (text == "*") {
      text.clear();
      FormatStockValue("2330.TW", row.type, 0, text, row.fields.front().value, kTickFieldVolume, 30000, 1, nullptr,
                       FALSE);
    }
    EXPECT_EQ(look.text, text);
    // -2: the symbol's own colour.
    EXPECT_EQ(look.colour, row.colour == -2 ? GetSymbolColor("2330.TW", &w.colors) : w.colors.GetColor(row.colour));
    EXPECT_EQ(look.back, row.back);
    EXPECT_EQ(look.direction, row.direction);
  }
  w.grid.SetColumnFields({kFieldOpen});
  CMatchGrid::CellLook look;
  EXPECT_FALSE(w.grid.GetCellLook(0, 0, look)) << "a field the grid does not show draws nothing";
}

// Grid k shows the slot table from k times its visible rows on; rows past the table show nothing.
TEST(MatchGridTest, TheSecondGridShowsTheTablesSecondRunOfRows) {
  GridWorld w;
  w.Make(kWidth, 420);
  w.grid.AddColumn("price", kWidth / 2);
  w.grid.SetColumnFields({kFieldLast});
  w.grid.SetGridIndex(1);
  w.grid.UpdateLayout();
  const int rows = w.grid.GetVisibleRowCount(0);
  ASSERT_GE(rows, 20);
  w.ring.Reset(3 * rows);
  for (int n = 0; n < 3 * rows; ++n) w.slots.push_back(w.ring.Put(Trade(5000 + n, 0)));
  // One run and a half: the grid's last rows lie past the table.
  w.slots.resize(static_cast<size_t>(rows + rows / 2));
  w.grid.SetSlotTable(&w.slots);
  w.grid.SetShowBuffer(&w.ring);
  for (int row = 0; row < rows; ++row) {
    CMatchGrid::CellLook look;
    const bool shown = w.grid.GetCellLook(row, 0, look);
    EXPECT_EQ(shown, row < rows / 2) << row;
    if (shown) {
      EXPECT_EQ(look.text, std::to_string((5000 + rows + row) / 100) + ".00") << row;
    }
  }
}

// The hover over a link text underlines it until the next tick of the grid's timer finds the mouse elsewhere.
TEST(MatchGridTest, TheHoverUnderlineClearsAtTheTickAfterTheMouseLeft) {
  GridWorld w;
  w.Make(kWidth, kHeight);
  w.grid.AddColumn("name", kWidth / 2);
  w.grid.SetColumnFields({kFieldName});
  w.ring.Reset(2);
  w.slots = {w.ring.Put(Record(1, {{kFieldName, kMissingInt, "台積電"}})), -1};
  w.grid.SetSlotTable(&w.slots);
  w.grid.SetShowBuffer(&w.ring);
  w.grid.UpdateLayout();
  CRect cell;
  ASSERT_TRUE(w.grid.GetCellRect(0, 0, &cell));
  std::string symbol;
  int row = -1, column = -1;
  CRect hit;
  const CPoint onText(cell.left + 3, cell.CenterPoint().y);
  ASSERT_TRUE(w.grid.LinkHitTest(onText, symbol, row, column, hit));
  EXPECT_EQ(symbol, "2330.TW") << "the full symbol id";
  EXPECT_FALSE(w.grid.LinkHitTest(CPoint(cell.right - 2, cell.CenterPoint().y), symbol, row, column, hit))
      << "past the end of the text";
  CRect second;
  ASSERT_TRUE(w.grid.GetCellRect(1, 0, &second));
  EXPECT_FALSE(w.grid.LinkHitTest(CPoint(second.left + 3, second.CenterPoint().y), symbol, row, column, hit))
      << "an empty row has no link";

  w.grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onText.x, onText.y));
  EXPECT_EQ(w.grid.GetHoverRow(), 0);
  EXPECT_EQ(w.grid.GetHoverColumn(), 0);
  CRect window;
  w.grid.GetWindowRect(&window);
  if (SetCursorPos(window.left + onText.x, window.top + onText.y)) {
    w.grid.SendMessage(WM_TIMER, CMatchGrid::kTimerId, 0);
    EXPECT_EQ(w.grid.GetHoverRow(), 0) << "the mouse is still over the grid";
  }
  ASSERT_TRUE(SetCursorPos(window.right + 50, window.bottom + 50));
  EXPECT_EQ(w.grid.GetHoverRow(), 0) << "nothing clears the hover before the tick";
  w.grid.SendMessage(WM_TIMER, CMatchGrid::kTimerId, 0);
  EXPECT_EQ(w.grid.GetHoverRow(), -1);
  EXPECT_EQ(w.grid.GetHoverColumn(), -1);
}

// A change draws a triangle of its colour before its text while the setting shows it, and none without.
TEST(MatchGridTest, AChangeHasATriangleOfItsColourWhenTheSettingShowsIt) {
  GridWorld w;
  w.Make(kWidth, kHeight);
  const CFontRef text = CFontMgr2::CreateFontRef("DejaVu Sans", 14, FALSE);
  const CFontRef digit = CFontMgr2::CreateFontRef("DejaVu Sans Mono", 14, FALSE);
  ASSERT_TRUE(text);
  ASSERT_TRUE(digit);
  w.grid.SetupFonts(text, digit);
  w.grid.AddColumn("change", kWidth);
  w.grid.SetColumnFields({kFieldChange});
  w.ring.Reset(2);
  w.slots = {w.ring.Put(Record(1, {{kFieldChange, 100, "1.00"}})), w.ring.Put(Record(1, {{kFieldChange, -100, "1.00"}}))};
  w.grid.SetSlotTable(&w.slots);
  w.grid.SetShowBuffer(&w.ring);
  w.grid.UpdateLayout();
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight));
  dc.SelectObject(&bitmap);
  const int digitWidth = digit->GetDigitWidth();
  const int textWidth = static_cast<int>(digit->CalcTextSize(&dc, "1.00").cx);
  // The pixels of a colour in the part of a cell left of its text, and within the text.
  const auto count = [&](int row, COLORREF colour, bool beforeText) {
    CRect cell;
    EXPECT_TRUE(w.grid.GetCellRect(row, 0, &cell));
    const int textLeft = cell.right - 1 - textWidth;
    int n = 0;
    for (int y = cell.top; y < cell.bottom; ++y)
      for (int x = beforeText ? textLeft - 2 * digitWidth : textLeft; x < (beforeText ? textLeft : cell.right); ++x)
        n += dc.GetPixel(x, y) == colour ? 1 : 0;
    return n;
  };
  struct Row {
    int row, colour;
  };
  const Row kRows[] = {{0, CLR_UP}, {1, CLR_DOWN}};
  for (bool shown : {true, false}) {
    w.grid.SetShowUpDownSymbol(shown);
    w.grid.Paint(dc);
    for (const Row& row : kRows) {
      SCOPED_TRACE(testing::Message() << "row " << row.row << (shown ? " shown" : " hidden"));
      const COLORREF colour = w.colors.GetColor(row.colour);
      EXPECT_GT(count(row.row, colour, false), 0) << "the text in the change's colour";
      if (shown) {
        EXPECT_GT(count(row.row, colour, true), digitWidth) << "a filled triangle before the text";
      } else {
        EXPECT_EQ(count(row.row, colour, true), 0) << "nothing before the text";
      }
    }
  }
}

// A row is as high as "國" in the text font (plus the grid's spacing), whatever the digit font: a larger text font
// makes the rows taller by exactly what its "國" grows.
TEST(MatchGridTest, ARowIsAsHighAsTheTextFontsWideCharacter) {
  const CFontRef small = CFontMgr2::CreateFontRef("DejaVu Sans", 12, FALSE);
  const CFontRef large = CFontMgr2::CreateFontRef("DejaVu Sans", 22, FALSE);
  const CFontRef digit = CFontMgr2::CreateFontRef("DejaVu Sans Mono", 14, FALSE);
  ASSERT_TRUE(small);
  ASSERT_TRUE(large);
  ASSERT_TRUE(digit);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  const int smallGlyph = static_cast<int>(small->CalcTextSize(&dc, "國").cy);
  const int largeGlyph = static_cast<int>(large->CalcTextSize(&dc, "國").cy);
  ASSERT_GT(largeGlyph, smallGlyph);
  CMatchGrid grid;
  grid.SetupFonts(small, digit);
  const int smallRow = grid.GetRowHeight();
  grid.SetupFonts(large, digit);
  const int largeRow = grid.GetRowHeight();
  EXPECT_EQ(largeRow - smallRow, largeGlyph - smallGlyph);
  EXPECT_GE(smallRow, smallGlyph);
  grid.SetupFonts(small, large);
  EXPECT_EQ(grid.GetRowHeight(), smallRow) << "the digit font does not size the rows";
}
