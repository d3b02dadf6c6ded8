#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/DataTable.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

namespace data_table_test {

constexpr COLORREF kPaper = RGB(255, 255, 255);

// A white picture a table draws into.
struct Paper {
  CBitmap bitmap;
  CDC dc;
  Paper(int width, int height) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, width, height), kPaper);
  }
  // Pixels in the rectangle that the text colour (a blue) tints.
  int Inked(const CRect& r) const {
    int n = 0;
    for (int x = r.left; x < r.right; ++x)
      for (int y = r.top; y < r.bottom; ++y) {
        const COLORREF c = dc.GetPixel(x, y);
        if (c != kPaper && GetBValue(c) > GetRValue(c) + 40) ++n;
      }
    return n;
  }
};

class DataTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font.CreatePointFont(100, "");
    table.SetMeasureFonts(&font, &font);
  }
  CFont font;
  CDataTable table{2, 3};
};

// Four texts in a 2 x 3 table fill column 0 and column 1 top to bottom and leave column 2 empty; 100 spare
// pixels go 50 to each column, the empty one included, as the two measured columns divide them.
TEST_F(DataTableTest, TextsFillColumnsInOrderAndSparePixelsAreShared) {
  const std::vector<std::string> texts = {"AAAA", "BB", "CCCCCC", "D"};
  table.SetTexts(&texts);
  EXPECT_EQ(table.GetTotalWidth(), -1) << "nothing measured yet";
  Paper measure(800, 200);
  ASSERT_TRUE(table.Draw(&measure.dc, CRect(0, 0, 800, 200)));
  const std::vector<CRect> measured = table.GetMeasuredRects();
  ASSERT_EQ(measured.size(), 3u);
  EXPECT_GT(measured[0].Width(), 0);
  EXPECT_GT(measured[1].Width(), measured[0].Width()) << "the longest text of column 1 is longer";
  EXPECT_EQ(measured[2].Width(), 0);
  const int total = table.GetTotalWidth();
  EXPECT_EQ(total, measured[0].Width() + measured[1].Width());

  Paper paper(total + 100, 200);
  ASSERT_TRUE(table.Draw(&paper.dc, CRect(0, 0, total + 100, 200)));
  const std::vector<CRect> layout = table.GetLayoutRects();
  ASSERT_EQ(layout.size(), 3u);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(layout[c].Width(), measured[c].Width() + 50) << c;
  EXPECT_EQ(layout[1].left, layout[0].right);
  EXPECT_EQ(layout[2].right, total + 150) << "the empty column's share runs past the target; drawing cuts it";
  const int h = layout[0].Height();
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 2; ++r) {
      CRect cell = layout[c];
      cell.OffsetRect(0, r * h);
      EXPECT_GT(paper.Inked(cell), 0) << "column " << c << " row " << r;
    }
  EXPECT_EQ(paper.Inked(CRect(layout[2].left, 0, layout[2].right, 2 * h)), 0) << "column 2 stays empty";
  ASSERT_TRUE(paper.bitmap.SaveToFile(testing::TempDir() + "data-table.png"));
}

// A cell too narrow for its text shows "..", "." or nothing, by the widths of a digit (8) and of a full-width
// character (16).
TEST(DataTableShortenTest, NarrowCellsShortenTheirTexts) {
  const struct {
    std::string text;
    int textWidth;
    int w;
    std::string shown;
  } cases[] = {{"12345", 40, 25, "12345"}, {"12345", 40, 24, ".."}, {"12345", 40, 17, ".."},
               {"12345", 40, 16, "."},     {"12345", 40, 8, "."},   {"12345", 40, 7, ""},
               {"1", 8, 9, "1"},           {"1", 8, 8, "."},        {"1", 8, 4, "."},
               {"1", 8, 3, ""},            {"", 0, 50, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(CDataTable::ShortenText(c.text, c.textWidth, c.w, 8, 16), c.shown) << c.text << " in " << c.w;
}

// Rows that would end at or below the target's bottom are not drawn; drawing needs a DC, a rectangle and texts.
TEST_F(DataTableTest, RowsPastTheBottomAreLeftOutAndBadCallsDrawNothing) {
  Paper paper(300, 200);
  EXPECT_FALSE(table.Draw(&paper.dc, CRect(0, 0, 300, 200))) << "no texts";
  CDataTable column(5, 1);
  column.SetMeasureFonts(&font, &font);
  const std::vector<std::string> texts = {"1111", "2222", "3333", "4444", "5555"};
  column.SetTexts(&texts);
  ASSERT_TRUE(column.Draw(&paper.dc, CRect(0, 0, 300, 200)));
  const int h = column.GetLayoutRects()[0].Height();
  Paper cut(300, 200);
  ASSERT_TRUE(column.Draw(&cut.dc, CRect(0, 0, 300, 2 * h + h / 2)));
  EXPECT_GT(cut.Inked(CRect(0, 0, 300, h)), 0);
  EXPECT_GT(cut.Inked(CRect(0, h, 300, 2 * h)), 0);
  EXPECT_EQ(cut.Inked(CRect(0, 2 * h, 300, 200)), 0) << "the third row would end below the bottom";
  EXPECT_FALSE(column.Draw(nullptr, CRect(0, 0, 300, 200)));
  EXPECT_FALSE(column.Draw(&cut.dc, CRect(10, 10, 10, 50)));
  // The equal layout gives every column the same share.
  CDataTable three(1, 3);
  const std::vector<std::string> one = {"x", "y", "z"};
  three.SetMeasureFonts(&font, &font);
  three.SetTexts(&one);
  ASSERT_TRUE(three.Draw(&cut.dc, CRect(0, 0, 300, 100)));
  ASSERT_TRUE(three.LayoutEqual(CRect(0, 0, 301, 100)));
  for (const CRect& r : three.GetLayoutRects()) EXPECT_EQ(r.Width(), 100);
  EXPECT_FALSE(three.LayoutEqual(CRect()));
}

// Colours and formats given one per column reach every cell of the column; a copy draws what the original draws,
// with the built-in fonts, after the original is gone.
TEST(DataTableCopyTest, ColumnSettingsAndCopies) {
  auto original = std::make_unique<CDataTable>(2, 2);
  const std::vector<std::string> texts = {"11", "22", "33", "44"};
  original->SetTexts(&texts);
  const std::vector<COLORREF> colors = {RGB(200, 0, 0), RGB(0, 0, 200)};
  original->SetColors(&colors);
  Paper first(200, 100);
  ASSERT_TRUE(original->Draw(&first.dc, CRect(0, 0, 200, 100)));
  const CRect left = original->GetLayoutRects()[0];
  const CRect right = original->GetLayoutRects()[1];
  CDataTable copy(*original);
  CDataTable assigned;
  assigned = *original;
  original.reset();
  for (CDataTable* table : {&copy, &assigned}) {
    Paper paper(200, 100);
    ASSERT_TRUE(table->Draw(&paper.dc, CRect(0, 0, 200, 100)));
    EXPECT_EQ(paper.Inked(left), 0) << "column 0 is red";
    EXPECT_GT(paper.Inked(right), 0) << "column 1 is blue";
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 100; ++y) ASSERT_EQ(paper.dc.GetPixel(x, y), first.dc.GetPixel(x, y)) << x << "," << y;
  }
  CDataTable empty;
  copy.swap(empty);
  EXPECT_EQ(copy.GetColumns(), 0);
  EXPECT_EQ(empty.GetColumns(), 2);
}

}  // namespace data_table_test
