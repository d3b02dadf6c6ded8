// The quote pane's column-scroll arrow buttons: their enabled states from the columns' geometry, their place
// while the columns overflow, and their clicks scrolling every grid's columns on a real offscreen page.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/GridConstants.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/Wnd.h"
#include "quote/QuoteArrowButton.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/tests/QuotePaneFixture.h"

namespace {

struct ArrowCase {
  const char* name;
  int columns, base, defaultFirst, first, clientWidth, firstRight;
  std::vector<int> widths;
  BOOL left, right;
};

// Five columns 60, 80, 100, 100, 100: two fixed (140 pixels), then the scrolled ones.
const std::vector<int> kArrowWidths = {60, 80, 100, 100, 100};

TEST(QuoteColumnArrowsTest, EnabledStatesFollowTheScrolledColumns) {
  const ArrowCase cases[] = {
      {"unscrolled, more columns to the right", 5, 3, 2, 2, 300, 240, kArrowWidths, FALSE, TRUE},
      {"scrolled by one, one more to come", 5, 3, 2, 3, 300, 240, kArrowWidths, TRUE, TRUE},
      {"scrolled to the last column", 5, 3, 2, 4, 300, 240, kArrowWidths, TRUE, FALSE},
      {"every column fits", 5, 3, 2, 2, 500, 240, kArrowWidths, FALSE, FALSE},
      {"first column drawn left of the fixed ones", 5, 3, 2, 2, 300, 200, kArrowWidths, TRUE, TRUE},
      {"shifted but no room for it after the fixed ones", 5, 3, 2, 2, 230, 200, kArrowWidths, FALSE, TRUE},
      {"as many columns as the default first column", 2, 1, 2, 2, 100, 240, kArrowWidths, FALSE, FALSE},
      {"no more columns than the base count", 3, 3, 2, 2, 100, 240, kArrowWidths, FALSE, FALSE},
      {"first column past the grid's columns", 5, 3, 2, 7, 100, 240, kArrowWidths, FALSE, FALSE},
  };
  for (const ArrowCase& c : cases) {
    CQuotePaneWnd::ColumnArrowGeometry g;
    g.columns = c.columns;
    g.base = c.base;
    g.defaultFirst = c.defaultFirst;
    g.first = c.first;
    g.clientWidth = c.clientWidth;
    g.firstRight = c.firstRight;
    g.widths = c.widths;
    BOOL left = 2, right = 2;
    CQuotePaneWnd::CalcColumnArrows(g, left, right);
    EXPECT_EQ(left, c.left) << c.name;
    EXPECT_EQ(right, c.right) << c.name;
  }
}

class QuotePaneColumnArrowsTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    SetUpQuotePane();
    for (const char* id : {"2330.TW", "2317.TW", "2882.TW"}) AddQuoteSymbol(id);
    stockMgr.GetSymbolListMgr()->AddSymbolList("A1", kListUser, "Mine", "2330.TW,2317.TW,2882.TW", 1);
    CKVTitle wide("AW", "Wide", 0);
    for (int field : {1, 2, 48, 49, 50, 3, 5, 8, 9, 47}) wide.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(wide);
    CKVTitle narrow("AN", "Narrow", 0);
    for (int field : {1, 2, 48}) narrow.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(narrow);
  }
  // One row of `grids` grids, every column `width` pixels wide.
  void OpenWith(const std::string& titles, int grids, int width) {
    OpenQuotePage(CListID(kListUser, "A1"), titles, [&](CQuoteModeData& data) {
      data.SetRow(1);
      data.SetColumn(grids);
      data.SetColumnWidthCount(11);
      for (int c = 0; c < 11; ++c) data.SetColumnWidth(c, static_cast<UINT>(width), FALSE);
    });
    ASSERT_NE(Pane(), nullptr);
  }
  CQuoteArrowButton* Arrow(bool right) { return Pane()->GetColumnArrow(right); }
  // A press and a release inside the button, as the mouse gives them.
  void Click(bool right) {
    CQuoteArrowButton* button = Arrow(right);
    button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(button->IsPressed(), button->IsWindowEnabled());
    button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_FALSE(button->IsPressed());
  }
  int First(int grid) { return Pane()->GetGrid(grid)->GetFirstScrollColumn(); }
  void ExpectArrows(BOOL left, BOOL right, const char* when) {
    EXPECT_EQ(Arrow(false)->IsWindowEnabled(), left) << when;
    EXPECT_EQ(Arrow(true)->IsWindowEnabled(), right) << when;
  }
};

// Overflowing columns put both buttons in the side column's top corner, left over right within the first grid's
// header, and the grids give up that column.
TEST_F(QuotePaneColumnArrowsTest, OverflowingColumnsShowTheButtonsBesideTheHeader) {
  OpenWith("AW", 2, 200);
  CQuoteArrowButton* left = Arrow(false);
  CQuoteArrowButton* right = Arrow(true);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->GetDlgCtrlID(), 8068);
  EXPECT_EQ(right->GetDlgCtrlID(), 8069);
  EXPECT_FALSE(left->PointsRight());
  EXPECT_TRUE(right->PointsRight());
  ASSERT_TRUE(left->IsWindowVisible());
  ASSERT_TRUE(right->IsWindowVisible());
  CRect pane, l, r, grid;
  Pane()->GetClientRect(&pane);
  left->GetWindowRect(&l);
  right->GetWindowRect(&r);
  Pane()->GetGrid(1)->GetWindowRect(&grid);
  EXPECT_EQ(l.Width(), 16);
  EXPECT_EQ(r.Width(), 16);
  EXPECT_EQ(l.left, r.left);
  EXPECT_EQ(l.bottom, r.top);
  EXPECT_EQ(r.bottom - l.top, Pane()->GetGrid(0)->GetHeaderHeight());
  EXPECT_LE(grid.right, l.left) << "the grids leave the side column to the buttons";
  ExpectArrows(FALSE, TRUE, "unscrolled");
}

TEST_F(QuotePaneColumnArrowsTest, ColumnsThatFitHideAndDisableTheButtons) {
  OpenWith("AN", 1, 40);
  EXPECT_FALSE(Arrow(false)->IsWindowVisible());
  EXPECT_FALSE(Arrow(true)->IsWindowVisible());
  ExpectArrows(FALSE, FALSE, "three narrow columns");
}

// A click on an arrow scrolls every grid's columns as Ctrl+Left and Ctrl+Right do, and the arrows follow: the
// right one goes off at the last column, the left one at the first; a disabled arrow's click does nothing.
TEST_F(QuotePaneColumnArrowsTest, ClicksScrollEveryGridAndTheArrowsFollow) {
  OpenWith("AW", 2, 200);
  const int start = First(0);
  Click(true);
  for (int g = 0; g < 2; ++g) EXPECT_EQ(First(g), start + 1) << g;
  EXPECT_EQ(Pane()->GetQuoteModeData()->GetFirstCol(), start + 1);
  EXPECT_EQ(Pane()->GetQuoteModeData()->GetGridAlign(), kQuoteGridAlignRight);
  ExpectArrows(TRUE, TRUE, "scrolled by one");
  int clicks = 1;
  while (Arrow(true)->IsWindowEnabled() && clicks < 20) {
    Click(true);
    ++clicks;
  }
  ASSERT_LT(clicks, 20) << "the right arrow goes off at the end";
  const int last = First(0);
  EXPECT_GT(last, start + 1);
  Click(true);  // disabled: no scroll
  EXPECT_EQ(First(0), last);
  while (Arrow(false)->IsWindowEnabled() && clicks-- > 0) Click(false);
  EXPECT_EQ(First(0), start);
  EXPECT_EQ(First(1), start);
  ExpectArrows(FALSE, TRUE, "back at the first column");
}

// A release outside the button takes no click.
TEST_F(QuotePaneColumnArrowsTest, AReleaseOutsideTheButtonDoesNotScroll) {
  OpenWith("AW", 1, 200);
  const int start = First(0);
  CQuoteArrowButton* button = Arrow(true);
  button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 3));
  EXPECT_EQ(First(0), start);
}

// A column resized by the user sets the arrows anew: the last column made wide past the grid's edge brings the
// right arrow back at the end of the columns.
TEST_F(QuotePaneColumnArrowsTest, AResizedColumnSetsTheArrowsAnew) {
  OpenWith("AW", 1, 200);
  for (int clicks = 0; Arrow(true)->IsWindowEnabled() && clicks < 20; ++clicks) Click(true);
  ASSERT_FALSE(Arrow(true)->IsWindowEnabled());
  const int last = Pane()->GetGrid(0)->GetColumnCount() - 1;
  CRect client;
  Pane()->GetGrid(0)->GetClientRect(&client);
  NMHDR header{};
  header.idFrom = static_cast<UINT_PTR>(client.Width() * 2);
  header.code = static_cast<UINT>(last);
  Pane()->SendMessage(WM_NOTIFY, GRID_NOTIFY_COLUMN_WIDTH, reinterpret_cast<LPARAM>(&header));
  EXPECT_TRUE(Arrow(true)->IsWindowEnabled());
  EXPECT_TRUE(Arrow(false)->IsWindowEnabled());
}

// Each arrow button tells what it does in its tip: the left one scrolls the columns left (40033), the right one
// right (40032); a grid under the pointer has no tip of the pane's.
TEST_F(QuotePaneColumnArrowsTest, EachArrowShowsItsOwnTip) {
  OpenWith("AW", 2, 200);
  CToolTipCtrl* tips = Pane()->GetToolTip();
  ASSERT_NE(tips, nullptr);
  CRect pane;
  Pane()->GetWindowRect(&pane);
  const auto inPane = [&](CWnd* child) {
    CRect r;
    child->GetWindowRect(&r);
    r.OffsetRect(-pane.left, -pane.top);
    return r.CenterPoint();
  };
  struct TipCase {
    bool right;
    UINT text;
  };
  for (const TipCase& c : {TipCase{false, 40033}, TipCase{true, 40032}}) {
    ASSERT_TRUE(Arrow(c.right)->IsWindowVisible());
    const std::string expected = LoadString(c.text);
    ASSERT_FALSE(expected.empty()) << c.text;
    EXPECT_EQ(tips->GetTipTextAt(inPane(Arrow(c.right))), expected) << (c.right ? "right" : "left");
  }
  EXPECT_NE(LoadString(40033), LoadString(40032));
  EXPECT_EQ(tips->GetTipTextAt(inPane(Pane()->GetGrid(0))), "");
}

// Columns scrolled while they overflow go back to the default first column once they all fit: the grids take
// the plain layout and the settings' first column and alignment follow.
TEST_F(QuotePaneColumnArrowsTest, ColumnsThatComeToFitScrollBackToTheDefaultFirstColumn) {
  OpenWith("AW", 2, 200);
  const int start = First(0);
  Click(true);
  Click(true);
  ASSERT_EQ(First(0), start + 2);
  CQuoteModeData* data = Pane()->GetQuoteModeData();
  ASSERT_EQ(data->GetGridAlign(), kQuoteGridAlignRight);
  // The user narrows every column until the set fits the grids.
  for (int c = 0; c < 11; ++c) data->SetColumnWidth(c, 10, FALSE);
  CRect client;
  Pane()->GetClientRect(&client);
  ASSERT_FALSE(Pane()->ColumnsOverflow(client.Width()));
  Pane()->Relayout(client.Width(), client.Height(), FALSE);
  for (int g = 0; g < 2; ++g) EXPECT_EQ(First(g), start) << g;
  EXPECT_EQ(data->GetFirstCol(), start);
  EXPECT_EQ(data->GetGridAlign(), kQuoteGridAlignLeft);
  // Still overflowing columns keep their scroll.
  OpenWith("AW", 1, 200);
  Click(true);
  Pane()->GetClientRect(&client);
  Pane()->Relayout(client.Width(), client.Height(), FALSE);
  EXPECT_EQ(First(0), start + 1);
  EXPECT_EQ(Pane()->GetQuoteModeData()->GetFirstCol(), start + 1);
}

}  // namespace
