// The alert list's cell colours by field, as a table: prices against the previous close and at the day's limits,
// changes and ratios by the sign of the text, sensors and sides by category, the other trigger source's own colour.
#include "alerts/AlertCellLook.h"

#include <gtest/gtest.h>

#include "alerts/AlertConstants.h"
#include "ext/symbols/FieldNumbers.h"

namespace {

// Checks how one alert cell is drawn, as colours and as fitted text. The colour tests start from
// one baseline record, change only what a row needs, and pass the record, the field and the
// already formatted text to AlertCellColours. Record and text are independent inputs, so a row can
// show which of them decides the colour. The last test covers AlertCellFittedText, which works
// from widths alone and needs no record.
ZRSymbolAlertCenterDataItem Record() {
  ZRSymbolAlertCenterDataItem record;
  record.price = 105;
  record.bid = 99;
  record.ask = 100;
  record.previousClose = 100;
  record.upperLimit = 110;
  record.lowerLimit = 90;
  record.category = 1;
  return record;
}

TEST(AlertCellLookTest, EachFieldTakesTheColourItsValueCalls) {
  struct Case {
    const char* what;
    // Null leaves the baseline as it is. The lambdas in the table capture nothing, which is what
    // lets them convert to this plain function pointer.
    void (*change)(ZRSymbolAlertCenterDataItem&);
    int field;
    const char* text;
    int colour;
    // The rows expect -1 unless a price stands at a limit, where the look brings its own
    // background too.
    int background;
    // Nonzero just for kFieldChange with a real rise or fall; the ratio rows are coloured by sign
    // but still expect 0.
    int direction;
  };
  // The limits are tested before the previous close: price 110 against a close of 120 would be a
  // fall, yet it takes the limit-up pair. Signs are read from the text: "-0.20" is a fall although
  // the record's 105 is above 100. The plus in "+0.00" is not enough for a rise, and "-1" in a
  // message stays plain.
  const Case cases[] = {
      {"a price above the previous close", nullptr, kFieldLast, "105", kAlertClrRise, -1, 0},
      {"a bid below it", nullptr, kFieldBid, "99", kAlertClrFall, -1, 0},
      {"an ask equal to it", nullptr, kFieldAsk, "100", kAlertClrNeutral, -1, 0},
      {"a price at the limit up", [](ZRSymbolAlertCenterDataItem& r) { r.price = 110; }, kFieldLast, "110",
       kAlertClrLimitUpText, kAlertClrLimitUpBack, 0},
      {"the limit up even below the previous close",
       [](ZRSymbolAlertCenterDataItem& r) { r.price = 110, r.previousClose = 120; }, kFieldLast, "110",
       kAlertClrLimitUpText, kAlertClrLimitUpBack, 0},
      {"a bid at the limit down", [](ZRSymbolAlertCenterDataItem& r) { r.bid = 90; }, kFieldBid, "90",
       kAlertClrLimitDownText, kAlertClrLimitDownBack, 0},
      {"no previous close", [](ZRSymbolAlertCenterDataItem& r) { r.previousClose = kAlertNoNumber; }, kFieldLast,
       "105", kAlertClrNeutral, -1, 0},
      {"no price at all", [](ZRSymbolAlertCenterDataItem& r) { r.price = kAlertNoNumber; }, kFieldLast, "--",
       kAlertClrCellText, -1, 0},
      {"a rise", nullptr, kFieldChange, "+5.00", kAlertClrRise, -1, 1},
      {"a fall", nullptr, kFieldChange, "-0.20", kAlertClrFall, -1, -1},
      {"no change: plain, without a mark", nullptr, kFieldChange, "+0.00", kAlertClrCellText, -1, 0},
      {"a change without a value", nullptr, kFieldChange, "--", kAlertClrCellText, -1, 0},
      {"a falling ratio", nullptr, kAlertFieldRatio, "-3.5", kAlertClrFall, -1, 0},
      {"a rising change ratio", nullptr, kFieldChangeRatio, "1.20%", kAlertClrRise, -1, 0},
      {"a category-1 sensor", nullptr, kAlertFieldSensorName, "急漲", kAlertClrRise, -1, 0},
      {"a category-2 side", [](ZRSymbolAlertCenterDataItem& r) { r.category = 2; }, kAlertFieldSide, "賣出",
       kAlertClrFall, -1, 0},
      {"a sensor of no category", [](ZRSymbolAlertCenterDataItem& r) { r.category = 0; }, kAlertFieldSensorName,
       "x", kAlertClrNeutral, -1, 0},
      {"a time", nullptr, kTickFieldTime, "09:00:01", kAlertClrNeutral, -1, 0},
      {"a message", nullptr, kAlertFieldMessage, "-1", kAlertClrCellText, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new record for each row keeps one row's change from reaching the next.
    ZRSymbolAlertCenterDataItem record = Record();
    if (c.change != nullptr) c.change(record);
    const AlertCellLook look = AlertCellColours(record, c.field, c.text);
    EXPECT_FALSE(look.fixedText);
    EXPECT_EQ(look.text, c.colour);
    EXPECT_EQ(look.background, c.background);
    EXPECT_EQ(look.direction, c.direction);
  }
}

TEST(AlertCellLookTest, TheOtherTriggerSourceHasAColourOfItsOwn) {
  ZRSymbolAlertCenterDataItem record = Record();
  EXPECT_FALSE(AlertCellColours(record, kAlertFieldSource, "strategy").fixedText);
  record.sourceFlag = 1;
  const AlertCellLook look = AlertCellColours(record, kAlertFieldSource, "price");
  // With fixedText set, the colour to compare is fixedColour, not look.text, which the table above
  // reads.
  EXPECT_TRUE(look.fixedText);
  EXPECT_EQ(look.fixedColour, kAlertOtherSourceColour);
}

}  // namespace

// A cell too narrow for its value: the room is the least text's width ("8..." or "國8..." in the cell's font).
TEST(AlertCellLookTest, ACellNoWiderThanItsLeastRoomShowsThreeDotsForAWiderText) {
  // For a price both comparisons count: text 60 in a cell of 40 stays because 40 is over 30, and
  // text 30 in a cell of 20 stays because the text is not wider than the room. For a change only
  // the cell counts: text 10 in a cell of 29 turns to dots, while text 60 in a cell of 30 does
  // not.
  constexpr int kRoom = 30;
  const struct {
    const char* what;
    int field;
    int textWidth;
    int cellWidth;
    const char* shown;
  } kCases[] = {
      {"room enough", kFieldLast, 60, 70, "123.45"},
      {"narrower than the text, wider than the room", kFieldLast, 60, 40, "123.45"},
      {"no wider than the room", kFieldLast, 60, kRoom, "..."},
      {"a text that fits the room stays", kFieldLast, kRoom, 20, "123.45"},
      {"a change in a cell narrower than the room", kFieldChange, 10, kRoom - 1, "..."},
      {"a change in a cell as wide as the room", kFieldChange, 60, kRoom, "123.45"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(AlertCellFittedText(c.field, "123.45", c.textWidth, kRoom, c.cellWidth), c.shown) << c.what;
}
