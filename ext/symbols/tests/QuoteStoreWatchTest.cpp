// The quote store's field watches: a reader keeping one field of many symbols learns which of them changed.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"

namespace {

// Drives the static quote store through the sequence a watching reader follows: register a list of
// ids for one field, write fields, take what changed, remove the watch. Changes come back as
// positions in the id list given at registration, not as symbols, so the expected numbers below
// index that list. The store is shared by the whole process, so it is cleared before and after
// each test, and no handle is carried from one test to the next.
class QuoteStoreWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    for (const char* id : {"1101.TW", "1102.TW", "1103.TW"}) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, std::string(id).substr(0, 4), id), CStockAttr(id, 1, 1));
      // This price is in the store before a test makes its watch, so an empty first take shows
      // that values already held are not reported as changes.
      CQuoteStore::SetField(id, kFieldLast, 100, "1.00");
    }
  }
  void TearDown() override { CQuoteStore::Clear(); }
  // Taking empties what had gathered, so a second call gives only what came in between. The
  // indexes are sorted because the tests rely on no order from the store. An unknown handle fails
  // the test here, which is why checks on removed watches call TakeFieldChanges directly.
  static std::vector<int> Changes(int handle) {
    std::vector<int> indexes;
    EXPECT_TRUE(CQuoteStore::TakeFieldChanges(handle, indexes));
    std::sort(indexes.begin(), indexes.end());
    return indexes;
  }
};

TEST_F(QuoteStoreWatchTest, AWatchTellsEachIndexWhoseFieldTookAnotherValueOnce) {
  // The same symbol twice, one the store does not know and an empty id (not watched).
  const int handle = CQuoteStore::AddFieldWatch({"1101.TW", "1102.TW", "1101.TW", "9999.TW", "", "1103.TW"},
                                                kFieldLast);
  ASSERT_NE(handle, 0);
  EXPECT_TRUE(Changes(handle).empty()) << "a new watch starts with nothing changed";
  struct Step {
    const char* what;
    const char* id;
    int field;
    int value;
    const char* text;
    std::vector<int> changed;
  };
  // The steps build on one another, and changes are taken after each write. Number and text both
  // count as the value: 110 with "1.10" twice gives nothing the second time, but 110 with "1.1"
  // gives {1}.
  const Step kSteps[] = {
      {"a new price", "1102.TW", kFieldLast, 110, "1.10", {1}},
      {"the same price again", "1102.TW", kFieldLast, 110, "1.10", {}},
      {"the same number, another text", "1102.TW", kFieldLast, 110, "1.1", {1}},
      {"another field", "1103.TW", 49, 7, "7", {}},
      {"a symbol listed twice", "1101.TW", kFieldLast, 90, "0.90", {0, 2}},
      {"an unknown symbol", "9999.TW", kFieldLast, 1, "0.01", {}},
  };
  for (const Step& step : kSteps) {
    CQuoteStore::SetField(step.id, step.field, step.value, step.text);
    EXPECT_EQ(Changes(handle), step.changed) << step.what;
  }
  // Changes gather until asked for, each index once.
  for (int price : {120, 130, 140}) CQuoteStore::SetField("1103.TW", kFieldLast, price, std::to_string(price));
  // The empty id at position 4 is not watched but still takes up its position, so 1103.TW reports
  // as 5.
  EXPECT_EQ(Changes(handle), std::vector<int>{5});

  EXPECT_TRUE(CQuoteStore::RemoveFieldWatch(handle));
  std::vector<int> indexes;
  EXPECT_FALSE(CQuoteStore::TakeFieldChanges(handle, indexes)) << "a removed watch is gone";
  EXPECT_FALSE(CQuoteStore::RemoveFieldWatch(handle));
  EXPECT_EQ(CQuoteStore::AddFieldWatch({}, kFieldLast), 0) << "no ids, no watch";
}

TEST_F(QuoteStoreWatchTest, ChangesTakenWithValuesCarryEachIndexsValueAsTheStoreHoldsItNow) {
  // 9999.TW is not known yet when the watch is made: its symbol is found when its change is taken.
  const int handle = CQuoteStore::AddFieldWatch({"1101.TW", "9999.TW", "1102.TW", "1101.TW"}, kFieldLast);
  CQuoteStore::SetField("1101.TW", kFieldLast, 90, "0.90");
  CQuoteStore::SetField("1102.TW", kFieldLast, 80, "0.80");
  CQuoteStore::SetField("1101.TW", kFieldLast, 95, "0.95");
  // The symbol has to be added before its write: as the test above shows, a write to an unknown
  // symbol reports nothing.
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "9999.TW", "9999", "9999.TW"), CStockAttr("9999.TW", 1, 1));
  // Written without a text, so the value expected back is 7 with an empty text and its flag false.
  CQuoteStore::SetField("9999.TW", kFieldLast, 7);
  std::vector<QuoteFieldChange> changes;
  ASSERT_TRUE(CQuoteStore::TakeFieldChanges(handle, changes));
  std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
  struct Expected {
    int index;
    QuoteValue value;
  };
  // 1101.TW went to 90 and then to 95 and is listed at 0 and 3, so both positions carry 95 and the
  // 90 is never seen.
  const Expected kExpected[] = {{0, {95, "0.95", true}},
                                {1, {7, "", false}},
                                {2, {80, "0.80", true}},
                                {3, {95, "0.95", true}}};
  ASSERT_EQ(changes.size(), std::size(kExpected));
  for (size_t k = 0; k < changes.size(); ++k) {
    EXPECT_EQ(changes[k].index, kExpected[k].index);
    EXPECT_TRUE(changes[k].held) << k;
    EXPECT_EQ(changes[k].value, kExpected[k].value) << "the newest value, once: " << k;
  }
  ASSERT_TRUE(CQuoteStore::TakeFieldChanges(handle, changes));
  EXPECT_TRUE(changes.empty()) << "taken changes are gone";

  CQuoteStore::Clear();
  EXPECT_FALSE(CQuoteStore::TakeFieldChanges(handle, changes)) << "the cleared store holds no watch";
  EXPECT_TRUE(changes.empty());
}

TEST_F(QuoteStoreWatchTest, WatchesOfOtherReadersAndFieldsStayApartAndAClearedStoreEndsThemAll) {
  const int prices = CQuoteStore::AddFieldWatch({"1101.TW", "1102.TW"}, kFieldLast);
  // 1102.TW is position 1 in the first list and 0 here, so a single write reads as {1} for one
  // reader and {0} for the other.
  const int again = CQuoteStore::AddFieldWatch({"1102.TW"}, kFieldLast);
  const int volumes = CQuoteStore::AddFieldWatch({"1102.TW"}, 49);
  CQuoteStore::SetField("1102.TW", kFieldLast, 200, "2.00");
  EXPECT_EQ(Changes(prices), std::vector<int>{1});
  EXPECT_EQ(Changes(again), std::vector<int>{0}) << "each reader hears of it, whoever asked first";
  EXPECT_TRUE(Changes(volumes).empty());
  EXPECT_TRUE(CQuoteStore::RemoveFieldWatch(again));
  CQuoteStore::SetField("1102.TW", kFieldLast, 210, "2.10");
  EXPECT_EQ(Changes(prices), std::vector<int>{1}) << "removing one watch leaves the others";

  CQuoteStore::Clear();
  std::vector<int> indexes;
  EXPECT_FALSE(CQuoteStore::TakeFieldChanges(prices, indexes)) << "the cleared store holds no watch";
  EXPECT_FALSE(CQuoteStore::TakeFieldChanges(volumes, indexes));
  const int fresh = CQuoteStore::AddFieldWatch({"1101.TW"}, kFieldLast);
  // Clearing does not restart the numbering; otherwise a reader still holding an old handle would
  // take the changes of someone else's watch.
  EXPECT_NE(fresh, prices) << "a handle is never given twice";
  EXPECT_NE(fresh, volumes);
}

}  // namespace
