// The alert list's field texts as tables: volumes shortened to K and M, times, prices and the market-price bid,
// changes and percentages, and the special fields that need a sensor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alerts/AlertConstants.h"
#include "alerts/AlertFieldText.h"
#include "alerts/AlertSymbolFacts.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"

namespace {

// Turns alert values into the texts of the list's cells and compares them with literals or with
// loaded string resources. The fixture loads the resource folder before each test and releases it
// afterwards, because the no-value and market-price texts come from there. AlertFieldText combines
// a record with a context that carries what is known outside the record, such as the name, the
// market, the trade unit and a trigger count. The volume and time helpers are tested directly
// first, then through the fields that use them.
class AlertFieldTextTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  void TearDown() override { kvRCFileFini(); }
};

TEST_F(AlertFieldTextTest, VolumesAndTimes) {
  const std::string none = LoadString(kIdsAlertNoValue);
  // Without this check a resource that failed to load would let empty results match the no-value
  // rows.
  ASSERT_FALSE(none.empty());
  struct Row {
    double volume;
    std::string text;
  };
  // Shortening starts at 10000, so 9999 stays whole. A whole number of thousands loses its decimal
  // (12000 gives 12K), decided before rounding: 999999 is 999.999 thousand and becomes 1000.0K.
  // Millions drop the fraction, so 3200000 gives 3M. Zero is a real volume, but a negative one has
  // no value.
  for (const Row& row : {Row{12000, "12K"}, Row{12500, "12.5K"}, Row{3200000, "3M"}, Row{0, "0"}, Row{-1, none},
                         Row{9999, "9999"}, Row{10000, "10K"}, Row{999999, "1000.0K"}, Row{kAlertNoNumber, none}}) {
    EXPECT_EQ(AlertVolumeText(row.volume), row.text) << row.volume;
  }
  struct TimeRow {
    int hhmmss;
    std::string text;
  };
  // The integer holds the digits HHMMSS without leading zeros, so 93005 is 09:30:05 and 1 is one
  // second past midnight. Zero counts as no time, which means midnight itself shows the no-value
  // text.
  for (const TimeRow& row : {TimeRow{93005, "09:30:05"}, TimeRow{235959, "23:59:59"}, TimeRow{1, "00:00:01"},
                             TimeRow{0, none}, TimeRow{kAlertNoInteger, none}})
    EXPECT_EQ(AlertTimeText(row.hhmmss), row.text) << row.hhmmss;
}

TEST_F(AlertFieldTextTest, FieldsOfARecord) {
  const std::string none = LoadString(kIdsAlertNoValue);
  ZRSymbolAlertCenterDataItem r;
  r.symbolId = "2330.TW";
  r.sensorId = "SN0101";
  r.sensorName = "量增價漲";
  r.price = 612.5;
  r.previousClose = 600;
  r.bid = kAlertMarketPrice;
  // The negative of the market-price value is not a market price: this ask must show "--" while
  // the bid shows the resource's word.
  r.ask = -kAlertMarketPrice;
  r.volume = 12500;
  r.totalVolume = 3200000;
  r.barVolume = 0;
  r.ratio = 1.256;
  // A fraction, shown times 100 as 2.08, whereas ratio is shown unscaled, 1.256 rounding to 1.26.
  r.ratioChange = 0.020833;
  // One second apart from timeB, so the table notices if the trigger time and the data time are
  // swapped.
  r.triggerB = 93005;
  r.timeB = 93004;
  r.triggerCount = 4;
  r.message = "2330 台積電";
  r.kindText = "雲端策略";
  r.sideText = "買";
  AlertFieldContext context;
  context.name = "台積電";
  struct Row {
    int field;
    std::string text;
  };
  // The change fields are computed from price and previousClose: 612.5 - 600 = +12.50, and 12.5 /
  // 600 = +2.08 percent. The last row is a field number with no text of its own, which falls back
  // to the no-value text.
  const std::vector<Row> rows = {
      {kFieldSymbolID, "2330.TW"},
      {kFieldName, "台積電"},
      {kTickFieldTime, "09:30:05"},
      {kAlertFieldDataTime, "09:30:04"},
      {kFieldLast, "612.50"},
      {kFieldBid, LoadString(kIdsAlertMarketPrice)},
      {kFieldAsk, "--"},
      {kTickFieldVolume, "12.5K"},
      {kFieldTotalVolume, "3M"},
      {kFieldChange, "+12.50"},
      {kFieldChangeRatio, "+2.08"},
      {kAlertFieldSensorName, "量增價漲"},
      {kAlertFieldTriggerCount, "4"},
      {kAlertFieldSide, "買"},
      {kAlertFieldBarVolume, "0"},
      {kAlertFieldRatio, "1.26"},
      {kAlertFieldRatioChange, "2.08"},
      {kAlertFieldMessage, "2330 台積電"},
      {kAlertFieldSource, "雲端策略"},
      {150, none},
  };
  for (const Row& row : rows) EXPECT_EQ(AlertFieldText(r, row.field, context), row.text) << row.field;
  EXPECT_FALSE(LoadString(kIdsAlertMarketPrice).empty());

  // A plain price alert has no sensor fields; a fall shows its sign; the data's count wins over the record's.
  r.sensorId.clear();
  // 590 - 600 = -10.00, and -10 / 600 = -1.67 percent.
  r.price = 590;
  context.triggerCount = 7;
  for (const Row& row : {Row{kAlertFieldBarVolume, none}, Row{kAlertFieldRatio, none},
                         Row{kAlertFieldRatioChange, none}, Row{kFieldChange, "-10.00"},
                         Row{kFieldChangeRatio, "-1.67"}, Row{kAlertFieldTriggerCount, "7"}})
    EXPECT_EQ(AlertFieldText(r, row.field, context), row.text) << row.field;
  // Without a previous close there is nothing to subtract from, even though the price is present.
  r.previousClose = kAlertNoNumber;
  EXPECT_EQ(AlertFieldText(r, kFieldChange, context), none);
}

TEST_F(AlertFieldTextTest, ABarsVolumeShowsInLotsOfTheTradeUnitBarTheMarketCountingShares) {
  ZRSymbolAlertCenterDataItem r;
  r.symbolId = "2330.TW";
  r.sensorId = "SN0101";
  struct Row {
    int market;
    int exchange;
    int tableUnit;
    double barVolume;
    std::string text;
  };
  // The unit divides first and the result is then shortened: 25000000 / 1000 = 25000 gives 25K. A
  // table unit of 0 leaves 1234 undivided. The share-counting market neither divides nor shortens.
  // The fixed-lot market and exchange together use 100 whatever the table says, so 50000 gives
  // 500; the same market with exchange 7 goes back to the table's 1000 and gives 50.
  for (const Row& row : {Row{1, 1, 1000, 1234000, "1234"}, Row{1, 1, 1000, 25000000, "25K"},
                         Row{1, 1, 0, 1234, "1234"}, Row{kAlertShareCountMarket, 1, 1000, 1234567, "1234567"},
                         Row{kAlertFixedLotMarket, kAlertFixedLotExchange, 1000, 50000, "500"},
                         Row{kAlertFixedLotMarket, 7, 1000, 50000, "50"}, Row{1, 1, -5, 0, "0"}}) {
    AlertFieldContext context;
    context.market = row.market;
    context.tradeUnit = AlertTradeUnit(row.market, row.exchange, row.tableUnit);
    r.barVolume = row.barVolume;
    EXPECT_EQ(AlertFieldText(r, kAlertFieldBarVolume, context), row.text)
        << row.market << "/" << row.exchange << " unit " << row.tableUnit << ": " << row.barVolume;
  }
}

}  // namespace
