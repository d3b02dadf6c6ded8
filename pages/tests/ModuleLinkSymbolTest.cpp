// Where a step through a module page's symbol list goes: one entry on, round past either end when the page
// wraps, to the first entry for a symbol outside the list.
#include <gtest/gtest.h>

#include <string>

#include "pages/document/ModuleLinkSymbol.h"

namespace {

TEST(ModuleLinkSymbolTest, AStepGoesOneEntryOnAndRoundTheEndsOnlyWhenItWraps) {
  const struct {
    const char* what;
    int found, count;
    BOOL next, wrap;
    int index;
  } rows[] = {
      {"forward", 1, 6, TRUE, TRUE, 2},
      {"backward", 1, 6, FALSE, TRUE, 0},
      {"past the last to the first", 5, 6, TRUE, TRUE, 0},
      {"before the first to the last", 0, 6, FALSE, TRUE, 5},
      {"outside the list: the first, forward", -1, 6, TRUE, TRUE, 0},
      {"outside the list: the first, backward", -1, 6, FALSE, TRUE, 0},
      {"a list of one", 0, 1, TRUE, TRUE, 0},
      {"no wrap: nothing past the last", 5, 6, TRUE, FALSE, -1},
      {"no wrap: nothing before the first", 0, 6, FALSE, FALSE, -1},
      {"no wrap: outside the list, the first", -1, 6, FALSE, FALSE, 0},
      {"an empty list", -1, 0, TRUE, TRUE, -1},
  };
  for (const auto& r : rows) EXPECT_EQ(StepListIndex(r.found, r.count, r.next, r.wrap), r.index) << r.what;
}

// A link as a tick pane opens the page with carries the document marker at its end: it belongs neither to the
// symbol nor to the list, and a new symbol keeps it in its place.
TEST(ModuleLinkSymbolTest, TheSymbolAndTheListLeaveOutTheDocumentMarker) {
  const struct {
    const char* link;
    const char* symbol;
    const char* list;  // null: none
    const char* replaced;  // with 0700.HK
  } rows[] = {
      {"module://16?;PG,0005.HK|5,0005.HK,0700.HK", "0005.HK", "5,0005.HK,0700.HK",
       "module://16?;PG,0700.HK|5,0005.HK,0700.HK"},
      {"module://16?0005.HK;SetSymbolToDoc", "0005.HK", nullptr, "module://16?0700.HK;SetSymbolToDoc"},
      {"module://16?0005.HK|5,0005.HK,0941.HK;SetSymbolToDoc", "0005.HK", "5,0005.HK,0941.HK",
       "module://16?0700.HK|5,0005.HK,0941.HK;SetSymbolToDoc"},
      {"module://16?;PG,0005.HK;SetSymbolToDoc", "0005.HK", nullptr, "module://16?;PG,0700.HK;SetSymbolToDoc"},
  };
  for (const auto& r : rows) {
    const std::string link = r.link;
    EXPECT_EQ(ModuleLinkSymbol(link.substr(link.find('?') + 1)), r.symbol) << r.link;
    std::string list;
    EXPECT_EQ(ModuleLinkListText(link, list), r.list != nullptr ? TRUE : FALSE) << r.link;
    EXPECT_EQ(list, r.list != nullptr ? r.list : "") << r.link;
    EXPECT_EQ(ReplaceModuleLinkSymbol(link, "0700.HK"), r.replaced) << r.link;
  }
}

}  // namespace
