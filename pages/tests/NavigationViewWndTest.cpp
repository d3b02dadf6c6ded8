// What a navigation page reads from its parameter and which nodes of its map it shows.

#include <gtest/gtest.h>

#include "pages/modules/NavigationViewWnd.h"

namespace {

// The parameter reads as a map id, an optional comma with a column count, and a suffix that starts
// at the first semicolon and keeps it: "7,4;a;b" gives 7, 4 and ";a;b". A missing or negative
// column count reads as 0. Without a map id the suffix is dropped too, so ";x" gives nothing.
TEST(NavigationViewWnd, TheParameterNamesTheMapItsColumnsAndTheSuffix) {
  const struct {
    const char* text;
    int mapId;
    int columns;
    const char* suffix;
  } rows[] = {
      {"7;x", 7, 0, ";x"},          {"7,4", 7, 4, ""},          {"7,4;a;b", 7, 4, ";a;b"},
      {"1000", 1000, 0, ""},        {";x", 0, 0, ""},           {"7,", 7, 0, ""},
      {"7,-3", 7, 0, ""},
  };
  for (const auto& row : rows) {
    const CNavigationViewWnd::Param param = CNavigationViewWnd::ParseParam(row.text);
    EXPECT_EQ(param.mapId, row.mapId) << row.text;
    EXPECT_EQ(param.columns, row.columns) << row.text;
    EXPECT_EQ(param.suffix, row.suffix) << row.text;
  }
}

// The node's number is a bit mask against the order return class: 5 is 1 + 4, so that node shows
// for 4 and 7 but not for 2, while 0 shows for every class. Shown nodes keep the order of the map.
TEST(NavigationViewWnd, NodesAreShownByTheOrderReturnClassAndTheUserFunctions) {
  const std::vector<NavigationNode> nodes = {{"all", "page://a", 0},
                                             {"class 2", "page://b", 2},
                                             {"class 1 or 4", "page://c", 5},
                                             {"granted", "module://9;EXCHAUTH:HK", 0},
                                             {"refused", "module://9;EXCHAUTH:US", 0}};
  // Grants the HK function and refuses the US one.
  const auto grants = [](const std::string& address) { return address.find("HK") != std::string::npos; };
  const struct {
    int orderReturnClass;
    std::vector<std::string> shown;
  } rows[] = {{0, {"all", "granted"}},
              {2, {"all", "class 2", "granted"}},
              {4, {"all", "class 1 or 4", "granted"}},
              {7, {"all", "class 2", "class 1 or 4", "granted"}}};
  for (const auto& row : rows) {
    std::vector<std::string> shown;
    for (const NavigationNode& node : CNavigationViewWnd::VisibleNodes(nodes, row.orderReturnClass, grants))
      shown.push_back(node.name);
    EXPECT_EQ(shown, row.shown) << "class " << row.orderReturnClass;
  }
  // Without the user functions no node that asks for one shows.
  EXPECT_EQ(CNavigationViewWnd::VisibleNodes(nodes, 0, {}).size(), 1u);
}

}  // namespace
