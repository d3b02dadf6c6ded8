#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "controls/LinkGridConstants.h"
#include "controls/LinkGridWnd.h"
#include "controls/tests/LinkGridOwner.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"

namespace link_grid_test {

using link_grid_support::kBack;
using link_grid_support::kCaptionBorder;
using link_grid_support::kCaptionText;
using link_grid_support::kSelected;
using link_grid_support::kText;
constexpr UINT kHostId = 9570;

class LinkGridTest : public link_grid_support::GridFixture<CKVLinkGridWnd> {
 protected:
  LinkGridTest() : GridFixture("Link", kHostId) {}
  void Resize(int width, int height) { links.MoveWindow(CRect(0, 0, width, height)); }
  CKVLinkGridCtrl& Grid() { return links.GetGrid(); }
  static int Count(const WindowPicture& picture, const CRect& box, COLORREF colour) {
    return link_grid_support::CountPixels(picture, box, colour);
  }
  CKVLinkGridWnd& links = host;
};

// Ten entries in four columns make three rows; each entry's cell is where its row and column put it, a point in
// it hits that entry, and the empty places after the last entry, the margins and the edge gaps hit nothing.
TEST_F(LinkGridTest, EntriesFillRowsAndHitTestingFindsTheirCells) {
  Fill(10);
  EXPECT_EQ(Grid().GetRowCount(), 3);
  const int margin = Grid().GetMargin();
  const int width = Grid().GetCellWidth();
  const int height = Grid().GetRowHeight();
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 0);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    CRect cell;
    ASSERT_TRUE(Grid().GetCellRect(i, &cell));
    EXPECT_EQ(cell, CRect(margin + i % 4 * width, 2 + i / 4 * height, margin + (i % 4 + 1) * width,
                          2 + (i / 4 + 1) * height));
    CRect hit;
    EXPECT_EQ(Grid().HitTest(cell.CenterPoint().x, cell.CenterPoint().y, &hit), i);
    EXPECT_EQ(hit, cell);
  }
  CRect ninth;
  ASSERT_TRUE(Grid().GetCellRect(9, &ninth));
  EXPECT_EQ(ninth.top, 2 + 2 * height) << "entry 9 is in row 2";
  EXPECT_EQ(ninth.left, margin + width) << "entry 9 is in column 1";
  const struct {
    int x, y;
  } misses[] = {{margin + 2 * width + width / 2, 2 + 2 * height + height / 2},  // after the last entry
                {margin + width / 2, 2 + 3 * height + height / 2},              // below every row
                {margin / 2, 2 + height / 2},                                    // the left margin
                {margin + width / 2, 1}};                                        // the top gap
  for (const auto& m : misses) EXPECT_EQ(Grid().HitTest(m.x, m.y, nullptr), -1) << m.x << "," << m.y;
  EXPECT_FALSE(Grid().GetCellRect(10, nullptr));
  EXPECT_FALSE(Grid().GetCellRect(-1, nullptr));

  // Drawn as laid out: entry 9's cell carries text, the empty place after it none.
  WindowPicture picture(&Grid());
  ASSERT_TRUE(picture.ok);
  CRect after = ninth;
  after.OffsetRect(width, 0);
  EXPECT_GT(Count(picture, ninth, kText), 0);
  EXPECT_EQ(Count(picture, after, kText), 0);
}

// The keys move the highlight as the rules give, wrapping at the ends of the entries and of the columns, and only
// Enter tells the owner.
TEST_F(LinkGridTest, KeysMoveTheHighlightAndOnlyEnterChooses) {
  Fill(10);
  const struct {
    int from;
    UINT key;
    int to;
  } cases[] = {
      {9, VK_RIGHT, 0}, {0, VK_LEFT, 9}, {1, VK_UP, 9},   {9, VK_DOWN, 1}, {3, VK_SPACE, 4}, {4, VK_RIGHT, 5},
      {5, VK_LEFT, 4},  {2, VK_DOWN, 6}, {6, VK_UP, 2},   {8, VK_UP, 4},   {7, VK_DOWN, 3},  {0, VK_UP, 8},
      {9, VK_PRIOR, 1}, {1, VK_NEXT, 9}, {2, VK_NEXT, 6}, {3, VK_PRIOR, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " key " << c.key);
    ASSERT_TRUE(links.SetSelection(c.from));
    links.OnKey(c.key);
    EXPECT_EQ(links.GetSelection(), c.to);
  }
  EXPECT_TRUE(owner.choices.empty()) << "moving never chooses";
  ASSERT_TRUE(links.SetSelection(6));
  links.OnKey(VK_RETURN);
  ASSERT_EQ(owner.choices.size(), 1u);
  EXPECT_EQ(owner.choices[0].index, 6);
  EXPECT_EQ(owner.choices[0].from, links.GetSafeHwnd()) << "the host's own window and id";
  EXPECT_EQ(owner.choices[0].id, kHostId);
  EXPECT_EQ(owner.choices[0].code, 0u);
  EXPECT_FALSE(links.SetSelection(10));
  EXPECT_FALSE(links.SetSelection(-1));
  EXPECT_EQ(links.GetSelection(), 6) << "a refused selection leaves the old one";
}

// The mouse over a cell highlights its entry (drawn in the selected colour) without telling the owner; a click
// chooses the entry under it, and a click where there is no entry changes and tells nothing.
TEST_F(LinkGridTest, TheMouseHighlightsAndAClickOpensTheEntryUnderIt) {
  Fill(10);
  MouseTo(CellCentre(5));
  EXPECT_EQ(links.GetSelection(), 5);
  MouseTo(CellCentre(2));
  EXPECT_EQ(links.GetSelection(), 2);
  EXPECT_TRUE(owner.choices.empty());
  {
    WindowPicture picture(&Grid());
    ASSERT_TRUE(picture.ok);
    CRect two, five;
    ASSERT_TRUE(Grid().GetCellRect(2, &two));
    ASSERT_TRUE(Grid().GetCellRect(5, &five));
    EXPECT_GT(Count(picture, two, kSelected), 0) << "the entry under the mouse takes the second colour";
    EXPECT_EQ(Count(picture, five, kSelected), 0);
    EXPECT_GT(Count(picture, five, kText), 0);
  }
  CRect nine;
  ASSERT_TRUE(Grid().GetCellRect(9, &nine));
  Click(CPoint(nine.CenterPoint().x + nine.Width(), nine.CenterPoint().y));
  EXPECT_TRUE(owner.choices.empty()) << "nothing stands there";
  EXPECT_EQ(links.GetSelection(), 2);
  Click(CellCentre(7));
  ASSERT_EQ(owner.choices.size(), 1u);
  EXPECT_EQ(owner.choices[0].index, 7);
  EXPECT_EQ(links.GetSelection(), 7);
  std::string text, key;
  ASSERT_TRUE(links.GetItem(7, text, key));
  EXPECT_EQ(text, "Link 7");
  EXPECT_EQ(key, "key7");
  EXPECT_FALSE(links.GetItem(10, text, key));
}

// The width of four columns at a font size, measured as the grid measures (widest text + 12).
int FourColumnsAt(int size, const std::vector<std::string>& texts) {
  CFontSize font;
  font.SetSize(size);
  CFontRef ref = font.GetCurFontRef(kFontKindText, FALSE);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  int widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, static_cast<int>(ref->CalcTextSize(&dc, text).cx));
  return 4 * (widest + 12) + 4;
}

// Narrowing the window steps the font down until four columns fit the width; widening steps it up again, each
// time to the largest size of the table that fits.
TEST_F(LinkGridTest, TheFontFollowsTheWidthSoEveryColumnFits) {
  Fill(10, 4, CFontMgr2::GetMaxFontSize());
  std::vector<std::string> texts;
  for (int i = 0; i < 10; ++i) texts.push_back("Link " + std::to_string(i));
  for (int width : {600, 260, 200, 900, 340}) {
    SCOPED_TRACE(width);
    Resize(width, 400);
    const int size = Grid().GetFontSize();
    const int gridWidth = width;
    EXPECT_LT(FourColumnsAt(size, texts), gridWidth) << "the columns fit";
    const int larger = CFontMgr2::GetNextSize(size, TRUE);
    if (larger != 0) {
      EXPECT_GE(FourColumnsAt(larger, texts), gridWidth) << "the next size would not fit";
    }
    EXPECT_EQ(Grid().GetVisibleColumns(), 4);
  }
  Resize(200, 400);
  const int narrow = Grid().GetFontSize();
  // Filled again at the largest size in a window of the same size: the font is fitted all the same.
  Fill(10, 4, CFontMgr2::GetMaxFontSize());
  EXPECT_EQ(Grid().GetFontSize(), narrow);
  Resize(900, 400);
  EXPECT_GT(Grid().GetFontSize(), narrow);
}

// A window too short for its rows shows the vertical bar, 16 pixels wide at the right, with the grid 16 pixels
// narrower; a line step moves the first entry by the column count, the page keys scroll by pages, and a
// highlight moved out of view by the keys scrolls back into view. Tall enough again, the bar goes.
TEST_F(LinkGridTest, AShortWindowScrollsByRowsWithItsBar) {
  Fill(40, 4);
  Resize(600, 400);
  const int rowHeight = Grid().GetRowHeight();
  const int top = links.GetCaptionHeight() + 48;
  // Room for three rows exactly.
  const int height = top + 2 + 3 * rowHeight + 2;
  Resize(600, height);
  ASSERT_TRUE(links.IsVScrollShown());
  CRect bar, grid;
  links.GetVScrollBar().GetWindowRect(&bar);
  Grid().GetWindowRect(&grid);
  CRect host;
  links.GetWindowRect(&host);
  EXPECT_EQ(bar.Width(), 16);
  EXPECT_EQ(bar.right, host.right);
  EXPECT_EQ(grid.Width(), 600 - 16);
  EXPECT_EQ(grid.top - host.top, top);
  EXPECT_EQ(Grid().GetVisibleRows(grid.Height()), 3);
  EXPECT_EQ(links.GetVScrollState().nMax, 9);
  EXPECT_EQ(links.GetVScrollState().nPage, 3u);

  const struct {
    UINT code;
    int first;
  } steps[] = {{SB_LINEDOWN, 4}, {SB_LINEDOWN, 8}, {SB_LINEUP, 4}, {SB_PAGEDOWN, 16}, {SB_PAGEDOWN, 28},
               {SB_PAGEDOWN, 28}, {SB_LINEDOWN, 28}, {SB_PAGEUP, 16}, {SB_TOP, 12}, {SB_ENDSCROLL, 12}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.code);
    links.SendMessage(WM_VSCROLL, s.code, 0);
    EXPECT_EQ(Grid().GetFirstIndex(), s.first);
    EXPECT_EQ(links.GetVScrollState().nPos, s.first / 4);
  }
  // The highlight in the first visible row; up moves it above the view, which scrolls one row.
  ASSERT_TRUE(links.SetSelection(13));
  links.OnKey(VK_UP);
  EXPECT_EQ(links.GetSelection(), 9);
  EXPECT_EQ(Grid().GetFirstIndex(), 8);
  // Down twice to the last visible row and once past it.
  links.OnKey(VK_DOWN);
  links.OnKey(VK_DOWN);
  EXPECT_EQ(Grid().GetFirstIndex(), 8);
  links.OnKey(VK_DOWN);
  EXPECT_EQ(links.GetSelection(), 21);
  EXPECT_EQ(Grid().GetFirstIndex(), 12);
  // Page Down scrolls a page and moves the highlight three rows.
  links.OnKey(VK_NEXT);
  EXPECT_EQ(links.GetSelection(), 33);
  EXPECT_EQ(Grid().GetFirstIndex(), 24);
  CRect cell;
  ASSERT_TRUE(Grid().GetCellRect(33, &cell));
  EXPECT_EQ(cell.top, 2 + 2 * rowHeight) << "entry 33 is drawn in the third visible row";

  Resize(600, 1200);
  EXPECT_FALSE(links.IsVScrollShown());
  EXPECT_EQ(Grid().GetFirstIndex(), 0) << "without the bar the grid starts at the top again";
  EXPECT_EQ(grid.Width(), 600 - 16);
  Grid().GetWindowRect(&grid);
  EXPECT_EQ(grid.Width(), 600);
}

// The picture a person can look at: caption box, links and one highlighted, written as link-grid.png. The caption
// is framed in its border colour and written in its text colour.
TEST_F(LinkGridTest, PictureOfTheGridWithItsCaption) {
  EXPECT_EQ(links.GetCaption(), "類股連結") << "the caption of the language's texts until the owner gives one";
  links.SetCaption("Semiconductors");
  Fill(14, 4);
  Resize(600, 400);
  MouseTo(CellCentre(6));
  WindowPicture picture(&links);
  ASSERT_TRUE(picture.ok);
  const int top = 24;
  const int bottom = 24 + links.GetCaptionHeight();
  const int margin = Grid().GetMargin();
  EXPECT_EQ(picture.At(margin, top), kCaptionBorder) << "the frame's top left corner";
  EXPECT_EQ(picture.At(600 - margin - 1, bottom - 1), kCaptionBorder) << "its bottom right corner";
  EXPECT_GT(Count(picture, CRect(margin + 1, top + 1, 600 - margin - 1, bottom - 1), kCaptionText), 0);
  EXPECT_EQ(picture.At(2, 2), kBack);
  ASSERT_TRUE(picture.bitmap.SaveToFile(testing::TempDir() + "link-grid.png"));

  // Printed at twice the size, the caption's frame lands at twice its place.
  CDC paper;
  paper.CreateCompatibleDC(nullptr);
  CBitmap sheet;
  ASSERT_TRUE(sheet.CreateCompatibleBitmap(&paper, 1200, 800));
  paper.SelectObject(&sheet);
  paper.FillSolidRect(CRect(0, 0, 1200, 800), RGB(1, 2, 3));
  links.Print(&paper, 2);
  EXPECT_EQ(paper.GetPixel(2 * margin, 2 * top), kCaptionBorder);
  EXPECT_EQ(paper.GetPixel(1199, 799), kBack) << "the whole window is printed";
  CRect six;
  ASSERT_TRUE(Grid().GetCellRect(6, &six));
  CRect gridWnd, host;
  Grid().GetWindowRect(&gridWnd);
  links.GetWindowRect(&host);
  six.OffsetRect(gridWnd.left - host.left, gridWnd.top - host.top);
  int selected = 0;
  for (int x = 2 * six.left; x < 2 * six.right; ++x)
    for (int y = 2 * six.top; y < 2 * six.bottom; ++y)
      if (paper.GetPixel(x, y) == kSelected) ++selected;
  EXPECT_GT(selected, 0) << "the highlighted entry in its place, twice as large";
}

}  // namespace link_grid_test
