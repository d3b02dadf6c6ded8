// The quote table's cues and alert texts over the real quote store: cue colours by kind, background and signal
// cues expiring on a driven clock, the K-bar states, and the alert column's texts taken from alert symbols'
// ticks (fields 47 and 108), filtered by the alert conditions, ranked, and expired by the minute.
#include "ext/symbols/FieldNumbers.h"
#include "quote/QuotePaneCues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/QuoteModeData.h"
#include "quote/QuoteConstants.h"

namespace {

// 2026-12-17 10:59:30 UTC as seconds since 1970.
constexpr std::int64_t kCueDay = 1797505170;

// The clock is a plain member that the cues read through a callback, so a test moves time by
// assigning to now and nothing has to sleep.
class QuotePaneCuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    // The quote store is static and outlives each test, so it is emptied both here and in
    // TearDown; otherwise symbols and ticks would leak from one test into the next.
    CQuoteStore::Clear();
    // Ids beginning with "AL" are alert symbols, and their name is the alert's text with a %1%
    // placeholder. The other symbols simply use their id as name.
    for (const char* id : {"2330.TW", "2317.TW", "AL000134.TW", "AL000135.TW", "AL000057.HK", "AL000999.US"}) {
      const std::string alert = std::string(id) == "AL000135.TW" ? "跌幅超過%1%" : "漲幅超過%1%";
      const std::string name = std::string(id).rfind("AL", 0) == 0 ? alert : id;
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, name), CStockAttr(id, 1, 1));
    }
    // The row keys are set up after their symbols have been added to the store.
    row.Setup("2330.TW", 0, nullptr, "", 0, 0);
    other.Setup("2317.TW", 0, nullptr, "", 0, 0);
  }
  void TearDown() override { CQuoteStore::Clear(); }
  // An alert tick: the symbol it concerns (108) and its value (47).
  static void AlertTick(const std::string& alertId, int series, const std::string& symbol, int value,
                        const std::string& valueText = "") {
    // The last member of each value says whether it carries text. The symbol always does; the
    // alert value does only when a text such as "--" is given.
    QuoteFields tick;
    tick[kAlertTickFieldSymbol] = QuoteValue{0, symbol, true};
    tick[kAlertTickFieldValue] = QuoteValue{value, valueText, !valueText.empty()};
    CQuoteStore::AddTick(alertId, series, tick);
  }
  CStockKey AlertKey(const std::string& id) {
    CStockKey key;
    EXPECT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
    return key;
  }
  std::int64_t now = kCueDay;
  // The callback captures this and reads now on every call, so a later assignment takes effect at
  // once.
  CQuotePaneCues cues{[this] { return now; }};
  CStockKey row, other;
};

// For kinds 1 and 2 the colour compares the last price with the open: 105 against 100 is up, 95 is
// down, and an equal or missing price stays at the background. Kinds 48, 51 and 1000 get a fixed
// colour even when price and open are equal.
TEST_F(QuotePaneCuesTest, CueColoursFollowTheKindAndThePriceAgainstTheOpen) {
  struct Case {
    int open, price, kind, colour;
    bool changed;
  };
  const int missing = kMissingInt;
  const Case cases[] = {
      {100, 105, 2, kQuoteClrCueUp, true},      {100, 95, 2, kQuoteClrCueDown, true},
      {100, 100, 2, kQuoteClrBackground, false}, {missing, 105, 1, kQuoteClrBackground, false},
      {100, missing, 2, kQuoteClrBackground, false}, {100, 100, 48, kQuoteClrCuePrice, true},
      {100, 100, 51, kQuoteClrCueVolume, true},  {100, 105, 7, kQuoteClrBackground, false},
      {100, 100, 1000, kQuoteClrCueFlat, true},
  };
  for (const Case& c : cases) {
    CStockKey key;
    // A missing value is left unset on the fresh key, not stored as a number.
    if (c.open != missing) key.SetField(kFieldOpen, c.open);
    if (c.price != missing) key.SetField(kFieldLast, c.price);
    // Starts as the opposite of the expected result, so the check passes only if the call really
    // writes the flag.
    bool changed = !c.changed;
    EXPECT_EQ(cues.CueColor(0, c.kind, &key, &changed), c.colour) << c.kind << " " << c.open << " " << c.price;
    EXPECT_EQ(changed, c.changed) << c.kind;
  }
  // A null key gives the background colour, and the changed flag may be null when the caller does
  // not need it.
  EXPECT_EQ(cues.CueColor(0, 48, nullptr, nullptr), kQuoteClrBackground);
  cues.SetHasColorSet(false);
  EXPECT_EQ(cues.CueColor(0, 48, &row, nullptr), kQuoteClrBackground);
  cues.SetHasColorSet(true);

  // The alert column's colour comes from the base attributes' direction of the key's alert id.
  cues.SetAlertAttrs({{"AL000134.TW", 0}, {"AL000135.TW", 1}, {"AL000057.HK", 2}});
  // Direction 0 is up, 1 is down and 2 is flat. The last id has no attribute at all and falls back
  // to flat.
  for (auto [id, colour] : {std::pair{"AL000134.TW", kQuoteClrCueUp}, std::pair{"AL000135.TW", kQuoteClrCueDown},
                            std::pair{"AL000057.HK", kQuoteClrCueFlat}, std::pair{"AL000999.US", kQuoteClrCueFlat}}) {
    CStockKey key = AlertKey(id);
    EXPECT_EQ(cues.CueColor(0, kQuoteFieldAlert, &key, nullptr), colour) << id;
  }
}

// A cue set at second T expires at T+1 and goes only when the clock is past that. A pass at T+1
// keeps it, and the one at T+2 clears it.
TEST_F(QuotePaneCuesTest, CuesLiveUntilTheirFirstExpiryPassAtLeastTwoSecondsOn) {
  row.SetField(kFieldOpen, 100);
  row.SetField(kFieldLast, 105);
  // A quote without a tick sets no background cue; the signal cue comes on every quote.
  cues.ApplyQuoteCues(3, &row, true, true, false);
  EXPECT_EQ(cues.GetBkCue(3), nullptr);
  ASSERT_NE(cues.GetSignalCue(3, kFieldLast), nullptr);
  cues.ApplyQuoteCues(3, &row, true, false, true);
  ASSERT_NE(cues.GetBkCue(3), nullptr);
  EXPECT_EQ(cues.GetBkCue(3)->colorIndex, kQuoteClrCueUp);
  // A price that moves below the open turns the cue to the down colour.
  row.SetField(kFieldLast, 90);
  // Setting the cue again replaces the colour held for the same row: 90 is below the open of 100,
  // so up becomes down.
  cues.SetBkCue(3, &row);
  EXPECT_EQ(cues.GetBkCue(3)->colorIndex, kQuoteClrCueDown);
  EXPECT_EQ(cues.GetBkCue(3)->expiry, now + 1);

  now += 1;
  EXPECT_TRUE(cues.ExpireBkCues(true).empty()) << "one second old: kept";
  now += 1;
  // Called with false, the pass returns no rows and leaves the overdue cue in place, so the next
  // refreshing pass can still report it.
  EXPECT_TRUE(cues.ExpireBkCues(false).empty());
  EXPECT_EQ(cues.GetBkCue(3)->colorIndex, kQuoteClrCueDown) << "without refresh nothing changes";
  EXPECT_EQ(cues.ExpireBkCues(true), std::vector<int>{3});
  // Expiry does not remove the entry: it goes back to the background colour with its changed flag
  // cleared. That is why the next pass has nothing to report.
  EXPECT_EQ(cues.GetBkCue(3)->colorIndex, kQuoteClrBackground);
  EXPECT_EQ(cues.GetBkCue(3)->changed, 0);
  EXPECT_TRUE(cues.ExpireBkCues(true).empty()) << "at rest: no second repaint";
  EXPECT_EQ(cues.ExpireSignalCues(true), std::vector<int>{3});
  cues.ClearCues();
  EXPECT_EQ(cues.GetSignalCue(3, kFieldLast), nullptr);
}

TEST_F(QuotePaneCuesTest, KBarStatesChangeOnlyWhenTheFourValuesDo) {
  row.SetField(kFieldOpen, 100);
  row.SetField(kFieldHigh, 110);
  row.SetField(kFieldLow, 90);
  row.SetField(kFieldLast, 105);
  // The first values for a row count as a change, since there is no earlier state to compare with.
  EXPECT_TRUE(cues.UpdateKBarState(1, &row));
  EXPECT_FALSE(cues.UpdateKBarState(1, &row));
  row.SetField(kFieldLow, 89);
  EXPECT_TRUE(cues.UpdateKBarState(1, &row));
  // The state is stored in the order open, high, low, last.
  EXPECT_EQ(*cues.GetKBarState(1), (std::array<int, 4>{100, 110, 89, 105}));
  EXPECT_FALSE(cues.UpdateKBarState(2, nullptr));
  cues.ClearKBarStates();
  EXPECT_EQ(cues.GetKBarState(1), nullptr);
}

// Ticks are read from the newest back. The first usable one decides: if it names another symbol,
// the series is given up even when an older tick names the row. Zero values and "--" do not count
// as usable.
TEST_F(QuotePaneCuesTest, AnAlertTextComesFromTheNewestTickThatConcernsTheRow) {
  const std::string label = "(" + LoadString(IDS_ALERT_LABEL_TW) + ")";
  struct Case {
    const char* name;
    std::vector<std::tuple<int, std::string, int, std::string>> ticks;  // series, symbol, value, value text
    std::string alertId;
    std::vector<AlertConditionItem> conditions;
    std::string text;
    int value;
  };
  // A condition passes only values strictly above its limit and fills the placeholder with it.
  // With a limit of 5, the value 5 gives no text and 6 gives "漲幅超過5%". The volume condition counts
  // in units of 10000, so 3 stands for 30000.
  AlertConditionItem rise;
  rise.Kind = kAlertConditionRise;
  rise.Values = {5};
  AlertConditionItem volume;
  volume.Kind = kAlertConditionVolume;
  volume.Values = {3};
  // Ticks are listed oldest first, since they are added in this order. The lower-case "2330.tw"
  // shows that symbols are matched without regard to case.
  const Case cases[] = {
      {"no ticks", {}, "AL000134.TW", {}, "", 0},
      {"newest concerns the row", {{24, "2317.TW", 4, ""}, {24, "2330.tw", 7, ""}}, "AL000134.TW", {},
       "漲幅超過%1%" + label, 7},
      {"newest concerns another: series given up", {{24, "2330.TW", 7, ""}, {24, "2317.TW", 4, ""}},
       "AL000134.TW", {}, "", 0},
      {"zero and '--' values are passed over", {{24, "2330.TW", 6, ""}, {24, "2317.TW", 0, ""},
       {24, "2317.TW", 9, "--"}}, "AL000134.TW", {}, "漲幅超過%1%" + label, 6},
      {"the second series of a TW alert", {{25, "2330.TW", 8, ""}}, "AL000134.TW", {}, "漲幅超過%1%" + label, 8},
      {"HK alerts have only series 24", {{25, "2330.TW", 8, ""}}, "AL000057.HK", {}, "", 0},
      {"ids of no market never give a text", {{24, "2330.TW", 8, ""}}, "AL000999.US", {}, "", 0},
      {"above the rise threshold: placeholders filled", {{24, "2330.TW", 6, ""}}, "AL000134.TW", {rise},
       "漲幅超過5%" + label, 6},
      {"at the threshold: dropped", {{24, "2330.TW", 5, ""}}, "AL000134.TW", {rise}, "", 5},
      {"a fall alert is measured in units of 10000", {{24, "2330.TW", 30000, ""}}, "AL000135.TW", {volume}, "",
       30000},
      {"above 3 x 10000", {{24, "2330.TW", 30001, ""}}, "AL000135.TW", {volume}, "跌幅超過3%" + label, 30001},
  };
  for (const Case& c : cases) {
    // All cases share the one store, so both series of every alert are emptied first; a tick left
    // from an earlier case could otherwise become the newest one.
    for (const char* id : {"AL000134.TW", "AL000135.TW", "AL000057.HK", "AL000999.US"})
      for (int series : {24, 25}) CQuoteStore::ClearTicks(id, series);
    for (const auto& [series, symbol, value, text] : c.ticks) AlertTick(c.alertId, series, symbol, value, text);
    CStockKey key = AlertKey(c.alertId);
    int value = -1;
    EXPECT_EQ(CQuotePaneCues::AlertTextFor("2330.TW", &key, c.alertId, c.conditions, &value), c.text) << c.name;
    // The value is compared only together with a text; where the text is empty, the listed value
    // is not checked.
    if (!c.text.empty()) {
      EXPECT_EQ(value, c.value) << c.name;
    }
  }
  // The kind depends on the market as well as the number: 64 is kind 0 in SH but has no kind in
  // TW, which gives -1.
  EXPECT_EQ(CQuotePaneCues::AlertKindOf("AL000065.SH"), 1);
  EXPECT_EQ(CQuotePaneCues::AlertKindOf("AL000064.SH"), 0);
  EXPECT_EQ(CQuotePaneCues::AlertKindOf("AL000064.TW"), -1);
}

// An attribute under the row's own symbol comes before the alert's. For 2317.TW, direction 1 gives
// the down colour although the alert itself says up.
TEST_F(QuotePaneCuesTest, AlertTextColoursFollowTheRowsAttributeElseTheAlerts) {
  // The alert ids' directions as the data service gives them, and an attribute that names a row's symbol.
  cues.SetAlertAttrs({{"AL000134.TW", 0}, {"AL000135.TW", 2}, {"2317.TW", 1}});
  struct Case {
    const char* name;
    std::string alertId;
    CStockKey* key;
    int colour;
  };
  const Case cases[] = {
      {"a rise alert is up", "AL000134.TW", &row, kQuoteClrCueUp},
      {"a large-trade alert is flat", "AL000135.TW", &row, kQuoteClrCueFlat},
      {"the row's own attribute wins", "AL000134.TW", &other, kQuoteClrCueDown},
      {"an alert without an attribute is flat", "AL000057.HK", &row, kQuoteClrCueFlat},
  };
  for (const Case& c : cases) {
    for (int series : {24, 25}) CQuoteStore::ClearTicks(c.alertId, series);
    const std::string symbol = c.key->GetSymbolID();
    AlertTick(c.alertId, 24, symbol, 7);
    CStockKey alert = AlertKey(c.alertId);
    // Clears the text of the previous case, because several cases share the same row and a held
    // text competes by rank with a new one.
    cues.ClearAlertTexts();
    cues.UpdateAlertTexts({{0, symbol, c.key}}, &alert, c.alertId, {});
    const AlertText* text = cues.GetAlertText(symbol);
    ASSERT_NE(text, nullptr) << c.name;
    EXPECT_EQ(text->colorIndex, c.colour) << c.name;
  }
  // Without a colour set every text keeps the normal background.
  cues.SetHasColorSet(false);
  cues.ClearAlertTexts();
  AlertTick("AL000134.TW", 24, "2330.TW", 8);
  CStockKey alert = AlertKey("AL000134.TW");
  cues.UpdateAlertTexts({{0, "2330.TW", &row}}, &alert, "AL000134.TW", {});
  ASSERT_NE(cues.GetAlertText("2330.TW"), nullptr);
  EXPECT_EQ(cues.GetAlertText("2330.TW")->colorIndex, kQuoteClrBackground);
}

// The rank of a text is the value of its tick. A row keeps its text against lower values until it
// expires, and expiry goes by the clock minute, not by a fixed length of time.
TEST_F(QuotePaneCuesTest, AlertTextsRankAndExpireByTheMinute) {
  CStockKey rise = AlertKey("AL000134.TW");
  CStockKey fall = AlertKey("AL000135.TW");
  const std::vector<AlertRow> rows = {{0, "2330.TW", &row}, {1, "2317.TW", &other}};
  AlertTick("AL000134.TW", 24, "2330.TW", 7);
  EXPECT_TRUE(cues.UpdateAlertTexts(rows, &rise, "AL000134.TW", {}));
  ASSERT_NE(cues.GetAlertText("2330.TW"), nullptr);
  EXPECT_EQ(cues.GetAlertText("2330.TW")->rank, 7);
  EXPECT_EQ(cues.GetAlertText("2330.TW")->changed, 1);
  EXPECT_EQ(cues.GetAlertText("2317.TW"), nullptr);

  // Another alert naming the same row with a lower value does not replace it; a higher or equal one does.
  AlertTick("AL000135.TW", 24, "2330.TW", 6);
  // The result tells whether a differing text came up, not whether it was taken: value 6 loses to
  // the held 7, the call still returns true, and the first alert stays.
  EXPECT_TRUE(cues.UpdateAlertTexts(rows, &fall, "AL000135.TW", {})) << "a different text refits the widths";
  EXPECT_EQ(cues.GetAlertText("2330.TW")->alertId, "AL000134.TW");
  // A tie goes to the later alert, so an equal 7 is enough to replace the text.
  AlertTick("AL000135.TW", 24, "2330.TW", 7);
  cues.UpdateAlertTexts(rows, &fall, "AL000135.TW", {});
  EXPECT_EQ(cues.GetAlertText("2330.TW")->alertId, "AL000135.TW");
  EXPECT_FALSE(cues.UpdateAlertTexts(rows, &fall, "AL000135.TW", {})) << "the same text: no refit";

  // Set at 10:59:30: kept through 11:00:00, expired at the first pass at or after 11:00:01.
  for (auto [at, expired] : {std::pair{kCueDay + 29, false}, std::pair{kCueDay + 30, false},
                             std::pair{kCueDay + 31, true}}) {
    now = at;
    // The offsets 29, 30 and 31 from 10:59:30 are 10:59:59, 11:00:00 and 11:00:01. Only the last
    // is past the full minute.
    EXPECT_EQ(cues.ExpireAlertTexts(), expired ? std::vector<std::string>{"2330.TW"} : std::vector<std::string>{})
        << at - kCueDay;
  }
  // An expired text is blanked but its entry remains, so GetAlertText still returns a pointer
  // here.
  EXPECT_EQ(cues.GetAlertText("2330.TW")->text, "");
  EXPECT_EQ(cues.GetAlertText("2330.TW")->changed, 0);

  // After expiry a lower value may take the row; one set at 10:58:59 goes at 10:59:01.
  now = kCueDay - 31;  // 10:58:59
  AlertTick("AL000134.TW", 24, "2330.TW", 2);
  cues.UpdateAlertTexts(rows, &rise, "AL000134.TW", {});
  // The blanked entry no longer defends its old rank of 7, so a value of 2 is enough.
  EXPECT_EQ(cues.GetAlertText("2330.TW")->rank, 2);
  now = kCueDay - 30;  // 10:59:00
  EXPECT_TRUE(cues.ExpireAlertTexts().empty());
  now = kCueDay - 29;  // 10:59:01
  // This text lasted two seconds where the earlier one lasted 31, because it was set just before
  // the minute turned.
  EXPECT_EQ(cues.ExpireAlertTexts(), std::vector<std::string>{"2330.TW"});

  // A row without a key loses its text.
  cues.UpdateAlertTexts({{0, "2330.TW", nullptr}}, &rise, "AL000134.TW", {});
  // Here the entry is really gone and the lookup gives null, unlike after expiry, where an empty
  // text remains.
  EXPECT_EQ(cues.GetAlertText("2330.TW"), nullptr);
}

}  // namespace
