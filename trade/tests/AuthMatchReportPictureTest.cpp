// Pictures of the order report with its fill rows in the dark and the light scheme, and of the holding report, as
// the report control draws the rows: each row on its kind's ground, the rows following the scheme they share.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/ReportColor.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"
#include "platform/ui/testing/WindowPicture.h"
#include "testsupport/PictureFolder.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/FieldKeyReport.h"
#include "trade/MatchSortRec.h"
#include "trade/ReportColumnLayout.h"
#include "trade/StoreQueryBaseRec.h"
#include "trade/VeskaReportPaintManager.h"

namespace {

// Each test fills the same report, which sits in a plain host window. Every record is given the
// one colour object held here, so a scheme switch reaches rows already added without building them
// again.
class AuthMatchReportPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(3);
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(host.Create(std::string(), "report pictures", WS_VISIBLE, CRect(40, 40, 840, 300), nullptr, 0));
    ASSERT_TRUE(report.Create(0, CRect(0, 0, 800, 260), &host, 6949));
    // The report takes ownership of the paint manager, so the raw pointer is fetched before the
    // move and stays usable only while the report keeps that manager.
    auto owned = std::make_unique<CVeskaReportPaintManager>();
    paint = owned.get();
    report.SetPaintManager(std::move(owned));
  }
  // The windows go first, while the members that stand for them still exist, and the resources
  // loaded by SetUp are released after them.
  void TearDown() override {
    host.DestroyWindow();
    kvRCFileFini();
  }
  // The columns of a field-key table as its report makes them, headed by their titles.
  void ColumnsOf(const char* table) {
    // An ASSERT needs a function returning void, and on failure it leaves only this helper, not
    // the test that called it.
    const ReportFieldKeyTable* keys = FindReportFieldKeyTable(table);
    ASSERT_NE(keys, nullptr);
    CFieldKeyReport(&report, *keys).BuildColumns();
  }
  // The report in a scheme: the rows' shared colours and the rows area's ground, drawn and kept as a picture.
  void ShowIn(int scheme, UINT evenRowId, const std::string& picture) {
    // The scheme is set before any colour is read, since the lookups answer for the scheme in
    // force. One colour goes in for both even and odd rows, so the paint manager adds no stripes
    // of its own and the rows' kinds alone make the grounds differ.
    color->SetScheme(scheme);
    paint->SetControlBackColor(color->GetColor(CReportColor::kIdAlternateRow));
    paint->SetRowColors(color->GetColor(evenRowId), color->GetColor(evenRowId));
    report.RedrawControl();
    CRect first;
    ASSERT_TRUE(SpinUntil([&] { return report.GetCellRect(0, 1, &first) && first.Height() > 0; }));
    EXPECT_TRUE(RenderToPng(&host, (PictureFolder() / picture).string()));
  }
  // The pixels of the rows' band (the first rows, below the heading) that differ between two pictures, or from
  // the band's first pixel in one picture.
  int RowsDiffer(const CWindowPicture& a, const CWindowPicture& b) const {
    // The band is placed by the layout at the time of the call, so both pictures must come from
    // that same layout. It is four rows high and 700 pixels wide, within the report's 800. With no
    // rectangle for row 0 the result is -1, which fails the callers' "greater than" checks.
    CRect top;
    if (!report.GetCellRect(0, 0, &top)) return -1;
    int differ = 0;
    for (int y = top.top; y < top.top + 4 * top.Height(); ++y)
      for (int x = 0; x < 700; ++x) differ += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    return differ;
  }
  int RowsUnlikeTheirFirstPixel(const CWindowPicture& picture) const {
    CRect top;
    if (!report.GetCellRect(0, 0, &top)) return -1;
    int unlike = 0;
    // Every pixel is held against the top left one of row 0, so text counts, and so does the whole
    // ground of a second row in another colour. A band of one flat colour gives 0.
    for (int y = top.top; y < top.top + 2 * top.Height(); ++y)
      for (int x = 0; x < 700; ++x) unlike += picture.Pixel(x, y) != picture.Pixel(0, top.top) ? 1 : 0;
    return unlike;
  }

  CWnd host;
  CAuthMatchReportCtrl report;
  CVeskaReportPaintManager* paint = nullptr;
  std::shared_ptr<CReportColor> color = std::make_shared<CReportColor>();
};

CStockKey Quote(const char* id, int last, int change) {
  // Prices are whole numbers with two decimals implied, so 66000 reads as 660.00. The decimals are
  // set before the key is built, because the last price's text is made from the key's own
  // attributes.
  CStockAttr attr(id, 0, 1);
  attr.SetDecimalPt(2);
  CStockKey key(attr);
  key.SetQuoteValid(TRUE);
  key.SetField(kFieldLast, last, key.GetAttr().GetPriceString(last));
  // The limits lie 10% either side of 60000. A last price of 66000 with a change of 6000 comes
  // from that same 60000 and so stands exactly at the upper limit.
  key.SetField(kFieldLimitUp, 66000);
  key.SetField(kFieldLimitDown, 54000);
  key.SetField(kFieldChange, change);
  return key;
}

}  // namespace

TEST_F(AuthMatchReportPictureTest, AnOrderReportWithFillRowsInBothSchemes) {
  const CStockKey tsmc = Quote("2330.TW", 66000, 6000);
  const CStockKey umc = Quote("2303.TW", 5010, -20);
  ColumnsOf("CMatchSortDataTime");
  struct Order {
    const char* no;
    const char* symbol;
    const CStockKey* key;
    int side, state, ordered, matched;
    double price;
    std::vector<int> fills;
  };
  // The fills agree with the states: 1000 + 1000 of 3000 is partly filled, none of 5000 is still
  // working, and 2000 of 2000 is filled.
  const Order kOrders[] = {
      {"A0001", "2330", &tsmc, kReportSideBuy, kReportStatePartlyFilled, 3000, 0, 655, {1000, 1000}},
      {"A0002", "2303", &umc, kReportSideSell, kReportStateWorking, 5000, 0, 50.1, {}},
      {"A0003", "2303", &umc, kReportSideBuy, kReportStateFilled, 2000, 0, 50, {2000}},
  };
  for (const Order& order : kOrders) {
    OrderReportRecord record;
    record.orderNo = order.no;
    record.symbol = order.symbol;
    record.market = kOrderReportMarketStock;
    record.orderType = 0;
    record.side = order.side;
    record.state = order.state;
    record.orderQty = order.ordered;
    record.orderPrice = order.price;
    record.orderTime = 1767225600 + 3600;
    for (int qty : order.fills) {
      OrderReportRecord fill;
      fill.matchPrice = order.price;
      fill.matchedQty = qty;
      record.fills.push_back(fill);
    }
    report.AddRecord(std::make_unique<CMatchSortRec>(record, order.key, color));
  }
  report.ExpandAll();
  report.Populate();
  // The fit measures the cells' texts, so it comes after the rows are in place. With -1 no key
  // column is named to give up width.
  report.FitColumns(TRUE, -1, 10);
  // Three orders and their 2 + 0 + 1 fills make six rows once expanded. Row 3, focused next, is
  // therefore the second order, after the first order and its two fills.
  ASSERT_EQ(report.GetRowCount(), 6);
  report.SetFocusedRow(3);
  ShowIn(CReportColor::kSchemeDark, CMatchSortRec::kEvenRowId, "order-report-fills-dark.png");
  // The dark picture has to be taken before the next call switches the same report to the light
  // scheme.
  const CWindowPicture dark(&report);
  ShowIn(CReportColor::kSchemeLight, CMatchSortRec::kEvenRowId, "order-report-fills-light.png");
  const CWindowPicture light(&report);
  // The rows are drawn (their texts over their grounds) and the two schemes draw them differently.
  EXPECT_GT(RowsUnlikeTheirFirstPixel(dark), 500);
  EXPECT_GT(RowsUnlikeTheirFirstPixel(light), 500);
  // The bound equals 40 full lines of the band. With rows 20 pixels high, for example, the band
  // has 80 lines, so more than half of its pixels must change.
  EXPECT_GT(RowsDiffer(dark, light), 700 * 40) << "a scheme switch changes most of the rows' pixels";
}

TEST_F(AuthMatchReportPictureTest, AHoldingReport) {
  const CStockKey tsmc = Quote("2330.TW", 60500, 500);
  const CStockKey umc = Quote("2303.TW", 5010, -20);
  ColumnsOf("CStoreQueryData");
  HoldingRecord first;
  first.symbol = "2330";
  // In each list the first figure plus the second less the third gives the last two: 3000 + 1000 -
  // 0 = 4000 here, and 10000 + 0 - 2000 = 8000 below.
  first.cash = {3000, 1000, 0, 4000, 4000};
  HoldingRecord second;
  second.symbol = "2303";
  second.cash = {10000, 0, 2000, 8000, 8000};
  second.agent = {1000, 0, 0, 1000, 1000};
  report.AddRecord(std::make_unique<CStoreQueryBaseRec>(first, &tsmc, color));
  report.AddRecord(std::make_unique<CStoreQueryBaseRec>(second, &umc, color));
  report.Populate();
  report.FitColumns(TRUE, -1, 10);
  ShowIn(CReportColor::kSchemeDark, CStoreQueryBaseRec::kEvenRowId, "holding-report.png");
  EXPECT_GT(RowsUnlikeTheirFirstPixel(CWindowPicture(&report)), 500);
}

// The order rows never show as selected: a row the user clicked (the view's current row, under the mouse, with
// the focus in the rows) draws exactly as it does when another row was clicked.
TEST_F(AuthMatchReportPictureTest, AClickedOrderRowDrawsAsItDoesUnclicked) {
  const CStockKey tsmc = Quote("2330.TW", 60000, 500);
  ColumnsOf("CMatchSortDataTime");
  // The rows differ only in their order number, and no fills are added, so row indexes 0 to 3 are
  // the four orders themselves.
  for (const char* no : {"A0001", "A0002", "A0003", "A0004"}) {
    OrderReportRecord record;
    record.orderNo = no;
    record.symbol = "2330";
    record.market = kOrderReportMarketStock;
    record.orderType = 0;
    record.side = kReportSideBuy;
    record.state = kReportStateWorking;
    record.orderQty = 1000;
    record.orderPrice = 600;
    report.AddRecord(std::make_unique<CMatchSortRec>(record, &tsmc, color));
  }
  report.Populate();
  report.FitColumns(TRUE, -1, 10);
  color->SetScheme(CReportColor::kSchemeDark);
  paint->SetRowColors(color->GetColor(CMatchSortRec::kEvenRowId), color->GetColor(CMatchSortRec::kOddRowId));
  report.RedrawControl();
  CRect first, third;
  ASSERT_TRUE(SpinUntil([&] { return report.GetCellRect(0, 2, &first) && first.Height() > 0; }));
  ASSERT_TRUE(report.GetCellRect(2, 2, &third));
  report.SetFocus();
  // The band runs over the whole client width, not just the clicked cell, so a selection mark
  // anywhere along the row would be counted.
  const auto band = [&](int row) {
    CRect cell;
    report.GetCellRect(row, 0, &cell);
    CRect client;
    report.GetClientRect(&client);
    return CRect(client.left, cell.top, client.right, cell.bottom);
  };
  const auto differ = [](const CWindowPicture& a, const CWindowPicture& b, const CRect& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) count += a.Pixel(x, y) != b.Pixel(x, y) ? 1 : 0;
    return count;
  };
  // The click alone may not leave the pointer on the row, so the mouse is moved there too, and the
  // picture waits until the focus has arrived.
  ASSERT_TRUE(report.ClickRowAsUser(2, report.GetColumn(2), third.CenterPoint()));
  report.MoveMouseAsUser(third.CenterPoint());
  ASSERT_TRUE(SpinUntil([&] { return report.GetFocusedRow() == 2; })) << "the click focused the third row";
  const CWindowPicture clickedThird(&report);
  ASSERT_TRUE(report.ClickRowAsUser(0, report.GetColumn(2), first.CenterPoint()));
  report.MoveMouseAsUser(first.CenterPoint());
  ASSERT_TRUE(SpinUntil([&] { return report.GetFocusedRow() == 0; })) << "the click focused the first row";
  const CWindowPicture clickedFirst(&report);
  // Two blank pictures would also differ by 0, so this check gives the two equalities below their
  // meaning. Between them they see each row in both states: row 2 loses the click and row 0 gains
  // it.
  EXPECT_GT(RowsUnlikeTheirFirstPixel(clickedFirst), 500) << "the rows are drawn";
  EXPECT_EQ(differ(clickedThird, clickedFirst, band(2)), 0) << "the third row clicked and not";
  EXPECT_EQ(differ(clickedThird, clickedFirst, band(0)), 0) << "the first row not clicked and clicked";
  EXPECT_TRUE(RenderToPng(&host, (PictureFolder() / "order-rows-clicked.png").string()));
}
