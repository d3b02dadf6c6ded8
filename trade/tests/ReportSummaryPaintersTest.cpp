// The report panels' summary painters and their layouts: a strategy's heading texts by its state, the heading's
// cells tiling its band, and both painters drawing in the colours they are given (an account's rows in the
// provider's colours, a negative amount's row in its negative colour) into a picture.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "testsupport/PictureFolder.h"
#include "trade/HeaderProcess.h"
#include "trade/ReportFontSet.h"
#include "trade/ReportSummaryPainters.h"
#include "trade/SummaryProcess.h"

namespace {

// Each test works on a black memory bitmap, and the painting tests judge the result by counting
// pixels of one exact colour. The fixture loads the string resources and fonts, then selects the
// bitmap into the device context the painters draw on. Two tests check only texts and rectangles;
// the other two paint, count, read back the texts the process object kept and save the bitmap as a
// picture.
constexpr COLORREF kGround = RGB(0, 0, 0);
constexpr int kWidth = 640;

class ReportSummaryPaintersTest : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test's body, but TearDown still runs. The fonts member is built
  // with the fixture, so before the font manager is initialised.
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(CFontMgr2::Init());
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kWidth, 160));
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, kWidth, 160), kGround);
  }
  void TearDown() override {
    CFontMgr2::ReleaseAll();
    kvRCFileFini();
  }
  // Counts exact matches only, so blended edge pixels of smoothed text are left out. Right and
  // bottom are exclusive: CRect(0, 0, 640, 1) is one line of 640 pixels.
  int Count(const CRect& area, COLORREF colour) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) count += dc.GetPixel(x, y) == colour ? 1 : 0;
    return count;
  }

  CDC dc;
  CBitmap bitmap;
  CReportFontSet fonts;
};

}  // namespace

TEST_F(ReportSummaryPaintersTest, AStrategysHeadingTextsFollowItsState) {
  StrategySummaryRecord record;
  record.amountA = 1234567;
  record.amountB = -2500;
  // This value is already in percent, 12.345 giving 12.35%, while the ratio passed as the last
  // argument is a fraction, 0.456 giving 45.60%.
  record.percentage = 12.345;
  record.amount4 = 1000;
  record.amount5 = 0;
  record.amount7 = 99999.6;
  record.amount8 = 7;
  const std::string missing = LoadString(39128);
  // known tells whether the figures are shown: 7 takes the word of string 50362 and keeps its
  // figures, while -1 has an empty word and the missing text in their place.
  const struct {
    int state;
    std::string word;
    bool known;
  } kStates[] = {
      {kStrategyStateIdle, LoadString(50359), true},   {kStrategyStateRunning, LoadString(50360), true},
      {kStrategyStateDone, LoadString(50361), true},   {7, LoadString(50362), true},
      {-1, "", false},
  };
  for (const auto& row : kStates) {
    SCOPED_TRACE(row.state);
    record.state = row.state;
    const std::vector<std::string> texts = StrategySummaryTexts(record, "S01", "均線突破", 0.456);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "S01 - 均線突破");
    EXPECT_EQ(texts[1], "1,234,567 (-2,500)");
    EXPECT_EQ(texts[5], row.word);
    const std::vector<std::string> known = {"12.35% (45.60%)", "1,000", "0", "100,000", "7"};
    // Indexes into texts, paired one for one with the figures above. Cells 0, 1 and 5 are checked
    // apart because they do not turn into the missing text.
    const size_t cells[] = {2, 3, 4, 6, 7};
    for (size_t i = 0; i < known.size(); ++i)
      EXPECT_EQ(texts[cells[i]], row.known ? known[i] : missing) << "cell " << cells[i] + 1;
  }
}

TEST_F(ReportSummaryPaintersTest, TheHeadingsCellsTileTheBandAfterItsCaption) {
  // A width of 803 leaves 743 after a caption of 60, which 8 cells cannot share evenly, so the
  // layout has a remainder to place.
  const CRect band(10, 5, 813, 45);
  const struct {
    int cells, rows, caption;
  } kLayouts[] = {{8, 1, 60}, {8, 2, 60}, {3, 1, 0}, {7, 3, 100}};
  for (const auto& layout : kLayouts) {
    SCOPED_TRACE(testing::Message() << layout.cells << " cells over " << layout.rows << " rows");
    const CHeaderProcess header(3, layout.cells, layout.rows);
    EXPECT_EQ(header.CaptionRect(band, layout.caption), CRect(10, 5, 10 + layout.caption, 45));
    // Rounded up: 7 cells over 3 rows give 3 a row, so the rows hold 3, 3 and 1.
    const int perRow = (layout.cells + layout.rows - 1) / layout.rows;
    int area = 0;
    for (int i = 0; i < layout.cells; ++i) {
      const CRect cell = header.CellRect(band, layout.caption, i);
      area += cell.Width() * cell.Height();
      // Each cell after a row's first starts exactly where its neighbour ends, so rounding can
      // leave neither a gap nor an overlap.
      EXPECT_EQ(cell.left, i % perRow == 0 ? band.left + layout.caption : header.CellRect(band, layout.caption, i - 1).right);
    }
    // Full rows tile their share of the band: a last row short of cells leaves the rest of its width.
    const int fullRows = layout.cells / perRow;
    // With 7 cells over 3 rows, two rows are full and the bound is 703 * (40 * 2 / 3) = 703 * 26 =
    // 18278. The short last row adds area beyond it.
    EXPECT_GE(area, (band.Width() - layout.caption) * (band.Height() * fullRows / layout.rows));
    EXPECT_TRUE(header.CellRect(band, layout.caption, layout.cells).IsRectEmpty());
  }
}

TEST_F(ReportSummaryPaintersTest, TheStrategyHeadingDrawsInItsColourAndFramesAStrategyThatIsNotRunning) {
  const COLORREF colour = RGB(255, 200, 0);
  const CRect band(0, 0, kWidth, 30);
  CHeaderProcess header(3, 8, 1);
  StrategySummaryRecord record;
  record.amountA = 5000;
  DrawStrategySummary(FALSE, dc, header, record, band, "S01", "均線", colour, 0.1, fonts);
  EXPECT_EQ(Count(band, colour), 0) << "nothing without the draw flag";
  const CRect edge(0, 0, kWidth, 1);
  // The running state has to come last: the cell text and the picture checked after the loop are
  // those of the last drawing.
  for (int state : {kStrategyStateIdle, kStrategyStateRunning}) {
    SCOPED_TRACE(state);
    dc.FillSolidRect(band, kGround);
    record.state = state;
    DrawStrategySummary(TRUE, dc, header, record, band, "S01", "均線", colour, 0.1, fonts);
    EXPECT_GT(Count(CRect(0, 2, kWidth, 28), colour), 100) << "the caption and the cells' texts";
    EXPECT_EQ(Count(edge, colour), state == kStrategyStateIdle ? kWidth : 0) << "the frame's top edge";
  }
  ASSERT_EQ(header.GetCells().size(), 8u);
  EXPECT_EQ(header.GetCells()[5].text, LoadString(50360));
  bitmap.SaveToFile((PictureFolder() / "strategy-summary.png").string());
}

TEST_F(ReportSummaryPaintersTest, AnAccountsSummaryRowsTakeTheProvidersColoursAndANegativeAmountsRowItsOwn) {
  const CRect table(0, 0, kWidth, 150);
  CSummaryProcess summary(3, 6, 2);
  const COLORREF kRowColours[] = {RGB(250, 0, 0),   RGB(0, 250, 0),   RGB(0, 0, 250),
                                  RGB(250, 250, 0), RGB(0, 250, 250), RGB(250, 0, 250)};
  const COLORREF kNegative = RGB(120, 120, 255);
  std::vector<int> asked;
  // Logs each request as id * 10 + flag, so 500150 is id 50015 asked with flag 0. Flag 1 gets the
  // row's colour, any other flag the negative one.
  const SummaryColorProvider provider = [&](UINT id, const std::vector<std::string>& first,
                                            const std::vector<std::string>&, int flag) {
    asked.push_back(static_cast<int>(id) * 10 + flag);
    EXPECT_EQ(first.size(), 6u);
    return flag == 1 ? kRowColours[id - 50011] : kNegative;
  };
  AccountSummaryAmounts amounts{};
  // Amount i is i + 1 million, so a cell's text tells which amount filled it: 7,000,000 is amount
  // 6.
  for (size_t i = 0; i < amounts.size(); ++i) amounts[i] = 1000000.0 * static_cast<double>(i + 1);
  amounts[10] = -42000;
  EXPECT_FALSE(DrawAccountSummary(TRUE, provider, summary, [](AccountSummaryAmounts&) { return false; }, dc, table,
                                  fonts))
      << "holdings that cannot be read draw nothing";
  EXPECT_TRUE(asked.empty());
  ASSERT_TRUE(DrawAccountSummary(TRUE, provider, summary,
                                 [&](AccountSummaryAmounts& out) {
                                   out = amounts;
                                   return true;
                                 },
                                 dc, table, fonts));
  // The six row colours are asked for first, in row order; only then does row 4, which holds the
  // negative amount 10, ask again with flag 0.
  EXPECT_EQ(asked, (std::vector<int>{500111, 500121, 500131, 500141, 500151, 500161, 500150}));
  // The first column takes amounts 6, 0, 8, 2, 10 and 4, grouped by thousands.
  EXPECT_EQ(summary.GetValue(0, 0), "7,000,000");
  EXPECT_EQ(summary.GetValue(1, 0), "1,000,000");
  EXPECT_EQ(summary.GetValue(4, 0), "-42,000");
  EXPECT_EQ(summary.GetValue(5, 1), "6,000,000");
  for (int row = 0; row < 6; ++row) {
    SCOPED_TRACE(row);
    const COLORREF expected = row == 4 ? kNegative : kRowColours[row];
    EXPECT_EQ(summary.GetRowColor(row), expected);
    EXPECT_GT(Count(summary.RowRect(table, row), expected), 50) << "the row's caption, values and foot line";
  }
  bitmap.SaveToFile((PictureFolder() / "account-summary.png").string());
}
