// The quote line above the main chart: which items a short line leaves out and in which order, the tick chart's
// items, and the limit-price colours of the close.
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "ta/kchart/KQuoteLineFit.h"
#include "ta/kchart/tests/TAObjDrawFixture.h"

namespace {

std::vector<int> Codes(const CTAObj& obj) {
  std::vector<int> codes;
  for (const auto& item : obj.m_titleLineItems) codes.push_back(item.first);
  return codes;
}

}  // namespace

class TAObjQuoteLineTest : public TAObjDrawTest {
 protected:
  void SetUp() override {
    TAObjDrawTest::SetUp();
    key = CStockKey(attr);
    bars[0] = TestBar(20240311, 10000, 10200, 9900, 10100, 5000);
    bars[1] = TestBar(20240312, 10100, 10400, 10000, 10300, 7000);
    bars[2] = TestBar(20240313, 10300, 10500, 10200, 10450, 9000);
    obj.m_maxVolume = 9000;
    obj.m_lotSize = 1;
  }
  KTitleLineArgs Line(int width) {
    KTitleLineArgs args;
    args.dc = &dc;
    args.key = &key;
    args.bars = bars;
    args.line = CRect(0, 0, width, 24);
    args.second = CRect(0, 0, 10, 24);
    args.colour = Color(21);
    return args;
  }
  // The distinct sets of items, from the widest line down to an empty one.
  std::vector<std::vector<int>> ShrinkingSets() {
    std::vector<std::vector<int>> sets;
    for (int width = kLongLine; width >= 1; --width) {
      obj.DrawTitleLine(Line(width));
      if (sets.empty() || sets.back() != Codes(obj)) sets.push_back(Codes(obj));
    }
    return sets;
  }

  // Room for every item.
  static constexpr int kLongLine = 1500;
  CStockKey key;
  KBar bars[3];
};

TEST_F(TAObjQuoteLineTest, ShortLinesDropOpenHighLowThenChangeThenVolume) {
  const std::vector<std::vector<int>> expected{
      {2, 47, 7, 8, 9, 48, 51, 78}, {2, 47, 7, 8, 48, 51, 78}, {2, 47, 7, 48, 51, 78}, {2, 47, 48, 51, 78},
      {2, 47, 48, 51},              {2, 47, 48},               {2, 47},               {2},
      {}};
  EXPECT_EQ(ShrinkingSets(), expected);
  // Items lie side by side in screen order.
  obj.DrawTitleLine(Line(kLongLine));
  for (size_t i = 1; i < obj.m_titleLineItems.size(); ++i) {
    EXPECT_LE(obj.m_titleLineItems[i - 1].second.right, obj.m_titleLineItems[i].second.left);
  }
}

TEST_F(TAObjQuoteLineTest, TickChartsNeverShowOpenHighOrLow) {
  modeData.SetFreq(1);
  const std::vector<std::vector<int>> expected{{2, 47, 48, 51, 78}, {2, 47, 48, 51}, {2, 47, 48}, {2, 47}, {2}, {}};
  EXPECT_EQ(ShrinkingSets(), expected);
}

TEST_F(TAObjQuoteLineTest, ACloseAtTheUpperLimitOfAMinuteChartIsMarked) {
  modeData.SetFreq(2);
  obj.m_rtConverted = 1;
  key.SetField(10, 10450);
  key.SetField(11, 9000);
  key.SetField(6, 10000);
  obj.DrawTitleLine(Line(kLongLine));
  CRect close;
  for (const auto& [code, rect] : obj.m_titleLineItems) {
    if (code == kQuoteItemClose) close = rect;
  }
  ASSERT_FALSE(close.IsRectEmpty());
  EXPECT_GT(Count(Color(31), close), 0);
  EXPECT_GT(Count(Color(347), close), 0);
  // The high (10500) is above the reference and below the limit: rising colour on the plain background.
  CRect high;
  for (const auto& [code, rect] : obj.m_titleLineItems) {
    if (code == kQuoteItemHigh) high = rect;
  }
  EXPECT_GT(Count(Color(28), high), 0);
  EXPECT_EQ(Count(Color(31), high), 0);
  // On a daily chart the limits play no part.
  Clear();
  modeData.SetFreq(8);
  obj.DrawTitleLine(Line(kLongLine));
  EXPECT_EQ(Count(Color(31), CRect(0, 0, kWidth, 24)), 0);
  EXPECT_EQ(Codes(obj).size(), 8u);
}

TEST(TAObjQuoteLineTexts, ChangeAndPercent) {
  CStockAttr attr("2330.TW", 1, 1, 0);
  attr.SetDecimalPt(2);
  const KBar before = TestBar(20240312, 10000, 10000, 10000, 10000);
  KBar undated = before;
  undated.tradingDate = 0;
  struct Row {
    int close;
    const KBar* before;
    const char* change;
    const char* percent;
  };
  const std::vector<Row> rows{
      {10250, &before, "+2.50", "(+2.50%)"},  {10000, &before, "0.00", "(0.00%)"},
      {9900, &before, "-1.00", "(-1.00%)"},   {10250, &undated, "0.00", "(0.00%)"},
      {10250, nullptr, "--", "--"},
  };
  for (const Row& r : rows) {
    const KBar shown = TestBar(20240313, 10000, 10300, 9800, r.close);
    std::string change, percent;
    CTAObj::FormatTitleChange(attr, &shown, r.before, change, percent);
    EXPECT_EQ(change, r.change) << r.close;
    EXPECT_EQ(percent, r.percent) << r.close;
  }
}
