// A match record made from one trade: the quantity rules of the symbol types (Hong Kong's entitlement, emerging
// stocks' units and fractions, the types without quantities), the time, the change against the reference, the
// price the display kind picks and the trading unit, each read back as the grids read it.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/MatchGridShowBuffer.h"
#include "data/AppHooks.h"
#include "data/MatchGridNotifyBuffer.h"
#include "data/tests/MarketListFixture.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"

namespace {

constexpr const char* kSymbol = "2330.TW";
constexpr int kTrade = CMatchStockBuffer::kTradeTickFrequency;

// What reading one field back must give: the text written for the grid and the number returned.
// The two may differ on purpose, as a fall of 50 shows "0.50" but returns -50, since the text of a
// change has no sign.
struct Expect {
  int field;
  const char* text;
  int value;
};

struct Case {
  const char* name;
  int exchange, type;
  // The exchange numbers the user is entitled to, separated by commas; Hong Kong's is 7, so "3"
  // leaves its quantities hidden and "3,7" shows them.
  const char* authorisation;
  QuoteFields tick;
  // The symbol's own fields (the emerging denominator 176, the unit 186, the reference 6).
  std::vector<std::pair<int, int>> quote;
  // The display kind given to AddMatch. It decides which price kFieldKindPrice reads: kKindBid
  // gives the bid, and 0 gives none.
  int kind;
  std::vector<Expect> expect;
};

// Builds a trade with its three usual fields. The extra pairs are written last, so one naming a
// usual field would replace it. Fields not named stay out of the map, which is how the cases get a
// trade without a fraction or a reference.
QuoteFields Tick(int seconds, int price, int volume, std::vector<std::pair<int, int>> more = {}) {
  QuoteFields tick;
  tick[kTickFieldTime].number = seconds;
  tick[kFieldLast].number = price;
  tick[kTickFieldVolume].number = volume;
  for (auto [field, value] : more) tick[field].number = value;
  return tick;
}

class MatchStockBufferTest : public MarketListFixture<17> {
 protected:
  void SetUp() override {
    MarketListFixture::SetUp();
    OpenList("MATCHITEM", {kSymbol});
  }
  // The hooks are shared by the whole program, so they are cleared here to keep the last case's
  // entitlement out of other tests.
  void TearDown() override {
    ClearDataAppHooks();
    MarketListFixture::TearDown();
  }
};

}  // namespace

// Each case takes the full path of a trade: a key with one tick goes into a pool, the queue makes
// a record of it, and the show buffer turns the record into text.
TEST_F(MatchStockBufferTest, ARecordOfATradeShowsEachFieldByItsSymbolsRules) {
  const int m = kMissingInt;
  // Times are seconds of the day: 3725 is 1 hour, 2 minutes and 5 seconds. An emerging quantity is
  // units plus fraction over denominator, so 3 and 25/100 show "3.25", while 2 and -200/100 show
  // "0" though the number stays 2. A price of 1050 over a reference of 1000 is a change of 50,
  // shown as "0.50" and "5.00%". The trade's own reference wins over the symbol's: 950 is measured
  // against 1000, not 5000. Type 17 ignores its last price of 1 and takes the bid of 2000.
  const Case kCases[] = {
      {"Hong Kong without the exchange's real-time entitlement", 7, 16, "", Tick(3725, 1000, 40), {}, 1,
       {{kTickFieldVolume, "--", m}, {kTickFieldTime, "01:02:05", 3725}}},
      {"Hong Kong with other exchanges only", 7, 16, "3", Tick(3725, 1000, 40), {}, 1, {{kTickFieldVolume, "--", m}}},
      {"Hong Kong entitled", 7, 16, "3,7", Tick(3725, 1000, 40), {}, 1, {{kTickFieldVolume, "40", 40}}},
      {"the Hong Kong type elsewhere needs no entitlement", 8, 16, "", Tick(3725, 1000, 40), {}, 1,
       {{kTickFieldVolume, "40", 40}}},
      {"a trade at midnight has no time", 1, 1, "", Tick(0, 1000, 5), {}, 1, {{kTickFieldTime, "--", 0}}},
      {"an emerging stock's units and fraction", 1, 12, "", Tick(100, 1000, 3, {{kTickFieldVolumeFraction, 25}}),
       {{kFieldEmergingDenominator, 100}}, 1, {{kTickFieldVolume, "3.25", 3}}},
      {"an emerging quantity of exactly nothing", 1, 12, "", Tick(100, 1000, 2, {{kTickFieldVolumeFraction, -200}}),
       {{kFieldEmergingDenominator, 100}}, 1, {{kTickFieldVolume, "0", 2}}},
      {"an emerging denominator of 0 has nothing to divide by", 1, 12, "",
       Tick(100, 1000, 3, {{kTickFieldVolumeFraction, 25}}), {{kFieldEmergingDenominator, 0}}, 1,
       {{kTickFieldVolume, "", 3}}},
      {"an emerging quantity without its fraction", 1, 12, "", Tick(100, 1000, 3), {{kFieldEmergingDenominator, 100}},
       1, {{kTickFieldVolume, "", 3}}},
      {"a type without quantities", 1, 7, "", Tick(100, 1000, 3), {}, 1, {{kTickFieldVolume, "", m}}},
      {"a rise against the reference", 1, 1, "", Tick(100, 1050, 3), {{kFieldReference, 1000}}, 1,
       {{kFieldChange, "0.50", 50}, {kFieldChangeRatio, "5.00%", 50}, {kFieldLast, "10.50", 1050}}},
      {"a fall against the reference the trade carries", 1, 1, "", Tick(100, 950, 3, {{kFieldReference, 1000}}),
       {{kFieldReference, 5000}}, 1, {{kFieldChange, "0.50", -50}, {kFieldChangeRatio, "-5.00%", -50}}},
      {"no reference", 1, 1, "", Tick(100, 950, 3), {}, 1, {{kFieldChange, "--", m}, {kFieldChangeRatio, "--", m}}},
      {"no price", 1, 1, "", Tick(100, m, 3), {{kFieldReference, 1000}}, 1,
       {{kFieldChange, "", m}, {kFieldChangeRatio, "--", m}, {kFieldLast, "", m}}},
      {"type 17 trades in field 49", 1, 17, "", Tick(100, 1, 3, {{kFieldBid, 2000}}), {{kFieldReference, 1000}}, 1,
       {{kFieldLast, "20.00", 2000}, {kFieldChange, "10.00", 1000}, {MatchGridItem::kFieldKindPrice, "20.00", 2000}}},
      {"kind 49 shows the bid", 1, 1, "", Tick(100, 1000, 3, {{kFieldBid, 990}}), {}, CMatchStockBuffer::kKindBid,
       {{MatchGridItem::kFieldKindPrice, "9.90", 990}, {kFieldAsk, "--", m}}},
      {"another kind shows no price", 1, 1, "", Tick(100, 1000, 3), {}, 0,
       {{MatchGridItem::kFieldKindPrice, "--", m}}},
      {"Hong Kong's type on exchange 12 trades in hundreds", 12, 16, "", Tick(100, 1000, 3),
       {{MatchGridItem::kFieldUnit, 5}}, 1, {{MatchGridItem::kFieldUnit, "100", 100}}},
      {"a unit of the symbol's own", 1, 1, "", Tick(100, 1000, 3), {{MatchGridItem::kFieldUnit, 1000}}, 1,
       {{MatchGridItem::kFieldUnit, "1000", 1000}}},
      {"no unit trades in ones", 1, 1, "", Tick(100, 1000, 3), {}, 1, {{MatchGridItem::kFieldUnit, "", 1}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string authorisation = c.authorisation;
    // The string is captured by copy because the hook outlives this pass of the loop; it stays set
    // until the next case or TearDown replaces it.
    SetDataAppHooks({[authorisation](const std::string& name) {
                       return name == "REALTIMEEXCHAUTH" ? authorisation : std::string();
                     },
                     {},
                     {}});
    CStockAttr attr(kSymbol, c.exchange, c.type);
    // With two decimals the integer price 1050 reads "10.50", which the expected texts rely on.
    attr.SetDecimalPt(2);
    auto key = std::make_unique<CStockKey>(attr);
    for (auto [field, value] : c.quote) key->SetField(field, value);
    key->AddTick(kTrade, c.tick);
    CStockkeyPoolMgr pool;
    // The pool takes ownership of the key, so its fields and tick have to be set before this. The
    // list's own key for the symbol is passed over, which lets a case give 2330.TW any exchange
    // and type.
    pool.AddPoolStockKey(kSymbol, std::move(key));
    CMatchGridNotifyBuffer queue;
    queue.SetLimit(400);
    queue.SetStockList(list);
    queue.SetKeyPool(&pool);
    ASSERT_TRUE(queue.AddMatch(0, 0, c.kind));
    std::unique_ptr<MatchGridItem> item;
    ASSERT_TRUE(queue.PopMatch(item));
    EXPECT_EQ(item->symbolType, c.type);
    EXPECT_EQ(item->listIndex, 0);
    CMatchGridShowBuffer ring;
    ring.Reset(1);
    ring.Put(std::move(item));
    for (const Expect& e : c.expect) {
      // A fresh string for each field, so text left from the field before cannot pass for this
      // one's.
      std::string text;
      EXPECT_EQ(ring.GetItemText(0, e.field, text, -1), e.value) << "field " << e.field;
      EXPECT_EQ(text, e.text) << "field " << e.field;
    }
  }
}

TEST_F(MatchStockBufferTest, AnEntryOutsideTheListOrATradeTheSeriesLacksMakesNoRecord) {
  CMatchGridNotifyBuffer queue;
  queue.SetLimit(400);
  EXPECT_EQ(queue.GetStockKey(0), nullptr) << "no list bound";
  queue.SetStockList(list);
  // Without a pool the key comes from the list itself.
  ASSERT_NE(queue.GetStockKey(0), nullptr);
  CStockkeyPoolMgr pool;
  auto key = std::make_unique<CStockKey>(CStockAttr(kSymbol, 1, 1));
  key->AddTick(kTrade, Tick(100, 1000, 3));
  // The plain pointer is taken before the key is moved into the pool, to compare identity
  // afterwards; the pool owns the key from then on.
  CStockKey* pooled = key.get();
  pool.AddPoolStockKey(kSymbol, std::move(key));
  queue.SetKeyPool(&pool);
  EXPECT_EQ(queue.GetStockKey(0), pooled) << "the pool's key comes first";
  // The list holds one symbol, so 1 is already past its end. The pool must not answer for an index
  // the list does not have.
  for (int index : {-1, 1, 5}) EXPECT_EQ(queue.GetStockKey(index), nullptr) << index;
  EXPECT_FALSE(queue.AddMatch(0, 1, 1)) << "the series holds one trade";
  EXPECT_FALSE(queue.AddMatch(1, 0, 1));
  // Neither refused trade may leave a partly filled record in the queue.
  EXPECT_EQ(queue.GetPendingCount(), 0);
  EXPECT_TRUE(queue.AddMatch(0, 0, 1));
  queue.Clear();
  EXPECT_EQ(queue.GetPendingCount(), 0);
}

TEST_F(MatchStockBufferTest, TheExchangeOfARecordIsFoundInTheQuoteLibrarysTable) {
  CMatchGridNotifyBuffer queue;
  queue.SetStockList(list);
  const CStockKey* key = queue.GetStockKey(0);
  ASSERT_NE(key, nullptr);
  std::string name;
  const int index = queue.FindExchange(key->GetAttr(), name);
  EXPECT_GE(index, 0);
  EXPECT_FALSE(name.empty());
  // Filled beforehand to show that a failed lookup leaves the caller's name as it was, not
  // emptied.
  std::string none = "kept";
  EXPECT_EQ(queue.FindExchange(CStockAttr(kSymbol, 999, 1), none), kMissingInt);
  EXPECT_EQ(none, "kept") << "no exchange, no name";
}
