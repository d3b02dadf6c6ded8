// The fills views' report lines and lists: decoding "10" and "11" lines, the show list's order, limit and
// duplicates, the marquee's recent buffer, fed through real trade-message subscriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/MatchReportRecentBuffer.h"
#include "controls/MatchReportShowList.h"
#include "controls/MatchReportSymbols.h"
#include "controls/tests/MatchReportLines.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/StaticKey.h"
#include "ext/trade/TradeTestSwitch.h"

namespace {

// StockLine's default account is this same number, as the first test shows by reading AccountText
// back from a line that sets no account.
constexpr const char* kChannel = "RPT1";
constexpr const char* kAccount = "1234567";

class MatchReportShowListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    HQTestReset(3);
    HVTestReset();
    // 2330.TW is the one symbol registered here. The tests lean on that: 9999 gets no price, and
    // the TXF ids fall back to the price format for unknown ids.
    CStaticKey::Register(CStockAttr("2330.TW", 1, 2));
    SetMatchReportSymbolHooks({});
  }
  void TearDown() override {
    // The hooks are global, and the reference price test installs lambdas that hold its locals by
    // reference. Clearing them after each test keeps a later parse from calling into a stack frame
    // that is gone.
    SetMatchReportSymbolHooks({});
    CStaticKey::ClearAll();
    HVTestReset();
    kvRCFileFini();
  }

  // Gives the time texts in list order, so a single comparison checks the order, the number of
  // items and that none is doubled.
  static std::vector<std::string> Times(const CMatchReportShowList& list) {
    std::vector<std::string> out;
    for (const auto& item : list.Items()) out.push_back(item.TimeText);
    return out;
  }
};

// All fields but time and serial keep their defaults, so two calls with the same arguments give
// identical lines, which the duplicate tests need.
StockLine At(int time, int serial = 1) {
  StockLine line;
  line.time = time;
  line.serial = serial;
  return line;
}

TEST_F(MatchReportShowListTest, AStockLineDecodesIntoTheTextsTheGridsDraw) {
  StockLine line;
  line.market = 1;
  line.side = 'S';
  line.tradeKind = '3';
  line.kind = '2';
  // Stock prices travel as whole hundredths for this symbol: 58050 is drawn as "580.50", while
  // Price keeps the raw integer.
  line.price = 58050;
  line.quantity = 12000;
  CMatchReportShowItem item;
  ASSERT_TRUE(item.ParseStockRecord(line.Text(), 4, kChannel));
  EXPECT_EQ(item.TimeText, "09:30:00");
  EXPECT_EQ(item.AccountText, "1234567");
  EXPECT_EQ(item.OrderNo, "A0001");
  EXPECT_EQ(item.Symbol, "2330.TW") << "the trade code becomes the terminal's id";
  EXPECT_EQ(item.MarketKind, 1);
  EXPECT_EQ(item.MarketIndex, 1);
  EXPECT_EQ(item.MarketText, LoadString(47456));
  EXPECT_EQ(item.SideCode, 4);
  EXPECT_EQ(item.SideText, LoadString(47474) + LoadString(47476));
  EXPECT_EQ(item.Price, 58050);
  EXPECT_EQ(item.PriceText, "580.50");
  EXPECT_EQ(item.ReportKind, 1);
  EXPECT_EQ(item.QuantityText, "@12,000") << "an order-quantity report shows its quantity after @";
  EXPECT_EQ(item.LineIndex, 4);
  EXPECT_EQ(item.Channel, kChannel);
  EXPECT_EQ(item.Date, 20261218);
  EXPECT_EQ(item.Serial, 1);
}

// A refused line must leave MarketKind, SideCode and ReportKind at 0, 0 and -1, so these three are
// compared before the loop skips the price checks. The side code depends on the market as well:
// 'S' gives 4 in market 1 but 2 in market 88. An unknown side is no reason to refuse a line; 'X'
// in market 4 still parses, with side code 0. Nor is an unknown symbol, which costs the item its
// price and nothing else.
TEST_F(MatchReportShowListTest, PricesMarketsSidesAndKindsAsTheirTablesSay) {
  const struct {
    const char* name;
    int market;
    char side, kind;
    std::string symbol;
    int price;
    BOOL parsed;
    int marketKind, sideCode, reportKind, itemPrice;
    std::string priceText;
  } cases[] = {
      {"a fill of a known symbol", 2, 'B', '0', "2330", 100, TRUE, 1, 3, 3, 100, "1.00"},
      {"price 0 is a market order", 1, 'B', '1', "2330", 0, TRUE, 1, 3, 2, 0, LoadString(37229)},
      {"a symbol the quote library does not know", 1, 'B', '0', "9999", 500, TRUE, 1, 3, 3,
       CMatchReportShowItem::kMissingPrice, ""},
      {"the bond market's own sides", 88, 'S', '0', "2330", 100, TRUE, 4, 2, 3, 100, "1.00"},
      {"market 4", 4, 'X', '0', "2330", 100, TRUE, 32, 0, 3, 100, "1.00"},
      {"market 6 only in futures lines", 6, 'B', '0', "2330", 100, FALSE, 0, 0, -1, 0, ""},
      {"an unknown market", 7, 'B', '0', "2330", 100, FALSE, 0, 0, -1, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StockLine line;
    line.market = c.market;
    line.side = c.side;
    line.kind = c.kind;
    line.symbol = c.symbol;
    line.price = c.price;
    CMatchReportShowItem item;
    EXPECT_EQ(item.ParseStockRecord(line.Text(), 0, kChannel), c.parsed);
    EXPECT_EQ(item.MarketKind, c.marketKind);
    EXPECT_EQ(item.SideCode, c.sideCode);
    EXPECT_EQ(item.ReportKind, c.reportKind);
    if (!c.parsed) continue;
    EXPECT_EQ(item.Price, c.itemPrice);
    EXPECT_EQ(item.PriceText, c.priceText);
  }
}

// An unlisted character such as 'X' gives 999 instead of an error here. The batch readers are the
// ones that react to such a kind, by stopping at its line.
TEST_F(MatchReportShowListTest, KindCharactersGiveTheirReportKinds) {
  const std::pair<char, int> kinds[] = {{'0', 3}, {'1', 2}, {'2', 1}, {'3', 9}, {'F', 5}, {'O', 6}, {'X', 999}};
  for (const auto& [kind, expected] : kinds) {
    CMatchReportShowItem item;
    item.SetReportKind(kind);
    EXPECT_EQ(item.ReportKind, expected) << kind;
  }
}

TEST_F(MatchReportShowListTest, ReferencePricesComeOnlyForTheirDate) {
  int asked = 0;
  // The parsed line is dated 20261218, as the first test shows. In the first pass the hook reports
  // that same date and both reference prices are taken; in the second it reports the day before,
  // and both must stay 0 although the hook would still hand out 58000 and 52000.
  for (int refDate : {20261218, 20261217}) {
    SetMatchReportSymbolHooks({[](const std::string& id) { return id == "2330.TW" ? "台積電" : id; },
                               [&](int value, const std::string& id, int* out) {
                                 ++asked;
                                 // The hooks are asked with the terminal's id, not the trade code
                                 // "2330" of the line, so the id has to be translated before the
                                 // name and the reference prices are looked up.
                                 if (id != "2330.TW") return FALSE;
                                 *out = value == 169 ? refDate : value == 170 ? 58000 : 52000;
                                 return TRUE;
                               },
                               nullptr});
    CMatchReportShowItem item;
    ASSERT_TRUE(item.ParseStockRecord(StockLine().Text(), 0, kChannel));
    EXPECT_EQ(item.Name, "台積電");
    EXPECT_EQ(item.RefPrice1, refDate == 20261218 ? 58000 : 0);
    EXPECT_EQ(item.RefPrice2, refDate == 20261218 ? 52000 : 0);
  }
  EXPECT_GT(asked, 0);
}

TEST_F(MatchReportShowListTest, TheStateLineReadsItsFlagCodeAndText) {
  const struct {
    char flag;
    BOOL parsed;
  } cases[] = {{'1', TRUE}, {'2', TRUE}, {'3', FALSE}};
  for (const auto& c : cases) {
    StockLine line;
    line.kind = '3';
    // A state record is a stock line followed by one flag character, a four-character code and the
    // text. Flag '1' is stored as 0 and '2' as 1; '3' refuses the record.
    std::string text = line.Text() + c.flag + "E001" + "REJECTED";
    // Padding gives the record its full 128 characters. StateText comes back 46 characters wide
    // with its trailing blanks, which is why the check compares the first 8 characters and the
    // size separately.
    text.resize(128, ' ');
    CMatchReportShowItem item;
    EXPECT_EQ(item.ParseStockStateRecord(text, 0, kChannel), c.parsed) << c.flag;
    if (!c.parsed) continue;
    EXPECT_EQ(item.StateFlag, c.flag == '1' ? 0 : 1);
    EXPECT_EQ(item.StateCode, "E001");
    EXPECT_EQ(item.StateText.substr(0, 8), "REJECTED");
    EXPECT_EQ(item.StateText.size(), 46u);
  }
}

TEST_F(MatchReportShowListTest, AFuturesLegReadsItsSymbolPriceAndConditions) {
  FutureLine line;
  line.leg1 = "TXF00";
  // The price field is ten digits with three implied decimals, so this text is read as 17000500
  // and stands for 17000.5. That value just fits the six significant digits %g prints by default;
  // a longer one would be rounded in the text while Price stays exact.
  line.price1 = "0017000500";
  line.condition = 'I';
  line.effect = '1';
  CMatchReportShowItem item;
  ASSERT_TRUE(item.ParseFutureLeg(line.Text(), 0, 2, kChannel));
  EXPECT_EQ(item.Symbol, "TXF00.TF");
  EXPECT_EQ(item.Price, 17000500);
  EXPECT_EQ(item.PriceText, "17000.5") << "an id the quote library does not hold prints its 3 decimals with %g";
  EXPECT_EQ(item.SideText, LoadString(47473) + "(" + LoadString(47463) + " " + LoadString(47479) + ")");
  EXPECT_EQ(item.MarketKind, 64);
  EXPECT_EQ(item.OrderCondition, 'I') << "the condition kept for the order rows' time in force";
  EXPECT_EQ(item.QuantityText, "2");
  EXPECT_EQ(item.TimeText, "10:15:00");
  EXPECT_EQ(item.Serial, 7);
  EXPECT_FALSE(item.IsSecondLeg);
}

TEST_F(MatchReportShowListTest, TwoLinesOfOneTimeAndKeyGiveOneItemAndALaterOneGoesFirst) {
  ReportMessage message(kChannel, kAccount);
  ASSERT_TRUE(message.Registered());
  // Feed's first argument is the row, counted from 1, at which the lines go in. The first two
  // lines are identical and must merge, so three rows end as two items, the newest in front.
  ASSERT_EQ(message.Feed(1, {At(93000).Text(), At(93000).Text(), At(93500, 2).Text()}), 1);
  CMatchReportShowList list;
  EXPECT_TRUE(list.AddMessage(message.Symbol()));
  EXPECT_EQ(Times(list), (std::vector<std::string>{"09:35:00", "09:30:00"}));
  // The same key in the bond market counts the serial, not the quantity.
  StockLine a = At(100000, 5), b = At(100000, 6);
  a.market = b.market = 88;
  CMatchReportShowList bonds;
  CMatchReportShowItem ia, ib;
  ASSERT_TRUE(ia.ParseStockRecord(a.Text(), 0, kChannel));
  ASSERT_TRUE(ib.ParseStockRecord(b.Text(), 1, kChannel));
  bonds.Insert(ia);
  bonds.Insert(ib);
  // ia comes in again when ib, of the same time, was inserted after it. The duplicate must be
  // found although it is not the item inserted last, so a check against that one alone would give
  // 3 items.
  bonds.Insert(ia);
  EXPECT_EQ(bonds.GetSize(), 2);
}

TEST_F(MatchReportShowListTest, TheListKeepsThreeHundredNewestItems) {
  CMatchReportShowList list;
  for (int i = 0; i < 300; ++i) {
    CMatchReportShowItem item;
    // The times count up as plain integers from 90000 to 90299, so values such as 90075 occur that
    // no clock shows. The list orders by the number, which is all this test needs.
    ASSERT_TRUE(item.ParseStockRecord(At(90000 + i, i).Text(), i, kChannel));
    list.Insert(item);
  }
  ASSERT_EQ(list.GetSize(), 300);
  CMatchReportShowItem older;
  ASSERT_TRUE(older.ParseStockRecord(At(85959, 999).Text(), 0, kChannel));
  list.Insert(older);
  EXPECT_EQ(list.GetSize(), 300);
  EXPECT_EQ(list.Items().back().Time, 90000) << "an item older than all 300 is not added";
  CMatchReportShowItem newer;
  ASSERT_TRUE(newer.ParseStockRecord(At(130000, 1000).Text(), 0, kChannel));
  // The list is full, so this insertion puts 130000 in front and pushes 90000 off the end, leaving
  // 90001 as the oldest. The older item before it would have landed behind the last place and so
  // changed nothing.
  list.Insert(newer);
  EXPECT_EQ(list.GetSize(), 300);
  EXPECT_EQ(list.Items().front().Time, 130000);
  EXPECT_EQ(list.Items().back().Time, 90001) << "the 301st newer item drops the oldest";
}

TEST_F(MatchReportShowListTest, AnUnknownKindStopsTheBatchAndAnUnknownMarketGivesNoItem) {
  StockLine stop = At(94000, 3);
  stop.kind = 'X';
  StockLine badMarket = At(94500, 4);
  badMarket.market = 9;
  ReportMessage message(kChannel, kAccount);
  // The four lines meet three fates: 93000 becomes an item, 94500 is skipped for its market but
  // lets reading go on, and 94000 ends the batch by its kind, so 95000 behind it is not read.
  ASSERT_EQ(message.Feed(1, {At(93000).Text(), badMarket.Text(), stop.Text(), At(95000, 5).Text()}), 1);
  CMatchReportShowList list;
  // FALSE reports the stopped batch but undoes nothing: the item read before the stop stays in the
  // list, and the recent buffer behaves the same way.
  EXPECT_FALSE(list.AddMessage(message.Symbol()));
  EXPECT_EQ(Times(list), std::vector<std::string>{"09:30:00"});
  CMatchReportRecentBuffer buffer;
  EXPECT_FALSE(buffer.AddMessage(message.Symbol()));
  EXPECT_EQ(buffer.Recent().size(), 1u);
  EXPECT_FALSE(list.AddMessage(nullptr));
}

TEST_F(MatchReportShowListTest, ATwoLegLineIsTwoRowsInTheListAndOneItemInTheMarquee) {
  for (int market : {3, 88}) {
    SCOPED_TRACE(market);
    FutureLine line;
    line.market = market;
    line.leg1 = "TXF00";
    line.side1 = 'B';
    line.price1 = "0000100000";
    line.leg2 = "TXF01";
    line.side2 = 'S';
    line.price2 = "0000130000";
    ReportMessage message(kChannel, "7654321");
    ASSERT_EQ(message.Feed(1, {line.Text()}), 1);
    CMatchReportShowList list;
    ASSERT_TRUE(list.AddMessage(message.Symbol()));
    ASSERT_EQ(list.GetSize(), 2);
    // Of one time, the later insertion stands first.
    const CMatchReportShowItem& second = list.Items()[0];
    EXPECT_FALSE(list.Items()[1].IsSecondLeg);
    EXPECT_TRUE(second.IsSecondLeg);
    EXPECT_EQ(second.Symbol, "TXF01.TF");
    EXPECT_EQ(second.TimeText, "10:15:00") << "its time is set";
    // The comparison covers both markets at once: in market 3 the second leg's text must be empty,
    // in market 88 it must not be.
    EXPECT_EQ(second.PriceText.empty(), market != 88) << "outside 88 the second leg shows no price";
    EXPECT_EQ(second.QuantityText.empty(), market != 88);
    CMatchReportRecentBuffer buffer;
    ASSERT_TRUE(buffer.AddMessage(message.Symbol()));
    ASSERT_EQ(buffer.Recent().size(), 1u);
    // The buffer folds both legs into one entry: the name joins the two ids, each with its side
    // text, and Symbol stays empty because the entry stands for no single symbol.
    const CMatchReportShowItem& spread = buffer.Recent().front();
    EXPECT_EQ(spread.Name, "TXF00.TF" + LoadString(47481) + "/TXF01.TF" + LoadString(47482));
    EXPECT_EQ(spread.Symbol, "");
    // The symbols are not in the quote library, so each leg's price text is "0" and the spread 0.
    EXPECT_EQ(spread.PriceText, "0");
  }
}

TEST_F(MatchReportShowListTest, FedOneNotificationAtATimeTheListEndsAsFedAtOnce) {
  std::vector<std::string> lines;
  // The first and fourth lines are identical, both 93000 with serial 0, and 91500 comes twice with
  // serials 1 and 2. The rest arrive out of order, so duplicates and insertion in the middle are
  // both exercised.
  const int times[] = {93000, 91500, 101500, 93000, 111000, 91500, 120000, 100000};
  for (int i = 0; i < 8; ++i) lines.push_back(At(times[i], i % 3).Text());
  CMatchReportShowList batch, chunked;
  {
    ReportMessage message(kChannel, kAccount);
    ASSERT_EQ(message.Feed(1, lines), 1);
    ASSERT_TRUE(batch.AddMessage(message.Symbol()));
  }
  // The block above has already ended the first message, so the trade layer is reset with no
  // subscription of this test alive, and the second message starts from empty rows.
  HVTestReset();
  ReportMessage message(kChannel, kAccount);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Each line goes to a row of its own, i + 1. Feeding them all to row 1 would make each one a
    // change of the line before it.
    ASSERT_EQ(message.Feed(static_cast<int>(i) + 1, {lines[i]}), 1);
    ASSERT_TRUE(chunked.AddMessage(message.Symbol()));
  }
  EXPECT_GT(batch.GetSize(), 4);
  EXPECT_EQ(batch.Items(), chunked.Items());
}

TEST_F(MatchReportShowListTest, AChangedLineReplacesItsEarlierItem) {
  ReportMessage message(kChannel, kAccount);
  StockLine order = At(93000);
  order.kind = '2';
  ASSERT_EQ(message.Feed(1, {order.Text()}), 1);
  CMatchReportShowList list;
  ASSERT_TRUE(list.AddMessage(message.Symbol()));
  ASSERT_EQ(list.GetSize(), 1);
  // Time and quantity both change, so the rule that merges lines of one time cannot explain the
  // single item expected below. The list has to recognise the changed row and take its old item
  // out.
  order.quantity = 3000;
  order.time = 93100;
  ASSERT_EQ(message.Feed(1, {order.Text()}), 1);
  // Changed rows are counted from 0, so the row fed as 1 is reported as 0.
  ASSERT_EQ(message.Symbol()->GetChangedRows(), std::vector<unsigned>{0});
  ASSERT_TRUE(list.AddMessage(message.Symbol()));
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_EQ(list.Items()[0].QuantityText, "@3,000");
}

TEST_F(MatchReportShowListTest, ChannelAndAccountFiltersDropOrKeepTheirItems) {
  CMatchReportShowList list;
  const struct {
    const char* channel;
    int account;
  } rows[] = {{"RPT1", 1111111}, {"RPT2", 1111111}, {"RPT1", 2222222}};
  int t = 90000;
  for (const auto& r : rows) {
    StockLine line = At(t++);
    line.account = r.account;
    CMatchReportShowItem item;
    ASSERT_TRUE(item.ParseStockRecord(line.Text(), 0, r.channel));
    list.Insert(item);
  }
  CMatchReportShowList dropped = list, kept = list;
  // An item matches when both its channel and its account are named, which holds for the first row
  // alone. TRUE removes the matches and leaves 2 items; FALSE removes the others and leaves 1.
  dropped.RemoveChannelAccounts({"RPT1"}, {"1111111"}, TRUE);
  kept.RemoveChannelAccounts({"RPT1"}, {"1111111"}, FALSE);
  EXPECT_EQ(dropped.GetSize(), 2);
  ASSERT_EQ(kept.GetSize(), 1);
  EXPECT_EQ(kept.Items()[0].Channel, "RPT1");
  EXPECT_EQ(kept.Items()[0].AccountText, "1111111");
  CMatchReportShowList firstTwo;
  list.CopyFirst(2, firstTwo);
  // CopyFirst appends to its target and is cut to what the list holds: 2 items, then 3 for the 9
  // asked, make 5. It neither clears the target nor merges the repeated items.
  list.CopyFirst(9, firstTwo);
  EXPECT_EQ(firstTwo.GetSize(), 5);
  CMatchReportShowItem out;
  EXPECT_FALSE(list.GetAt(3, &out));
  EXPECT_FALSE(list.GetAt(-1, &out));
  EXPECT_TRUE(list.GetAt(2, &out));
  EXPECT_EQ(out.Time, 90000);
}

struct RecordingItem : IMatchReportMarqueeItem {
  CMatchReportShowItem item;
  void SetItem(const CMatchReportShowItem& i) override { item = i; }
};

TEST_F(MatchReportShowListTest, TheMarqueeTakesTheNewestTenInTurnAndThePlaceholderWhenEmpty) {
  CMatchReportRecentBuffer buffer;
  CMatchReportShowItem out;
  for (int i = 0; i < 2; ++i) {
    // An empty buffer still succeeds and hands out the placeholder, and doing so twice shows that
    // the placeholder is not used up.
    ASSERT_TRUE(buffer.PopNext(&out));
    EXPECT_EQ(out.Note, LoadString(47461));
  }
  EXPECT_FALSE(buffer.PopNext(nullptr));
  ReportMessage message(kChannel, kAccount);
  std::vector<std::string> lines;
  for (int i = 0; i < 12; ++i) lines.push_back(At(90000 + i, i).Text());
  ASSERT_EQ(message.Feed(1, lines), 1);
  ASSERT_TRUE(buffer.AddMessage(message.Symbol()));
  // Of the times 90000 to 90011 the two oldest fall out, leaving 90002 to 90011.
  ASSERT_EQ(buffer.Recent().size(), 10u);
  EXPECT_EQ(buffer.Recent().front().Time, 90011);
  RecordingItem a, b;
  // Filling uses up the queue just as PopNext does. Two of the ten entries go here, so the eight
  // calls below run from 90009 down to 90002 and the ninth finds the queue empty.
  buffer.FillMarqueeItems({&a, &b});
  EXPECT_EQ(b.item.Time, 90011) << "the last entry takes the first item";
  EXPECT_EQ(a.item.Time, 90010);
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(buffer.PopNext(&out));
  EXPECT_EQ(out.Time, 90002);
  ASSERT_TRUE(buffer.PopNext(&out));
  EXPECT_EQ(out.Time, 90011) << "an emptied queue starts again from the newest";
  CMatchReportShowList list;
  for (int i = 0; i < 15; ++i) {
    CMatchReportShowItem item;
    ASSERT_TRUE(item.ParseStockRecord(At(80000 + i, i).Text(), 0, kChannel));
    list.Insert(item);
  }
  // The limit of ten belongs to AddMessage and not to Reset. These items are older than those in
  // the buffer, and the count of 15 shows that the earlier ten were replaced, not merged.
  buffer.Reset(list);
  EXPECT_EQ(buffer.Recent().size(), 15u) << "a reset keeps the whole list";
  EXPECT_EQ(buffer.Queue().size(), 15u);
}

}  // namespace
