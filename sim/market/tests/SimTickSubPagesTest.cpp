// A tick pane's pages of the broker's server: every page number of the web kinds has a titled table, the same
// symbol always gets the same figures, another symbol others, and an unknown number has no page.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "sim/market/SimTickSubPages.h"
#include "sim/market/SimUniverse.h"

namespace simticksubpages_test {

TEST(SimTickSubPagesTest, EachWebKindsPageNumberHasATitledTable) {
  const CSimUniverse universe;
  const SimSymbol* tsmc = universe.Find("2330.TW");
  ASSERT_NE(tsmc, nullptr);
  const struct {
    int page;
    const char* title;
    const char* holds;
  } rows[] = {{3, "基本資料", "台積電"},    {4, "財務資料", "每股盈餘"}, {41, "營收", "前12月"},
              {5, "股利", "殖利率"},        {7, "股東會", "出席率"},     {8, "法人進出", "外資(張)"},
              {10, "公司公告", "更正財務報告"}, {11, "基本資料", "台積電"},  {12, "融資融券", "券資比"},
              {13, "主力進出", "兆豐"},     {14, "券商分點", "均價"},    {39, "網頁資訊", "本益比"},
              {19, "資訊一", "近一年漲跌"}, {20, "資訊二", "近一季均量(張)"}, {18, "資訊三", "近一月最低"},
              {21, "資訊四", "質押比率"},   {40, "資訊五", "每股淨值"},  {45, "資訊六", "當沖比率"},
              {46, "大戶籌碼", "1000 張以上"}, {55, "資訊七", "還券(張)"}};
  for (const auto& row : rows) {
    std::string title, table;
    ASSERT_TRUE(SimTickSubPage(universe, *tsmc, row.page, &title, &table)) << row.page;
    EXPECT_EQ(title, row.title) << row.page;
    EXPECT_EQ(table.rfind("<table", 0), 0u) << row.page;
    EXPECT_NE(table.find(row.holds), std::string::npos) << row.page << ": " << table;
    // Every cell of a data row is filled.
    EXPECT_EQ(table.find("<td></td>"), std::string::npos) << row.page << ": " << table;
  }
  std::string title, table;
  for (int page : {0, 1, 2, 6, 9, 99, -1}) EXPECT_FALSE(SimTickSubPage(universe, *tsmc, page, &title, &table)) << page;
}

TEST(SimTickSubPagesTest, TheFiguresAreFixedForASymbolAndDifferBetweenSymbols) {
  const CSimUniverse universe;
  const SimSymbol* tsmc = universe.Find("2330.TW");
  const SimSymbol* hon = universe.Find("2317.TW");
  ASSERT_NE(tsmc, nullptr);
  ASSERT_NE(hon, nullptr);
  std::string title, first, again, other;
  ASSERT_TRUE(SimTickSubPage(universe, *tsmc, 8, &title, &first));
  ASSERT_TRUE(SimTickSubPage(universe, *tsmc, 8, &title, &again));
  ASSERT_TRUE(SimTickSubPage(universe, *hon, 8, &title, &other));
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // The dividends are priced from the symbol's reference price: a cash dividend of 1 to 8 hundredths of it.
  std::string dividends;
  ASSERT_TRUE(SimTickSubPage(universe, *tsmc, 5, &title, &dividends));
  const double price = SimPriceToDouble(tsmc->basePrice);
  const std::regex cash("<tr><td class=\"t\">前[0-9]年</td><td>([0-9.]+)</td>");
  int seen = 0;
  for (std::sregex_iterator it(dividends.begin(), dividends.end(), cash), end; it != end; ++it, ++seen) {
    const double value = std::stod((*it)[1].str());
    EXPECT_GE(value, price * 0.01 - 0.005) << dividends;
    EXPECT_LE(value, price * 0.08 + 0.005) << dividends;
  }
  EXPECT_EQ(seen, 5) << dividends;
}

}  // namespace simticksubpages_test
