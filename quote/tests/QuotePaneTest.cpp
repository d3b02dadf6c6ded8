#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/SysParam.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/marketdata/HQConstants.h"
#include "controls/GridConstants.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "quote/QuoteArrowButton.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/tests/QuotePaneFixture.h"
#include "ext/base/RcFile.h"
#include "platform/ui/FlatScrollbar.h"
#include "quote/QuotePaneCues.h"

namespace {

// A page of one quote pane over a user list with a heading, in a main frame, with the quote pane class in
// mode 4's row as at start-up.
class QuotePaneTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    SetUpQuotePane();
    for (const char* id : {"2330.TW", "2317.TW", "2882.TW", "0050.TW"}) AddQuoteSymbol(id);
    stockMgr.GetSymbolListMgr()->AddSymbolList("L1", kListUser, "Mine", "2330.TW,:Heading,2317.TW,2882.TW", 1);
    stockMgr.GetSymbolListMgr()->AddSymbolList("L2", kListUser, "Other", "0050.TW", 1);
    CKVTitle set("T1", "Basic", 0);
    for (int field : {1, 2, 48}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
  }
  // Opens the page with the quote settings adjusted.
  void OpenQuote(const std::function<void(CQuoteModeData&)>& adjust) {
    OpenQuotePage(CListID(kListUser, "L1"), "T1", adjust);
  }
};

TEST_F(QuotePaneTest, GridsFillTheMatrixDownTheColumnsOrAlongTheRows) {
  struct Row {
    int gridsByRow;
    int gridOneRow;  // the matrix cell of grid 1
    int gridOneColumn;
  };
  const Row kRows[] = {{0, 1, 0}, {1, 0, 1}};
  for (const Row& row : kRows) {
    OpenQuote([&](CQuoteModeData& data) {
      data.SetRow(2);
      data.SetColumn(3);
      data.SetGridsByRow(row.gridsByRow);
    });
    CQuotePaneWnd* pane = Pane();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->GetGridCount(), 6);
    for (int i = 0; i < 6; ++i) {
      ASSERT_NE(pane->GetGrid(i), nullptr);
      EXPECT_EQ(pane->GetGrid(i)->GetDlgCtrlID(), 8050 + i);
    }
    CRect client;
    pane->GetClientRect(&client);
    const int header = pane->GetHeaderHeight(FALSE);
    // The column-scroll arrows take a 16-pixel side column when the columns overflow a grid.
    const bool side = pane->GetColumnArrow(false)->IsWindowVisible();
    EXPECT_EQ(side, pane->ColumnsOverflow(client.Width()) != FALSE);
    const int cellWidth = (client.Width() - (side ? kQuoteArrowButtonWidth : 0)) / 3;
    const int cellHeight = (client.Height() - header) / 2;
    CRect one;
    pane->GetGrid(1)->GetWindowRect(&one);
    CRect zero;
    pane->GetGrid(0)->GetWindowRect(&zero);
    EXPECT_EQ(one.left - zero.left, row.gridOneColumn * cellWidth) << row.gridsByRow;
    EXPECT_EQ(one.top - zero.top, row.gridOneRow * cellHeight) << row.gridsByRow;
    EXPECT_EQ(zero.Width(), cellWidth - 2) << "a two-pixel gap right of each grid";
    page->DestroyWindow();
  }
}

TEST_F(QuotePaneTest, TheHeaderStripNeedsTheTitleAndAListOfItsOwn) {
  struct Row {
    int showTitle;
    int listType;
    bool header;
  };
  const Row kRows[] = {{1, kListUser, true}, {0, kListUser, false}, {1, kListSymbols, false}};
  for (const Row& row : kRows) {
    OpenQuote([&](CQuoteModeData& data) {
      data.SetShowTitle(row.showTitle);
      if (row.listType == kListSymbols) data.SetListID(CListID(kListSymbols, "2330.TW,2317.TW"));
    });
    CQuotePaneWnd* pane = Pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetHeaderHeight(FALSE) > 0, row.header) << row.showTitle << "/" << row.listType;
    EXPECT_GT(pane->GetHeaderHeight(TRUE), 0) << "a forced height is always there";
    CRect grid;
    pane->GetGrid(0)->GetWindowRect(&grid);
    CRect paneRect;
    pane->GetWindowRect(&paneRect);
    EXPECT_EQ(grid.top - paneRect.top, pane->GetHeaderHeight(FALSE));
    page->DestroyWindow();
  }
}

TEST_F(QuotePaneTest, RowsFollowTheListWithItsLabelsAsHeadings) {
  OpenQuote([](CQuoteModeData&) {});
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  const std::vector<QuoteRow>& rows = pane->GetRows();
  ASSERT_EQ(rows.size(), 4u);
  const int kEntries[] = {0, kSubTitleEntryBase, 1, 2};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].entry, kEntries[i]) << i;
  EXPECT_EQ(rows[1].name, "Heading");
  std::string symbol;
  EXPECT_TRUE(pane->GetSymbol(symbol));
  EXPECT_EQ(symbol, "2330.TW");
  EXPECT_EQ(pane->GetTitle(TRUE).rfind("Mine ", 0), 0u) << pane->GetTitle(TRUE);
  EXPECT_EQ(pane->GetGrid(0)->GetTopRow(), 0);
  page->DestroyWindow();

  struct Row {
    const char* active;
    const char* list;
    const char* cursorSymbol;
  };
  const Row kRows[] = {
      {"2882.TW", "2330.TW,:Heading,2317.TW,2882.TW", "2882.TW"},  // the settings' symbol
      {"", ":Heading,2317.TW,2882.TW", "2317.TW"},                 // else the first symbol row, past a heading
      {"9999.TW", "2330.TW,2317.TW", "2330.TW"},                   // a symbol the list lacks
  };
  for (const Row& row : kRows) {
    stockMgr.GetSymbolListMgr()->AddSymbolList("L1", kListUser, "Mine", row.list, 1);
    OpenQuote([&](CQuoteModeData& data) { data.SetSymbolID(row.active, TRUE, FALSE); });
    ASSERT_NE(Pane(), nullptr);
    EXPECT_TRUE(Pane()->GetSymbol(symbol)) << row.list;
    EXPECT_EQ(symbol, row.cursorSymbol) << row.list;
    page->DestroyWindow();
  }
}

TEST_F(QuotePaneTest, ALockedPaneRefusesLinkedListsButTakesAForcedOne) {
  OpenQuote([](CQuoteModeData& data) { data.SetLockSymbol(1); });
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  CListID other(kListUser, "L2");
  EXPECT_EQ(pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&other), 0), 0);
  EXPECT_EQ(pane->GetQuoteModeData()->GetListID(1)->GetText(), "L1");
  const std::string text = other.ToString();
  EXPECT_NE(pane->SendMessage(WM_PANE_FORCE_SYMBOL, reinterpret_cast<WPARAM>(text.c_str()), 0), 0);
  EXPECT_EQ(pane->GetQuoteModeData()->GetListID(1)->GetText(), "L2");
  ASSERT_EQ(pane->GetRows().size(), 1u);
  std::string symbol;
  EXPECT_TRUE(pane->GetSymbol(symbol));
  EXPECT_EQ(symbol, "0050.TW");
}

TEST_F(QuotePaneTest, QuotesThatArriveReachTheVisibleRows) {
  OpenQuote([](CQuoteModeData&) {});
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  CQuoteStore::SetField("2317.TW", 48, 61500, "615.00");
  // A quote notification names its symbol.
  static const char kNotifiedSymbol[] = "2317.TW";
  pane->SendMessage(WM_HQ_DATA_NOTIFY, 4, reinterpret_cast<LPARAM>(kNotifiedSymbol));
  CStockKey* key = pane->GetEntryStockKey(1);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetField(48), 61500);
}

std::string RowNames(const CQuotePaneWnd& pane) {
  std::string text;
  for (const QuoteRow& row : pane.GetRows()) text += (text.empty() ? "" : ",") + row.name;
  return text;
}

TEST_F(QuotePaneTest, HeaderClicksSortDescendingAscendingThenNaturally) {
  struct Case {
    bool partial;
    const char* descending;
    const char* ascending;
    const char* natural;
  };
  // 2882.TW has no price: it sorts first ascending and last descending.
  const Case kCases[] = {
      {true, "2330.TW,Heading,2317.TW,2882.TW", "2330.TW,Heading,2882.TW,2317.TW",
       "2330.TW,Heading,2317.TW,2882.TW"},
      // Without partial sort the list is one group and the natural order puts the heading behind the symbols.
      {false, "2317.TW,2330.TW,2882.TW,Heading", "2882.TW,2330.TW,2317.TW,Heading",
       "2330.TW,2317.TW,2882.TW,Heading"},
  };
  for (const Case& c : kCases) {
    CQuoteStore::SetField("2317.TW", 48, 61500, "615.00");
    CQuoteStore::SetField("2882.TW", 48, kNoSortValue, "--");
    OpenQuote([&](CQuoteModeData& data) { data.SetPartialSort(c.partial); });
    CQuotePaneWnd* pane = Pane();
    ASSERT_NE(pane, nullptr);
    NMHDR click;
    click.hwndFrom = pane->GetGrid(0)->GetSafeHwnd();
    click.idFrom = 8050;
    click.code = 2;  // the price column
    struct Step {
      const char* order;
      int sortColumn;
      int ascending;
    };
    const Step kSteps[] = {{c.descending, 48, 1}, {c.ascending, 48, 2}, {c.natural, -1, 0}};
    for (const Step& step : kSteps) {
      pane->SendMessage(WM_NOTIFY, GRID_NOTIFY_HEADER_CLICK, reinterpret_cast<LPARAM>(&click));
      FinishBackFetch(*pane);
      EXPECT_EQ(RowNames(*pane), step.order) << c.partial;
      EXPECT_EQ(pane->GetQuoteModeData()->GetSortColumn(), step.sortColumn);
      EXPECT_EQ(pane->GetQuoteModeData()->GetAscending(), step.ascending);
      EXPECT_EQ(pane->GetQuoteModeData()->GetSortIdx().size(), step.ascending == 0 ? 0u : 4u);
    }
    page->DestroyWindow();
  }
}

TEST_F(QuotePaneTest, ASavedOrderComesBackWithThePageAndABrokenOneIsSortedAgain) {
  CQuoteStore::SetField("2317.TW", 48, 61500, "615.00");
  CQuoteStore::SetField("2882.TW", 48, 50000, "500.00");
  struct Case {
    std::vector<UINT> positions;
    std::vector<UINT> entries;
    const char* order;
  };
  const Case kCases[] = {
      {{1, 0, 3, 2}, {10000, 0, 2, 1}, "Heading,2330.TW,2882.TW,2317.TW"},  // as saved, though no sort made it
      {{0, 1, 3, 9}, {0, 10000, 2, 7}, "2330.TW,Heading,2317.TW,2882.TW"},  // a row past the list: sorted again
  };
  for (const Case& c : kCases) {
    OpenQuote([&](CQuoteModeData& data) {
      data.SetSort(48, 1);
      data.SetSortIdxInList(c.positions);
      data.SetSortIdx(c.entries);
    });
    ASSERT_NE(Pane(), nullptr);
    EXPECT_EQ(RowNames(*Pane()), c.order);
    page->DestroyWindow();
  }
}

TEST_F(QuotePaneTest, TheWarrantLayoutGivesTheGridsTwelveRowsOnceThirteenFit) {
  std::string ids;
  for (int i = 0; i < 40; ++i) {
    char id[16];
    std::snprintf(id, sizeof(id), "W%03d.TW", i);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id), CStockAttr(id, 1, 1));
    ids += (ids.empty() ? "" : ",") + std::string(id);
  }
  stockMgr.GetSymbolListMgr()->AddSymbolList("L1", kListUser, "Mine", ids, 1);
  OpenQuote([](CQuoteModeData& data) { data.SetShowType(CQuoteModeData::kShowTypeWarrant); });
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  // A pane tall enough for thirteen rows in its upper half, then one too short for that.
  constexpr int kTall = 1000;
  pane->MoveWindow(0, 0, kWidth, kTall);
  CQuoteGrid* grid = pane->GetGrid(0);
  CRect client;
  pane->GetClientRect(&client);
  const int halfRows = (client.Height() / 2 - grid->GetHeaderHeight()) / grid->GetRowHeight();
  ASSERT_GE(halfRows, 13) << "the page window is tall enough for the case";
  EXPECT_EQ(grid->GetShownRowCount(), 12);
  EXPECT_EQ(pane->GetGridRows(), 12);
  EXPECT_EQ(pane->GetHeaderHeight(FALSE), 0) << "the list of the warrant layout is a symbol text";
  const int shortHeight = 2 * (grid->GetHeaderHeight() + 8 * grid->GetRowHeight() + 2);
  pane->MoveWindow(0, 0, kWidth, shortHeight);
  EXPECT_EQ(pane->GetGridRows(), 8) << "below thirteen rows the grids take the upper half";
}

// A pane of two grids side by side over a list two and a half pages long.
class QuotePaneScrollTest : public QuotePaneTest {
 protected:
  void OpenLong() {
    OpenQuote([](CQuoteModeData& data) {
      data.SetRow(1);
      data.SetColumn(2);
    });
    ASSERT_NE(Pane(), nullptr);
    rows = Pane()->GetGridRows();
    ASSERT_GE(rows, 3);
    std::string ids;
    for (int i = 0; i < 2 * rows + rows / 2; ++i) {
      char id[16];
      std::snprintf(id, sizeof(id), "S%03d.TW", i);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id), CStockAttr(id, 1, 1));
      ids += (ids.empty() ? "" : ",") + std::string(id);
    }
    stockMgr.GetSymbolListMgr()->AddSymbolList("L3", kListUser, "Long", ids, 1);
    CListID longList(kListUser, "L3");
    Pane()->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&longList), 0);
    ASSERT_EQ(static_cast<int>(Pane()->GetRows().size()), 2 * rows + rows / 2);
    ASSERT_EQ(Pane()->GetGridRows(), rows);
  }
  void Key(UINT key, int times = 1) {
    for (int i = 0; i < times; ++i) Pane()->SendMessage(WM_KEYDOWN, key, 0);
  }
  int Top() { return Pane()->GetQuoteModeData()->GetScreenStart(); }
  int rows = 0;
};

TEST_F(QuotePaneScrollTest, DownMovesThroughTheGridsThenScrollsOneRow) {
  OpenLong();
  struct Step {
    UINT key;
    int times;
    int cursor, grid, top;
  };
  const int r = rows;
  const Step kSteps[] = {
      {VK_DOWN, r - 1, r - 1, 0, 0},    // the last row of the first grid
      {VK_DOWN, 1, r, 1, 0},            // on into the second grid
      {VK_DOWN, r - 1, 2 * r - 1, 1, 0},  // the last row of the page
      {VK_DOWN, 1, 2 * r, 1, 1},        // the page follows by one row
      {VK_UP, r, r, 0, 1},              // back up into the first grid
      {VK_UP, r, 0, 0, 0},              // the page follows up to the first row
      {VK_UP, 1, 0, 0, 0},              // nothing above the first row
  };
  for (const Step& step : kSteps) {
    Key(step.key, step.times);
    EXPECT_EQ(Pane()->GetCurRow(), step.cursor) << step.key << " x" << step.times;
    EXPECT_EQ(Pane()->GetCurGrid(), step.grid) << step.key << " x" << step.times;
    EXPECT_EQ(Top(), step.top) << step.key << " x" << step.times;
    EXPECT_EQ(Pane()->GetGrid(step.grid)->GetTopRow(), step.top + step.grid * r);
  }
}

TEST_F(QuotePaneScrollTest, TheWheelTurnsWholePagesOnly) {
  OpenLong();
  const int page = 2 * rows;
  const int last = static_cast<int>(Pane()->GetRows().size()) - 1;
  struct Step {
    int delta;
    LRESULT handled;
    int top;
  };
  const Step kSteps[] = {
      {60, 0, 0},                  // not a whole notch
      {0, 0, 0},
      {-240, 1, last + 1 - page},  // two notches down are one page, the last page kept full
      {-120, 1, last + 1 - page},
      {120, 1, 0},
  };
  for (const Step& step : kSteps) {
    EXPECT_EQ(Pane()->SendMessage(WM_MOUSEWHEEL, MAKELONG(0, static_cast<WORD>(step.delta)), 0), step.handled)
        << step.delta;
    EXPECT_EQ(Top(), step.top) << step.delta;
  }
}

}  // namespace

namespace {

TEST_F(QuotePaneScrollTest, TheScrollBarStandsRightOfTheGridsAndFollowsTheTopRow) {
  OpenLong();
  CFlatScrollbar* bar = Pane()->GetScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsWindowVisible());
  EXPECT_EQ(bar->GetDlgCtrlID(), 8058);
  CRect barRect, paneRect, lastGrid;
  bar->GetWindowRect(&barRect);
  Pane()->GetWindowRect(&paneRect);
  Pane()->GetGrid(1)->GetWindowRect(&lastGrid);
  EXPECT_EQ(barRect.right, paneRect.right);
  EXPECT_EQ(barRect.Width(), 16);
  EXPECT_LE(lastGrid.right, barRect.left);
  EXPECT_EQ(barRect.bottom, lastGrid.bottom + 2 - 16) << "the bottom square is left to the cycle toggle";
  int low = -1, high = -1;
  bar->GetScrollRange(&low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, static_cast<int>(Pane()->GetRows().size()) - 1);
  EXPECT_EQ(bar->GetPageSize(), 2 * rows);

  Key(VK_NEXT);
  EXPECT_GT(Top(), 0);
  EXPECT_EQ(bar->GetScrollPos(), Top());
  // What the bar sends while its thumb is dragged and when it is let go moves the top row.
  const LPARAM sender = reinterpret_cast<LPARAM>(bar->GetSafeHwnd());
  Pane()->SendMessage(WM_VSCROLL, MAKELONG(SB_THUMBTRACK, 3), sender);
  EXPECT_EQ(Top(), 3);
  EXPECT_EQ(bar->GetScrollPos(), 3);
  Pane()->SendMessage(WM_VSCROLL, MAKELONG(SB_THUMBPOSITION, 1), sender);
  Pane()->SendMessage(WM_VSCROLL, MAKELONG(SB_ENDSCROLL, 0), sender);
  EXPECT_EQ(Top(), 1);
  EXPECT_EQ(bar->GetScrollPos(), 1);
}

TEST_F(QuotePaneTest, AListThatFitsShowsNoScrollBar) {
  OpenQuote([](CQuoteModeData&) {});
  ASSERT_NE(Pane(), nullptr);
  ASSERT_NE(Pane()->GetScrollBar(), nullptr);
  EXPECT_FALSE(Pane()->GetScrollBar()->IsWindowVisible());
  CRect paneRect, grid;
  Pane()->GetWindowRect(&paneRect);
  Pane()->GetGrid(0)->GetWindowRect(&grid);
  EXPECT_EQ(grid.right, paneRect.right - 2) << "the grids keep the whole width";
  page->DestroyWindow();
}

std::int64_t g_paneCueNow = 0;
std::int64_t PaneCueClock() { return g_paneCueNow; }

// An alert symbol whose newest tick of series 24 names a row symbol with a value.
void PaneAlertTick(const std::string& alertId, const std::string& symbol, int value) {
  QuoteFields tick;
  tick[kAlertTickFieldSymbol] = QuoteValue{0, symbol, true};
  tick[kAlertTickFieldValue] = QuoteValue{value, "", false};
  CQuoteStore::AddTick(alertId, kAlertSeriesFirst, tick);
}

TEST_F(QuotePaneTest, TheAlertColumnShowsAlertTextsUntilTheMinuteTurns) {
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "AL000134.TW", "AL000134", "漲幅超過%1%"),
                         CStockAttr("AL000134.TW", 1, 1));
  CQuotePaneCues::SetDefaultClock(&PaneCueClock);
  g_paneCueNow = 1797505170;  // 10:59:30
  OpenQuote([](CQuoteModeData& data) {
    data.SetShowMessageField(1);
    // An enabled rise condition over 5 checks its default alert id (choice 0) at start.
    AlertConditionItem rise;
    rise.Kind = kAlertConditionRise;
    rise.Choice = 0;
    rise.Enabled = 1;
    rise.Values = {5};
    data.SetAlertConditions({rise});
  });
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  std::string text;
  COLORREF colour = 0;
  EXPECT_FALSE(pane->GetAlertText(0, text, colour));
  ASSERT_EQ(pane->GetQuoteModeData()->GetCheckedAlertIDs(), std::vector<std::string>{"AL000134.TW"});
  PaneAlertTick("AL000134.TW", "2330.TW", 5);
  pane->SendMessage(WM_HQ_DATA_NOTIFY, 4, 0);
  EXPECT_FALSE(pane->GetAlertText(0, text, colour)) << "not above the condition's threshold";
  PaneAlertTick("AL000134.TW", "2330.TW", 7);
  pane->SendMessage(WM_HQ_DATA_NOTIFY, 4, 0);
  ASSERT_TRUE(pane->GetAlertText(0, text, colour));
  EXPECT_EQ(text, "漲幅超過5%(" + LoadString(IDS_ALERT_LABEL_TW) + ")");
  EXPECT_FALSE(pane->GetAlertText(1, text, colour)) << "the tick names another symbol";

  g_paneCueNow += 30;  // 11:00:00
  pane->SendMessage(WM_TIMER, kQuoteTimerAlert, 0);
  ASSERT_TRUE(pane->GetAlertText(0, text, colour));
  EXPECT_FALSE(text.empty());
  g_paneCueNow += 1;  // 11:00:01
  pane->SendMessage(WM_TIMER, kQuoteTimerAlert, 0);
  ASSERT_TRUE(pane->GetAlertText(0, text, colour));
  EXPECT_EQ(text, "");

  // Without the alert column the texts go.
  pane->GetQuoteModeData()->SetShowMessageField(0);
  pane->SendMessage(WM_TIMER, kQuoteTimerAlert, 0);
  EXPECT_FALSE(pane->GetAlertText(0, text, colour));
  page->DestroyWindow();
  CQuotePaneCues::SetDefaultClock(nullptr);
}

TEST_F(QuotePaneTest, APriceThatMovesCuesItsRowAndTheCueExpires) {
  CQuotePaneCues::SetDefaultClock(&PaneCueClock);
  g_paneCueNow = 1797505170;
  OpenQuote([](CQuoteModeData& data) {
    data.SetBkCue(1);
    data.SetSignalCue(0);
  });
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  CQuoteStore::SetField("2317.TW", 7, 60000);
  CQuoteStore::SetField("2317.TW", 48, 61000, "610.00");
  pane->SendMessage(WM_HQ_DATA_NOTIFY, 4, reinterpret_cast<LPARAM>("2317.TW"));
  ASSERT_NE(pane->GetCues()->GetBkCue(1), nullptr);
  EXPECT_EQ(pane->GetCues()->GetBkCue(1)->colorIndex, kQuoteClrCueUp);
  EXPECT_EQ(pane->GetCues()->GetBkCue(0), nullptr) << "an unchanged price sets no cue";
  EXPECT_EQ(pane->GetCues()->GetSignalCue(1, kFieldLast), nullptr) << "signal cues are off";
  g_paneCueNow += 2;
  pane->SendMessage(WM_TIMER, kQuoteTimerBkCue, 0);
  EXPECT_EQ(pane->GetCues()->GetBkCue(1)->colorIndex, kQuoteClrBackground);
  page->DestroyWindow();
  CQuotePaneCues::SetDefaultClock(nullptr);
}

}  // namespace

namespace {

TEST_F(QuotePaneTest, WithoutATradePaneManagerACellsPriceGoesNowhere) {
  OpenQuote([](CQuoteModeData&) {});
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  IPaneMainFrame* frame = GetPaneMainFrame(pane);
  ASSERT_NE(frame, nullptr);
  CStockKey* key = pane->GetEntryStockKey(0);
  ASSERT_NE(key, nullptr);
  for (BOOL checkOnly : {TRUE, FALSE}) EXPECT_FALSE(frame->SendPriceToOrderPane(key, 48, checkOnly, -1));
  CQuoteGrid* grid = pane->GetGrid(0);
  EXPECT_FALSE(grid->CellAction(0, 2, TRUE));
  // A double click on a price cell changes nothing: the cursor row and the settings' symbol stay.
  std::string before;
  ASSERT_TRUE(pane->GetSymbol(before));
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(2, 2, &cell));
  grid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.left + 2, cell.top + 2));
  std::string after;
  ASSERT_TRUE(pane->GetSymbol(after));
  EXPECT_EQ(after, before);
  EXPECT_EQ(pane->GetCurRow(), 0);
  page->DestroyWindow();
}

TEST_F(QuotePaneTest, ALinkCellChosenOrDoubleClickedReachesTheLinkedPanesAndTheMainFrame) {
  OpenQuote([](CQuoteModeData&) {});
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  CQuoteGrid* grid = pane->GetGrid(0);
  // Row 2 shows 2317.TW (row 1 is the heading); its code is a link.
  const CRect code = grid->GetLinkTextRect(2, 0);
  ASSERT_FALSE(code.IsRectEmpty());
  const LPARAM at = MAKELPARAM((code.left + code.right) / 2, (code.top + code.bottom) / 2);
  grid->SendMessage(WM_MOUSEMOVE, 0, at);
  grid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  ASSERT_EQ(main.functions.size(), 1u);
  EXPECT_EQ(main.functions[0].first, 51);
  EXPECT_EQ(main.functions[0].second, CPaneWnd::MakeLinkKey("2317.TW", pane->GetListID(), FALSE));
  EXPECT_NE(main.functions[0].second.find("2317.TW|"), std::string::npos) << main.functions[0].second;

  // In the warrant layout a chosen symbol becomes the active warrant.
  pane->GetQuoteModeData()->SetShowType(CQuoteModeData::kShowTypeWarrant);
  pane->OnSymbolChosen("2882.TW", "");
  EXPECT_EQ(pane->GetQuoteModeData()->GetWrtActiveID(), "2882.TW");
  pane->GetQuoteModeData()->SetShowType(1);
  pane->OnSymbolChosen("2330.TW", "");
  EXPECT_EQ(pane->GetQuoteModeData()->GetWrtActiveID(), "2882.TW") << "only the warrant layout keeps it";
  page->DestroyWindow();
}

}  // namespace

