// The account report views' answer reader: a row's values in the order of the view's field table, a row that
// stops early, the broker's refusals, text that is no XML, and the order type of a row's text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/trade/TradeViewParser.h"

namespace {

// Three fields, listed out of their row order: the parser places each by its index.
const ViewFieldDef kFields[] = {{1, "Qty"}, {0, "StockID"}, {2, "Price"}, {3, ""}};

using Rows = std::vector<std::vector<std::string>>;

}  // namespace

TEST(TradeViewParserTest, RowsComeInTheTablesOrderAndStopAtTheirLastField) {
  const struct {
    const char* name;
    std::string text;
    bool parsed;
    Rows rows;
    std::vector<std::string> errors;
  } kCases[] = {
      {"the Info the mixed query wraps its Data in",
       "<Info><Data><Row Price='580.5' StockID='2330' Qty='2000' Other='x'/><Row StockID='2317' Qty='1' Price='100'/>"
       "</Data></Info>",
       true, {{"2330", "2000", "580.5"}, {"2317", "1", "100"}}, {}},
      {"a field the row lacks in the middle is empty", "<Data><Row StockID='2330' Price='1'/></Data>", true,
       {{"2330", "", "1"}}, {}},
      {"a row without the last fields is shorter", "<Data><Row StockID='2330' Qty='5'/></Data>", true,
       {{"2330", "5"}}, {}},
      {"a row with none of them is empty", "<Data><Row A='1'/></Data>", true, {{}}, {}},
      {"no rows", "<Info></Info>", true, {}, {}},
      {"the broker's error element", "<Info><Error Code='E9' Msg='查無資料'/></Info>", false, {}, {"E9", "查無資料"}},
      {"a result with a code", "<Result Code='8001'><Desc>bad page</Desc></Result>", false, {}, {"8001", "bad page"}},
      {"a result with code 0 is an answer", "<Result Code='0'><Data><Row StockID='1'/></Data></Result>", true,
       {{"1"}}, {}},
      {"not XML", "<Info><Data><Row StockID='2330'", false, {}, {}},
      {"nothing at all", "", false, {}, {}},
  };
  for (const auto& c : kCases) {
    Rows rows = {{"left over"}};
    std::vector<std::string> errors;
    EXPECT_EQ(CTradeViewParser::ParseXml(c.text, kFields, &rows, &errors), c.parsed) << c.name;
    EXPECT_EQ(rows, c.rows) << c.name;
    EXPECT_EQ(errors, c.errors) << c.name;
  }
  Rows rows;
  EXPECT_FALSE(CTradeViewParser::ParseXml("<Data/>", nullptr, &rows, nullptr)) << "no table";
  EXPECT_FALSE(CTradeViewParser::ParseXml("<Data/>", kFields, nullptr, nullptr)) << "nowhere to put rows";
  EXPECT_FALSE(CTradeViewParser::ParseXml("<Error Code='1' Msg='m'/>", kFields, &rows, nullptr))
      << "a refusal without an error list";
}

TEST(TradeViewParserTest, TheOrderTypeIsTheTextsLeadingNumber) {
  const struct {
    const char* text;
    int type;
  } kCases[] = {{"0", 0}, {"3", 3}, {"12abc", 12}, {"", -1}, {"A", -1}, {"-1", -1}};
  for (const auto& c : kCases) EXPECT_EQ(CTradeViewParser::ParseOT(c.text), c.type) << c.text;
}
