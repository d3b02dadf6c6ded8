// The entitlement catalogue read from the login service's text, the names it gives, and the expiry notice's
// lines and the ended list worked out from the service's authority records against the server clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/EntitlementCatalogue.h"
#include "app/EntitlementExpiry.h"
#include "app/ServerClock.h"

namespace {

// Both tests of the catalogue and the notice test read this text, so a changed price, name or id
// here changes their expected rows too. The address group also lists TW, which shows that its
// entry is passed over when that id is looked up. The second exchange element is called Other, not
// Item, and still counts, so the group decides and not the element's name.
const char* const kCatalogue =
    "<ECCenter><ECURL><Item ID=\"u\" IDList=\"TW\" Display=\"Address\"/></ECURL>"
    "<Exch><Item ID=\"1\" IDList=\"TSE,TW\" Display=\"Taiwan\" SubIDList=\"x;y\" Cost=\"100;200;300\""
    " SubDisplay=\"A;B;C\" StartDate=\"20240101\" EndDate=\"20241231\"/>"
    "<Other ID=\"2\" IDList=\",HK,,\" Display=\"Hong Kong\" SubIDList=\"\" Cost=\"50\" SubDisplay=\"\"/></Exch>"
    "<News><Item ID=\"3\" IDList=\"NW\" Display=\"News\" SubIDList=\"\" Cost=\";;7;;8\" SubDisplay=\"\"/></News>"
    "</ECCenter>";

TEST(EntitlementCatalogueTest, ItemsAndTheirPricePartsComeFromTheExchangeAndNewsGroups) {
  CEntitlementCatalogue catalogue;
  ASSERT_TRUE(catalogue.Build(kCatalogue));
  // Items stand in the text's order, exchanges before news: 0 is Taiwan, 1 Hong Kong, 2 the news
  // service. The checks below index by that order.
  const auto& items = catalogue.Items();
  // The address group is not an entitlement group.
  ASSERT_EQ(items.size(), 3u);
  const CEntitlementCatalogue::Item& taiwan = *items[0];
  // The first part of Cost and of SubDisplay belongs to the item itself, the later parts to its
  // sub-items. SubIDList has no part for the item, so it starts one place later: "100;200;300"
  // with "x;y" gives the item 100 and no sub-id, then 200 with x and 300 with y.
  EXPECT_EQ(taiwan.cost, "100");
  EXPECT_EQ(taiwan.subDisplay, "A");
  EXPECT_EQ(taiwan.subIdList, "");
  EXPECT_EQ(taiwan.startDate, "20240101");
  ASSERT_EQ(taiwan.subItems.size(), 2u);
  const struct {
    std::string cost, subDisplay, subIdList;
  } subs[] = {{"200", "B", "x"}, {"300", "C", "y"}};
  for (size_t n = 0; n < 2; ++n) {
    const CEntitlementCatalogue::Item& sub = taiwan.subItems[n];
    EXPECT_EQ(sub.cost, subs[n].cost) << n;
    EXPECT_EQ(sub.subDisplay, subs[n].subDisplay) << n;
    EXPECT_EQ(sub.subIdList, subs[n].subIdList) << n;
    // The rest is the item's own.
    EXPECT_EQ(sub.id, "1");
    EXPECT_EQ(sub.idList, "TSE,TW");
    EXPECT_EQ(sub.display, "Taiwan");
    EXPECT_EQ(sub.endDate, "20241231");
  }
  // Leading and repeated separators count as one: the news item has one sub-item.
  EXPECT_EQ(items[2]->cost, "7");
  ASSERT_EQ(items[2]->subItems.size(), 1u);
  EXPECT_EQ(items[2]->subItems[0].cost, "8");
  // The single price "50" goes to the item itself, which leaves no part to make a sub-item from.
  EXPECT_TRUE(items[1]->subItems.empty());

  // A text that gives no catalogue leaves none, also over an earlier one.
  for (const char* text : {"", "not xml <", "<Other><Exch><Item IDList=\"TW\" Display=\"T\"/></Exch></Other>"}) {
    // The good text is built first each time, so an empty list afterwards proves that the failed
    // build cleared it. The third text is well-formed XML, but its root is not ECCenter.
    ASSERT_TRUE(catalogue.Build(kCatalogue));
    catalogue.Build(text);
    EXPECT_TRUE(catalogue.Items().empty()) << text;
  }
}

TEST(EntitlementCatalogueTest, AnIdIsNamedByTheFirstItemHoldingItAndItsSubId) {
  const std::string withPart =
      "<ECCenter><Exch><I IDList=\"TSE,TW\" Display=\"Taiwan\" SubDisplay=\"L1\" SubIDList=\"\" Cost=\"1\"/></Exch>"
      "</ECCenter>";
  // The expected name is the display with the sub-item part in brackets. Sub-id y is the second in
  // SubIDList and so pairs with the third SubDisplay part, C. An unknown sub-id gives an empty
  // name and does not fall back to the item's own. The empty id stays unnamed although Hong Kong's
  // list ",HK,," has empty places.
  const struct {
    const char* name;
    std::string text, id, subId, expected;
  } rows[] = {
      {"an id of the list", kCatalogue, "TW", "", "Taiwan(A)"},
      {"the first id of the list", kCatalogue, "TSE", "", "Taiwan(A)"},
      {"a sub-id names its sub-item", kCatalogue, "TW", "y", "Taiwan(C)"},
      {"a sub-id no item holds", kCatalogue, "TW", "z", ""},
      {"an item without a sub-item part, its empty ids skipped", kCatalogue, "HK", "", "Hong Kong"},
      {"a news service", kCatalogue, "NW", "", "News"},
      {"a part of an id is not the id", kCatalogue, "T", "", ""},
      {"no id", kCatalogue, "", "", ""},
      {"the address group names nothing", kCatalogue, "u", "", ""},
      {"a sub-item part", withPart, "TW", "", "Taiwan(L1)"},
  };
  for (const auto& row : rows) {
    CEntitlementCatalogue catalogue;
    catalogue.Build(row.text);
    EXPECT_EQ(catalogue.GetName(row.id, row.subId), row.expected) << row.name;
  }
  // Without a sub-item part the name is the display alone.
  CEntitlementCatalogue plain;
  plain.Build("<ECCenter><Exch><I IDList=\"TSE,TW\" Display=\"Taiwan\" SubDisplay=\"\" SubIDList=\"\" Cost=\"1\"/>"
              "</Exch></ECCenter>");
  EXPECT_EQ(plain.GetName("TW", ""), "Taiwan");
}

// The expiry stays text, as the service sends it, so that rows can also pass dates that cannot be
// read.
EntitlementRecord Record(const std::string& id, const std::string& expiry, bool inUse = true,
                         const std::string& subId = {}) {
  EntitlementRecord record;
  record.id = id;
  record.expiry = expiry;
  record.inUse = inUse;
  record.subId = subId;
  return record;
}

// The formats go by position: hours and minutes, whole hours, minutes alone. Each starts with a
// space because the name is put directly before it.
const CEntitlementExpiry::LineFormats kFormats{" in %d h %d min", " in %d h", " in %d min"};

TEST(EntitlementExpiryTest, EntitlementsEndingWithinFiveHoursGiveALineByName) {
  CEntitlementCatalogue catalogue;
  ASSERT_TRUE(catalogue.Build(kCatalogue));
  // The server clock: 2 January 2024, 09:30.
  const std::int64_t now = CServerClock::FromDateTime(20240102, 93000);
  // A record counts when more than zero and at most five hours are left: 14:30 is exactly five
  // hours away and is kept, 15:30 is six and is dropped. In the last row TW and TSE both name
  // Taiwan(A), so TSE's 11:00 replaces TW's 12:00 and leaves 1 h 30 min.
  const struct {
    const char* name;
    std::vector<EntitlementRecord> records;
    std::string text;
  } rows[] = {
      {"2 hours 30 minutes", {Record("TW", "202401021200")}, "Taiwan(A) in 2 h 30 min\r\n"},
      {"3 hours", {Record("TW", "202401021230")}, "Taiwan(A) in 3 h\r\n"},
      {"45 minutes", {Record("TW", "202401021015")}, "Taiwan(A) in 45 min\r\n"},
      {"exactly 5 hours", {Record("HK", "202401021430")}, "Hong Kong in 5 h\r\n"},
      {"6 hours", {Record("TW", "202401021530")}, ""},
      {"a date alone ends at midnight", {Record("HK", "20240103")}, ""},
      {"ended yesterday", {Record("TW", "20240101")}, ""},
      {"ending now", {Record("TW", "202401020930")}, ""},
      {"not in use", {Record("TW", "202401021200", false)}, ""},
      {"not in the catalogue", {Record("JP", "202401021200")}, ""},
      {"an unreadable date", {Record("TW", "2024010x1200")}, ""},
      {"by its sub-id", {Record("TW", "202401021000", true, "x")}, "Taiwan(B) in 30 min\r\n"},
      {"names in order, a later record of a name replacing the earlier",
       {Record("TW", "202401021200"), Record("HK", "202401021000"), Record("TSE", "202401021100")},
       "Hong Kong in 30 min\r\nTaiwan(A) in 1 h 30 min\r\n"},
  };
  for (const auto& row : rows) {
    // The spans are keyed by name, which gives the lines their sorted order and one line for each
    // name.
    const auto spans = CEntitlementExpiry::EndingSoon(catalogue, row.records, now);
    EXPECT_EQ(CEntitlementExpiry::NoticeText(spans, kFormats), row.text) << row.name;
  }
  // Less than a minute left is no line of its own.
  std::map<std::string, std::int64_t> seconds{{"Taiwan", 40}};
  // Forty seconds are zero hours and zero minutes, so none of the three formats applies.
  EXPECT_EQ(CEntitlementExpiry::NoticeText(seconds, kFormats), "");
}

TEST(EntitlementExpiryTest, EndedExchangesAreListedAndAnEndedNewsServiceOnlyCounts) {
  const std::int64_t now = CServerClock::FromDateTime(20240102, 93000);
  // An expiry equal to the clock has ended, while one a minute later, 09:31, has not. An ended
  // news service makes the result true but adds no id, so the list comes back empty. An unreadable
  // date must not count as ended, although its -1 would compare as earlier than the clock.
  const struct {
    const char* name;
    std::vector<EntitlementRecord> exchanges, news;
    bool ended;
    std::string list;
  } rows[] = {
      {"an exchange ended yesterday", {Record("1", "20240101"), Record("3", "20991231")}, {}, true, "1"},
      {"two exchanges, one ending now", {Record("1", "20240101"), Record("3", "202401020930")}, {}, true, "1,3"},
      {"a news service ended", {Record("1", "20991231")}, {Record("N", "20240101")}, true, ""},
      {"nothing ended", {Record("1", "202401020931")}, {Record("N", "20991231")}, false, "kept"},
      {"an ended record not in use", {Record("1", "20240101", false)}, {}, false, "kept"},
      {"an unreadable date", {Record("1", "")}, {Record("N", "x")}, false, "kept"},
  };
  for (const auto& row : rows) {
    // The preset text tells a list left untouched, when nothing has ended, from one that was
    // emptied.
    std::string list = "kept";
    EXPECT_EQ(CEntitlementExpiry::FindEnded(row.exchanges, row.news, now, list), row.ended) << row.name;
    EXPECT_EQ(list, row.list) << row.name;
  }
}

TEST(EntitlementExpiryTest, AnExpiryIsItsDateAtMidnightOrItsMinute) {
  // Ten characters fall back to midnight and the extra digits are ignored, but twelve with a bad
  // minute part give -1, not midnight. The colon is the character right after 9 in ASCII, so it
  // tests the upper edge of a digit check.
  const struct {
    std::string text;
    std::int64_t expected;
  } rows[] = {
      {"20240102", CServerClock::FromDateTime(20240102, 0)},
      {"202401021234", CServerClock::FromDateTime(20240102, 123400)},
      // Only a text of exactly twelve characters carries its minute.
      {"2024010212", CServerClock::FromDateTime(20240102, 0)},
      {"2024010", -1},
      {"", -1},
      {"2024o102", -1},
      {"20240102ab:c", -1},
  };
  for (const auto& row : rows) EXPECT_EQ(CEntitlementExpiry::ExpiryTime(row.text), row.expected) << row.text;
}

}  // namespace
