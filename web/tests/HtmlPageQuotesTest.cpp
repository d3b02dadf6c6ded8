// A page's live quotes and ticks against the real quote store: the JSON and plain requests, their answers and
// refusals, names that hold quotes and backslashes, and a symbol the store does not know.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json/reader.h>
#include <json/value.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "web/HtmlPageQuotes.h"

namespace {

constexpr int kTrades = 1;

QuoteFields Trade(int price, const char* priceText, int volume) {
  QuoteFields tick;
  tick[kFieldLast] = QuoteValue{price, priceText, true};
  tick[kTickFieldVolume] = QuoteValue{volume, std::string(), false};
  return tick;
}

class HtmlPageQuotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    CStockkeyPoolMgr::SetQuoteService({});
    const struct {
      const char* id;
      const char* name;
      int last;
      const char* lastText;
    } symbols[] = {{"2330.TW", "台積\"電\\", 58500, "585.00"}, {"1101.TW", "台泥", 3210, "32.10"}};
    for (const auto& s : symbols) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, s.id, s.id, s.id, 1), CStockAttr(s.id, 1, 1));
      CQuoteStore::SetField(s.id, kFieldName, 0, s.name);
      CQuoteStore::SetField(s.id, kFieldLast, s.last, s.lastText);
    }
    CQuoteStore::AddTick("2330.TW", kTrades, Trade(58400, "584.00", 5));
    CQuoteStore::AddTick("2330.TW", kTrades, Trade(58500, "585.00", 7));
  }
  void TearDown() override { CQuoteStore::Clear(); }

  CHtmlPageQuotes quotes_;
};

TEST_F(HtmlPageQuotesTest, QuoteReadsAnswerTheListsIdsWithTheirFieldTexts) {
  std::string out = "untouched";
  EXPECT_FALSE(quotes_.ReadQuoteJson(R"({"ReadQuote":{"IDS":"2330.TW","Field":"2"}})", out)) << "no list yet";
  EXPECT_EQ(out, "untouched");
  EXPECT_FALSE(quotes_.ReadQuoteText("2330.TW", "2", out));
  EXPECT_EQ(out, "failed");
  ASSERT_TRUE(quotes_.SubscribeQuotesJson(R"({"IDS":"2330.TW,1101.TW"} // the page's list)"));
  const struct {
    std::string request;
    BOOL result;
    std::string answer;
  } cases[] = {
      {R"({"ReadQuote":{"IDS":"2330.TW,1101.TW","Field":"F2,F48"}})", TRUE,
       R"({"2330.TW":["台積\"電\\","585.00"],"1101.TW":["台泥","32.10"]})"},
      {R"({"ReadQuote":{"IDS":"1101.TW,","Field":"48"}})", TRUE, R"({"1101.TW":["32.10"]})"},
      {R"({"ReadQuote":{"IDS":"9999.TW,,2330.TW","Field":"48"}})", TRUE, R"({"2330.TW":["585.00"]})"},
      {R"({"ReadQuote":{"IDS":"2330.TW,9999.TW","Field":"48"}})", TRUE, R"({"2330.TW":["585.00"]})"},
      {R"({"ReadQuote":{"IDS":"9999.TW","Field":"48"}})", TRUE, "failed"},
      {R"({"ReadQuote":{"IDS":5,"Field":"48"}})", TRUE, "failed"},
      {R"({"ReadQuote":{"IDS":"1101.TW","Field":7}})", TRUE, R"({"1101.TW":[]})"},
      {R"({"ReadQuote":"x"})", TRUE, "failed"},
      {R"(["ReadQuote"])", FALSE, "kept"},
      {R"({"ReadQuote":)", FALSE, "kept"},
  };
  for (const auto& c : cases) {
    std::string answer = "kept";
    EXPECT_EQ(quotes_.ReadQuoteJson(c.request, answer), c.result) << c.request;
    EXPECT_EQ(answer, c.answer) << c.request;
    // Every answer that is an object parses, whatever the names hold.
    if (!answer.empty() && answer[0] == '{') {
      Json::Value parsed;
      std::string errors;
      std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
      EXPECT_TRUE(reader->parse(answer.data(), answer.data() + answer.size(), &parsed, &errors)) << answer;
    }
  }
  EXPECT_TRUE(quotes_.ReadQuoteText("1101.TW,2330.TW,9999.TW", "48,2", out));
  EXPECT_EQ(out, "1101.TW:32.10,台泥;2330.TW:585.00,台積\"電\\;");
  // A second list replaces the first one's symbols; an ended one answers nothing.
  ASSERT_TRUE(quotes_.SubscribeQuotesJson(R"({"IDS":"1101.TW"})"));
  EXPECT_EQ(quotes_.GetQuoteListText(), "1101.TW");
  quotes_.EndQuoteList();
  EXPECT_FALSE(quotes_.ReadQuoteJson(R"({"ReadQuote":{"IDS":"1101.TW","Field":"48"}})", out));
  EXPECT_FALSE(quotes_.SubscribeQuotesJson(R"({"IDS":["2330.TW"]})")) << "IDS must be a text";
  EXPECT_FALSE(quotes_.SubscribeQuotesJson("[1]"));
}

TEST_F(HtmlPageQuotesTest, TickReadsAnswerTheRangeTheKeyHolds) {
  std::string out = "kept";
  EXPECT_FALSE(quotes_.SubscribeTickJson(R"({"AddTick":{"IDS":"9999.TW","TID":1}})")) << "unknown symbol";
  EXPECT_FALSE(quotes_.HasTickSymbol("9999.TW")) << "a refused symbol is not kept";
  EXPECT_TRUE(quotes_.ReadTickJson(R"({"ReadTick":{"IDS":"2330.TW","TID":1,"Start":0,"Cnt":2,"Field":48}})", out));
  EXPECT_EQ(out, "failed") << "not subscribed";
  const struct {
    std::string json;
    BOOL result;
  } subscriptions[] = {
      {R"({"AddTick":{"IDS":"2330.TW","TID":[1,"x"]}})", FALSE},
      {R"({"AddTick":{"IDS":"2330.TW","TID":"1"}})", FALSE},
      {R"({"AddTick":"2330.TW"})", FALSE},
      {R"({})", FALSE},
      {R"({"AddTick":{"IDS":"2330.TW","TID":[1]}})", TRUE},
      {R"({"Again":{"IDS":"2330.TW","TID":1}})", FALSE},
  };
  for (const auto& s : subscriptions) EXPECT_EQ(quotes_.SubscribeTickJson(s.json), s.result) << s.json;
  const struct {
    std::string request;
    BOOL result;
    std::string answer;
  } cases[] = {
      {R"({"ReadTick":{"IDS":"2330.TW","TID":1,"Start":0,"Cnt":2,"Field":[48,51]}})", TRUE,
       R"([{"0":["584.00","5"]},{"1":["585.00","7"]}])"},
      {R"({"R":{"IDS":"2330.TW","TID":1,"Start":1,"Cnt":50,"Field":[48,"x",8]}})", TRUE, R"([{"1":["585.00","--"]}])"},
      {R"({"R":{"IDS":"2330.TW","TID":1,"Start":0,"Cnt":0,"Field":48}})", TRUE, "[]"},
      {R"({"R":{"IDS":"2330.TW","TID":1,"Start":-5,"Cnt":6,"Field":48}})", TRUE, R"([{"0":["584.00"]}])"},
      {R"({"R":{"IDS":"2330.TW","TID":1,"Start":0,"Cnt":2147483647,"Field":48}})", TRUE,
       R"([{"0":["584.00"]},{"1":["585.00"]}])"},
      {R"({"R":{"IDS":"2330.TW","TID":"1","Start":0,"Cnt":1}})", FALSE, "kept"},
      {R"({"R":{"IDS":"2330.TW","TID":1,"Start":0,"Cnt":1e12}})", FALSE, "kept"},
      {R"({"R":[]})", FALSE, "kept"},
      {R"({})", FALSE, "kept"},
  };
  for (const auto& c : cases) {
    std::string answer = "kept";
    EXPECT_EQ(quotes_.ReadTickJson(c.request, answer), c.result) << c.request;
    EXPECT_EQ(answer, c.answer) << c.request;
  }
  const struct {
    std::string tickInfo;
    BOOL result;
    std::string answer;
  } texts[] = {
      {"1", TRUE, "0:584.00,5;1:585.00,7;"},
      {"1,1,5", TRUE, "1:585.00,7;"},
      {"1,0", FALSE, "failed"},
      {"", FALSE, "failed"},
      {"1,0,0", FALSE, "failed"},
  };
  for (const auto& t : texts) {
    EXPECT_EQ(quotes_.ReadTickText("2330.TW", "48,51", t.tickInfo, out), t.result) << t.tickInfo;
    EXPECT_EQ(out, t.answer) << t.tickInfo;
  }
  quotes_.UnsubscribeTick("2330.TW");
  EXPECT_TRUE(quotes_.SubscribeTick("2330.TW", "1")) << "once left, the symbol may come again";
}

// A page's request nested deeper than the reader's limit is refused like any malformed one: the program goes on.
TEST_F(HtmlPageQuotesTest, ARequestNestedBeyondTheLimitIsRefused) {
  const std::string deep = std::string(200, '[') + "1" + std::string(200, ']');
  const std::string deepObject = R"({"IDS":"2330.TW","X":)" + deep + "}";
  for (const std::string& json : {deep, deepObject}) {
    EXPECT_FALSE(quotes_.SubscribeQuotesJson(json));
    EXPECT_FALSE(quotes_.SubscribeTickJson(json));
    std::string answer;
    quotes_.ReadQuoteJson(json, answer);
    quotes_.ReadTickJson(json, answer);
  }
  EXPECT_TRUE(quotes_.SubscribeQuotesJson(R"({"IDS":"2330.TW"})")) << "a plain request still goes through";
}

}  // namespace
