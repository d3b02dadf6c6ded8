// The related symbols of a set of symbols: their list built from the V1 texts (each id once), its symbols' quote
// notices taken, and the ratio of a symbol's stock value to their volume under the two ways of counting it: the
// quote pane's (only the related symbols that traded, type 16 in its own trading unit) and the sector view's (none
// unless each traded, type 16 in the last related symbol's unit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/RelatedSymbols.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "testsupport/ScopedGlobal.h"

namespace {

class RelatedSymbolsTest : public testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    Add("IXA.TW", 5000, 1000);
    Add("IXB.TW", 3000, 50);
    Add("IXZ.TW", 0, 1);  // has not traded
    ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(mgr.Init());
  }
  void TearDown() override {
    mgr.Fini();
    CQuoteStore::Clear();
  }
  static void Add(const std::string& id, int volume, int unit) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id, 3), CStockAttr(id, 1, 3));
    CQuoteStore::SetField(id, kFieldTotalVolume, volume);
    CQuoteStore::SetField(id, kFieldTradeUnit, unit);
  }
  CStockMgr mgr;
  ScopedGlobal<CStockMgr*> global{g_pStockMgr, &mgr};
};

TEST_F(RelatedSymbolsTest, TheListHoldsEachNamedIdOnceWithItsQuoteAndTakesOnlyItsSymbolsNotices) {
  CRelatedSymbols related;
  EXPECT_FALSE(related.Build({"", "--"}));
  EXPECT_EQ(related.GetList(), nullptr);
  ASSERT_TRUE(related.Build({"IXA.TW", "IXA.TW,IXB.TW", "", "IXB.TW,IXZ.TW"}));
  ASSERT_NE(related.GetList(), nullptr);
  EXPECT_EQ(related.GetList()->GetCount(), 3);
  ASSERT_EQ(related.GetTable().size(), 3u);
  for (const char* id : {"IXA.TW", "IXB.TW", "IXZ.TW"}) {
    ASSERT_EQ(related.GetTable().count(id), 1u) << id;
    const CStockKey* key = related.GetList()->GetStockKey(related.GetTable().at(id));
    ASSERT_NE(key, nullptr) << id;
    EXPECT_EQ(key->GetSymbolID(), id);
  }
  // A quote of one of them reaches its key; one of another symbol concerns the list not.
  CQuoteStore::SetField("IXB.TW", kFieldTotalVolume, 3500);
  char payload[64] = "IXB.TW";
  EXPECT_TRUE(related.TakeNotify(kHqsQuote, reinterpret_cast<LPARAM>(payload)));
  EXPECT_EQ(related.GetList()->GetStockKey(related.GetTable().at("IXB.TW"))->GetField(kFieldTotalVolume), 3500);
  char other[64] = "2330.TW";
  EXPECT_FALSE(related.TakeNotify(kHqsQuote, reinterpret_cast<LPARAM>(other)));
  related.Release();
  EXPECT_EQ(related.GetList(), nullptr);
  EXPECT_FALSE(related.TakeNotify(kHqsQuote, reinterpret_cast<LPARAM>(payload)));
}

TEST_F(RelatedSymbolsTest, TheRatioCountsTheRelatedVolumeAsEachWayAsks) {
  CRelatedSymbols related;
  ASSERT_TRUE(related.Build({"IXA.TW,IXB.TW,IXZ.TW"}));
  const RelatedRatioRules quote{};
  const RelatedRatioRules sector{.everyRelatedTraded = true, .unitOfLastRelated = true};
  const struct {
    const char* what;
    int type;
    double value;
    const char* v1;
    int unit;  // the symbol's own field 128; -1 none
    int quoteRatio, sectorRatio;
  } cases[] = {
      {"a stock x 10000", 1, 40000000, "V1=IXA.TW", -1, 800000, 800000},                   // 4e7 / 5000e4
      {"two sectors", 1, 40000000, "V1=IXA.TW,IXB.TW", -1, 500000, 500000},                // 4e7 / 8000e4
      {"one did not trade", 1, 40000000, "V1=IXA.TW,IXZ.TW", -1, 800000, kMissingInt},
      {"an index unscaled", 3, 1000, "V1=IXA.TW", -1, 200000, 200000},                     // 1000 / 5000
      {"type 16, own unit or the last's", 16, 50000, "V1=IXA.TW,IXB.TW", 10, 625000, 125000},  // 50000 / 8000 x 10 or x 50
      {"type 16 without its own unit", 16, 50000, "V1=IXB.TW", -1, kMissingInt, 333333},     // 50000 / 3000 x 50
      {"an id not listed", 1, 40000000, "V1=IXA.TW,NONE.TW", -1, kMissingInt, kMissingInt},
      {"no stock value", 1, 0, "V1=IXA.TW", -1, kMissingInt, kMissingInt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CStockKey key;
    key.GetAttr() = CStockAttr("ROW", 1, c.type);
    key.SetStockValue(c.value);
    key.SetExtAttrField(c.v1);
    if (c.unit >= 0) key.SetField(kFieldTradeUnit, c.unit);
    EXPECT_EQ(related.Ratio(&key, quote), c.quoteRatio);
    EXPECT_EQ(related.Ratio(&key, sector), c.sectorRatio);
  }
}

}  // namespace
