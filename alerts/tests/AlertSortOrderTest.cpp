// The alert list's header sort order as a table: volumes with K and M in their value order, a field without a
// value (or a market-price order's text) last in both directions, the same time of two days in the days' order,
// and texts in Big5 byte order.
#include "alerts/AlertSortOrder.h"

#include <gtest/gtest.h>

#include <string>

#include "alerts/AlertConstants.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"

namespace {

ZRSymbolAlertCenterDataItem Record(int day, int time) {
  ZRSymbolAlertCenterDataItem record;
  record.triggerA = day;
  record.triggerB = time;
  return record;
}

TEST(AlertSortOrderTest, RowsCompareByTheirFieldsValuesWithTheEmptyOnesLast) {
  struct Case {
    const char* what;
    int field;
    ZRSymbolAlertCenterDataItem a;
    std::string aText;
    ZRSymbolAlertCenterDataItem b;
    std::string bText;
    bool aFirstDescending;
    bool aFirstAscending;
  };
  const std::string none = LoadString(kIdsAlertNoValue);
  const std::string market = LoadString(kIdsAlertMarketPrice);
  const Case cases[] = {
      {"3M above 12.5K", kFieldTotalVolume, {}, "3M", {}, "12.5K", true, false},
      {"12.5K above 12K", kTickFieldVolume, {}, "12.5K", {}, "12K", true, false},
      {"12K above 9999", kAlertFieldBarVolume, {}, "12K", {}, "9999", true, false},
      {"a price as a number, not a text", kFieldLast, {}, "9.50", {}, "10.00", false, true},
      {"no value last, descending", kFieldLast, {}, none, {}, "10.00", false, false},
      {"no value last, ascending", kFieldLast, {}, "10.00", {}, none, true, true},
      {"a market-price bid last", kFieldBid, {}, market, {}, "600.00", false, false},
      {"-- last", kFieldAsk, {}, "601.00", {}, "--", true, true},
      {"two without values: neither first", kFieldChange, {}, none, {}, "--", false, false},
      {"a signed change", kFieldChange, {}, "-0.50", {}, "+0.10", false, true},
      {"09:00:01 of a later day after the earlier", kTickFieldTime, Record(20270105, 90001), "09:00:01",
       Record(20270104, 90001), "09:00:01", true, false},
      {"texts in Big5 byte order", kFieldName, {}, "台泥", {}, "聯電", false, true},
  };
  for (const Case& c : cases) {
    const AlertSortKey a = AlertSortKeyOf(c.a, c.field, c.aText);
    const AlertSortKey b = AlertSortKeyOf(c.b, c.field, c.bText);
    EXPECT_EQ(AlertSortsBefore(a, b, true), c.aFirstDescending) << c.what;
    EXPECT_EQ(AlertSortsBefore(a, b, false), c.aFirstAscending) << c.what;
  }
  EXPECT_EQ(AlertSortField(kAlertGridNoSort), kFieldName) << "no sort field: the name";
  EXPECT_EQ(AlertSortField(kFieldLast), kFieldLast);
}

}  // namespace
