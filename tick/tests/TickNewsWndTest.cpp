// The tick pane's news list: which days the live news covers and which the history is asked for, the time and
// tip texts of a headline, where a history headline lies in the history, when a new list shows other headlines,
// and the list in a tick pane over the simulated market's news (the symbol's live headlines of the 31 days, no
// history asked while they reach back that far), kept on its selection when a rebuild brings the same headlines.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/KVNewsArray.h"
#include "data/NewsCage.h"
#include "data/NewsArray.h"
#include "data/StockNewsArray.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/QuoteStore.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickNewsGrid.h"
#include "tick/TickNewsWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace ticknews_test {

using Window = CTickNewsWnd::DateWindow;

TEST(TickNewsRulesTest, TheLiveNewsDaysDecideTheHistoryAskedFor) {
  const struct {
    const char* what;
    const char* anchor;
    const char* earliest;
    Window window;
  } rows[] = {
      {"live news of exactly 31 days asks no history", "20261216", "20261115", {"", 0, "20261115", "20261216"}},
      {"live news of 5 days asks the 25 days before it", "20261216", "20261211", {"20261210", 25, "20261211", "20261216"}},
      {"live news of today alone", "20261216", "20261216", {"20261215", 30, "20261216", "20261216"}},
      {"live news older than 31 days: the last 31 days", "20261216", "20261001", {"", 0, "20261116", "20261216"}},
      // No live news at all: the history covers the whole window rather than nothing.
      {"no live news", "20261216", "", {"20261216", 31, "20261216", "20261216"}},
      {"no anchor day keeps the window", "0", "20261211", {"0", 31, "0", "0"}},
      {"across a year's end", "20270105", "20261230", {"20261229", 24, "20261230", "20270105"}},
  };
  for (const auto& r : rows) EXPECT_EQ(CTickNewsWnd::ComputeDateWindow(r.anchor, r.earliest), r.window) << r.what;
  const struct {
    const char* date;
    const char* before;
  } days[] = {{"20260301", "20260228"}, {"20240301", "20240229"}, {"20270101", "20261231"},
              {"2026", "2026"},         {"20261332", "20261332"}, {"", ""}};
  for (const auto& d : days) EXPECT_EQ(CTickNewsWnd::DayBefore(d.date), d.before) << d.date;
  EXPECT_EQ(CTickNewsWnd::DaysBetween("20261115", "20261216"), 31);
  EXPECT_EQ(CTickNewsWnd::DaysBetween("", "20261216"), 0);
}

KVNewsItem Item(const char* date, const char* time, const std::string& headline, std::int16_t kind = kKVNewsLive) {
  KVNewsItem item{};
  std::strncpy(item.source, "1", sizeof item.source - 1);
  std::strncpy(item.date, date, sizeof item.date - 1);
  std::strncpy(item.time, time, sizeof item.time - 1);
  std::strncpy(item.headline, headline.c_str(), sizeof item.headline - 1);
  item.sourceKind = kind;
  return item;
}

TEST(TickNewsRulesTest, AHeadlinesTimeAndTipReadMonthDayHoursAndMinutes) {
  EXPECT_EQ(CTickNewsGrid::FormatItemTime(Item("20260315", "093000", "x")), "03/15 09:30");
  EXPECT_EQ(CTickNewsGrid::FormatTip(Item("20260315", "093000", "滙豐業績優於預期  ")), "03/15 09:30 滙豐業績優於預期")
      << "the tip is trimmed on the right";
  std::string long_;
  for (int i = 0; i < 50; ++i) long_ += "國";
  const std::string tip = CTickNewsGrid::FormatTip(Item("20260315", "093000", long_));
  EXPECT_EQ(tip, "03/15 09:30 " + long_.substr(0, 68 * 3)) << "80 characters: 12 of the time and 68 of the headline";
  EXPECT_EQ(CTickNewsGrid::FormatItemTime(Item("2026", "09", "x")), "") << "a date or time cut short shows no time";
}

constexpr std::uint64_t kNewsSeed = 11;

class TickNewsWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    HQTestReset(kNewsSeed);
    stockMgr.StartNews();
  }
  void TearDown() override {
    TickHostTest::TearDown();
    HQTestResetAsNew();
  }
  // A symbol the store's newest headline names, added to the quote store.
  std::string SymbolWithNews() {
    std::unique_ptr<CNewsArray> all(stockMgr.CopyNewsArray());
    if (all == nullptr || !all->Fill(nullptr, {}, {}, "", "", -1)) return std::string();
    for (int i = 0; i < all->GetCount(); ++i) {
      const std::string symbols = all->GetItemPtr(i)->Symbols;
      const std::string first = symbols.substr(0, symbols.find(','));
      if (first.find('.') == std::string::npos) continue;
      const bool hk = first.size() > 3 && first.compare(first.size() - 3, 3, ".HK") == 0;
      AddPageSymbol(first, hk ? kTickHongKongExchange : 1, hk ? kTickHongKongSymbolType : 1);
      return first;
    }
    return std::string();
  }
  CTickNewsWnd* OpenNews(const std::string& symbol) {
    OpenWith(RUNTIME_CLASS(CTickNewsWnd), symbol);
    auto* wnd = dynamic_cast<CTickNewsWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    wnd->MoveWindow(CRect(0, 0, 520, 200));
    wnd->OnSymbolChanged();
    return wnd;
  }
};

TEST_F(TickNewsWndTest, TheListShowsTheSymbolsHeadlinesOfTheWindowAndKeepsItsPlaceOnTheSameHeadlines) {
  const std::string symbol = SymbolWithNews();
  ASSERT_FALSE(symbol.empty()) << "the simulated store names stocks in its headlines";
  CTickNewsWnd* wnd = OpenNews(symbol);
  ASSERT_NE(wnd, nullptr);
  const CKVNewsArray* list = wnd->GetList();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(wnd->GetLiveNews(), nullptr);
  ASSERT_GT(wnd->GetLiveNews()->GetCount(), 0) << symbol;
  // The days: the live news from its earliest day, the history for the days before, 31 in all.
  std::string earliest;
  ASSERT_TRUE(stockMgr.GetNewsCage()->GetEarliestNewsDate(earliest));
  const Window window = wnd->GetDateWindow();
  EXPECT_EQ(window, CTickNewsWnd::ComputeDateWindow(wnd->GetAnchorDate(), earliest));
  EXPECT_EQ(window.windowEnd, wnd->GetAnchorDate());
  // Live items first, then the history's, each of its source.
  const int live = wnd->GetLiveNews()->GetCount();
  const int history = wnd->GetHistory() != nullptr ? wnd->GetHistory()->GetCount() : 0;
  ASSERT_EQ(list->GetCount(), live + history);
  for (int i = 0; i < list->GetCount(); ++i) {
    KVNewsItem item{};
    ASSERT_TRUE(list->GetItem(i, &item));
    EXPECT_EQ(int{item.sourceKind}, i < live ? kKVNewsLive : kKVNewsHistory) << i;
    if (i < live) {
      EXPECT_GE(std::string(item.date), window.windowStart) << i;
      EXPECT_LE(std::string(item.date), window.windowEnd) << i;
    }
  }
  // The simulated store's live news reaches back a week (one provider lists only its last week): the history is
  // asked for the window's days before it, and its first item opens as the history's first.
  const int liveDays = CTickNewsWnd::DaysBetween(earliest, wnd->GetAnchorDate()) + 1;
  ASSERT_LT(liveDays, CTickNewsWnd::kWindowDays);
  EXPECT_EQ(window.historyDays, CTickNewsWnd::kWindowDays - liveDays);
  ASSERT_NE(wnd->GetHistory(), nullptr);
  ASSERT_GT(history, 0) << "the history names the symbol too";
  EXPECT_EQ(CTickNewsGrid::HistoryIndex(*list, live), 0);
  EXPECT_EQ(CTickNewsGrid::HistoryIndex(*list, live + history - 1), history - 1);
  // The grid moves its selection and rows; a rebuild that brings the same number of headlines changes nothing.
  CTickNewsGridEx* grid = wnd->GetGrid();
  ASSERT_NE(grid, nullptr);
  const int rows = grid->GetVisibleRows();
  ASSERT_GT(rows, 2);
  ASSERT_GT(list->GetCount(), rows) << "the fixture needs more headlines than rows";
  EXPECT_TRUE(wnd->GetScrollBar()->IsWindowVisible()) << "more headlines than rows show the scroll bar";
  grid->RunCommand(CTickNewsGrid::kRunDown);
  grid->RunCommand(CTickNewsGrid::kRunDown);
  grid->RunCommand(CTickNewsGrid::kRunScrollLineDown);
  ASSERT_EQ(grid->GetSelected(), 2);
  ASSERT_EQ(grid->GetTop(), 1);
  wnd->OnDataNotify(HQ_NOTIFY_NEWS, nullptr, 0);
  EXPECT_EQ(wnd->GetList(), list) << "the same count keeps the list shown";
  EXPECT_EQ(grid->GetSelected(), 2);
  EXPECT_EQ(grid->GetTop(), 1);
  EXPECT_FALSE(CTickNewsWnd::IsVisibleChanged(*list, *list, 1, rows)) << "the same headlines on the rows shown";
  EXPECT_TRUE(CTickNewsWnd::IsVisibleChanged(*list, *list, 0, list->GetCount())) << "a list no longer than the rows";
  // Page Down to the end selects the last headline and leaves a full last page.
  for (int i = 0; i < list->GetCount(); ++i) grid->RunCommand(CTickNewsGrid::kRunPageDown);
  EXPECT_EQ(grid->GetSelected(), list->GetCount() - 1);
  EXPECT_EQ(grid->GetTop(), list->GetCount() - rows);
  grid->RunCommand(CTickNewsGrid::kRunTop);
  EXPECT_EQ(grid->GetTop(), 0);
  grid->UpdateWindow();
  EXPECT_TRUE(RenderToPng(wnd, (PictureFolder() / "tick-news-unit.png").string()));
  // Each drawn row's tip is its headline's time and headline.
  KVNewsItem first{};
  ASSERT_TRUE(list->GetItem(0, &first));
  ASSERT_FALSE(grid->GetHeadlineRect(0).IsRectEmpty()) << "the paint laid the first row's headline out";
  EXPECT_EQ(grid->GetTipTextAt(grid->GetHeadlineRect(0).CenterPoint()), CTickNewsGrid::FormatTip(first));
  EXPECT_EQ(grid->GetTipTextAt(CPoint(1, 1)), "") << "the marker column tips nothing";
}

// Notification 21 (the headlines of the symbol's history query changed) reads the history part again and keeps
// the live part; a live news notification does the reverse. A part read again shows what its source holds now:
// nothing while the news service fails (the history) or once the stock manager's news are let go (the live news).
TEST_F(TickNewsWndTest, TheHistoryNotificationReadsOnlyTheHistoryPartAgain) {
  const std::string symbol = SymbolWithNews();
  ASSERT_FALSE(symbol.empty());
  CTickNewsWnd* wnd = OpenNews(symbol);
  ASSERT_NE(wnd, nullptr);
  ASSERT_NE(wnd->GetLiveNews(), nullptr);
  ASSERT_NE(wnd->GetHistory(), nullptr);
  const int live = wnd->GetLiveNews()->GetCount();
  const int history = wnd->GetHistory()->GetCount();
  ASSERT_GT(live, 0);
  ASSERT_GT(history, 0);
  const auto sources = [&] {
    std::vector<int> kinds;
    const CKVNewsArray* list = wnd->GetList();
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
      KVNewsItem item{};
      if (list->GetItem(i, &item)) kinds.push_back(item.sourceKind);
    }
    return kinds;
  };
  const auto of = [](int liveItems, int historyItems) {
    std::vector<int> kinds(static_cast<size_t>(liveItems), kKVNewsLive);
    kinds.insert(kinds.end(), static_cast<size_t>(historyItems), kKVNewsHistory);
    return kinds;
  };
  ASSERT_EQ(sources(), of(live, history));
  const std::string other = symbol == "2330.TW" ? "2317.TW" : "2330.TW";
  const struct {
    const char* what;
    int type;
    std::string payload;  // empty: none
    bool serviceFails;
    bool liveLetGo;
    std::vector<int> expected;
  } steps[] = {
      {"another symbol's history", HQ_NOTIFY_STOCK_NEWS, other, true, false, of(live, history)},
      {"a history notification without its symbol", HQ_NOTIFY_STOCK_NEWS, "", true, false, of(live, history)},
      {"the symbol's history while the service fails", HQ_NOTIFY_STOCK_NEWS, symbol, true, false, of(live, 0)},
      {"the symbol's history once the service answers", HQ_NOTIFY_STOCK_NEWS, symbol, false, false,
       of(live, history)},
      {"the symbol's history once the live news are let go", HQ_NOTIFY_STOCK_NEWS, symbol, false, true,
       of(live, history)},
      {"the live news while the service fails", HQ_NOTIFY_NEWS, "", true, true, of(0, history)},
  };
  for (const auto& step : steps) {
    HQTestSetFail(HQOp::GetNews, step.serviceFails);
    if (step.liveLetGo) stockMgr.GetNewsCage()->ClearItems();
    wnd->OnDataNotify(step.type, step.payload.empty() ? nullptr : step.payload.c_str(), 1);
    EXPECT_EQ(sources(), step.expected) << step.what;
  }
  HQTestSetFail(HQOp::GetNews, false);
}

}  // namespace ticknews_test
