// The tick pane's related-instruments and comparison lists (offscreen) over the simulated market and its command
// service, for a Taiwan and a Hong Kong stock: the columns that drop out in their order, the server's answer read as
// ids with exchange texts, the lists the stock's items of kind 35 name with live quotes, the empty list that subscribes
// nothing, the local sort while the server sort is off, and with it on a header click that the server answers each
// period (also from another thread while the grid repaints), paused and resumed by the system status.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <cctype>

#include <gtest/gtest.h>

#include "config/FontRef.h"
#include "config/SysParam.h"
#include "controls/QuoteCell.h"
#include "data/AppHooks.h"
#include "data/DataConstants.h"
#include "data/CmdSvrMgr.h"
#include "data/MarketFeed.h"
#include "data/QuoteDataBuf.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQCmdSvc.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "tick/TickGrid.h"
#include "tick/related/RelatedListConstants.h"
#include "tick/related/TickCompareWnd.h"
#include "tick/related/TickDerivedWnd.h"
#include "tick/hk/TickHKModuleCompareWnd.h"
#include "tick/hk/TickHKModuleDerivedWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

constexpr std::uint64_t kSeed = 29;
constexpr int kListWidth = 900, kListHeight = 400;
// About as wide as the variable place of page 502's tick pane on a common screen.
constexpr int kNarrowListWidth = 560;
// About as wide as that place on a larger screen, where the codes show.
constexpr int kCodesListWidth = 780;
constexpr int kChangeColumn = 3;
constexpr int kPeriodMs = 10 * 1000;
constexpr DWORD kWaitMs = 10000;

std::vector<int> Dropped(const std::vector<int>& widths) {
  std::vector<int> out;
  for (size_t c = 0; c < widths.size(); ++c)
    if (widths[c] == 0) out.push_back(static_cast<int>(c));
  return out;
}

TEST(TickDerivedWndWidths, NarrowListsDropColumnsZeroSevenThreeFiveSixFourAndKeepNameAndPrice) {
  const std::vector<int> wide(CTickDerivedWnd::kColumns, 100);
  const std::vector<int> drop(std::begin(CTickDerivedWnd::kDropOrder), std::end(CTickDerivedWnd::kDropOrder));
  std::vector<int> order;
  for (int width = 850; width >= 150; width -= 100) {
    const std::vector<int> widths = CTickSymbolGridWnd::FitWidths(wide, width, drop);
    EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), width) << "the columns fill " << width;
    for (int c : Dropped(widths))
      if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 7, 3, 5, 6, 4}));
  // Name and price wider than the room together: the price, the last of them, takes what the name leaves.
  const struct {
    int width;
    std::vector<int> expected;
  } cases[] = {
      {150, {0, 100, 50, 0, 0, 0, 0, 0}},
      {90, {0, 100, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(CTickSymbolGridWnd::FitWidths(wide, c.width, drop), c.expected) << c.width;
}

TEST(TickDerivedWndAnswer, TheServersAnswerReadsAsIdsWithTheirExchangesTexts) {
  const std::map<int, std::string> names = {{1, "TW"}, {2, "TF"}};
  const struct {
    const char* answer;
    const char* order;
  } cases[] = {
      {"<Result ID=\"2330.1,TXF00.2\"/>  \r\n", "2330.TW,TXF00.TF"},
      {"<Result ID=\"0005.7,2317.1\"/>", "0005.,2317.TW"},        // an exchange the map lacks gives no text
      {"<Result ID=\"2330,.1,2317.1\"/>", "2317.TW"},              // a piece without a '.' after its start goes
      {"<Result ID=\"A.B.1\"/>", "A.B.TW"},                       // split at the last '.'
      {"<Result ID=\"\"/>", ""}, {"<Other ID=\"2330.1\"/>", ""}, {"not xml", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CTickDerivedWnd::ConvertSortResult(CTickDerivedWnd::ParseSortResult(c.answer), names), c.order)
        << c.answer;
}

// The rows' information texts go into the buffer's cells of field 121 with their numbers; only a cell whose text
// differs, letter case aside, is marked changed, and one that differs only in case keeps its text.
TEST(TickDerivedWndInfoTexts, EachRowsTextGoesIntoItsInformationCellsMarkedChangedOnlyWhenItDiffers) {
  CStockkeyPoolMgr pool;
  const std::vector<std::string> ids = {"A1.TW", "A2.TW", "A3.TW"};
  CQuoteDataBuf buffer(nullptr, false);
  buffer.LoadRows(pool, ids, {kFieldName, tickrel::kInfoField, kFieldLast}, {0, 1, 2});
  const struct {
    std::vector<std::string> texts;
    std::vector<std::string> shown;
    std::vector<int> values;
    std::vector<int> changed;
  } passes[] = {
      {{"12.7", "-3.9", "AbC"}, {"12.7", "-3.9", "AbC"}, {12, -3, 0}, {1, 1, 1}},
      {{"12.7", "7", "abc"}, {"12.7", "7", "AbC"}, {12, 7, 0}, {0, 1, 0}},
      {{"12.7", "7"}, {"12.7", "7", "AbC"}, {12, 7, 0}, {0, 0, 0}},  // a row without a text stays as it is
  };
  for (const auto& pass : passes) {
    SCOPED_TRACE(::testing::PrintToString(pass.texts));
    CTickDerivedWnd::ApplyInfoTexts(buffer, pass.texts);
    for (int row = 0; row < 3; ++row) {
      std::string text;
      const int value = buffer.GetFieldValue(row, tickrel::kInfoField, text);
      EXPECT_EQ(text, pass.shown[static_cast<size_t>(row)]) << row;
      EXPECT_EQ(value, pass.values[static_cast<size_t>(row)]) << row;
      if (row < static_cast<int>(pass.texts.size())) {
        EXPECT_EQ(buffer.GetFieldFlag(row, tickrel::kInfoField), pass.changed[static_cast<size_t>(row)]) << row;
      }
      std::string last;
      buffer.GetFieldValue(row, kFieldLast, last);
      EXPECT_NE(last, pass.shown[static_cast<size_t>(row)]) << "other fields keep their own texts";
    }
  }
}

// ---- the windows over the simulated market -------------------------------------------------------------------------

class TickDerivedWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    HQTestReset(kSeed);
    CTickGrid::ResetLastSortedColumn();
    ASSERT_EQ(HQCmdSvr::hqCmdSvcInit(nullptr, "/opt/vk", "TEST", "TW"), 0);
    ASSERT_EQ(HQCmdSvr::hqCmdSvcConnect("db.demo.local", "key"), 0);
    SetDataAppHooks({{}, {}, [] { return HQCmdSvr::hqCmdSvcGetService(); }});
    ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(mgr.Init());
    ASSERT_TRUE(LoadMarketSymbols(mgr));
    mgr.SetMarketFeed(TRUE);
    HQTestAdvance(30 * 60 * 1000);
    savedRTSort_ = g_pSysParam->IsRTSortEnabled();
    savedAutoSort_ = g_pSysParam->GetFieldAutoSort();
    savedSecs_ = g_pSysParam->GetFieldAutoSortSecs();
  }
  void TearDown() override {
    g_pSysParam->SetRTSortEnabled(savedRTSort_);
    g_pSysParam->SetFieldAutoSort(savedAutoSort_);
    g_pSysParam->SetFieldAutoSortSecs(savedSecs_);
    TickHostTest::TearDown();
    ClearDataAppHooks();
    HQCmdSvr::hqCmdSvcDisconnect();
    HQCmdSvr::hqCmdSvcFini();
    mgr.Fini();
    ForgetMarketServices();
    HQTestReset(kSeed);
  }
  void Open(const CRuntimeClass* cls, const std::string& symbol) {
    OpenWith(cls, symbol);
    window = dynamic_cast<CTickDerivedWnd*>(Hosted());
    ASSERT_NE(window, nullptr);
    window->MoveWindow(CRect(0, 0, kListWidth, kListHeight));
    window->OnSymbolChanged();
  }
  // The ids the stock's row of kind 35 with that first text names.
  static std::vector<std::string> Named(const std::string& symbol, const char* kind) {
    CStockKey key;
    EXPECT_TRUE(key.Setup(symbol, 0, nullptr, "", 1, 0));
    key.UpdateDBData(tickrel::kListItems, "");
    for (int i = 0; i < key.GetDBItemCount(tickrel::kListItems); ++i) {
      const std::vector<std::string>* row = key.GetDBItemStringArrayAt(tickrel::kListItems, i);
      if (row != nullptr && row->front() == kind) return SplitSkipEmpty(row->back(), ',');
    }
    return {};
  }
  // The ids of the rows in the order the grid shows them.
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    for (int display = 0; display < static_cast<int>(window->GetList().size()); ++display)
      ids.push_back(window->GetList()[static_cast<size_t>(window->GetGrid()->GetRowItem(display))]);
    return ids;
  }
  // The server's order of the listed ids by the day's change, larger first, as the grid names them.
  std::vector<std::string> ByChange() const {
    std::vector<std::pair<double, std::string>> rows;
    for (const std::string& id : window->GetList()) {
      HQQuoteRecord q;
      EXPECT_TRUE(HQGetQuoteRecord(id, &q)) << id;
      rows.emplace_back(q.prevClose > 0 && q.open > 0 ? q.last - q.prevClose : 0.0, id);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.second);
    return ids;
  }
  // A click on a column's header, as the mouse gives it.
  void ClickHeader(int column) {
    CRect rect;
    ASSERT_TRUE(window->GetGrid()->GetColumnRect(column, &rect));
    CRect header;
    ASSERT_TRUE(window->GetGrid()->GetHeaderRect(&header));
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, header.CenterPoint().y);
    window->GetGrid()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    window->GetGrid()->SendMessage(WM_LBUTTONUP, 0, at);
  }
  void EnableServerSort(BOOL on) {
    g_pSysParam->SetRTSortEnabled(on);
    g_pSysParam->SetFieldAutoSort(on ? 1 : 0);
    g_pSysParam->SetFieldAutoSortSecs(kPeriodMs / 1000);
  }
  void SendStatus(std::int32_t code) { window->OnDataNotify(0, &code, 0); }
  // A market period passes, the store takes the listed symbols' new quotes and the pane hears of them, and what
  // the window was posted is handled.
  void NextPeriod() {
    HQTestAdvance(kPeriodMs);
    if (window != nullptr && window->GetSafeHwnd() != nullptr)
      for (const std::string& id : window->GetList()) {
        ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(id.c_str()));
        // As the stock manager relays it to the pane, which hands it to its windows.
        Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(id.c_str()));
      }
    PumpMessagesUntil([] { return false; }, 50);
  }

  CStockMgr mgr;
  CTickDerivedWnd* window = nullptr;
  BOOL savedRTSort_ = FALSE;
  BYTE savedAutoSort_ = 0;
  int savedSecs_ = 0;
};

TEST_F(TickDerivedWndTest, EachListShowsTheSymbolsItsItemsNameWithTheirOwnQuotes) {
  const struct {
    const CRuntimeClass* cls;
    const char* kind;
    int gridKind;
    const char* symbol;
  } cases[] = {{RUNTIME_CLASS(CTickDerivedWnd), tickrel::kDerivedItem, kTickKindDerivedGrid, kHostListed},
               {RUNTIME_CLASS(CTickCompareWnd), tickrel::kCompareItem, kTickKindCompareGrid, kHostListed},
               {RUNTIME_CLASS(CTickCompareWnd), tickrel::kCompareItem, kTickKindCompareGrid, kHostHongKong}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cls->m_lpszClassName) + " " + c.symbol);
    const std::vector<std::string> named = Named(c.symbol, c.kind);
    ASSERT_GE(named.size(), 2u);
    Open(c.cls, c.symbol);
    NextPeriod();
    EXPECT_EQ(window->GetList(), named);
    EXPECT_EQ(window->GetSpec().kind, c.gridKind);
    EXPECT_NE(window->GetQuoteListHandle(), 0);
    CTickGrid* grid = window->GetGrid();
    EXPECT_EQ(grid->GetRowCount(), static_cast<int>(named.size()));
    ASSERT_EQ(grid->GetColumnCount(), CTickDerivedWnd::kColumns);
    for (int col = 0; col < CTickDerivedWnd::kColumns; ++col)
      EXPECT_EQ(grid->GetColumnField(col), CTickDerivedWnd::kColumnFields[col]);
    for (size_t row = 0; row < named.size(); ++row) {
      CStockKey key;
      ASSERT_TRUE(key.Setup(named[row], 0, nullptr, "", 1, 0));
      for (int field : {kFieldLast, kFieldChange}) {
        std::string own, shown;
        key.GetFieldString(field, own, 0);
        window->GetQuoteBuffer()->GetFieldValue(static_cast<int>(row), field, shown);
        EXPECT_FALSE(own.empty()) << named[row] << " has its quote";
        EXPECT_EQ(shown, own) << named[row] << " field " << field;
      }
    }
    page->DestroyWindow();
  }
}

// The columns are measured when the list is read, before the first quotes fill its cells. In a list as narrow as
// the tick pane's variable place, the first quotes widen the columns their texts need at once (dropping others in
// the drop order), so no price or change shows cut off ("104…") until the column timer's check.
TEST_F(TickDerivedWndTest, TheFirstQuotesRefitTheColumnsAtOnceSoNoCellIsCutOff) {
  for (const CRuntimeClass* cls : {RUNTIME_CLASS(CTickDerivedWnd), RUNTIME_CLASS(CTickCompareWnd)}) {
    SCOPED_TRACE(cls->m_lpszClassName);
    Open(cls, kHostListed);
    window->MoveWindow(CRect(0, 0, kNarrowListWidth, kListHeight));
    ASSERT_GE(window->GetList().size(), 2u);
    std::string before;
    window->GetQuoteBuffer()->GetFieldValue(0, kFieldLast, before);
    ASSERT_TRUE(before.empty() || before == "--") << "the columns were measured with the quotes there: " << before;
    NextPeriod();
    CTickGrid* grid = window->GetGrid();
    const std::vector<int>& widths = window->GetColumnWidths();
    for (int column : {2, kChangeColumn}) EXPECT_GT(widths[static_cast<size_t>(column)], 0) << "column " << column << " " << ::testing::PrintToString(widths);
    for (int column = 0; column < CTickDerivedWnd::kColumns; ++column) {
      if (widths[static_cast<size_t>(column)] == 0) continue;
      const int field = CTickDerivedWnd::kColumnFields[column];
      CRect rect;
      ASSERT_TRUE(grid->GetColumnRect(column, &rect));
      for (size_t row = 0; row < window->GetList().size(); ++row) {
        std::string text;
        window->GetQuoteBuffer()->GetFieldValue(static_cast<int>(row), field, text);
        if (field == kFieldLast) {
          EXPECT_FALSE(text.empty() || text == "--") << window->GetList()[row] << " quoted";
        }
        EXPECT_LE(grid->CalcCellWidth(field, text), rect.Width())
            << window->GetList()[row] << " field " << field << " \"" << text << "\" in " << rect.Width() << " pixels";
      }
    }
    // The code column's selected row draws the selection mark before the code: in a list wide enough to show the
    // codes, every code has room for both.
    window->MoveWindow(CRect(0, 0, kCodesListWidth, kListHeight));
    ASSERT_GT(window->GetColumnWidths()[0], 0);
    CRect codes;
    ASSERT_TRUE(grid->GetColumnRect(0, &codes));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CFont* old = dc.SelectObject(&window->GetModeData()->GetFontRef(0)->GetFont());
    for (const std::string& id : window->GetList())
      EXPECT_LE(dc.GetTextExtent(GetMoreColumnsMark(grid) + id).cx, codes.Width()) << id;
    dc.SelectObject(old);
    EXPECT_TRUE(RenderToPng(window, testing::TempDir() + "related-narrow-" + cls->m_lpszClassName + ".png"));
    page->DestroyWindow();
  }
}

TEST_F(TickDerivedWndTest, AListItsItemsDoNotNameIsEmptyAndSubscribesNothing) {
  std::vector<std::vector<std::string>> items;
  QuoteDataService service = MarketDataService();
  const auto market = service.dbData;
  service.dbData = [&](const std::string& id, int kind, const std::string& filter) {
    if (kind == tickrel::kListItems && id == kHostListed)
      CQuoteStore::SetDBItems(id, kind, filter, items, std::vector<long>(items.size(), 0));
    else
      market(id, kind, filter);
  };
  CQuoteStore::SetDataService(service);
  const struct {
    std::vector<std::vector<std::string>> items;
    size_t related, compared;
  } cases[] = {
      {{{"1", "a", "2317.TW,2454.TW"}}, 2, 0},  // only related items: the comparison list is empty
      {{{"2", "b", "2317.TW"}}, 0, 1},
      {{}, 0, 0},
      {{{"1", "a", "NOPE.TW"}, {"2", "b", ""}}, 0, 0},  // items that name nothing known
  };
  for (const auto& c : cases) {
    items = c.items;
    for (const CRuntimeClass* cls : {RUNTIME_CLASS(CTickDerivedWnd), RUNTIME_CLASS(CTickCompareWnd)}) {
      SCOPED_TRACE(cls->m_lpszClassName);
      Open(cls, kHostListed);
      const size_t expected = cls == RUNTIME_CLASS(CTickDerivedWnd) ? c.related : c.compared;
      EXPECT_EQ(window->GetList().size(), expected);
      EXPECT_EQ(window->GetGrid()->GetRowCount(), static_cast<int>(expected));
      EXPECT_EQ(window->GetQuoteListHandle() != 0, expected != 0) << "an empty list subscribes nothing";
      EXPECT_FALSE(window->GetScrollBar() == nullptr);
      page->DestroyWindow();
    }
  }
  // The market names no warrant or future on the Hong Kong stock: its related list is empty, its comparison list
  // its industry's other members.
  ASSERT_TRUE(Named(kHostHongKong, tickrel::kDerivedItem).empty());
  Open(RUNTIME_CLASS(CTickDerivedWnd), kHostHongKong);
  EXPECT_TRUE(window->GetList().empty());
  EXPECT_EQ(window->GetQuoteListHandle(), 0);
  EXPECT_EQ(window->GetGrid()->GetRowCount(), 0);
  page->DestroyWindow();
}

TEST_F(TickDerivedWndTest, WithTheServerSortOffAHeaderClickSortsLocallyAndAsksNothing) {
  EnableServerSort(FALSE);
  Open(RUNTIME_CLASS(CTickDerivedWnd), kHostListed);
  NextPeriod();  // the rows take their quotes from the notifications
  ClickHeader(kChangeColumn);
  EXPECT_EQ(window->GetGrid()->GetSortState(), CTickGrid::kSortLargerFirst);
  EXPECT_EQ(window->GetGrid()->GetSortField(), kFieldChange);
  EXPECT_FALSE(window->IsServerSortActive());
  EXPECT_EQ(window->GetSortRequest(), 0);
  NextPeriod();
  EXPECT_EQ(window->GetAnswerCount(), 0);
  // Sorted by the grid itself: the change it draws, larger first.
  std::vector<double> drawn;
  for (int display = 0; display < static_cast<int>(window->GetList().size()); ++display)
    drawn.push_back(std::stod(window->GetGrid()->GetCachedText(display, kChangeColumn)));
  EXPECT_TRUE(std::is_sorted(drawn.rbegin(), drawn.rend())) << ::testing::PrintToString(drawn);
}

TEST_F(TickDerivedWndTest, AHeaderClickOnTheChangeAsksTheServerWhoseAnswerOrdersTheRowsEachPeriod) {
  EnableServerSort(TRUE);
  Open(RUNTIME_CLASS(CTickDerivedWnd), kHostListed);
  ASSERT_GE(window->GetList().size(), 3u);
  // A column the server cannot sort by sorts locally only.
  ClickHeader(2);
  EXPECT_EQ(window->GetSortRequest(), 0) << "the last price is not a server field";
  ClickHeader(kChangeColumn);
  ASSERT_TRUE(window->IsServerSortActive());
  ASSERT_NE(window->GetSortRequest(), 0);
  std::string joined;
  for (const std::string& id : window->GetList()) joined += (joined.empty() ? "" : ",") + id;
  EXPECT_EQ(window->GetSortCommand(), joined + ";78;1|" + window->GetExchAuthText());

  // The market moves; the next period's answer orders the rows as the server ranked them.
  HQTestAdvance(20 * 60 * 1000);
  NextPeriod();
  ASSERT_GE(window->GetAnswerCount(), 1);
  EXPECT_EQ(Shown(), ByChange());
  std::string order;
  for (const std::string& id : ByChange()) order += (order.empty() ? "" : ",") + id;
  EXPECT_EQ(window->GetAppliedOrder(), order);

  // System status 101 pauses the request, 100 starts it again.
  SendStatus(101);
  EXPECT_FALSE(window->IsSortWanted());
  const int answers = window->GetAnswerCount();
  NextPeriod();
  NextPeriod();
  EXPECT_EQ(window->GetAnswerCount(), answers) << "paused";
  SendStatus(100);
  EXPECT_TRUE(window->IsSortWanted());
  NextPeriod();
  EXPECT_GT(window->GetAnswerCount(), answers) << "running again";

  // Leaving the pane stops and releases the request.
  const int request = window->GetSortRequest();
  window->OnActivateChild(0);
  EXPECT_EQ(window->GetSortRequest(), 0);
  EXPECT_FALSE(window->GetCmdSvrMgr()->HasRequest(request));
}

// The pane tells its shown windows when its view is hidden or shown again: hidden, the list's sort request stops
// and no timer starts it again; shown, the request comes back with the sort timer's next tick.
TEST_F(TickDerivedWndTest, HidingThePanesViewStopsTheSortRequestAndShowingItStartsItAgain) {
  EnableServerSort(TRUE);
  Open(RUNTIME_CLASS(CTickDerivedWnd), kHostListed);
  ClickHeader(kChangeColumn);
  ASSERT_NE(window->GetSortRequest(), 0);
  ASSERT_TRUE(window->IsWindowVisible());
  Pane()->OnViewShow(FALSE);
  EXPECT_EQ(window->GetSortRequest(), 0);
  // Longer than the sort timer's period: nothing asks again while hidden.
  EXPECT_FALSE(PumpMessagesUntil([&] { return window->GetSortRequest() != 0; }, tickrel::kSortTimerMs * 3 / 2));
  Pane()->OnViewShow(TRUE);
  EXPECT_TRUE(PumpMessagesUntil([&] { return window->GetSortRequest() != 0; }, kWaitMs)) << "asked again";
  EXPECT_TRUE(window->IsServerSortActive());
}

TEST_F(TickDerivedWndTest, AnAnswerEqualToTheLastOrNamingTooFewOrUnknownSymbolsChangesNothing) {
  EnableServerSort(FALSE);
  Open(RUNTIME_CLASS(CTickDerivedWnd), kHostListed);
  const std::vector<std::string> list = window->GetList();
  ASSERT_GE(list.size(), 3u);
  std::vector<std::string> reversed(list.rbegin(), list.rend());
  // The server names a symbol by its code and its exchange's number.
  std::map<std::string, int> numbers;
  HQExchange* exchanges = nullptr;
  int count = 0;
  ASSERT_TRUE(HQGetExch(&exchanges, &count, 1));
  for (int i = 0; i < count; ++i) numbers[exchanges[i].code] = exchanges[i].id;
  delete[] exchanges;
  const auto answerOf = [&numbers](const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
      const size_t dot = id.rfind('.');
      text += (text.empty() ? "" : ",") + id.substr(0, dot) + "." + std::to_string(numbers.at(id.substr(dot + 1)));
    }
    return "<Result ID=\"" + text + "\"/>";
  };
  const auto post = [&](const std::string& answer) {
    const int before = window->GetAnswerCount();
    ASSERT_TRUE(PostOwnedMessage(window->GetSafeHwnd(), tickrel::WM_CMDSVC_RESULT, std::make_unique<std::string>(answer)));
    ASSERT_TRUE(PumpMessagesUntil([&] { return window->GetAnswerCount() > before; }, kWaitMs));
  };
  post(answerOf(reversed));
  EXPECT_EQ(Shown(), reversed);
  std::vector<std::string> fewer(list.begin(), list.end() - 1);
  std::vector<std::string> twice = list;
  twice.back() = twice.front();
  std::vector<std::string> unknown = list;
  unknown.back() = "9999.TW";
  for (const auto& ids : {fewer, twice, unknown, reversed}) {
    post(answerOf(ids));
    EXPECT_EQ(Shown(), reversed);
  }
  post(answerOf(list));
  EXPECT_EQ(Shown(), list);
}

TEST_F(TickDerivedWndTest, AnswersFromTheServicesOwnThreadReachTheRowsWhileTheGridRepaints) {
  EnableServerSort(TRUE);
  Open(RUNTIME_CLASS(CTickDerivedWnd), kHostListed);
  ClickHeader(kChangeColumn);
  ASSERT_NE(window->GetSortRequest(), 0);
  std::atomic<bool> stop{false};
  // The market and its command service run on a thread of their own, as the feed does.
  std::thread feed([&stop] {
    while (!stop.load()) HQTestAdvance(kPeriodMs);
  });
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  const BOOL reached = PumpMessagesUntil(
      [&] {
        window->GetGrid()->Paint(dc);
        return window->GetAnswerCount() >= 5;
      },
      kWaitMs);
  stop.store(true);
  feed.join();
  EXPECT_TRUE(reached);
  PumpMessagesUntil([] { return false; }, 50);
  const std::vector<std::string> shown = Shown();
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), window->GetList().size())
      << "every row shown once";
  // Destroyed while the service may still hold an answer for it: nothing reaches the gone window.
  page->DestroyWindow();
  HQTestAdvance(kPeriodMs);
  PumpMessagesUntil([] { return false; }, 50);
}

}  // namespace

namespace {

std::string LowerCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// The Hong Kong page's variants: the grid one line down, and the comparison list finding a notified symbol written
// in another letter case.
TEST_F(TickDerivedWndTest, TheHongKongPageVariantsLeaveTheirFirstLineAndFindSymbolsWithoutCase) {
  const struct {
    const CRuntimeClass* cls;
    int gridTop;
    bool findsLowerCase;
  } cases[] = {{RUNTIME_CLASS(CTickCompareWnd), 0, false},
               {RUNTIME_CLASS(CTickHKModuleCompareWnd), 1, true},
               {RUNTIME_CLASS(CTickHKModuleDerivedWnd), 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls->m_lpszClassName);
    Open(c.cls, kHostHongKong);
    NextPeriod();
    CRect grid;
    window->GetGrid()->GetWindowRect(&grid);
    CRect origin;
    window->GetWindowRect(&origin);
    EXPECT_EQ(grid.top - origin.top, c.gridTop);
    if (c.cls != RUNTIME_CLASS(CTickHKModuleDerivedWnd)) {
      ASSERT_FALSE(window->GetList().empty());
      const std::string first = window->GetList().front();
      ASSERT_NE(LowerCased(first), first);
      EXPECT_EQ(window->FindRows(LowerCased(first)).empty(), !c.findsLowerCase);
      EXPECT_EQ(window->FindRows(first), std::vector<int>{0});
    }
    page->DestroyWindow();
  }
}
