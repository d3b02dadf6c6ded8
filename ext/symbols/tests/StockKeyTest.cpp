/*
 * Drives keys both against the static quote store and with values set on the key itself, and
 * checks what the reads give back. The store-bound tests follow one path: register a symbol, fill
 * it, bind a key with Setup, change the store, then pull the change with UpdateTick, UpdateQuote
 * or UpdateQuoteField. Until that pull the key keeps what it held. The store, the information
 * lists and the static-key registry outlive a test, so the tests that fill them empty them again.
 * A missing number reads as kMissingInt, which keeps it apart from a real 0.
 */
#include <functional>
#include <map>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/QuoteStore.h"

#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"

namespace {

// Sets field 48 and nothing else, so a series can be compared as a plain list of prices.
QuoteFields StockKeyTestTick(int price) {
  QuoteFields tick;
  tick[48].number = price;
  return tick;
}

// GetTickCurrentIndex serves as the exclusive upper bound, so an empty series gives an empty list.
// The price is the returned number; the text is needed for the call and then dropped.
std::vector<int> StockKeyTestPrices(const CStockKey& key, int frequency) {
  std::vector<int> prices;
  std::string text;
  for (int i = 0; i < key.GetTickCurrentIndex(frequency); ++i)
    prices.push_back(key.GetTickFieldString(frequency, i, 48, text));
  return prices;
}

// A bound key takes only the store's new ticks, yet always ends up with exactly the store's series: after growth,
// after the series was replaced by one of the same or another length, and after the store started again.
TEST(StockKeyTest, UpdateTickFollowsTheStoreThroughGrowthAndReplacement) {
  const std::string id = "2330.TW";
  // Clearing the store drops its symbols as well, so both the loop and the "store started again"
  // case have to register the symbol anew before adding ticks.
  const auto addSymbol = [&] {
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, "2330", id), CStockAttr(id, 1, 1));
  };
  const auto add = [&](std::initializer_list<int> prices) {
    for (int p : prices) CQuoteStore::AddTick(id, 1, StockKeyTestTick(p));
  };
  // The replaced series are chosen to defeat a comparison by length. With 7, 8, 9 the count stays
  // at 3, so a key that looked at the count alone would keep 1, 2, 3. With four 6s, a key that
  // took just the ticks beyond its own three would end up with 1, 2, 3, 6.
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<int> expected;
  } cases[] = {
      {"grown by two", [&] { add({4, 5}); }, {1, 2, 3, 4, 5}},
      {"nothing new", [] {}, {1, 2, 3}},
      {"replaced, same length", [&] { CQuoteStore::ClearTicks(id, 1); add({7, 8, 9}); }, {7, 8, 9}},
      {"replaced, longer", [&] { CQuoteStore::ClearTicks(id, 1); add({7, 8, 9, 10}); }, {7, 8, 9, 10}},
      {"cleared", [&] { CQuoteStore::ClearTicks(id, 1); }, {}},
      {"store started again", [&] { CQuoteStore::Clear(); addSymbol(); add({6, 6, 6, 6}); }, {6, 6, 6, 6}},
  };
  for (const auto& c : cases) {
    CQuoteStore::Clear();
    addSymbol();
    add({1, 2, 3});
    CStockKey key;
    ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
    // The key must hold the first series before the change; otherwise the second update would be a
    // plain first read and prove nothing about following.
    ASSERT_TRUE(key.UpdateTick(1, 0, 0));
    ASSERT_EQ(StockKeyTestPrices(key, 1), (std::vector<int>{1, 2, 3}));
    c.change();
    ASSERT_TRUE(key.UpdateTick(1, 0, 0)) << c.what;
    EXPECT_EQ(StockKeyTestPrices(key, 1), c.expected) << c.what;
    int count = -1;
    // Checks the store's own count too, so that the key is known to match the store and not merely
    // the expected list.
    ASSERT_TRUE(CQuoteStore::GetTickCount(id, 1, count));
    EXPECT_EQ(count, static_cast<int>(c.expected.size())) << c.what;
  }
  // A tick the key took outside the store makes it read the store's series whole again.
  CStockKey key;
  // The store still holds the four 6s of the last case above, and the expectation below rests on
  // that. Reordering the cases changes what this key reads.
  ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
  ASSERT_TRUE(key.UpdateTick(1, 0, 0));
  // The 99 goes to the key alone. The next update must drop it, leaving neither five ticks nor a
  // 99 among the four.
  key.AddTick(1, StockKeyTestTick(99));
  ASSERT_TRUE(key.UpdateTick(1, 0, 0));
  EXPECT_EQ(StockKeyTestPrices(key, 1), (std::vector<int>{6, 6, 6, 6}));
  // A key without Setup has no symbol to read, so its update reports failure.
  EXPECT_FALSE(CStockKey().UpdateTick(1, 0, 0));
  CQuoteStore::Clear();
}

// After each update the key tells whether it brought new ticks of that frequency (growth, or a series replaced
// or cleared) and, apart, whether it brought a quote that differs from the one held.
TEST(StockKeyTest, UpdatesTellWhetherTheyBroughtNewTicksOrANewQuote) {
  const std::string id = "2330.TW";
  // Takes the frequency as an argument because one case below grows a series other than the one
  // whose flag is checked.
  const auto add = [&](int frequency, std::initializer_list<int> prices) {
    for (int p : prices) CQuoteStore::AddTick(id, frequency, StockKeyTestTick(p));
  };
  const struct {
    const char* what;
    std::function<void()> change;
    bool updated;
  } tickCases[] = {
      {"nothing new", [] {}, false},
      {"grown by one", [&] { add(1, {4}); }, true},
      {"replaced, same length", [&] { CQuoteStore::ClearTicks(id, 1); add(1, {7, 8, 9}); }, true},
      {"cleared", [&] { CQuoteStore::ClearTicks(id, 1); }, true},
      {"another frequency grew", [&] { add(2, {5}); }, false},
  };
  for (const auto& c : tickCases) {
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, "2330", id), CStockAttr(id, 1, 1));
    add(1, {1, 2, 3});
    CStockKey key;
    ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
    // Setup alone brings no ticks: the store already has three, yet the flag stays down until
    // UpdateTick takes them.
    EXPECT_FALSE(key.IsTickUpdated(1));
    ASSERT_TRUE(key.UpdateTick(1, 0, 0));
    EXPECT_TRUE(key.IsTickUpdated(1)) << "the first ticks";
    c.change();
    ASSERT_TRUE(key.UpdateTick(1, 0, 0));
    // Updating frequency 2 after frequency 1 shows that the flags are kept apart. In the "grown by
    // one" case this second call must not lower the flag of frequency 1, and in the last case the
    // new tick of frequency 2 must not raise it.
    ASSERT_TRUE(key.UpdateTick(2, 0, 0));
    EXPECT_EQ(key.IsTickUpdated(1) != FALSE, c.updated) << c.what;
  }
  // No ticks before and none now is nothing new; a key that cannot update has nothing new either.
  CStockKey empty;
  // The symbol is still registered from the last case above, and no case ever added a tick of
  // frequency 3.
  ASSERT_TRUE(empty.Setup(id, 0, nullptr, "", 0, 0));
  ASSERT_TRUE(empty.UpdateTick(3, 0, 0));
  EXPECT_FALSE(empty.IsTickUpdated(3));
  EXPECT_FALSE(CStockKey().UpdateTick(1, 0, 0));
  EXPECT_FALSE(CStockKey().IsTickUpdated(1));

  // Number and text both count in the comparison: 5120 with "512.0" differs from 5120 with
  // "512.00", while writing the identical pair again is no news.
  const struct {
    const char* what;
    std::function<void()> change;
    bool updated;
  } quoteCases[] = {
      {"nothing new", [] {}, false},
      {"the same value again", [&] { CQuoteStore::SetField(id, 48, 5120, "512.00"); }, false},
      {"a new price", [&] { CQuoteStore::SetField(id, 48, 5130, "513.00"); }, true},
      {"only the text", [&] { CQuoteStore::SetField(id, 48, 5120, "512.0"); }, true},
      {"a field the key lacked", [&] { CQuoteStore::SetField(id, 52, 17); }, true},
  };
  for (const auto& c : quoteCases) {
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, "2330", id), CStockAttr(id, 1, 1));
    CQuoteStore::SetField(id, 48, 5120, "512.00");
    CStockKey key;
    ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
    // No UpdateQuote has run yet: Setup itself takes the first quote and raises the flag. The
    // UpdateQuote below has to lower it again when nothing changed.
    EXPECT_TRUE(key.IsQuoteUpdated()) << "the first quote";
    c.change();
    ASSERT_TRUE(key.UpdateQuote());
    EXPECT_EQ(key.IsQuoteUpdated() != FALSE, c.updated) << c.what;
  }
  CStockKey unbound;
  EXPECT_FALSE(unbound.UpdateQuote());
  EXPECT_FALSE(unbound.IsQuoteUpdated());
  CQuoteStore::Clear();
}

// The integer read of a tick field gives what the text read gives as its number, and the missing value outside.
TEST(StockKeyTest, TickFieldReadsTheNumberWithoutItsText) {
  CStockKey key;
  QuoteFields tick = StockKeyTestTick(5010);
  // A time is held as seconds of the day: 9 * 3600 + 5 * 60 + 7 = 32707. The number read gives
  // this value, not digits parsed from the text.
  tick[47] = QuoteValue{32707, "09:05:07", true};
  key.AddTick(1, tick);
  std::string text;
  EXPECT_EQ(5010, key.GetTickField(1, 0, 48));
  EXPECT_EQ(32707, key.GetTickField(1, 0, 47));
  EXPECT_EQ(key.GetTickFieldString(1, 0, 47, text), key.GetTickField(1, 0, 47));
  // In row order: a field the tick lacks, an index one past the end, a negative index, and a
  // frequency without ticks.
  const struct {
    int frequency;
    int index;
    int field;
  } missing[] = {{1, 0, 51}, {1, 1, 48}, {1, -1, 48}, {2, 0, 48}};
  for (const auto& m : missing) EXPECT_EQ(kMissingInt, key.GetTickField(m.frequency, m.index, m.field));
}

TEST(StockKeyTest, FieldsAreMissingUntilFedAndKeepTheirTexts) {
  CStockKey key(CStockAttr("2330", 1, 1));
  // Starts with old content to show that a missing field empties the caller's text instead of
  // leaving it.
  std::string text = "stale";
  EXPECT_EQ(key.GetField(6), kMissingInt);
  EXPECT_EQ(key.GetFieldString(6, text, 0), kMissingInt);
  EXPECT_EQ(text, "");
  key.SetField(6, 5120);
  // Field 1 carries its content in the text with the number 0, so a result of 0 here means found.
  // A field set without a text, such as 6, shows its number as digits.
  key.SetField(1, 0, "2330.TW");
  EXPECT_EQ(key.GetFieldString(6, text, 0), 5120);
  EXPECT_EQ(text, "5120");
  EXPECT_EQ(key.GetFieldString(1, text, 0), 0);
  EXPECT_EQ(text, "2330.TW");
  key.ClearField(6);
  EXPECT_EQ(key.GetField(6), kMissingInt);
  EXPECT_EQ(key.GetAttr().GetID(), "2330");
  EXPECT_LT(key.GetAttr().GetHeaderSize(), 0);
}

// One field taken from the store reads as a whole quote's update would give it, and leaves the others alone.
TEST(StockKeyTest, OneFieldOfTheQuoteIsTakenAsTheWholeQuoteWouldGiveIt) {
  CQuoteStore::Clear();
  const std::string id = "2330.TW";
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, "2330", id), CStockAttr(id, 1, 1));
  CQuoteStore::SetField(id, 48, 5120, "512.00");
  CQuoteStore::SetField(id, 49, 7);
  CStockKey key;
  // Setup takes 5120 and 7. The store then moves on to 5130 and 8, so old and new values can be
  // told apart in each field.
  ASSERT_TRUE(key.Setup(id, 0, nullptr, std::string(), 1, 0));
  key.SetField(50, 3, "own");  // a field the store does not hold
  CQuoteStore::SetField(id, 48, 5130, "513.00");
  CQuoteStore::SetField(id, 49, 8);
  struct Case {
    int field;
    BOOL taken;
    int value;
    const char* text;
  };
  // The store has no field 50, so the call reports FALSE and the key keeps its own 3.
  const Case kCases[] = {{48, TRUE, 5130, "513.00"}, {49, TRUE, 8, "8"}, {50, FALSE, 3, "own"}};
  // Copied before anything is pulled, so the whole update and the single-field ones start from the
  // same state. It must keep the key's own field 50 as well.
  CStockKey whole = key;
  whole.UpdateQuote();
  std::string text;
  for (const Case& c : kCases) {
    // A fresh copy for each case, so that a field taken in one case can't hide a missing update in
    // the next.
    CStockKey one = key;
    EXPECT_EQ(one.UpdateQuoteField(c.field), c.taken) << c.field;
    EXPECT_EQ(one.GetFieldString(c.field, text, 0), c.value) << c.field;
    EXPECT_EQ(text, c.text) << c.field;
    EXPECT_EQ(whole.GetFieldString(c.field, text, 0), c.value) << "as the whole quote gives it: " << c.field;
    // After taking 48, field 49 must still read 7, not the store's 8; after taking 49 or 50, field
    // 48 must still read 5120.
    const int other = c.field == 48 ? 49 : 48;
    EXPECT_EQ(one.GetField(other), key.GetField(other)) << "field " << other << " is left as it was";
  }
  CStockKey unbound;
  EXPECT_FALSE(unbound.UpdateQuoteField(48));
  CQuoteStore::Clear();
}

TEST(StockKeyTest, TradeTimesOutsideTheFourSessionsAreMissing) {
  CStockKey key;
  key.SetTradeTime(0, 9001330);
  // Valid sessions are 0 to 3. The write to 4 is dropped, so reading it back gives the missing
  // value and not 1.
  key.SetTradeTime(4, 1);
  EXPECT_EQ(key.GetTradeTime(0), 9001330);
  EXPECT_EQ(key.GetTradeTime(1), kMissingInt);
  EXPECT_EQ(key.GetTradeTime(4), kMissingInt);
  EXPECT_EQ(key.GetTradeTime(-1), kMissingInt);
}

// The tick, fund-flow and inner-value series read by index: missing outside them and for a field a tick lacks.
TEST(StockKeyTest, SeriesFieldsAreMissingOutsideTheSeries) {
  CStockKey key;
  QuoteFields tick;
  // The number reads back as 36000 even though this value has an empty text.
  tick[47] = QuoteValue{36000, "", false};
  tick[53] = QuoteValue{2, "2", true};
  key.AddTick(1, tick);
  key.AddFundFlowTick(700);
  key.AddInnerValueTick(tick);
  key.SetInnerValueByPreClose(1698000);
  EXPECT_EQ(key.GetTickField(1, 0, 47), 36000);
  EXPECT_EQ(key.GetTickField(1, 0, 53), 2);
  EXPECT_EQ(key.GetTickField(1, 0, 48), kMissingInt);
  EXPECT_EQ(key.GetTickField(1, 1, 47), kMissingInt);
  EXPECT_EQ(key.GetTickField(1, -1, 47), kMissingInt);
  EXPECT_EQ(key.GetTickField(2, 0, 47), kMissingInt);
  EXPECT_EQ(key.GetFundFlowTickField(0), 700);
  EXPECT_EQ(key.GetFundFlowTickField(1), kMissingInt);
  // After one tick the current index is 1: it is the position after the last tick, not that of the
  // last one.
  EXPECT_EQ(key.GetInnerValueCurrentIndex(), 1);
  EXPECT_EQ(key.GetInnerValueTickField(0, 47), 36000);
  EXPECT_EQ(key.GetInnerValueTickField(0, 48), kMissingInt);
  EXPECT_EQ(key.GetInnerValueTickField(1, 47), kMissingInt);
  EXPECT_EQ(key.GetInnerValueByPreClose(), 1698000);
  EXPECT_EQ(key.GetLinkedKey(), nullptr);
  CStockKey linked;
  key.SetLinkedKey(&linked);
  EXPECT_EQ(key.GetLinkedKey(), &linked);
  // The result is volume * 100 / divisor, here about 33333.33. A divisor of 0 gives 0 instead of
  // dividing.
  EXPECT_EQ(CStockAttr::CalcVolumeAverage(1000, 3), 1000 * 100.0 / 3);
  EXPECT_EQ(CStockAttr::CalcVolumeAverage(1000, 0), 0);
}

TEST(StockKeyTest, InformationListsAreSharedByEveryKeyAndRemovable) {
  // Set on the class before either key exists, yet both read it: the lists are static.
  CStockKey::SetInfoArray(kInfoSymbolCategories, {{"1", "A"}, {"45", "B"}});
  CStockKey a, b;
  ASSERT_EQ(a.GetInfoArray(kInfoSymbolCategories).size(), 2u);
  EXPECT_EQ(b.GetInfoArray(kInfoSymbolCategories)[1][0], "45");
  EXPECT_TRUE(a.GetInfoArray(kInfoTable).empty());
  // An empty list removes the entry. It also keeps this static data from reaching later tests.
  CStockKey::SetInfoArray(kInfoSymbolCategories, {});
  EXPECT_TRUE(b.GetInfoArray(kInfoSymbolCategories).empty());
}

TEST(StockKeyTest, TitleManagerFieldTableFollowsTheFileOrder) {
  CKVTitleMgr mgr;
  // The IDs are deliberately out of numeric order: a sorted table would give 3 at index 0, not 17.
  ASSERT_TRUE(mgr.LoadText("<TitleLists><Field ID='17' Text='a'/><Field ID='3' Text='b'/><Field ID='9' Text='c'/>"
                           "</TitleLists>"));
  ASSERT_EQ(mgr.GetFieldCount(), 3);
  EXPECT_EQ(mgr.GetFieldID(0), 17);
  EXPECT_EQ(mgr.GetFieldID(2), 9);
  EXPECT_EQ(mgr.GetFieldID(3), -1);
  // A failed load doesn't keep the earlier table: the count falls from 3 to 0.
  EXPECT_FALSE(mgr.LoadText("<x"));
  EXPECT_EQ(mgr.GetFieldCount(), 0);
}

TEST(StockKeyTest, StaticKeysKnowOnlyRegisteredSymbols) {
  CStaticKey::Register(CStockAttr("6999.TW", 1, 12), "V1,V2");
  std::string text;
  CStaticKey known("6999.TW");
  // Field 1 returns 0 with the ID as its text for a registered symbol, and kMissingInt for an
  // unknown one, so the returned number tells whether the symbol is known.
  EXPECT_EQ(known.GetFieldString(1, text), 0);
  EXPECT_EQ(text, "6999.TW");
  EXPECT_EQ(known.GetExtAttrField(), "V1,V2");
  EXPECT_EQ(known.GetAttr().GetSymbolType(), 12);
  EXPECT_EQ(CStaticKey("1234.TW").GetFieldString(1, text), kMissingInt);
  // The symbol type (field 110), the decimals and the price grid come from the registered attributes.
  EXPECT_EQ(known.GetFieldString(110, text), 12);
  EXPECT_EQ(text, "12");
  CStockAttr priced("2330.TW", 1, 1);
  priced.SetDecimalPt(2);
  CStaticKey::Register(priced);
  const CStaticKey stock("2330.TW");
  EXPECT_EQ(stock.GetDecimalPt(), 2);
  for (int price : {950, 5000, 12345, 100000}) {
    // The two start values differ, so the comparison below fails if neither call writes its
    // digits.
    int digits = -1, expected = -2;
    EXPECT_EQ(stock.FindSpread(price, &digits), priced.FindSpread(price, &expected)) << price;
    EXPECT_EQ(digits, expected) << price;
  }
  // For an unknown symbol the decimals are 0, not the missing value that its fields give.
  EXPECT_EQ(CStaticKey("1234.TW").GetDecimalPt(), 0);
  EXPECT_EQ(CStaticKey("1234.TW").GetFieldString(110, text), kMissingInt);
  // The registry is static, so a symbol left in it would be known to later tests.
  CStaticKey::ClearAll();
  EXPECT_EQ(CStaticKey("6999.TW").GetFieldString(1, text), kMissingInt);
}

// Extended attributes by number: a bound key reads the store's texts by their numbers, a number the symbol has
// none of is missing; an attribute text splits into its tagged items.
TEST(StockKeyTest, ExtendedAttributesAreReadByNumberAndSplitIntoTheirItems) {
  const std::string id = "0700.HK";
  CQuoteStore::Clear();
  CQuoteStore::AddSymbol(SymbolRecord::Make(7, id, "0700", id), CStockAttr(id, 7, 16, 2));
  // Stored as 8 before 7, so a read by position instead of by number would mix up the two texts.
  CQuoteStore::SetExtendAttr(id, 8, "V1=5");
  CQuoteStore::SetExtendAttr(id, 7, "V1=0;V2=x");
  CQuoteStore::SetExtendAttr("9999.HK", 8, "V1=3");  // an unknown symbol keeps nothing
  CStockKey key;
  ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
  std::string text = "stale";
  // On success the attribute's own number comes back, not a length or a flag; when there is none,
  // the result is missing and the text is emptied.
  EXPECT_EQ(key.GetExtendAttr(8, text), 8);
  EXPECT_EQ(text, "V1=5");
  EXPECT_EQ(key.GetExtendAttr(7, text), 7);
  EXPECT_EQ(text, "V1=0;V2=x");
  EXPECT_EQ(key.GetExtendAttr(15, text), kMissingInt);
  EXPECT_EQ(text, "");
  EXPECT_FALSE(CQuoteStore::IsKnown("9999.HK"));
  // An attribute set on the key reads like one from the store, which still has no number 15.
  key.SetExtendAttr(15, "V1=1");
  EXPECT_EQ(key.GetExtendAttr(15, text), 15);
  EXPECT_EQ(text, "V1=1");
  CQuoteStore::Clear();

  const struct {
    const char* text;
    BOOL tagged;
    std::map<std::string, std::string> items;
  } rows[] = {
      {"V1=5", TRUE, {{"V1", "5"}}},
      {"V1=12;V2=abc;V6=", TRUE, {{"V1", "12"}, {"V2", "abc"}, {"V6", ""}}},
      {"V1=1;V1=2", TRUE, {{"V1", "1"}}},  // the first of a repeated tag
      {"5", FALSE, {}},                    // a text without tags has no items
      {"", FALSE, {}},
      {"=3;V2=4", TRUE, {{"V2", "4"}}},    // an item without a tag is skipped
  };
  for (const auto& row : rows) {
    // The leftover entry must be gone in every row, also where the parse returns FALSE: the map is
    // replaced, not added to.
    std::map<std::string, std::string> items = {{"old", "x"}};
    EXPECT_EQ(CStockKey::ParseExtAttr(row.text, items), row.tagged) << row.text;
    EXPECT_EQ(items, row.items) << row.text;
  }
}

}  // namespace
