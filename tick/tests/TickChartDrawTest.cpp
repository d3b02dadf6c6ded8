// The intraday chart's painting and timed steps: the chart band over the window background on the offscreen
// platform, and the timing line's threshold through a clock the test drives.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "controls/tests/WindowPicture.h"
#include "util/ChartPerf.h"
#include "tick/tests/TickChartFixture.h"

namespace {

// A section is packed as HHMMhhmm in one integer, so the leading zero of 09:00 drops away: 9001330
// is 09:00 to 13:30.
constexpr int kDrawTestSessions = 9001330;
constexpr int kDrawTestChartBack = 41;
constexpr int kDrawTestMinuteOpen = 511;
constexpr int kDrawTestMinuteClose = 514;

class TickChartDrawTest : public TickChartTest {};

TEST_F(TickChartDrawTest, TheChartBandIsPaintedOverTheWindowBackground) {
  OpenChart({kDrawTestSessions});
  SizeChart(600, 400);
  // OpenChart already reloaded once, but before the window had this size; the second reload
  // recomputes the bar width for 600 by 400.
  Reload();
  AddTicks(kChartDefaultMinuteFreq, {{ChartSeconds(9, 0), 5000}, {ChartSeconds(9, 1), 5010}});
  Chart()->OnDataNotify(5, kHostListed, 1);
  TickChartLayout layout;
  ASSERT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
  CColorSet* colours = Chart()->GetColorSet();
  ASSERT_NE(colours, nullptr);
  const COLORREF band = colours->GetColor(kDrawTestChartBack);
  const COLORREF back = colours->GetColor(CLR_BACKGROUND);
  // If both colours were equal, the pixel checks below would pass whatever was painted where.
  ASSERT_NE(band, back) << "the band could not be told from the background";
  WindowPicture picture(Chart());
  ASSERT_TRUE(picture.ok);
  // The two trades fall in the first minutes of a 270-minute session, so the middle of the price
  // area should still show the bare band.
  const CPoint mid = layout.price.CenterPoint();
  EXPECT_EQ(picture.At(mid.x, mid.y), band);
  CRect client;
  Chart()->GetClientRect(&client);
  // The right margin can be sampled only when the layout leaves one; a chart that reaches the
  // client edge skips this check.
  if (layout.chart.right < client.right) {
    EXPECT_EQ(picture.At(client.right - 1, mid.y), back);
  }
}

// The day's trades put the price line (and its average) into the price area: more of it differs from the band
// than on the same chart before any trade.
TEST_F(TickChartDrawTest, TheDaysTradesDrawTheirLinesInThePriceArea) {
  OpenChart({kDrawTestSessions});
  SizeChart(600, 400);
  Reload();
  TickChartLayout layout;
  ASSERT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
  const COLORREF band = Chart()->GetColorSet()->GetColor(kDrawTestChartBack);
  // Each call takes a fresh picture but scans the rectangle captured before any trade, less one
  // pixel at each side, so both counts cover the same area and leave out its frame.
  auto drawnPixels = [&] {
    WindowPicture picture(Chart());
    EXPECT_TRUE(picture.ok);
    int drawn = 0;
    for (int y = layout.price.top + 1; y < layout.price.bottom - 1; ++y)
      for (int x = layout.price.left + 1; x < layout.price.right - 1; ++x)
        if (picture.At(x, y) != band) ++drawn;
    return drawn;
  };
  // Whatever the empty chart already draws over the band is in this count, so the later comparison
  // measures just what the trades add.
  const int before = drawnPixels();
  // A reference price, and minute bars (fields 511-514: open, high, low, close) beside their times.
  CQuoteStore::SetField(kHostListed, kFieldReference, 5000);
  Key()->UpdateQuote();
  // Two hours of minutes from 09:00 to 10:59, with prices climbing from 5000 to 5095 in steps of 5
  // and falling back every 20 minutes, so the line has both slopes and jumps.
  for (int minute = 0; minute < 120; ++minute) {
    const int price = 5000 + (minute % 20) * 5;
    QuoteFields record;
    record[kTickFieldTime].number = ChartSeconds(9, minute);
    record[kFieldLast].number = price;
    for (int field = kDrawTestMinuteOpen; field <= kDrawTestMinuteClose; ++field) record[field].number = price;
    CQuoteStore::AddTick(kHostListed, kChartDefaultMinuteFreq, record);
  }
  Key()->UpdateTick(kChartDefaultMinuteFreq, 0, 0);
  Chart()->OnDataNotify(5, kHostListed, 1);
  Reload();
  EXPECT_GT(drawnPixels(), before + 100);
}

// The duration is cut to whole milliseconds and logged from 11 up: 10900 microseconds count as 10
// and stay silent, while 11000 give one line with the value 11.
TEST(TickChartTimingTest, AStepOfTenMillisecondsLogsNothingElevenOneLine) {
  int64_t nowMicros = 0;
  bool logOn = false;
  // The clock returns a local variable, so time moves only when a step adds to it and the result
  // doesn't depend on the machine's speed.
  CChartPerf::SetClock([&] { return nowMicros; });
  CChartPerf::SetEnabledSource([&] { return logOn; });
  struct Row {
    bool logOn;
    int64_t stepMicros;
    int lines;
  };
  for (const Row& row : {Row{true, 10000, 0}, Row{true, 10900, 0}, Row{true, 11000, 1}, Row{true, 250000, 1},
                         Row{false, 250000, 0}}) {
    logOn = row.logOn;
    nowMicros = 0;
    std::vector<int> logged;
    bool ran = false;
    CChartPerf::Run(
        [&] {
          ran = true;
          nowMicros += row.stepMicros;
        },
        [&](int ms) { logged.push_back(ms); });
    // The step must run even when logging is off, because Run wraps real work.
    EXPECT_TRUE(ran);
    ASSERT_EQ(static_cast<int>(logged.size()), row.lines) << row.stepMicros;
    if (row.lines == 1) {
      EXPECT_EQ(logged[0], static_cast<int>(row.stepMicros / 1000));
    }
  }
  // A drawing timed as a whole times none of its steps.
  logOn = true;
  {
    // The object suppresses timing while it lives, hence the inner block; the same 250 ms step
    // logged a line above.
    const CChartPerf::Untimed untimed;
    std::vector<int> logged;
    CChartPerf::Run([&] { nowMicros += 250000; }, [&](int ms) { logged.push_back(ms); });
    EXPECT_TRUE(logged.empty());
  }
  // Both sources hold lambdas that refer to this test's locals, so they must be cleared before
  // those go out of scope.
  CChartPerf::SetEnabledSource(nullptr);
  CChartPerf::SetClock(nullptr);
}

}  // namespace

namespace {

class TickChartCaptionTest : public TickChartTest {
 protected:
  // The state travels the feed's way: into the store, from there into the key by UpdateQuote, and
  // then to the chart, which reads the key.
  std::string CaptionOf(int state) {
    CQuoteStore::SetField(kHostListed, kFieldStatus, state);
    Key()->UpdateQuote();
    return Chart()->GetStateCaption(Key());
  }
};

TEST_F(TickChartCaptionTest, MarketStatesGiveTheirCaptionsAndTheSimulatedOneOnlyWhenAskedFor) {
  OpenChart({kDrawTestSessions});
  // The setting sits in an object shared by the whole process, so its value is kept here and put
  // back at the end.
  const BYTE before = g_pSysParam->GetShowSimQuote();
  g_pSysParam->SetShowSimQuote(0);
  struct Row {
    int state;
    UINT text;  // 0: no caption
  };
  for (const Row& row : {Row{10, 40160}, Row{11, 40161}, Row{52, 40116}, Row{53, 40116}, Row{54, 0}, Row{12, 0}}) {
    const std::string expected = row.text != 0 ? LoadString(row.text) : std::string();
    // A text that failed to load would be empty and look just like "no caption", so it is ruled
    // out before the comparison.
    if (row.text != 0) {
      ASSERT_FALSE(expected.empty()) << row.text;
    }
    EXPECT_EQ(CaptionOf(row.state), expected) << row.state;
  }
  // State 54, which gave no caption in the loop, has one once the setting is on.
  g_pSysParam->SetShowSimQuote(1);
  EXPECT_EQ(CaptionOf(54), LoadString(40117));
  g_pSysParam->SetShowSimQuote(before);
}

// The caption is three times the text height unless its bytes would then not fit the width.
TEST_F(TickChartCaptionTest, TheCaptionHeightShrinksToFitItsBytesIntoTheWidth) {
  OpenChart({kDrawTestSessions});
  const std::string caption = CaptionOf(52);
  ASSERT_FALSE(caption.empty());
  const int bytes = static_cast<int>(caption.size());
  struct Row {
    int width;
    int height;
    int expected;
  };
  // The size is the smaller of three times 12 and width / bytes, kept negative: 100 units a byte
  // leave -36, 20 a byte cut it to -20, and 36 a byte are the exact fit that still gives -36.
  for (const Row& row : {Row{bytes * 100, -12, -36}, Row{bytes * 20, -12, -20}, Row{bytes * 36, -12, -36}}) {
    EXPECT_EQ(Chart()->CalcCaptionFontHeight(nullptr, Key(), row.height, CRect(0, 0, row.width, 50)), row.expected)
        << row.width;
  }
}

}  // namespace
