// The trade report control on the offscreen platform: rows holding orders with a check-box column, check-all,
// a heading click on the check-box column told to the parent at a point the heading hit test finds, sort
// reset, virtual rows, number items sorting by value, and the tip asked of the parent.

#include "ext/ui/KvtReportCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/ui/ReportItems.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/testing/Spin.h"

namespace {

constexpr int kCheckItem = 0;
constexpr int kSymbolItem = 1;
constexpr int kPriceItem = 2;

std::unique_ptr<CStockTradeRec> OrderRow(const std::string& symbol, double price, BOOL checked, bool withBox = true) {
  auto order = std::make_unique<COrder>();
  order->symbolId = symbol;
  order->price = price;
  auto row = std::make_unique<CStockTradeRec>(std::move(order));
  if (withBox)
    row->AddItem(std::make_unique<CKvtRecordItemCheck>(checked));
  else
    row->AddItem(std::make_unique<CReportRecordItemText>(""));
  row->AddItem(std::make_unique<CReportRecordItemText>(symbol));
  row->AddItem(std::make_unique<CReportRecordItemNumber>(price, 2));
  return row;
}

// The view a report sits in: it hears the report's notifications and answers its tip questions.
class ReportHost : public CWnd {
 public:
  CKvtReportCtrl report;
  std::vector<NMREPORTRECORDITEM> clicks;
  std::vector<CPoint> tipPoints;

  void Build() {
    ASSERT_TRUE(Create("Frame", "report host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
    ASSERT_TRUE(report.Create(WS_BORDER, CRect(0, 0, 480, 280), this, CKvtReportCtrl::kControlId));
    CReportColumn* box = report.AddColumn(std::make_unique<CReportColumn>(kCheckItem, "", 30, FALSE, FALSE));
    ASSERT_NE(box, nullptr);
    report.AddColumn(std::make_unique<CReportColumn>(kSymbolItem, "Symbol", 150, FALSE, TRUE));
    report.AddColumn(std::make_unique<CReportColumn>(kPriceItem, "Price", 150, FALSE, TRUE));
  }

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
    if (nm->hdr.code == NM_CLICK) clicks.push_back(*nm);
    return TRUE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_REPORT_TIP) {
      const CPoint* point = *reinterpret_cast<const CPoint* const*>(wParam);
      tipPoints.push_back(*point);
      const int row = report.HitTestRow(*point);
      if (row < 0) return -1;
      reinterpret_cast<KvtReportTip*>(lParam)->text = "tip of " + report.GetItemText(row, 1);
      return row;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

std::vector<std::string> Column(const CKvtReportCtrl& report, int column) {
  std::vector<std::string> texts;
  for (int r = 0; r < report.GetRowCount(); ++r) texts.push_back(report.GetItemText(r, column));
  return texts;
}

TEST(KvtReportCtrlTest, CheckAllTicksAndClearsEveryRowWithABoxAndSkipsRowsWithout) {
  ReportHost host;
  host.Build();
  host.report.AddRecord2(OrderRow("2330.TW", 600, FALSE), FALSE);
  host.report.AddRecord2(OrderRow("2317.TW", 100, TRUE), FALSE);
  host.report.AddRecord2(OrderRow("1101.TW", 40, FALSE, false), TRUE);

  EXPECT_EQ(host.report.GetFirstCheckedItem(kCheckItem), 1);
  EXPECT_EQ(host.report.CheckAllItems(TRUE, kCheckItem), 2);
  std::vector<BOOL> ticked;
  for (int r = 0; r < host.report.GetRecordCount(); ++r)
    ticked.push_back(static_cast<CStockTradeRec*>(host.report.GetRecord(r))->IsItemChecked(kCheckItem));
  EXPECT_EQ(ticked, (std::vector<BOOL>{TRUE, TRUE, FALSE}));
  EXPECT_EQ(host.report.GetItemText(0, 0), host.report.GetItemText(1, 0)) << "both boxes show the same mark";

  EXPECT_EQ(host.report.CheckAllItems(FALSE, kCheckItem), 2);
  EXPECT_EQ(host.report.GetFirstCheckedItem(kCheckItem), -1);
  // A column without boxes ticks nothing.
  EXPECT_EQ(host.report.CheckAllItems(TRUE, kSymbolItem), 0);

  EXPECT_TRUE(host.report.ToggleCheckItem(0, kCheckItem));
  EXPECT_EQ(host.report.GetFirstCheckedItem(kCheckItem), 0);
  EXPECT_FALSE(host.report.ToggleCheckItem(2, kCheckItem)) << "the third row has no box";
}

TEST(KvtReportCtrlTest, AHeadingClickOnTheBoxColumnReachesTheParentAtAPointTheHitTestPlacesInThatColumn) {
  ReportHost host;
  host.Build();
  host.report.AddRecord2(OrderRow("2330.TW", 600, FALSE), TRUE);

  ASSERT_TRUE(host.report.ClickHeaderAsUser(host.report.GetColumn(0)));
  ASSERT_EQ(host.clicks.size(), 1u);
  EXPECT_EQ(host.clicks[0].iRow, -1);
  EXPECT_EQ(host.clicks[0].pColumn, host.report.GetColumn(0));
  EXPECT_EQ(host.report.HitTestHeader(host.clicks[0].pt), 0);
  EXPECT_EQ(host.report.GetSortColumn(), nullptr) << "the box column does not sort";

  // A sortable column sorts and is not reported as a click.
  ASSERT_TRUE(host.report.ClickHeaderAsUser(host.report.GetColumn(1)));
  EXPECT_EQ(host.clicks.size(), 1u);
  EXPECT_EQ(host.report.GetSortColumn(), host.report.GetColumn(1));

  // The heading of the third column lies right of the second's; below the headings is no heading.
  CRect second, third;
  ASSERT_TRUE(host.report.GetHeaderItemRect(1, &second));
  ASSERT_TRUE(host.report.GetHeaderItemRect(2, &third));
  EXPECT_EQ(host.report.HitTestHeader(third.CenterPoint()), 2);
  EXPECT_GE(third.left, second.right - 1);
  EXPECT_EQ(host.report.HitTestHeader(CPoint(third.CenterPoint().x, third.bottom + 30)), -1);
}

TEST(KvtReportCtrlTest, NumbersSortByValueAndSortResetGoesBackToTheOrderOfAdding) {
  ReportHost host;
  host.Build();
  const struct { const char* symbol; double price; } rows[] = {{"A", 9.5}, {"B", 100}, {"C", 10.25}, {"D", -1}};
  for (const auto& r : rows) host.report.AddRecord2(OrderRow(r.symbol, r.price, FALSE), FALSE);
  host.report.Populate();

  host.report.SetSortColumn(host.report.GetColumn(2), TRUE);
  host.report.Populate();
  // As texts "10.25" < "100.00" < "9.50"; as numbers -1 < 9.5 < 10.25 < 100.
  EXPECT_EQ(Column(host.report, 1), (std::vector<std::string>{"D", "A", "C", "B"}));
  EXPECT_EQ(Column(host.report, 2), (std::vector<std::string>{"-1.00", "9.50", "10.25", "100.00"}));

  host.report.ResetSort();
  EXPECT_EQ(host.report.GetSortColumn(), nullptr);
  EXPECT_EQ(Column(host.report, 1), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST(KvtReportCtrlTest, NumberCaptionsKeepTheirDecimalsPrefixAndSuffix) {
  const struct { double value; int decimals; const char* prefix; const char* suffix; const char* caption; } cases[] = {
      {12.5, 2, "", "", "12.50"}, {12.5, -1, "", "", "12.5"}, {3, 0, "$", "", "$3"},
      {0.125, 3, "", "%", "0.125%"}, {1234567, -1, "", "", "1234567"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CReportRecordItemNumber(c.value, c.decimals, c.prefix, c.suffix).GetCaption(), c.caption) << c.value;
}

// One row object answering for every row of a virtual report: row r shows "S<r>" and r * 10.
class VirtualOrders : public CStockTradeRec {
 public:
  mutable int asked = 0;
  std::string GetItemString(CWnd*, int row, int itemIndex) const override {
    ++asked;
    return itemIndex == kSymbolItem ? "S" + std::to_string(row) : std::to_string(row * 10);
  }
};

TEST(KvtReportCtrlTest, VirtualRowsAreAnsweredByTheOneRowObjectAndReplaceTheRecords) {
  ReportHost host;
  host.Build();
  host.report.AddRecord2(OrderRow("2330.TW", 600, FALSE), TRUE);

  auto source = std::make_unique<VirtualOrders>();
  VirtualOrders* rows = source.get();
  host.report.SetVirtualMode(std::move(source), 1000);
  EXPECT_TRUE(host.report.IsVirtualMode());
  EXPECT_EQ(host.report.GetRowCount(), 1000);
  EXPECT_EQ(host.report.GetItemText(0, 1), "S0");
  EXPECT_EQ(host.report.GetItemText(999, 1), "S999");
  EXPECT_EQ(host.report.GetItemText(42, 2), "420");
  EXPECT_GT(rows->asked, 0);

  // A smaller count shrinks the rows; no row object ends virtual mode with no rows left.
  host.report.SetVirtualMode(std::make_unique<VirtualOrders>(), 3);
  EXPECT_EQ(host.report.GetRowCount(), 3);
  host.report.SetVirtualMode(nullptr, 3);
  EXPECT_FALSE(host.report.IsVirtualMode());
  EXPECT_EQ(host.report.GetRowCount(), 0);
}

TEST(KvtReportCtrlTest, TheTipOfACellIsAskedOfTheParentWithThePointAndNoRowGivesNone) {
  ReportHost host;
  host.Build();
  host.report.AddRecord2(OrderRow("2330.TW", 600, FALSE), FALSE);
  host.report.AddRecord2(OrderRow("2317.TW", 100, FALSE), TRUE);
  // The rows take their places once the window is laid out.
  CRect heading;
  ASSERT_TRUE(SpinUntil([&] {
    return host.report.GetHeaderItemRect(1, &heading) &&
           host.report.HitTestRow(CPoint(heading.CenterPoint().x, heading.bottom + 5)) == 0;
  }));
  // Below the headings: the first row.
  const CPoint firstRow(heading.CenterPoint().x, heading.bottom + 5);
  KvtReportTip tip;
  EXPECT_EQ(host.report.QueryToolTip(firstRow, &tip), "tip of 2330.TW");
  EXPECT_EQ(tip.text, "tip of 2330.TW");
  ASSERT_EQ(host.tipPoints.size(), 1u);
  EXPECT_EQ(host.tipPoints[0], firstRow);
  // On the heading there is no row, so no tip.
  EXPECT_EQ(host.report.QueryToolTip(heading.CenterPoint()), "");
}

}  // namespace

namespace {

// The colours of a report's picture: how many pixels of a rectangle are as the test says.
int PixelsOf(CKvtReportCtrl& report, const CRect& area, const std::function<bool(COLORREF)>& test) {
  CBitmap bitmap;
  if (!RenderWindowToBitmap(&report, &bitmap)) return -1;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += test(dc.GetPixel(x, y)) ? 1 : 0;
  return count;
}
int PixelsOf(CKvtReportCtrl& report, const CRect& area, COLORREF colour) {
  return PixelsOf(report, area, [colour](COLORREF pixel) { return pixel == colour; });
}
// Yellow, as the text colour below draws: a glyph's strokes are smoothed into the ground, so few pixels are
// exactly the text colour; grey and black ones never pass.
bool Yellowish(COLORREF pixel) { return GetRValue(pixel) > 150 && GetGValue(pixel) > 150 && GetBValue(pixel) < 90; }

// Red and green as a side word draws in them: a glyph's strokes are smoothed into the ground, so the test asks
// for a colour that leans clearly to one channel.
bool Reddish(COLORREF pixel) { return GetRValue(pixel) > 120 && GetGValue(pixel) < 60 && GetBValue(pixel) < 60; }
bool Greenish(COLORREF pixel) { return GetGValue(pixel) > 90 && GetRValue(pixel) < 60 && GetBValue(pixel) < 60; }
bool Magentaish(COLORREF pixel) { return GetRValue(pixel) > 150 && GetBValue(pixel) > 150 && GetGValue(pixel) < 90; }
bool Cyanish(COLORREF pixel) { return GetGValue(pixel) > 150 && GetBValue(pixel) > 150 && GetRValue(pixel) < 90; }

// A row whose symbol cell is its side word, coloured by its side as the trade reports colour theirs.
std::unique_ptr<CStockTradeRec> SideRow(char side, const char* word) {
  auto order = std::make_unique<COrder>();
  order->side = side;
  auto row = std::make_unique<CStockTradeRec>(std::move(order));
  row->AddItem(std::make_unique<CKvtRecordItemCheck>(FALSE));
  CStockTradeRec::SetBSTextColor(row->AddItem(std::make_unique<CReportRecordItemText>(word)), row->GetOrder(), 0);
  row->AddItem(std::make_unique<CReportRecordItemNumber>(600, 2));
  return row;
}

// The side words of a report's rows: a buy in the trade library's red and a sell in its green on the style's
// own ground, and in the colour set's rise and fall colours on the set's ground.
TEST(KvtReportCtrlTest, TheSideWordsDrawInTheBuyAndSellColoursOfTheirGround) {
  ReportHost host;
  host.Build();
  host.report.AddRecord(SideRow('B', "買"));
  host.report.AddRecord(SideRow('S', "賣"));
  host.report.Populate();
  SpinFor(50);
  CRect buyCell, sellCell;
  ASSERT_TRUE(host.report.GetCellRect(0, 1, &buyCell));
  ASSERT_TRUE(host.report.GetCellRect(1, 1, &sellCell));
  EXPECT_GT(PixelsOf(host.report, buyCell, Reddish), 0) << "買 in red";
  EXPECT_EQ(PixelsOf(host.report, buyCell, Greenish), 0);
  EXPECT_GT(PixelsOf(host.report, sellCell, Greenish), 0) << "賣 in green";
  EXPECT_EQ(PixelsOf(host.report, sellCell, Reddish), 0);

  const CKvtReportCtrl::Colors kDark{RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 255), RGB(0, 255, 255)};
  host.report.SetColorSet(&kDark);
  SpinFor(50);
  EXPECT_GT(PixelsOf(host.report, buyCell, Magentaish), 0) << "買 in the set's rise colour";
  EXPECT_EQ(PixelsOf(host.report, buyCell, Reddish), 0);
  EXPECT_GT(PixelsOf(host.report, sellCell, Cyanish), 0) << "賣 in the set's fall colour";
  EXPECT_EQ(PixelsOf(host.report, sellCell, Greenish), 0);
}

// A report following its host's colours draws its rows area and its plain cell texts in the colours it is
// given, and back in the style's own without them.
TEST(KvtReportCtrlTest, AReportTakesTheColoursItIsGivenAndGivesThemBack) {
  ReportHost host;
  host.Build();
  EXPECT_TRUE(host.report.GetFollowColors()) << "a report follows its host's colours unless told otherwise";
  // Grid lines drawn by a style sheet do not keep the rows in the style's colours.
  host.report.SetGridStyle(FALSE, xtpReportGridSolid);
  host.report.AddRecord(OrderRow("2330", 600, FALSE));
  host.report.Populate();
  SpinFor(50);
  CRect cell;
  ASSERT_TRUE(host.report.GetCellRect(0, 1, &cell));
  CRect client;
  host.report.GetClientRect(&client);
  const CRect below(client.left + 2, cell.bottom + 20, client.right - 20, client.bottom - 4);
  const CKvtReportCtrl::Colors kDark{RGB(12, 24, 36), RGB(250, 240, 10)};
  host.report.SetColorSet(&kDark);
  SpinFor(50);
  EXPECT_EQ(PixelsOf(host.report, below, kDark.back), below.Width() * below.Height()) << "the rows area";
  EXPECT_GT(PixelsOf(host.report, cell, Yellowish), 0) << "the symbol in the text colour";
  host.report.SetColorSet(nullptr);
  SpinFor(50);
  EXPECT_EQ(PixelsOf(host.report, below, kDark.back), 0) << "the style's own background";
  EXPECT_EQ(PixelsOf(host.report, cell, Yellowish), 0);
}

}  // namespace
