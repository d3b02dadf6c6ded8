#include <gtest/gtest.h>

#include <string>

#include "plugins/tradeservice/MemBuffer.h"
#include "plugins/tradeservice/ReqItem.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XMLParser.h"
#include "plugins/tradeservice/stock/StockCommon.h"

namespace {
// A page whose data parser succeeds or fails as told.
class DataRequest : public CXMLParser {
 public:
  explicit DataRequest(int ok) : m_ok(ok) {}
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node, CTarvFmt*) override { return m_ok; }

 private:
  int m_ok;
};

std::string Doc(const CTarvFmt& fmt) {
  CMemBuffer b(1024, 1024);
  fmt.Write(b);
  return b.Str();
}
}  // namespace

TEST(ParseResponseTest, MapsAnswersToTheDocument) {
  struct Case {
    std::string answer;
    int dataOk;
    int result;
    int code;
    std::string errCode, desc, serverTime;
  } cases[] = {
      {"<Result><Error Code='E01' Msg='x'/></Result>", 1, 0, 8200, "E01", "x", ""},
      {"<Result ServerTime='20240102 093000'><Error Code='' Msg=''/></Result>", 1, 1, 0, "", "", "20240102 093000"},
      {"<Result ServerTime='20240102 093000'/>", 1, 1, 0, "", "", "20240102 093000"},
      {"not xml at all", 1, 0, 8200, "8200", "(E003)處理錯誤：不正確的資料格式。", ""},
      {"<Result ServerTime='T1'><Data/></Result>", 0, 0, 8200, "8200", "(E004)處理錯誤：非預期的資料格式。", "T1"},
      {"<Other/>", 0, 1, 0, "", "", ""},
  };
  for (const auto& c : cases) {
    DataRequest request(c.dataOk);
    CTarvFmt fmt;
    CReqItem item;
    item.answer = c.answer;
    EXPECT_EQ(request.ProcessAnswer(&item, &fmt), c.result) << c.answer;
    EXPECT_EQ(fmt.GetCode(), c.code) << c.answer;
    EXPECT_EQ(fmt.GetErrCode(), c.errCode) << c.answer;
    EXPECT_EQ(fmt.GetDesc(), c.desc) << c.answer;
    std::string doc = Doc(fmt);
    EXPECT_NE(doc.find("<ServerTime>" + c.serverTime + "</ServerTime>"), std::string::npos) << doc;
    if (c.code) {
      EXPECT_NE(doc.find("<ClientError>0</ClientError>"), std::string::npos);
      EXPECT_EQ(item.errorCode, c.code);
    }
  }
}

TEST(XMLParserHelpersTest, FlagsAndNumbers) {
  EXPECT_EQ(CXMLParser::FlagsToMask("Y", "n", "y", "N"), "9");
  EXPECT_EQ(CXMLParser::FlagsToMask("N", "N", "N", "y"), "4");
  EXPECT_EQ(CXMLParser::FlagsToMask("y", "Y", "N"), "3");
  EXPECT_EQ(CXMLParser::FlagsToMask("Yes", "", "Y"), "4");
  EXPECT_EQ(CXMLParser::SubtractText("1000", "300"), "700");
  EXPECT_EQ(CXMLParser::SubtractText("", "x"), "0");
  EXPECT_EQ(CXMLParser::MultiplyText("10.5", "300"), "3150.00");
  EXPECT_EQ(CXMLParser::MultiplyText("", "300"), "0.00");
  EXPECT_EQ(CXMLParser::NetQty("1000", "200", "300"), "900");
  EXPECT_EQ(CXMLParser::NetQty("10", "2", "3", "5"), "8");    // c - d < 0: a - b
  EXPECT_EQ(CXMLParser::NetQty("10", "2", "5", "3"), "10");   // a + c - d - b
  EXPECT_EQ(CXMLParser::NetQtyMin("10", "4", "1", "3"), "10");
  std::string text;
  CXMLParser::AddText(text, "ab", "cd");
  EXPECT_EQ(text, "abcd");
}

TEST(XMLParserHelpersTest, RemainByStatus) {
  struct Case { std::string q, a, b, status, out; } cases[] = {
      {"10", "3", "5", "30", "5"}, {"10", "3", "5", "95", "0"}, {"10", "3", "5", "98", "5"},
      {"10", "3", "5", "20", "7"}, {"1000", "300", "400", "99", "600"}, {"1000", "300", "400", "20", "700"},
  };
  for (const auto& c : cases) EXPECT_EQ(CXMLParser::RemainByStatus(c.q, c.a, c.b, c.status), c.out) << c.status;
  EXPECT_EQ(CXMLParser::RemainByStatus("10", "4", "91"), "0");
  EXPECT_EQ(CXMLParser::RemainByStatus("10", "4", "97"), "6");
}

// An answer's numbers are ints; what the helpers make of them need not be: 2147483647 less -5 is 2147483652.
TEST(XMLParserHelpersTest, SumsAndDifferencesOfAnswerIntsAreWhole) {
  const struct {
    std::string got, expected;
  } kCases[] = {
      {CXMLParser::SubtractText("2147483647", "-5"), "2147483652"},
      {CXMLParser::RemainByStatus("2147483647", "-5", "20"), "2147483652"},
      {CXMLParser::RemainByStatus("-2147483648", "1", "7", "20"), "-2147483649"},
      {CXMLParser::NetQty("2147483647", "1", "-1"), "2147483649"},
      {CXMLParser::NetQty("2147483647", "-2147483648", "2147483647", "0"), "6442450942"},
      {CXMLParser::NetQtyMin("2147483647", "2147483647", "-5", "0"), "4294967299"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.got, c.expected);
}

TEST(XMLParserHelpersTest, CodesAndStates) {
  struct Case { std::string in, sideText, sideCode, condText, condCode, kind, flag, open, openSA, error; } cases[] = {
      {"1", "B", "", "F", "99", "F", "1", "1", "1", "0"},
      {"2", "S", "", "I", "99", "", "999", "1", "1", "0"},
      {"0", "", "", "R", "99", "S", "0", "0", "0", "0"},
      {"7", "", "", "", "99", "", "999", "1", "1", "0"},
      {"B", "", "1", "R", "99", "S", "999", "0", "0", "0"},
      {"MS", "", "4", "R", "99", "S", "999", "0", "0", "0"},
      {"F", "", "", "R", "1", "S", "999", "0", "0", "0"},
      {"91", "", "", "", "99", "", "999", "1", "1", "1"},
      {"97", "", "", "", "99", "", "999", "1", "1", "0"},
      {"99", "", "", "", "99", "", "999", "1", "1", "0"},
      {"100", "", "", "", "99", "", "999", "1", "1", "1"},
      {"OS", "", "6", "R", "99", "S", "999", "0", "0", "0"},
      {"", "", "", "R", "99", "S", "999", "0", "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CXMLParser::SideToText(c.in), c.sideText) << c.in;
    EXPECT_EQ(CXMLParser::SideToCode(c.in), c.sideCode) << c.in;
    EXPECT_EQ(CXMLParser::CondToText(c.in), c.condText) << c.in;
    EXPECT_EQ(CXMLParser::CondToCode(c.in), c.condCode) << c.in;
    EXPECT_EQ(CXMLParser::KindToText(c.in), c.kind) << c.in;
    EXPECT_EQ(CXMLParser::FlagToCode(c.in), c.flag) << c.in;
    EXPECT_EQ(CXMLParser::IsOpenState(c.in), c.open) << c.in;
    EXPECT_EQ(CXMLParser::IsOpenStateSA(c.in), c.openSA) << c.in;
    EXPECT_EQ(CXMLParser::IsErrorState(c.in), c.error) << c.in;
  }
  EXPECT_EQ(CXMLParser::SideToCode("b"), "");
  std::string s = "7";
  EXPECT_FALSE(CXMLParser::CheckOrderStatus(s));
  EXPECT_EQ(s, "99");
  s = "31";
  EXPECT_TRUE(CXMLParser::CheckOrderStatus(s));
  s = "";
  EXPECT_FALSE(CXMLParser::CheckMatchStatus(s));
  s = "80";
  EXPECT_TRUE(CXMLParser::CheckMatchStatus(s));
}

TEST(XMLParserHelpersTest, SplitDateTimes) {
  struct Case { std::string in; int ok; std::string date, time; int okMs; std::string dateMs, timeMs; } cases[] = {
      {"20240102 093000", 1, "20240102", "093000", 1, "20240102", "093000.000"},
      {"20240102 093015123", 1, "20240102", "093015", 1, "20240102", "093015.123"},
      {"2024-01-02 09:30", 0, "-", "-", 0, "-", "-"},
      {"20240102T093000", 0, "-", "-", 0, "-", "-"},
      {"", 0, "-", "-", 0, "-", "-"},
  };
  for (const auto& c : cases) {
    std::string d = "-", t = "-";
    EXPECT_EQ(CXMLParser::SplitDateTime(c.in, d, t), c.ok) << c.in;
    EXPECT_EQ(d, c.date);
    EXPECT_EQ(t, c.time);
    d = "-", t = "-";
    EXPECT_EQ(CXMLParser::SplitDateTimeMs(c.in, d, t), c.okMs) << c.in;
    EXPECT_EQ(d, c.dateMs);
    EXPECT_EQ(t, c.timeMs);
  }
}

TEST(XMLParserHelpersTest, SecuritiesTimeSplitsAndFillTimes) {
  struct Case {
    std::string in;
    bool ok;
    std::string date, time, fraction;  // of the split with fraction
    bool okShort;                      // the split without fraction gives the same date and time
    std::string fill, fillMs;
  } cases[] = {
      {"20240102 093015", true, "20240102", "093015", "093015.000", true, "202401", ""},
      {"20240102 093015123", true, "20240102", "093015", "093015.123", true, "202401", ""},
      {"20240102 0930151", false, "", "", "", false, "202401", ""},
      {"20240102 09301512", false, "", "", "", false, "202401", ""},
      {"20240102 0930151234", false, "", "", "", false, "202401", ""},
      {"20240102T093015123", false, "", "", "", false, "202401", ""},
      {"20240102T093015", false, "", "", "", false, "202401", ""},
      {"093015", false, "", "", "", false, "093015", "093015.000"},
      {"093015456", false, "", "", "", false, "093015", "093015.456"},
      {"0930", false, "", "", "", false, "0930", ""},
      {"0930154", false, "", "", "", false, "093015", ""},
      {"", false, "", "", "", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    auto expectParts = [&c](const stock::TimeParts& p, bool ok, const std::string& fraction) {
      EXPECT_EQ(p.ok, ok);
      EXPECT_EQ(p.date, c.date);
      EXPECT_EQ(p.time, c.time);
      EXPECT_EQ(p.fraction, fraction);
    };
    expectParts(stock::SplitMs(c.in), c.ok, c.fraction);
    expectParts(stock::SplitShort(c.in), c.okShort, "");
    EXPECT_EQ(stock::FillTime(c.in), c.fill);
    EXPECT_EQ(stock::FillTimeMs(c.in), c.fillMs);
  }
}

TEST(XMLParserHelpersTest, LogBitsAndLists) {
  class Order : public CXMLParser {
   public:
    int IsOrderRequest() const override { return 1; }
  } order;
  class List : public CXMLParser {
   public:
    int IsListQuery() const override { return 1; }
  } list;
  EXPECT_TRUE(order.MatchesLogBits(1));
  EXPECT_FALSE(order.MatchesLogBits(6));
  EXPECT_TRUE(list.MatchesLogBits(4));
  EXPECT_FALSE(list.MatchesLogBits(3));
  EXPECT_FALSE(order.SetOrderList(nullptr));
  TSOrderList orders = {{"o0"}, {"o1"}};
  EXPECT_TRUE(order.SetOrderList(&orders));
  EXPECT_EQ(order.GetOrderRecord(-1), nullptr);  // no order index yet
  ASSERT_NE(order.GetOrderRecord(1), nullptr);
  EXPECT_EQ((*order.GetOrderRecord(1))[0], "o1");
  EXPECT_EQ(order.GetOrderRecord(2), nullptr);
}
