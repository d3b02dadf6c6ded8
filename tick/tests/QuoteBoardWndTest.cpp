// The quote board in a tick pane on a real page (offscreen): it replaces its kind's placeholder, paints the
// items of its symbol, grows its minute flow from the pane's notifications and switches its market view.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "data/MarketFeed.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "tick/tests/TickPageTestBase.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/OddLotBoard.h"
#include "tick/QuoteBoardFlow.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/tests/QuoteBoardTrades.h"

namespace {

constexpr const char* kBoardStock = "2330.TW";
constexpr const char* kBoardOtherStock = "2317.TW";
constexpr const char* kBoardIndex = "TSE.TW";
constexpr const char* kBoardNoBoard = "0050X.TW";

class QuoteBoardWndTest : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    AddBoardSymbol(kBoardStock, 1, 1);
    AddBoardSymbol(kBoardOtherStock, 1, 1);
    AddBoardSymbol(kBoardIndex, 1, 2);
    AddBoardSymbol(kBoardNoBoard, 1, 5);
  }
  static void AddBoardSymbol(const std::string& id, int exchange, int type) {
    AddPageSymbol(id, exchange, type);
    const struct {
      int field, value;
      const char* text;
    } fields[] = {{6, 5000, "50.00"}, {10, 5500, "55.00"}, {11, 4500, "45.00"}, {48, 5100, "51.00"},
                  {8, 5000, "50.00"}, {9, 5200, "52.00"},  {14, 300, "300"},    {15, 200, "200"},
                  {78, 100, "1.00"},  {79, 200, "2.00%"},  {80, 6000, "60.00%"}, {17, 5090, "50.90"},
                  {27, 5100, "51.00"}, {22, 40, "40"},     {32, 25, "25"},      {40, 1200, "1200"},
                  {42, 900, "900"}, {128, 1000, "1000"}, {13, 5000, "5000"}};
    for (const auto& f : fields) CQuoteStore::SetField(id, f.field, f.value, f.text);
  }
  void OpenBoard(const std::string& symbol) {
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(4);
      data->SetRotatePaneID({3, 5, 6});
      data->SetSubchart(5);
    });
  }
  CTickPaneWnd* Pane() const { return dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane()); }
  CTickQuoteWnd* Board() const { return dynamic_cast<CTickQuoteWnd*>(Pane()->GetChild(kTickKindQuote)); }
  // Paints the board by rendering its picture into the test's temporary folder.
  void Paint(const std::string& name) {
    Board()->MoveWindow(0, 0, 420, 460);
    ASSERT_TRUE(RenderToPng(Board(), (std::filesystem::path(::testing::TempDir()) / name).string()));
  }
  std::vector<int> DrawnItems() const {
    std::vector<int> items;
    for (const auto& [rect, item] : Board()->GetClickAreas()) items.push_back(item);
    return items;
  }
};

TEST_F(QuoteBoardWndTest, TakesTheQuoteKindAndPaintsOnlyBoardsOfItsTypes) {
  OpenBoard(kBoardStock);
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(Pane()->GetPlaceKind(1), kTickKindQuote);
  Paint("vk_quote_board_stock.png");
  // A listed stock: the fixed list of display type 4 and the five levels.
  const std::vector<int> items = DrawnItems();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front(), 48);
  for (int item : {158, 206, 106, 17, 22, 27, 32, 107})
    EXPECT_NE(std::find(items.begin(), items.end(), item), items.end()) << item;
  // Every paint starts its clickable areas afresh, in a window or on another device context.
  CDC other;
  other.CreateCompatibleDC(nullptr);
  Board()->DrawBackground(&other, 1);
  Board()->DrawBackground(&other, 1);
  EXPECT_EQ(DrawnItems(), items);
  const auto& areas = Board()->GetClickAreas();
  EXPECT_EQ(Board()->HitTestItem(areas.front().first.CenterPoint()), 48);
  EXPECT_EQ(Board()->HitTestItem(CPoint(-5, -5)), 0);
  page->DestroyWindow();

  // Type 5 has no board: only the background is painted, no value anywhere.
  OpenBoard(kBoardNoBoard);
  Paint("vk_quote_board_none.png");
  EXPECT_TRUE(DrawnItems().empty());
}

TEST_F(QuoteBoardWndTest, OwnTradesGrowTheFlowAndOtherSymbolsLeaveItAlone) {
  const int nine = 9 * 3600;
  CQuoteStore::AddTick(kBoardStock, 1, QuoteBoardTrade(nine + 1, 5100, 10, 1));
  OpenBoard(kBoardStock);
  CTickQuoteWnd* board = Board();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->GetFlow().GetRecords().size(), 1u);
  EXPECT_EQ(board->GetFlowValues().day1, 300);
  EXPECT_EQ(board->GetFlowValues().recent1, 10);

  // Another symbol trades: the pane does not concern the board, whose flow stays as it was.
  CQuoteStore::AddTick(kBoardOtherStock, 1, QuoteBoardTrade(nine + 70, 5000, 99, 2));
  CQuoteStore::AddTick(kBoardStock, 1, QuoteBoardTrade(nine + 75, 5150, 4, 2));
  const int repaints = board->GetRepaintRequests();
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kBoardOtherStock));
  EXPECT_EQ(board->GetFlow().GetRecords().size(), 1u);
  EXPECT_EQ(board->GetRepaintRequests(), repaints);

  // Its own trade: the new minute joins the flow from the newest record on, and the board repaints.
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kBoardStock));
  ASSERT_EQ(board->GetFlow().GetRecords().size(), 2u);
  EXPECT_EQ(board->GetFlow().GetRecords()[1].first, 1);
  EXPECT_EQ(board->GetFlowValues().recent2, 4);
  EXPECT_GT(board->GetRepaintRequests(), repaints);
}

TEST_F(QuoteBoardWndTest, ExcludedTicksOfSeries28StayOutOfTheFlow) {
  const int nine = 9 * 3600;
  CQuoteStore::AddTick(kBoardStock, 1, QuoteBoardTrade(nine + 1, 5100, 10, 1));
  CQuoteStore::AddTick(kBoardStock, 1, QuoteBoardTrade(nine + 2, 5100, 50, 1));
  QuoteFields mark;
  mark[kTickFieldMark].text = LoadString(kQuoteStrExcludedTick);
  mark[kTickFieldMark].hasText = true;
  mark[kTickFieldMarkIndex].number = 1;
  CQuoteStore::AddTick(kBoardStock, kQuoteFreqExcluded, mark);
  OpenBoard(kBoardStock);
  ASSERT_EQ(Board()->GetFlow().GetRecords().size(), 1u);
  EXPECT_EQ(Board()->GetFlow().GetRecords()[0].amount, 10);
  EXPECT_EQ(Board()->GetExcludedTicks(), (std::set<int>{1}));
}

TEST_F(QuoteBoardWndTest, IndexShowsMarketViewButtonsThatSwitchAndStoreTheView) {
  OpenBoard(kBoardIndex);
  CTickQuoteWnd* board = Board();
  ASSERT_NE(board, nullptr);
  Paint("vk_quote_board_index.png");
  ASSERT_NE(board->GetMarketButton(1), nullptr);
  EXPECT_TRUE(board->GetMarketButton(1)->IsWindowVisible());
  EXPECT_TRUE(board->GetMarketButton(2)->IsWindowVisible());
  CTickModeData* data = Pane()->GetTickModeData();
  const int view = board->GetItems().GetMarketView();
  const UINT other = view == 1 ? kQuoteCmdMarketView2 : kQuoteCmdMarketView1;
  // The checked button changes nothing; the other switches the view and stores it in the settings.
  board->SendMessage(WM_COMMAND, view == 1 ? kQuoteCmdMarketView1 : kQuoteCmdMarketView2, 0);
  EXPECT_EQ(board->GetItems().GetMarketView(), view);
  board->SendMessage(WM_COMMAND, other, 0);
  EXPECT_EQ(board->GetItems().GetMarketView(), 3 - view);
  EXPECT_EQ(data->GetTSEMarket(), 3 - view);
  EXPECT_EQ(board->GetMarketButton(3 - view)->GetState(), 1);
  EXPECT_EQ(board->GetMarketButton(view)->GetState(), 0);
  // The lower part of an index lists the bid/ask counts under the buttons.
  const std::vector<int> items = DrawnItems();
  EXPECT_NE(std::find(items.begin(), items.end(), 115), items.end());
  page->DestroyWindow();

  // A listed stock never shows them.
  OpenBoard(kBoardStock);
  Paint("vk_quote_board_stock2.png");
  CKVTwoStateBtn* button = Board()->GetMarketButton(1);
  EXPECT_TRUE(button == nullptr || !button->IsWindowVisible());
}

// End to end on the simulated market: the feed puts the trades into the store, the pane relays the notification
// and the board's flow and bar follow the day's trades, repainting each time.
TEST_F(QuoteBoardWndTest, SimulatedTradesReachTheBoardThroughThePane) {
  HQTestReset(7);
  CQuoteStore::Clear();
  ASSERT_TRUE(LoadMarketSymbols(stockMgr));
  HQTestAdvance(5 * 60000);
  ASSERT_TRUE(ApplyMarketQuote(kBoardStock));
  OpenBoard(kBoardStock);
  CTickQuoteWnd* board = Board();
  ASSERT_NE(board, nullptr);
  const size_t before = board->GetFlow().GetRecords().size();
  ASSERT_GT(before, 0u);
  int repaints = board->GetRepaintRequests();
  for (int step = 0; step < 4; ++step) {
    HQTestAdvance(3 * 60000);
    ASSERT_TRUE(ApplyMarketQuote(kBoardStock));
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kBoardStock));
    EXPECT_GT(board->GetRepaintRequests(), repaints) << step;
    repaints = board->GetRepaintRequests();
  }
  std::vector<QuoteFields> trades;
  ASSERT_TRUE(CQuoteStore::GetTicks(kBoardStock, 1, trades));
  // The flow covers every trade of the day but the opening auction's, which series 28 marks.
  EXPECT_GT(board->GetFlow().GetRecords().size(), before);
  EXPECT_EQ(board->GetFlow().GetEndIndex(), static_cast<int>(trades.size()));
  EXPECT_EQ(board->GetExcludedTicks(), (std::set<int>{0}));
  const QuoteFlowValues values = board->GetFlowValues();
  EXPECT_EQ(values.day1, CQuoteStore::Find(kBoardStock)->fields.at(14).number);
  EXPECT_GT(values.recent1 + values.recent2, 0);
  Paint("vk_quote_board_simulated.png");
  EXPECT_FALSE(DrawnItems().empty());
  HQTestReset(7);
}

// What a board shows of the simulated day: the trades its key holds, its minute flow and the bar's amounts.
struct QuoteBoardDay {
  std::vector<std::vector<int>> trades;
  std::vector<QuoteMinuteRecord> records;
  QuoteFlowValues values;
  bool operator==(const QuoteBoardDay&) const = default;
};

QuoteBoardDay BoardDayOf(const CTickQuoteWnd& board) {
  QuoteBoardDay day;
  const CStockKey* key = board.GetStockKey();
  std::string text;
  for (int i = 0; key != nullptr && i < key->GetTickCurrentIndex(kTickFreqTrade); ++i) {
    std::vector<int> trade;
    for (int field : {47, 48, 51, 53}) trade.push_back(key->GetTickFieldString(kTickFreqTrade, i, field, text));
    day.trades.push_back(std::move(trade));
  }
  day.records = board.GetFlow().GetRecords();
  day.values = board.GetFlowValues();
  return day;
}

// The same simulated day reaches an open board trade by trade (each tick or quote notification carrying the few
// new ones) or all at once when the board opens: the key's series, the flow and the bar come out the same.
class QuoteBoardChunkTest : public QuoteBoardWndTest, public testing::WithParamInterface<int> {};

TEST_P(QuoteBoardChunkTest, TradesOneNotificationAtATimeGiveWhatTheWholeDayGives) {
  constexpr int kSteps = 400;
  constexpr int kStepMs = 1500;  // a trade or two a step
  const auto startDay = [&] {
    HQTestReset(11);
    CQuoteStore::Clear();
    ASSERT_TRUE(LoadMarketSymbols(stockMgr));
    HQTestAdvance(60000);
    ASSERT_TRUE(ApplyMarketQuote(kBoardStock));
  };
  startDay();
  OpenBoard(kBoardStock);
  ASSERT_NE(Board(), nullptr);
  for (int step = 0; step < kSteps; ++step) {
    HQTestAdvance(kStepMs);
    ASSERT_TRUE(ApplyMarketQuote(kBoardStock));
    int count = 0;
    ASSERT_TRUE(CQuoteStore::GetTickCount(kBoardStock, kTickFreqTrade, count));
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, GetParam(), reinterpret_cast<LPARAM>(kBoardStock));
    ASSERT_EQ(Board()->GetStockKey()->GetTickCurrentIndex(kTickFreqTrade), count) << step;
  }
  const QuoteBoardDay oneByOne = BoardDayOf(*Board());
  ASSERT_GT(oneByOne.trades.size(), 100u);
  ASSERT_GT(oneByOne.records.size(), 5u);
  page->DestroyWindow();

  startDay();
  HQTestAdvance(kSteps * kStepMs);
  ASSERT_TRUE(ApplyMarketQuote(kBoardStock));
  OpenBoard(kBoardStock);
  ASSERT_NE(Board(), nullptr);
  const QuoteBoardDay whole = BoardDayOf(*Board());
  EXPECT_EQ(whole.trades, oneByOne.trades);
  EXPECT_EQ(whole.records, oneByOne.records);
  EXPECT_EQ(whole.values, oneByOne.values);
  HQTestReset(7);
}

INSTANTIATE_TEST_SUITE_P(TickAndQuote, QuoteBoardChunkTest, testing::Values(kHqsTick, kHqsQuote));

// The odd-lot board: its two titled sections for a listed stock, its own captions and price colours, and
// nothing for symbols of other types.
TEST_F(QuoteBoardWndTest, OddLotBoardShowsItsTwoSectionsForListedStocksOnly) {
  for (const auto& [field, value] : {std::pair{228, 5500}, {226, 5000}, {227, 0}, {229, 12}, {16, 345}})
    CQuoteStore::SetField(kBoardStock, field, value, std::to_string(value));
  // A page whose variable place shows the odd-lot board.
  const auto openOddLot = [this](const char* symbol) {
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(4);
      data->SetRotatePaneID({31});
      data->SetSubchart(31);
    });
    return dynamic_cast<CTickOddLotTradeWnd*>(Pane()->GetChild(kTickKindOddLot));
  };
  auto* board = openOddLot(kBoardStock);
  ASSERT_NE(board, nullptr);
  board->MoveWindow(0, 0, 420, 300);
  ASSERT_TRUE(RenderToPng(board, (std::filesystem::path(::testing::TempDir()) / "vk_oddlot_board.png").string()));
  std::vector<int> items;
  for (const auto& [rect, item] : board->GetClickAreas()) items.push_back(item);
  EXPECT_EQ(items, (std::vector<int>{228, 226, 229, 227, 16}));

  CStockKey* key = Pane()->GetStockKey();
  CQuoteBoardModel& model = board->GetItems();
  EXPECT_EQ(model.GetItemCaption(key, 228), LoadString(39401));
  EXPECT_EQ(model.GetItemCaption(key, 48), "");
  const struct {
    int item, colour, back;
    const char* text;
  } cases[] = {{228, 347, 31, "5500"}, {226, 27, 20, "5000"}, {227, 27, 20, "--"}, {229, 27, 20, "12"},
               {16, 27, 20, "345"},    {48, 27, 20, ""}};
  for (const auto& c : cases) {
    std::string text;
    const QuoteItemColors colours = model.GetItemColors(key, nullptr, c.item, text);
    EXPECT_EQ(colours.textIndex, c.colour) << c.item;
    EXPECT_EQ(colours.backIndex, c.back) << c.item;
    EXPECT_EQ(text, c.text) << c.item;
  }
  // The board's own table: row 1 is the odd-lot row, 217 gives way to 66.
  EXPECT_EQ(model.GetUpperItems(1), (std::vector<int>{48, 78, 49, 47, 51, 79, 50, 0}));
  EXPECT_EQ(model.GetUpperItems(8)[3], 66);
  page->DestroyWindow();

  // An index has a board but no odd-lot sections.
  board = openOddLot(kBoardIndex);
  ASSERT_NE(board, nullptr);
  board->MoveWindow(0, 0, 420, 300);
  ASSERT_TRUE(RenderToPng(board, (std::filesystem::path(::testing::TempDir()) / "vk_oddlot_index.png").string()));
  EXPECT_TRUE(board->GetClickAreas().empty());
}

}  // namespace

namespace {

TEST_F(QuoteBoardWndTest, ADoubleClickedValueHandsItsPriceOnAndTheCursorAsksFirst) {
  OpenBoard(kBoardStock);
  Paint("vk_quote_board_click.png");
  CPoint bid;
  for (const auto& [rect, item] : Board()->GetClickAreas())
    if (item == 17) bid = rect.CenterPoint();
  ASSERT_NE(bid, CPoint());
  page->synced.clear();
  // The order panes refuse it: the price was offered, the page's other panes keep their symbol.
  main.acceptPrice = FALSE;
  Board()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(bid.x, bid.y));
  EXPECT_EQ(main.prices, (std::vector<std::vector<int>>{{17, FALSE, -1}}));
  EXPECT_TRUE(page->synced.empty());
  // They take it: the symbol follows to the page.
  main.acceptPrice = TRUE;
  Board()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(bid.x, bid.y));
  EXPECT_EQ(page->synced, (std::vector<std::string>{kBoardStock}));
  // Off every value only the base handling runs.
  main.prices.clear();
  Board()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(-3, -3));
  EXPECT_TRUE(main.prices.empty());
  // The cursor over the value asks the order panes in test mode.
  CPoint screen = bid;
  ASSERT_TRUE(ClientToScreen(Board()->GetSafeHwnd(), &screen));
  ASSERT_TRUE(SetCursorPos(screen.x, screen.y));
  EXPECT_EQ(Board()->SendMessage(WM_SETCURSOR, 0, 0), TRUE);
  EXPECT_EQ(main.prices, (std::vector<std::vector<int>>{{17, TRUE, -1}}));
}

}  // namespace

namespace {

// The board painted into a bitmap of its client size, for its pixels to be read.
class QuoteBoardTableTest : public QuoteBoardWndTest {
 protected:
  void PaintInto(int width, int height) {
    Board()->MoveWindow(0, 0, width, height);
    dc.CreateCompatibleDC(nullptr);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, width, height));
    dc.SelectObject(&bitmap);
    Board()->DrawBackground(&dc, 1);
  }
  CRect Area(int item) const {
    for (const auto& [rect, shown] : Board()->GetClickAreas())
      if (shown == item) return rect;
    return CRect();
  }
  // Pixels of a colour-set colour inside a rectangle.
  int CountColour(const CRect& rect, int colour) {
    const COLORREF wanted = Board()->GetColorSet()->GetColor(colour);
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) count += dc.GetPixel(x, y) == wanted ? 1 : 0;
    return count;
  }
  CDC dc;
  CBitmap bitmap;
};

TEST_F(QuoteBoardTableTest, TheBestBidCaptionCarriesTheDirectionOfField12) {
  const struct {
    int direction, up, down;  // pixels expected: > 0 or 0
  } cases[] = {{50, 1, 0}, {49, 0, 1}, {48, 0, 0}};
  for (const auto& c : cases) {
    CQuoteStore::SetField(kBoardStock, kFieldPhase, c.direction);
    OpenBoard(kBoardStock);
    PaintInto(420, 460);
    // The header row over the first level's bid and ask prices.
    const CRect bid = Area(kQuoteItemBestBid), ask = Area(kQuoteItemBestAsk);
    ASSERT_FALSE(bid.IsRectEmpty());
    const CRect header(bid.left, bid.top - bid.Height(), ask.right, bid.top);
    EXPECT_EQ(CountColour(header, kQuoteColorUp) > 0, c.up > 0) << c.direction;
    EXPECT_EQ(CountColour(header, kQuoteColorDown) > 0, c.down > 0) << c.direction;
    page->DestroyWindow();
  }
}

TEST_F(QuoteBoardTableTest, BarColumnsStandBetweenVolumesAndPricesOnlyWhenWideEnough) {
  OpenBoard(kBoardStock);
  const struct {
    int width;
    bool bars;
  } cases[] = {{420, true}, {200, false}};
  for (const auto& c : cases) {
    PaintInto(c.width, 460);
    const CRect volume = Area(22), price = Area(kQuoteItemBestBid);
    ASSERT_FALSE(volume.IsRectEmpty()) << c.width;
    // A bar column is at least 20 pixels wide; without bars the price follows the volume after one gap.
    EXPECT_EQ(price.left - volume.right >= kQuoteTableMinBar + kQuoteCellGap, c.bars) << c.width;
    EXPECT_EQ(CountColour(CRect(volume.right, volume.top, price.left, volume.bottom), 307) > 0, c.bars) << c.width;
  }
}

}  // namespace

namespace {

constexpr const char* kBoardInfoSymbol = "9999X.TW";

QuoteFields BoardInfoRecord(const std::string& code, int amount, int side, int price) {
  QuoteFields tick;
  tick[kInfoTickFieldBroker].text = code;
  tick[kInfoTickFieldBroker].hasText = true;
  tick[kInfoTickFieldAmount].number = amount;
  tick[kQuoteInfoFieldSide].number = side;
  tick[kFieldLast].number = price;
  return tick;
}

TEST_F(QuoteBoardWndTest, Type27KeepsTwentyBrokersASideNamedAndShowsThemUnderTheUpperPart) {
  AddBoardSymbol(kBoardInfoSymbol, 1, kQuoteInfoLineSymbolType);
  CStockKey::SetInfoArray(kQuoteInfoKindLines, {{"1020", "合庫證券台北"}, {"9800", "元大"}});
  // 21 bid records (one too many) and one ask record.
  for (int i = 0; i < kQuoteInfoRecords + 1; ++i)
    CQuoteStore::AddTick(kBoardInfoSymbol, kQuoteFreqInfo,
                         BoardInfoRecord(i == 0 ? "1020" : std::to_string(2000 + i), 100 + i, kQuoteInfoBidSide, 5100));
  CQuoteStore::AddTick(kBoardInfoSymbol, kQuoteFreqInfo, BoardInfoRecord("9800", 70, 49, 5000));
  OpenBoard(kBoardInfoSymbol);
  ASSERT_NE(Board(), nullptr);
  const auto bids = Board()->GetInfoRecords(0);
  const auto asks = Board()->GetInfoRecords(1);
  ASSERT_EQ(bids.size(), static_cast<size_t>(kQuoteInfoRecords));
  EXPECT_EQ(bids[0]->GetCode(), "1020");
  EXPECT_EQ(bids[0]->GetName(), "合庫證券台北");
  EXPECT_EQ(bids[0]->GetShortName(), "合庫證券");
  EXPECT_EQ(bids[0]->GetValue(), 100);
  EXPECT_EQ(bids[19]->GetCode(), "2019");
  EXPECT_EQ(bids[1]->GetName(), "2001") << "without a table entry the code names the broker";
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0]->GetName(), "元大");
  EXPECT_EQ(asks[0]->GetPrice(), 5000);
  EXPECT_TRUE(Board()->GetInfoRecords(2).empty());

  // A new record arrives with the symbol's trade notice.
  CQuoteStore::AddTick(kBoardInfoSymbol, kQuoteFreqInfo, BoardInfoRecord("9800", 30, 49, 5050));
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kBoardInfoSymbol));
  EXPECT_EQ(Board()->GetInfoRecords(1).size(), 2u);
  Paint("vk_quote_board_type27.png");
  CStockKey::SetInfoArray(kQuoteInfoKindLines, {});
}

}  // namespace

namespace {

TEST_F(QuoteBoardWndTest, WidthsMeasuredBeforeTheQuoteArrivesAreMeasuredAgainOnceItIs) {
  constexpr const char* kLate = "1590.TW";
  AddPageSymbol(kLate, 1, 1);
  OpenBoard(kLate);
  const auto lastPriceWidth = [&] {
    for (const auto& [rect, item] : Board()->GetClickAreas())
      if (item == 48) return rect.Width();
    return 0;
  };
  Paint("vk_quote_board_late_empty.png");
  const int before = lastPriceWidth();
  ASSERT_GT(before, 0);
  // The quote arrives with a long last price; the same size, so only its arrival can widen the value column.
  CQuoteStore::SetField(kLate, 6, 123450000, "1234500.00");
  CQuoteStore::SetField(kLate, 48, 123456789, "1234567.89");
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kLate));
  Paint("vk_quote_board_late.png");
  EXPECT_GT(lastPriceWidth(), before);
}

}  // namespace

namespace {

// The market goes on after the widths were measured: a value grown past its column (the day's volume, the last
// price with a mark it had not) widens the column at the next paint instead of staying cut short.
TEST_F(QuoteBoardWndTest, AValueThatOutgrowsItsColumnWidensItAtTheNextPaint) {
  OpenBoard(kBoardStock);
  const auto outerVolumeWidth = [&] {
    for (const auto& [rect, item] : Board()->GetClickAreas())
      if (item == 14) return rect.Width();
    return 0;
  };
  Paint("vk_quote_board_short.png");
  const int before = outerVolumeWidth();
  ASSERT_GT(before, 0);
  CQuoteStore::SetField(kBoardStock, 14, 1234567890, "1234567890");
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kBoardStock));
  Paint("vk_quote_board_grown.png");
  Paint("vk_quote_board_grown_again.png");
  EXPECT_GT(outerVolumeWidth(), before);
  // Painted again with nothing grown, the widths stay.
  const int grown = outerVolumeWidth();
  Paint("vk_quote_board_same.png");
  EXPECT_EQ(outerVolumeWidth(), grown);
}

}  // namespace
