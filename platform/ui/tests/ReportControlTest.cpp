// The report control as a log viewer shows it: records sorted by their time, a hidden column, the last row in
// view, headings that sort when sortable, and clicks told to the parent with the record under them.

#include "platform/ui/ReportControl.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr int kIdReport = 6966;

// A record of the log: its time, its kind and its text.
std::unique_ptr<CReportRecord> LogRecord(const CTime& time, const std::string& kind, const std::string& text) {
  auto record = std::make_unique<CReportRecord>();
  record->AddItem(std::make_unique<CReportRecordItemDateTime>(time));
  record->AddItem(std::make_unique<CReportRecordItemText>(kind));
  record->AddItem(std::make_unique<CReportRecordItemText>(text));
  return record;
}

class ViewerDlg : public CDialog {
 public:
  explicit ViewerDlg(int records) : CDialog(239), records_(records) {}
  CReportControl report;
  std::vector<std::pair<UINT, int>> heard;  // (code, row)
  std::vector<CReportRecord*> clickedRecords;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Log").Size(700, 300);
    tpl.Button(IDOK, "OK", CRect(610, 265, 690, 290));
  }
  BOOL OnInitDialog() override {
    report.Create(WS_BORDER | WS_TABSTOP, CRect(10, 10, 690, 255), this, kIdReport);
    report.SetGridStyle(FALSE, xtpReportGridSolid);
    report.EnableToolTips(TRUE);
    CReportColumn* time = report.AddColumn(std::make_unique<CReportColumn>(0, "Time", 140, FALSE, TRUE, TRUE));
    report.AddColumn(std::make_unique<CReportColumn>(1, "Kind", 120, TRUE, TRUE, FALSE));
    report.AddColumn(std::make_unique<CReportColumn>(2, "Text", 480, TRUE, FALSE, TRUE));
    report.SetSortColumn(time, TRUE);
    // Added newest first: the sort puts them in the order of their times.
    for (int i = records_ - 1; i >= 0; --i)
      report.AddRecord(LogRecord(CTime(2024, 3, 5, 9, i / 60, i % 60), "Trade", "entry " + std::to_string(i)));
    report.Populate();
    report.EnsureVisible(report.GetRowCount() - 1);
    return TRUE;
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT*) override {
    if (static_cast<int>(wParam) != kIdReport) return FALSE;
    auto* nm = reinterpret_cast<NMREPORTRECORDITEM*>(lParam);
    heard.emplace_back(nm->hdr.code, nm->iRow);
    clickedRecords.push_back(nm->pRecord);
    return TRUE;
  }

 private:
  int records_;
};

QTreeWidget* Rows() { return VisibleTopLevel("Log")->findChild<QTreeWidget*>(); }

std::vector<std::string> ShownTexts(QTreeWidget* tree, int column) {
  std::vector<std::string> texts;
  for (int r = 0; r < tree->topLevelItemCount(); ++r) texts.push_back(tree->topLevelItem(r)->text(column).toStdString());
  return texts;
}

TEST(ReportControlTest, ALogShowsItsEntriesOldestFirstWithTheLastInView) {
  ViewerDlg dlg(40);
  RunDriven(dlg, [&](CDialog& d) {
    auto* report = d.GetDlgItemAs<CReportControl>(kIdReport);
    ASSERT_NE(report, nullptr);
    QTreeWidget* tree = Rows();
    ASSERT_NE(tree, nullptr);
    const std::vector<std::string> times = ShownTexts(tree, 0);
    ASSERT_EQ(times.size(), 40u);
    EXPECT_EQ(times.front(), "2024/03/05 09:00:00");
    EXPECT_EQ(times.back(), "2024/03/05 09:00:39");
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_EQ(tree->topLevelItem(39)->text(2).toStdString(), "entry 39");
    EXPECT_TRUE(tree->isColumnHidden(1)) << "the kind column is hidden";
    // The last row is in view.
    const QRect last = tree->visualItemRect(tree->topLevelItem(39));
    EXPECT_TRUE(tree->viewport()->rect().contains(last)) << "last row at " << last.top();
    EXPECT_GT(report->GetTopRowIndex(), 0);
    // The fixed column keeps its width; the shown auto-size column takes what is left.
    EXPECT_EQ(tree->columnWidth(0), 140);
    EXPECT_EQ(tree->columnWidth(2), tree->viewport()->width() - 140);
  });
}

TEST(ReportControlTest, SortableHeadingsSortAndClicksTellTheRecord) {
  ViewerDlg dlg(3);
  RunDriven(dlg, [&](CDialog& d) {
    auto& host = static_cast<ViewerDlg&>(d);
    auto* report = d.GetDlgItemAs<CReportControl>(kIdReport);
    QTreeWidget* tree = Rows();
    QHeaderView* header = tree->header();
    auto clickHeading = [&](int column) {
      QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    clickHeading(0);
    EXPECT_EQ(ShownTexts(tree, 2), (std::vector<std::string>{"entry 2", "entry 1", "entry 0"}));
    EXPECT_EQ(ArrowUp(header), false);
    EXPECT_FALSE(report->IsSortAscending());
    ASSERT_EQ(host.heard.size(), 1u);
    EXPECT_EQ(host.heard[0].first, XTP_NM_REPORT_SORTORDERCHANGED);
    clickHeading(0);
    EXPECT_EQ(ShownTexts(tree, 2), (std::vector<std::string>{"entry 0", "entry 1", "entry 2"}));
    // The text column does not sort.
    clickHeading(2);
    EXPECT_EQ(host.heard.size(), 2u);
    EXPECT_EQ(report->GetSortColumn(), report->GetColumn(0));
    EXPECT_EQ(header->sortIndicatorSection(), 0);

    // A click on the second row selects it and tells the parent which record it shows.
    host.heard.clear();
    host.clickedRecords.clear();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(tree->topLevelItem(1)).center());
    ASSERT_EQ(host.heard.size(), 1u);
    EXPECT_EQ(host.heard[0], std::make_pair(NM_CLICK, 1));
    EXPECT_EQ(host.clickedRecords[0], report->GetRowRecord(1));
    EXPECT_TRUE(report->IsRowSelected(1));
    EXPECT_TRUE(tree->topLevelItem(1)->isSelected());
    EXPECT_EQ(report->GetCellText(1, report->GetColumn(2)), "entry 1");
    // The selection stays with its record through a sort.
    CReportRecord* chosen = report->GetRowRecord(1);
    report->ClickHeaderAsUser(report->GetColumn(0));
    EXPECT_EQ(report->GetRowRecord(report->GetFocusedRow()), chosen);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier,
                      tree->visualItemRect(tree->topLevelItem(0)).center());
    EXPECT_EQ(host.heard.back(), std::make_pair(NM_RCLICK, 0));
    EXPECT_FALSE(report->IsRowSelected(1)) << "one selection at a time";
  });
}

TEST(ReportControlTest, AMovedColumnTakesItsPlaceWithItsCells) {
  ViewerDlg dlg(2);
  RunDriven(dlg, [&](CDialog& d) {
    auto* report = d.GetDlgItemAs<CReportControl>(kIdReport);
    QTreeWidget* tree = Rows();
    CReportColumn* text = report->FindColumn(2);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(report->FindColumn(7), nullptr);
    struct Move {
      CReportColumn* column;
      int position;
      BOOL result;
      std::vector<int> items;  // the columns' item indexes afterwards, left to right
    };
    CReportColumn stranger(0, "Elsewhere", 10);
    const Move moves[] = {
        {text, 0, TRUE, {2, 0, 1}},
        {report->FindColumn(1), 1, TRUE, {2, 1, 0}},
        {report->FindColumn(2), 99, TRUE, {1, 0, 2}},  // clamped to the last place
        {&stranger, 0, FALSE, {1, 0, 2}},
    };
    for (const Move& m : moves) {
      EXPECT_EQ(report->MoveColumn(m.column, m.position), m.result);
      std::vector<int> items;
      for (int c = 0; c < report->GetColumnCount(); ++c) items.push_back(report->GetColumn(c)->GetItemIndex());
      EXPECT_EQ(items, m.items);
    }
    // The tree shows the new order: headings, hidden state and cells move together.
    EXPECT_EQ(tree->headerItem()->text(2).toStdString(), "Text");
    EXPECT_TRUE(tree->isColumnHidden(0)) << "the hidden kind column moved to the front";
    EXPECT_EQ(tree->topLevelItem(0)->text(2).toStdString(), "entry 0");
  });
}

}  // namespace
