// The pen-style combo on a real offscreen window: its five items, the style a selection stands for, and each
// item's line drawn in its own pen style, so the five look different from each other.
#include "controls/LineStyleComboBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr UINT kLineStyleComboId = 1276;

class LineStyleComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.Create("StyleHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(combo_.Create(CRect(4, 4, 160, 28), &host_, kLineStyleComboId));
    ASSERT_TRUE(bitmap_.CreateCompatibleBitmap(nullptr, 200, 40));
    dc_.CreateCompatibleDC(nullptr);
    dc_.SelectObject(&bitmap_);
  }
  void TearDown() override { host_.DestroyWindow(); }
  // The row of the picture as a text: '#' where the colour is, '.' elsewhere.
  std::string Row(int y, int left, int right, COLORREF colour) const {
    std::string row;
    for (int x = left; x < right; ++x) row += dc_.GetPixel(x, y) == colour ? '#' : '.';
    return row;
  }
  CWnd host_;
  CKvLineStyleComboBox combo_;
  CBitmap bitmap_;
  CDC dc_;
};

TEST_F(LineStyleComboBoxTest, FiveItemsAndTheStyleASelectionStandsFor) {
  combo_.InitStyles();
  combo_.InitStyles();
  ASSERT_EQ(combo_.GetCount(), CKvLineStyleComboBox::kStyleCount) << "filled once";
  for (int i = 0; i < combo_.GetCount(); ++i) EXPECT_EQ(combo_.GetLBText(i), std::to_string(i));
  EXPECT_EQ(combo_.GetSelStyle(), -1) << "nothing selected";
  for (int style = 0; style < CKvLineStyleComboBox::kStyleCount; ++style) {
    EXPECT_EQ(combo_.SelectStyle(style), style);
    EXPECT_EQ(combo_.GetSelStyle(), style);
  }
  for (int outside : {-1, 5}) {
    EXPECT_EQ(combo_.SelectStyle(outside), CB_ERR) << outside;
    EXPECT_EQ(combo_.GetSelStyle(), -1) << outside;
  }
}

// Style 0 is one unbroken line across the item inside its margins; styles 1 to 4 are broken, each in a pattern of
// its own; the selected item is drawn on the highlight.
TEST_F(LineStyleComboBoxTest, EachItemIsALineInItsPenStyle) {
  combo_.InitStyles();
  const CRect item(0, 0, 160, 16);
  const int middle = item.Height() / 2;
  const int left = CKvLineStyleComboBox::kLineMargin;
  const int right = item.right - CKvLineStyleComboBox::kLineMargin;
  std::set<std::string> patterns;
  for (int style = 0; style < CKvLineStyleComboBox::kStyleCount; ++style) {
    for (const bool selected : {false, true}) {
      SCOPED_TRACE(testing::Message() << "style " << style << (selected ? " selected" : ""));
      dc_.FillSolidRect(CRect(0, 0, 200, 40), RGB(1, 2, 3));
      combo_.DrawItemAt(dc_, style, item, selected ? ODS_SELECTED : 0);
      const COLORREF ink = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
      const std::string row = Row(middle, left, right, ink);
      if (style == 0)
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
      else
        EXPECT_NE(row.find('.'), std::string::npos) << row;
      EXPECT_GT(std::count(row.begin(), row.end(), '#'), static_cast<long>(row.size() / 4)) << row;
      EXPECT_EQ(Row(middle, 0, left, ink), std::string(static_cast<size_t>(left), '.')) << "the margin";
      EXPECT_EQ(Row(middle - 2, left, right, ink).find('#'), std::string::npos) << "one pixel high";
      EXPECT_EQ(dc_.GetPixel(1, 1), GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
      if (!selected) patterns.insert(row);
    }
  }
  EXPECT_EQ(patterns.size(), static_cast<size_t>(CKvLineStyleComboBox::kStyleCount)) << "five different lines";
}

}  // namespace
