// The K chart's news strip over the simulated market's news store and the symbol's news history: how a span of
// days splits between the two, the rows each query lists and their order, the selection across reloads, the keys,
// the chart handing its query over only when it changed or when forced, and where the strip sits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/NewsDates.h"
#include "data/NewsItem.h"
#include "data/StockNewsArray.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "news/TANewsGrid.h"
#include "news/TANewsWnd.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "config/ColorSet.h"
#include "config/ColorIndex.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "testsupport/ChartNewsReading.h"
#include "testsupport/PublishedNews.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "testsupport/ScopedGlobal.h"

namespace {

using Split = CTANewsGrid::DateSplit;

}  // namespace

void PrintTo(const CTANewsGrid::DateSplit& s, std::ostream* out) {
  *out << "{" << s.stockDate << ", " << s.stockDays << ", " << s.generalFrom << ", " << s.generalTo << "}";
}

namespace {

TEST(TANewsRulesTest, ASpanSplitsBetweenTheStoreAndTheSymbolsHistory) {
  const struct {
    const char* what;
    const char* date;
    int days;
    const char* earliest;
    BOOL answered;
    Split split;
  } rows[] = {
      {"the store reaches back 3 of 5 days", "20240315", 5, "20240312", TRUE, {"20240311", 1, "20240312", "20240315"}},
      {"the store covers the 3 days exactly", "20240315", 3, "20240312", TRUE, {"", 0, "20240312", "20240315"}},
      {"the store reaches past the 2 days", "20240315", 2, "20240312", TRUE, {"", 0, "20240314", "20240315"}},
      {"an empty store: the day itself, the history before", "20240315", 5, "", TRUE,
       {"20240314", 4, "20240315", "20240315"}},
      {"across a year's end", "20250102", 5, "20241231", TRUE, {"20241230", 2, "20241231", "20250102"}},
      {"a date without a day sets nothing", "20240300", 5, "20240312", FALSE, {"x", 9, "x", "x"}},
      {"no date at all sets nothing", "0", 5, "20240312", FALSE, {"x", 9, "x", "x"}},
  };
  for (const auto& r : rows) {
    Split split{"x", 9, "x", "x"};
    EXPECT_EQ(CTANewsGrid::SplitDateRange(r.date, r.days, r.earliest, split), r.answered) << r.what;
    EXPECT_EQ(split, r.split) << r.what;
  }
  const struct {
    const char* date;
    const char* before;
  } days[] = {{"20240301", "20240229"}, {"20250101", "20241231"}, {"20230301", "20230228"}};
  for (const auto& d : days) EXPECT_EQ(CTANewsGrid::PreviousDay(d.date), d.before) << d.date;
  EXPECT_EQ(CTANewsGrid::TimeText("20240305", "093012"), "03/05 09:30");
  EXPECT_EQ(CTANewsGrid::TimeText("2024", "0930"), "") << "a date cut short shows no time";
}

class TAChartNewsTest : public ChartWndFixture {
 protected:
  void OpenWithNews() {
    // The strip reads through the program's stock manager: this one while the test runs.
    stockMgrScope.emplace(g_pStockMgr, &mgr);
    mgr.StartNews();
    Open(kTAObjDaily, 900, 640, true);
    news = chart->GetNewsWnd();
    ASSERT_NE(news, nullptr);
    grid = news->GetGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(mgr.GetNewsCage()->GetLatestNewsDate(latest));
    ASSERT_TRUE(mgr.GetNewsCage()->GetEarliestNewsDate(earliest));
  }
  std::vector<std::string> StoreHeadlines(const std::string& from, const std::string& to) {
    return StoreHeadlinesAbout(mgr, kTAObjStock, from, to);
  }
  // The rows' kinds and headlines as the strip reads them.
  std::vector<int> RowKinds() {
    std::vector<int> kinds;
    for (int i = 0; i < grid->GetCount(); ++i) kinds.push_back(grid->GetRecord(i, nullptr, nullptr));
    return kinds;
  }
  std::string HeadlineAt(int index) { return StripHeadlineAt(*grid, index); }

  void TearDown() override {
    ChartWndFixture::TearDown();
    stockMgrScope.reset();
  }

  std::optional<ScopedGlobal<CStockMgr*>> stockMgrScope;
  CTANewsWnd* news = nullptr;
  CTANewsGrid* grid = nullptr;
  std::string latest;
  std::string earliest;
};

TEST_F(TAChartNewsTest, TheStoresQueryListsTheSymbolsHeadlinesOfItsDaysNewestFirst) {
  OpenWithNews();
  const std::vector<std::string> expected = StoreHeadlines(earliest, latest);
  ASSERT_FALSE(expected.empty()) << "the simulated store names the chart's symbol within its days";
  // As many days as the store reaches back from its newest: the store's part alone.
  const int days = NewsDaysBetween(earliest, latest);
  EXPECT_TRUE(news->SetQuery(kTAObjStock, latest, days, CTANewsGrid::kKindBoth));
  EXPECT_EQ(news->GetKind(), CTANewsGrid::kKindBoth);
  EXPECT_EQ(grid->GetDates(), (Split{"", 0, earliest, latest})) << "the store covers the days exactly";
  ASSERT_EQ(grid->GetCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < grid->GetCount(); ++i) {
    EXPECT_EQ(grid->GetRecord(i, nullptr, nullptr), CTANewsGrid::kRecordGeneral) << i;
    EXPECT_EQ(HeadlineAt(i), expected[static_cast<size_t>(i)]) << i;
  }
  EXPECT_EQ(grid->GetRecord(grid->GetCount(), nullptr, nullptr), CTANewsGrid::kRecordNone);
  EXPECT_EQ(grid->GetRecord(-1, nullptr, nullptr), CTANewsGrid::kRecordNone);

  // The newest day alone, from the store.
  EXPECT_TRUE(news->SetQuery(kTAObjStock, latest, 1, CTANewsGrid::kKindGeneral));
  EXPECT_EQ(grid->GetCount(), static_cast<int>(StoreHeadlines(latest, latest).size()));
  // A date of "0" lists nothing of the store.
  EXPECT_FALSE(news->SetQuery(kTAObjStock, "0", 1, CTANewsGrid::kKindGeneral));
  EXPECT_EQ(grid->GetCount(), 0);
}

TEST_F(TAChartNewsTest, BothKindsListTheStoresItemsFirstAndASelectionSurvivesTheSameHistory) {
  OpenWithNews();
  // Ten days: the store's days and the symbol's history for the days before them.
  const int days = NewsDaysBetween(earliest, latest) + 10;
  ASSERT_TRUE(news->SetQuery(kTAObjStock, latest, days, CTANewsGrid::kKindBoth));
  const Split& dates = grid->GetDates();
  EXPECT_EQ(dates.generalFrom, earliest);
  EXPECT_EQ(dates.stockDate, CTANewsGrid::PreviousDay(earliest));
  EXPECT_EQ(dates.stockDays, 9);
  ASSERT_NE(grid->GetGeneralNews(), nullptr);
  ASSERT_NE(grid->GetStockNews(), nullptr);
  const int general = grid->GetGeneralNews()->GetCount();
  const int stock = grid->GetStockNews()->GetCount();
  ASSERT_GT(general, 0);
  ASSERT_GT(stock, 1) << "the simulated history names the symbol in the days before the store's";
  std::vector<int> expected(static_cast<size_t>(general), CTANewsGrid::kRecordGeneral);
  expected.insert(expected.end(), static_cast<size_t>(stock), CTANewsGrid::kRecordStock);
  EXPECT_EQ(RowKinds(), expected);
  for (int i = 0; i < stock; ++i) {
    HQStockNewsHeadline record{};
    ASSERT_TRUE(grid->GetStockNews()->GetItem(i, &record));
    EXPECT_LE(RecordFieldText(record.date, sizeof record.date), dates.stockDate) << i;
  }

  // Down to the second history row; the same history arriving again keeps it selected.
  const int target = general + 1;
  for (int i = 0; i < target; ++i) EXPECT_TRUE(news->OnKey(VK_DOWN));
  ASSERT_EQ(grid->GetSelectedIndex(), target);
  const std::string selected = HeadlineAt(target);
  EXPECT_FALSE(news->OnDataNotify(HQ_NOTIFY_STOCK_NEWS, kTAObjStock)) << "the same history changes nothing";
  EXPECT_EQ(grid->GetSelectedIndex(), target);
  // The store read again (a provider's news changed) keeps the history row selected too.
  news->OnDataNotify(HQ_NOTIFY_NEWS, nullptr);
  EXPECT_EQ(grid->GetSelectedIndex(), target);
  EXPECT_EQ(HeadlineAt(grid->GetSelectedIndex()), selected);
  EXPECT_TRUE(news->OnKey(VK_UP));
  EXPECT_EQ(grid->GetSelectedIndex(), target - 1);
  EXPECT_FALSE(news->OnKey(VK_LEFT));
  EXPECT_FALSE(news->OnDataNotify(HQ_NOTIFY_QUOTE, kTAObjStock)) << "not a news notification";
}

TEST_F(TAChartNewsTest, ASelectedStoreItemThatWentAwayLeavesNoRowMarked) {
  OpenWithNews();
  ASSERT_TRUE(news->SetQuery(kTAObjStock, latest, 1 + NewsDaysBetween(earliest, latest),
                             CTANewsGrid::kKindGeneral));
  ASSERT_GT(grid->GetCount(), 1);
  EXPECT_TRUE(news->OnKey(VK_DOWN));
  ASSERT_EQ(grid->GetSelectedIndex(), 1);
  HQNewsHeadline record{};
  ASSERT_EQ(grid->GetRecord(1, nullptr, &record), CTANewsGrid::kRecordGeneral);
  // The provider of the selected item lets its news go; the store read again no longer holds it.
  mgr.RemoveProviderNews(RecordFieldText(record.provider, sizeof record.provider));
  news->OnDataNotify(HQ_NOTIFY_NEWS, nullptr);
  EXPECT_EQ(grid->GetSelectedIndex(), -1);
  for (int i = 0; i < grid->GetCount(); ++i) EXPECT_NE(grid->GetSelectedIndex(), grid->GetTopIndex() + i);
}

TEST_F(TAChartNewsTest, TheKeysMoveTheSelectionAndScrollTheRowsAtTheStripsEdges) {
  OpenWithNews();
  ASSERT_TRUE(news->SetQuery(kTAObjStock, latest, NewsDaysBetween(earliest, latest) + 10,
                             CTANewsGrid::kKindBoth));
  const int count = grid->GetCount();
  // A strip of three rows.
  news->MoveWindow(CRect(0, 0, 600, grid->GetRowHeight() * 3), TRUE);
  ASSERT_EQ(grid->GetPageRows(), 3);
  ASSERT_GT(count, 4);
  EXPECT_TRUE(news->GetScrollBar()->IsWindowVisible()) << count << " items in three rows";
  const struct {
    UINT key;
    int selected;
    int top;
  } steps[] = {
      {VK_DOWN, 1, 0}, {VK_DOWN, 2, 0}, {VK_DOWN, 3, 1}, {VK_DOWN, 4, 2}, {VK_UP, 3, 2}, {VK_UP, 2, 2},
      {VK_UP, 1, 1},   {VK_UP, 0, 0},   {VK_UP, 0, 0},
  };
  for (const auto& s : steps) {
    EXPECT_TRUE(news->OnKey(s.key));
    EXPECT_EQ(grid->GetSelectedIndex(), s.selected);
    EXPECT_EQ(grid->GetTopIndex(), s.top);
  }
  // The scroll bar's page down leaves the selection and shows the next rows; its position follows.
  news->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(grid->GetTopIndex(), std::min(3, count - 3));
  EXPECT_EQ(news->GetScrollBar()->GetScrollPos(), grid->GetTopIndex());
  // Down from a selection above the view brings it to the top.
  EXPECT_TRUE(news->OnKey(VK_DOWN));
  EXPECT_EQ(grid->GetSelectedIndex(), 1);
  EXPECT_EQ(grid->GetTopIndex(), 1);
}

TEST_F(TAChartNewsTest, ARowPastTheKeptCellRectanglesTakesNoHit) {
  OpenWithNews();
  ASSERT_TRUE(news->SetQuery(kTAObjStock, latest, NewsDaysBetween(earliest, latest) + 10,
                             CTANewsGrid::kKindBoth));
  const int height = grid->GetRowHeight();
  ASSERT_GT(height, 0);
  // A strip tall enough for 130 rows.
  news->MoveWindow(CRect(0, 0, 600, height * 130), TRUE);
  ASSERT_GE(grid->GetPageRows(), 130);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, 600, height * 130);
  dc.SelectObject(&bitmap);
  grid->Paint(dc);
  const CRect first = grid->GetCellRect(CTANewsGrid::kColTime, 0);
  ASSERT_FALSE(first.IsRectEmpty()) << "the first row was drawn";
  int column = -1;
  EXPECT_EQ(grid->HitCell(first.CenterPoint(), &column), 0);
  EXPECT_EQ(column, CTANewsGrid::kColTime);
  const CPoint far(first.CenterPoint().x, height * 120 + height / 2);
  EXPECT_EQ(grid->HitCell(far, &column), -1) << "row 120 lies past the kept rectangles";
  EXPECT_TRUE(grid->GetCellRect(CTANewsGrid::kColTime, 120).IsRectEmpty());
}

TEST_F(TAChartNewsTest, TheChartHandsItsQueryOverOnlyWhenItChangesOrWhenForced) {
  OpenWithNews();
  chart->UpdateNewsWindow(&key, &modeData, TRUE);
  EXPECT_EQ(news->GetSymbol(), kTAObjStock);
  ASSERT_FALSE(news->GetDate().empty());
  const std::string date = news->GetDate();
  EXPECT_NE(news->GetKind(), CTANewsWnd::kNoKind);

  // Someone else's query stays while the chart's date and span are unchanged.
  news->SetQuery("0050.TW", date, 1, CTANewsGrid::kKindGeneral);
  chart->UpdateNewsWindow(&key, &modeData, FALSE);
  EXPECT_EQ(news->GetSymbol(), "0050.TW");
  chart->UpdateNewsWindow(&key, &modeData, TRUE);
  EXPECT_EQ(news->GetSymbol(), kTAObjStock);
  EXPECT_EQ(news->GetDate(), date);
}

TEST_F(TAChartNewsTest, TheNewsWindowSitsInsideTheNewsArea) {
  Open(kTAObjDaily, 900, 640, true);
  chart->MoveNewsAndToolLabels();
  CRect placed;
  chart->GetNewsWnd()->GetWindowRect(&placed);
  CRect chartScreen;
  chart->GetWindowRect(&chartScreen);
  placed.OffsetRect(-chartScreen.left, -chartScreen.top);
  CRect expected = chart->GetNewsRect();
  expected.DeflateRect(2, 2);
  EXPECT_EQ(placed, expected);
}

// In bare full-screen mode the marker column takes no width and the time starts at the strip's left edge; with
// the frame's bars on, the marker takes its width before the time.
TEST_F(TAChartNewsTest, BareFullScreenLeavesTheMarkerColumnWithoutWidth) {
  OpenWithNews();
  ASSERT_TRUE(news->SetQuery(kTAObjStock, latest, NewsDaysBetween(earliest, latest), CTANewsGrid::kKindGeneral));
  ASSERT_GT(grid->GetCount(), 0);
  for (const BOOL bare : {TRUE, FALSE}) {
    SCOPED_TRACE(bare ? "bare" : "with bars");
    pane.bareFullScreen = bare;
    // The frame lays its panes out anew when it enters or leaves the mode: the strip takes a new size.
    news->MoveWindow(CRect(0, 0, bare ? 600 : 560, grid->GetRowHeight() * 4), TRUE);
    CGridColumn marker;
    CGridColumn time;
    ASSERT_TRUE(grid->GetColumnInfo(CTANewsGrid::kColMarker, &marker));
    ASSERT_TRUE(grid->GetColumnInfo(CTANewsGrid::kColTime, &time));
    if (bare) {
      EXPECT_EQ(marker.rect.Width(), 0);
      EXPECT_EQ(time.rect.left, 0);
    } else {
      EXPECT_GT(marker.rect.Width(), 0);
      EXPECT_EQ(time.rect.left, marker.rect.right);
    }
  }
}

// A row's tip is its time, two blanks and its headline trimmed on the right; a point off the rows has none.
TEST_F(TAChartNewsTest, ARowsTipIsItsTimeAndHeadline) {
  OpenWithNews();
  ASSERT_TRUE(news->SetQuery(kTAObjStock, latest, NewsDaysBetween(earliest, latest) + 10, CTANewsGrid::kKindBoth));
  const int rows = 4;
  news->MoveWindow(CRect(0, 0, 600, grid->GetRowHeight() * rows), TRUE);
  ASSERT_GT(grid->GetCount(), rows);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, 600, grid->GetRowHeight() * rows);
  dc.SelectObject(&bitmap);
  grid->Paint(dc);
  ASSERT_NE(grid->GetToolTip(), nullptr);
  for (int row = 0; row < rows; ++row) {
    SCOPED_TRACE(row);
    HQStockNewsHeadline stock{};
    HQNewsHeadline general{};
    const int kind = grid->GetRecord(row, &stock, &general);
    ASSERT_NE(kind, CTANewsGrid::kRecordNone);
    const std::string date = kind == CTANewsGrid::kRecordGeneral ? RecordFieldText(general.date, sizeof general.date)
                                                                  : RecordFieldText(stock.date, sizeof stock.date);
    const std::string time = kind == CTANewsGrid::kRecordGeneral ? RecordFieldText(general.time, sizeof general.time)
                                                                  : RecordFieldText(stock.time, sizeof stock.time);
    ASSERT_GE(date.size(), 8u);
    ASSERT_GE(time.size(), 4u);
    std::string headline = HeadlineAt(row);
    headline.erase(headline.find_last_not_of(' ') + 1);
    const std::string expected = date.substr(4, 2) + "/" + date.substr(6, 2) + " " + time.substr(0, 2) + ":" +
                                 time.substr(2, 2) + "  " + headline;
    const CRect cell = grid->GetCellRect(CTANewsGrid::kColTime, row);
    ASSERT_FALSE(cell.IsRectEmpty());
    EXPECT_EQ(grid->GetToolTip()->GetTipTextAt(cell.CenterPoint()),
              CToolTipCtrl::CutToChars(expected, CTANewsGrid::kTipMaxChars));
  }
  EXPECT_EQ(grid->GetToolTip()->GetTipTextAt(CPoint(-5, -5)), "");
}

// Printing puts the strip's rows at the strip's place: every listed row's band in its stripe colour with the
// text's ink on it, nothing of the page left under the grid.
TEST_F(TAChartNewsTest, PrintingDrawsTheListedRowsInTheirStripes) {
  // The colour set's stripes of the strip's even and odd rows.
  constexpr int kStripeEvenColour = 58;
  constexpr int kStripeOddColour = 59;
  OpenWithNews();
  ASSERT_TRUE(news->SetQuery(kTAObjStock, latest, NewsDaysBetween(earliest, latest) + 10, CTANewsGrid::kKindBoth));
  const int rows = 3;
  const int height = grid->GetRowHeight();
  news->MoveWindow(CRect(0, 0, 600, height * rows), TRUE);
  ASSERT_GT(grid->GetCount(), rows);
  constexpr COLORREF kPage = RGB(1, 2, 3);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, 600, height * rows);
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, 600, height * rows), kPage);
  news->PrintTo(&dc, 1);
  CRect gridRect;
  grid->GetWindowRect(&gridRect);
  ::ScreenToClient(news->GetSafeHwnd(), &gridRect);
  const COLORREF text = colors.GetColor(CLR_TEXT);
  for (int row = 0; row < rows; ++row) {
    SCOPED_TRACE(row);
    const COLORREF stripe = colors.GetColor(row % 2 == 0 ? kStripeEvenColour : kStripeOddColour);
    int page = 0;
    int stripePixels = 0;
    int ink = 0;
    for (int y = gridRect.top + row * height; y < gridRect.top + (row + 1) * height; ++y)
      for (int x = gridRect.left; x < gridRect.right; ++x) {
        const COLORREF pixel = dc.GetPixel(x, y);
        page += pixel == kPage ? 1 : 0;
        stripePixels += pixel == stripe ? 1 : 0;
        ink += pixel == text ? 1 : 0;
      }
    EXPECT_EQ(page, 0);
    EXPECT_GT(stripePixels, gridRect.Width() * height / 2) << "the row's band in its stripe";
    EXPECT_GT(ink, 20) << "the row's time and headline drawn";
  }
}

// A headline the market publishes while the strip lists the store's days (a type-18 notification) goes in at the
// strip's top when it names the chart's symbol, and leaves the rows as they were when it names others only.
TEST_F(TAChartNewsTest, APublishedHeadlineOfTheSymbolGoesInAtTheTopAndOthersStayOut) {
  OpenWithNews();
  PublishedNews published;
  published.Next();  // what the store already holds
  constexpr int kFiveMinutes = 5 * 60 * 1000;
  constexpr int kLeastSteps = 400;
  int inserted = 0;
  int leftOut = 0;
  for (int step = 0; step < kLeastSteps && (inserted == 0 || leftOut == 0); ++step) {
    HQTestAdvance(kFiveMinutes);
    for (const PublishedHeadline& headline : published.Next()) {
      HQNewsKey key = headline.key;
      // The strip's days run up to the headline's: the store's part of them, as the chart asks when it ends there.
      const std::string day = key.date;
      std::string from;
      ASSERT_TRUE(mgr.GetNewsCage()->GetEarliestNewsDate(from));
      ASSERT_TRUE(news->SetQuery(kTAObjStock, day, NewsDaysBetween(from, day), CTANewsGrid::kKindGeneral));
      const int before = grid->GetCount();
      if (key.first == 1) {
        HQNewsKey sunrise = MakeNewsKey(key.provider, key.date, 0, 0);
        mgr.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_SUNRISE, reinterpret_cast<LPARAM>(&sunrise));
      }
      mgr.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_TICK, reinterpret_cast<LPARAM>(&key));
      news->OnDataNotify(HQ_NOTIFY_NEWS_TICK, &key);
      const std::vector<std::string> aboutSymbol = StoreHeadlines(day, day);
      const bool names = std::find(aboutSymbol.begin(), aboutSymbol.end(), headline.headline) != aboutSymbol.end();
      SCOPED_TRACE(headline.headline);
      if (names) {
        ++inserted;
        EXPECT_EQ(grid->GetCount(), before + 1);
        EXPECT_EQ(HeadlineAt(0), headline.headline);
      } else {
        ++leftOut;
        EXPECT_EQ(grid->GetCount(), before);
      }
    }
  }
  EXPECT_GT(inserted, 0) << "the market published a headline of " << kTAObjStock;
  EXPECT_GT(leftOut, 0) << "the market published a headline of other symbols";
}

}  // namespace
