#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "controls/LinkGridConstants.h"
#include "controls/NavigateGridWnd.h"
#include "controls/tests/LinkGridOwner.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Messages.h"

namespace navigate_grid_test {

using link_grid_support::kSelected;
using link_grid_support::kText;
constexpr UINT kHostId = 9580;

class NavigateGridTest : public link_grid_support::GridFixture<CKVNavigateGridWnd> {
 protected:
  NavigateGridTest() : GridFixture("Page", kHostId) {}
  CKVNavigateGridCtrl& Grid() { return nav.Navigate(); }
  CKVNavigateGridWnd& nav = host;
};

// Ten entries in four columns make three rows and run down the columns: column 0 holds entries 0 to 2, column 3
// entry 9 alone; each cell hits its entry, the empty places of the last column nothing.
TEST_F(NavigateGridTest, EntriesRunDownTheColumns) {
  Fill(10);
  ASSERT_EQ(Grid().GetRowCount(), 3);
  const int margin = Grid().GetMargin();
  const int width = Grid().GetCellWidth();
  const int height = Grid().GetRowHeight();
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    CRect cell;
    ASSERT_TRUE(Grid().GetCellRect(i, &cell));
    EXPECT_EQ(cell, CRect(margin + i / 3 * width, 2 + i % 3 * height, margin + (i / 3 + 1) * width,
                          2 + (i % 3 + 1) * height));
    EXPECT_EQ(Grid().HitTest(cell.CenterPoint().x, cell.CenterPoint().y, nullptr), i);
  }
  CRect nine;
  ASSERT_TRUE(Grid().GetCellRect(9, &nine));
  EXPECT_EQ(Grid().HitTest(nine.CenterPoint().x, nine.CenterPoint().y + height, nullptr), -1);
  EXPECT_EQ(Grid().HitTest(nine.CenterPoint().x, nine.CenterPoint().y + 3 * height, nullptr), -1)
      << "below the rows hits nothing";
  WindowPicture picture(&Grid());
  ASSERT_TRUE(picture.ok);
  CRect below = nine;
  below.OffsetRect(0, height);
  EXPECT_GT(link_grid_support::CountPixels(picture, nine, kText), 0);
  EXPECT_EQ(link_grid_support::CountPixels(picture, below, kText), 0);
}

// The keys walk down the columns and across the rows, wrapping where the entries end; left, right and the page
// keys that would not move leave the selection.
TEST_F(NavigateGridTest, KeysFollowTheColumnOrder) {
  Fill(10);
  const struct {
    int from;
    UINT key;
    int to;
  } cases[] = {
      {8, VK_RIGHT, 2}, {1, VK_LEFT, 7}, {2, VK_DOWN, 3}, {9, VK_DOWN, 0},  {0, VK_UP, 9},    {3, VK_UP, 2},
      {4, VK_SPACE, 5}, {0, VK_RIGHT, 3}, {6, VK_RIGHT, 9}, {7, VK_RIGHT, 1}, {4, VK_LEFT, 1}, {0, VK_LEFT, 9},
      {2, VK_LEFT, 8},  {0, VK_NEXT, 2},  {2, VK_NEXT, 2}, {5, VK_PRIOR, 3}, {3, VK_PRIOR, 3}, {9, VK_NEXT, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " key " << c.key);
    ASSERT_TRUE(nav.SetSelection(c.from));
    nav.OnKey(c.key);
    EXPECT_EQ(nav.GetSelection(), c.to);
  }
  EXPECT_TRUE(owner.choices.empty());
  ASSERT_TRUE(nav.SetSelection(4));
  nav.OnKey(VK_RETURN);
  ASSERT_EQ(owner.choices.size(), 1u);
  EXPECT_EQ(owner.choices[0].index, 4);
  EXPECT_EQ(owner.choices[0].id, kHostId);
}

// A message shown with no text takes the language's text, answers no click and no key; loading entries ends it,
// and the loaded entries answer again.
TEST_F(NavigateGridTest, AMessageTakesNoInputUntilEntriesAreLoaded) {
  Fill(6);
  nav.ShowMessage("");
  EXPECT_EQ(nav.GetMessageFlag(), 1);
  std::string text, key;
  ASSERT_EQ(nav.GetItemCount(), 1);
  ASSERT_TRUE(nav.GetItem(0, text, key));
  EXPECT_EQ(text, "目前沒有資料");
  EXPECT_EQ(key, "");
  CRect cell;
  ASSERT_TRUE(Grid().GetCellRect(0, &cell));
  Click(cell.CenterPoint());
  EXPECT_TRUE(owner.choices.empty()) << "a message is not chosen";
  EXPECT_EQ(Grid().HitTest(cell.CenterPoint().x, cell.CenterPoint().y, nullptr), -1);
  nav.OnKey(VK_DOWN);
  EXPECT_EQ(nav.GetSelection(), -1) << "keys move nothing";
  nav.ShowMessage("No pages");
  ASSERT_TRUE(nav.GetItem(0, text, key));
  EXPECT_EQ(text, "No pages");

  Fill(6);
  EXPECT_EQ(nav.GetMessageFlag(), 0) << "loaded entries end the message";
  Click(CellCentre(4));
  ASSERT_EQ(owner.choices.size(), 1u);
  EXPECT_EQ(owner.choices[0].index, 4);
  nav.OnKey(VK_DOWN);
  EXPECT_EQ(nav.GetSelection(), 5);
}

// The same content means the same texts and keys at the same places, case counting.
TEST_F(NavigateGridTest, SameContentComparesEveryTextAndKey) {
  Fill(3);
  const std::vector<std::string> texts = {"Page 0", "Page 1", "Page 2"};
  const std::vector<std::string> keys = {"key0", "key1", "key2"};
  const std::vector<std::string> keyCase = {"key0", "KEY1", "key2"};
  const std::vector<std::string> shorter = {"Page 0", "Page 1"};
  const std::vector<std::string> swapped = {"Page 1", "Page 0", "Page 2"};
  const struct {
    const std::vector<std::string>* texts;
    const std::vector<std::string>* keys;
    BOOL same;
  } cases[] = {{&texts, &keys, TRUE},    {&texts, &keyCase, FALSE}, {&shorter, &keys, FALSE},
               {&swapped, &keys, FALSE}, {nullptr, &keys, FALSE},   {&texts, nullptr, FALSE}};
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(nav.IsSameContent(cases[i].texts, cases[i].keys), cases[i].same) << i;
}

// Centred texts sit in the middle of their cells; a short window scrolls every column by rows, and the keys
// bring a row out of view back. The picture navigate-grid.png shows the centred grid, navigate-message.png the
// message.
TEST_F(NavigateGridTest, CentredTextsAndRowScrolling) {
  Fill(10);
  const auto inkSpan = [this](int index, COLORREF colour) {
    WindowPicture picture(&Grid());
    CRect cell;
    EXPECT_TRUE(Grid().GetCellRect(index, &cell));
    int left = cell.right, right = cell.left;
    for (int x = cell.left; x < cell.right; ++x)
      for (int y = cell.top; y < cell.bottom; ++y)
        if (picture.At(x, y) == colour) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    return std::make_pair(left - cell.left, cell.right - 1 - right);
  };
  const auto plain = inkSpan(0, kText);
  EXPECT_LT(plain.first, plain.second) << "left-aligned: more room on the right";
  nav.SetCentered(1);
  const auto centred = inkSpan(0, kText);
  EXPECT_NEAR(centred.first, centred.second, 2) << "centred: the same room on both sides";
  WindowPicture picture(&nav);
  ASSERT_TRUE(picture.bitmap.SaveToFile(testing::TempDir() + "navigate-grid.png"));

  // Room for two rows of the three.
  const int top = nav.GetCaptionHeight() + 48;
  nav.MoveWindow(CRect(0, 0, 600, top + 2 + 2 * Grid().GetRowHeight() + 2));
  ASSERT_TRUE(nav.IsVScrollShown());
  EXPECT_EQ(nav.GetVScrollState().nMax, 2);
  EXPECT_EQ(nav.GetVScrollState().nPage, 2u);
  nav.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(Grid().GetFirstRow(), 1);
  CRect cell;
  ASSERT_TRUE(Grid().GetCellRect(4, &cell));
  EXPECT_EQ(cell.top, 2) << "row 1 of every column at the top";
  ASSERT_TRUE(nav.SetSelection(4));
  nav.OnKey(VK_UP);
  EXPECT_EQ(nav.GetSelection(), 3);
  EXPECT_EQ(Grid().GetFirstRow(), 0) << "row 0 scrolled back into view";
  nav.OnKey(VK_NEXT);
  EXPECT_EQ(nav.GetSelection(), 5);
  EXPECT_EQ(Grid().GetFirstRow(), 1);

  nav.MoveWindow(CRect(0, 0, 600, 400));
  nav.ShowMessage("");
  WindowPicture message(&nav);
  ASSERT_TRUE(message.bitmap.SaveToFile(testing::TempDir() + "navigate-message.png"));
}

}  // namespace navigate_grid_test
