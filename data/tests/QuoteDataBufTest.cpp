/*
 * Checks how quotes become the cells of a quote table. The fixture tests mostly write fields into
 * the static CQuoteStore, load rows through a key pool and read the cells back as value, text,
 * flag and highlight. A later change in the store is carried to a row in two steps, UpdateQuote on
 * the pooled key and then UpdateField on the buffer. Other tests build keys by hand and pass them
 * straight to the field rules, the warrant calculator and the formatter, which need no table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/FieldTextMap.h"
#include "data/QuoteDataBuf.h"
#include "data/QuoteFieldRules.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"

namespace {

TEST(QuoteFieldRulesTest, ClassificationTables) {
  // The five classifications are independent of each other: 47 is dynamic but does not flash, 340
  // flashes but is not dynamic, and 213 is calculated for warrants without being limited to them.
  struct Row {
    int field;
    BOOL dynamic, flash, status, warrantCalc, warrantOnly;
  } rows[] = {
      {1, FALSE, FALSE, TRUE, FALSE, FALSE},    {2, FALSE, FALSE, TRUE, FALSE, FALSE},
      {47, TRUE, FALSE, TRUE, FALSE, FALSE},    {48, TRUE, TRUE, FALSE, FALSE, FALSE},
      {81, FALSE, FALSE, FALSE, FALSE, FALSE},  {141, TRUE, TRUE, FALSE, TRUE, TRUE},
      {160, FALSE, FALSE, FALSE, FALSE, FALSE}, {161, TRUE, FALSE, FALSE, FALSE, FALSE},
      {213, TRUE, TRUE, FALSE, TRUE, FALSE},    {264, TRUE, TRUE, FALSE, TRUE, TRUE},
      {273, TRUE, TRUE, FALSE, TRUE, FALSE},    {340, FALSE, TRUE, FALSE, FALSE, FALSE},
      {393, FALSE, FALSE, FALSE, FALSE, FALSE}, {164, FALSE, FALSE, TRUE, FALSE, FALSE},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(IsDynamicQuoteField(r.field), r.dynamic) << r.field;
    EXPECT_EQ(IsFlashQuoteField(r.field), r.flash) << r.field;
    EXPECT_EQ(IsStatusSensitiveField(r.field), r.status) << r.field;
    EXPECT_EQ(IsWarrantCalcField(r.field), r.warrantCalc) << r.field;
    EXPECT_EQ(IsWarrantOnlyField(r.field), r.warrantOnly) << r.field;
  }
  // What counts is a change between the two phases: 1 to 2 matters to field 49, 2 to 2 does not,
  // and field 48 is indifferent even to a real change.
  EXPECT_TRUE(IsPhaseSensitiveField(49, 1, 2));
  EXPECT_FALSE(IsPhaseSensitiveField(49, 2, 2));
  EXPECT_FALSE(IsPhaseSensitiveField(48, 1, 2));
  for (int type : {6, 7, 9, 10, 13, 14, 18, 19}) EXPECT_TRUE(IsOptionSymbolType(type)) << type;
  for (int type : {1, 5, 8, 11, 15}) EXPECT_FALSE(IsOptionSymbolType(type)) << type;
}

TEST(QuoteFieldRulesTest, RealtimeRightOfExchangeSevenComparesWholeNumbers) {
  // The pieces between commas are compared as numbers, not as text: "17,70" contains the digit 7
  // but no piece equal to 7, while "07" does match and the empty pieces of ",,7" do no harm.
  const std::pair<const char*, BOOL> rows[] = {{"3,7,12", TRUE}, {"7", TRUE}, {"17,70", FALSE}, {"", FALSE},
                                               {",,7", TRUE},    {"07", TRUE}};
  for (const auto& [value, expected] : rows) EXPECT_EQ(HasRealtimeExchRight7(value), expected) << value;
}

// A quote table over a few symbols of the store.
class QuoteDataBufTest : public testing::Test {
 protected:
  void SetUp() override {
    // The store is shared by the whole process, so symbols left over from another test would
    // otherwise still be there.
    CQuoteStore::Clear();
    Add("2330.TW", "TSMC", 1, 1);
    Add("2317.TW", "", 1, 1);
    Add("2882.TW", "Cathay", 1, 1);
    for (const char* id : {"2330.TW", "2317.TW", "2882.TW"}) {
      // A non-zero quote time is what lets the dynamic fields show values; a test that sets it to
      // 0 gets them blanked.
      CQuoteStore::SetField(id, kFieldQuoteTime, 1700000000);
      CQuoteStore::SetField(id, kFieldSymbolID, 0, id);
      CQuoteStore::SetField(id, kFieldStatus, 48);
      CQuoteStore::SetField(id, kFieldPhase, 1);
    }
    // Only 2330.TW gets a name, a price and the fields 80 and 47. 2317.TW stays without a name,
    // which the test of the fallback to the symbol id depends on.
    CQuoteStore::SetField("2330.TW", kFieldName, 0, "TSMC");
    CQuoteStore::SetField("2330.TW", 48, 60000, "600.00");
    CQuoteStore::SetField("2330.TW", 80, 12, "12");
    CQuoteStore::SetField("2330.TW", 47, 5);
  }
  void TearDown() override { CQuoteStore::Clear(); }
  static void Add(const std::string& id, const std::string& name, int exch, int type) {
    // The short code is the first four characters, "2330" for "2330.TW", so this helper suits ids
    // with a four-character code.
    CQuoteStore::AddSymbol(SymbolRecord::Make(exch, id, id.substr(0, 4), name), CStockAttr(id, exch, type));
  }
  CStockkeyPoolMgr pool;
  const std::vector<std::string> ids = {"2330.TW", "2317.TW", "2882.TW"};
};

TEST_F(QuoteDataBufTest, AKeyWithoutQuoteTimeBlanksOnlyTheDynamicFields) {
  // This has to happen before LoadRows, because the cells are filled from the quote during the
  // load.
  CQuoteStore::SetField("2882.TW", kFieldQuoteTime, 0);
  CQuoteStore::SetField("2882.TW", kFieldName, 0, "Cathay");
  CQuoteDataBuf buf;
  buf.LoadRows(pool, ids, {1, 2, 48, 81}, {0, 1, 2});
  struct Row {
    // Row 2 loses its price, which reads -1 with the text "--", but keeps id and name. Row 0 still
    // has its quote time and shows that the blanking does not spread to other rows.
    int rowKey, field;
    int value;
    const char* text;
  } rows[] = {{2, 48, -1, "--"}, {2, 1, 0, "2882.TW"}, {2, 2, 0, "Cathay"}, {0, 48, 60000, "600.00"}};
  for (const Row& r : rows) {
    std::string text;
    EXPECT_EQ(buf.GetFieldValue(r.rowKey, r.field, text), r.value) << r.rowKey << "/" << r.field;
    EXPECT_EQ(text, r.text) << r.rowKey << "/" << r.field;
  }
  // Field 81 is static: it is made (empty without the exchange right), not blanked.
  std::string text = "x";
  // The text goes in as "x", so an empty string afterwards proves that the call wrote it.
  buf.GetFieldValue(2, 81, text);
  EXPECT_EQ(text, "");
}

TEST_F(QuoteDataBufTest, AnEmptyNameShowsTheSymbolID) {
  CQuoteDataBuf buf;
  buf.LoadRows(pool, ids, {2}, {0, 1});
  std::string text;
  buf.GetFieldValue(1, 2, text);
  EXPECT_EQ(text, "2317.TW");
  buf.GetFieldValue(0, 2, text);
  EXPECT_EQ(text, "TSMC");
}

TEST_F(QuoteDataBufTest, MissingRowsAndFields) {
  CQuoteDataBuf buf;
  // The last list holds the row keys, which here are also positions in ids: 0 and 1 load the first
  // two symbols, and row 9 used below does not exist.
  buf.LoadRows(pool, ids, {48, 13, 48}, {0, 1});
  EXPECT_EQ(buf.GetColumnCount(), 2);  // the repeated 48 keeps its first slot
  std::string text = "kept";
  // A missing row and a missing column are answered differently. An unknown row gives
  // kQuoteMissing and leaves the caller's text alone, while a known row without the field gives 0
  // and empties the text.
  EXPECT_EQ(buf.GetFieldValue(9, 48, text), kQuoteMissing);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(buf.GetFieldValue(0, 52, text), 0);
  EXPECT_EQ(text, "");
  // The marker for a missing row is the smallest positive normal double, not the most negative
  // one, so a test for a negative number would not catch it.
  EXPECT_EQ(buf.GetFieldDouble(9, 48, 1000, text), std::numeric_limits<double>::min());
  EXPECT_EQ(buf.GetFieldHighlight(9, 48), kQuoteMissing);
  EXPECT_EQ(buf.GetFieldFlag(9, 48), kQuoteMissing);
}

TEST_F(QuoteDataBufTest, FieldDoubleMultipliesOnlyUnitFields) {
  CQuoteStore::SetField("2330.TW", 13, 40);
  CQuoteStore::SetField("2330.TW", 16, -3);
  CQuoteDataBuf buf;
  buf.LoadRows(pool, ids, {13, 16, 48}, {0});
  // Field 13 is scaled, 40 x 1000 = 40000, but a unit of 0 leaves it at 40 instead of wiping it
  // out. The price in field 48 ignores the unit, and the -3 of field 16 comes back unscaled.
  struct Row {
    int field, unit;
    double value;
  } rows[] = {{48, 1000, 60000}, {13, 1000, 40000}, {13, 0, 40}, {16, 1000, -3}};
  for (const Row& r : rows) {
    std::string text;
    EXPECT_EQ(buf.GetFieldDouble(0, r.field, r.unit, text), r.value) << r.field << " " << r.unit;
  }
}

TEST_F(QuoteDataBufTest, UpdatesReplaceOnlyChangedCellsWithTheirFlags) {
  CQuoteDataBuf buf;
  buf.LoadRows(pool, ids, {1, 2, 48, 49, 80}, {0});
  CStockKey* key = pool.GetPoolStockKey("2330.TW");
  CFieldTextMap texts;
  EXPECT_EQ(buf.UpdateField(key, nullptr, nullptr, {}, 0, &texts, FALSE, 0), 0);  // nothing changed
  struct Step {
    const char* what;
    std::function<void()> change;
    // The flag expected for each field after the step: 1 where the cell was replaced, 0 where it
    // was left alone.
    std::map<int, int> flags;
  };
  // The steps run in order on the same row and their changes add up. A new status replaces fields
  // 1, 2 and 48 but not 49, and a new phase replaces 49 alone.
  const std::vector<Step> steps = {
      {"price", [] { CQuoteStore::SetField("2330.TW", 48, 61000, "610.00"); },
       // Field 49 carries the last price as its colour reference, so it is replaced too.
       {{1, 0}, {2, 0}, {48, 1}, {49, 1}, {80, 0}}},
      {"status only", [] { CQuoteStore::SetField("2330.TW", kFieldStatus, 49); },
       {{1, 1}, {2, 1}, {48, 1}, {49, 0}, {80, 0}}},
      {"phase only", [] { CQuoteStore::SetField("2330.TW", kFieldPhase, 2); }, {{1, 0}, {2, 0}, {48, 0}, {49, 1}, {80, 0}}},
  };
  for (const Step& step : steps) {
    // Clearing the flags of row 0 first makes sure that a 1 found below comes from this step and
    // not from the one before.
    buf.SetRowFlags(0, 0);
    step.change();
    // The pooled key has to take up the store's change first, since UpdateField gets its quote
    // from that key.
    key->UpdateQuote();
    EXPECT_EQ(buf.UpdateField(key, nullptr, nullptr, {}, 0, &texts, FALSE, 0), 1) << step.what;
    for (const auto& [field, flag] : step.flags) EXPECT_EQ(buf.GetFieldFlag(0, field), flag) << step.what << " " << field;
  }
  // Highlight and flag are kept apart: the flag of field 48 is 0 after the phase step, yet its
  // highlight is still 1.
  EXPECT_EQ(buf.GetFieldHighlight(0, 48), 1);
  EXPECT_EQ(texts.IsValid(), 1);  // a longer text was seen
  // A cell updated to "--" does not flash.
  CQuoteStore::SetField("2330.TW", 48, kQuoteMissing, "--");
  key->UpdateQuote();
  // The text map is optional; here none is passed.
  buf.UpdateField(key, nullptr, nullptr, {}, 0, nullptr, FALSE, 48);
  EXPECT_EQ(buf.GetFieldHighlight(0, 48), 0);
  // ResetRows blanks the dynamic cells and keeps the static ones.
  buf.ResetRows();
  std::string text;
  EXPECT_EQ(buf.GetFieldValue(0, 80, text), kQuoteMissing);
  EXPECT_EQ(text, "--");
  buf.GetFieldValue(0, 2, text);
  EXPECT_EQ(text, "TSMC");
}

TEST_F(QuoteDataBufTest, UpdatesInChunksEqualOneBatch) {
  // A burst of quotes applied one by one ends where one fill of the final quotes starts.
  CQuoteDataBuf chunked;
  const std::vector<int> fields = {1, 2, 48, 80, 47};
  chunked.LoadRows(pool, ids, fields, {0, 1, 2});
  for (int tick = 1; tick <= 5; ++tick) {
    for (int row = 0; row < 3; ++row) {
      // Each tick overwrites the one before, so only tick 5 remains in the store: row 2 ends with
      // 5002, the text "52.00" and 17 in field 47.
      CQuoteStore::SetField(ids[row], 48, 1000 * tick + row, std::to_string(10 * tick + row) + ".00");
      CQuoteStore::SetField(ids[row], 47, tick * 3 + row);
      CStockKey* key = pool.GetPoolStockKey(ids[row]);
      key->UpdateQuote();
      chunked.UpdateField(key, nullptr, nullptr, {}, row, nullptr, FALSE, 0);
    }
  }
  // With a pool of its own the batch shares no keys with the chunked buffer and is filled from the
  // final state of the store alone.
  CStockkeyPoolMgr fresh;
  CQuoteDataBuf batch;
  batch.LoadRows(fresh, ids, fields, {0, 1, 2});
  for (int row = 0; row < 3; ++row)
    for (int field : fields) {
      std::string a, b;
      EXPECT_EQ(chunked.GetFieldValue(row, field, a), batch.GetFieldValue(row, field, b)) << row << "/" << field;
      // Both texts are filled by the calls in the comparison above, so this check has to follow
      // it.
      EXPECT_EQ(a, b) << row << "/" << field;
    }
}

TEST_F(QuoteDataBufTest, DistanceToStrikeOfCallsAndPuts) {
  CStockKey underlying;
  underlying.SetField(48, 5000, "50.00");
  // The distance is a percentage of the strike: (50 - 40) / 40 gives 25.00 for a call, and a put
  // turns the sign. A lower-case mark counts as well.
  struct Row {
    const char* mark;
    const char* text;
  } rows[] = {{"C", "25.00"}, {"P", "-25.00"}, {"c", "25.00"}};
  for (const Row& r : rows) {
    CStockKey warrant;
    warrant.SetField(kFieldCallPut, 0, r.mark);
    warrant.SetField(kFieldStrike, 4000, "40.00");
    CQuoteDataItem item;
    CQuoteDataArray::CalcWarrantField(&warrant, &underlying, 213, item, 0, {});
    EXPECT_EQ(item.GetText(), r.text) << r.mark;
    // For this field the item's value is the length of its text, 5 for "25.00" and 6 for "-25.00",
    // and not a scaled number.
    EXPECT_EQ(item.GetValue(), static_cast<int>(std::string(r.text).size())) << r.mark;
  }
  // Without a price of the underlying nothing is made.
  CStockKey none;
  CStockKey warrant;
  warrant.SetField(kFieldStrike, 4000, "40.00");
  CQuoteDataItem item;
  // The item is handed over untouched, so "--" and kQuoteMissing afterwards mean that the
  // calculation stored no result.
  CQuoteDataArray::CalcWarrantField(&warrant, &none, 213, item, 0, {});
  EXPECT_EQ(item.GetText(), "--");
  EXPECT_EQ(item.GetValue(), kQuoteMissing);
}

TEST_F(QuoteDataBufTest, WarrantFieldsThroughTheCalculator) {
  CStockKey underlying;
  underlying.SetField(48, 4200, "42.00");
  CStockKey warrant(CStockAttr("0401.TW", HQ_EXCH_TW, HQ_TYPE_STOCK, HQ_SUBTYPE_CALL_WARRANT));
  warrant.SetField(kFieldCallPut, 0, "C");
  warrant.SetField(kFieldStrike, 4000, "40.00");
  warrant.SetField(kFieldExpiry, 20300101);
  std::string text;
  // Field 141 (the underlying price) of a symbol that is no warrant still goes to the warrant calculator.
  CStockKey plain(CStockAttr("1101.TW", 1, 1));
  plain.SetField(kFieldStrike, 4000, "40.00");
  plain.SetField(kFieldExpiry, 20300101);
  // The result is the underlying's field 48 as stored, 4200 for 42.00.
  EXPECT_EQ(GetWarrantFieldValue(&plain, &underlying, 141, text, {}), 4200);
  EXPECT_EQ(GetWarrantFieldValue(&warrant, &underlying, 261, text, {}), 200);  // intrinsic 2.00, times 100
  // A null warrant is tolerated: the value is kQuoteMissing and the text becomes "--".
  EXPECT_EQ(GetWarrantFieldValue(nullptr, &underlying, 261, text, {}), kQuoteMissing);
  EXPECT_EQ(text, "--");
  // Delta is kept in 1/10000.
  const int delta = GetWarrantFieldValue(&warrant, &underlying, 137, text, {30.0, 2.0});
  // The price of 42 is above the strike of 40, so a call whose expiry lies ahead has a delta
  // between 0.5 and 1, here between 5000 and 10000.
  EXPECT_GT(delta, 5000);
  EXPECT_LT(delta, 10000);
}

TEST_F(QuoteDataBufTest, OptionRowsSkipUnknownSymbolsAndReuseTheirRows) {
  CQuoteDataBuf buf;
  // Ids and row keys are paired by position. The store does not know 9999.TW, so its key 11 goes
  // unused and the rows get the keys 10 and 12.
  buf.LoadOptionRows(pool, nullptr, {"2330.TW", "9999.TW", "2317.TW"}, {1, 48}, {10, 11, 12}, {}, true);
  EXPECT_EQ(buf.GetRowCount(), 2);
  EXPECT_TRUE(buf.HasSymbolRow("2330.TW"));
  EXPECT_FALSE(buf.HasSymbolRow("9999.TW"));
  CQuoteStore::SetField("2330.TW", 48, 62000, "620.00");
  pool.GetPoolStockKey("2330.TW")->UpdateQuote();
  buf.LoadOptionRows(pool, nullptr, {"2330.TW"}, {1, 48}, {20}, {}, false);
  EXPECT_EQ(buf.GetRowCount(), 2);  // the known symbol kept its row
  std::string text;
  // The second load offered key 20 for 2330.TW, but the row is still found under 10 and now holds
  // the new price.
  EXPECT_EQ(buf.GetFieldValue(10, 48, text), 62000);
  buf.LoadOptionRows(pool, nullptr, {"2330.TW", "2317.TW"}, {1}, {1}, {}, true);  // counts differ: nothing
  EXPECT_EQ(buf.GetRowCount(), 2);
}

TEST_F(QuoteDataBufTest, RangesOfFields160And161) {
  // The range of field 161 is taken from field 79, so that is the one to set: 30 and -12 become
  // maximum and minimum.
  CQuoteStore::SetField("2330.TW", 79, 30);
  CQuoteStore::SetField("2317.TW", 79, -12);
  CQuoteStore::SetField("2317.TW", 160, 0, "1.25");
  CQuoteDataBuf buf;
  buf.LoadRows(pool, ids, {160, 161}, {0, 1, 2});
  buf.CalcField161Range();
  buf.CalcField160Range();
  EXPECT_EQ(buf.GetField161Max(), 30);
  EXPECT_EQ(buf.GetField161Min(), -12);
  // Field 160 is read from its text and kept times 10000, so "1.25" becomes 12500 and "2.5" later
  // 25000.
  EXPECT_EQ(buf.GetField160Max(), 12500);
  CStockKey key;
  key.SetField(79, 40);
  // The return value tells whether the range grew: 40 exceeds the old maximum of 30, but the same
  // 40 a second time changes nothing.
  EXPECT_EQ(buf.TrackField161Range(&key), 1);
  EXPECT_EQ(buf.TrackField161Range(&key), 0);
  key.SetField(160, 0, "2.5");
  EXPECT_EQ(buf.TrackField160Max(&key), 1);
  EXPECT_EQ(buf.GetField160Max(), 25000);
}

TEST(LookupSymbolNumberTest, MissingTablesAndSymbols) {
  const std::map<std::string, double> table = {{"2330.TW", 0.25}};
  const std::map<std::string, double> empty;
  double number = 0;
  EXPECT_TRUE(LookupSymbolNumber("2330.TW", number, &table));
  EXPECT_EQ(number, 0.25);
  EXPECT_FALSE(LookupSymbolNumber("2317.TW", number, &table));
  // A miss overwrites the caller's number, so the 0.25 of the lookup before does not survive it.
  EXPECT_EQ(number, -2147483648.0);
  EXPECT_FALSE(LookupSymbolNumber("2330.TW", number, &empty));
  EXPECT_FALSE(LookupSymbolNumber("2330.TW", number, nullptr));
}

}  // namespace

namespace {

TEST(QuoteFieldFormatTest, SimulatedMatchFieldsReadTheirVariants) {
  // A Taiwan stock in status 52 shows the simulated matching before the open.
  CStockKey key(CStockAttr("2330.TW", 1, 1, 0));
  key.SetField(kFieldQuoteTime, 1700000000);
  key.SetField(kFieldStatus, 52);
  key.SetField(467, 3, "3");
  key.SetField(78, 1, "1");
  key.SetField(79, 2, "2");
  key.SetField(479, 11, "11");
  key.SetField(480, 22, "22");
  // In status 52, with field 467 filled, 78 and 79 take their values from 479 and 480, hence 11
  // and 22. In status 48 they read their own fields again, and 161 follows 79 in both cases.
  struct Row {
    int status;
    int field;
    int value;
  } rows[] = {{52, 78, 11}, {52, 79, 22}, {52, 161, 22}, {48, 78, 1}, {48, 79, 2}, {48, 161, 2}};
  for (const Row& r : rows) {
    key.SetField(kFieldStatus, r.status);
    CQuoteDataItem item;
    CQuoteDataArray::FormatField(&key, nullptr, nullptr, r.field, item, 0);
    EXPECT_EQ(item.GetValue(), r.value) << r.status << "/" << r.field;
  }
  // In that state status 54 is kept as it is; otherwise it is stored as 48.
  key.SetField(kFieldStatus, 54);
  CQuoteDataItem item;
  CQuoteDataArray::FormatField(&key, nullptr, nullptr, 48, item, 0);
  EXPECT_EQ(item.GetStatus(), 54);
  // Field 467 takes part in the decision as well: once it is blank, the same status 54 is stored
  // as 48.
  key.SetField(467, 0, "--");
  CQuoteDataArray::FormatField(&key, nullptr, nullptr, 48, item, 0);
  EXPECT_EQ(item.GetStatus(), 48);
}

TEST(QuoteFieldFormatTest, UnderlyingOfWarrants) {
  constexpr int kCall = HQ_SUBTYPE_CALL_WARRANT, kPut = HQ_SUBTYPE_PUT_WARRANT, kStock = HQ_SUBTYPE_PLAIN;
  // The attribute's spot id takes precedence over field 208, where "--" counts as no id. With
  // convert set the exchange suffix is dropped, and a plain stock has no underlying even if field
  // 208 names one.
  struct Row {
    int subType;  // of a type-1 symbol
    const char* spot;
    const char* field208;
    BOOL convert;
    const char* underlying;
  } rows[] = {
      {kCall, "", "2330.TW", FALSE, "2330.TW"}, {kCall, "", "2330.TW", TRUE, "2330"}, {kPut, "", "--", FALSE, ""},
      {kCall, "2317.TW", "2330.TW", FALSE, "2317.TW"}, {kStock, "", "2330.TW", FALSE, ""},
  };
  for (const Row& r : rows) {
    CStockAttr attr("0401.TW", HQ_EXCH_TW, HQ_TYPE_STOCK, r.subType);
    attr.SetSpotID(r.spot);
    CStockKey key(attr);
    key.SetField(kFieldUnderlying, 0, r.field208);
    // The id starts with a leftover, since the function must clear it when there is no underlying.
    std::string id = "stale";
    GetUnderlyingSymbol(&key, id, r.convert);
    EXPECT_EQ(id, r.underlying) << r.subType << " " << r.spot << " " << r.field208;
  }
  std::string id = "stale";
  GetUnderlyingSymbol(nullptr, id, FALSE);
  EXPECT_EQ(id, "");
}

TEST(QuoteFieldFormatTest, PriceFieldsCarryTheirReferencePrices) {
  CStockKey key(CStockAttr("2330.TW", 1, 1));
  key.SetField(kFieldQuoteTime, 1700000000);
  key.SetField(48, 60000, "600.00");
  key.SetField(10, 66000, "660.00");
  key.SetField(11, 54000, "540.00");
  key.SetField(8, 61000, "610.00");
  CQuoteDataItem high;
  CQuoteDataArray::FormatField(&key, nullptr, nullptr, 8, high, 0);
  // Besides its own price the item carries fields 48, 10 and 11 as attributes, so the cell depends
  // on more than the field it shows.
  EXPECT_EQ(high.GetAttr(48), 60000);
  EXPECT_EQ(high.GetAttr(10), 66000);
  EXPECT_EQ(high.GetAttr(11), 54000);
  CQuoteDataItem last;
  CQuoteDataArray::FormatField(&key, nullptr, nullptr, 48, last, 0);
  // Asking for an attribute the item does not hold gives kQuoteMissing.
  EXPECT_EQ(last.GetAttr(48), kQuoteMissing);  // not for field 48 itself
  EXPECT_EQ(last.GetAttr(10), 66000);
  CQuoteDataItem name;
  CQuoteDataArray::FormatField(&key, nullptr, nullptr, 2, name, 0);
  EXPECT_TRUE(name.GetAttrs().empty());
}

}  // namespace
