// The alert list's records apart from its window: one row per symbol or per alert, the category tabs, the
// source, product and text filters as tables, one drain request for many records queued from another thread,
// a throwing record that costs only itself, the batch of current alerts, the time rows' positions after a
// re-index, and a reset.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "alerts/AlertGridLists.h"

namespace {

// Exercises the record store behind the alert list without a window. Records enter through Queue
// and become rows when Drain runs, or enter together through AddBatch; rows are then read by list
// mode and category tab. A filter with its sources must be set before records arrive, since a
// filter without sources lists nothing. The helpers give each alert a unique, rising order key, so
// an expected string such as "2330.TW#5" names one exact record and not just its symbol.
constexpr const char* kStrategy = "策略";

// Runs on across the tests and is not put back, so expectations read the key from the record
// instead of writing a number.
int g_orderKey = 0;

// Creation order is age: a record made later has the higher key and counts as newer, wherever it
// stands in a list passed on afterwards.
ZRAlertRecordPtr Alert(const std::string& symbol, int category, const std::string& sensor = "量增價漲",
                       const std::string& source = kStrategy) {
  auto record = std::make_shared<ZRSymbolAlertCenterDataItem>();
  record->symbolId = symbol;
  record->category = category;
  record->sensorName = sensor;
  record->kindText = source;
  record->orderKey = ++g_orderKey;
  return record;
}

// The smallest filter that lets the default alerts through. The made-up names contain the symbol
// itself, so a text can match by name where it would not match by code.
AlertGridFilter Everything() {
  AlertGridFilter filter;
  filter.sources = std::set<std::string>{kStrategy};
  filter.displayName = [](const ZRSymbolAlertCenterDataItem& r) {
    return r.symbolId == "2330.TW" ? std::string("台積電") : std::string("NAME OF ") + r.symbolId;
  };
  return filter;
}

// A row without a record becomes "null", so a gap shows up as a readable mismatch instead of a
// null dereference.
std::vector<std::string> Rows(const CAlertGridLists& lists, AlertListMode mode, int tab) {
  std::vector<std::string> out;
  for (int row = 0; row < lists.GetRowCount(mode, tab); ++row) {
    ZRAlertRecordPtr record = lists.GetRecord(mode, tab, row);
    out.push_back(record ? record->symbolId + "#" + std::to_string(record->orderKey) : "null");
  }
  return out;
}

// Calls Drain directly in place of the posted request, which is why the results of Queue are
// ignored here. The mode and tab name the view being shown; rows of the other mode and tabs are
// filled as well.
void Arrive(CAlertGridLists& lists, const std::vector<ZRAlertRecordPtr>& records, AlertListMode mode, int tab = 0) {
  for (const ZRAlertRecordPtr& record : records) lists.Queue(record);
  lists.Drain(mode, tab);
}

TEST(AlertGridListsTest, OneSymbolIsOneRowInSymbolModeAndEachAlertARowInTimeMode) {
  CAlertGridLists lists;
  lists.SetFilter(Everything());
  const ZRAlertRecordPtr first = Alert("2330.TW", 1), second = Alert("2330.TW", 1), other = Alert("1101.TW", 2);
  Arrive(lists, {first, second, other}, AlertListMode::Symbol);
  const std::string a = "2330.TW#" + std::to_string(first->orderKey), b = "2330.TW#" + std::to_string(second->orderKey),
                    c = "1101.TW#" + std::to_string(other->orderKey);
  EXPECT_EQ(Rows(lists, AlertListMode::Time, 0), (std::vector<std::string>{c, b, a})) << "newest first";
  EXPECT_EQ(Rows(lists, AlertListMode::Symbol, 0), (std::vector<std::string>{c, b})) << "in symbol order, newest";
  // A category-1 record is in tabs 0 and 1 only, a category-2 one in 0 and 2, another category in 0 alone.
  EXPECT_EQ(Rows(lists, AlertListMode::Time, 1), (std::vector<std::string>{b, a}));
  EXPECT_EQ(Rows(lists, AlertListMode::Time, 2), (std::vector<std::string>{c}));
  EXPECT_EQ(Rows(lists, AlertListMode::Symbol, 1), (std::vector<std::string>{b}));
  EXPECT_EQ(Rows(lists, AlertListMode::Symbol, 2), (std::vector<std::string>{c}));
  const ZRAlertRecordPtr third = Alert("2454.TW", 0);
  // Drained for the time list, yet the symbol shows up in GetSymbols below: the drain's mode does
  // not limit which rows are kept up to date.
  Arrive(lists, {third}, AlertListMode::Time);
  EXPECT_EQ(lists.GetRowCount(AlertListMode::Time, 0), 4);
  EXPECT_EQ(lists.GetRowCount(AlertListMode::Time, 1), 2);
  EXPECT_EQ(lists.GetRowCount(AlertListMode::Time, 2), 1);
  EXPECT_EQ(lists.GetSymbols(0), (std::vector<std::string>{"1101.TW", "2330.TW", "2454.TW"}));
  EXPECT_EQ(lists.GetSymbols(1), (std::vector<std::string>{"2330.TW"}));
  // The lookup ignores case and returns the row in symbol order, here 1 between 1101.TW and
  // 2454.TW.
  EXPECT_EQ(lists.FindSymbolRow(0, "2330.tw"), 1);
  EXPECT_EQ(lists.GetRecord(AlertListMode::Time, 0, 4), nullptr) << "past the rows";
}

TEST(AlertGridListsTest, TheTextFilterAsATable) {
  struct Row {
    int kind;
    std::string text;
    std::string symbol;
    AlertListMode mode;
    bool passes;
  };
  // Kind 0 looks at the symbol and its display name, kind 1 at the sensor name. Kind 2 passes
  // nothing, even with the empty text that kind 0 lets through. Matching by name ignores case: "of
  // 1101.tw" is found in "NAME OF 1101.TW".
  const std::vector<Row> rows = {
      {0, "", "2330.TW", AlertListMode::Time, true},
      {0, "2330", "2330.TW", AlertListMode::Time, true},
      {0, "233", "2330.TW", AlertListMode::Time, true},
      {0, "TW", "2330.TW", AlertListMode::Time, false},  // the part before the dot only, and not in the name
      {0, "2330.tw", "2330.TW", AlertListMode::Time, true},
      {0, "2330.T", "2330.TW", AlertListMode::Time, false},
      {0, "台積", "2330.TW", AlertListMode::Time, true},  // the display name
      {0, "OF 1101", "1101.TW", AlertListMode::Time, true},
      {0, "of 1101.tw", "1101.TW", AlertListMode::Time, true},  // a dot: whole symbol or the name
      {1, "量增", "2330.TW", AlertListMode::Time, true},
      {1, "急跌", "2330.TW", AlertListMode::Time, false},
      {1, "急跌", "2330.TW", AlertListMode::Symbol, true},  // another alert of the symbol had that sensor
      {1, "大單", "2330.TW", AlertListMode::Symbol, false},
      {2, "", "2330.TW", AlertListMode::Time, false},
  };
  CAlertGridLists lists;
  lists.SetFilter(Everything());
  // Gives 2330.TW an earlier alert with another sensor before any text filter is set. The records
  // probed below carry the default sensor, so "急跌" can match only through this stored alert, and
  // only in symbol mode.
  Arrive(lists, {Alert("2330.TW", 1, "急跌警示"), Alert("1101.TW", 1)}, AlertListMode::Symbol);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + " '" + row.text + "' " + row.symbol);
    AlertGridFilter filter = Everything();
    filter.kind = row.kind;
    filter.text = row.text;
    lists.SetFilter(filter);
    // The probed record is never queued; PassesText judges it against the current filter and the
    // alerts already held.
    EXPECT_EQ(lists.PassesText(*Alert(row.symbol, 1), row.mode, 0), row.passes);
  }
}

TEST(AlertGridListsTest, TheSourceAndProductFiltersAsATable) {
  struct Row {
    // An absent set and a set with names differ: without one no source passes. For products below,
    // an empty list with the filter on passes all, while an absent list passes none.
    std::optional<std::set<std::string>> sources;
    bool filterProd;
    std::optional<std::vector<std::string>> products;
    std::vector<std::string> listed;
  };
  // Both filters must agree. In the last row the source leaves 2330.TW and 1101.TW, the products
  // allow 1101.TW and 2454.TW, and only 1101.TW is in both.
  const std::vector<Row> rows = {
      {std::set<std::string>{kStrategy}, false, std::nullopt, {"2330.TW", "1101.TW"}},
      {std::nullopt, false, std::nullopt, {}},  // no settings: nothing passes
      {std::set<std::string>{"其他"}, false, std::nullopt, {"2454.TW"}},
      {std::set<std::string>{kStrategy}, true, std::vector<std::string>{}, {"2330.TW", "1101.TW"}},
      {std::set<std::string>{kStrategy}, true, std::nullopt, {}},
      {std::set<std::string>{kStrategy}, true, std::vector<std::string>{"1101.TW", "2454.TW"}, {"1101.TW"}},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    CAlertGridLists lists;
    AlertGridFilter filter = Everything();
    filter.sources = rows[i].sources;
    filter.filterProd = rows[i].filterProd;
    filter.products = rows[i].products;
    lists.SetFilter(filter);
    Arrive(lists, {Alert("2330.TW", 1), Alert("1101.TW", 2), Alert("2454.TW", 1, "x", "其他")}, AlertListMode::Time);
    std::vector<std::string> listed;
    // Time rows are newest first, so reading from the bottom gives the arrival order in which the
    // table is written.
    for (int row = lists.GetRowCount(AlertListMode::Time, 0) - 1; row >= 0; --row)
      listed.push_back(lists.GetRecord(AlertListMode::Time, 0, row)->symbolId);
    EXPECT_EQ(listed, rows[i].listed);
  }
}

TEST(AlertGridListsTest, ManyRecordsFromAnotherThreadAskForOneDrainAndAllArrive) {
  CAlertGridLists lists;
  lists.SetFilter(Everything());
  int posts = 0;
  std::thread library([&] {
    for (int i = 0; i < 500; ++i)
      if (lists.Queue(Alert(i % 2 == 0 ? "2330.TW" : "1101.TW", 1 + i % 2))) ++posts;
  });
  // The join must come before posts is read: it orders the thread's writes to this plain int, and
  // to the shared key counter, ahead of the main thread's use of them.
  library.join();
  EXPECT_EQ(posts, 1) << "one post covers every record queued before the drain";
  // Tells the lists that the requested post did not go out. The request then no longer counts as
  // pending, so the next Queue asks again; once a post is reported as sent, Queue is quiet until a
  // drain.
  lists.SetPostResult(false);
  EXPECT_TRUE(lists.Queue(Alert("2454.TW", 1))) << "a failed post is asked again";
  lists.SetPostResult(true);
  EXPECT_FALSE(lists.Queue(Alert("2454.TW", 1)));
  const CAlertGridLists::DrainResult result = lists.Drain(AlertListMode::Symbol, 0);
  // The 500 records from the thread plus the two queued after it; the records whose post failed
  // were kept, not dropped.
  EXPECT_EQ(result.handled, 502);
  EXPECT_EQ(lists.GetPendingCount(), 0u);
  EXPECT_EQ(lists.GetRowCount(AlertListMode::Time, 0), 502);
  EXPECT_EQ(lists.GetRowCount(AlertListMode::Symbol, 0), 3) << "every drained record reaches the symbol rows";
  // Counts the new rows of the drained mode, one for each of the three symbols, not the 502
  // records.
  EXPECT_EQ(result.insertedRows.size(), 3u);
  EXPECT_TRUE(lists.Queue(Alert("2454.TW", 1))) << "the next record after a drain posts again";
}

TEST(AlertGridListsTest, ARecordThatThrowsIsSkippedAndTheRestAreHandled) {
  CAlertGridLists lists;
  AlertGridFilter filter = Everything();
  // None of the codes contains an X, so each record needs its display name and the one for BAD.TW
  // throws in the middle of the drain.
  filter.text = "X";  // the symbol filter asks the display name of symbols it does not match by code
  filter.displayName = [](const ZRSymbolAlertCenterDataItem& r) -> std::string {
    if (r.symbolId == "BAD.TW") throw std::runtime_error("no name");
    return "X " + r.symbolId;
  };
  lists.SetFilter(filter);
  for (const char* symbol : {"2330.TW", "BAD.TW", "1101.TW"}) lists.Queue(Alert(symbol, 1));
  std::vector<std::string> errors;
  const CAlertGridLists::DrainResult result =
      lists.Drain(AlertListMode::Symbol, 0, [&](const std::string& s, const std::string& what) { errors.push_back(s + ": " + what); });
  // The two counts are separate: three records were queued, two handled and one failed.
  EXPECT_EQ(result.handled, 2);
  EXPECT_EQ(result.failed, 1);
  EXPECT_EQ(errors, (std::vector<std::string>{"BAD.TW: no name"}));
  EXPECT_EQ(lists.GetMasterCount(), 2u) << "nothing of the failing record stays";
  EXPECT_EQ(lists.GetSymbols(0), (std::vector<std::string>{"1101.TW", "2330.TW"})) << "the arrival update ran";
}

TEST(AlertGridListsTest, ABatchLandsNewestFirstTwiceWhenSentTwiceAndAResetEmptiesAll) {
  CAlertGridLists lists;
  // The fourth record has no symbol and is left out, so each batch adds three records, not four.
  lists.SetFilter(Everything());
  const std::vector<ZRAlertRecordPtr> batch = {Alert("2330.TW", 1), Alert("1101.TW", 2), Alert("2330.TW", 2),
                                               Alert("", 1)};
  lists.AddBatch(batch, 0);
  EXPECT_EQ(Rows(lists, AlertListMode::Time, 0),
            (std::vector<std::string>{"2330.TW#" + std::to_string(batch[2]->orderKey),
                                      "1101.TW#" + std::to_string(batch[1]->orderKey),
                                      "2330.TW#" + std::to_string(batch[0]->orderKey)}));
  // The newest alert of 2330.TW is batch[2], but it is of category 2. Each tab keeps its own
  // latest record per symbol, so tab 1 still shows batch[0].
  EXPECT_EQ(Rows(lists, AlertListMode::Symbol, 1), (std::vector<std::string>{"2330.TW#" + std::to_string(batch[0]->orderKey)}));
  EXPECT_EQ(Rows(lists, AlertListMode::Symbol, 2).size(), 2u);
  // Sending the same batch again is not filtered for repeats: 3 + 3 = 6 records.
  lists.AddBatch(batch, 0);
  EXPECT_EQ(lists.GetMasterCount(), 6u);
  // A single record after the re-index lands on top, and the re-indexed rows move down under it.
  const ZRAlertRecordPtr late = Alert("2454.TW", 2);
  Arrive(lists, {late}, AlertListMode::Time);
  EXPECT_EQ(lists.GetRecord(AlertListMode::Time, 2, 0), late);
  EXPECT_EQ(lists.GetRecord(AlertListMode::Time, 2, 1)->orderKey, batch[2]->orderKey);
  // Two category-2 records from each of the two batches, plus the late one: 2 + 2 + 1 = 5.
  EXPECT_EQ(lists.GetRowCount(AlertListMode::Time, 2), 5);
  lists.Reset();
  for (int tab = 0; tab < CAlertGridLists::kTabs; ++tab)
    for (AlertListMode mode : {AlertListMode::Time, AlertListMode::Symbol}) EXPECT_EQ(lists.GetRowCount(mode, tab), 0);
  EXPECT_EQ(lists.GetMasterCount(), 0u);
}

TEST(AlertGridListsTest, ARecordInTheBatchAndArrivingOnItsOwnIsListedOnce) {
  // Taken while the day's batch was on its way: the record comes both on its own and in the batch, in either order.
  for (bool aloneFirst : {true, false}) {
    SCOPED_TRACE(aloneFirst ? "alone first" : "batch first");
    CAlertGridLists lists;
    lists.SetFilter(Everything());
    // The older record is created first and so has the lower key, but it stands second in the
    // batch. The expected rows therefore show that the order comes from the key and not from the
    // place in the batch.
    const ZRAlertRecordPtr older = Alert("1101.TW", 1), both = Alert("2330.TW", 1);
    if (aloneFirst) Arrive(lists, {both}, AlertListMode::Time);
    lists.AddBatch({both, older}, 0);
    if (!aloneFirst) Arrive(lists, {both}, AlertListMode::Time);
    // The shared record counts once whichever way it came first; only the older one is added
    // beside it.
    EXPECT_EQ(lists.GetMasterCount(), 2u);
    EXPECT_EQ(Rows(lists, AlertListMode::Time, 0),
              (std::vector<std::string>{"2330.TW#" + std::to_string(both->orderKey),
                                        "1101.TW#" + std::to_string(older->orderKey)}));
    lists.Reset();
    // The same record is accepted again, since the memory of listed records goes with the reset
    // and must not block a new day's list.
    Arrive(lists, {both}, AlertListMode::Time);
    EXPECT_EQ(lists.GetRowCount(AlertListMode::Time, 0), 1) << "a reset forgets what was listed";
  }
}

TEST(AlertGridListsTest, AFilterChangeRebuildsOnlyWhenItChangedForTheMode) {
  CAlertGridLists lists;
  lists.SetFilter(Everything());
  Arrive(lists, {Alert("2330.TW", 1), Alert("1101.TW", 1)}, AlertListMode::Symbol);
  // Filling rows through a drain does not count as a build, so the first call still rebuilds
  // although the filter has not changed since the records came.
  EXPECT_TRUE(lists.RebuildIfChanged(AlertListMode::Symbol, 0));
  EXPECT_FALSE(lists.RebuildIfChanged(AlertListMode::Symbol, 0)) << "the same filter builds nothing";
  AlertGridFilter filter = Everything();
  filter.text = "1101";
  lists.SetFilter(filter);
  EXPECT_TRUE(lists.RebuildIfChanged(AlertListMode::Symbol, 0));
  EXPECT_EQ(lists.GetSymbols(0), (std::vector<std::string>{"1101.TW"}));
  // Each mode remembers the filter it was last built with, so rebuilding the symbol rows does not
  // use up the change for the time rows.
  EXPECT_EQ(lists.GetRowCount(AlertListMode::Time, 0), 2) << "the time rows wait for their own rebuild";
  EXPECT_TRUE(lists.RebuildIfChanged(AlertListMode::Time, 0));
  EXPECT_EQ(lists.GetRowCount(AlertListMode::Time, 0), 1);
  lists.SetFilter(Everything());
  // The row hidden by "1101" comes back: a rebuild starts from the full set of held records, not
  // from the rows left by the previous filter.
  EXPECT_TRUE(lists.RebuildIfChanged(AlertListMode::Time, 0));
  EXPECT_EQ(lists.GetRowCount(AlertListMode::Time, 0), 2);
  EXPECT_EQ(lists.GetRowCount(AlertListMode::Time, 1), 2);
}

}  // namespace
