// The frame of the trade and holding reports' rows: rows as run-time classes that views test before they work
// on them, the cells they are built of (numbers in their three forms, invalid values shown blank, product cells
// sorting by product, number cells drawn as links), the side colours and price formats of the rows, and a
// report on the offscreen platform that owns its rows with their orders and hears link clicks.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ext/trade/TradeColors.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/ReportRecordItemHyperlink.h"
#include "ext/ui/ReportRecordItemProdID.h"
#include "ext/ui/UiConstants.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/Spin.h"

namespace {

// Two kinds of row, as the holding views and the price ladder have: a symbol, a linked quantity, a price.
class CHoldingRow : public CStockTradeRec {
  DECLARE_DYNAMIC(CHoldingRow, CStockTradeRec)

 public:
  explicit CHoldingRow(const COrder& order) {
    AddItem(std::make_unique<CReportRecordItemProdID>(order.symbolId, ""));
    auto* quantity = static_cast<CReportRecordItemNumber*>(
        AddItem(std::make_unique<CReportRecordItemHyperlink<CReportRecordItemNumber>>()));
    quantity->SetValue(order.quantity);
    auto* price = AddItem(std::make_unique<CReportRecordItemNumber>(order.price, "%.2f", -1, "", "", 0));
    SetBSTextColor(price, &order, 0);
    SetOrder(std::make_unique<COrder>(order));
  }
};

class CLadderRow : public CStockTradeRec {
  DECLARE_DYNAMIC(CLadderRow, CStockTradeRec)
};

TEST(ReportRecordFrameTest, RowsAreRunTimeClassesOfTheirOwnThatNoNameCreates) {
  COrder order;
  order.symbolId = "2330.TW";
  const CHoldingRow holding(order);
  const CLadderRow ladder;
  EXPECT_STREQ(holding.GetRuntimeClass()->m_lpszClassName, "CHoldingRow");
  EXPECT_STREQ(holding.GetRuntimeClass()->GetBaseClass()->m_lpszClassName, "CStockTradeRec");
  EXPECT_TRUE(holding.IsKindOf(RUNTIME_CLASS(CStockTradeRec)));
  EXPECT_TRUE(holding.IsKindOf(RUNTIME_CLASS(CHoldingRow)));
  EXPECT_FALSE(ladder.IsKindOf(RUNTIME_CLASS(CHoldingRow))) << "a row of another kind is not taken for one";
  EXPECT_EQ(RUNTIME_CLASS(CHoldingRow)->CreateObject(), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CHoldingRow"), nullptr);
}

TEST(ReportRecordFrameTest, NumberCellsInTheirThreeFormsAndInvalidValues) {
  struct Case {
    const char* what;
    CReportRecordItemNumber item;
    bool showSpace;
    const char* caption;
  };
  Case cases[] = {
      {"a value with a decimals format", CReportRecordItemNumber(12.5, "%.2f", -1, "", "", 0), false, "12.50"},
      {"a format that is not %.nf: as needed", CReportRecordItemNumber(12.5, "%d", -1, "", "", 0), false, "12.5"},
      {"a value with a unit word", CReportRecordItemNumber(3.0, 0, "", " lots", 0), false, "3 lots"},
      {"a display text", CReportRecordItemNumber(std::string("1,234"), -1, "", "", 0), false, "1,234"},
      {"a text that is no number", CReportRecordItemNumber(std::string("n/a"), -1, "", "", 0), false, "n/a"},
      {"a text that is no number, shown blank", CReportRecordItemNumber(std::string("n/a"), -1, "", "", 0), true, ""},
      {"not a number", CReportRecordItemNumber(std::nan(""), 2, "", "", 0), false, "--"},
      {"not a number, shown blank", CReportRecordItemNumber(std::nan(""), 2, "", "", 0), true, ""},
      {"a valid value is never blank", CReportRecordItemNumber(0.0, 2, "", "", 0), true, "0.00"},
  };
  for (Case& c : cases) {
    c.item.SetInvalidValueShowSpace(c.showSpace ? TRUE : FALSE);
    EXPECT_EQ(c.item.GetCaption(), c.caption) << c.what;
  }
  // Invalid values sort before every number; a display text sorts by its leading number.
  const CReportRecordItemNumber invalid(std::nan(""), 2, "", "", 0), low(-5.0, 2, "", "", 0),
      text(std::string("12 lots"), -1, "", "", 0), high(100.0, 2, "", "", 0);
  EXPECT_LT(invalid.Compare(low), 0);
  EXPECT_LT(low.Compare(text), 0);
  EXPECT_LT(text.Compare(high), 0);
  EXPECT_EQ(invalid.Compare(invalid), 0);
  CReportRecordItemNumber set(0.0, 2, "", "", 0);
  set.SetValue(std::nan(""));
  EXPECT_FALSE(set.IsValid());
  set.SetValue(7.0);
  EXPECT_EQ(set.GetCaption(), "7.00");
}

TEST(ReportRecordFrameTest, ProductCellsSortByTheNumbersInTheirSymbols) {
  const struct { const char* a; const char* b; int order; } cases[] = {
      {"911.TW", "2330.TW", -1}, {"2330.TW", "2330.TW", 0}, {"0050.TW", "00631L.TW", -1},
      {"2330.TW", "2330A.TW", -1},  // '.' comes before 'A'
      {"TXF", "TXFA", -1},     {"B", "A", 1},
  };
  for (const auto& c : cases) {
    const CReportRecordItemProdID a(c.a, ""), b(c.b, "");
    const int got = a.Compare(b);
    EXPECT_EQ((got > 0) - (got < 0), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ((b.Compare(a) > 0) - (b.Compare(a) < 0), -c.order) << c.b << " vs " << c.a;
  }
}

TEST(ReportRecordFrameTest, RowsColourBySideAndFormatPricesByTheirDecimals) {
  // A side that is neither keeps the report's text colour.
  const COLORREF buy = GetColor(kTradeColorBuy), sell = GetColor(kTradeColorSell);
  const struct { char side, side2; int line; COLORREF color; } sides[] = {
      {'B', ' ', 0, buy},  {'S', ' ', 0, sell}, {' ', ' ', 0, kReportColorDefault},
      {'B', 'S', 1, sell}, {'S', 'B', 1, buy},  {'B', ' ', 1, kReportColorDefault},
  };
  for (const auto& c : sides) {
    COrder order;
    order.side = c.side;
    order.side2 = c.side2;
    CReportRecordItemText item("x");
    CStockTradeRec::SetBSTextColor(&item, &order, c.line);
    EXPECT_EQ(item.GetTextColor(), c.color) << c.side << c.side2 << c.line;
  }
  // Buys red and sells green, as the markets here show rises and falls: neither is the text's black nor the
  // window's white.
  EXPECT_GT(GetRValue(buy), GetGValue(buy) + 100);
  EXPECT_GT(GetGValue(sell), GetRValue(sell) + 100);
  CReportRecordItemText untouched("x");
  CStockTradeRec::SetBSTextColor(&untouched, nullptr, 0);
  EXPECT_EQ(untouched.GetTextColor(), kReportColorDefault);

  const struct { int decimals; const char* format; } formats[] = {{0, "%.0f"}, {2, "%.2f"}, {4, "%.4f"}, {-1, "%f"}};
  for (const auto& c : formats) EXPECT_EQ(CStockTradeRec::GetFormat(c.decimals), c.format) << c.decimals;
}

// The view holding a report of holding rows: it hears link clicks.
class HoldingHost : public CWnd {
 public:
  CKvtReportCtrl report;
  std::vector<std::string> links;

  void Build() {
    ASSERT_TRUE(Create("Frame", "holdings", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    ASSERT_TRUE(report.Create(WS_BORDER, CRect(0, 0, 380, 180), this, CKvtReportCtrl::kControlId));
    report.AddColumn(std::make_unique<CReportColumn>(0, "Symbol", 100, FALSE, TRUE));
    report.AddColumn(std::make_unique<CReportColumn>(1, "Quantity", 100, FALSE, TRUE));
    report.AddColumn(std::make_unique<CReportColumn>(2, "Price", 100, FALSE, TRUE));
  }

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
    if (nm->hdr.code == XTP_NM_REPORT_HYPERLINK) links.push_back(nm->pItem->GetCaption());
    return TRUE;
  }
};

TEST(ReportRecordFrameTest, AReportOfRowsShowsTheirCellsSortsByProductAndHearsLinkClicks) {
  HoldingHost host;
  host.Build();
  const struct { const char* symbol; int quantity; double price; char side; } rows[] = {
      {"2330.TW", 3000, 600.5, 'B'}, {"911.TW", 1000, 12.25, 'S'}, {"1101.TW", 2000, 40, 'B'}};
  for (const auto& r : rows) {
    COrder order;
    order.symbolId = r.symbol;
    order.quantity = r.quantity;
    order.price = r.price;
    order.side = r.side;
    host.report.AddRecord2(std::make_unique<CHoldingRow>(order), FALSE);
  }
  host.report.SetSortColumn(host.report.GetColumn(0), TRUE);
  host.report.Populate();
  std::vector<std::string> symbols, prices;
  for (int r = 0; r < host.report.GetRowCount(); ++r) {
    symbols.push_back(host.report.GetItemText(r, 0));
    prices.push_back(host.report.GetItemText(r, 2));
    // Each row keeps its own copy of its order.
    EXPECT_EQ(static_cast<CStockTradeRec*>(host.report.GetRowRecord(r))->GetOrder()->symbolId, symbols.back());
  }
  EXPECT_EQ(symbols, (std::vector<std::string>{"911.TW", "1101.TW", "2330.TW"}));
  EXPECT_EQ(prices, (std::vector<std::string>{"12.25", "40.00", "600.50"}));

  // The linked quantity draws underlined in its text colour; the price in its side's colour, not underlined.
  ReportItemMetrics quantity, price;
  host.report.GetItemMetrics(0, host.report.GetColumn(1), &quantity);
  host.report.GetItemMetrics(0, host.report.GetColumn(2), &price);
  EXPECT_EQ(quantity.text, "1000");
  EXPECT_TRUE(quantity.underline);
  EXPECT_FALSE(price.underline);
  EXPECT_EQ(price.foreground, GetColor(kTradeColorSell));

  ASSERT_TRUE(host.report.ClickRowAsUser(2, host.report.GetColumn(1)));
  ASSERT_TRUE(host.report.ClickRowAsUser(2, host.report.GetColumn(2)));
  EXPECT_EQ(host.links, (std::vector<std::string>{"3000"})) << "only the linked cell is a link";
}

}  // namespace
