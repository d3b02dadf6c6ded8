// The multi-symbol tick table in a tick pane (offscreen): the no-data caption of layout 0 without EditSystemPage,
// the layouts' columns and the order that only layouts 2 and 4 follow, the boxes of equal group keys kept across
// appends, the cells of known and unknown row symbols, layout 1's line above the table, and more new rows than a
// page repainting the row area while fewer paint only themselves.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/StockMgr.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/core/StrFormat.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/TempFolder.h"
#include "tick/TickChartConstants.h"
#include "tick/TickHTCTableWnd.h"
#include "tick/TickModeData.h"
#include "tick/tests/ShownPixels.h"
#include "tick/tests/TickHostFixture.h"

namespace tickhtctable_test {

constexpr const char* kPaneSymbol = "HC01.TW";
constexpr const char* kRowSymbolA = "HC02.TW";
constexpr const char* kRowSymbolB = "HC03.TW";
constexpr const char* kUnknown = "ZZZZ.TW";
constexpr int kBelowTitle = 80;
constexpr int kPastLastKind = 64;

QuoteValue V(int number, const std::string& text) { return QuoteValue{number, text, true}; }

// An entry of an auxiliary series naming a row symbol, with its group key and flag.
QuoteFields Entry(const std::string& symbol, int time, int price, int group = 0, const char* flag = "0") {
  QuoteFields e;
  e[kFieldSymbolID] = V(0, symbol);
  e[kTickFieldTime].number = time;
  e[kFieldLast].number = price;
  e[kFieldBid].number = price - 1;
  e[kFieldAsk].number = price + 1;
  e[kTickFieldVolume].number = 3;
  e[kFieldBidSize].number = 4;
  e[kFieldAskSize].number = 5;
  e[71] = V(flag[0] - '0', flag);
  e[kTickFieldTradeGroup].number = group;
  return e;
}

class TickHTCTableWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    // The stock manager's symbol table, which the rows' symbols are looked up in.
    ASSERT_TRUE(stockMgr.Init(folder.Path()));
    for (const char* id : {kPaneSymbol, kRowSymbolA, kRowSymbolB}) {
      AddPageSymbol(id, 1, 1);
      CQuoteStore::SetField(id, kFieldTradeUnit, 1);
      CStockAttr attr;
      ASSERT_TRUE(CQuoteStore::GetAttr(id, attr));
      CStaticKey::Register(attr);
      // The symbol table knows them, as the feed's listing makes it.
      g_pStockMgr->GetSymbolTableMgr()->AddSymbol(id, std::string("name ") + id);
    }
  }
  void TearDown() override {
    SetPaneServices(PaneServices());
    CStaticKey::ClearAll();
    TickHostTest::TearDown();
  }
  static void EditSystemPage(bool on) {
    PaneServices services;
    services.isEditSystemPage = [on] { return on ? TRUE : FALSE; };
    SetPaneServices(services);
  }
  CTickHTCTableWnd* TableOn(int htType, int height = 320, int latestAtTop = 0) {
    OpenWith(RUNTIME_CLASS(CTickHTCTableWnd), kPaneSymbol);
    auto* wnd = dynamic_cast<CTickHTCTableWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    Pane()->GetTickModeData()->SetHTType(htType);
    Pane()->GetTickModeData()->SetLatestAtTop(latestAtTop);
    wnd->MoveWindow(CRect(0, 0, 520, height));
    wnd->OnActivateChild(1);
    return wnd;
  }
  static void Paint(CWnd* wnd) {
    ShownPixels shown;
    ASSERT_TRUE(shown.Take(wnd));
  }
  void Notify(int type, const std::string& id) {
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(id.c_str()));
  }
  TempFolder folder{"htc_table"};
};

TEST_F(TickHTCTableWndTest, LayoutZeroWithoutEditSystemPageShowsTheCaptionAndHidesTheOrderButton) {
  CQuoteStore::AddTick(kPaneSymbol, 39, Entry(kRowSymbolA, 36000, 500));
  EditSystemPage(false);
  CTickHTCTableWnd* wnd = TableOn(0);
  ASSERT_NE(wnd, nullptr);
  Paint(wnd);
  EXPECT_TRUE(wnd->WasCaptionDrawn());
  EXPECT_FALSE(wnd->GetOrderButton()->IsWindowVisible());
  EXPECT_EQ(wnd->GetLayout(), nullptr);
  EXPECT_TRUE(wnd->GetRows().empty());
  // With a layout the table is drawn, with or without EditSystemPage.
  Pane()->GetTickModeData()->SetHTType(2);
  wnd->OnSettingsChanged();
  Paint(wnd);
  EXPECT_FALSE(wnd->WasCaptionDrawn());
  EXPECT_EQ(wnd->GetDrawnRows().size(), 1u);
  EXPECT_TRUE(wnd->GetOrderButton()->IsWindowVisible());
  // Printed (the window drawn into a page's DC): the table with its row, and without a layout the caption.
  CDC printDC;
  printDC.CreateCompatibleDC(nullptr);
  CBitmap sheet;
  ASSERT_TRUE(sheet.CreateCompatibleBitmap(&printDC, 520, 320));
  printDC.SelectObject(&sheet);
  wnd->DrawBackground(&printDC, 1);
  EXPECT_FALSE(wnd->WasCaptionDrawn());
  EXPECT_EQ(wnd->GetDrawnRows().size(), 1u);
  Pane()->GetTickModeData()->SetHTType(0);
  wnd->OnSettingsChanged();
  wnd->DrawBackground(&printDC, 1);
  EXPECT_TRUE(wnd->WasCaptionDrawn());
}

TEST_F(TickHTCTableWndTest, OnlyLayoutsTwoAndFourFollowTheOrderButton) {
  EditSystemPage(true);
  const struct {
    int type, series;
    bool follows;
  } cases[] = {{1, 53, false}, {2, 39, true}, {3, 43, false}, {4, 42, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    CQuoteStore::ClearTicks(kPaneSymbol, c.series);
    for (int i = 0; i < 5; ++i) CQuoteStore::AddTick(kPaneSymbol, c.series, Entry(kRowSymbolA, 36000 + i, 500 + i, i / 2));
    CTickHTCTableWnd* wnd = TableOn(c.type, 320, 1);
    ASSERT_NE(wnd, nullptr);
    ASSERT_EQ(wnd->GetRows().size(), 5u);
    EXPECT_EQ(wnd->GetOrderButton()->IsWindowVisible() ? true : false, c.follows);
    int first = -1, last = -1;
    wnd->GetVisibleRowRange(first, last);
    // LatestAtTop is set: the newest row comes first only where the order applies.
    EXPECT_EQ(first, c.follows ? 4 : 0);
    // The button's command toggles the order only there.
    wnd->SendMessage(WM_COMMAND, CTickHTCTableWnd::kOrderButtonId, 0);
    EXPECT_EQ(Pane()->GetTickModeData()->GetLatestAtTop(), c.follows ? 0 : 1);
    wnd->GetVisibleRowRange(first, last);
    EXPECT_EQ(first, 0);
    page->DestroyWindow();
    page.reset();
  }
}

TEST_F(TickHTCTableWndTest, EqualGroupKeysShareOneBoxAlsoAcrossAppends) {
  EditSystemPage(true);
  const int keys[] = {7, 7, 9, 9, 9};
  for (int i = 0; i < 5; ++i) CQuoteStore::AddTick(kPaneSymbol, 42, Entry(kRowSymbolA, 36000 + i, 500, keys[i]));
  CTickHTCTableWnd* wnd = TableOn(4);
  ASSERT_NE(wnd, nullptr);
  Paint(wnd);
  ASSERT_EQ(wnd->GetDrawnBoxes().size(), 2u);
  const int firstFlag = wnd->GetDrawnBoxes()[0].group;
  EXPECT_NE(wnd->GetDrawnBoxes()[1].group, firstFlag);
  EXPECT_EQ(wnd->GetDrawnBoxes()[0].rect.Height(), 2 * wnd->GetRowHeight());
  EXPECT_EQ(wnd->GetDrawnBoxes()[1].rect.Height(), 3 * wnd->GetRowHeight());
  // Two more of key 9 join the last box and its colour; a key 4 starts a third box.
  CQuoteStore::AddTick(kPaneSymbol, 42, Entry(kRowSymbolA, 36010, 500, 9));
  CQuoteStore::AddTick(kPaneSymbol, 42, Entry(kRowSymbolA, 36011, 500, 9));
  CQuoteStore::AddTick(kPaneSymbol, 42, Entry(kRowSymbolA, 36012, 500, 4));
  Notify(kHqsTick, kPaneSymbol);
  Paint(wnd);
  ASSERT_EQ(wnd->GetRows().size(), 8u);
  ASSERT_EQ(wnd->GetDrawnBoxes().size(), 3u);
  EXPECT_EQ(wnd->GetDrawnBoxes()[1].rect.Height(), 5 * wnd->GetRowHeight());
  EXPECT_EQ(wnd->GetDrawnBoxes()[2].group, firstFlag);
  ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "multi-symbol-table.png").string()));
}

TEST_F(TickHTCTableWndTest, CellsOfKnownAndUnknownSymbolsAndTheLineAboveLayoutOne) {
  EditSystemPage(true);
  CQuoteStore::SetField(kPaneSymbol, 535, 20261216);
  CQuoteStore::SetField(kPaneSymbol, kTickFieldTime, 36000, "10:00:00");
  CQuoteStore::AddTick(kPaneSymbol, 53, Entry(kRowSymbolA, 36000, 500));
  CQuoteStore::AddTick(kPaneSymbol, 53, Entry(kUnknown, 36001, 600));
  CQuoteStore::AddTick(kPaneSymbol, 43, Entry(kRowSymbolB, 36000, 500, 1, "0"));
  CQuoteStore::AddTick(kPaneSymbol, 43, Entry(kRowSymbolB, 36001, 500, 1, "1"));
  CQuoteStore::AddTick(kPaneSymbol, 43, Entry(kUnknown, 36002, 500, 1, "1"));
  CTickHTCTableWnd* wnd = TableOn(1);
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetTopLineText(), LoadString(41110) + "2026/12/16 10:00:00");
  // The table starts below the line.
  EXPECT_EQ(wnd->GetTableRect().top, CHTCTableRows::kTopLineHeight + 1);
  Paint(wnd);
  const std::string missing = LoadString(kTSStrMissing);
  ASSERT_EQ(wnd->GetDrawnRows().size(), 2u);
  // Layout 1: symbol (its name), bid, bid volume, ask, ask volume.
  EXPECT_EQ(wnd->GetDrawnRows()[0][0].text, std::string("name ") + kRowSymbolA);
  EXPECT_NE(wnd->GetDrawnRows()[0][1].text, missing);
  EXPECT_NE(wnd->GetDrawnRows()[0][2].text, missing);
  EXPECT_EQ(wnd->GetDrawnRows()[1][1].text, missing);  // an unknown symbol has no prices
  EXPECT_EQ(wnd->GetDrawnRows()[1][2].text, missing);
  Pane()->GetTickModeData()->SetHTType(3);
  wnd->OnSettingsChanged();
  Paint(wnd);
  EXPECT_TRUE(wnd->GetTopLineText().empty());
  ASSERT_EQ(wnd->GetDrawnRows().size(), 3u);
  // Layout 3: symbol, flag, price, volume; the flags' texts and colours.
  EXPECT_EQ(wnd->GetDrawnRows()[0][1].text, LoadString(40240));
  EXPECT_EQ(wnd->GetDrawnRows()[0][1].textColour, kChartColorUp);
  EXPECT_EQ(wnd->GetDrawnRows()[1][1].text, LoadString(40241));
  EXPECT_EQ(wnd->GetDrawnRows()[1][1].textColour, kChartColorDown);
  EXPECT_EQ(wnd->GetDrawnRows()[2][1].text, missing);
}

TEST_F(TickHTCTableWndTest, MoreNewRowsThanAPageRepaintTheRowAreaFewerPaintOnlyThemselves) {
  EditSystemPage(true);
  constexpr int kPage = 10;
  const struct {
    const char* name;
    int added;
    int painted;
  } cases[] = {{"three new rows", 3, 3}, {"more than a page", 14, kPage}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuoteStore::ClearTicks(kPaneSymbol, 39);
    int entries = 0;
    for (; entries < 40; ++entries) CQuoteStore::AddTick(kPaneSymbol, 39, Entry(kRowSymbolA, 36000 + entries, 510));
    CTickHTCTableWnd* wnd = TableOn(2);
    ASSERT_NE(wnd, nullptr);
    const int height = 2 + wnd->GetTitleBand().Height() + kPage * wnd->GetRowHeight() + wnd->GetRowHeight() / 2;
    wnd->MoveWindow(CRect(0, kBelowTitle, 520, kBelowTitle + height));
    for (int kind = 0; kind < kPastLastKind; ++kind)
      if (CTickChildWnd* other = Pane()->GetChild(kind); other != nullptr && other != wnd) other->ShowWindow(SW_HIDE);
    ASSERT_EQ(wnd->GetVisibleRowCount(), kPage);
    Paint(wnd);
    const int before = wnd->GetPaintedRowCount();
    for (int k = 0; k < c.added; ++k, ++entries)
      CQuoteStore::AddTick(kPaneSymbol, 39, Entry(kRowSymbolA, 36000 + entries, 510));
    Notify(kHqsTick, kPaneSymbol);
    wnd->RedrawWindow(nullptr, RDW_UPDATENOW);
    EXPECT_EQ(static_cast<int>(wnd->GetRows().size()), 40 + c.added);
    EXPECT_EQ(wnd->GetPaintedRowCount() - before, c.painted);
    page->DestroyWindow();
    page.reset();
  }
}

// A table that takes the day's entries a few at a time draws, on a whole repaint of its page, each visible entry's own
// texts: its time, its symbol's name, bid, ask, price and volume. No row keeps another entry's texts, also when the
// series starts again with other entries (a new day).
TEST_F(TickHTCTableWndTest, RowsTakenAsTheyComeDrawTheirOwnEntriesAlsoAfterTheSeriesStartsAgain) {
  EditSystemPage(true);
  CTickHTCTableWnd* wnd = TableOn(2);
  ASSERT_NE(wnd, nullptr);
  struct Made {
    int second;
    const char* symbol;
    int price;
  };
  std::vector<Made> day;
  const struct {
    const char* what;
    bool restart;  // the series is emptied and filled again with other prices
    int added;
    int price;
  } steps[] = {{"the first entries", false, 4, 510}, {"a few more", false, 3, 520}, {"many more", false, 30, 530},
               {"a new day", true, 45, 700}, {"its next entries", false, 2, 710}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.restart) {
      CQuoteStore::ClearTicks(kPaneSymbol, 39);
      day.clear();
    }
    for (int k = 0; k < step.added; ++k) {
      const Made made{static_cast<int>(day.size()), k % 2 == 0 ? kRowSymbolA : kRowSymbolB, step.price + k};
      day.push_back(made);
      CQuoteStore::AddTick(kPaneSymbol, 39, Entry(made.symbol, 36000 + made.second, made.price));
    }
    Notify(kHqsTick, kPaneSymbol);
    wnd->Invalidate();
    Paint(wnd);
    const size_t visible = std::min(day.size(), static_cast<size_t>(wnd->GetVisibleRowCount()));
    ASSERT_EQ(wnd->GetDrawnRows().size(), visible);
    for (size_t r = 0; r < visible; ++r) {
      const Made& made = day[day.size() - visible + r];
      auto price = [](int p) { return StrFormat("%d.%02d", p / 100, p % 100); };
      const std::vector<std::string> expected = {StrFormat("10:00:%02d", made.second),
                                                 std::string("name ") + made.symbol,
                                                 price(made.price - 1),
                                                 price(made.price + 1),
                                                 price(made.price),
                                                 "3"};
      std::vector<std::string> drawn;
      for (const DepthStatCell& cell : wnd->GetDrawnRows()[r]) drawn.push_back(cell.text);
      EXPECT_EQ(drawn, expected) << r;
    }
  }
}

}  // namespace tickhtctable_test
