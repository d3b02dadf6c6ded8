// A fill grid of the match grids drawing its rows from the shared ring: every pixel covered, a trade at the day's
// limit up shows its price on the limit-up block in the limit-up text colour, one at the limit down on the
// limit-down block, and others in the colour of their rise or fall.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/MatchGrid.h"
#include "controls/MatchGridShowBuffer.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;
constexpr int kLimitUp = 6600;
constexpr int kLimitDown = 5400;

std::unique_ptr<CMatchRecord> Trade(int price, int change) {
  auto record = std::make_unique<CMatchRecord>();
  record->symbolId = "2330.TW";
  record->limitUp = kLimitUp;
  record->limitDown = kLimitDown;
  record->fields = {{kFieldLast, price, std::to_string(price / 100) + ".00"},
                    {kFieldChange, change, std::to_string(change / 100) + ".00"}};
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
  ring.SetCapacity(static_cast<int>(std::size(kRows)));
  std::vector<int> slots;
  for (const Row& row : kRows) slots.push_back(ring.Store(Trade(row.price, row.change)));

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
