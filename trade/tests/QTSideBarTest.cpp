// The quick-trade side bars as windows over the trade library's key pool and the stock manager's lists: the
// futures and options bar's tables follow the traded kind, its order counts, open position, average cost and
// floating profit come from the records and the quotes, a restored trade connection puts up the warning button,
// its default products are the near-month futures and the at-the-money option of the market's option group;
// the stock bar keeps only the first four order rows for good once a stock came and shows the holdings; the
// tables' rows are as high as their cells' fonts and their cells take the trade colours of their roles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeColors.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Wnd.h"
#include "trade/quicktrade/CustomButton4.h"
#include "trade/quicktrade/CustomRecordItem4.h"
#include "trade/quicktrade/QTPaintMgr4.h"
#include "trade/quicktrade/QTSideBar4.h"
#include "trade/quicktrade/QTSideBar4Stk.h"
#include "trade/quicktrade/QTSideBarIds4.h"
#include "trade/quicktrade/QTSideTable4.h"

namespace qt_side_bar_test {

// The option's strike matters to the default-products test: with the index at 17258 the bar must
// pick this 17200 option although 17300 is nearer, so the strike comes from rounding down to the
// hundred.
constexpr const char* kFutures = "TXF00.TF";
constexpr const char* kOption = "TXO17200L6.TF";
constexpr const char* kStock = "2330.TW";
// Symbol types of the quote library the trade kinds come from.
constexpr int kStockType = kDealSymbolTypeStock;
constexpr int kFuturesType = kDealSymbolTypeFutures;
constexpr int kOptionType = kDealSymbolTypeOption;

// Each test gets a freshly filled quote store, both managers and a visible host window. The stores
// and managers are global, so a test that changes one of them relies on TearDown to empty it
// again. The bar is a local of the test body and is therefore gone before TearDown runs.
class QTSideBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The string table comes first because captions are compared through LoadString. A failed
    // ASSERT here skips the test body, but TearDown still runs.
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CQuoteStore::Clear();
    int serial = 1;
    // The read name is the form in which the default product list reports a symbol: FITXN*1.TF is
    // held under its own id but listed as FITXN01.TF. An empty read name leaves the id itself, as
    // the options in the expected list show.
    const struct {
      const char* id;
      int type;
      const char* read;
    } symbols[] = {{kFutures, kFuturesType, ""},      {"FITXN*1.TF", kFuturesType, "FITXN01.TF"},
                   {"FITE*1.TF", kFuturesType, "FITE01.TF"}, {"FIMTXN*1.TF", kFuturesType, "FIMTXN01.TF"},
                   {"TXO00.TF", kOptionType, ""},    {"TXO17100L6.TF", kOptionType, ""},
                   {kOption, kOptionType, ""},       {"TXO17300L6.TF", kOptionType, ""},
                   {kStock, kStockType, ""},         {"2317.TW", kStockType, ""}};
    for (const auto& s : symbols) {
      CStockAttr attr(s.id, 1, s.type);
      attr.SetReadID(s.read);
      CQuoteStore::AddSymbol(SymbolRecord::Make(serial++, s.id, s.id, s.id, 1), attr);
    }
    CreateStockMgr();
    ASSERT_NE(g_pStockMgr, nullptr);
    // The manager has to exist, be created and be initialised, in that order, before the key pool
    // is started on the next lines.
    ASSERT_TRUE(g_pStockMgr->Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(g_pStockMgr->Init());
    stocks = StartStockMgr2();
    ASSERT_NE(stocks, nullptr);
    // The host is made visible because window visibility, by the Win32 rule, also depends on the
    // parent. Under a hidden host the IsWindowVisible checks on the bar's children would fail.
    ASSERT_TRUE(host.Create("SideBarHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 700), nullptr, 0));
  }
  // Takes things down in the reverse order of SetUp: the window first, then the key pool, then the
  // stock manager, and the string table last.
  void TearDown() override {
    host.DestroyWindow();
    StopStockMgr2();
    DestroyStockMgr();
    // The multiplier table is static and filled by the profit test, so it is emptied here to keep
    // its rows out of the next test.
    CStockKey::SetInfoArray(kInfoMultipliers, {});
    CQuoteStore::Clear();
    kvRCFileFini();
  }
  // Returns null when the window cannot be created, so each caller asserts on the result before
  // using it. The caller owns the bar, and the 260 by 650 place fits inside the 300 by 700 host.
  template <typename Bar>
  std::unique_ptr<Bar> MakeBar() {
    auto bar = std::make_unique<Bar>();
    if (!bar->Create(&host, 2)) return nullptr;
    bar->MoveWindow(CRect(0, 0, 260, 650));
    return bar;
  }
  // Sets only the fields that tell the records apart. Filled and cancelled quantities and the
  // status keep COrder's defaults until a test changes them.
  static COrder Record(const char* symbol, char side, int quantity, double price, int flag) {
    COrder record;
    record.symbolId = symbol;
    record.side = side;
    record.quantity = quantity;
    record.price = price;
    record.flag = flag;
    return record;
  }
  CWnd host;
  // Not owned: StopStockMgr2 ends the manager, and the fixture never deletes this pointer.
  CStockMgr2* stocks = nullptr;
};

// One bar is carried through a chain of symbols, and the pool's reference counts show after each
// change which key it holds. The order of the steps matters, since every check builds on the state
// the previous one left.
TEST_F(QTSideBarTest, TheFuturesBarsTablesFollowTheTradedKindAndItHoldsItsSymbolOnce) {
  auto bar = MakeBar<CQTSideBar4>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->GetReloadButton()->IsWindowVisible());
  EXPECT_FALSE(bar->GetWarningButton()->IsWindowVisible());
  EXPECT_EQ(bar->GetSystemListButton()->GetText(), LoadString(IDS_QTBAR_SYSTEM_LIST) + "1");
  EXPECT_EQ(bar->GetTradeListsButton()->GetText(), LoadString(IDS_QTBAR_TRADE_LISTS));
  // Before the first symbol the order table still has all its rows; choosing a futures symbol
  // below takes one away.
  EXPECT_EQ(bar->GetOrderTable()->GetRowCount(), CQTSideBar4::kOrderRows);
  EXPECT_EQ(bar->GetOrderText(CQTSideBar4::kRowOpen, CQTSideBar4::kColCaption), LoadString(IDS_QTBAR_ROW_OPEN));
  EXPECT_EQ(bar->GetAverageText(), "--");
  EXPECT_EQ(bar->GetAverageTable()->GetHeaderHeight(), 0) << "the lines have no heading";
  CRect line;
  ASSERT_TRUE(bar->GetAverageTable()->GetCellRect(0, 0, &line));
  EXPECT_GT(line.Height(), 0) << "the line's row shows";

  EXPECT_FALSE(bar->SetSymbol("", 0, 0)) << "an empty symbol needs the force flag";
  // The third argument is the force flag. With 0 an unchanged or empty symbol is refused with
  // FALSE, and with 1 an empty symbol is accepted and clears the bar.
  EXPECT_TRUE(bar->SetSymbol(kFutures, 1, 0));
  EXPECT_FALSE(bar->SetSymbol(kFutures, 1, 0)) << "the current symbol";
  // The refused second call must not take another reference, so the count is 1 and not 2.
  EXPECT_EQ(stocks->GetPoolRefCount(kFutures), 1);
  EXPECT_FALSE(bar->IsOrderRowShown(CQTSideBar4::kRowStates)) << "futures hide the failed orders' row";
  EXPECT_EQ(bar->GetOrderTable()->GetRowCount(), CQTSideBar4::kOrderRows - 1);
  EXPECT_TRUE(bar->GetAverageTable()->IsWindowVisible());

  // Kinds within futures and options leave the tables; a stock hides the two lines, an option shows them again
  // and the hidden row stays hidden.
  const struct {
    const char* symbol;
    int kind;
    // Whether the average and profit tables are expected to be visible after the step.
    bool lines;
  } steps[] = {{"FITXN*1.TF", 6, true}, {kStock, 0, false}, {kOption, 2, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.symbol);
    EXPECT_TRUE(bar->SetSymbol(step.symbol, step.kind, 0));
    // Comparing with FALSE turns the BOOL into a bool, so that it can be compared with the
    // expected flag.
    EXPECT_EQ(bar->GetAverageTable()->IsWindowVisible() != FALSE, step.lines);
    EXPECT_EQ(bar->GetProfitTable()->IsWindowVisible() != FALSE, step.lines);
    EXPECT_FALSE(bar->IsOrderRowShown(CQTSideBar4::kRowStates));
    EXPECT_TRUE(bar->IsOrderRowShown(CQTSideBar4::kRowOpen));
  }
  // The futures symbol was replaced in the first step, and the option from the last step is the
  // one reference left.
  EXPECT_EQ(stocks->GetPoolRefCount(kFutures), 0) << "the replaced symbol was given back";
  EXPECT_EQ(stocks->GetPoolRefCount(kOption), 1);
  EXPECT_TRUE(bar->GetRecentList().Entries().empty()) << "no product enters the buttons before the list loaded";

  // Forcing the empty symbol gives the option back without putting another key in its place.
  EXPECT_TRUE(bar->SetSymbol("", 0, 1));
  EXPECT_EQ(stocks->GetPoolRefCount(kOption), 0);
  // Takes a fresh reference, so that the check after DestroyWindow has something to see released.
  EXPECT_TRUE(bar->SetSymbol(kFutures, 1, 0));
  // Only the window goes here; the object lives until the end of the test. The released key is
  // thus the work of the window's destruction and not of the destructor.
  bar->DestroyWindow();
  EXPECT_EQ(stocks->GetPoolRefCount(kFutures), 0) << "destroyed, the bar holds nothing";
}

// Feeds the bar lists of record pointers and reads the cell texts back. In both updates a null
// list is refused with FALSE, while an empty list is valid and resets the figures.
TEST_F(QTSideBarTest, OrderCountsPositionsAndProfitFillTheTables) {
  auto bar = MakeBar<CQTSideBar4>();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->SetSymbol(kFutures, 1, 0));
  EXPECT_FALSE(bar->UpdateOrders(nullptr));
  // The last record has side 'N' and must appear in neither column; counted as a buy, its 9 would
  // turn the ordered 8 into 17.
  std::vector<COrder> orders = {Record(kFutures, 'B', 5, 100, 0), Record(kFutures, 'B', 3, 101, 0),
                                Record(kFutures, 'S', 4, 102, 0), Record(kFutures, 'S', 2, 103, 0),
                                Record(kFutures, 'N', 9, 104, 0)};
  // Buys: 5 + 3 = 8 ordered, 1 cancelled, 2 + 3 = 5 filled, which leaves 8 - 1 - 5 = 2 working.
  // Sells: the order of 4 is untouched and wholly working, and the order with status -7 adds
  // neither its quantity to the ordered row nor its cut to the cancelled row.
  orders[0].cancelled = 1;
  orders[0].filled = 2;
  orders[1].filled = 3;
  orders[3].status = -7;
  orders[3].cancelled = 1;
  std::vector<COrder*> pointers;
  // The addresses are taken once the vector has its final size, because adding an order could move
  // the elements and leave these pointers dangling.
  for (COrder& o : orders) pointers.push_back(&o);
  ASSERT_TRUE(bar->UpdateOrders(&pointers));
  // Rows: ordered, cancelled, working, filled, failed; the -7 sell counts only in the last.
  const char* buy[] = {"8", "1", "2", "5", "0"};
  const char* sell[] = {"4", "0", "4", "0", "1"};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(bar->GetOrderText(r, CQTSideBar4::kColBuy), buy[r]) << r;
    EXPECT_EQ(bar->GetOrderText(r, CQTSideBar4::kColSell), sell[r]) << r;
  }
  // Stays in scope for the whole test, as the position update further down is given the same empty
  // list.
  const std::vector<COrder*> none;
  ASSERT_TRUE(bar->UpdateOrders(&none));
  EXPECT_EQ(bar->GetOrderText(0, CQTSideBar4::kColBuy), "0");

  // Long 2 at 100 and short 1 at 110, both open positions, at 105 with 50 a point: 500 + 250.
  CQuoteStore::SetField(kFutures, kFieldLast, 105, "105");
  // The text matches the key of the multiplier rows set on the next line. Two rows share that key
  // on purpose: with 20 a point the profit would be 200 + 100 = 300, so the expected 750 proves
  // that the row with 50 is used.
  CQuoteStore::SetField(kFutures, 184, 0, "FITXN");
  CStockKey::SetInfoArray(kInfoMultipliers, {{"FITXN", "20", "臺股期貨"}, {"FITXN", "50", "臺股期貨"}});
  // Flag 0x10 marks an open position. The third record carries 0x20 and would raise the long count
  // from 2 to 9 if it were counted.
  std::vector<COrder> positions = {Record(kFutures, 'B', 2, 100.0, 0x10), Record(kFutures, 'S', 1, 110.0, 0x10),
                                   Record(kFutures, 'B', 7, 90.0, 0x20)};
  std::vector<COrder*> held = {&positions[0], &positions[1], &positions[2]};
  ASSERT_TRUE(bar->UpdatePositions(&held));
  EXPECT_EQ(bar->GetOrderText(CQTSideBar4::kRowOpen, CQTSideBar4::kColBuy), "2") << "0x20 is not open";
  EXPECT_EQ(bar->GetOrderText(CQTSideBar4::kRowOpen, CQTSideBar4::kColSell), "1");
  // With longs and shorts held together there is no single average cost, so a fixed text takes the
  // place of a price.
  EXPECT_EQ(bar->GetAverageText(), LoadString(IDS_QTBAR_MIXED)) << "both sides held";
  EXPECT_EQ(bar->GetProfitText(), "750.00") << "the later table entry's multiplier";

  // The price moves: a quote notice of another symbol changes nothing, one of the position's symbol does.
  CQuoteStore::SetField(kFutures, kFieldLast, 106, "106");
  bar->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kOption));
  EXPECT_EQ(bar->GetProfitText(), "750.00");
  // The notice carries the symbol as a pointer in its LPARAM. At 106 the long gains 6 x 2 x 50 =
  // 600 and the short 4 x 1 x 50 = 200.
  bar->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kFutures));
  EXPECT_EQ(bar->GetProfitText(), "800.00") << "600 long, 200 short";

  std::vector<COrder*> longOnly = {&positions[0]};
  // With the short gone one side is left, and the average is a number again.
  ASSERT_TRUE(bar->UpdatePositions(&longOnly));
  EXPECT_EQ(bar->GetAverageText(), "100.00");
  ASSERT_TRUE(bar->UpdatePositions(&none));
  EXPECT_EQ(bar->GetProfitText(), "--");
  EXPECT_FALSE(bar->UpdatePositions(nullptr));
}

// The warning button shows the warning sign and the list buttons their list picture, 15 by 15 before the
// caption; without the pictures in the install folder the captions stand alone.
TEST_F(QTSideBarTest, TheWarningAndListButtonsShowTheirPictures) {
  const struct {
    std::string folder;
    CSize size;
  } cases[] = {{std::string(VK_SOURCE_DIR) + "/res/bitmaps", CSize(kQTBarImageSize, kQTBarImageSize)},
               {std::string(VK_SOURCE_DIR) + "/trade", CSize(0, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    // The folder is set before the bar is made, and each case makes a bar of its own.
    SetResBitmapFolder(c.folder);
    auto bar = MakeBar<CQTSideBar4>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetWarningButton()->GetImageSize(), c.size);
    EXPECT_EQ(bar->GetSystemListButton()->GetImageSize(), c.size);
    EXPECT_EQ(bar->GetTradeListsButton()->GetImageSize(), c.size);
    EXPECT_EQ(bar->GetReloadButton()->GetImageSize(), CSize(0, 0)) << "the reload button is a caption";
    EXPECT_EQ(bar->GetWarningButton()->GetText(), LoadString(IDS_QTBAR_WARNING));
  }
  // TearDown does not touch the bitmap folder, so the test ends its own setting here.
  SetResBitmapFolder(std::string());
}

// The swap needs both the connection notice and state 100. Each is first sent without the other to
// show that neither is enough.
TEST_F(QTSideBarTest, ARestoredTradeConnectionPutsUpTheWarningButton) {
  auto bar = MakeBar<CQTSideBar4>();
  ASSERT_NE(bar, nullptr);
  // The notice may live on the stack because SendMessage returns only after the bar has handled
  // it.
  CMsgSymbol notice(0, 2, "TFX", "key", "", 0);
  notice.SetConnState(99);
  // Right message, wrong state: 99 leaves the reload button up.
  bar->SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_CONN_STATE, reinterpret_cast<LPARAM>(&notice));
  EXPECT_TRUE(bar->GetReloadButton()->IsWindowVisible()) << "another code changes nothing";
  notice.SetConnState(100);
  // Right state, wrong message: a record notice with 100 leaves it up as well.
  bar->SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_RECORD, reinterpret_cast<LPARAM>(&notice));
  EXPECT_TRUE(bar->GetReloadButton()->IsWindowVisible()) << "only the connection notice counts";
  bar->SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_CONN_STATE, reinterpret_cast<LPARAM>(&notice));
  EXPECT_FALSE(bar->GetReloadButton()->IsWindowVisible());
  EXPECT_TRUE(bar->GetWarningButton()->IsWindowVisible());
  EXPECT_EQ(bar->GetWarningButton()->GetColorText(), CQTSideBar4::kWarningTextColor);
  CRect reload;
  CRect warning;
  // The hidden reload button keeps its rectangle, so the two can be compared in screen coordinates
  // for both place and size.
  bar->GetReloadButton()->GetWindowRect(&reload);
  bar->GetWarningButton()->GetWindowRect(&warning);
  EXPECT_EQ(reload, warning) << "the warning takes the reload button's place";
}

// A group notice makes the bar build its product list: first the near-month futures that exist as
// symbols, then one option picked from the market's option group by the last price of TXO00.TF.
TEST_F(QTSideBarTest, TheDefaultProductsAreTheNearFuturesAndTheAtTheMoneyOption) {
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  lists->AddGroup(kGroupNormal, "G00000", "G00001", {kStock});
  lists->AddGroup(kGroupNormal, "G01010", "G11010100", {"FITXN*1.TF"});
  // The strikes are in rising order and the one wanted is in the middle, so a choice that simply
  // took the first or last entry would be noticed.
  lists->AddGroup(kGroupNormal, "G01010", "G11010110", {"TXO17100L6.TF", kOption, "TXO17300L6.TF"});
  // 17258 is cut down to 17200, which is the strike of kOption.
  CQuoteStore::SetField("TXO00.TF", kFieldLast, 17258, "17258");
  auto bar = MakeBar<CQTSideBar4>();
  ASSERT_NE(bar, nullptr);
  bar->SendMessage(WM_HQ_DATA_NOTIFY, kHqsGroup, 0);
  // FITF*1.TF is not a symbol: it is left out.
  const std::vector<std::string> expected = {"FITXN01.TF", "FITE01.TF", "FIMTXN01.TF", kOption};
  EXPECT_EQ(bar->GetProdList(), expected);
  // The pool is asked for the id with the star, not the read name the list shows. TXO00.TF
  // supplies the price but leaves no reference behind.
  EXPECT_EQ(stocks->GetPoolRefCount("FITXN*1.TF"), 1) << "the futures stay held";
  EXPECT_EQ(stocks->GetPoolRefCount("TXO00.TF"), 0);

  // No option of that strike: the group's last one.
  CQuoteStore::SetField("TXO00.TF", kFieldLast, 18012, "18012");
  // A symbol change rebuilds the list just as a group notice does. The rebuild must give the old
  // references back, or the futures' count would grow with each notice.
  bar->SendMessage(WM_HQ_DATA_NOTIFY, kHqsSymbolChange, 0);
  EXPECT_EQ(bar->GetProdList().back(), "TXO17300L6.TF");
  EXPECT_EQ(stocks->GetPoolRefCount("FITXN*1.TF"), 1) << "a rebuilt list holds the futures once";

  // A loaded list keeps the futures and options; twelve become twelve buttons.
  std::vector<std::string> twelve;
  // Only two different symbols fill the twelve places, so the check also shows that loading a list
  // keeps duplicates.
  for (int i = 0; i < 6; ++i) {
    twelve.push_back(kFutures);
    twelve.push_back(kOption);
  }
  // The stock comes last as a thirteenth entry; it must be filtered out and leave button index 12
  // empty.
  twelve.push_back(kStock);
  bar->LoadSymbolList(twelve);
  EXPECT_EQ(bar->GetRecentList().Size(), 12u);
  EXPECT_EQ(bar->GetGridText(11), kOption);
  EXPECT_EQ(bar->GetGridText(12), "");
  bar->DestroyWindow();
  EXPECT_EQ(stocks->GetPoolRefCount("FITXN*1.TF"), 0) << "destroyed, the bar holds none of them";
}

// Follows the stock bar from its first stock to another kind and back over the rows, to tell what
// is merely hidden from what is removed: the average line returns with kind 5, the order rows do
// not.
TEST_F(QTSideBarTest, TheStockBarDropsTheOpenRowsForGoodAndShowsTheHoldings) {
  auto bar = MakeBar<CQTSideBar4Stk>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetTradeListsButton()->GetText(), LoadString(IDS_QTBAR_STOCK_LISTS));
  ASSERT_TRUE(bar->SetSymbol(kStock, 0, 0));
  EXPECT_EQ(bar->GetOrderTable()->GetRowCount(), 4);
  // Reading a cell of a removed row gives an empty text.
  EXPECT_EQ(bar->GetOrderText(CQTSideBar4::kRowOpen, CQTSideBar4::kColCaption), "");
  EXPECT_FALSE(bar->GetAverageTable()->IsWindowVisible());
  const std::vector<COrder*> none;
  // The futures bar accepts the same empty list; here it is refused because there is no row to
  // write to.
  EXPECT_FALSE(bar->UpdatePositions(&none)) << "the open-position row is gone";

  // A stock order of 3000 shares counts 3 lots.
  std::vector<COrder> orders = {Record(kStock, 'B', 3000, 600, 0)};
  std::vector<COrder*> pointers = {&orders[0]};
  ASSERT_TRUE(bar->UpdateOrders(&pointers));
  EXPECT_EQ(bar->GetOrderText(0, CQTSideBar4::kColBuy), "3");

  ASSERT_TRUE(bar->SetSymbol("2317.TW", 5, 0));
  EXPECT_TRUE(bar->GetAverageTable()->IsWindowVisible());
  EXPECT_EQ(bar->GetOrderTable()->GetRowCount(), 4) << "the removed rows stay removed";

  ASSERT_TRUE(bar->UpdateHoldings(3, 0, 12));
  const char* expected[] = {"3", "0", "12"};
  // Each holding takes two cells, the caption at 2p and the value at 2p + 1, so the third value,
  // 12, stands in cell 5.
  for (int p = 0; p < CQTSideBar4Stk::kHoldingPairs; ++p) EXPECT_EQ(bar->GetHoldingText(2 * p + 1), expected[p]);
  EXPECT_EQ(bar->GetHoldingText(0), LoadString(IDS_QTBAR_HOLDING_0));
  EXPECT_FALSE(bar->OnHoldingClick(0, 5)) << "without an owner nothing is handed on";
}

// Needs neither the managers nor symbols, so it runs without the fixture and loads and frees the
// string table itself.
TEST(QTSideBarCellsTest, RowsAreAsHighAsTheirLargestFontAndCellsTakeTheirRolesColours) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CWnd host;
  ASSERT_TRUE(host.Create("CellsHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CQTSideTable4 table;
  ASSERT_TRUE(table.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 150), &host, 11062));
  for (int c = 0; c < 3; ++c) table.AddColumn(std::make_unique<CReportColumn>(c, "c", 50));
  // A row is as high as its largest font plus 5 pixels, and 1 more when horizontal grid lines are
  // on: 15 + 5 + 1 = 21, 15 + 5 = 20 and 9 + 5 + 1 = 15. Heights are negative as in LOGFONT, so
  // the largest font has the smallest number. A zero here means that the cell gets no font of its
  // own.
  const struct {
    LONG heights[3];
    bool grid;
    int expected;
  } rows[] = {{{-12, -15, 0}, true, 21}, {{-12, -15, 0}, false, 20}, {{-9, 0, 0}, true, 15}};
  for (const auto& row : rows) {
    auto record = std::make_unique<CReportRecord>();
    for (LONG height : row.heights) {
      auto cell = std::make_unique<CCustomRecordItem4>("x");
      if (height != 0) {
        LOGFONT font;
        font.lfHeight = height;
        cell->SetFont(font);
      }
      // Ownership passes down the line: the cell to its record and, below, the record to the
      // table.
      record->AddItem(std::move(cell));
    }
    table.AddRecord(std::move(record));
  }
  // Rows are measured by index, so all records are in and populated before the first measurement.
  table.Populate();
  for (int r = 0; r < 3; ++r) {
    // The grid switch belongs to the paint manager and not to a row, so it is set again before
    // each measurement. The height of 99 passed in shows up in none of the results, as every row
    // has a cell with a font.
    table.GetQTPaintMgr()->SetHorizontalGridLines(rows[r].grid);
    EXPECT_EQ(table.GetQTPaintMgr()->GetRowHeight(table, r, 99), rows[r].expected) << r;
  }
  // A hidden column's font does not count.
  table.GetColumn(1)->SetVisible(FALSE);
  table.GetQTPaintMgr()->SetHorizontalGridLines(true);
  EXPECT_EQ(table.GetQTPaintMgr()->GetRowHeight(table, 0, 99), 18);

  // Roles 0, 1 and 2 take trade colours 25, 26 and 48 when the colour switch is on; role 3 keeps the row's.
  const struct {
    int role;
    bool colorFlag;
    COLORREF expected;
  } roles[] = {{0, true, GetColor(25)}, {1, true, GetColor(26)}, {2, true, GetColor(48)},
               {3, true, 0x123456},     {0, false, 0x123456}};
  for (const auto& r : roles) {
    CCustomRecordItem4 cell("x");
    cell.SetColorRole(r.role);
    cell.SetColorFlag(r.colorFlag ? TRUE : FALSE);
    EXPECT_EQ(cell.DrawingColor(0x123456), r.expected) << r.role << r.colorFlag;
  }
  // The emphasis font is 5 pixels larger and light; a link is underlined.
  CCustomRecordItem4 emphasis("x");
  emphasis.SetSmallFont(TRUE);
  LOGFONT base;
  base.lfHeight = -12;
  base.lfFaceName = "Noto Sans CJK TC";
  // The height is negative, so a larger font means a smaller number: -12 - 5 = -17. The face name
  // is taken over from the base font.
  const LOGFONT small = emphasis.DrawingFont(base);
  EXPECT_EQ(small.lfHeight, -17);
  EXPECT_EQ(small.lfWeight, 300);
  EXPECT_EQ(small.lfFaceName, base.lfFaceName);
  emphasis.SetSmallFont(FALSE);
  emphasis.SetLink(TRUE);
  EXPECT_EQ(emphasis.DrawingFont(base).lfUnderline, 1);
  // The font is worked out from the base on every call, so nothing of the emphasis remains once it
  // is switched off.
  EXPECT_EQ(emphasis.DrawingFont(base).lfHeight, -12);
  host.DestroyWindow();
  kvRCFileFini();
}

}  // namespace qt_side_bar_test
