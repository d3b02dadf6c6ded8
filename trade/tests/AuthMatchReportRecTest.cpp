// The order and margin report rows: a futures or options order's cells and child rows (a two-leg order's leg row
// and its fills alternating between the two symbols), the margin rows' maintenance ratio reckoned at the current
// price, and the colours every cell and row takes in the dark and the light scheme, asked through the report
// control as it draws them.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/ReportColor.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/FinanceDetailPreRec.h"
#include "trade/FinanceQueryPreRec.h"
#include "trade/MatchFutOptQueryRec.h"

namespace {

class AuthMatchReportRecTest : public ::testing::Test {
 protected:
  void SetUp() override { HQTestReset(3); }
};

CStockKey Key(const char* id, int decimals, int last, int symbolType = 3) {
  CStockAttr attr(id, 0, symbolType);
  attr.SetDecimalPt(decimals);
  CStockKey key(attr);
  key.SetQuoteValid(TRUE);
  if (last != kMissingInt) key.SetField(kFieldLast, last);
  return key;
}

OrderReportRecord Fill(double price, int matched, int legSide = kReportSideNone) {
  OrderReportRecord fill;
  fill.kind = kOrderReportFill;
  fill.matchPrice = price;
  fill.matchedQty = matched;
  fill.legSide = legSide;
  return fill;
}

OrderReportRecord FutOptOrder(int market, int side, int state) {
  OrderReportRecord record;
  record.orderNo = "F0001";
  record.symbol = "TXFA7";
  record.market = market;
  record.side = side;
  record.legSide = side == kReportSideBuy ? kReportSideSell : kReportSideBuy;
  record.state = state;
  record.orderQty = 5;
  record.orderPrice = 17000;
  record.priceKind = 0;
  return record;
}

// The text a report column shows for a record's item, and its colours, asked of the report control.
struct Shown {
  std::string text;
  COLORREF text_color;
  COLORREF ground;
};

class RowsReport {
 public:
  RowsReport() {
    for (int c = 0; c < 16; ++c) m_report.AddColumn(std::make_unique<CReportColumn>(c, std::to_string(c), 60));
  }
  CAuthMatchReportCtrl& Control() { return m_report; }
  void Add(std::unique_ptr<CReportRecord> record) { m_report.AddRecord(std::move(record)); }
  void Show() {
    m_report.ExpandAll();
    m_report.Populate();
  }
  Shown Cell(int row, int item) const {
    ReportItemMetrics metrics;
    m_report.GetItemMetrics(row, m_report.GetColumn(item), &metrics);
    return {metrics.text, metrics.foreground, metrics.background};
  }

 private:
  CAuthMatchReportCtrl m_report;
};

}  // namespace

// A two-leg order's fills L, F1, F2, F3: the order row, the leg row from L on the leg's symbol with L's side, then
// F1 on the order's symbol, F2 on the leg's and F3 on the order's again, each price in its own symbol's format.
TEST_F(AuthMatchReportRecTest, ATwoLegOrdersLegRowComesFirstAndItsFillsAlternateBetweenTheSymbols) {
  const CStockKey own = Key("TXFA7.TF", 0, 17000);
  const CStockKey leg = Key("TXFB7.TF", 2, 1705000);
  auto color = std::make_shared<CReportColor>();
  using R = CMatchFutOptQueryRec;
  struct Row {
    const char* name;
    std::vector<OrderReportRecord> fills;
    std::vector<const CStockKey*> childKeys;
    std::vector<std::string> childPrices;
  };
  const Row kRows[] = {
      {"L, F1, F2, F3",
       {Fill(17050, 2, kReportSideBuy), Fill(17001, 1), Fill(17002.5, 1), Fill(17003, 1)},
       {&leg, &own, &leg, &own},
       {"17050.00", "17001", "17002.50", "17003"}},
      {"L alone", {Fill(17050, 2, kReportSideBuy)}, {&leg}, {"17050.00"}},
      {"no fills", {}, {}, {}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    OrderReportRecord record = FutOptOrder(kOrderReportMarketTwoLegFutures, kReportSideSell, kReportStatePartlyFilled);
    record.fills = row.fills;
    R order(record, &own, &leg, color);
    ASSERT_EQ(order.GetItemCount(), R::kColumnCount);
    EXPECT_EQ(order.GetItem(R::kType)->GetCaption(), GetSideText(record.legSide)) << "the order row's leg part side";
    ASSERT_EQ(order.GetChilds().size(), row.childKeys.size());
    for (size_t i = 0; i < row.childKeys.size(); ++i) {
      SCOPED_TRACE(i);
      const auto& child = static_cast<const R&>(*order.GetChilds()[i]);
      EXPECT_EQ(child.GetStockKey(), row.childKeys[i]);
      EXPECT_EQ(child.GetColor(), color) << "the parent's colour object";
      ASSERT_EQ(child.GetItemCount(), R::kColumnCount);
      EXPECT_EQ(child.GetItem(R::kBidPrice)->GetCaption(), row.childPrices[i]);
      EXPECT_EQ(child.GetColourSide(), row.fills[i].legSide);
    }
    if (!row.childKeys.empty()) {
      const auto& legRow = static_cast<const R&>(*order.GetChilds()[0]);
      EXPECT_EQ(legRow.GetItem(R::kType)->GetCaption(), GetSideText(kReportSideBuy)) << "L's own leg side";
      EXPECT_EQ(legRow.GetItem(R::kId)->GetTooltip(), "TXFB7.TF");
    }
  }
}

// A single-leg order's cells: a market order's price word over 0, the state's word, the quantities in units, the
// fills as child rows, and the remaining quantity (a two-leg order's matched contracts halved).
TEST_F(AuthMatchReportRecTest, AnOrdersCellsShowItsPriceStateQuantitiesAndRemainder) {
  using R = CMatchFutOptQueryRec;
  const CStockKey own = Key("TXFA7.TF", 0, 17000);
  OrderReportRecord market = FutOptOrder(kOrderReportMarketFutures, kReportSideBuy, kReportStateWorking);
  market.priceKind = kReportPriceKindMarket;
  market.fills = {Fill(17010, 1), Fill(0, 0)};
  R row(market, &own, nullptr, nullptr);
  const auto* price = dynamic_cast<const CReportRecordItemNumber*>(row.GetItem(R::kAskPrice));
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->GetCaption(), LoadString(37229));
  EXPECT_EQ(price->GetValue(), 0);
  EXPECT_EQ(row.GetItem(R::kState)->GetCaption(), LoadString(50350));
  EXPECT_EQ(row.GetItem(R::kAskAmount)->GetCaption(), "5");
  EXPECT_EQ(row.GetItem(R::kBidPrice)->GetCaption(), "") << "no match price yet";
  EXPECT_EQ(row.GetItem(R::kBidAmount)->GetCaption(), "");
  EXPECT_EQ(row.GetItem(R::kVolRemain)->GetCaption(), "4");
  EXPECT_EQ(row.GetItem(R::kSource)->GetCaption(), "--") << "a source the table lacks";
  ASSERT_EQ(row.GetChilds().size(), 2u);
  EXPECT_EQ(row.GetChilds()[0]->GetItem(R::kBidAmount)->GetCaption(), "1");
  EXPECT_EQ(row.GetChilds()[1]->GetItem(R::kBidPrice)->GetCaption(), "") << "a fill price of 0 is blank";

  // Two legs: 3 contracts matched over both legs fill 1 of 5 ordered.
  OrderReportRecord spread = FutOptOrder(kOrderReportMarketTwoLegOptions, kReportSideBuy, kReportStatePartlyFilled);
  spread.matchedQty = 1;
  spread.fills = {Fill(10, 1, kReportSideSell), Fill(11, 1)};
  const R twoLegs(spread, nullptr, nullptr, nullptr);
  EXPECT_EQ(twoLegs.GetItem(R::kVolRemain)->GetCaption(), "4");
  EXPECT_EQ(twoLegs.GetItem(R::kId)->GetCaption(), twoLegs.GetItem(R::kId)->GetTooltip()) << "no key: the id";
  EXPECT_EQ(twoLegs.GetItem(R::kId)->GetHyperlinksCount(), 0);
  EXPECT_EQ(twoLegs.GetItem(R::kPrice)->GetCaption(), LoadString(39128)) << "no quote";
}

// The colours a report draws an order row in, both schemes: a sell partly filled shows TYPE in 184 and STATE in 35,
// the grounds alternate 176 and 177, and the current price at its upper limit is on red in the default text colour,
// except for a symbol of the derived book's type.
TEST_F(AuthMatchReportRecTest, AnOrderRowsColoursFollowItsSideStateAndLimitsInBothSchemes) {
  using R = CMatchFutOptQueryRec;
  CStockKey own = Key("TXFA7.TF", 0, 17000);
  own.SetField(kFieldLimitUp, 17000);
  own.SetField(kFieldLimitDown, 15000);
  own.SetField(kFieldChange, -20);
  CStockKey derived = Key("TXFA7.TF", 0, 17000, 6);
  derived.SetField(kFieldLimitUp, 17000);
  derived.SetField(kFieldLimitDown, 15000);
  derived.SetField(kFieldChange, 0);
  auto color = std::make_shared<CReportColor>();
  RowsReport report;
  report.Add(std::make_unique<R>(FutOptOrder(kOrderReportMarketFutures, kReportSideSell, kReportStatePartlyFilled),
                                 &own, nullptr, color));
  report.Add(std::make_unique<R>(FutOptOrder(kOrderReportMarketFutures, kReportSideBuy, kReportStateWorking),
                                 &derived, nullptr, color));
  report.Show();
  struct Row {
    int scheme;
    COLORREF type;
    COLORREF state;
  };
  // The colours as the palette gives them: 184 (#3EBCEF dark, #0090D5 light), 35 (#FF0000 in both).
  const Row kSchemes[] = {{CReportColor::kSchemeDark, RGB(0x3E, 0xBC, 0xEF), RGB(0xFF, 0x00, 0x00)},
                          {CReportColor::kSchemeLight, RGB(0x00, 0x90, 0xD5), RGB(0xFF, 0x00, 0x00)}};
  for (const Row& scheme : kSchemes) {
    SCOPED_TRACE(scheme.scheme);
    color->SetScheme(scheme.scheme);
    EXPECT_EQ(report.Cell(0, R::kType).text_color, scheme.type);
    EXPECT_EQ(report.Cell(0, R::kState).text_color, scheme.state);
    EXPECT_EQ(report.Cell(0, R::kNo).ground, color->GetColor(R::kEvenRowId));
    EXPECT_EQ(report.Cell(1, R::kNo).ground, color->GetColor(R::kOddRowId));
    const Shown limit = report.Cell(0, R::kPrice);
    EXPECT_EQ(limit.ground, color->GetColor(CReportColor::kIdLimitUpBack));
    EXPECT_EQ(limit.text_color, color->GetColor(CReportColor::kIdText)) << "the default text on the limit ground";
    EXPECT_EQ(report.Cell(1, R::kPrice).ground, color->GetColor(R::kOddRowId)) << "no limit ground for type 6";
    EXPECT_EQ(report.Cell(1, R::kPrice).text_color, color->GetColor(40)) << "a change of 0: the unchanged colour";
    EXPECT_EQ(report.Cell(0, R::kPrice + 1).text_color, color->GetColor(1)) << "the source: the default text";
    EXPECT_EQ(report.Cell(1, R::kType).text_color, color->GetColor(181)) << "a working buy";
  }
}

// The margin rows reckon the maintenance ratio at the current price: a purchase's worth over its collateral, a
// sale's guarantee and collateral over its worth; none for a collateral of 0 or a symbol without a price. Their
// quantities are in lots, a missing date shows "--", and every cell takes the kind's colour.
TEST_F(AuthMatchReportRecTest, MarginRowsReckonTheRatioAtTheCurrentPriceAndTakeTheKindsColour) {
  struct Row {
    const char* name;
    int kind;
    int quantity;
    int price;  // the current price at 2 decimals; kMissingInt for none
    double collateral, guarantee;
    const char* ratio;
    const char* units;
  };
  const Row kRows[] = {
      {"a margin purchase", kReportCreditMarginPurchase, 2000, 5000, 60000, 0, "166.67%", "2"},
      {"a short sale", kReportCreditShortSale, 1000, 2000, 12000, 18000, "150.00%", "1"},
      {"a purchase without collateral", kReportCreditMarginPurchase, 2000, 5000, 0, 0, "", "2"},
      {"no current price", kReportCreditMarginPurchase, 2000, kMissingInt, 60000, 0, "", "2"},
  };
  auto color = std::make_shared<CReportColor>();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const CStockKey key = Key("2330.TW", 2, row.price, 1);
    MarginPositionRecord position;
    position.symbol = "2330";
    position.kind = row.kind;
    position.quantity = row.quantity;
    position.collateral = row.collateral;
    position.guarantee = row.guarantee;
    position.ratio = 180.5;
    RowsReport report;
    report.Add(std::make_unique<CFinanceDetailPreRec>(position, &key, color));
    report.Add(std::make_unique<CFinanceQueryPreRec>(position, &key, color));
    report.Show();
    EXPECT_EQ(report.Cell(0, CFinanceDetailPreRec::kReferPreserveRatio).text, row.ratio);
    EXPECT_EQ(report.Cell(1, CFinanceQueryPreRec::kPreserveRatio).text, row.ratio);
    EXPECT_EQ(report.Cell(0, CFinanceDetailPreRec::kPreserveRatio).text, "180.50%") << "as delivered";
    EXPECT_EQ(report.Cell(0, CFinanceDetailPreRec::kMatchVol).text, row.units);
    EXPECT_EQ(report.Cell(1, CFinanceQueryPreRec::kAmount).text, row.units);
    EXPECT_EQ(report.Cell(0, CFinanceDetailPreRec::kMatchDate).text, "--");
    EXPECT_EQ(report.Cell(1, CFinanceQueryPreRec::kBidDate).text, "--");
    const UINT kindId = row.kind == kReportCreditMarginPurchase ? CFinancePreRec::kIdMarginPurchase
                                                                : CFinancePreRec::kIdShortSale;
    for (int item = 0; item < CFinanceDetailPreRec::kColumnCount; ++item)
      EXPECT_EQ(report.Cell(0, item).text_color, color->GetColor(kindId)) << "column " << item;
    EXPECT_EQ(report.Cell(0, 0).ground, color->GetColor(CFinancePreRec::kEvenRowId));
    EXPECT_EQ(report.Cell(1, 0).ground, color->GetColor(CFinancePreRec::kOddRowId));
  }
}
