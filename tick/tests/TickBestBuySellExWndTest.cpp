// The ten-level board and the five-level bar board hosted in a tick pane (offscreen): which board a symbol gets and
// the login value that opens ten levels, the rows of both views with their summary rows and price marks, the view
// button stored in the pane's settings, the scroll ranges, the bars and their volume columns, and pictures.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/login/tests/KvsTestFixture.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickBestBuySellExWnd.h"
#include "tick/TickBestBuySellExWnd2.h"
#include "tick/tests/TickHostFixture.h"

namespace tenlevel_tests {

// Exchange 8 opens ten levels with 68, exchange 9 with 69; exchange 12's 68 opens nothing.
constexpr const char* kTenLevelService = R"(<?xml version="1.0"?>
<KvsService>
  <DataServers Group="A" HTML="web.example:8080" DB="db.example:80" RT="rt.example:80" RTPull="rt.example:81" RTPort="9100"/>
  <Account Name="bob" FullID="bob@VESKA">
    <Info Item="28" Key="8">68</Info>
    <Info Item="28" Key="9">69</Info>
  </Account>
</KvsService>
)";

// Exchanges 8 and 9 share one symbol type in SetUp, so the two symbols differ by exchange alone;
// the futures symbol carries type 6 on exchange 3.
constexpr const char* kOnEight = "8001.E8";
constexpr const char* kOnNine = "9001.E9";
constexpr const char* kFutures = "TXF00.TF";

// The login service for the ten-level value, beside the tick pane.
class TenLevelLogin : public KvsTest {
 public:
  // gtest's Test leaves TestBody pure virtual; the empty override lets this fixture be created as
  // a plain member instead of being run as a test.
  void TestBody() override {}
  // The service text and the password are written before Start, and the login follows it. A failed
  // ASSERT leaves only this function: SetUp runs on to its end, and gtest then skips the test
  // body.
  void LogIn() {
    KvsTest::SetUp();
    WriteService(kTenLevelService);
    SetPassword("bob", "Bob-Pass-1");
    Start();
    ASSERT_TRUE(KVSLogin(nullptr, "bob", "Bob-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
    ASSERT_TRUE(WaitLoginEnded());
    ASSERT_TRUE(KVSIsLogin());
  }
  // One test calls this in its body and TearDown calls it again, so KvsTest::TearDown has to bear
  // a second run.
  void LogOut() { KvsTest::TearDown(); }
};

// Each test begins logged in, with the same full quote stored for five symbols, and then hosts a
// board itself. PaintBoard draws onto dc, after which the tests read what the board recorded:
// rows, cells and marks.
class TenLevelBoardTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    login.LogIn();
    AddPageSymbol(kOnEight, 8, kTickHongKongSymbolType);
    AddPageSymbol(kOnNine, 9, kTickHongKongSymbolType);
    AddPageSymbol(kFutures, 3, 6);
    // The listed and the Hong Kong symbol get the ten-level quote too, so a smaller board for them
    // cannot come from missing data.
    for (const char* id : {kHostListed, kHostHongKong, kOnEight, kOnNine, kFutures}) Quote(id);
  }
  // Undoes SetUp in reverse: the login ends before the tick host goes.
  void TearDown() override {
    login.LogOut();
    TickHostTest::TearDown();
  }
  // Ten levels a side a tick of 1.00 apart, the summaries at the third bid and a little above the tenth ask.
  static void Quote(const std::string& id) {
    // Prices are held in hundredths, so 58000 is 580.00.
    Set(id, kFieldReference, 58000);
    CQuoteStore::SetField(id, kFieldTradeUnit, 1);
    CQuoteStore::SetField(id, kBoardFieldStatus, kBoardStatusNormal);
    for (int level = 1; level <= kExBoardLevels; ++level) {
      // Bids run from 57900 down to 57000 and asks from 58000 up to 58900, so the best ask equals
      // the reference price. Tests below rely on these ends.
      Set(id, CTickBestBuySellExWnd::LevelPriceField(true, level), 57900 - 100 * (level - 1));
      Set(id, CTickBestBuySellExWnd::LevelPriceField(false, level), 58000 + 100 * (level - 1));
      // A level's volume field lies kExVolumeOffset after its price field. Bids hold 10, 20 up to
      // 100 and asks 7, 14 up to 70.
      CQuoteStore::SetField(id, CTickBestBuySellExWnd::LevelPriceField(true, level) + kExVolumeOffset, 10 * level);
      CQuoteStore::SetField(id, CTickBestBuySellExWnd::LevelPriceField(false, level) + kExVolumeOffset, 7 * level);
    }
    Set(id, kBoardFieldBidSummary, 57700);
    Set(id, kBoardFieldAskSummary, 58905);
    // These equal the sums over ten levels: 10 * 55 = 550 and 7 * 55 = 385.
    CQuoteStore::SetField(id, kBoardFieldBidSummaryVolume, 550);
    CQuoteStore::SetField(id, kBoardFieldAskSummaryVolume, 385);
    // The totals cover the first five levels only: 10 * 15 = 150 and 7 * 15 = 105.
    CQuoteStore::SetField(id, kBoardFieldBidTotal, 150);
    CQuoteStore::SetField(id, kBoardFieldAskTotal, 105);
  }
  // Stores a price as a number together with its text, always with two decimals: 58905 becomes
  // "589.05" and 0 becomes "0.00".
  static void Set(const std::string& id, int field, int price) {
    CQuoteStore::SetField(id, field, price,
                          std::to_string(price / 100) + "." + std::to_string(price / 10 % 10) + std::to_string(price % 10));
  }
  // Opens the pane with the given board class and returns the hosted window as that type, or null
  // when another class is hosted; callers assert on it before use. The width is fixed at 420, so
  // tests vary only the height.
  template <typename Board>
  Board* Host(const CRuntimeClass* cls, const std::string& symbol, int height) {
    OpenWith(cls, symbol);
    auto* board = dynamic_cast<Board*>(Hosted());
    if (board == nullptr) return nullptr;
    board->MoveWindow(CRect(0, 0, 420, height));
    dc.CreateCompatibleDC(nullptr);
    return board;
  }
  CTickBestBuySellExWnd* HostTen(const std::string& symbol, int height = 600) {
    return Host<CTickBestBuySellExWnd>(RUNTIME_CLASS(CTickBestBuySellExWnd), symbol, height);
  }
  CTickBestBuySellExWnd2* HostBars(const std::string& symbol, int height = 400) {
    return Host<CTickBestBuySellExWnd2>(RUNTIME_CLASS(CTickBestBuySellExWnd2), symbol, height);
  }
  // Clicks through the button's own mouse messages rather than setting the view directly.
  // SendMessage returns after the handling, so callers can check the new view at once.
  static void Press(CTickBestBuySellExWnd* board) {
    CKVTwoStateBtn* button = board->GetViewButton();
    button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
    button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, 8));
  }
  // The result starts at -1, a value no test expects, so a board that leaves the kind unset is
  // told apart from one that answers 0.
  static int Kind(CTickBestBuySellWnd* board) {
    int kind = -1;
    board->GetBoardKind(board->GetStockKey(), kind);
    return kind;
  }
  // The expected rows from top to bottom. With summaries there are 22: index 0 is the ask summary,
  // 1 the tenth ask, 10 the best ask, 11 the best bid, 20 the tenth bid and 21 the bid summary.
  // The scroll test uses these indexes as scroll positions.
  static std::vector<int> SingleColumn(bool summary) {
    std::vector<int> rows;
    if (summary) rows.push_back(kBoardFieldAskSummary);
    for (int level = kExBoardLevels; level >= 1; --level) rows.push_back(CTickBestBuySellExWnd::LevelPriceField(false, level));
    for (int level = 1; level <= kExBoardLevels; ++level) rows.push_back(CTickBestBuySellExWnd::LevelPriceField(true, level));
    if (summary) rows.push_back(kBoardFieldBidSummary);
    return rows;
  }
  // The settings belong to the pane and not to the board, so a test can compare the stored view
  // with the one the board shows.
  CTickModeData* Settings() const { return Pane()->GetTickModeData(); }
  // The board's picture as DrawBackground paints it onto a surface of its size, pixel by pixel.
  static std::vector<COLORREF> Picture(CTickBestBuySellExWnd* board) {
    CRect client;
    board->GetClientRect(&client);
    CDC surface;
    CBitmap bitmap;
    surface.CreateCompatibleDC(nullptr);
    // An empty result means that no bitmap could be made. Two empty pictures would compare as
    // equal, so the caller asserts that its first picture holds pixels.
    if (!bitmap.CreateCompatibleBitmap(&surface, client.Width(), client.Height())) return {};
    surface.SelectObject(&bitmap);
    board->DrawBackground(&surface, 1);
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(client.Width() * client.Height()));
    for (int y = 0; y < client.Height(); ++y)
      for (int x = 0; x < client.Width(); ++x) pixels.push_back(surface.GetPixel(x, y));
    return pixels;
  }
  // Counts the pixels that differ. Pictures of unequal size give the larger size, which is above
  // zero, so they can never pass as equal.
  static size_t Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    size_t count = 0;
    for (size_t i = 0; i < a.size(); ++i) count += a[i] != b[i] ? 1 : 0;
    return count;
  }

  // A second fixture held as a member: gtest does not run its SetUp and TearDown, so LogIn and
  // LogOut have to be called by hand.
  TenLevelLogin login;
  CDC dc;
};

TEST_F(TenLevelBoardTest, TheSymbolAndTheLoginValueChooseTheBoard) {
  // Kinds 1 and 2 are the five-level boards; only the two symbols whose exchange has a matching
  // login value get kExViewSingle.
  const struct {
    const char* symbol;
    int kind;
  } rows[] = {{kHostListed, 1}, {kFutures, 1}, {kHostHongKong, 2}, {kOnEight, kExViewSingle}, {kOnNine, kExViewSingle}};
  for (const auto& row : rows) {
    CTickBestBuySellExWnd* board = HostTen(row.symbol);
    ASSERT_NE(board, nullptr) << row.symbol;
    EXPECT_EQ(Kind(board), row.kind) << row.symbol;
    const bool ten = row.kind == kExViewSingle;
    EXPECT_EQ(board->GetViewButton()->IsWindowVisible() != FALSE, ten) << row.symbol;
    EXPECT_EQ(board->GetScrollBar()->IsWindowVisible() != FALSE, ten) << row.symbol;
    // The drawn rows and levels are recorded by painting, so the board is painted before they are
    // read.
    board->PaintBoard(&dc);
    // A five-level board draws its levels; a ten-level one its own rows.
    EXPECT_EQ(board->GetDrawnRows().empty(), !ten) << row.symbol;
    if (!ten) {
      EXPECT_EQ(board->GetDrawnLevels(), kBoardLevels) << row.symbol;
    }
  }
  // Without the login value exchange 8 keeps the five levels.
  login.LogOut();
  // The board is hosted afresh after the logout, so its kind is chosen without the login value;
  // the symbol then gets the same kind 2 as the listed Hong Kong one.
  CTickBestBuySellExWnd* board = HostTen(kOnEight);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Kind(board), 2);
  EXPECT_FALSE(board->GetViewButton()->IsWindowVisible());
}

TEST_F(TenLevelBoardTest, TheButtonSwitchesToTwoColumnsAndThePaneKeepsTheView) {
  CTickBestBuySellExWnd* board = HostTen(kOnEight);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->GetViewButton()->GetState(), 1) << "checked in the single column";
  board->PaintBoard(&dc);
  EXPECT_EQ(board->GetDrawnRows(), SingleColumn(true));
  EXPECT_TRUE(RenderToPng(board, testing::TempDir() + "ten-level-single.png"));
  // The single column is the stored view before any press, so the change seen after Press comes
  // from the button.
  EXPECT_EQ(Settings()->GetBestBuySellQdtType(), kExViewSingle);
  Press(board);
  EXPECT_EQ(board->GetView(), kExViewDouble);
  EXPECT_EQ(Kind(board), kExViewDouble);
  EXPECT_EQ(board->GetViewButton()->GetState(), 0);
  EXPECT_EQ(Settings()->GetBestBuySellQdtType(), kExViewDouble);
  board->PaintBoard(&dc);
  // The bids' column, then the asks': each side's summary and its ten levels.
  std::vector<int> two = {kBoardFieldBidSummary};
  for (int level = 1; level <= kExBoardLevels; ++level) two.push_back(CTickBestBuySellExWnd::LevelPriceField(true, level));
  two.push_back(kBoardFieldAskSummary);
  for (int level = 1; level <= kExBoardLevels; ++level) two.push_back(CTickBestBuySellExWnd::LevelPriceField(false, level));
  EXPECT_EQ(board->GetDrawnRows(), two);
  // Every price cell of the left half lies left of every price cell of the right half.
  int leftMost = 10000, rightMost = -1;
  // The best bid and the best ask stand for their columns. The right edge of the one is compared
  // with the left edge of the other, and a shared edge is allowed.
  for (const auto& [cell, field] : board->GetClickableCells()) {
    if (field == CTickBestBuySellExWnd::LevelPriceField(true, 1)) rightMost = std::max(rightMost, int(cell.right));
    if (field == CTickBestBuySellExWnd::LevelPriceField(false, 1)) leftMost = std::min(leftMost, int(cell.left));
  }
  EXPECT_LE(rightMost, leftMost);
  EXPECT_TRUE(RenderToPng(board, testing::TempDir() + "ten-level-two-columns.png"));
  // Back to one column; a window made afresh on the pane starts from the stored view.
  Press(board);
  EXPECT_EQ(Settings()->GetBestBuySellQdtType(), kExViewSingle);
  Press(board);
  board->OnActivateChild(1);
  EXPECT_EQ(board->GetView(), kExViewDouble);
  // The setting is changed without telling the board, so the single view after the activation can
  // only have come from the pane.
  Settings()->SetBestBuySellQdtType(kExViewSingle);
  board->OnActivateChild(1);
  EXPECT_EQ(board->GetView(), kExViewSingle);
  EXPECT_EQ(board->GetViewButton()->GetState(), 1);
}

TEST_F(TenLevelBoardTest, TheScrollBarCoversTheRowsThatDoNotFit) {
  CTickBestBuySellExWnd* board = HostTen(kOnEight);
  ASSERT_NE(board, nullptr);
  const int h = board->GetRowHeight();
  ASSERT_GT(h, 0);
  // Reads the bar anew on each call, since every resize, scroll or switch of view may have changed
  // it.
  const auto info = [&] {
    SCROLLINFO i;
    board->GetScrollBar()->GetScrollInfo(&i, SIF_ALL);
    return i;
  };
  // All 22 rows fit: the bar stays, greyed.
  board->MoveWindow(CRect(0, 0, 420, kExButtonSize + 22 * h));
  EXPECT_FALSE(board->GetScrollBar()->IsWindowEnabled());
  // The range ends at the index of the last row, so 22 rows give 21.
  EXPECT_EQ(info().nMax, 21);
  board->PaintBoard(&dc);
  EXPECT_EQ(board->GetDrawnRows().size(), 22u);
  // Ten rows: the bar scrolls 0 to 21 with a page of ten.
  board->MoveWindow(CRect(0, 0, 420, kExButtonSize + 10 * h));
  ASSERT_TRUE(board->GetScrollBar()->IsWindowEnabled());
  EXPECT_EQ(info().nMin, 0);
  EXPECT_EQ(info().nMax, 21);
  // With a page of ten the furthest position is 21 - 10 + 1 = 12, which shows the last ten rows.
  EXPECT_EQ(info().nPage, 10u);
  EXPECT_EQ(info().nPos, 0);
  const HWND bar = board->GetScrollBar()->GetSafeHwnd();
  // The steps build on each other from position 0. A page moves nine rows, one less than it shows:
  // 1 + 9 = 10 and later 12 - 9 = 3. Dragging to 50 stops at 12, the end of a scroll moves
  // nothing, and a line up at 0 stays at 0.
  const struct {
    UINT code;
    int track;
    int pos;
  } steps[] = {{SB_LINEDOWN, 0, 1}, {SB_PAGEDOWN, 0, 10}, {SB_LINEUP, 0, 9}, {SB_THUMBTRACK, 50, 12},
               {SB_PAGEUP, 0, 3},   {SB_ENDSCROLL, 0, 3}, {SB_THUMBPOSITION, 0, 0}, {SB_LINEUP, 0, 0}};
  const std::vector<int> all = SingleColumn(true);
  for (const auto& step : steps) {
    // The message carries the bar's handle, as one from a scroll bar control does, with the code
    // in the low word and the thumb position in the high word.
    board->SendMessage(WM_VSCROLL, MAKEWPARAM(step.code, step.track), reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(info().nPos, step.pos) << step.code;
    board->PaintBoard(&dc);
    ASSERT_FALSE(board->GetDrawnRows().empty());
    // The scroll position is the index of the first row drawn: at position 10 the best ask is on
    // top.
    EXPECT_EQ(board->GetDrawnRows().front(), all[static_cast<size_t>(step.pos)]) << step.code;
  }
  // Two columns: 0 to 10.
  Press(board);
  // Each half holds a summary and ten levels, eleven rows side by side, so the last index is 10.
  EXPECT_EQ(info().nMax, 10);
  EXPECT_EQ(info().nPos, 0);
}

TEST_F(TenLevelBoardTest, SummaryPricesMarkTheirRowsAndArrowsPointBeyondTheTenthLevel) {
  using Mark = CTickBestBuySellExWnd::MarkKind;
  // The ask summary against the tenth ask of 589.00; steps of one smallest unit, so ten ticks are 0.10.
  const struct {
    // With the tenth ask at 58900, 58905 is 5 ticks beyond it and gets one arrow, while 58950 is
    // 50 beyond and gets the double one. 58500 is the sixth ask and 58900 the tenth, so both get a
    // diamond on the ladder; 0 means no summary and no mark.
    int askSummary;
    std::vector<Mark> asks;
  } rows[] = {{58905, {Mark::kUpArrow}}, {58950, {Mark::kDoubleUpArrow}}, {58500, {Mark::kAskDiamond}},
              {58900, {Mark::kAskDiamond}}, {0, {}}};
  for (const auto& row : rows) {
    Set(kOnEight, kBoardFieldAskSummary, row.askSummary);
    CTickBestBuySellExWnd* board = HostTen(kOnEight);
    ASSERT_NE(board, nullptr);
    board->PaintBoard(&dc);
    std::vector<Mark> asks;
    int bidDiamonds = 0;
    for (const auto& mark : board->GetDrawnMarks()) {
      // The bid summary stays at 57700, the third bid, in every round, so exactly one bid diamond
      // is due whatever the ask side does.
      if (mark.kind == Mark::kBidDiamond) {
        ++bidDiamonds;
        EXPECT_EQ(mark.field, CTickBestBuySellExWnd::LevelPriceField(true, 3));
        EXPECT_LE(mark.rect.Width(), kExMarkWidth);
      } else {
        // Everything that is not a bid diamond lands here, so a stray arrow on the bid side would
        // also fail the comparison.
        asks.push_back(mark.kind);
      }
    }
    EXPECT_EQ(bidDiamonds, 1) << row.askSummary;
    EXPECT_EQ(asks, row.asks) << row.askSummary;
    // The summary price's text: "--" for none, else coloured against the reference.
    const CTickBestBuySellWnd::CellLook look = board->GetFieldLook(kBoardFieldAskSummary, 0);
    EXPECT_EQ(look.backColor, kExColorSummaryBand);
    EXPECT_EQ(look.text == "--", row.askSummary == 0) << look.text;
    if (row.askSummary != 0) {
      // All the prices above zero in the table, 58500 included, lie over the reference of 58000
      // and so take the rising colour.
      EXPECT_EQ(look.textColor, kTickValueUpColor) << row.askSummary;
    }
  }
  // A bid summary below the tenth bid: a downward arrow at the last bid row.
  Set(kOnEight, kBoardFieldBidSummary, 56000);
  // 56000 lies 1000 ticks below the tenth bid of 57000, far enough for the double arrow.
  CTickBestBuySellExWnd* board = HostTen(kOnEight);
  ASSERT_NE(board, nullptr);
  board->PaintBoard(&dc);
  bool down = false;
  for (const auto& mark : board->GetDrawnMarks())
    if (mark.kind == Mark::kDoubleDownArrow && mark.field == CTickBestBuySellExWnd::LevelPriceField(true, 10)) down = true;
  EXPECT_TRUE(down);
  EXPECT_EQ(board->GetFieldLook(kBoardFieldBidSummary, 0).textColor, kTickValueDownColor);
}

// The stored quote of this symbol does hold summary prices and volumes, so their absence is the
// board's choice for the exchange and not a lack of data.
TEST_F(TenLevelBoardTest, ExchangeNineDrawsNoSummaryRowsAndNoMarks) {
  CTickBestBuySellExWnd* board = HostTen(kOnNine);
  ASSERT_NE(board, nullptr);
  board->PaintBoard(&dc);
  EXPECT_EQ(board->GetDrawnRows(), SingleColumn(false));
  EXPECT_TRUE(board->GetDrawnMarks().empty());
  Press(board);
  board->PaintBoard(&dc);
  EXPECT_EQ(board->GetDrawnRows().size(), 2u * kExBoardLevels);
  EXPECT_TRUE(board->GetDrawnMarks().empty());
}

TEST_F(TenLevelBoardTest, AChangeInTheDeeperLevelsRepaints) {
  CTickBestBuySellExWnd* board = HostTen(kOnEight);
  ASSERT_NE(board, nullptr);
  const auto notify = [&] {
    // A list quote repaints only on a change (a tick notice repaints every type-16 board).
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsListQuote, reinterpret_cast<LPARAM>(kOnEight));
  };
  // The first notice lets the board take in the values as they stand; counting starts afterwards,
  // so the next notice brings no change.
  notify();
  int paints = 0;
  const HWND hwnd = board->GetSafeHwnd();
  // The observer is set for all windows, hence the test on the handle. It refers to locals of this
  // test and has to be removed before they go out of scope.
  CWnd::SetInvalidateObserver([&](HWND h, const CRect&) { paints += h == hwnd ? 1 : 0; });
  notify();
  EXPECT_EQ(paints, 0);
  // Both fields lie outside the first five levels, and 4321 differs from their stored 56 and
  // 58905, so each write is a real change.
  for (int field : {CTickBestBuySellExWnd::LevelPriceField(false, 8) + kExVolumeOffset, int(kBoardFieldAskSummary)}) {
    const int before = paints;
    CQuoteStore::SetField(kOnEight, field, 4321);
    notify();
    EXPECT_GT(paints, before) << field;
  }
  CWnd::SetInvalidateObserver(nullptr);
}

TEST_F(TenLevelBoardTest, AfterEachQuoteChangeTheBoardShowsWhatAWholeRepaintDraws) {
  CTickBestBuySellExWnd* board = HostTen(kOnEight);
  ASSERT_NE(board, nullptr);
  // Fifteen rows in sight, so that the scrolling case has rows to bring in.
  const int h = board->GetRowHeight();
  ASSERT_GT(h, 0);
  board->MoveWindow(CRect(0, 0, 420, kExButtonSize + 15 * h));
  // Gives the volume field of a level, the true side being the bids.
  const auto volume = [](bool bid, int level) { return CTickBestBuySellExWnd::LevelPriceField(bid, level) + kExVolumeOffset; };
  const auto notify = [&] { Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsListQuote, reinterpret_cast<LPARAM>(kOnEight)); };
  const HWND bar = board->GetScrollBar()->GetSafeHwnd();
  // Each change in turn; the ones that leave the columns as they were draw only a few cells again.
  const struct {
    const char* what;
    // The changes add up and their order matters: the narrow volume undoes the wide one, the
    // volume after the scroll needs the scrolled board, and the last case needs the two columns.
    std::function<void()> change;
    // True for a change that must be drawn with few steps. False asks only for the right picture
    // and sets no limit on the steps.
    bool inPart;
  } rows[] = {
      {"a deeper ask's volume", [&] { CQuoteStore::SetField(kOnEight, volume(false, 8), 63); }, true},
      {"a volume wider than its column", [&] { CQuoteStore::SetField(kOnEight, volume(true, 1), 1234567); }, false},
      {"the volume narrow again", [&] { CQuoteStore::SetField(kOnEight, volume(true, 1), 10); }, false},
      {"the best bid at the limit up", [&] { CQuoteStore::SetField(kOnEight, kFieldLimitUp, 57900); }, true},
      {"the ask summary onto the third ask", [&] { Set(kOnEight, kBoardFieldAskSummary, 58200); }, true},
      {"the ask summary far beyond the tenth ask", [&] { Set(kOnEight, kBoardFieldAskSummary, 59950); }, true},
      {"no bid summary", [&] { Set(kOnEight, kBoardFieldBidSummary, 0); }, true},
      {"two volumes far apart",
       [&] {
         // The tenth and the second ask change under one notice, with untouched rows between them,
         // so both places have to be redrawn.
         CQuoteStore::SetField(kOnEight, volume(false, 10), 71);
         CQuoteStore::SetField(kOnEight, volume(false, 2), 91);
       },
       true},
      {"a new reference price", [&] { Set(kOnEight, kFieldReference, 58500); }, false},
      {"trading halted", [&] { CQuoteStore::SetField(kOnEight, kBoardFieldStatus, '1'); }, false},
      {"a line scrolled",
       [&] { board->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(bar)); }, false},
      {"a volume after the scroll", [&] { CQuoteStore::SetField(kOnEight, volume(true, 5), 5); }, true},
      {"two columns", [&] { Press(board); }, false},
      {"a bid's volume in two columns", [&] { CQuoteStore::SetField(kOnEight, volume(true, 2), 222); }, true},
  };
  board->OnPaneRefresh();
  const std::vector<COLORREF> first = Picture(board);
  ASSERT_FALSE(first.empty());
  // Compares with a flat picture in the colour of the first pixel. Without this, two blank
  // pictures would agree in every case below.
  EXPECT_GT(Differing(first, std::vector<COLORREF>(first.size(), first.front())), 0u) << "the board draws something";
  for (const auto& row : rows) {
    row.change();
    notify();
    const std::vector<COLORREF> changed = Picture(board);
    // The steps, rows and cells are read now, while they still describe the drawing that followed
    // the change; the refresh and the second picture replace them.
    const size_t steps = board->GetStepsDrawn();
    const std::vector<int> drawnRows = board->GetDrawnRows();
    const auto clickable = board->GetClickableCells();
    // A repaint of everything: the pane's refresh.
    board->OnPaneRefresh();
    const std::vector<COLORREF> whole = Picture(board);
    EXPECT_EQ(Differing(changed, whole), 0u) << row.what;
    // A row draws four steps or more (a label, a price, a volume, marks): a change in part draws fewer than
    // two steps a row.
    if (row.inPart) {
      // With fifteen rows drawn this means fewer than 30 steps, where drawing them all would take
      // 60 or more.
      EXPECT_LT(steps, 2 * drawnRows.size()) << row.what;
    }
    // The records must match as well as the pixels: a partial drawing has to leave the full list
    // of rows and clickable cells, not just those it touched.
    EXPECT_EQ(drawnRows, board->GetDrawnRows()) << row.what;
    EXPECT_EQ(clickable, board->GetClickableCells()) << row.what;
  }
}

TEST_F(TenLevelBoardTest, TheBarBoardDrawsItsViewsWithBarsWhileVolumesShow) {
  CTickBestBuySellExWnd2* board = HostBars(kFutures);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Kind(board), kExViewSingle);
  EXPECT_TRUE(board->GetViewButton()->IsWindowVisible());
  EXPECT_EQ(board->GetViewTip(), LoadString(kExStrTipView3));
  // The comparison above would also hold if both texts were empty, so the text itself is checked
  // too.
  EXPECT_FALSE(board->GetViewTip().empty());
  board->PaintBoard(&dc);
  EXPECT_TRUE(board->DrewBars());
  // Twelve rows: the ask total, the asks from the fifth to the best, the bids from the best to the
  // fifth, and the bid total.
  std::vector<int> single = {kBoardFieldAskTotal};
  for (int k = kBoardLevels; k >= 1; --k) single.push_back(kFieldBookAskPrice + k - 1);
  for (int k = 1; k <= kBoardLevels; ++k) single.push_back(kFieldBookBidPrice + k - 1);
  single.push_back(kBoardFieldBidTotal);
  EXPECT_EQ(board->GetDrawnRows(), single);
  EXPECT_TRUE(RenderToPng(board, testing::TempDir() + "five-level-bars-single.png"));
  // Two columns: a head row and the five levels.
  Press(board);
  EXPECT_EQ(Kind(board), kExViewDouble);
  EXPECT_EQ(Settings()->GetBestBuySellQdtType(), kExViewDouble);
  EXPECT_EQ(board->GetViewTip(), LoadString(kExStrTipView4));
  board->PaintBoard(&dc);
  EXPECT_TRUE(board->DrewBars());
  // Six entries for six rows: this board records a two-column row once, whereas the ten-level
  // board lists each half by itself.
  const std::vector<int> two = {kBoardFieldBidTotal, 17, 18, 19, 20, 21};
  EXPECT_EQ(board->GetDrawnRows(), two);
  // A symbol type without the board: nothing, and no button.
  AddPageSymbol("IDX1.TW", 1, 2);
  // The symbol changes on the same pane under the same board window, so the button has to be
  // hidden again and not merely never shown. The kind is 0, an answer, and not the -1 of Kind.
  ASSERT_TRUE(Pane()->SetSymbol("IDX1.TW", TRUE, FALSE));
  EXPECT_EQ(Kind(board), 0);
  EXPECT_FALSE(board->GetViewButton()->IsWindowVisible());
}

TEST_F(TenLevelBoardTest, TheBarBoardScrollsTwelveOrFiveAndFitsItsBars) {
  CTickBestBuySellExWnd2* board = HostBars(kFutures, 120);
  ASSERT_NE(board, nullptr);
  SCROLLINFO info;
  board->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nMax, kEx2RangeSingle);
  Press(board);
  board->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nMax, kEx2RangeDouble);
  // Fitting: the bars give up a pixel a side until three gaps, the columns and the prices' room fit.
  board->ResetMeasuredWidths();
  // The order counts: the old widths are cleared, the columns measured and copied, and then the
  // bars measured, which puts their widths into columns 1 and 4.
  board->ResetColumnWidths();
  board->MeasureAndCopyWidths(&dc);
  board->MeasureBarWidths(&dc);
  const int bars = board->m_columns[1];
  ASSERT_GE(bars, kEx2MinBar);
  EXPECT_EQ(board->m_columns[4], bars);
  int sum = 0;
  for (int w : board->m_columns) sum += w;
  // The narrowest width at which the bars keep their full size: all columns with both bars, three
  // gaps and the room for two prices.
  const int fits = sum + 3 * kEx2FirstGap + 2 * kEx2PriceRoom;
  // Both bars shrink together, so a pixel off each frees two. One pixel short costs each bar 1,
  // ten short cost 5, and a width short by more than both bars together leaves them at 0, never
  // below.
  const struct {
    int width;
    int bar;
  } rows[] = {{fits + 30, bars}, {fits, bars}, {fits - 1, bars - 1}, {fits - 10, bars - 5}, {fits - 2 * bars - 4, 0}};
  for (const auto& row : rows) {
    // The fitting changes the column widths in place, so they are measured anew for each width.
    board->ResetColumnWidths();
    board->MeasureAndCopyWidths(&dc);
    board->MeasureBarWidths(&dc);
    int gap = kEx2FirstGap;
    board->FitBarsToWidth(0, 0, row.width, 100, gap);
    EXPECT_EQ(board->m_columns[1], row.bar) << row.width;
    EXPECT_EQ(board->m_columns[4], row.bar) << row.width;
    if (row.bar == bars) {
      // Spare room is shared among the three gaps: at the exact fit the gap stays kEx2FirstGap,
      // and 30 pixels more make it 10 wider. Only unshrunk bars are checked, since sum holds their
      // full widths.
      EXPECT_EQ(gap, (row.width - sum - 2 * kEx2PriceRoom) / 3) << row.width;
    }
  }
}

TEST_F(TenLevelBoardTest, WithoutVolumeTheBarBoardDrawsTextsAndItsVolumeColumnsNeverNarrow) {
  // Six-digit volumes are stored before the board is hosted, so its volume columns start out wide.
  for (int k = 0; k < kBoardLevels; ++k) {
    CQuoteStore::SetField(kFutures, kFieldBookBidVolume + k, 123456 + k);
    CQuoteStore::SetField(kFutures, kFieldBookAskVolume + k, 654321 + k);
  }
  CTickBestBuySellExWnd2* board = HostBars(kFutures);
  ASSERT_NE(board, nullptr);
  board->PaintBoard(&dc);
  ASSERT_TRUE(board->DrewBars());
  // Kept as the yardstick for the rest of the test: later volumes of 0 and 1 need less room, yet
  // the width must stay.
  const int widest = board->GetLargestVolumeWidth();
  EXPECT_GT(widest, 0);
  for (int k = 0; k < kBoardLevels; ++k) {
    CQuoteStore::SetField(kFutures, kFieldBookBidVolume + k, 0);
    CQuoteStore::SetField(kFutures, kFieldBookAskVolume + k, 0);
  }
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kFutures));
  board->PaintBoard(&dc);
  EXPECT_FALSE(board->DrewBars());
  // Losing the bars costs no rows: five levels a side and the two totals still make twelve.
  EXPECT_EQ(board->GetDrawnRows().size(), 2u * kBoardLevels + 2);
  EXPECT_EQ(board->GetLargestVolumeWidth(), widest);
  // Small volumes again: bars, in columns as wide as before.
  for (int k = 0; k < kBoardLevels; ++k) CQuoteStore::SetField(kFutures, kFieldBookBidVolume + k, 1);
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kFutures));
  board->PaintBoard(&dc);
  // Only the bids have volume again, the asks staying at 0, and volume on one side is enough for
  // the bars.
  EXPECT_TRUE(board->DrewBars());
  // Columns 0 and 5, the outermost, hold the volumes; both keep the six-digit width though the
  // largest volume is now 1.
  EXPECT_EQ(board->m_columns[0], widest);
  EXPECT_EQ(board->m_columns[5], widest);
  EXPECT_EQ(board->GetLargestVolumeWidth(), widest);
}

}  // namespace tenlevel_tests
