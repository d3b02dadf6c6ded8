// The open-interest view's positions: entries of one position merge into one with quantity-weighted average
// prices and summed figures (a sum of 0 keeps the price); other sides, currencies, offsets, legs and trade
// types stay apart; a two-leg deal merges its second leg too. The rows: the cells of a position, its
// quantity as a link, the child row of a two-leg position, and the side words.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeViewFutOptOIRec.h"
#include "trade/accounts/OIPositionMerge.h"

namespace {

COrder Entry(int tradeType, char side, const char* symbol, int qty, double price, double profit = 0) {
  COrder o;
  o.dealType = kDealTypeFutures;
  o.tradeType = tradeType;
  o.side = side;
  o.symbolId = symbol;
  o.quantity = qty;
  o.avgPrice = price;
  o.currency = "NTD";
  o.openClose = 0;
  o.position.profit = profit;
  return o;
}

}  // namespace

TEST(OIPositionMergeTest, EntriesOfOnePositionMergeAndOthersStayApart) {
  const COrder a = Entry(kOITradeFutures, 'B', "TXF", 2, 100.0, 10);
  COrder later = Entry(kOITradeFutures, 'B', "TXF", 1, 103.0, 5);
  later.position.date = 200;
  const std::vector<COrder> one = MergePositions({a, later});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].quantity, 3);
  EXPECT_DOUBLE_EQ(one[0].avgPrice, 101.0);
  EXPECT_DOUBLE_EQ(one[0].position.profit, 15);
  EXPECT_EQ(one[0].position.date, 200) << "the later date";
  EXPECT_EQ(one[0].time, 200);

  COrder otherCurrency = a, otherOffset = a, otherType = Entry(9, 'B', "TXF", 1, 1), otherSide = a;
  otherCurrency.currency = "USD";
  otherOffset.openClose = 1;
  otherSide.side = 'S';
  const struct {
    const char* what;
    COrder second;
    std::size_t rows;
  } kApart[] = {{"another side", otherSide, 2},       {"another currency", otherCurrency, 2},
                {"another offset", otherOffset, 2},   {"another contract", Entry(kOITradeFutures, 'B', "MXF", 1, 1), 2},
                {"another trade type", Entry(kOITradeOptions, 'B', "TXF", 1, 1), 2}};
  for (const auto& c : kApart) EXPECT_EQ(MergePositions({a, c.second}).size(), c.rows) << c.what;
  // A trade type outside the position types never merges, even with its own copy.
  EXPECT_EQ(MergePositions({otherType, otherType}).size(), 2u);

  // Quantities that sum to 0 keep the average price.
  const std::vector<COrder> zero = MergePositions({Entry(kOITradeFutures, 'S', "TXF", 2, 99.5),
                                                   Entry(kOITradeFutures, 'S', "TXF", -2, 120.0)});
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_EQ(zero[0].quantity, 0);
  EXPECT_DOUBLE_EQ(zero[0].avgPrice, 99.5);
}

TEST(OIPositionMergeTest, ATwoLegDealMergesItsSecondLegAndTheLegsTellPositionsApart) {
  COrder a = Entry(kOITradeFuturesSpread, 'B', "TXF1", 1, 10.0);
  a.dealType = kDealTypeFuturesCombo;
  a.side2 = 'S';
  a.symbolId2 = "TXF2";
  a.position.quantity2 = 1;
  a.position.avgPrice2 = 20.0;
  a.position.profit2 = 3;
  COrder b = a;
  b.quantity = 3;
  b.position.quantity2 = 3;
  b.position.avgPrice2 = 24.0;
  const std::vector<COrder> merged = MergePositions({a, b});
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0].position.quantity2, 4);
  EXPECT_DOUBLE_EQ(merged[0].position.avgPrice2, 23.0);
  EXPECT_DOUBLE_EQ(merged[0].position.profit2, 6);
  COrder otherLeg = a;
  otherLeg.symbolId2 = "TXF3";
  COrder otherLegSide = a;
  otherLegSide.side2 = 'B';
  EXPECT_EQ(MergePositions({a, otherLeg}).size(), 2u);
  EXPECT_EQ(MergePositions({a, otherLegSide}).size(), 2u);
  // A single-kind deal leaves the second leg's figures as the first entry had them.
  a.dealType = kDealTypeFutures;
  b.dealType = kDealTypeFutures;
  EXPECT_EQ(MergePositions({a, b})[0].position.quantity2, 1);
}

TEST(OIPositionMergeTest, APositionsRowShowsItsCellsAndATwoLegOneItsSecondLeg) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  COrder single = Entry(kOITradeFutures, 'B', "TXF", 3, 101.0, 1234.5);
  single.decimals = 1;
  single.currencyName = "新台幣";
  const CModeViewFutOptOIRec row(single);
  ASSERT_EQ(row.GetItemCount(), 6);
  const std::string cells[] = {"TXF", LoadString(kOISideBuy), "3", "101", "1,234.5", "新台幣"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(row.GetItem(i)->GetCaption(), cells[i]) << i;
  EXPECT_EQ(row.GetItem(2)->GetHyperlinksCount(), 1) << "the quantity is the link";
  EXPECT_EQ(row.GetItem(3)->GetHyperlinksCount(), 0);
  EXPECT_TRUE(row.GetChilds().empty());

  COrder pair = Entry(kOITradeOptionPair, 'X', "TXO1", 1, 55.0, 0);
  pair.side2 = 'S';
  pair.symbolId2 = "TXO2";
  pair.position.profit2 = -12;
  const CModeViewFutOptOIRec two(pair);
  EXPECT_EQ(two.GetItem(1)->GetCaption(), LoadString(kOISideNone)) << "a side neither buy nor sell";
  ASSERT_EQ(two.GetChilds().size(), 1u);
  const CReportRecord& child = *two.GetChilds()[0];
  const std::string childCells[] = {"TXO2", LoadString(kOISideSell), "", "", "-12.00", ""};
  ASSERT_EQ(child.GetItemCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(child.GetItem(i)->GetCaption(), childCells[i]) << i;
  EXPECT_EQ(two.GetOrder()->position.secondSide, 'S');
  kvRCFileFini();
}
