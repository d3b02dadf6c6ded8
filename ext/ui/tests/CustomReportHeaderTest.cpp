// The trade reports' heading on real report controls (offscreen): columns built from a descriptor table with
// their titles from the language table, the sort status a user's heading clicks give and its reset, and what
// the parent hears of a heading click, in order.

#include "ext/ui/CustomReportHeader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"

namespace {

constexpr UINT kLeft = DT_LEFT | DT_VCENTER;
constexpr UINT kCentre = DT_CENTER | DT_VCENTER;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER;

// A check-box column, a hidden number, a symbol and a price: titles 36002 to 36005 of the language table.
const VeskaFieldReport kOrderColumns[] = {
    {ReportColumnClass::kCheckCol, 2, 36002, 19, 8, 0, kCentre, 1, 1, 0},
    {ReportColumnClass::kReportCol, 0, 36003, 60, -1, 1, kLeft, 0, 0, 1},
    {ReportColumnClass::kReportCol, 4, 36004, 70, -1, 1, kLeft, 0, 1, 1},
    {ReportColumnClass::kReportCol, 7, 36005, 80, -1, 1, kRight, 0, 1, 1},
};

// The window a report sits in: it keeps what it hears of the report, in order.
class HeaderHost : public CWnd {
 public:
  CKvtReportCtrl report;
  std::vector<std::string> heard;

  void Build() {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(Create("Frame", "heading host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
    ASSERT_TRUE(report.Create(WS_BORDER, CRect(0, 0, 480, 280), this, CKvtReportCtrl::kControlId));
    report.SetReportHeader(std::make_unique<CCustomReportHeader>(&report, 19));
  }
  CCustomReportHeader* Header() { return report.GetReportHeader(); }

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
    if (nm->hdr.code == XTP_NM_REPORT_SORTORDERCHANGED)
      heard.push_back("sorted " + std::to_string(Header()->GetSortStatus()));
    if (nm->hdr.code == NM_CLICK && nm->iRow == -1 && nm->pColumn != nullptr)
      heard.push_back("heading " + std::to_string(nm->pColumn->GetItemIndex()));
    return TRUE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_REPORT_SORT_COLUMN) {
      const auto* column = reinterpret_cast<const CReportColumn*>(lParam);
      // The status is still the one before the click.
      heard.push_back("sort column " + std::to_string(column->GetItemIndex()) + " from " +
                      std::to_string(Header()->GetSortStatus()) + " of " + std::to_string(wParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(CustomReportHeaderTest, TheTableBuildsTheColumnsInOrderWithTheirClassTitleWidthAndFlags) {
  HeaderHost host;
  host.Build();
  ASSERT_TRUE(host.Header()->InitHeader(kOrderColumns, 4));
  ASSERT_EQ(host.report.GetColumnCount(), 4);
  const struct { int item; const char* title; int width; bool check; BOOL sortable, visible, resizable; UINT align; }
      expected[] = {
          {2, "走勢圖", 19, true, FALSE, TRUE, FALSE, kCentre},
          {0, "分價圖", 60, false, TRUE, FALSE, TRUE, kLeft},
          {4, "進階分析", 70, false, TRUE, TRUE, TRUE, kLeft},
          {7, "報價", 80, false, TRUE, TRUE, TRUE, kRight},
      };
  for (int c = 0; c < 4; ++c) {
    const CReportColumn* column = host.report.GetColumn(c);
    const auto& e = expected[c];
    EXPECT_EQ(column->GetItemIndex(), e.item) << c;
    EXPECT_EQ(column->GetCaption(), e.title) << c;
    EXPECT_EQ(column->GetWidth(), e.width) << c;
    EXPECT_EQ(dynamic_cast<const CKvtRepColCheck*>(column) != nullptr, e.check) << c;
    EXPECT_EQ(column->IsSortable(), e.sortable) << c;
    EXPECT_EQ(column->IsVisible(), e.visible) << c;
    EXPECT_EQ(column->IsResizable(), e.resizable) << c;
    EXPECT_EQ(column->GetAlignment(), e.align) << c;
    EXPECT_EQ(dynamic_cast<const CKvtReportCol*>(column)->GetImage(), kOrderColumns[c].image) << c;
  }

  // A second table replaces the columns (another report kind of the same control), and drops the sort.
  ASSERT_TRUE(host.report.ClickHeaderAsUser(host.report.GetColumn(2)));
  ASSERT_EQ(host.Header()->GetSortStatus(), 1);
  ASSERT_TRUE(host.Header()->InitHeader(kOrderColumns + 2, 2));
  ASSERT_EQ(host.report.GetColumnCount(), 2);
  EXPECT_EQ(host.report.GetColumn(0)->GetItemIndex(), 4);
  EXPECT_EQ(host.Header()->GetSortStatus(), 0);

  // No table, or a negative count, keeps the columns.
  EXPECT_FALSE(host.Header()->InitHeader(nullptr, 4));
  EXPECT_FALSE(host.Header()->InitHeader(kOrderColumns, -1));
  EXPECT_EQ(host.report.GetColumnCount(), 2);
  EXPECT_FALSE(CCustomReportHeader(nullptr, 19).InitHeader(kOrderColumns, 4));
}

TEST(CustomReportHeaderTest, HeadingClicksTellTheColumnBeforeSortingThenTheSortThenTheClick) {
  HeaderHost host;
  host.Build();
  ASSERT_TRUE(host.Header()->InitHeader(kOrderColumns, 4));
  EXPECT_EQ(host.Header()->GetSortStatus(), 0);

  const std::string id = std::to_string(CKvtReportCtrl::kControlId);
  ASSERT_TRUE(host.report.ClickHeaderAsUser(host.report.GetColumn(3)));
  EXPECT_EQ(host.Header()->GetSortStatus(), 1);
  ASSERT_TRUE(host.report.ClickHeaderAsUser(host.report.GetColumn(3)));
  EXPECT_EQ(host.Header()->GetSortStatus(), -1);
  // The check-box column does not sort: its click alone reaches the parent, the sort stays.
  ASSERT_TRUE(host.report.ClickHeaderAsUser(host.report.GetColumn(0)));
  EXPECT_EQ(host.Header()->GetSortStatus(), -1);
  EXPECT_EQ(host.heard, (std::vector<std::string>{"sort column 7 from 0 of " + id, "sorted 1", "heading 7",
                                                 "sort column 7 from 1 of " + id, "sorted -1", "heading 7",
                                                 "heading 2"}));

  host.Header()->DoSortReset();
  EXPECT_EQ(host.Header()->GetSortStatus(), 0);
  EXPECT_EQ(host.report.GetSortColumn(), nullptr);
  // A disabled report hears no clicks.
  host.heard.clear();
  host.report.EnableWindow(FALSE);
  EXPECT_FALSE(host.report.ClickHeaderAsUser(host.report.GetColumn(3)));
  EXPECT_TRUE(host.heard.empty());
}

}  // namespace
