// The quote pane's data updates and service events in a real page window: which rows its quote list
// subscribes, the quote buffer and its change marks, quotes reaching only the rows they name, the market state
// and the local re-sort timer.

#include <cstdint>
#include <cstring>
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/SysParam.h"
#include "data/QuoteDataBuf.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/QuoteStore.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgConstants.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/QuoteRowOrder.h"
#include "data/ProgressDlg.h"
#include "data/StockList.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

constexpr int kDataSymbols = 200;

std::string DataSymbol(int i) { return StrFormat("%04d.TW", 1000 + i); }

// A page of one quote pane over a user list of 200 symbols, every one priced in the store.
class QuotePaneDataTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(stockMgr.Init(std::string()));
    ASSERT_TRUE(CQuotePaneWnd::Register());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CQuoteStore::Clear();
    std::string ids;
    for (int i = 0; i < kDataSymbols; ++i) {
      const std::string id = DataSymbol(i);
      CStockAttr attr(id, 1, 1);
      attr.SetHeaderSize(0);  // a symbol with a quote record, as the feed gives them
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 4), id), attr);
      CQuoteStore::SetField(id, kFieldLast, 1000 + i, StrFormat("%d.00", 10 + i));
      ids += (ids.empty() ? "" : ",") + id;
    }
    stockMgr.GetSymbolListMgr()->AddSymbolList("BIG", kListUser, "Big", ids, 1);
    CKVTitle set("T1", "Basic", 0);
    for (int field : {1, 2, kFieldLast}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_QUOTE, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CQuoteStore::Clear();
  }
  CQuotePaneWnd* OpenBigList() { return OpenList(CListID(kListUser, "BIG")); }
  CQuotePaneWnd* OpenList(const CListID& id) {
    Open({{PM_QUOTE}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CQuoteModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_QUOTE));
      ASSERT_NE(data, nullptr);
      data->SetListID(id);
      data->SetTitleListID("T1");
      data->Validate();
    });
    return dynamic_cast<CQuotePaneWnd*>(page->Frame(0)->GetCurPane());
  }
  // The ids of the rows [start, start + count), comma-joined.
  static std::string RowIds(const CQuotePaneWnd& pane, int start, int count) {
    std::string ids;
    for (int r = start; r < start + count && r < static_cast<int>(pane.GetRows().size()); ++r)
      ids += (ids.empty() ? "" : ",") + pane.GetRows()[static_cast<size_t>(r)].name;
    return ids;
  }
  static void Notify(CQuotePaneWnd& pane, const std::string& id) {
    pane.SendMessage(WM_HQ_DATA_NOTIFY, 3, reinterpret_cast<LPARAM>(id.c_str()));
  }
  static void SendBackProc(CQuotePaneWnd& pane, int total, int done, int request, int finished) {
    const std::int32_t payload[4] = {total, done, request, finished};
    pane.SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyBackProc, reinterpret_cast<LPARAM>(payload));
  }
  // A header click on the field: the whole-list fetch starts, its progress dialog opens with the first report
  // and, while it runs, the fetch reports `done` items of the list; `cancel` then presses Cancel. Returns the
  // dialog's text as it was before the dialog closed.
  static std::string ClickAndFetch(CQuotePaneWnd& pane, int field, int done, bool cancel, int* started = nullptr) {
    pane.OnSortColumn(field, TRUE);
    const int request = pane.GetBackRequest();
    if (started != nullptr) *started = request;
    EXPECT_NE(request, 0) << "the list reaches past the subscribed rows: the sort waits for the fetch";
    std::string shown;
    ResponderScope answer([&](const ModalRequest& modal) {
      auto* dialog = dynamic_cast<CDialog*>(modal.dialog);
      if (dialog == nullptr) return IDCANCEL;
      SendBackProc(pane, kDataSymbols, done, request, 0);
      shown = dialog->GetDlgItemText(kIdProgressText);
      if (cancel) dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
      return cancel ? IDCANCEL : IDOK;
    });
    SendBackProc(pane, kDataSymbols, 0, request, 0);
    return shown;
  }
  static void SortAfterFetch(CQuotePaneWnd& pane, int field) { ClickAndFetch(pane, field, kDataSymbols, false); }
  static int PriceColumn(CQuoteGrid& grid) {
    for (int c = 0; c < grid.GetColumnCount(); ++c)
      if (grid.GetColumnField(c) == kFieldLast) return c;
    return -1;
  }
};

TEST(QuoteSubscriptionWindowTest, APageBeforeTheTopRowAndTwoFromIt) {
  struct Case {
    int top, perPage, rows;
    int start, count;
  };
  const Case cases[] = {
      {100, 20, 1000, 80, 60},  // rows 80 to 139
      {0, 20, 1000, 0, 60},     // at the top: rows 0 to 59
      {0, 20, 25, 0, 25},       // a shorter list
      {10, 20, 1000, 0, 60},    // less than a page above the top row
      {190, 20, 200, 170, 30},  // the end of the list
      {0, 0, 50, 0, 0},         // nothing laid out yet
  };
  for (const Case& c : cases) {
    int start = -1;
    int count = -1;
    CQuotePaneWnd::GetSubscriptionWindow(c.top, c.perPage, c.rows, start, count);
    EXPECT_EQ(start, c.start) << c.top << "/" << c.perPage << "/" << c.rows;
    EXPECT_EQ(count, c.count) << c.top << "/" << c.perPage << "/" << c.rows;
  }
}

TEST_F(QuotePaneDataTest, TheQuoteListFollowsTheScrolledRows) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  const int page = pane->GetRowsPerGrid();
  ASSERT_GT(page, 5);
  ASSERT_LT(3 * page, 100) << "the page must be small enough to see the window move";
  EXPECT_EQ(pane->GetSubscribedText(), RowIds(*pane, 0, 3 * page)) << "at the top: three pages from row 0";
  ASSERT_NE(pane->GetQuoteDataBuffer(), nullptr);

  pane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 100), 0);
  ASSERT_EQ(pane->GetQuoteModeData()->GetScreenStart(), 100);
  EXPECT_EQ(pane->GetSubscribedText(), RowIds(*pane, 100 - page, 3 * page)) << "a page before row 100, two from it";
  const std::string subscribed = "," + pane->GetSubscribedText() + ",";
  EXPECT_EQ(subscribed.find("," + DataSymbol(0) + ","), std::string::npos) << "the rows left behind are dropped";
  EXPECT_NE(subscribed.find("," + DataSymbol(100 + 2 * page - 1) + ","), std::string::npos);
  EXPECT_EQ(subscribed.find("," + DataSymbol(100 + 2 * page) + ","), std::string::npos);
  // The buffer covers the window; the visible rows read it.
  EXPECT_EQ(pane->GetQuoteDataBuffer()->GetRowCount(), 3 * page);
  CQuoteGrid* grid = pane->GetGrid(0);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellText(0, PriceColumn(*grid)), "110.00") << "row 100's price";
}

TEST_F(QuotePaneDataTest, OnlyTheRowsAroundTheTopRowAreSubscribedAtTheDataService) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  const int page = pane->GetRowsPerGrid();
  ASSERT_LT(3 * page, kDataSymbols);
  // The list itself subscribes nothing: the rows past the three-page window stay unsubscribed.
  for (int i : {0, 3 * page - 1}) EXPECT_TRUE(CQuoteStore::IsSubscribed(DataSymbol(i))) << i;
  for (int i : {3 * page, kDataSymbols - 1}) EXPECT_FALSE(CQuoteStore::IsSubscribed(DataSymbol(i))) << i;
  pane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 100), 0);
  EXPECT_FALSE(CQuoteStore::IsSubscribed(DataSymbol(0))) << "a row scrolled away is dropped";
  EXPECT_TRUE(CQuoteStore::IsSubscribed(DataSymbol(100)));
}

TEST_F(QuotePaneDataTest, AQuoteReachesOnlyTheRowItNamesAndMarksItsChangedCells) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  CQuoteGrid* grid = pane->GetGrid(0);
  ASSERT_NE(grid, nullptr);
  const int price = PriceColumn(*grid);
  ASSERT_GE(price, 0);
  ASSERT_EQ(grid->GetCellText(1, price), "11.00");
  ASSERT_EQ(grid->GetCellText(2, price), "12.00");
  EXPECT_EQ(pane->GetQuoteDataBuffer()->GetFieldFlag(1, kFieldLast), 0) << "a fresh buffer carries no marks";

  CQuoteStore::SetField(DataSymbol(1), kFieldLast, 2000, "20.00");
  CQuoteStore::SetField(DataSymbol(2), kFieldLast, 3000, "30.00");
  Notify(*pane, DataSymbol(1));
  EXPECT_EQ(grid->GetCellText(1, price), "20.00");
  EXPECT_EQ(grid->GetCellText(2, price), "12.00") << "no notification for it yet";
  EXPECT_EQ(pane->GetQuoteDataBuffer()->GetFieldFlag(1, kFieldLast), 1) << "the changed price is marked";
  EXPECT_EQ(pane->GetQuoteDataBuffer()->GetFieldFlag(1, 1), 0) << "the unchanged code is not";

  Notify(*pane, DataSymbol(2));
  EXPECT_EQ(grid->GetCellText(2, price), "30.00");
  // A symbol outside the subscribed window changes nothing on screen.
  CQuoteStore::SetField(DataSymbol(150), kFieldLast, 4000, "40.00");
  Notify(*pane, DataSymbol(150));
  EXPECT_EQ(pane->GetQuoteDataBuffer()->FindRow(150), nullptr);
}

TEST_F(QuotePaneDataTest, MarketStatesSwitchTradingAndOthersChangeNothing) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->IsTradingOn()) << "the pane starts with trading on";
  struct Step {
    std::int32_t status;
    bool on;
  };
  // 104, 105 and 110 leave the state as it was; 106 and 108 act as 100; 107 and 109 as 101.
  const Step steps[] = {{101, false}, {104, false}, {106, true}, {104, true},  {105, true}, {107, false},
                        {110, false}, {108, true},  {102, false}, {100, true}, {109, false}, {103, false}};
  for (const Step& step : steps) {
    pane->SendMessage(WM_HQ_DATA_NOTIFY, 0, reinterpret_cast<LPARAM>(&step.status));
    EXPECT_EQ(pane->IsTradingOn() != FALSE, step.on) << step.status;
    EXPECT_EQ(pane->GetSortTimer(), 0u) << "the unarmed automatic sort never runs";
  }
}

TEST_F(QuotePaneDataTest, TheResortTimerSortsByTheNewestPricesAndTheWatchStaysIdle) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  SortAfterFetch(*pane, kFieldLast);
  ASSERT_EQ(pane->GetSortDir(), 1) << "descending";
  ASSERT_EQ(pane->GetRows().front().name, DataSymbol(kDataSymbols - 1));

  // The first symbol, far below the subscribed rows, turns into the dearest; the watch (timer 8) does nothing
  // for an unarmed pane.
  CQuoteStore::SetField(DataSymbol(0), kFieldLast, 900000, "9000.00");
  pane->SendMessage(WM_TIMER, kQuoteTimerAutoSortWatch, 0);
  EXPECT_EQ(pane->GetRows().front().name, DataSymbol(kDataSymbols - 1));
  EXPECT_EQ(pane->GetSortTimer(), 0u);
  // The re-sort timer's tick sorts again by the same column in the same direction.
  pane->SendMessage(WM_TIMER, kQuoteTimerAutoSort, 0);
  EXPECT_EQ(pane->GetSortDir(), 1);
  EXPECT_EQ(pane->GetRows().front().name, DataSymbol(0));
  pane->StopAutoSort();
  EXPECT_EQ(pane->GetSortTimer(), 0u);
}

// A list whose rows tie and lack values, and its order as a plain stable sort of (id, value) pairs gives it.
struct RankedList {
  std::vector<std::string> ids;  // in list order
  std::map<std::string, std::string> texts;  // the price texts the store holds
  std::set<std::string> moved;                // the ids whose price text changed since the last sort
  // Prices on five levels, so that many rows tie; a price of none reads "--".
  void Price(const std::string& id, int level, bool none) {
    const int price = 1000 + 100 * level;
    const std::string text = none ? std::string("--") : StrFormat("%d.00", price / 100);
    CQuoteStore::SetField(id, kFieldLast, price, text);
    if (texts[id] != text) moved.insert(id);
    texts[id] = text;
  }
  double Value(const std::string& id) const {
    auto it = texts.find(id);
    return it == texts.end() || it->second == "--" ? kNoSortValue : std::stod(it->second);
  }
  std::vector<std::string> Expected(bool descending) const {
    std::vector<std::string> order = ids;
    std::stable_sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
      return descending ? Value(a) > Value(b) : Value(a) < Value(b);
    });
    return order;
  }
  // The rows a re-sort reads afresh: those whose price changed and those the store holds no price of.
  int TakeReads() {
    int reads = static_cast<int>(moved.size());
    for (const std::string& id : ids) reads += texts.count(id) == 0 ? 1 : 0;
    moved.clear();
    return reads;
  }
};

std::vector<std::string> RankedRowNames(const CQuotePaneWnd& pane) {
  std::vector<std::string> names;
  for (const QuoteRow& row : pane.GetRows()) names.push_back(row.name);
  return names;
}

TEST_F(QuotePaneDataTest, ASortRanksEveryRowByItsNewestValueWithTiesInListOrder) {
  // The 200 priced symbols with 20 the store holds without a price in between them.
  RankedList list;
  std::string joined;
  for (int i = 0, priced = 0, unpriced = 0; i < kDataSymbols + 20; ++i) {
    std::string id;
    if (i % 11 == 5) {
      id = StrFormat("%04d.TW", 5000 + unpriced++);
      CStockAttr attr(id, 1, 1);
      attr.SetHeaderSize(0);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 4), id), attr);
    } else {
      id = DataSymbol(priced);
      list.Price(id, priced * 7 % 5, priced % 9 == 4);
      ++priced;
    }
    list.ids.push_back(id);
    joined += (joined.empty() ? "" : ",") + id;
  }
  stockMgr.GetSymbolListMgr()->AddSymbolList("MIX", kListUser, "Mixed", joined, 1);
  CQuotePaneWnd* pane = OpenList(CListID(kListUser, "MIX"));
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetRows().size(), list.ids.size());
  SortAfterFetch(*pane, kFieldLast);
  ASSERT_EQ(pane->GetSortDir(), QuoteRowOrder::kSortDescending);
  EXPECT_EQ(RankedRowNames(*pane), list.Expected(true)) << "highest first, ties in list order, no value last";
  EXPECT_EQ(pane->GetLastSortReads(), static_cast<int>(list.ids.size())) << "the first sort reads every row";
  list.TakeReads();

  // Prices move in the store with no notice, mostly on rows far below the subscribed ones (some to the price
  // they had); symbols without a price get one and priced ones lose their value. Each re-sort reads every row's
  // newest price, and reads afresh only the rows whose price changed.
  std::mt19937 random(11);
  for (int round = 0; round < 4; ++round) {
    for (int k = 0; k < 30; ++k) list.Price(DataSymbol(static_cast<int>(random() % kDataSymbols)), random() % 5, false);
    list.Price(list.ids[static_cast<size_t>(5 + 11 * round)], 4, false);
    list.Price(DataSymbol(150 + round), 4, true);
    pane->SendMessage(WM_TIMER, kQuoteTimerAutoSort, 0);
    EXPECT_EQ(RankedRowNames(*pane), list.Expected(true)) << "re-sorted by the newest prices, round " << round;
    EXPECT_EQ(pane->GetLastSortReads(), list.TakeReads()) << "round " << round;
  }

  SortAfterFetch(*pane, kFieldLast);
  ASSERT_EQ(pane->GetSortDir(), QuoteRowOrder::kSortAscending);
  EXPECT_EQ(RankedRowNames(*pane), list.Expected(false)) << "no value first, then lowest first, ties in list order";
  // The saved display order is the one shown.
  const std::vector<UINT>& entries = pane->GetQuoteModeData()->GetSortIdx();
  ASSERT_EQ(entries.size(), pane->GetRows().size());
  for (size_t r = 0; r < entries.size(); ++r) EXPECT_EQ(static_cast<int>(entries[r]), pane->GetRows()[r].entry) << r;
}

TEST_F(QuotePaneDataTest, AWholeListSortWaitsForTheFetchAndACancelledFetchKeepsThePreviousSort) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  SortAfterFetch(*pane, kFieldLast);
  ASSERT_EQ(pane->GetSortDir(), 1);
  ASSERT_EQ(pane->GetRows().front().name, DataSymbol(kDataSymbols - 1));
  EXPECT_EQ(CQuotePaneWnd::GetProgressState(), 888) << "the completed dialog is gone";

  // The next click (ascending) is cancelled at 40 %: the descending price sort stays on screen and in the
  // settings, and the fetch is aborted at the data service.
  int request = 0;
  const std::string shown = ClickAndFetch(*pane, kFieldLast, kDataSymbols * 40 / 100, true, &request);
  EXPECT_NE(shown.find(": 40%"), std::string::npos) << shown;
  EXPECT_EQ(pane->GetBackRequest(), 0) << "the cancelled fetch is forgotten";
  EXPECT_FALSE(HQBackProcAbort(request)) << "the data service no longer runs it";
  EXPECT_EQ(pane->GetSortDir(), 1);
  EXPECT_EQ(pane->GetQuoteSortField(), kFieldLast);
  EXPECT_EQ(pane->GetQuoteModeData()->GetSortColumn(), kFieldLast);
  EXPECT_EQ(pane->GetQuoteModeData()->GetAscending(), 1);
  EXPECT_EQ(pane->GetRows().front().name, DataSymbol(kDataSymbols - 1));
  // A report of the aborted fetch that was still under way changes nothing.
  SendBackProc(*pane, kDataSymbols, kDataSymbols, request, 1);
  EXPECT_EQ(pane->GetRows().front().name, DataSymbol(kDataSymbols - 1));
}

TEST_F(QuotePaneDataTest, AFetchUnderAHundredItemsSortsWhenItFinishesWithoutADialog) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  pane->OnSortColumn(kFieldLast, TRUE);
  const int request = pane->GetBackRequest();
  ASSERT_NE(request, 0);
  const std::string first = pane->GetRows().front().name;
  ASSERT_EQ(first, DataSymbol(0));
  SendBackProc(*pane, 50, 20, request + 1, 1);  // another request's report
  SendBackProc(*pane, 50, 20, request, 0);      // under way
  EXPECT_EQ(pane->GetRows().front().name, first);
  SendBackProc(*pane, 50, 50, request, 1);  // finished: no dialog was run (none is answered here)
  EXPECT_EQ(pane->GetRows().front().name, DataSymbol(kDataSymbols - 1));
  EXPECT_EQ(CQuotePaneWnd::GetProgressState(), 888);
}

// A login-service record: type 3 carries a kind at byte 72 and a text at byte 76; type 0 a state first.
std::vector<char> KvsRecord(std::int32_t first, std::int32_t kind, const std::string& text) {
  std::vector<char> record(kQuoteKvsRecordSize, 0);
  std::memcpy(record.data(), &first, sizeof(first));
  std::memcpy(record.data() + kQuoteKvsKindOffset, &kind, sizeof(kind));
  std::memcpy(record.data() + kQuoteKvsTextOffset, text.data(), text.size());
  return record;
}

void SendKvs(CQuotePaneWnd& pane, int type, std::int32_t first, std::int32_t kind, const std::string& text) {
  const std::vector<char> record = KvsRecord(first, kind, text);
  pane.SendMessage(WM_KVS_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(record.data()));
}

TEST_F(QuotePaneDataTest, LoginStatesSwitchTradingAndTheWidthNoticeRunsTimerOne) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  struct Step {
    std::int32_t state;
    bool on;
  };
  // 0 acts as trading on, 999 as trading off; other states change nothing.
  const Step steps[] = {{999, false}, {2, false}, {0, true}, {1, true}, {999, false}, {998, false}, {0, true}};
  for (const Step& step : steps) {
    SendKvs(*pane, kQuoteKvsLoginState, step.state, 0, std::string());
    EXPECT_EQ(pane->IsTradingOn() != FALSE, step.on) << step.state;
  }
  EXPECT_FALSE(pane->IsWidthsDirty());
  SendKvs(*pane, kQuoteKvsUpdate, 0, kQuoteKvsKindWidths, "1");
  EXPECT_TRUE(pane->IsWidthTimerOn());
  EXPECT_TRUE(pane->IsWidthsDirty()) << "switching the timer on marks the widths for fitting";
  SendKvs(*pane, kQuoteKvsUpdate, 0, kQuoteKvsKindWidths, "0");
  EXPECT_FALSE(pane->IsWidthTimerOn());
}

TEST_F(QuotePaneDataTest, UpdateNoticesRecomputeTheRowsAndReloadAChangedList) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  CQuoteGrid* grid = pane->GetGrid(0);
  ASSERT_NE(grid, nullptr);
  const int price = PriceColumn(*grid);
  CQuoteStore::SetField(DataSymbol(1), kFieldLast, 2000, "20.00");
  SendKvs(*pane, kQuoteKvsUpdate, 0, kQuoteKvsKindRepaint, std::string());
  EXPECT_EQ(grid->GetCellText(1, price), "11.00") << "a repaint notice fetches nothing";
  SendKvs(*pane, kQuoteKvsUpdate, 0, kQuoteKvsKindRecompute, std::string());
  EXPECT_EQ(grid->GetCellText(1, price), "20.00") << "the recompute notice takes fresh quotes";

  // The user list now holds three symbols: the list notice loads it again.
  stockMgr.GetSymbolListMgr()->AddSymbolList("BIG", kListUser, "Big",
                                             DataSymbol(7) + "," + DataSymbol(8) + "," + DataSymbol(9), 1);
  SendKvs(*pane, kQuoteKvsUpdate, 0, kQuoteKvsKindLists, "ListCntChange");
  ASSERT_EQ(pane->GetRows().size(), 3u);
  EXPECT_EQ(pane->GetRows().front().name, DataSymbol(7));
  EXPECT_EQ(pane->GetSubscribedText(), RowIds(*pane, 0, 3));
}

TEST_F(QuotePaneDataTest, ASuspendedPaneSubscribesNothingAndIgnoresItsTimersUntilResumed) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  const int page = pane->GetRowsPerGrid();
  SortAfterFetch(*pane, kFieldLast);
  ASSERT_EQ(pane->GetRows().front().name, DataSymbol(kDataSymbols - 1));
  pane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
  pane->ActivateData(FALSE);
  EXPECT_TRUE(pane->IsSuspended());
  EXPECT_EQ(pane->GetSubscribedText(), "") << "the quote list stays, empty";
  EXPECT_FALSE(CQuoteStore::IsSubscribed(DataSymbol(0)));

  // The re-sort timer's tick does nothing while suspended.
  CQuoteStore::SetField(DataSymbol(5), kFieldLast, 900000, "9000.00");
  pane->SendMessage(WM_TIMER, kQuoteTimerAutoSort, 0);
  EXPECT_EQ(pane->GetRows().front().name, DataSymbol(kDataSymbols - 1));

  pane->ActivateData(TRUE);
  EXPECT_FALSE(pane->IsSuspended());
  EXPECT_EQ(pane->GetSubscribedText(), RowIds(*pane, 0, 3 * page));
  pane->SendMessage(WM_TIMER, kQuoteTimerAutoSort, 0);
  EXPECT_EQ(pane->GetRows().front().name, DataSymbol(5)) << "resumed, the tick sorts again";
}

TEST_F(QuotePaneDataTest, AReloadFetchesTheShownRowsAgainAndTheNextResumeRebuildsTheBuffer) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  CQuoteGrid* grid = pane->GetGrid(0);
  ASSERT_NE(grid, nullptr);
  const int price = PriceColumn(*grid);
  CQuoteStore::SetField(DataSymbol(2), kFieldLast, 3000, "30.00");
  CQuoteStore::SetField(DataSymbol(150), kFieldLast, 4000, "40.00");
  EXPECT_EQ(pane->SendMessage(WM_PANE_RELOAD, 0, 0), 0);
  ASSERT_NE(pane->GetEntryStockKey(2), nullptr);
  EXPECT_EQ(pane->GetEntryStockKey(2)->GetField(kFieldLast), 3000) << "the shown row's key was fetched again";
  EXPECT_NE(grid->GetCellText(2, price), "12.00") << "the buffer's rows were reset";
  pane->ActivateData(FALSE);
  pane->ActivateData(TRUE);
  EXPECT_EQ(grid->GetCellText(2, price), "30.00") << "resuming after a reload builds the buffer anew";
  EXPECT_EQ(pane->SendMessage(WM_QUOTE_CALC_DONE, 0, 0), 1);
}

TEST_F(QuotePaneDataTest, AChangedSymbolIsReadAgainAndTheRowsKeepTheirSort) {
  CQuotePaneWnd* pane = OpenBigList();
  ASSERT_NE(pane, nullptr);
  CQuoteStore::SetField(DataSymbol(1), kFieldLast, 900000, "9000.00");
  SortAfterFetch(*pane, kFieldLast);
  ASSERT_EQ(pane->GetRows().front().name, DataSymbol(1));
  CQuoteGrid* grid = pane->GetGrid(0);
  ASSERT_NE(grid, nullptr);
  const int price = PriceColumn(*grid);
  ASSERT_EQ(grid->GetCellText(0, price), "9000.00");
  // The data service changed the symbol; no quote notice follows.
  CQuoteStore::SetField(DataSymbol(1), kFieldLast, 950000, "9500.00");

  HqsSymbolChangePayload change;
  change.count = 1;
  std::memcpy(change.ids[0], DataSymbol(1).c_str(), DataSymbol(1).size());
  change.exchId = 2;  // another exchange: not this list's symbol
  EXPECT_EQ(pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifySymbolChange, reinterpret_cast<LPARAM>(&change)), 0);
  EXPECT_EQ(grid->GetCellText(0, price), "9000.00");
  change.exchId = 1;
  EXPECT_NE(pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifySymbolChange, reinterpret_cast<LPARAM>(&change)), 0);
  EXPECT_EQ(grid->GetCellText(0, price), "9500.00") << "the changed symbol's key is read again";
  ASSERT_EQ(pane->GetRows().size(), static_cast<size_t>(kDataSymbols));
  EXPECT_EQ(pane->GetRows()[0].name, DataSymbol(1)) << "the rows keep the price sort";
  EXPECT_EQ(pane->GetRows()[1].name, DataSymbol(kDataSymbols - 1));
  EXPECT_EQ(pane->GetSortDir(), 1);
}

TEST_F(QuotePaneDataTest, AGroupChangeOfTheListsGroupLoadsItAgain) {
  CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
  lists->AddGroup(kGroupNormal, "TSE", "Few", {DataSymbol(0), DataSymbol(1)});
  CQuotePaneWnd* pane = OpenList(CListID(kListGroup, "TSE,Few"));
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetRows().size(), 2u);
  lists->AddGroup(kGroupNormal, "TSE", "Few", {DataSymbol(0), DataSymbol(1), DataSymbol(2)});

  // Another group, then another group type: nothing is loaded.
  HqsGroupPayload group;
  group.groupType = kGroupNormal;
  std::memcpy(group.text, "OTC", 3);
  EXPECT_EQ(pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyGroup, reinterpret_cast<LPARAM>(&group)), 0);
  const std::int16_t otherType = kGroupNormal + 1;
  EXPECT_EQ(pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyGroupType, reinterpret_cast<LPARAM>(&otherType)), 0);
  EXPECT_EQ(pane->GetRows().size(), 2u);
  std::memcpy(group.text, "TSE", 3);
  EXPECT_NE(pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyGroup, reinterpret_cast<LPARAM>(&group)), 0);
  ASSERT_EQ(pane->GetRows().size(), 3u);
  EXPECT_EQ(pane->GetSubscribedText(), RowIds(*pane, 0, 3));

  lists->AddGroup(kGroupNormal, "TSE", "Few", {DataSymbol(5)});
  const std::int16_t type = kGroupNormal;
  EXPECT_NE(pane->SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyGroupType, reinterpret_cast<LPARAM>(&type)), 0);
  ASSERT_EQ(pane->GetRows().size(), 1u);
  EXPECT_EQ(pane->GetRows().front().name, DataSymbol(5));
}

}  // namespace

