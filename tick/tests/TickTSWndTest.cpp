// The time-and-sales list in a tick pane (offscreen): column sets by symbol type, the time filter, note ticks,
// gaps, following new ticks, newest first and the corner button, and a picture a person can look at.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickTSWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

constexpr const char* kNotesSymbol = "0700.HK";

class TickTSTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, kNotesSymbol, "0700", kNotesSymbol),
                           CStockAttr(kNotesSymbol, kTickHongKongExchange, kTickHongKongSymbolType, 2));
    CQuoteStore::SetField(kHostListed, kFieldReference, 58000, "580.00");
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1);
  }
  void TearDown() override {
    CWnd::SetInvalidateObserver(nullptr);
    TickHostTest::TearDown();
  }
  void Host(const std::string& symbol, int height = 400) {
    OpenWith(RUNTIME_CLASS(CTickTSWnd), symbol);
    list = dynamic_cast<CTickTSWnd*>(Hosted());
    ASSERT_NE(list, nullptr);
    list->MoveWindow(CRect(0, 0, 420, height));
  }
  // A trade at a second of the day: price, volume, cumulative volume, side, bid and ask.
  static void AddTrade(const std::string& id, int seconds, int price, int volume = 5) {
    QuoteFields tick;
    tick[kTSCodeTime].number = seconds;
    tick[kTSCodePrice].number = price;
    tick[kTSCodeBid].number = price - 50;
    tick[kTSCodeAsk].number = price;
    tick[kTSCodeVolume].number = volume;
    tick[kTSCodeQuantity].number = volume;
    tick[kTSCodeSide].number = 1;
    CQuoteStore::AddTick(id, kTickFreqTrade, tick);
  }
  static void AddNote(const std::string& id, const std::string& name, int position, int seconds) {
    QuoteFields tick;
    tick[kTSFieldNoteName].number = 0;
    tick[kTSFieldNoteName].text = name;
    tick[kTSFieldNoteName].hasText = true;
    tick[kTSFieldNotePosition].number = position;
    tick[kTSCodeTime].number = seconds;
    CQuoteStore::AddTick(id, kTSFreqNotes, tick);
  }
  void Notify(int type, const std::string& id) {
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(id.c_str()));
  }
  // Counts the invalidations of the list's own window.
  void SpyPaints() {
    paints = 0;
    const HWND hwnd = list->GetSafeHwnd();
    CWnd::SetInvalidateObserver([this, hwnd](HWND h, const CRect&) { paints += h == hwnd ? 1 : 0; });
  }
  SCROLLINFO Scroll() const {
    SCROLLINFO info;
    list->GetScrollBar()->GetScrollInfo(&info, SIF_RANGE | SIF_PAGE | SIF_POS);
    return info;
  }
  int Rows(int& first, int& last) const {
    list->GetVisibleRowRange(list->NeedsScroll(), first, last);
    return first < 0 ? 0 : (first > last ? first - last : last - first) + 1;
  }

  CTickTSWnd* list = nullptr;
  int paints = 0;
};

TEST_F(TickTSTest, ColumnSetsFollowTheSymbolType) {
  const struct {
    int type;
    std::vector<int> codes;
    UINT priceTitle;
  } rows[] = {
      {1, {'/', '1', '2', '0', '3', '4'}, 39001},
      {2, {'/', '0', '3', '4'}, 39004},
      {17, {'/', '1', '2', 'c'}, 39001},
      {10, {'/', '0'}, 39001},
      {20, {'/', '1', '2', '3', '4'}, 39001},
  };
  Host(kHostListed);
  for (const auto& row : rows) {
    const std::string id = "T" + std::to_string(row.type) + ".TW";
    AddPageSymbol(id, 1, row.type);
    ASSERT_TRUE(Pane()->SetSymbol(id, TRUE, FALSE)) << row.type;
    list->OnSymbolChanged();
    const std::vector<int> codes(list->GetColumnCodes(), list->GetColumnCodes() + list->GetColumnCount());
    EXPECT_EQ(codes, row.codes) << row.type;
    EXPECT_EQ(list->GetColumnTitle('0'), LoadString(row.priceTitle)) << row.type;
  }
  // The list is the pane's own kind 3.
  EXPECT_EQ(CTickPaneWnd::GetKindClassName(kTickKindTimeSalesList), std::string("CTickTSWnd"));
}

TEST_F(TickTSTest, TicksOutsideTheDayAreLeftOutAnd86400Stays) {
  const int times[] = {36000, 0, 86400, 86401, 36005};
  for (int t : times) AddTrade(kHostListed, t, 58100);
  Host(kHostListed);
  EXPECT_EQ(list->GetShownList(), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(list->GetCellText(nullptr, 1, '/'), "24:00:00");
  EXPECT_EQ(list->GetCellText(nullptr, 0, '0'), "581.00");
  // Growing at the tail filters only the new ticks.
  AddTrade(kHostListed, 86401, 58100);
  AddTrade(kHostListed, 36010, 58200);
  Notify(kHqsTick, kHostListed);
  EXPECT_EQ(list->GetShownList(), (std::vector<int>{0, 2, 4, 6}));
}

TEST_F(TickTSTest, NotesStandBeforeTheirTickAndMarksFollowThePrice) {
  for (int i = 0; i < 3; ++i) AddTrade(kNotesSymbol, 36000 + i, 30000 + 100 * i);
  AddNote(kNotesSymbol, "X", 1, 36001);
  AddNote(kNotesSymbol, LoadString(kTSStrMarkA), 2, 36002);
  AddNote(kNotesSymbol, "Y", 1, 36001);
  AddNote(kNotesSymbol, LoadString(kTSStrMarkB), 0, 36000);
  AddNote(kNotesSymbol, "Z", 9, 36003);  // past the end: at the end
  AddNote(kNotesSymbol, "W", 1, 0);      // no time: no row
  Host(kNotesSymbol);
  // Notes of one position in their order, in front of the tick they name.
  EXPECT_EQ(list->GetMergedList(), (std::vector<int>{0, -1, -3, 1, 2, -5}));
  EXPECT_EQ(list->GetNoteSuffix(-1), "X");
  EXPECT_EQ(list->GetNoteSuffix(2), LoadString(kTSStrMarkA));
  EXPECT_EQ(list->GetNoteSuffix(0), LoadString(kTSStrMarkB));
  EXPECT_EQ(list->GetNoteSuffix(1), "");
  // The price column leaves room for a suffix.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  EXPECT_GT(list->GetNoteSuffixWidth(&dc), 0);
  // A cell too narrow even for "9..." shows string 39123.
  std::string text = "300.00";
  EXPECT_FALSE(list->FitTextToCell(&dc, text, CRect(0, 0, 3, 10), TRUE));
  EXPECT_EQ(text, LoadString(kTSStrTooNarrow));
  text = "300.00";
  EXPECT_TRUE(list->FitTextToCell(&dc, text, CRect(0, 0, 300, 10), TRUE));
  EXPECT_EQ(text, "300.00");
}

TEST_F(TickTSTest, GapsStayWithinTenAndSeventyAndTheTableIsCentred) {
  AddTrade(kHostListed, 36000, 58100);
  Host(kHostListed);
  const struct {
    int width;
    int gap;
  } rows[] = {{2000, 70}, {120, 10}};
  for (const auto& row : rows) {
    list->MoveWindow(CRect(0, 0, row.width, 300));
    EXPECT_EQ(list->GetColumnGap(), row.gap) << row.width;
  }
  list->MoveWindow(CRect(0, 0, 2000, 300));
  const CRect first = list->GetCellRect(0, 0);
  const CRect last = list->GetCellRect(list->GetColumnCount() - 1, 0);
  const int leftRoom = first.left - list->GetRowArea().left;
  const int rightRoom = list->GetRowArea().right - last.right;
  EXPECT_GT(leftRoom, 100);
  EXPECT_LE(std::abs(leftRoom - rightRoom), 2);
  EXPECT_EQ(list->GetCellRect(list->GetColumnCount(), 0), CRect());
}

TEST_F(TickTSTest, ANewTickFollowsAtTheEndAndLeavesAScrolledViewAlone) {
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, 36000 + i, 58000 + i);
  Host(kHostListed, 200);
  ASSERT_TRUE(list->NeedsScroll());
  const int page = static_cast<int>(Scroll().nPage);
  ASSERT_GT(page, 2);
  EXPECT_EQ(Scroll().nPos, 60 - page);  // the newest end
  SpyPaints();
  AddTrade(kHostListed, 36100, 58100);
  Notify(kHqsTick, kHostListed);
  EXPECT_EQ(Scroll().nPos, 61 - page);
  EXPECT_GT(paints, 0);
  // Scrolled up: the position stays and nothing is repainted.
  list->SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
  const int held = Scroll().nPos;
  SpyPaints();
  AddTrade(kHostListed, 36101, 58100);
  Notify(kHqsTick, kHostListed);
  EXPECT_EQ(Scroll().nPos, held);
  EXPECT_EQ(Scroll().nMax, 61);
  EXPECT_EQ(paints, 0);
}

TEST_F(TickTSTest, NewestFirstKeepsTheTopAndDrawsExactlyAPage) {
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, 36000 + i, 58000 + i);
  Host(kHostListed, 200);
  Pane()->GetTickModeData()->SetLatestAtTop(1);
  list->OnActivateChild(1);
  ASSERT_TRUE(list->IsLatestAtTop());
  EXPECT_EQ(Scroll().nPos, 0);
  const int page = static_cast<int>(Scroll().nPage);
  int first = 0, last = 0;
  EXPECT_EQ(Rows(first, last), page);
  EXPECT_EQ(first, 59);
  AddTrade(kHostListed, 36100, 58100);
  Notify(kHqsTick, kHostListed);
  EXPECT_EQ(Scroll().nPos, 0);
  EXPECT_EQ(Rows(first, last), page);
  EXPECT_EQ(first, 60);
  // Scrolled down to the oldest rows the range still holds one page.
  list->SendMessage(WM_VSCROLL, SB_THUMBPOSITION | (100 << 16), 0);
  EXPECT_EQ(Rows(first, last), page);
  EXPECT_EQ(last, 0);
}

TEST_F(TickTSTest, TheCornerButtonFlipsTheOrderAndStaysAtTheNewestEnd) {
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, 36000 + i, 58000 + i);
  Host(kHostListed, 200);
  CKVTwoStateBtn* button = list->GetCornerButton();
  ASSERT_NE(button, nullptr);
  list->OnActivateChild(0);
  EXPECT_EQ(button->GetState(), 1);  // pressed while oldest first
  const int page = static_cast<int>(Scroll().nPage);
  const struct {
    bool latestAtTop;
    int pos;
    int state;
  } steps[] = {{true, 0, 0}, {false, 60 - page, 1}, {true, 0, 0}};
  for (const auto& step : steps) {
    list->SendMessage(WM_COMMAND, kTSButtonCommand, reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    EXPECT_EQ(list->IsLatestAtTop() != FALSE, step.latestAtTop);
    EXPECT_EQ(Pane()->GetTickModeData()->GetLatestAtTop() != 0, step.latestAtTop);
    EXPECT_EQ(Scroll().nPos, step.pos);
    EXPECT_EQ(button->GetState(), step.state);
  }
}

TEST_F(TickTSTest, EveryRowFittingClearsTheBarAndBareFullScreenHidesIt) {
  for (int i = 0; i < 3; ++i) AddTrade(kHostListed, 36000 + i, 58000);
  Host(kHostListed, 400);
  EXPECT_FALSE(list->NeedsScroll());
  EXPECT_FALSE(list->GetScrollBar()->IsWindowVisible());
  EXPECT_EQ(Scroll().nMax, 0);
  list->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
  EXPECT_EQ(Scroll().nPos, 0);
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, 36100 + i, 58000);
  main.bareFullScreen = TRUE;
  Notify(kHqsTick, kHostListed);
  EXPECT_TRUE(list->NeedsScroll());
  EXPECT_FALSE(list->GetScrollBar()->IsWindowVisible());
  EXPECT_EQ(list->GetRowArea().right, list->GetInnerRect().right);
  main.bareFullScreen = FALSE;
  list->MoveWindow(CRect(0, 0, 421, 400));
  EXPECT_TRUE(list->GetScrollBar()->IsWindowVisible());
  EXPECT_EQ(list->GetRowArea().right, list->GetInnerRect().right - kTSBarWidth);
}

TEST_F(TickTSTest, PicturesOfAStockListAndAHongKongListWithNotes) {
  CQuoteStore::SetField(kHostListed, kFieldLimitUp, 58300, "583.00");
  const int prices[] = {58000, 58050, 57950, 58100, 58300, 58000, 57900, 58150};
  for (int i = 0; i < 40; ++i) AddTrade(kHostListed, 32400 + 7 * i, prices[i % 8], 1 + i % 9);
  Host(kHostListed, 360);
  const std::string png = testing::TempDir() + "ts-list.png";
  ASSERT_TRUE(RenderToPng(list, png));
  for (int i = 0; i < 6; ++i) AddTrade(kNotesSymbol, 34200 + 3 * i, 30000 + 20 * (i % 3));
  AddNote(kNotesSymbol, "P", 2, 34206);
  AddNote(kNotesSymbol, LoadString(kTSStrMarkA), 4, 34212);
  AddNote(kNotesSymbol, LoadString(kTSStrMarkB), 5, 34215);
  ASSERT_TRUE(Pane()->SetSymbol(kNotesSymbol, TRUE, FALSE));
  list->OnSymbolChanged();
  EXPECT_EQ(list->GetShownList().size(), 7u);
  EXPECT_TRUE(RenderToPng(list, testing::TempDir() + "ts-notes-hk.png"));
}

}  // namespace
