/*
 * Feeds JSON texts to ParseSensorAlert and compares the record it hands back with the one each
 * table row describes, then checks the two member readers, GetJsonString and GetJsonDouble, on
 * their own. A row starts from a default record and sets just the fields its text should fill, so
 * a field filled by mistake fails the row as surely as a missing one. Both records pass through
 * Describe and are compared as text. The fixture loads the string resources first, because the
 * side and kind texts are expected as LoadString returns them.
 */
#include <gtest/gtest.h>

#include <json/value.h>

#include <iterator>
#include <sstream>
#include <vector>

#include "ext/base/RcFile.h"
#include "util/SensorAlert.h"
#include "util/UtilConstants.h"

namespace {

// Every field of a record in one line, so a table row shows exactly what differs.
std::string Describe(const PushedAlertRecord& r) {
  std::ostringstream out;
  // 17 significant digits tell any two different doubles apart; the default of 6 would print 612.5
  // and 612.5000001 alike and hide the difference.
  out.precision(17);
  out << "symbol=" << r.symbolId << " sensor=" << r.sensorId << " time=" << r.timeA << "," << r.timeB
      << " price=" << r.price << " total=" << r.totalVolume << " vol=" << r.volume << " ratio=" << r.ratio
      << " change=" << r.ratioChange << " pre=" << r.previousClose << " bid=" << r.bid << " ask=" << r.ask
      << " bar=" << r.barVolume << " up=" << r.upperLimit << " down=" << r.lowerLimit << " msg=" << r.message
      << " side=" << r.sideText << " kind=" << r.kindText << " trigger=" << r.triggerA << "," << r.triggerB
      << " group=" << r.groupIndex << " ws=" << r.ws;
  return out.str();
}

class SensorAlertTest : public testing::Test {
 protected:
  // An ASSERT failing in SetUp keeps the test body from running, so no row is judged without its
  // string table.
  void SetUp() override { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  void TearDown() override { kvRCFileFini(); }
};

TEST_F(SensorAlertTest, MembersFillTheRecordAndAnythingElseLeavesTheDefault) {
  struct Row {
    const char* json;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*expect)(PushedAlertRecord&);
  };
  const Row rows[] = {
      {R"({"Symbol":"2330.TW","SensorID":"S1","Time":"20240102-093000","Price":612.5,"TotalVol":1000,
           "Vol":5,"Ratio":1.5,"RatioChange":-0.25,"PreClose":600,"Bid":612,"Ask":613,"CurrentK_Volume":7,
           "Uplimit":660,"Downlimit":540,"Msg":"量增","BSType":1,"WS":0,"TriggerTime_ms":"20240102-93000123",
           "GIndex":3})",
       [](PushedAlertRecord& r) {
         r.symbolId = "2330.TW";
         r.sensorId = "S1";
         r.timeA = 20240102;
         // The text is cut at the dash and each half read as a number, so "093000" loses its
         // leading zero and becomes 93000.
         r.timeB = 93000;
         r.price = 612.5;
         r.totalVolume = 1000;
         r.volume = 5;
         r.ratio = 1.5;
         r.ratioChange = -0.25;
         r.previousClose = 600;
         r.bid = 612;
         r.ask = 613;
         r.barVolume = 7;
         r.upperLimit = 660;
         r.lowerLimit = 540;
         r.message = "量增";
         // BSType 1 gives the buy text and 2 the sell text; the later row with 3 leaves sideText
         // at its default.
         r.sideText = LoadString(IDS_ALERT_SIDE_BUY);
         r.kindText = LoadString(IDS_TRIGGER_KIND_STRATEGY);
         r.ws = 0;
         r.triggerA = 20240102;
         // The second half of TriggerTime_ms carries milliseconds, which are dropped by whole
         // division: 93000123 / 1000 = 93000. In the same way "1-999" gives 0 further down.
         r.triggerB = 93000;
         r.groupIndex = 3;
       }},
      {R"({"Time":"20240102093000","TriggerTime_ms":"x"})", [](PushedAlertRecord&) {}},
      {R"({"Price":"612.5","Symbol":2330,"Msg":null})", [](PushedAlertRecord&) {}},
      {R"({"Time":" 20240102 - 093000 ","TriggerTime_ms":"1-999"})",
       [](PushedAlertRecord& r) {
         r.timeA = 20240102;
         // Blanks around the numbers and the dash do no harm. In the row before the previous one
         // the same digits without a dash leave both time fields at their defaults.
         r.timeB = 93000;
         r.triggerA = 1;
         r.triggerB = 0;
       }},
      {R"({"Time":"-","TriggerTime_ms":"99999999999-99999999999"})",
       [](PushedAlertRecord& r) {
         // A lone dash still splits, into two empty halves that read as 0, unlike a text with no
         // dash.
         r.timeA = 0;
         r.timeB = 0;
         r.triggerA = 2147483647;
         // A number too large for an int stops at 2147483647 before the milliseconds are dropped,
         // hence 2147483647 / 1000 = 2147483.
         r.triggerB = 2147483;
       }},
      {R"({"BSType":2,"WS":5})",
       [](PushedAlertRecord& r) {
         r.sideText = LoadString(IDS_ALERT_SIDE_SELL);
         r.kindText = LoadString(IDS_SENSOR_KIND_OTHER);
         r.ws = 5;
       }},
      {R"({"BSType":3,"WS":"0","GIndex":1e300})", [](PushedAlertRecord&) {}},
      {R"({"WS":-1.5,"GIndex":2.9})",
       [](PushedAlertRecord& r) {
         r.kindText = LoadString(IDS_SENSOR_KIND_OTHER);
         // Fractions are cut toward zero, so -1.5 becomes -1 and 2.9 becomes 2. In the row above,
         // 1e300 fits no int and leaves the default instead.
         r.ws = -1;
         r.groupIndex = 2;
       }},
      {R"(// a comment is allowed
          {"Symbol":"0700.HK" /* here too */})",
       [](PushedAlertRecord& r) { r.symbolId = "0700.HK"; }},
      {R"({"Symbol":"2330.TW")", [](PushedAlertRecord&) {}},
      {R"(["Symbol","2330.TW"])", [](PushedAlertRecord&) {}},
      {"42", [](PushedAlertRecord&) {}},
      {"", [](PushedAlertRecord&) {}},
  };
  // An alert nests 16 levels at most (the object counts as one); deeper is refused like a text that does not
  // parse, and never thrown at the caller.
  const auto nested = [](int arrays) {
    return R"({"Symbol":"2330.TW","Nested":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
  };
  // The object is one level, so 15 arrays inside it make exactly the 16 allowed and 16 arrays make
  // 17. These three strings must outlive the loop, as the rows keep only their c_str() pointers.
  const std::string deepest = nested(kSensorAlertMaxNesting - 1);
  const std::string tooDeep = nested(kSensorAlertMaxNesting);
  // 1200 brackets go beyond the depth of 1000 at which jsoncpp's reader throws by default, so this
  // row shows that no exception gets out.
  const std::string unclosed = std::string(1200, '[');
  std::vector<Row> all(std::begin(rows), std::end(rows));
  all.push_back({deepest.c_str(), [](PushedAlertRecord& r) { r.symbolId = "2330.TW"; }});
  all.push_back({tooDeep.c_str(), [](PushedAlertRecord&) {}});
  all.push_back({unclosed.c_str(), [](PushedAlertRecord&) {}});
  for (const Row& row : all) {
    SCOPED_TRACE(std::string(row.json).substr(0, 80));
    PushedAlertRecord expected;
    row.expect(expected);
    std::shared_ptr<PushedAlertRecord> out = std::make_shared<PushedAlertRecord>();
    // Kept for comparing addresses only; the old record may be gone once the parser has replaced
    // the pointer.
    const PushedAlertRecord* before = out.get();
    ParseSensorAlert(out, row.json);
    ASSERT_NE(out, nullptr);
    EXPECT_NE(out.get(), before);  // always a new record
    EXPECT_EQ(Describe(*out), Describe(expected));
  }
  // If the strings were missing, both sides of the comparisons above would be empty and agree, so
  // one text is checked to be there.
  EXPECT_FALSE(LoadString(IDS_ALERT_SIDE_BUY).empty());
}

// A member of another kind reads as if it were missing: "" for a text, kAlertNoNumber for a
// number. Nothing is converted, so true is not 1 and 2.5 is not "2.5", while an integer does count
// as a number.
TEST_F(SensorAlertTest, MembersAreReadOnlyWhenOfTheirKind) {
  Json::Value object(Json::objectValue);
  object["text"] = "abc";
  object["number"] = 2.5;
  object["integer"] = 7;
  object["flag"] = true;
  object["nothing"] = Json::Value();
  struct Row {
    const char* name;
    const char* text;
    double number;
  };
  const Row rows[] = {
      {"text", "abc", kAlertNoNumber}, {"number", "", 2.5},          {"integer", "", 7.0},
      {"flag", "", kAlertNoNumber},    {"nothing", "", kAlertNoNumber}, {"missing", "", kAlertNoNumber},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(GetJsonString(row.name, object), row.text) << row.name;
    EXPECT_EQ(GetJsonDouble(row.name, object), row.number) << row.name;
  }
  // A value that is not an object gives the same defaults as an object without the member.
  EXPECT_EQ(GetJsonString("text", Json::Value("abc")), "");
  EXPECT_EQ(GetJsonDouble("number", Json::Value(Json::arrayValue)), kAlertNoNumber);
}

}  // namespace
