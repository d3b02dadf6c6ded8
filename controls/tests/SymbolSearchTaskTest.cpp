#include "controls/SymbolSearchTask.h"

#include <gtest/gtest.h>

#include "controls/SymbolBoxIds.h"
#include "controls/tests/SymbolFinderStandIn.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"

namespace {
class ResultWnd : public CWnd {
 public:
  std::vector<std::unique_ptr<CSearchResultParam>> results;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SYMBOL_SEARCH_RESULT) {
      // The message carries a raw pointer, and wrapping it here makes this window the owner. The
      // sender must not use or free the result once it is posted.
      results.emplace_back(reinterpret_cast<CSearchResultParam*>(wParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

struct TaskFixture {
  SymbolFinderStandIn finder;
  CSymbolTableMgr table;
  // The tasks keep working with pointers to these two members, so each test declares the fixture
  // before its tasks and it outlives them.
  TaskFixture() {
    for (const char* id : {"2330.TW", "2331.TW", "2332.TW", "0700.HK", "2330.HK", "AAPL.US"}) {
      finder.universe.push_back(id);
      table.AddSymbol(id, std::string("N") + id);
    }
  }
};
}  // namespace

// An empty answer can still be posted (".", "zz"), while a full id outside the filter is not
// ("2330.HK" with "TW"). Filter and text ignore case. With an order, results are grouped by
// exchange in that order; without one, they are sorted by symbol across exchanges.
TEST(SymbolSearchTaskTest, SearchCases) {
  struct Row {
    const char* text;
    const char* filter;
    const char* order;
    int maximum;
    bool posts;
    std::vector<std::string> ids;
  } rows[] = {
      {".", "", "", 0, true, {}},
      {".E2330", "", "", 0, true, {"2330.TW"}},
      {"2330.TW", "TW", "", 0, true, {"2330.TW"}},
      {"2330.HK", "TW", "", 0, false, {}},
      {"2330.hk", "tw,HK", "", 0, true, {"2330.HK"}},
      {"233", "", "1,2", 0, true, {"2330.TW", "2331.TW", "2332.TW", "2330.HK"}},
      {"233", "", "2,1", 0, true, {"2330.HK", "2330.TW", "2331.TW", "2332.TW"}},
      {"233", "", "", 0, true, {"2330.TW", "2330.HK", "2331.TW", "2332.TW"}},
      {"zz", "", "1", 0, true, {}},
  };
  for (const Row& row : rows) {
    TaskFixture f;
    f.finder.exchangeCodes["E2330"] = {"2330.TW"};
    CSymbolSearchTask task(nullptr, row.text, &f.finder, &f.table, row.maximum);
    task.SetExchangeFilter(row.filter);
    task.SetExchangeOrder(row.order);
    std::vector<std::string> ids;
    EXPECT_EQ(task.Search(ids), row.posts ? TRUE : FALSE) << row.text;
    EXPECT_EQ(ids, row.ids) << row.text << " " << row.order;
  }
}

TEST(SymbolSearchTaskTest, ASecondExchangeIsSearchedOnlyWhileTheMaximumIsNotReached) {
  TaskFixture f;
  // These are 9100.TW to 9159.TW: sixty matches for "9", more than the maximum of 51, but none for
  // "99".
  for (int i = 0; i < 60; ++i) f.finder.universe.push_back("9" + std::to_string(100 + i) + ".TW");
  f.finder.universe.push_back("9999.HK");
  CSymbolSearchTask full(nullptr, "9", &f.finder, &f.table, 51);
  full.SetExchangeOrder("1,2");
  std::vector<std::string> ids;
  full.Search(ids);
  // The first exchange alone fills the list, so no "find2" call may appear and the result is cut
  // to 51.
  EXPECT_EQ(f.finder.calls, (std::vector<std::string>{"find1:9"}));
  EXPECT_EQ(ids.size(), 51u);

  // Both tasks share one finder, so the log of the first search has to be dropped.
  f.finder.calls.clear();
  CSymbolSearchTask few(nullptr, "99", &f.finder, &f.table, 51);
  // The trailing comma must not produce a third, empty exchange.
  few.SetExchangeOrder("1,2,");
  few.Search(ids);
  EXPECT_EQ(f.finder.calls, (std::vector<std::string>{"find1:99", "find2:99"}));
  EXPECT_EQ(ids, (std::vector<std::string>{"9999.HK"}));
}

TEST(SymbolSearchTaskTest, NoLimitKeepsEveryRecordOfAnExchange) {
  TaskFixture f;
  CSymbolSearchTask task(nullptr, "2", &f.finder, &f.table, 0);
  task.SetExchangeOrder("1");
  std::vector<std::string> ids;
  task.Search(ids);
  // A maximum of 0 means no limit. The order names only exchange 1, so 2330.HK stays out and three
  // TW ids remain.
  EXPECT_EQ(ids.size(), 3u);
}

TEST(SymbolSearchTaskTest, TheAnswerIsPostedToTheTargetFromAPoolThread) {
  TaskFixture f;
  ResultWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("SymbolEdit"));
  CSymbolSearchTask task(wnd.GetSafeHwnd(), "2330", &f.finder, &f.table, 51);
  std::thread worker([&task] { EXPECT_TRUE(task.Run()); });
  worker.join();
  // Joining proves only that Run has returned. The message is handled on the thread that created
  // the window, so the test has to wait for it here.
  ASSERT_TRUE(SpinUntil([&wnd] { return !wnd.results.empty(); }));
  EXPECT_EQ(wnd.results[0]->text, "2330");
  EXPECT_EQ(wnd.results[0]->ids, (std::vector<std::string>{"2330.TW", "2330.HK"}));

  CSymbolSearchTask noTarget(nullptr, "2330", &f.finder, &f.table, 51);
  // Having no window to post to counts as success, whereas a missing table or finder makes Run
  // fail.
  EXPECT_TRUE(noTarget.Run());
  CSymbolSearchTask noTable(wnd.GetSafeHwnd(), "2330", &f.finder, nullptr, 51);
  EXPECT_FALSE(noTable.Run());
  CSymbolSearchTask noFinder(wnd.GetSafeHwnd(), "2330", nullptr, &f.table, 51);
  EXPECT_FALSE(noFinder.Run());
  // Gives a message posted by mistake time to arrive before the count is checked.
  SpinFor(50);
  EXPECT_EQ(wnd.results.size(), 1u);
  wnd.DestroyWindow();
}

TEST(SymbolSearchTaskTest, SortingUsesTheSymbolPartWithoutCase) {
  std::vector<std::string> ids = {"b.TW", "A.HK", "a.TW", "C"};
  SortSymbolIDs(ids);
  // "A.HK" and "a.TW" are equal once case and exchange are ignored, and they keep their input
  // order. "C" has no dot and is compared whole.
  EXPECT_EQ(ids, (std::vector<std::string>{"A.HK", "a.TW", "b.TW", "C"}));
}
