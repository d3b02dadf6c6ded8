// The data service's HTML data items: which items it serves, the notification that names a changed item (one
// waiting per item), the texts it answers against the market's own quote and trades, and the subscriber count
// that ends an item with its last remove.
#include <gtest/gtest.h>

#include <json/json.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/marketdata/tests/ConnectedServiceFixture.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "sim/market/SimHtmlData.h"

namespace {

// Subscribes to HTML data items, lets the market trade and compares the JSON texts with the quote
// and trade records of the same symbol. A notification carries only the item's name, which
// ReadItemName decodes into wnd.notes; the text itself is fetched separately through Text.
// Subscriptions are counted per item, so each add needs its own remove, and Drain must run before
// the notes are counted.
struct ItemName {
  std::string service, key, param;
};

// The three names stand at fixed offsets, each ended by a zero. They are copied into strings, so a
// note does not depend on the payload buffer afterwards.
ItemName ReadItemName(const char* payload) {
  return {payload, payload + HQ_OFS_HTML_KEY, payload + HQ_OFS_HTML_PARAM};
}

using HtmlPullWnd = NotifyPullWnd<ItemName, HQ_NOTIFY_HTML_DATA, ReadItemName>;

class HtmlDataTest : public ConnectedServiceTest<HtmlPullWnd> {
 protected:
  HtmlDataTest() : ConnectedServiceTest("HQHtmlTest", HQ_EXCH_TW) {}
  // Counts notifications nobody has pulled yet, so it must be called before Drain, which empties
  // the queue.
  int WaitingHtmlNotifies() const {
    int n = 0;
    for (const HQPendingNotify& p : HQTestPendingNotifies()) n += p.type == HQ_NOTIFY_HTML_DATA ? 1 : 0;
    return n;
  }
  // Gives the item's parsed text, or a marker string that tells a refused request from a text that
  // does not parse. A marker is a string value, so a check such as isArray fails on it. The buffer
  // belongs to the caller and is read by the returned length, not up to a terminating zero.
  static Json::Value Text(const std::string& key, const std::string& param) {
    char* buffer = nullptr;
    int length = -1;
    if (!HQGetHtmlData(kSimHtmlDataService, key, param, &buffer, &length, "TEST")) return Json::Value("<none>");
    const std::unique_ptr<char[]> owned(buffer);
    Json::Value root;
    std::istringstream in(std::string(buffer, static_cast<std::size_t>(length)));
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &root, nullptr)) return Json::Value("<not json>");
    return root;
  }
};

TEST_F(HtmlDataTest, OnlyTheItemsTheServiceServesCanBeSubscribedOrRead) {
  struct Row {
    const char* what;
    std::string service, key, param;
    bool served;
  };
  // Each refused row changes one part of a served name, so the refusal can be put down to that
  // part. The last one is a single character longer than the limit.
  const Row rows[] = {
      {"a symbol's quote", kSimHtmlDataService, kSimHtmlDataQuote, "2330.TW", true},
      {"its trades, id in small letters", kSimHtmlDataService, kSimHtmlDataTrades, "2330.tw", true},
      {"another service", "NEWS", kSimHtmlDataQuote, "2330.TW", false},
      {"an unknown key", kSimHtmlDataService, "DIVIDEND", "2330.TW", false},
      {"an unknown symbol", kSimHtmlDataService, kSimHtmlDataQuote, "9999.TW", false},
      {"a parameter too long to name", kSimHtmlDataService, kSimHtmlDataQuote, std::string(HQ_HTML_PARAM_MAX + 1, 'A'),
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(HQAddHtmlData(row.service, row.key, row.param, 0), row.served ? TRUE : FALSE);
    char* buffer = nullptr;
    int length = 0;
    EXPECT_EQ(HQGetHtmlData(row.service, row.key, row.param, &buffer, &length, "TEST"), row.served ? TRUE : FALSE);
    // For a refused item the buffer is expected to be still null, and delete[] on null does
    // nothing.
    delete[] buffer;
    EXPECT_EQ(row.served, length > 0);
    // Takes back the row's one subscription, so no row leaves an item behind for the next. The
    // second remove and the clear must then both be refused.
    EXPECT_EQ(HQRemoveHtmlData(row.service, row.key, row.param), row.served ? TRUE : FALSE);
    EXPECT_FALSE(HQRemoveHtmlData(row.service, row.key, row.param)) << "removed once per add";
    EXPECT_FALSE(HQClearHtmlData(row.service, row.key, row.param)) << "no longer subscribed";
  }
}

TEST_F(HtmlDataTest, ASubscribedItemIsToldOfItsSymbolsTradesAndAnswersTheMarketsState) {
  ASSERT_TRUE(HQAddHtmlData(kSimHtmlDataService, kSimHtmlDataQuote, "2330.TW", 0));
  ASSERT_TRUE(HQAddHtmlData(kSimHtmlDataService, kSimHtmlDataTrades, "2330.TW", 0));
  // Ten minutes bring many trades, yet the two items must leave just two notifications waiting,
  // because none is pulled until Drain.
  ASSERT_GT(HQTestAdvance(10 * 60 * 1000), 0);
  // Every change while nobody pulled is taken into one notification per item.
  EXPECT_EQ(WaitingHtmlNotifies(), 2);
  Drain();
  ASSERT_EQ(wnd.notes.size(), 2u);
  for (const ItemName& name : wnd.notes) {
    EXPECT_EQ(name.service, kSimHtmlDataService);
    EXPECT_EQ(name.param, "2330.TW");
  }
  // The order in which the two items are told is left open; they only have to be different items.
  EXPECT_NE(wnd.notes[0].key, wnd.notes[1].key);

  HQQuoteRecord quote;
  ASSERT_TRUE(HQGetQuoteRecord("2330.TW", &quote));
  const Json::Value summary = Text(kSimHtmlDataQuote, "2330.TW");
  char last[32];
  // Prices in the texts are strings with two decimals, so the quote's number is put into the same
  // form, 605 as "605.00", before comparing.
  std::snprintf(last, sizeof last, "%.2f", quote.last);
  EXPECT_EQ(summary["id"].asString(), "2330.TW");
  EXPECT_EQ(summary["last"].asString(), last);
  EXPECT_EQ(summary["volume"].asString(), std::to_string(quote.volume));

  std::vector<HQTickRecord> ticks;
  ASSERT_TRUE(HQGetTicks("2330.TW", 0, &ticks));
  const Json::Value trades = Text(kSimHtmlDataTrades, "2330.TW");
  ASSERT_TRUE(trades.isArray());
  // The list holds at most kSimHtmlDataTradeCount trades, or all of them when there are fewer.
  ASSERT_EQ(trades.size(), std::min<std::size_t>(ticks.size(), kSimHtmlDataTradeCount));
  std::snprintf(last, sizeof last, "%.2f", ticks.back().price);
  // The ticks run oldest first and the text newest first, so entry 0 is matched with the last
  // tick.
  EXPECT_EQ(trades[0]["price"].asString(), last) << "newest first";
  EXPECT_EQ(trades[0]["volume"].asString(), std::to_string(ticks.back().volume));
}

TEST_F(HtmlDataTest, AnItemEndsWithItsLastSubscriberAndATradeOfAnotherSymbolTellsNothing) {
  ASSERT_TRUE(HQAddHtmlData(kSimHtmlDataService, kSimHtmlDataQuote, "2330.TW", 0));
  // The same item added twice is one item with two subscribers, so the first remove leaves it
  // alive and the trades that follow give one notification, not two.
  ASSERT_TRUE(HQAddHtmlData(kSimHtmlDataService, kSimHtmlDataQuote, "2330.TW", 0));
  EXPECT_EQ(HQTestHtmlDataSubscribers(kSimHtmlDataService, kSimHtmlDataQuote, "2330.TW"), 2);
  ASSERT_TRUE(HQRemoveHtmlData(kSimHtmlDataService, kSimHtmlDataQuote, "2330.TW"));
  HQTestAdvance(5 * 60 * 1000);
  Drain();
  EXPECT_EQ(wnd.notes.size(), 1u) << "one subscriber is left";
  // Clearing succeeds while a subscriber is left and does not end the subscription: the remove
  // after it still succeeds and brings the count to 0.
  EXPECT_TRUE(HQClearHtmlData(kSimHtmlDataService, kSimHtmlDataQuote, "2330.TW"));

  ASSERT_TRUE(HQRemoveHtmlData(kSimHtmlDataService, kSimHtmlDataQuote, "2330.TW"));
  EXPECT_EQ(HQTestHtmlDataSubscribers(kSimHtmlDataService, kSimHtmlDataQuote, "2330.TW"), 0);
  // A Hong Kong symbol's item: its exchange is not added, so its trades raise nothing either.
  ASSERT_TRUE(HQAddHtmlData(kSimHtmlDataService, kSimHtmlDataQuote, "0700.HK", 0));
  wnd.notes.clear();
  // The market must move here, otherwise an empty list would prove nothing about the ended 2330.TW
  // item.
  ASSERT_GT(HQTestAdvance(5 * 60 * 1000), 0);
  Drain();
  EXPECT_TRUE(wnd.notes.empty());
}

}  // namespace
