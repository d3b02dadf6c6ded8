#include "controls/SymbolBoxSearch.h"

#include <gtest/gtest.h>

#include "controls/SymbolBoxIds.h"
#include "controls/tests/SymbolFinderStandIn.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"
#include "util/ThreadPool.h"

namespace {
// The sources hold pointers into this fixture and lambdas that capture it, so the fixture must be
// declared before any box and outlive it.
struct BoxFixture {
  SymbolFinderStandIn finder;
  CSymbolTableMgr table;
  std::vector<std::string> recent;
  std::vector<std::function<void()>> queued;

  BoxFixture() {
    for (const char* id : {"2330.TW", "2303.TW", "0700.HK", "AAPL.US"}) {
      finder.universe.push_back(id);
      table.AddSymbol(id, std::string("Name") + id);
    }
  }
  // Work is held back so a test decides when the pool "runs" it.
  CSymbolBoxSearch::Sources Sources(bool withTable = true) {
    CSymbolBoxSearch::Sources s;
    s.table = withTable ? &table : nullptr;
    s.finder = &finder;
    // Reads the member at the time of the call, so a test can change recent after the sources were
    // built.
    s.recentSymbols = [this] { return recent; };
    s.lookupName = [this](const std::string& symbol, const std::string& exchange) {
      std::string name;
      table.LookUpSymbolGetString(kSymLookUpName, symbol, exchange, name);
      return name;
    };
    // TRUE tells the box that its work was accepted. The tests that keep this hook never run the
    // queued work; they only count it.
    s.submit = [this](std::function<void()> work) {
      queued.push_back(std::move(work));
      return TRUE;
    };
    return s;
  }
};

std::unique_ptr<CSearchResultParam> Result(const std::string& text, std::vector<std::string> ids) {
  auto p = std::make_unique<CSearchResultParam>();
  p->text = text;
  p->ids = std::move(ids);
  return p;
}
}  // namespace

TEST(SymbolBoxSearchTest, RecentSymbolsAreMatchedSortedAndFiltered) {
  BoxFixture f;
  f.recent = {"AAPL.US", "2330.TW", "", "0700.HK", "2303.TW"};
  // The blank recent entry must never appear. "nameaapl" hits through the looked-up name
  // "NameAAPL.US", ignoring case. "23" with filter HK gives nothing because both matches are in
  // TW.
  struct Row {
    const char* text;
    const char* filter;
    std::vector<std::string> items;
  } rows[] = {
      {"", "", {"0700.HK", "2303.TW", "2330.TW", "AAPL.US"}},
      {"", "TW", {"2303.TW", "2330.TW"}},
      {"23", "", {"2303.TW", "2330.TW"}},
      {"nameaapl", "", {"AAPL.US"}},
      {"2330.tw", "", {"2330.TW"}},
      {"23", "HK", {}},
  };
  for (const Row& row : rows) {
    CSymbolBoxSearch box(CSymbolBoxSearch::Family::Edit, f.Sources());
    box.SetExchangeFilter(row.filter);
    box.FillRecentMatches(row.text);
    EXPECT_EQ(box.GetItems(), row.items) << row.text << " / " << row.filter;
  }
  CSymbolBoxSearch hidden(CSymbolBoxSearch::Family::Edit, f.Sources());
  hidden.SetShowRecent(FALSE);
  hidden.FillRecentMatches("");
  EXPECT_TRUE(hidden.GetItems().empty());

  CSymbolBoxSearch plain(CSymbolBoxSearch::Family::Plain, f.Sources());
  plain.FillRecentMatches("");
  EXPECT_EQ(plain.GetItems(), (std::vector<std::string>{"AAPL.US", "2330.TW", "0700.HK", "2303.TW"}))
      << "the plain box keeps the recent order";

  // "zzz" matches none of the recent symbols, so four items can only appear if the text is
  // ignored.
  CSymbolBoxSearch noTable(CSymbolBoxSearch::Family::Frame, f.Sources(false));
  noTable.FillRecentMatches("zzz");
  EXPECT_EQ(noTable.GetItems().size(), 4u) << "without a symbol table the typed key is empty";
}

// The list holds the recent matches, a "-" separator, at most 50 results, then ">" if some were
// left out. With one recent symbol, 50 results give 1 + 1 + 50 = 52 items, while 51 and 80 both
// give 53. With no results the separator is dropped too.
TEST(SymbolBoxSearchTest, AtMostFiftyResultsThenMore) {
  BoxFixture f;
  f.recent = {"2330.TW"};
  auto ids = [](int n) {
    std::vector<std::string> out;
    // Ids count up from "21000.TW", so the fiftieth is "21049.TW", the last item when exactly 50
    // results fit.
    for (int i = 0; i < n; ++i) out.push_back("2" + std::to_string(1000 + i) + ".TW");
    return out;
  };
  struct Row {
    int ids;
    size_t items;
    const char* last;
  } rows[] = {{50, 52, "21049.TW"}, {51, 53, ">"}, {80, 53, ">"}, {0, 1, "2330.TW"}};
  for (const Row& row : rows) {
    CSymbolBoxSearch box(CSymbolBoxSearch::Family::Frame, f.Sources(false));
    box.ShowSearchResults("2", ids(row.ids));
    ASSERT_EQ(box.GetItems().size(), row.items) << row.ids;
    EXPECT_EQ(box.GetItems()[0], "2330.TW") << row.ids;
    if (row.ids > 0) {
      EXPECT_EQ(box.GetItems()[1], "-") << row.ids;
    }
    EXPECT_EQ(box.GetItems().back(), row.last) << row.ids;
  }
  f.recent.clear();
  CSymbolBoxSearch box(CSymbolBoxSearch::Family::Frame, f.Sources(false));
  box.ShowSearchResults("2", ids(3));
  EXPECT_EQ(box.GetItems().front(), "21000.TW") << "no recent symbols: no separator";
}

TEST(SymbolBoxSearchTest, OnlyTheAnswerForTheLastTextIsShown) {
  BoxFixture f;
  CSymbolBoxSearch box(CSymbolBoxSearch::Family::Frame, f.Sources());
  EXPECT_TRUE(box.OnTimerTick("2"));
  EXPECT_FALSE(box.OnTimerTick("2")) << "same text: no new search";
  EXPECT_TRUE(box.OnTimerTick("aa"));
  EXPECT_FALSE(box.OnTimerTick("AA")) << "a change of case starts no search";
  EXPECT_EQ(box.GetPendingCount(), 2);
  EXPECT_EQ(f.queued.size(), 2u);

  // Each answer lowers the pending count, even one that is refused; otherwise the count would stay
  // up after the user typed on.
  EXPECT_FALSE(box.OnSearchResult(Result("2", {"2330.TW"}))) << "an older text leaves the list";
  EXPECT_EQ(box.GetPendingCount(), 1);
  EXPECT_FALSE(box.OnSearchResult(Result("aa", {}))) << "an empty answer changes nothing";
  EXPECT_EQ(box.GetPendingCount(), 0);
  box.OnTimerTick("aap");
  // The answer's text is matched to the last searched text without regard to case, so "AAP"
  // answers "aap".
  EXPECT_TRUE(box.OnSearchResult(Result("AAP", {"AAPL.US"})));
  EXPECT_EQ(box.GetItems(), (std::vector<std::string>{"AAPL.US"}));
}

TEST(SymbolBoxSearchTest, AnExchangeOutsideTheFilterStartsNoSearch) {
  BoxFixture f;
  f.recent = {"2330.TW"};
  CSymbolBoxSearch box(CSymbolBoxSearch::Family::Edit, f.Sources());
  box.SetExchangeFilter("TW");
  box.FillRecentMatches("");
  // The return value is TRUE although no search starts, so the pending count is what shows the
  // difference.
  EXPECT_TRUE(box.StartSearch("0700.HK"));
  EXPECT_EQ(box.GetPendingCount(), 0);
  EXPECT_EQ(box.GetItems(), (std::vector<std::string>{"2330.TW"})) << "the list stays as it was";
  EXPECT_EQ(box.GetLastSearchText(), "");
  box.StartSearch("2330.TW");
  EXPECT_EQ(box.GetPendingCount(), 1);
  box.OnKillFocus();
  EXPECT_EQ(box.GetLastSearchText(), "");
}

TEST(SymbolBoxSearchTest, ASearchOnThePoolReachesTheBoxThroughItsWindow) {
  BoxFixture f;
  CThreadPool pool;
  ASSERT_TRUE(pool.Start(1, 2, 16));
  struct EditWnd : CWnd {
    CSymbolBoxSearch* box = nullptr;
    int answers = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == WM_SYMBOL_SEARCH_RESULT) {
        // The message carries an owning raw pointer in wParam. Wrapping it at once passes
        // ownership to the box; a handler that ignored it would leak the result.
        box->OnSearchResult(std::unique_ptr<CSearchResultParam>(reinterpret_cast<CSearchResultParam*>(wParam)));
        ++answers;
        return 0;
      }
      return CWnd::WindowProc(message, wParam, lParam);
    }
  } edit;
  ASSERT_TRUE(edit.CreateHidden("SymbolEdit"));
  auto sources = f.Sources();
  sources.submit = [&pool](std::function<void()> work) { return pool.Submit(std::move(work)); };
  CSymbolBoxSearch box(CSymbolBoxSearch::Family::Frame, sources);
  box.SetTarget(edit.GetSafeHwnd());
  // Must be set before StartSearch, because the window procedure dereferences box when the answer
  // arrives.
  edit.box = &box;
  ASSERT_TRUE(box.StartSearch("23"));
  // answers is raised after OnSearchResult returns, so once it is 1 the list is already filled.
  ASSERT_TRUE(SpinUntil([&edit] { return edit.answers == 1; }));
  EXPECT_EQ(box.GetItems(), (std::vector<std::string>{"2303.TW", "2330.TW"}));
  EXPECT_EQ(box.GetPendingCount(), 0);
  // Stopped while the box, the window and the fixture still exist, since the submitted work uses
  // them.
  pool.Stop();
  edit.DestroyWindow();
}
