// The tick pane's pre-market board (kind 47) and its chart on a real page (offscreen): the periods from extended
// attribute 23, the five-minute labels, where the price line starts, the volume a minute, the two view buttons and
// the view kept in the pane's settings, the notifications that repaint it, and the caption of a symbol without a
// simulation.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "controls/tests/WindowPicture.h"
#include "data/DataConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "tick/PreMarketConstants.h"
#include "tick/PreMarketRules.h"
#include "tick/TickPMSChartWnd.h"
#include "tick/TickPreMarketSimWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace premarket_test {

constexpr const char* kFutures = "TXF00.TF";
constexpr const char* kOption = "TXO23000C.TF";
constexpr const char* kSpread = "TXFSP.TF";
// Seconds since midnight, e.g. H(8, 30) = 30600 and H(9, 1) = 32460. It has to stay constexpr: a
// braced list of unsigned values accepts an int only when it is a constant that fits, so the
// expected vectors below would not compile otherwise.
constexpr int H(int hh, int mm, int ss = 0) { return hh * 3600 + mm * 60 + ss; }

TEST(PreMarketRules, PeriodsAndTheirFiveMinuteLabels) {
  std::vector<unsigned> starts;
  std::vector<unsigned> ends;
  // Each value is eight digits, a start and an end as HHMM. "08300845" gives 08:30 to 08:45 with
  // the end as written, while the last period's 08:59 becomes 09:01, which leaves room for the
  // 09:00 label.
  CPreMarketRules::BuildPeriods("08300845", "08450859", starts, ends);
  ASSERT_EQ(starts, (std::vector<unsigned>{H(8, 30), H(8, 45)}));
  EXPECT_EQ(ends, (std::vector<unsigned>{H(8, 45), H(9, 1)})) << "the second period ends two minutes later";
  std::vector<std::string> texts;
  for (const PreMarketLabel& label : CPreMarketRules::AxisLabels(starts, ends)) texts.push_back(label.text);
  // Where one period ends at the time the next one starts, both times share a single label, hence
  // "08:45/08:45".
  EXPECT_EQ(texts, (std::vector<std::string>{"08:30", "08:35", "08:40", "08:45/08:45", "08:50", "08:55", "09:00"}));
  // No values, or values that are no periods: no periods and no labels.
  for (const auto& [v1, v2] : std::vector<std::pair<std::string, std::string>>{{"", ""}, {"--", "8300845"}, {"2599", "x"}}) {
    // The vectors still hold the two periods built above, so the first pair also proves that
    // BuildPeriods empties its outputs before filling them.
    CPreMarketRules::BuildPeriods(v1, v2, starts, ends);
    EXPECT_TRUE(starts.empty()) << v1;
    EXPECT_TRUE(CPreMarketRules::AxisLabels(starts, ends).empty());
  }
  // An empty first value does not discard the second: its period simply becomes the first entry.
  CPreMarketRules::BuildPeriods("", "08450859", starts, ends);
  EXPECT_EQ(starts, (std::vector<unsigned>{H(8, 45)}));
}

TEST(PreMarketRules, TheLineStartsInsideAPeriodAndAMinuteKeepsItsLargestVolume) {
  const std::vector<unsigned> starts = {H(8, 30), H(8, 45)};
  const std::vector<unsigned> ends = {H(8, 45), H(9, 1)};
  // The result is an index into the times. 08:20, 0 and 08:29:59 all lie before 08:30, so 08:31 at
  // index 3 is the first hit, and the earlier time following it does not matter.
  EXPECT_EQ(CPreMarketRules::FirstTickInPeriods({H(8, 20), 0, H(8, 29, 59), H(8, 31), H(8, 20)}, starts, ends), 3);
  // 08:00 is before the first period and 09:05 is after the last end of 09:01, so there is no
  // index to return.
  EXPECT_EQ(CPreMarketRules::FirstTickInPeriods({H(8, 0), H(9, 5)}, starts, ends), -1);
  // Times are cut down to their minute. The three entries of 08:30 give 12, their largest volume
  // and not their sum of 24. The entry at time 0 and the one of -2147483648 produce no minute, but
  // a volume of 0 does, which leaves 08:30, 08:31 and 08:33.
  const std::vector<PreMarketMinuteVolume> minutes = CPreMarketRules::MinuteVolumes(
      {{H(8, 30, 0), 5}, {H(8, 30, 30), 12}, {H(8, 30, 59), 7}, {H(8, 31, 0), 3}, {0, 99}, {H(8, 32), -2147483648.0},
       {H(8, 33), 0}});
  ASSERT_EQ(minutes.size(), 3u);
  EXPECT_EQ(minutes[0].minute, H(8, 30));
  EXPECT_EQ(minutes[0].volume, 12);
  EXPECT_EQ(minutes[1].volume, 3);
  EXPECT_EQ(minutes[2].minute, H(8, 33));
}

class PreMarketBoardTest : public TickHostTest {
 protected:
  // The override replaces the base class's SetUp, so that one has to be called explicitly before
  // the symbols are added.
  void SetUp() override {
    TickHostTest::SetUp();
    for (const char* id : {kFutures, kOption, kSpread}) {
      const bool option = std::string(id) == kOption;
      const CStockAttr attr(id, kPmsExchange, option ? kPmsTypeOption : kPmsTypeFutures,
                            std::string(id) == kSpread ? kPmsSubTypeSpread : 0);
      CQuoteStore::AddSymbol(SymbolRecord::Make(kPmsExchange, id, std::string(id).substr(0, 5), id), attr);
      // All three symbols get the same periods, the spread included, so a board without a
      // simulation can only be explained by the symbol's own attributes and not by absent periods.
      CQuoteStore::SetExtendAttr(id, kExtAttrPreMarketPeriods, "V1=08300845;V2=08450859");
      CQuoteStore::SetField(id, kFieldReference, 23000);
    }
    // Matches at 08:20 (before the periods), then over both periods, two in one minute at 08:46.
    const std::vector<std::tuple<int, int, int>> matches = {
        {H(8, 20), 22990, 4}, {H(8, 31), 23010, 5},    {H(8, 35), 23020, 8}, {H(8, 40), 22995, 2},
        {H(8, 46), 23030, 9}, {H(8, 46, 30), 23040, 15}, {H(8, 55), 23005, 1}};
    // Only the futures symbol receives matches. The drawing test depends on these seven: one
    // before the periods, and a largest volume of 15 at 08:46:30.
    for (const auto& [time, price, volume] : matches) {
      QuoteFields tick;
      tick[kTickFieldTime].number = time;
      tick[kFieldLast].number = price;
      tick[kTickFieldVolume].number = volume;
      CQuoteStore::AddTick(kFutures, kPmsSeries, tick);
    }
  }
  // Opens a page with one tick pane whose settings select the board as its subchart, then gives
  // the board a fixed size. A view of 1 starts with the list and 2 with the chart.
  void OpenBoard(const std::string& symbol, int view = 1) {
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(1);
      data->SetRotatePaneID(std::vector<UINT>{kPmsKind});
      data->SetSubchart(kPmsKind);
      data->SetPreMarketSim(view);
      data->Validate();
    });
    ASSERT_NE(Board(), nullptr);
    Board()->MoveWindow(CRect(0, 0, 600, 400));
    Board()->OnSymbolChanged();
  }
  // Null when there is no pane, or when its child of this kind is absent or of another class.
  CTickPreMarketSimWnd* Board() const {
    return Pane() != nullptr ? dynamic_cast<CTickPreMarketSimWnd*>(Pane()->GetChild(kPmsKind)) : nullptr;
  }
  CTickModeData* PaneData() const { return Pane()->GetTickModeData(); }
};

TEST_F(PreMarketBoardTest, ButtonTwoShowsTheChartAndANewBoardStartsWithIt) {
  OpenBoard(kFutures);
  CTickPreMarketSimWnd* board = Board();
  ASSERT_TRUE(board->HasSimulation());
  EXPECT_EQ(board->GetViewMode(), 1);
  EXPECT_TRUE(board->GetList()->IsWindowVisible());
  EXPECT_FALSE(board->GetChart()->IsWindowVisible());
  EXPECT_EQ(board->GetList()->GetRuntimeClass()->m_lpszClassName, std::string("CTickPMSTSWnd"));
  // SendMessage returns only after the command has been handled, so the new view can be checked at
  // once. The command must also write the view into the pane's settings, because that is where the
  // second board finds it.
  board->SendMessage(WM_COMMAND, kPmsChartButton, 0);
  EXPECT_EQ(board->GetViewMode(), 2);
  EXPECT_EQ(PaneData()->GetPreMarketSim(), 2);
  EXPECT_FALSE(board->GetList()->IsWindowVisible());
  EXPECT_TRUE(board->GetChart()->IsWindowVisible());
  EXPECT_EQ(board->GetButton(0)->GetState(), 1) << "button 1101 checked while the chart shows";
  EXPECT_EQ(board->GetButton(1)->GetState(), 0);
  // A new board on the page's settings starts with the chart.
  CTickPreMarketSimWnd second;
  // The owner pane is set before the window is created, and the board is expected to come up in
  // view 2 with no command sent to it.
  second.SetOwnerPane(Pane());
  ASSERT_TRUE(second.CreateInPane(Pane(), 60));
  EXPECT_EQ(second.GetViewMode(), 2);
  EXPECT_TRUE(second.GetChart()->IsWindowVisible());
  second.DestroyWindow();
  board->SendMessage(WM_COMMAND, kPmsListButton, 0);
  EXPECT_EQ(PaneData()->GetPreMarketSim(), 1);
}

TEST_F(PreMarketBoardTest, TheStripPlacesTheButtonsThatFitAndTheChildrenBelowIt) {
  OpenBoard(kFutures);
  CTickPreMarketSimWnd* board = Board();
  CRect r;
  // Window rectangles are in screen coordinates. This one is kept to compare with the button's
  // place after the board has shrunk, and the board's own left edge is subtracted below for the
  // same reason.
  board->GetButton(1)->GetWindowRect(&r);
  EXPECT_EQ(r.Width(), kPmsButtonWidth);
  EXPECT_EQ(board->GetButtonStrip().Height(), kPmsStripHeight);
  EXPECT_EQ(board->GetChildArea().top, kPmsHeaderHeight + kPmsStripHeight);
  // Narrower than 68 pixels: only button 1101 moves into the strip.
  board->MoveWindow(CRect(0, 0, 60, 300));
  CRect first;
  CRect second;
  board->GetButton(0)->GetWindowRect(&first);
  board->GetButton(1)->GetWindowRect(&second);
  CRect mine;
  board->GetWindowRect(&mine);
  EXPECT_LE(first.right - mine.left, 60);
  EXPECT_EQ(second, r) << "button 1102 keeps its place";
}

TEST_F(PreMarketBoardTest, TheChartDrawsFromTheFirstMatchInsideAPeriod) {
  OpenBoard(kFutures, 2);
  CTickPMSChartWnd* chart = Board()->GetChart();
  ASSERT_TRUE(chart->IsWindowVisible());
  EXPECT_EQ(chart->GetSessionStarts(), (std::vector<UINT>{H(8, 30), H(8, 45)}));
  EXPECT_EQ(chart->GetSessionEnds(), (std::vector<UINT>{H(8, 45), H(9, 1)}));
  // The count includes the 08:20 match: the chart holds all seven, and the early one is left out
  // only when the price line is drawn.
  EXPECT_EQ(chart->GetTickCount(Pane()->GetStockKey(), kPmsSeries), 7);
  // The picture paints the chart, and the labels, columns and volume lines read below describe
  // what was drawn, so it has to come first.
  WindowPicture picture(chart);
  ASSERT_TRUE(picture.ok);
  const std::vector<std::string>& labels = chart->GetDrawnLabels();
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "08:30");
  const std::vector<std::string> all = {"08:30", "08:35", "08:40", "08:45/08:45", "08:50", "08:55", "09:00"};
  // Not every label has to be drawn, but each drawn one must be among the seven that the two
  // periods yield.
  for (const std::string& label : labels) EXPECT_NE(std::find(all.begin(), all.end(), label), all.end()) << label;
  // Five columns: the 08:20 match is left out, the two at 08:46 share a column when they share an x.
  const std::vector<int>& columns = chart->GetDrawnColumns();
  EXPECT_GE(columns.size(), 5u);
  EXPECT_LE(columns.size(), 6u);
  EXPECT_TRUE(std::is_sorted(columns.begin(), columns.end()));
  // One volume line a minute: 08:20, 08:31, 08:35, 08:40, 08:46 (one for both), 08:55.
  EXPECT_EQ(chart->GetDrawnVolumeLines().size(), 6u);
  // The 08:46 minute holds volumes 9 and 15. Its line takes the larger, so the maximum is 15 and
  // not 24.
  EXPECT_EQ(chart->GetVolumeMax(), 15);
}

TEST_F(PreMarketBoardTest, TheBoardRepaintsForItsOwnSymbolsNotificationsOnly) {
  OpenBoard(kFutures);
  CTickPreMarketSimWnd* board = Board();
  int repaints = 0;
  const HWND self = board->GetSafeHwnd();
  // The observer sees invalidations of other windows too, so only those of the board itself are
  // counted.
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect&) { repaints += hwnd == self ? 1 : 0; });
  const struct {
    int concerned;
    bool repaints;
  } rows[] = {{0, false}, {1, true}};
  for (const auto& row : rows) {
    repaints = 0;
    // Both rows send the same type and symbol. Only the concerned flag differs, so it alone
    // decides whether the board repaints.
    board->OnDataNotify(kHqsQuoteOrTick, kFutures, row.concerned);
    EXPECT_EQ(repaints > 0, row.repaints) << row.concerned;
  }
  // The observer refers to local variables of this test and must be removed before they go out of
  // scope.
  CWnd::SetInvalidateObserver(nullptr);
}

TEST_F(PreMarketBoardTest, ASpreadHasNoSimulationAndShowsTheCaption) {
  OpenBoard(kSpread);
  CTickPreMarketSimWnd* board = Board();
  EXPECT_FALSE(board->HasSimulation());
  // The board is painted first, then the button, the list and the chart are all expected to be
  // hidden, leaving the area to the caption.
  WindowPicture picture(board);
  ASSERT_TRUE(picture.ok);
  EXPECT_FALSE(board->GetButton(0)->IsWindowVisible());
  EXPECT_FALSE(board->GetList()->IsWindowVisible());
  EXPECT_FALSE(board->GetChart()->IsWindowVisible());
  // The rule of the symbols: exchange 3, type 9, or type 6 other than a spread.
  CStockKey option(CStockAttr(kOption, kPmsExchange, kPmsTypeOption));
  // The rule is static and takes just a key, so it can be checked without a board. A null key
  // counts as having no simulation.
  EXPECT_TRUE(CTickPreMarketSimWnd::HasPreMarketSim(&option));
  CStockKey stock(CStockAttr("2330.TW", 1, 1));
  EXPECT_FALSE(CTickPreMarketSimWnd::HasPreMarketSim(&stock));
  EXPECT_FALSE(CTickPreMarketSimWnd::HasPreMarketSim(nullptr));
}

}  // namespace premarket_test
