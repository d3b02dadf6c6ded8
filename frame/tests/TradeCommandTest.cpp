// Trade-window command strings: which group and view each one names, the fallback group of the stock
// sub-kinds, the view kind of the flags, and the texts that name nothing.

#include "frame/TradeCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// n colons give n + 1 fields, so the first text's five colons give six, two of them empty. A comma
// does not split. Only the empty text gives no field at all.
TEST(TradeCommandTest, FieldsAreSplitAtEveryColonKeepingEmptyOnes) {
  EXPECT_EQ(CTradeCommand::SplitFields("Q::0:0::0"), (std::vector<std::string>{"Q", "", "0", "0", "", "0"}));
  EXPECT_EQ(CTradeCommand::SplitFields("M:VESKA:501,2"), (std::vector<std::string>{"M", "VESKA", "501,2"}));
  EXPECT_EQ(CTradeCommand::SplitFields("a:"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(CTradeCommand::SplitFields("").empty());
}

TEST(TradeCommandTest, EachCommandNamesItsGroupFallbackAndView) {
  using C = CTradeCommand;
  struct Row {
    const char* text;
    C::Kind kind;
    int group;
    // "501,2" gives group 1 and tab 2. With no tab after the comma, group and tab are both -1.
    int tab;       // direct views only
    // In these rows, kind 0 with sub-kinds 1 and 2 has fallback group 0; sub-kind 3 names group 0
    // directly and has none.
    int fallback;  // -1: none
    // Taken from the sixth field's flags, while the symbol is the fifth: 256 & 0xFF is 0, which
    // gives the order view.
    int viewKind;  // quote orders and forms only
    const char* symbol;
  };
  const Row rows[] = {
      {"M:VESKA:501,2", C::kDirectView, 1, 2, -1, C::kViewOrder, ""},
      {"m:VESKA:509,0", C::kDirectView, 9, 0, -1, C::kViewOrder, ""},
      {"M:VESKA:501", C::kDirectView, -1, -1, -1, C::kViewOrder, ""},
      {"Q:VESKA:4", C::kQuoteOrder, 9, -1, -1, C::kViewQuery, ""},
      {"Q:VESKA:0:1", C::kQuoteOrder, 5, -1, 0, C::kViewQuery, ""},
      {"q:VESKA:0:2", C::kQuoteOrder, 4, -1, 0, C::kViewQuery, ""},
      {"Q:VESKA:0:3", C::kQuoteOrder, 0, -1, -1, C::kViewQuery, ""},
      {"F:VESKA:1::2330.TW:4", C::kOrderForm, 1, -1, -1, C::kViewMatch, "2330.TW"},
      {"f:VESKA:6", C::kOrderForm, 1, -1, -1, C::kViewOrder, ""},
      {"F:VESKA:5:0:X:2", C::kOrderForm, 11, -1, -1, C::kViewPreOrder, "X"},
      {"F:VESKA:3:0::7", C::kOrderForm, 1, -1, -1, C::kViewPreOrder, ""},
      {"Q:VESKA:8:0::256", C::kQuoteOrder, 0, -1, -1, C::kViewOrder, ""},  // only the low 8 bits count
      {"Q:VESKA:2:0::5", C::kQuoteOrder, 1, -1, -1, C::kViewMatch, ""},
  };
  for (const Row& row : rows) {
    const C command(row.text);
    EXPECT_EQ(command.GetKind(), row.kind) << row.text;
    EXPECT_EQ(command.GetTSID(), "VESKA") << row.text;
    EXPECT_EQ(command.GetGroup(), row.group) << row.text;
    if (row.kind == C::kDirectView) {
      EXPECT_EQ(command.GetTab(), row.tab) << row.text;
      // The remaining columns mean nothing for a direct view, so they are not compared.
      continue;
    }
    EXPECT_EQ(command.GetFallbackGroup(), row.fallback) << row.text;
    EXPECT_EQ(command.GetViewKind(), row.viewKind) << row.text;
    EXPECT_EQ(command.GetSymbol(), row.symbol) << row.text;
  }
}

// A command needs at least three fields and a first field of exactly one known letter: "Q:VESKA"
// has too few fields, and "QQ" is too long.
TEST(TradeCommandTest, ShortTextsAndOtherLettersNameNothing) {
  for (const char* text : {"", "Q", "Q:VESKA", "X:VESKA:0", "QQ:VESKA:0", ":VESKA:0"})
    EXPECT_EQ(CTradeCommand(text).GetKind(), CTradeCommand::kNone) << text;
}

}  // namespace
