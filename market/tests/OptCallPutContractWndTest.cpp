// The option chain's call/put contract window: its table's columns in each display mode and width, its rows'
// texts without contracts and the row of the price less the theoretical price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "market/panes/OptCallPutContractWnd.h"
#include "market/panes/OptDataTable.h"
#include "platform/ui/Font.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "quote/option/OptionConstants.h"

namespace {

// Each case goes through a real Draw, and the column rectangles are then checked against widths
// measured with the same font, so no pixel width of a text is fixed in the test.
TEST(OptDataTableTest, TheTitlesKeepTheirWidthAndTheValueColumnsShareTheRest) {
  MemoryCanvas canvas(800, 300);
  CFont font;
  ASSERT_TRUE(font.CreateFont(-14, 0, 0, 0, 400, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "DejaVu Sans"));
  // The table measures its wide character in its own font.
  CFont* kept = canvas.dc.SelectObject(&font);
  const int wide = canvas.dc.GetTextExtent("國").cx;
  // The font is declared after the canvas and so destroyed first; it must not still be selected
  // then.
  canvas.dc.SelectObject(kept);
  struct Case {
    int columns;
    int width;
  };
  for (const Case& c : {Case{3, 600}, Case{3, 120}, Case{2, 400}, Case{2, 60}}) {
    COptDataTable table;
    table.SetMeasureFonts(&font, &font);
    table.SetSize(2, c.columns);
    std::vector<std::string> texts;
    // Index of the title column: the middle one of three, between the two value columns, or the
    // first of two.
    const size_t titles = c.columns == 3 ? 1 : 0;
    for (int column = 0; column < c.columns; ++column) {
      // Both texts of a column are added together, so the list runs column by column, not row by
      // row.
      texts.push_back(column == static_cast<int>(titles) ? "Theoretical price" : "12.34");
      texts.push_back(column == static_cast<int>(titles) ? "Delta" : "0.56");
    }
    table.SetTexts(&texts);
    // One font pointer for each text, in the same order.
    std::vector<CFont*> fonts(texts.size(), &font);
    table.SetFonts(&fonts);
    // The left edge of 10 rather than 0 shows that the columns start at the given rectangle.
    ASSERT_TRUE(table.Draw(&canvas.dc, CRect(10, 5, 10 + c.width, 295))) << c.columns << " " << c.width;
    const std::vector<CRect>& layout = table.GetLayoutRects();
    ASSERT_EQ(layout.size(), static_cast<size_t>(c.columns));
    const int measured = table.GetMeasuredRects()[titles].Width() + wide;
    const int title = layout[titles].Width();
    // The limit is a third of the table: a measured title of 130 needs a width of 390, so 600
    // keeps it and 120 squeezes it.
    if (c.width >= 3 * measured) {
      EXPECT_EQ(title, measured) << "room to spare: the titles keep their measured width";
    } else {
      EXPECT_LT(title, measured) << "a narrow table squeezes the titles";
      EXPECT_GE(title, 3 * wide) << "but never below three wide characters";
    }
    EXPECT_EQ(layout.front().left, 10);
    for (size_t i = 1; i < layout.size(); ++i) EXPECT_EQ(layout[i].left, layout[i - 1].right);
    if (c.columns == 3) {
      EXPECT_EQ(layout[0].Width(), layout[2].Width()) << "call and put columns are as wide";
      // Halving drops an odd pixel: 600 less a title of 121 leaves 479, so each side gets 239. The
      // floor of 0 covers a title wider than the table.
      EXPECT_EQ(layout[0].Width(), std::max((c.width - title) / 2, 0));
    } else {
      EXPECT_EQ(layout[1].Width(), std::max(c.width - title, 0));
    }
  }
  COptDataTable four;
  four.SetSize(1, 4);
  EXPECT_FALSE(four.LayoutMeasured(0, 0, 100, 100)) << "only two or three columns";
}

TEST(OptCallPutContractWndTest, WithoutContractsEveryValueIsNoneAndThePriceRowNeedsBothNumbers) {
  EnsureApplicationInstance();
  // The resources are loaded before the window is built, since its titles are compared with the
  // Chinese text.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  COptCallPutContractWnd window;
  // The window is never created on screen; its values and titles are read from the object alone.
  EXPECT_EQ(window.GetValues(TRUE), std::vector<std::string>(COptCallPutContractWnd::kRows, "--"));
  EXPECT_EQ(window.GetValues(FALSE), std::vector<std::string>(COptCallPutContractWnd::kRows, "--"));
  const std::vector<std::string> titles = window.GetTitles();
  ASSERT_EQ(titles.size(), static_cast<size_t>(COptCallPutContractWnd::kRows));
  for (const std::string& title : titles) EXPECT_FALSE(title.empty());
  EXPECT_EQ(titles[6], "理論價");
  for (int field : {137, 138, 143, 141, 48})
    EXPECT_EQ(COptCallPutContractWnd::FormatOptionField(field, nullptr, nullptr), "--") << field;

  struct Case {
    const char* last;
    const char* theoretical;
    const char* shown;
  };
  // The first number less the second, sign kept: 3 less 4.25 gives -1.25. Dashes on either side,
  // or an empty last price, give dashes instead of counting as zero.
  const Case kCases[] = {
      {"25.5", "20.25", "5.25"}, {"3", "4.25", "-1.25"}, {"--", "1", "--"}, {"3", "--", "--"}, {"", "1", "--"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(COptCallPutContractWnd::PriceLessTheoretical(c.last, c.theoretical), c.shown) << c.last << " " << c.theoretical;
  kvRCFileFini();
}

}  // namespace
