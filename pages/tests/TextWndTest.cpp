// The text grid on a real window, offscreen: its size follows the font and the counts, writes keep to their row
// and to whole Big5 characters, spans and rules draw what they say and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "pages/modules/TextWnd.h"
#include "pages/panes/PaneHost.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/WindowPlacement.h"

namespace textwndtest {

constexpr UINT kGridId = 6504;
constexpr const char* kFace = "Noto Sans Mono CJK TC";

std::string Big5(const std::string& utf8) { return FromUtf8(utf8, CodePage::Big5); }

class TextWndTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(grid.Create(std::string(), WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 20, 10, 20), &main, kGridId));
    ASSERT_TRUE(grid.SetTextFont(kFace));
    ASSERT_TRUE(grid.SetGridSize(23, 80));
  }
  void TearDown() override {
    grid.DestroyWindow();
    PageWindowTestBase::TearDown();
  }
  std::string Row(int row) const { return grid.GetRow(row)->text; }
  CTextWnd grid;
};

TEST_F(TextWndTest, TheWindowIsAsLargeAsTheGridAndStaysInItsPlace) {
  EXPECT_EQ(grid.GetStyle() & WS_BORDER, 0u);
  EXPECT_GT(grid.GetCharWidth(), 0);
  EXPECT_GT(grid.GetLineHeight(), 0);
  CRect client;
  grid.GetClientRect(&client);
  EXPECT_EQ(client.Width(), 80 * grid.GetCharWidth());
  EXPECT_EQ(client.Height(), 23 * grid.GetLineHeight());
  CRect place;
  grid.GetWindowRect(&place);
  ASSERT_TRUE(ScreenToClient(main.GetSafeHwnd(), &place));
  EXPECT_EQ(place.left, 10);
  EXPECT_EQ(place.top, 20);
  for (int r = 0; r < 23; ++r) EXPECT_EQ(Row(r), std::string(80, ' '));

  // No rows or no columns: nothing changes.
  ASSERT_TRUE(grid.SetText(2, 0, "kept", FALSE));
  EXPECT_FALSE(grid.SetGridSize(0, 80));
  EXPECT_FALSE(grid.SetGridSize(23, 0));
  EXPECT_EQ(grid.GetRowCount(), 23);
  EXPECT_EQ(Row(2).substr(0, 4), "kept");
  // The same count blanks the rows; another rebuilds them.
  ASSERT_TRUE(grid.SetGridSize(23, 80));
  EXPECT_EQ(Row(2), std::string(80, ' '));
  ASSERT_TRUE(grid.SetGridSize(5, 40));
  EXPECT_EQ(grid.GetRowCount(), 5);
  EXPECT_EQ(Row(4), std::string(40, ' '));
  EXPECT_EQ(grid.GetRow(5), nullptr);
}

TEST_F(TextWndTest, WritesKeepToTheRowAndToWholeCharacters) {
  struct Case {
    const char* name;
    int column;
    std::string before;  // written at column 70 first (UTF-8)
    std::string text;    // UTF-8
    std::string tail;    // columns 70 to 79 afterwards (UTF-8)
  };
  const Case cases[] = {
      {"five bytes from column 75", 75, "", "ABCDEFGHIJ", "     ABCDE"},
      {"a character across the end", 77, "", "ab國", "       ab "},
      {"a character that fits", 76, "", "ab國", "      ab國"},
      {"over the second half of one", 71, "國", "x", " x        "},
      {"over the first half of one", 70, "國", "y", "y         "},
      {"an empty text", 72, "abc", "", "abc       "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(grid.ClearRow(1));
    if (!c.before.empty()) { ASSERT_TRUE(grid.SetText(1, 70, Big5(c.before), FALSE)); }
    ASSERT_TRUE(grid.SetText(1, c.column, Big5(c.text), FALSE));
    EXPECT_EQ(Row(1).size(), 80u);
    EXPECT_EQ(ToUtf8(Row(1).substr(70), CodePage::Big5), c.tail);
  }
  for (const auto& [row, column] : {std::pair{-1, 0}, {23, 0}, {0, -1}, {0, 80}})
    EXPECT_FALSE(grid.SetText(row, column, "x", FALSE)) << row << "," << column;
  // A write that repaints marks its row only.
  std::vector<CRect> marked;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == grid.GetSafeHwnd()) marked.push_back(rect);
  });
  ASSERT_TRUE(grid.SetText(3, 10, "x", TRUE));
  CWnd::SetInvalidateObserver(nullptr);
  const int h = grid.GetLineHeight();
  EXPECT_EQ(marked, (std::vector<CRect>{CRect(0, 3 * h, 80 * grid.GetCharWidth(), 4 * h)}));
}

TEST_F(TextWndTest, SpansAndRulesDrawOnlyWhatTheySay) {
  CColorSet* colors = GetWndColorSet(&grid);
  ASSERT_NE(colors, nullptr);
  const COLORREF back = colors->GetColor(CTextWnd::kColorBack);
  const int w = grid.GetCharWidth();
  const int h = grid.GetLineHeight();
  // Row 0 whole, row 1 only its span (columns 10 to 13 on colour 31), row 2 a rule of width 1 in colour 28.
  ASSERT_TRUE(grid.SetText(0, 0, std::string(80, '#'), FALSE));
  ASSERT_TRUE(grid.SetText(1, 0, std::string(80, '#'), FALSE));
  ASSERT_TRUE(grid.SetColoredText(1, 10, "####", 21, 31));
  ASSERT_TRUE(grid.SetRowLine(2, 28, 1));
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(&grid, &picture));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&picture);
  auto inked = [&](int left, int top, int right, int bottom, COLORREF ground) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += dc.GetPixel(x, y) != ground ? 1 : 0;
    return n;
  };
  EXPECT_GT(inked(0, 0, 10 * w, h, back), 0);               // the whole row shows
  EXPECT_EQ(inked(0, h, 10 * w, 2 * h, back), 0);           // outside the span nothing
  EXPECT_EQ(inked(14 * w, h, 80 * w, 2 * h, back), 0);
  EXPECT_GT(inked(10 * w, h, 14 * w, 2 * h, back), 0);      // the span on its own colour
  EXPECT_EQ(dc.GetPixel(10 * w, h), colors->GetColor(31));
  const int ruleY = 2 * h + (h + 1) / 2;
  for (int x : {0, 40 * w, 80 * w - 1}) EXPECT_EQ(dc.GetPixel(x, ruleY), colors->GetColor(28)) << x;
  EXPECT_EQ(inked(0, 2 * h, 80 * w, ruleY, back), 0);
  EXPECT_EQ(inked(0, ruleY + 1, 80 * w, 3 * h, back), 0);

  // Clearing the span blanks its bytes and removes it; the row shows whole again.
  ASSERT_TRUE(grid.ClearSpan(1, 10, 4));
  EXPECT_TRUE(grid.GetRow(1)->spans.empty());
  EXPECT_EQ(Row(1).substr(10, 4), "    ");
  EXPECT_EQ(Row(1).substr(0, 10), std::string(10, '#'));
}

}  // namespace textwndtest
