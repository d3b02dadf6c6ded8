// The line-width combo on a real offscreen window: its five items, the width a selection stands for, and the
// lines it draws, in the list and on its face, as thick as their widths.
#include "controls/LineWidthComboBox.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr UINT kLineWidthComboId = 1275;

class LineWidthComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.Create("WidthHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(combo_.Create(CRect(4, 4, 120, 28), &host_, kLineWidthComboId));
    ASSERT_TRUE(bitmap_.CreateCompatibleBitmap(nullptr, 200, 60));
    dc_.CreateCompatibleDC(nullptr);
    dc_.SelectObject(&bitmap_);
  }
  void TearDown() override { host_.DestroyWindow(); }
  // The rows of a column of the picture in the colour, and the first of them.
  int RowsAt(int x, const CRect& r, COLORREF colour, int* first) const {
    int rows = 0;
    *first = -1;
    for (int y = r.top; y < r.bottom; ++y)
      if (dc_.GetPixel(x, y) == colour) {
        if (*first < 0) *first = y;
        ++rows;
      }
    return rows;
  }
  CWnd host_;
  CKvLineWidthComboBox combo_;
  CBitmap bitmap_;
  CDC dc_;
};

TEST_F(LineWidthComboBoxTest, FiveItemsAndTheWidthASelectionStandsFor) {
  combo_.InitWidths();
  combo_.InitWidths();
  ASSERT_EQ(combo_.GetCount(), CKvLineWidthComboBox::kWidthCount) << "filled once";
  for (int i = 0; i < combo_.GetCount(); ++i) EXPECT_EQ(combo_.GetLBText(i), std::to_string(i + 1));
  EXPECT_EQ(combo_.GetSelWidth(), 0) << "nothing selected";
  for (int width = 1; width <= 5; ++width) {
    EXPECT_EQ(combo_.SelectWidth(width), width - 1);
    EXPECT_EQ(combo_.GetCurSel(), width - 1);
    EXPECT_EQ(combo_.GetSelWidth(), width);
  }
  for (int outside : {0, 6}) {
    EXPECT_EQ(combo_.SelectWidth(outside), CB_ERR) << outside;
    EXPECT_EQ(combo_.GetSelWidth(), 0) << outside;
  }
  // The field as high as the text "1": the closed control takes that height and its edge.
  combo_.FitFieldToText();
  CDC measure;
  measure.CreateCompatibleDC(nullptr);
  const int textHeight = measure.GetTextExtent("1").cy;
  ASSERT_GT(textHeight, 0);
  EXPECT_EQ(combo_.GetItemHeight(-1), textHeight);
  CRect rect;
  combo_.GetWindowRect(&rect);
  EXPECT_EQ(rect.Height(), textHeight + COwnerDrawComboBox::kFieldEdge);
}

// Each item is a line of its width across the item, centred; the selected item is drawn on the highlight.
TEST_F(LineWidthComboBoxTest, EachItemIsALineOfItsWidth) {
  combo_.InitWidths();
  const CRect item(0, 0, 120, 16);
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
  const COLORREF selectedInk = GetSysColor(COLOR_HIGHLIGHTTEXT);
  ASSERT_NE(ink, GetSysColor(COLOR_WINDOW));
  for (int index = 0; index < 5; ++index) {
    for (const bool selected : {false, true}) {
      SCOPED_TRACE(testing::Message() << "item " << index << (selected ? " selected" : ""));
      dc_.FillSolidRect(CRect(0, 0, 200, 60), RGB(1, 2, 3));
      combo_.DrawItemAt(dc_, index, item, selected ? ODS_SELECTED : 0);
      const COLORREF lineColour = selected ? selectedInk : ink;
      int first = -1;
      EXPECT_EQ(RowsAt(60, item, lineColour, &first), index + 1) << "the line's thickness";
      EXPECT_EQ(first, (item.Height() - (index + 1)) / 2) << "centred";
      EXPECT_EQ(dc_.GetPixel(1, 1), GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
      int none = -1;
      EXPECT_EQ(RowsAt(CKvLineWidthComboBox::kLineMargin - 1, item, lineColour, &none), 0) << "the margin";
      EXPECT_EQ(RowsAt(item.right - CKvLineWidthComboBox::kLineMargin, item, lineColour, &none), 0) << "the margin";
    }
  }
}

// The closed control shows the selected width's line in its field, and nothing there without a selection.
TEST_F(LineWidthComboBoxTest, TheFaceShowsTheSelectedWidth) {
  combo_.InitWidths();
  const CRect face(0, 0, 116, 24);
  const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
  // A field without the focus is drawn unselected.
  for (const int width : {0, 1, 4}) {
    SCOPED_TRACE(width);
    combo_.SelectWidth(width);
    dc_.FillSolidRect(CRect(0, 0, 200, 60), RGB(1, 2, 3));
    combo_.DrawFace(dc_, face);
    int first = -1;
    EXPECT_EQ(RowsAt(40, CRect(0, 3, 116, 21), ink, &first), width);
  }
}

}  // namespace
