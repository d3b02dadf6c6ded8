#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "pages/modules/LinkViewWnd.h"

namespace link_view_test {

// The parameter text "type,name?target[,columns][;suffix]": what each form names, and the forms refused.
TEST(LinkViewParamTest, TheParameterNamesGroupTargetColumnsAndSuffix) {
  const struct {
    const char* text;
    bool valid;
    int type;
    const char* name;
    int target;
    int columns;
    const char* suffix;
  } cases[] = {
      {"1,WRT?12,4", true, 1, "WRT", 12, 4, ""},
      {"1,WRT?12", true, 1, "WRT", 12, 4, ""},
      {"3,電子?62,6;@x=1", true, 3, "電子", 62, 6, ";@x=1"},
      {"101,Cement?12;tail", true, 101, "Cement", 12, 4, ";tail"},
      {"1,WRT?12,x", true, 1, "WRT", 12, 4, ""},  // a column count that is no number: the default
      {"1,WRT?12,0", true, 1, "WRT", 12, 4, ""},
      {"1,A,B?12,2", true, 1, "A,B", 12, 2, ""},  // the name runs to the "?"
      {"1,WRT", false, 0, "", 0, 0, ""},      // no "?"
      {"?12,4", false, 0, "", 0, 0, ""},      // "?" first
      {"1,WRT?;x", false, 0, "", 0, 0, ""},   // the suffix right after "?"
      {"WRT?12,4", false, 0, "", 0, 0, ""},   // no "," before "?"
      {",WRT?12,4", false, 0, "", 0, 0, ""},  // "," first
      {"1WRT?1,2", false, 0, "", 0, 0, ""},   // the only "," after "?"
      {"", false, 0, "", 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const CLinkViewWnd::Param param = CLinkViewWnd::ParseParam(c.text);
    EXPECT_EQ(param.valid, c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(param.type, c.type);
    EXPECT_EQ(param.name, c.name);
    EXPECT_EQ(param.target, c.target);
    EXPECT_EQ(param.columns, c.columns);
    EXPECT_EQ(param.suffix, c.suffix);
  }
}

// A link of a group of type 3 or 5 keeps the group's type; other types name the next one; the suffix follows.
TEST(LinkViewParamTest, ALinkNamesTheMembersListByTheGroupsType) {
  const struct {
    int type;
    const char* suffix;
    const char* text;
  } cases[] = {
      {1, "", "2,WRT,2330"}, {3, "", "3,WRT,2330"}, {5, "", "5,WRT,2330"},
      {101, "", "102,WRT,2330"}, {0, "", "1,WRT,2330"}, {1, ";@t=2", "2,WRT,2330;@t=2"},
  };
  for (const auto& c : cases) EXPECT_EQ(CLinkViewWnd::LinkText(c.type, "WRT", "2330", c.suffix), c.text) << c.type;
}

// A member of an option products' group is left out when its list ids name, in any case, a product whose row of
// more than five texts reads 1 in its sixth; short rows, other flags and other products leave it in.
TEST(LinkViewParamTest, AHiddenProductLeavesItsMemberOut) {
  const CInfoArray products = {
      {"TF", "期交所", "指數選擇權", "臺指選擇權", "TXO.TF", "0"},
      {"TF", "期交所", "指數選擇權", "電子選擇權", "TEO.TF", "1"},
      {"TF", "期交所", "指數選擇權", "金融選擇權", "TFO.TF", " 1"},
      {"TF", "期交所", "股票選擇權", "短列", "CDO.TF"},
      {"TF", "期交所", "股票選擇權", "旗標非數", "XYO.TF", "yes"},
  };
  const struct {
    const char* ids;
    bool hidden;
  } cases[] = {{"TEO.TF", true},  {"teo.tf", true},  {"TFO.TF", true},  {"TXO.TF", false},
               {"CDO.TF", false}, {"XYO.TF", false}, {"", false},       {"TEO.TF,TXO.TF", false}};
  for (const auto& c : cases) EXPECT_EQ(CLinkViewWnd::IsHiddenProduct(c.ids, products), c.hidden) << c.ids;
  EXPECT_FALSE(CLinkViewWnd::IsHiddenProduct("TEO.TF", {})) << "no table hides nothing";
}

// The printed time is on the 24-hour clock: 13:05:09 prints its hour as 13.
TEST(LinkViewParamTest, ThePrintedTimeKeepsTheHourOfTheDay) {
  const struct {
    int hour, minute, second;
    const char* text;
  } cases[] = {{13, 5, 9, "2026/12/21 13:05:09"}, {0, 0, 0, "2026/12/21 00:00:00"}, {23, 59, 59, "2026/12/21 23:59:59"},
               {9, 30, 1, "2026/12/21 09:30:01"}};
  for (const auto& c : cases) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 21;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    EXPECT_EQ(CLinkViewWnd::PrintedTimeText(local), c.text);
  }
}

}  // namespace link_view_test
