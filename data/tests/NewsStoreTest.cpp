// The news store over the real market-data service and simulated market: subscriptions, loading by serial,
// the notifications it applies, and the news arrays and criteria the windows filter it with.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/tests/NewsCageFixture.h"
#include "data/NewsCriteria.h"
#include "data/StockMgr.h"
#include "data/StockNewsArray.h"
#include "ext/marketdata/HQNews.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "sim/market/SimNewsDesk.h"
#include "testsupport/NewsKey.h"
#include "testsupport/PublishedNews.h"

namespace {

// Each provider's archive days, every day 60 headlines: the third provider lists only its last week.
constexpr int kHeadlinesPerDay = 60;
// Gives the number of headlines a provider should have in the store after loading. The provider is
// compared as text because the store's keys hold its code as a string.
int ArchiveOf(const std::string& provider) {
  const int days = provider == std::to_string(CSimNewsDesk::kRecentOnlyProvider) ? CSimNewsDesk::kRecentDays
                                                                                   : CSimNewsDesk::kArchiveDays;
  return days * kHeadlinesPerDay;
}

HQNewsKey Key(const std::string& provider, const std::string& date, int first, int count = 1) {
  return MakeNewsKey(provider, date, first, count);
}

int ItemsOf(const CNewsCage& cage, const std::string& provider) {
  int n = 0;
  for (const auto& entry : cage.GetItems()) n += entry.first.provider == provider ? 1 : 0;
  return n;
}

// Keeps the list's order, so comparing two results checks both which headlines are listed and
// where they stand.
std::vector<std::string> Keys(const CNewsArray& array) {
  std::vector<std::string> keys;
  for (int i = 0; i < array.GetCount(); ++i) keys.push_back(array.GetItemPtr(i)->Key);
  return keys;
}

class NewsStoreTest : public NewsCageTest {
 protected:
  // A provider's first archive day.
  std::string FirstDay(const std::string& provider) const {
    // Day 0 is the oldest day. The provider must be loaded and have at least one day, as neither
    // result is checked here.
    const HQNewsSymbolInfo* day = cage->FindProvider(provider)->GetDay(0);
    return NewsField(day->date, sizeof day->date);
  }
};

TEST_F(NewsStoreTest, SubscribesEveryProviderAndLoadsItsDaysNewestFirst) {
  ASSERT_EQ(cage->GetProviderSlotCount(), 3);
  for (const char* code : {"1", "2", "3"}) {
    EXPECT_EQ(HQNewsSubscriptions(code), 1) << code;
    EXPECT_EQ(ItemsOf(*cage, code), ArchiveOf(code)) << code;
  }
  const CNewsItem* previous = nullptr;
  for (const auto& entry : cage->GetItems()) {
    const CNewsItem& item = *entry.second;
    // The key joins provider, date and serial with commas, for example "2,20261215,5" for the
    // fifth headline of provider 2 on that day.
    EXPECT_EQ(item.Key, item.ProviderCode() + "," + item.Date() + "," + std::to_string(item.NewsID()));
    // Headlines may share a time, so the order is only required never to rise from one item to the
    // next.
    if (previous != nullptr) { EXPECT_GE(previous->Time, item.Time); }
    previous = &item;
  }
  std::string earliest, latest;
  ASSERT_TRUE(cage->GetEarliestNewsDate(earliest));
  ASSERT_TRUE(cage->GetLatestNewsDate(latest));
  // The store's days are those of the provider with the newest last day and, among those, the latest first day:
  // the provider of a week.
  EXPECT_EQ(earliest, FirstDay(std::to_string(CSimNewsDesk::kRecentOnlyProvider)));
  EXPECT_LT(FirstDay("1"), earliest);
  EXPECT_EQ(latest, "20261215");
  // The store is destroyed early to see its subscriptions end while the service still runs; the
  // reset in TearDown then finds an empty pointer.
  cage.reset();
  for (const char* code : {"1", "2", "3"}) EXPECT_EQ(HQNewsSubscriptions(code), 0) << "the store's end unsubscribes";
}

TEST_F(NewsStoreTest, NotificationsAreAppliedAndAnsweredAsTheyShouldBeRelayed) {
  const std::shared_ptr<CNewsItem> ofTwo = cage->FindNewsItem("2", FirstDay("2"), 1)->second;
  const std::shared_ptr<CNewsItem> ofOne = cage->FindNewsItem("1", FirstDay("1"), 1)->second;
  const HQNewsKey unknown = Key("9", "20261215", 1);
  const HQNewsKey lastDay = Key("1", "20261215", 7);
  struct Row {
    const char* name;
    int type;
    const void* payload;
    BOOL relayed;
    bool oneReloaded;
    bool twoReloaded;
  };
  const char onlyOne[8] = "1";
  // The payload depends on the type: 16 carries a provider code as text, while 17 and 18 carry a
  // news key. The rows run in order on one store, so each starts from what the previous one left.
  const Row rows[] = {
      {"a provider change naming one re-subscribes only it", 16, onlyOne, TRUE, true, false},
      {"a sunrise without payload is neither applied nor relayed", 17, nullptr, FALSE, false, false},
      {"a headline without payload likewise", 18, nullptr, FALSE, false, false},
      {"a known headline is fetched, nothing reloaded", 18, &lastDay, TRUE, false, false},
      {"a headline of an unknown provider reloads all", 18, &unknown, TRUE, true, true},
      {"another type is not the store's", 21, &lastDay, FALSE, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Holding the old items keeps their memory in use, so a reloaded item cannot land at the same
    // address. A different pointer after the notification therefore proves a reload, and an equal
    // one proves there was none. They are looked up again for each row because an earlier row may
    // have replaced them.
    const auto one = cage->FindNewsItem("1", FirstDay("1"), 1)->second;
    const auto two = cage->FindNewsItem("2", FirstDay("2"), 1)->second;
    EXPECT_EQ(cage->OnNotify(row.type, row.payload), row.relayed);
    EXPECT_EQ(cage->FindNewsItem("1", FirstDay("1"), 1)->second != one, row.oneReloaded);
    EXPECT_EQ(cage->FindNewsItem("2", FirstDay("2"), 1)->second != two, row.twoReloaded);
    // Whatever a row reloaded, each provider must end with exactly one subscription and its full
    // archive: a reload may neither subscribe twice nor lose or double headlines.
    for (const char* code : {"1", "2", "3"}) {
      EXPECT_EQ(HQNewsSubscriptions(code), 1) << code;
      EXPECT_EQ(ItemsOf(*cage, code), ArchiveOf(code)) << code;
    }
  }
  (void)ofTwo;
  (void)ofOne;
}

TEST_F(NewsStoreTest, FetchingByRangesOfSerials) {
  CkvNewsProviderInfo* provider = cage->FindProvider("2");
  const int day = 3;
  // The 9 covers the eight digits of the date and the closing zero.
  const std::string date = NewsField(provider->GetDay(day)->date, 9);
  auto item = cage->FindNewsItem("2", date, 5);
  ASSERT_NE(item, cage->GetItems().end());
  // The shared pointer and the shade are taken before the second fetch, so the checks below can
  // tell an item updated in place from one that was replaced.
  const std::shared_ptr<CNewsItem> held = item->second;
  const BYTE stripe = held->Stripe;
  // A headline fetched again stays one item in its place, with its shade.
  ASSERT_TRUE(provider->LoadHeadlines(day, 5, 1));
  EXPECT_EQ(ItemsOf(*cage, "2"), ArchiveOf("2"));
  EXPECT_EQ(cage->FindNewsItem("2", date, 5)->second, held);
  EXPECT_EQ(held->Stripe, stripe);
  EXPECT_TRUE(held->HasCodes()) << "the fetched record's blocks are the item's";
  // Serials past the day's last give nothing but still raise the highest serial.
  ASSERT_TRUE(provider->LoadHeadlines(day, 100, 5));
  // The highest serial follows the range asked for, not what came back: 100 + 5 - 1 = 104,
  // although the day has only 60 headlines.
  EXPECT_EQ(provider->GetDay(day)->highest, 104);
  EXPECT_EQ(ItemsOf(*cage, "2"), ArchiveOf("2"));
  // A run of serials past the 16-bit range is cut at its end: nothing past it is asked for or stored.
  const HQNewsKey huge = Key("2", date, 32760, 40000);
  EXPECT_TRUE(cage->OnNotify(19, &huge));
  EXPECT_EQ(provider->GetDay(day)->highest, 32767);
  // This run starts past the limit, so nothing of it is left to fetch. The notification is still
  // answered TRUE, and the highest serial stays put.
  const HQNewsKey beyond = Key("2", date, 40000, 5);
  EXPECT_TRUE(cage->OnNotify(19, &beyond));
  EXPECT_EQ(provider->GetDay(day)->highest, 32767);
  // A count of zero and a day index the provider does not have are refused, unlike serials past
  // the day's end, which succeed without giving anything.
  EXPECT_FALSE(provider->LoadHeadlines(day, 1, 0));
  EXPECT_FALSE(provider->LoadHeadlines(99, 1, 1));
}

TEST(NewsTimeTest, DatesAndTimesOutsideTheRulesAreRefusedOrReadAsMidnight) {
  struct Row {
    const char* date;
    const char* time;
    BOOL ok;
    const char* asTime;  // the time the value stands for, when ok
  };
  // The date must be eight digits naming a real day, so month 13 and 30 February fail. A time of
  // the wrong length, such as "0930", falls back to midnight, but a six-digit time with hour 25
  // refuses the whole value.
  const Row rows[] = {
      {"20261216", "093005", TRUE, "093005"}, {"2026121", "093005", FALSE, ""},   {"202612160", "093005", FALSE, ""},
      {"20261332", "093005", FALSE, ""},      {"20260230", "093005", FALSE, ""}, {"20261216", "0930", TRUE, "000000"},
      {"20261216", "250000", FALSE, ""},      {"2026121x", "093005", FALSE, ""},
  };
  for (const Row& row : rows) {
    std::int64_t t = 0, expected = 0;
    EXPECT_EQ(NewsLocalTime(row.date, row.time, &t), row.ok) << row.date << " " << row.time;
    if (!row.ok) continue;
    // The expected value comes from the same function with a well-formed time, so the test needs
    // no fixed number that would depend on the local time zone.
    ASSERT_TRUE(NewsLocalTime(row.date, row.asTime, &expected));
    EXPECT_EQ(t, expected) << row.date << " " << row.time;
  }
}

TEST_F(NewsStoreTest, FillGivesTheNewestPassingItemsWithAlternatingShades) {
  CNewsCriteria criteria;
  ASSERT_TRUE(cage->FillCriteria(&criteria));
  ASSERT_EQ(criteria.GetProviderCount(), 3) << "no entitlements keep every provider";
  // The filter switch and the selection are separate settings: the filter is turned on first, then
  // one provider is picked by its index in the criteria, not by its code.
  criteria.SetProviderFilter(1);
  criteria.SetProviderSelected(1, 1);  // provider "2"
  CNewsArray array;
  array.SetCage(cage.get());
  ASSERT_TRUE(array.Fill(&criteria, {}, {}, "", "", 10));
  std::vector<std::string> expected;
  // Builds the expected list without the array's help: the store already runs newest first, so the
  // first ten items of provider 2 are the ones Fill must give, in that order.
  for (const auto& entry : cage->GetItems())
    if (expected.size() < 10 && entry.first.provider == "2") expected.push_back(entry.second->Key);
  EXPECT_EQ(Keys(array), expected);
  for (int i = 1; i < array.GetCount(); ++i)
    EXPECT_NE(array.GetItemPtr(i)->Stripe, array.GetItemPtr(i - 1)->Stripe) << i;
  EXPECT_FALSE(array.GetItemPtr(0)->HasCodes()) << "copies hold no blocks";
  EXPECT_NE(array.GetItemPtr(0)->Symbols.find('.'), std::string::npos);
  EXPECT_FALSE(array.GetItemPtr(0)->Categories.empty());

  // Category filter: TW01 only; the symbol filter over one symbol's watch list.
  CNewsCriteria byCategory;
  cage->FillCriteria(&byCategory);
  byCategory.SetCategoryFilter(1);
  for (int i = 0; i < byCategory.GetCategoryCount(); ++i) {
    char record[kNewsCategoryRecordSize];
    byCategory.GetCategory(i, record);
    // Sets every category explicitly, so HK01 is the only one left selected whatever the criteria
    // started with.
    byCategory.SetCategorySelected(i, CNewsCriteria::CategoryCode(record) == "HK01");
  }
  std::vector<std::string> codes;
  // The selection has to be turned into a list of codes, because Fill takes the category codes as
  // an argument of their own beside the criteria.
  ASSERT_TRUE(CNewsCriteria::CollectSelectedCategories(&byCategory, codes));
  EXPECT_EQ(codes, std::vector<std::string>{"HK01"});
  ASSERT_TRUE(array.Fill(&byCategory, {}, codes, "", "", -1));
  ASSERT_GT(array.GetCount(), 0);
  // Searches within the text, since an item's categories may hold other codes besides HK01.
  for (int i = 0; i < array.GetCount(); ++i) EXPECT_NE(array.GetItemPtr(i)->Categories.find("HK01"), std::string::npos);

  // These criteria have no provider table but do have the filter on, so no provider can pass. Null
  // criteria, further down, mean no filtering at all, and a maximum of -1 means no limit.
  CNewsCriteria none;
  none.SetProviderFilter(1);
  ASSERT_TRUE(array.Fill(&none, {}, {}, "", "", -1));
  EXPECT_EQ(array.GetCount(), 0) << "a provider filter without providers passes nothing";
  ASSERT_TRUE(array.Fill(nullptr, {}, {}, "", "", -1));
  EXPECT_EQ(array.GetCount(), cage->GetItemCount());
  CNewsArray unbound;
  // An array that was never given a store has nothing to read from, so Fill fails instead of
  // succeeding with an empty list.
  EXPECT_FALSE(unbound.Fill(nullptr, {}, {}, "", "", -1));
}

TEST_F(NewsStoreTest, InsertPutsOneHeadlineInItsPlaceOnce) {
  CNewsArray array;
  array.SetCage(cage.get());
  ASSERT_TRUE(array.Fill(nullptr, {}, {}, "", "", 10));
  const std::vector<std::string> before = Keys(array);
  const CNewsItem* listed = array.GetItemPtr(3);
  const HQNewsKey again = Key(listed->ProviderCode(), listed->Date(), listed->NewsID());
  // The headline at position 3 is already listed, so Insert answers 0 and leaves the order as it
  // was.
  EXPECT_EQ(array.Insert(again, nullptr, {}, {}, "", "", -1), 0);
  EXPECT_EQ(Keys(array), before);
  // The eleventh newest goes in after the tenth; with a maximum of 10 the oldest falls off again.
  auto eleventh = std::next(cage->GetItems().begin(), 10)->second;
  const HQNewsKey next = Key(eleventh->ProviderCode(), eleventh->Date(), eleventh->NewsID());
  EXPECT_EQ(array.Insert(next, nullptr, {}, {}, "", "", 10), 0) << "trimmed straight off: nothing inserted";
  EXPECT_EQ(Keys(array), before);
  EXPECT_EQ(array.Insert(next, nullptr, {}, {}, "", "", -1), 1);
  EXPECT_EQ(array.GetCount(), 11);
  EXPECT_EQ(array.GetItemPtr(10)->Key, eleventh->Key);
  EXPECT_EQ(array.Insert(Key("1", "20991231", 1), nullptr, {}, {}, "", "", -1), 0) << "no such headline";
}

// A full list of three (the store's second to fourth newest) offered one headline: the answer says whether the
// headline is listed afterwards, and the list keeps the three newest it has seen.
TEST_F(NewsStoreTest, InsertIntoAFullListAnswersWhetherTheHeadlineStays) {
  constexpr int kMaximum = 3;
  std::vector<std::shared_ptr<CNewsItem>> newest;
  // Six items are needed: position 0 to offer as the newest, 1 to 3 for the full list, and 4 and 5
  // to offer as older ones.
  for (auto it = cage->GetItems().begin(); it != cage->GetItems().end() && newest.size() < 6; ++it)
    newest.push_back(it->second);
  ASSERT_EQ(newest.size(), 6u);
  auto keyOf = [&](int i) { return Key(newest[i]->ProviderCode(), newest[i]->Date(), newest[i]->NewsID()); };
  struct Case {
    int offered;  // position in the store, newest first
    int answer;
    std::vector<int> listed;
  };
  const Case cases[] = {
      {0, 1, {0, 1, 2}},  // newer than all: goes in at the top, the oldest goes
      {2, 0, {1, 2, 3}},  // already listed
      {4, 0, {1, 2, 3}},  // older than all three: would fall straight off
      {5, 0, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    CNewsArray array;
    array.SetCage(cage.get());
    // Each case starts from its own array, filled one headline at a time. The list is not yet full
    // during these three calls, so each must answer 1.
    for (int i = 1; i <= kMaximum; ++i) ASSERT_EQ(array.Insert(keyOf(i), nullptr, {}, {}, "", "", kMaximum), 1);
    EXPECT_EQ(array.Insert(keyOf(c.offered), nullptr, {}, {}, "", "", kMaximum), c.answer) << c.offered;
    std::vector<std::string> expected;
    for (int i : c.listed) expected.push_back(newest[i]->Key);
    EXPECT_EQ(Keys(array), expected) << c.offered;
  }
  // Without a maximum the same old headline is kept and answered 1.
  CNewsArray open;
  open.SetCage(cage.get());
  for (int i = 1; i <= kMaximum; ++i) ASSERT_EQ(open.Insert(keyOf(i), nullptr, {}, {}, "", "", -1), 1);
  // Position 5 is older than everything listed. With no limit it stays at the end, making four
  // items, where the same headline was answered 0 above.
  EXPECT_EQ(open.Insert(keyOf(5), nullptr, {}, {}, "", "", -1), 1);
  EXPECT_EQ(open.GetCount(), kMaximum + 1);
}

TEST_F(NewsStoreTest, HeadlinesInsertedOneAtATimeEqualOneFill) {
  CNewsCriteria criteria;
  cage->FillCriteria(&criteria);
  criteria.SetProviderFilter(1);
  // Indices 0 and 2 are providers 1 and 3, which leaves out provider 2.
  criteria.SetProviderSelected(0, 1);
  criteria.SetProviderSelected(2, 1);
  CNewsArray chunked;
  chunked.SetCage(cage.get());
  ASSERT_TRUE(chunked.Fill(&criteria, {}, {}, "", "", -1));
  // 09:00 to 11:00 of the first day, five minutes at a time: each step brings one headline.
  PublishedNews published;
  // The first call takes what is already published out of the way, so each later call returns only
  // the headline its step brought.
  published.Next();
  int inserted = 0;
  for (int step = 0; step < 24; ++step) {
    HQTestAdvance(5 * 60 * 1000);
    const std::vector<PublishedHeadline> live = published.Next();
    ASSERT_EQ(live.size(), 1u) << step;
    const HQNewsKey key = live.front().key;
    // Serial 1 means the provider has begun a new day. The store is told of the day by a type 17
    // notification, whose key has no serials, before it gets that day's first headline.
    if (key.first == 1) {
      const HQNewsKey sunrise = Key(key.provider, key.date, 0, 0);
      ASSERT_TRUE(cage->OnNotify(17, &sunrise));
    }
    // The store has to hear of the headline before the array does: Insert finds it in the store by
    // its key and answers 0 when it is not there.
    ASSERT_TRUE(cage->OnNotify(18, &key));
    inserted += chunked.Insert(key, &criteria, {}, {}, "", "", -1);
  }
  // 24 steps bring one headline each, and two of every three pass the filter: 24 * 2 / 3 = 16.
  EXPECT_EQ(inserted, 16) << "providers 1 and 3 of three in turn";
  CNewsArray batch;
  batch.SetCage(cage.get());
  // Filling a second array from the store as it now stands gives the reference: inserting step by
  // step must end in the same headlines in the same order.
  ASSERT_TRUE(batch.Fill(&criteria, {}, {}, "", "", -1));
  EXPECT_EQ(Keys(chunked), Keys(batch));
  EXPECT_EQ(chunked.GetItemPtr(0)->Date(), "20261216");
}

TEST_F(NewsStoreTest, StoriesComeThroughTheStoreAndTheArray) {
  CNewsArray array;
  array.SetCage(cage.get());
  ASSERT_TRUE(array.Fill(nullptr, {}, {}, "", "", 5));
  char* text = nullptr;
  int length = 0;
  ASSERT_TRUE(array.GetDetail(0, &text, &length));
  ASSERT_NE(text, nullptr);
  // The length does not count the closing zero.
  EXPECT_EQ(static_cast<int>(std::strlen(text)), length);
  EXPECT_GT(length, 0);
  // The text is handed over to the caller, who frees it with the array form of delete.
  delete[] text;
  // The list holds five items, at positions 0 to 4, so 5 is just past its end.
  EXPECT_FALSE(array.GetDetail(5, &text, &length));
  HQNewsHeadline unknown{};
  std::strcpy(unknown.provider, "9");
  EXPECT_FALSE(cage->GetNewsDetail(unknown, &text, &length));
  // The pointer was last set to a buffer that has since been deleted, so null here shows that a
  // failing call clears its output and leaves no stale address behind.
  EXPECT_EQ(text, nullptr);
}

TEST(StockNewsArrayTest, HeadlinesOfOneSymbolOverDays) {
  // This test does not use the fixture, so it seeds the service itself and puts the usual seed
  // back at its end.
  HQTestReset(11);
  // Find a stock the archive's last days speak of.
  CNewsCage cage;
  cage.ReloadProviders(nullptr);
  std::string symbol;
  for (const auto& entry : cage.GetItems())
    if (entry.second->Date() == "20261215") {
      // The stock's symbol is taken from the record's text field, read no further than the field's
      // size. The first item of that day is enough.
      symbol = NewsField(entry.second->Record.text, sizeof entry.second->Record.text);
      break;
    }
  ASSERT_FALSE(symbol.empty());
  CStockNewsArray three, one, again;
  // Opening needs at least one day and a date; either one missing is refused, and the array stays
  // closed.
  EXPECT_FALSE(three.Open(symbol, "20261215", 0));
  EXPECT_FALSE(three.IsOpen());
  EXPECT_FALSE(three.Open(symbol, "", 3));
  ASSERT_TRUE(three.Open(symbol, "20261215", 3));
  ASSERT_TRUE(one.Open(symbol, "20261215", 1));
  ASSERT_TRUE(again.Open(symbol, "20261215", 3));
  // Both arrays end on the same date, so the longer span must bring in headlines of earlier days.
  EXPECT_GT(three.GetCount(), one.GetCount());
  EXPECT_TRUE(three.IsSame(again));
  EXPECT_FALSE(three.IsSame(one));
  HQStockNewsHeadline h{};
  for (int i = 0; i < three.GetCount(); ++i) {
    ASSERT_TRUE(three.GetItem(i, &h));
    EXPECT_EQ(std::string(h.symbol), symbol);
    // 15 December 2026 is a Tuesday, so three trading days are the 15th, the 14th and, across the
    // weekend, Friday the 11th. Dates written year first compare correctly as text.
    EXPECT_GE(std::string(h.date), std::string("20261211")) << "three trading days up to the 15th";
    // Looking an item up must lead back to its own position, which also shows that no earlier item
    // counts as the same headline.
    EXPECT_EQ(three.FindItem(&h), i);
  }
  EXPECT_FALSE(three.GetItem(three.GetCount(), &h));
  EXPECT_EQ(three.FindItem(nullptr), -1);
  three.Clear();
  EXPECT_FALSE(three.IsOpen());
  EXPECT_EQ(three.GetCount(), 0);
  // Clearing drops the headlines and closes the array but keeps the symbol it was opened for.
  EXPECT_EQ(three.GetSymbol(), symbol);
  HQTestReset(1);
}

}  // namespace
