// The report control as a log viewer shows it: records sorted by their time, a hidden column, the last row in
// view, headings that sort when sortable, and clicks told to the parent with the record under them. And as an
// order list of many virtual rows shows it: only the cells in view are asked of their owner, and rows that come,
// go or change reach the view as exactly that. A paint manager sets the rows area's look, and an item may draw
// its cell itself.

#include "platform/ui/ReportControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/testing/Spin.h"
#include "platform/ui/testing/WindowPicture.h"

#include "platform/ui/tests/UiTestSupport.h"
#include "testsupport/PictureFolder.h"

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
  LRESULT headerAnswer = 0;  // the answer to a heading's right click
  std::vector<const CReportColumn*> columns;  // each notice's column
  std::vector<CPoint> points;                 // each notice's point
  std::vector<UINT> keys;  // NM_KEYDOWN's keys
  UINT takenKey = 0;       // the key the dialog takes from the rows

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
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (static_cast<int>(wParam) != kIdReport) return FALSE;
    if (reinterpret_cast<const NMHDR*>(lParam)->code == NM_KEYDOWN) {
      const UINT vk = reinterpret_cast<const NMKEY*>(lParam)->nVKey;
      keys.push_back(vk);
      *result = vk == takenKey ? 1 : 0;
      return TRUE;
    }
    auto* nm = reinterpret_cast<NMREPORTRECORDITEM*>(lParam);
    heard.emplace_back(nm->hdr.code, nm->iRow);
    clickedRecords.push_back(nm->pRecord);
    columns.push_back(nm->pColumn);
    points.push_back(nm->pt);
    if (nm->hdr.code == XTP_NM_REPORT_HEADER_RCLICK) *result = headerAnswer;
    return TRUE;
  }

 private:
  int records_;
};

QTreeView* Rows() { return VisibleTopLevel("Log")->findChild<QTreeView*>(); }

// What the view shows in a cell, as it asks the control when it draws it.
std::string ShownText(QTreeView* tree, int row, int column) {
  return tree->model()->index(row, column).data().toString().toStdString();
}

std::vector<std::string> ShownTexts(QTreeView* tree, int column) {
  std::vector<std::string> texts;
  for (int r = 0; r < tree->model()->rowCount(); ++r) texts.push_back(ShownText(tree, r, column));
  return texts;
}

QRect RowRect(QTreeView* tree, int row) { return tree->visualRect(tree->model()->index(row, 0)); }

TEST(ReportControlTest, ALogShowsItsEntriesOldestFirstWithTheLastInView) {
  ViewerDlg dlg(40);
  RunDriven(dlg, [&](CDialog& d) {
    auto* report = d.GetDlgItemAs<CReportControl>(kIdReport);
    ASSERT_NE(report, nullptr);
    QTreeView* tree = Rows();
    ASSERT_NE(tree, nullptr);
    const std::vector<std::string> times = ShownTexts(tree, 0);
    ASSERT_EQ(times.size(), 40u);
    EXPECT_EQ(times.front(), "2024/03/05 09:00:00");
    EXPECT_EQ(times.back(), "2024/03/05 09:00:39");
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    EXPECT_EQ(ShownText(tree, 39, 2), "entry 39");
    EXPECT_TRUE(tree->isColumnHidden(1)) << "the kind column is hidden";
    // The last row is in view.
    const QRect last = RowRect(tree, 39);
    EXPECT_TRUE(tree->viewport()->rect().contains(last)) << "last row at " << last.top();
    EXPECT_GT(report->GetTopRowIndex(), 0);
    // The fixed column keeps its width; the shown auto-size column takes what is left.
    EXPECT_EQ(tree->columnWidth(0), 140);
    EXPECT_EQ(tree->columnWidth(2), tree->viewport()->width() - 140);
  });
}

TEST(ReportControlTest, KeysOnTheRowsGoToTheParentFirstAndATakenOneDoesNotMoveTheFocus) {
  ViewerDlg dlg(5);
  dlg.takenKey = VK_SPACE;
  RunDriven(dlg, [&](CDialog& d) {
    auto* report = d.GetDlgItemAs<CReportControl>(kIdReport);
    ASSERT_NE(report, nullptr);
    QTreeView* tree = Rows();
    ASSERT_NE(tree, nullptr);
    report->SetFocusedRow(1);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Space);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(dlg.keys, (std::vector<UINT>{VK_SPACE, VK_DOWN}));
    EXPECT_EQ(tree->currentIndex().row(), 2) << "the key the parent left to the rows moved the focus";
    dlg.takenKey = VK_DOWN;
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentIndex().row(), 2) << "a taken key";
  });
}

TEST(ReportControlTest, SortableHeadingsSortAndClicksTellTheRecord) {
  ViewerDlg dlg(3);
  RunDriven(dlg, [&](CDialog& d) {
    auto& host = static_cast<ViewerDlg&>(d);
    auto* report = d.GetDlgItemAs<CReportControl>(kIdReport);
    QTreeView* tree = Rows();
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
                      RowRect(tree, 1).center());
    ASSERT_EQ(host.heard.size(), 1u);
    EXPECT_EQ(host.heard[0], std::make_pair(NM_CLICK, 1));
    EXPECT_EQ(host.clickedRecords[0], report->GetRowRecord(1));
    EXPECT_TRUE(report->IsRowSelected(1));
    EXPECT_TRUE(tree->selectionModel()->isRowSelected(1, QModelIndex()));
    EXPECT_EQ(report->GetCellText(1, report->GetColumn(2)), "entry 1");
    // The selection stays with its record through a sort.
    CReportRecord* chosen = report->GetRowRecord(1);
    report->ClickHeaderAsUser(report->GetColumn(0));
    EXPECT_EQ(report->GetRowRecord(report->GetFocusedRow()), chosen);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier,
                      RowRect(tree, 0).center());
    EXPECT_EQ(host.heard.back(), std::make_pair(NM_RCLICK, 0));
    EXPECT_FALSE(report->IsRowSelected(1)) << "one selection at a time";
  });
}

TEST(ReportControlTest, AMovedColumnTakesItsPlaceWithItsCells) {
  ViewerDlg dlg(2);
  RunDriven(dlg, [&](CDialog& d) {
    auto* report = d.GetDlgItemAs<CReportControl>(kIdReport);
    QTreeView* tree = Rows();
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
    EXPECT_EQ(tree->model()->headerData(2, Qt::Horizontal).toString().toStdString(), "Text");
    EXPECT_TRUE(tree->isColumnHidden(0)) << "the hidden kind column moved to the front";
    EXPECT_EQ(ShownText(tree, 0, 2), "entry 0");
  });
}

// A heading dragged along the heading row: the paint manager's marker shows where it would drop while the button
// is held, the drop moves the column there and tells the parent when it moved, and the drop is no click on the
// heading (the sort stays).
TEST(ReportControlTest, ADraggedHeadingDropsItsColumnWhereTheMarkerStood) {
  enum class Target { kPastTheLast, kBeforeTheFirst, kWithinItself, kBarelyMoved };
  struct Case {
    const char* what;
    bool allowReorder;
    bool allowDrag;  // the dragged column's own say
    int from;        // the column pressed on
    Target target;
    std::vector<int> items;  // the columns' item indexes afterwards, left to right
    bool marker;             // the marker shows while the button is held
    bool sortFlipped;        // the release was a click on the heading
  };
  const Case cases[] = {
      {"time past the text", true, true, 0, Target::kPastTheLast, {1, 2, 0}, true, false},
      {"text before the time", true, true, 2, Target::kBeforeTheFirst, {2, 0, 1}, true, false},
      {"a drop on its own heading is no click", true, true, 0, Target::kWithinItself, {1, 0, 2}, true, false},
      {"a move under the drag distance is a click", true, true, 0, Target::kBarelyMoved, {0, 1, 2}, false, true},
      {"a report that keeps its order", false, true, 0, Target::kPastTheLast, {0, 1, 2}, false, false},
      {"a column that stays put", true, false, 0, Target::kPastTheLast, {0, 1, 2}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ViewerDlg dlg(3);
    RunDriven(dlg, [&](CDialog& d) {
      auto& host = static_cast<ViewerDlg&>(d);
      auto* report = d.GetDlgItemAs<CReportControl>(kIdReport);
      report->SetAllowColumnReorder(c.allowReorder ? TRUE : FALSE);
      report->GetColumn(c.from)->SetAllowDrag(c.allowDrag ? TRUE : FALSE);
      QHeaderView* header = Rows()->header();
      QWidget* heading = header->viewport();
      const bool ascending = report->IsSortAscending() != FALSE;
      const int y = header->height() / 2;
      const QPoint press(header->sectionViewportPosition(c.from) + header->sectionSize(c.from) / 2, y);
      QPoint to = press + QPoint(1, 0);
      int markerX = -1;
      if (c.target == Target::kPastTheLast) {
        to = QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) - 4, y);
        markerX = header->sectionViewportPosition(2) + header->sectionSize(2);
      } else if (c.target == Target::kBeforeTheFirst) {
        to = QPoint(header->sectionViewportPosition(0) + 4, y);
        markerX = header->sectionViewportPosition(0);
      } else if (c.target == Target::kWithinItself) {
        to = press + QPoint(12, 0);
        markerX = header->sectionViewportPosition(2);
      }
      QTest::mousePress(heading, Qt::LeftButton, Qt::NoModifier, press);
      QMouseEvent move(QEvent::MouseMove, to, heading->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(heading, &move);
      const QImage held = heading->grab().toImage();
      // The marker's line stands on the pixel left of the gap; past the last column it is the heading's last.
      const int lineX = std::clamp(markerX - 1, 0, held.width() - 1);
      const QColor highlight(GetRValue(GetSysColor(COLOR_HIGHLIGHT)), GetGValue(GetSysColor(COLOR_HIGHLIGHT)),
                             GetBValue(GetSysColor(COLOR_HIGHLIGHT)));
      if (markerX >= 0) {
        EXPECT_EQ(held.pixelColor(lineX, y) == highlight, c.marker);
      }
      if (c.target == Target::kWithinItself) {
        EXPECT_TRUE(held.save(QString::fromStdString((PictureFolder() / "report-drop-marker.png").string())));
      }
      CReportColumn* dragged = report->GetColumn(c.from);
      host.heard.clear();
      host.columns.clear();
      QTest::mouseRelease(heading, Qt::LeftButton, Qt::NoModifier, to);
      const bool moved = c.items != std::vector<int>{0, 1, 2};
      const auto told = std::find(host.heard.begin(), host.heard.end(),
                                  std::make_pair(XTP_NM_REPORT_COLUMNORDERCHANGED, -1));
      EXPECT_EQ(told != host.heard.end(), moved);
      if (told != host.heard.end()) {
        EXPECT_EQ(host.columns[static_cast<size_t>(told - host.heard.begin())], dragged);
      }
      std::vector<int> items;
      for (int i = 0; i < report->GetColumnCount(); ++i) items.push_back(report->GetColumn(i)->GetItemIndex());
      EXPECT_EQ(items, c.items);
      EXPECT_EQ((report->IsSortAscending() != FALSE) != ascending, c.sortFlipped);
      EXPECT_EQ(report->GetSortColumn(), report->FindColumn(0)) << "the sort stays with its column";
      if (markerX >= 0) {
        const QImage after = heading->grab().toImage();
        EXPECT_NE(after.pixelColor(lineX, y), highlight) << "the marker goes with the drop";
      }
    });
  }
}

// A right click on a heading tells the parent the column and the screen point, and sorts nothing; taken only
// when the parent answers for it.
TEST(ReportControlTest, ARightClickOnAHeadingTellsTheParentItsColumnAndPoint) {
  ViewerDlg dlg(3);
  RunDriven(dlg, [&](CDialog& d) {
    auto& host = static_cast<ViewerDlg&>(d);
    auto* report = d.GetDlgItemAs<CReportControl>(kIdReport);
    QHeaderView* header = Rows()->header();
    const bool ascending = report->IsSortAscending() != FALSE;
    const QPoint at(header->sectionViewportPosition(2) + 10, header->height() / 2);
    host.heard.clear();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(header->viewport(), &menu);
    ASSERT_EQ(host.heard.size(), 1u);
    EXPECT_EQ(host.heard[0].first, XTP_NM_REPORT_HEADER_RCLICK);
    EXPECT_EQ(host.columns[0], report->GetColumn(2));
    const QPoint screen = header->viewport()->mapToGlobal(at);
    EXPECT_EQ(host.points[0], CPoint(screen.x(), screen.y()));
    EXPECT_EQ(report->IsSortAscending() != FALSE, ascending);
    EXPECT_FALSE(menu.isAccepted()) << "the dialog did not answer: the click goes on";
    EXPECT_FALSE(report->RightClickHeaderAsUser(report->GetColumn(0), CPoint(5, 5)));
    host.headerAnswer = 1;
    EXPECT_TRUE(report->RightClickHeaderAsUser(report->GetColumn(0), CPoint(5, 5)));
    EXPECT_EQ(host.columns.back(), report->GetColumn(0));
  });
}

// An order list of virtual rows: no record per row, the rows' labels kept by the list itself, every cell
// answered when it is asked, and each ask counted.
class OrderList : public CReportControl {
 public:
  std::vector<std::string> labels;
  mutable std::set<int> askedRows;
  mutable int asks = 0;

  void Show(int count) {
    labels.clear();
    for (int r = 0; r < count; ++r) labels.push_back("order " + std::to_string(r));
    SetVirtualRecord(&record_, count);
  }
  using CReportControl::SetVirtualRecord;
  CReportRecord* Record() { return &record_; }
  void GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const override {
    ++asks;
    askedRows.insert(row);
    if (row >= 0 && row < static_cast<int>(labels.size()) && column != nullptr)
      metrics->text = labels[static_cast<size_t>(row)] + "/" + std::to_string(column->GetItemIndex());
  }

 private:
  CReportRecord record_;
};

template <class List>
class ListWindowOf : public CWnd {
 public:
  List list;
  void Build(int rows) {
    ASSERT_TRUE(Create("Frame", "orders", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
    ASSERT_TRUE(list.Create(WS_BORDER, CRect(0, 0, 480, 280), this, kIdReport));
    for (int c = 0; c < 3; ++c) list.AddColumn(std::make_unique<CReportColumn>(c, "C" + std::to_string(c), 150));
    list.Show(rows);
  }
  QTreeView* Tree() const { return wndlayer::WidgetOf(const_cast<List*>(&list))->template findChild<QTreeView*>(); }
};
using OrderListWindow = ListWindowOf<OrderList>;

constexpr int kManyOrders = 10000;

TEST(ReportControlTest, APictureOfManyVirtualRowsAsksOnlyTheCellsInViewOnceEach) {
  OrderListWindow window;
  window.Build(kManyOrders);
  ASSERT_EQ(window.list.GetRowCount(), kManyOrders);
  CRect cell;
  ASSERT_TRUE(SpinUntil([&] { return window.list.GetCellRect(0, 0, &cell) && cell.Height() > 0; }));
  // The virtual rows all stand for the one record.
  EXPECT_TRUE(window.list.IsVirtualRows());
  EXPECT_EQ(window.list.GetRecordCount(), kManyOrders);
  EXPECT_EQ(window.list.GetRecord(kManyOrders - 1), window.list.Record());
  EXPECT_EQ(window.list.GetRowRecord(17), window.list.Record());
  EXPECT_EQ(window.list.GetRecord(kManyOrders), nullptr);

  // Far down the list: the picture asks the rows in view and no other.
  window.list.EnsureVisible(5000);
  SpinFor(50);
  window.list.askedRows.clear();
  window.list.asks = 0;
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(&window.list, &picture));
  const int top = window.list.GetTopRowIndex();
  const int inView = window.Tree()->viewport()->height() / cell.Height() + 1;
  ASSERT_FALSE(window.list.askedRows.empty());
  EXPECT_GE(*window.list.askedRows.begin(), top);
  EXPECT_LE(*window.list.askedRows.rbegin(), top + inView);
  EXPECT_LE(static_cast<int>(window.list.askedRows.size()), inView + 1);
  EXPECT_LE(window.list.asks, static_cast<int>(window.list.askedRows.size()) * 3)
      << "each cell of a row is asked once, however many of its roles the picture reads";
  EXPECT_EQ(window.list.GetCellText(top, window.list.GetColumn(1)), "order " + std::to_string(top) + "/1");
}

TEST(ReportControlTest, VirtualRowsThatComeGoOrChangeReachTheViewAsSuch) {
  OrderListWindow window;
  window.Build(kManyOrders);
  QTreeView* tree = window.Tree();
  ASSERT_NE(tree, nullptr);
  QAbstractItemModel* model = tree->model();
  OrderList& list = window.list;
  list.SetFocusedRow(5);
  QSignalSpy resets(model, &QAbstractItemModel::modelReset);
  QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
  const auto shown = [&](int row) { return model->index(row, 0).data().toString().toStdString(); };

  // Two new orders head the list: the rows below move down, and the focus with its row.
  list.labels.insert(list.labels.begin(), {"new 1", "new 0"});
  ASSERT_TRUE(list.InsertRows(0, 2));
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted[0][1].toInt(), 0);
  EXPECT_EQ(inserted[0][2].toInt(), 1);
  EXPECT_EQ(model->rowCount(), kManyOrders + 2);
  EXPECT_EQ(list.GetRowCount(), kManyOrders + 2);
  EXPECT_EQ(list.GetFocusedRow(), 7);
  EXPECT_TRUE(list.IsRowSelected(7));
  EXPECT_TRUE(tree->selectionModel()->isRowSelected(7, QModelIndex()));
  EXPECT_EQ(shown(0), "new 1/0");
  EXPECT_EQ(shown(7), "order 5/0");

  // One order changes: only its row is told, and the view shows its new text at once.
  list.labels[3] = "order 1 filled";
  ASSERT_TRUE(list.RedrawRow(3));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 3);
  EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 3);
  EXPECT_EQ(changed[0][1].value<QModelIndex>().column(), 2);
  EXPECT_EQ(shown(3), "order 1 filled/0");

  // The owner sorted the rows anew: all are drawn again, none rebuilt.
  list.Populate();
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed[1][1].value<QModelIndex>().row(), kManyOrders + 1);

  // The two go again; the focus goes back up with its row, a focused row that goes takes the focus with it.
  list.labels.erase(list.labels.begin(), list.labels.begin() + 2);
  ASSERT_TRUE(list.RemoveRows(0, 2));
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(list.GetFocusedRow(), 5);
  ASSERT_TRUE(list.RemoveRows(4, 3));
  EXPECT_EQ(list.GetFocusedRow(), -1);
  EXPECT_EQ(model->rowCount(), kManyOrders - 3);
  EXPECT_EQ(resets.count(), 0) << "no change rebuilt the rows";

  // Places outside the rows change nothing.
  const struct { const char* what; BOOL done; } refused[] = {
      {"insert before the first row", list.InsertRows(-1, 1)},
      {"insert past the end", list.InsertRows(list.GetRowCount() + 1, 1)},
      {"insert no rows", list.InsertRows(0, 0)},
      {"remove past the end", list.RemoveRows(list.GetRowCount() - 1, 2)},
      {"redraw past the end", list.RedrawRow(list.GetRowCount())},
  };
  for (const auto& r : refused) EXPECT_FALSE(r.done) << r.what;
  EXPECT_EQ(model->rowCount(), kManyOrders - 3);

  // Without virtual rows there are no rows to insert, and none left.
  list.SetVirtualRecord(nullptr, 5);
  EXPECT_FALSE(list.IsVirtualRows());
  EXPECT_EQ(list.GetRowCount(), 0);
  EXPECT_EQ(model->rowCount(), 0);
  EXPECT_FALSE(list.InsertRows(0, 1));
}

// A list that hears the mouse over its rows, the wheel (taking it when told to) and the user's scrolls, in a
// window that hears the clicks on it.
class TrackedList : public OrderList {
 public:
  std::vector<CPoint> moves;
  int leaves = 0;
  std::vector<std::pair<int, int>> wheels;  // (delta, lines)
  std::vector<int> scrolls;                 // top rows
  std::vector<int> scrolledFrom;            // the top rows before
  bool takeWheel = false;
  std::vector<UINT> focus;  // WM_SETFOCUS and WM_KILLFOCUS in the order they came

 protected:
  void OnSetFocus(CWnd* /*oldWnd*/) override { focus.push_back(WM_SETFOCUS); }
  void OnKillFocus(CWnd* /*newWnd*/) override { focus.push_back(WM_KILLFOCUS); }
  void OnRowsMouseMove(const CPoint& point) override { moves.push_back(point); }
  void OnRowsMouseLeave() override { ++leaves; }
  BOOL OnRowsMouseWheel(int delta, int lines, const CPoint& /*point*/) override {
    wheels.emplace_back(delta, lines);
    return takeWheel ? TRUE : FALSE;
  }
  void OnRowsScrolled(int fromTop, int topRow) override {
    scrolledFrom.push_back(fromTop);
    scrolls.push_back(topRow);
  }
};

class TrackedWindow : public ListWindowOf<TrackedList> {
 public:
  std::vector<int> clickedRows;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* /*result*/) override {
    if (static_cast<int>(wParam) != kIdReport) return FALSE;
    const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
    if (nm->hdr.code == NM_CLICK) clickedRows.push_back(nm->iRow);
    return TRUE;
  }
};

TEST(ReportControlTest, TheMouseTheWheelAndTheUsersScrollsReachTheControlAndPinnedRowsStayInView) {
  constexpr int kRows = 100;
  TrackedWindow window;
  window.Build(kRows);
  TrackedList& list = window.list;
  QTreeView* tree = window.Tree();
  ASSERT_NE(tree, nullptr);
  CRect cell;
  ASSERT_TRUE(SpinUntil([&] { return list.GetCellRect(0, 0, &cell) && cell.Height() > 0; }));
  QWidget* rows = tree->viewport();
  QWidget* frame = wndlayer::WidgetOf(&list);
  const auto client = [&](const QPoint& at) {
    const QPoint p = rows->mapTo(frame, at);
    return CPoint(p.x(), p.y());
  };

  // A move over the rows, no button held, reaches the control at its client point; leaving the rows too.
  const QPoint over = RowRect(tree, 3).center() + QPoint(160, 0);
  QMouseEvent move(QEvent::MouseMove, over, rows->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(rows, &move);
  ASSERT_EQ(list.moves.size(), 1u);
  EXPECT_EQ(list.moves[0], client(over));
  EXPECT_EQ(list.HitTestRow(list.moves[0]), 3);
  EXPECT_EQ(list.HitTestColumn(list.moves[0]), 1);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(rows, &leave);
  EXPECT_EQ(list.leaves, 1);

  // A wheel turn the control takes leaves the rows where they were; one it leaves scrolls them, and that is the
  // user's scroll.
  const auto turn = [&](int delta) {
    QWheelEvent wheel(over, rows->mapToGlobal(over), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(rows, &wheel);
  };
  list.takeWheel = true;
  turn(-WHEEL_DELTA);
  ASSERT_EQ(list.wheels.size(), 1u);
  EXPECT_EQ(list.wheels[0], std::make_pair(-WHEEL_DELTA, -QApplication::wheelScrollLines()));
  EXPECT_EQ(list.GetTopRowIndex(), 0);
  EXPECT_TRUE(list.scrolls.empty());
  list.takeWheel = false;
  turn(-WHEEL_DELTA);
  EXPECT_GT(list.GetTopRowIndex(), 0);
  ASSERT_EQ(list.scrolls.size(), 1u);
  EXPECT_EQ(list.scrolls[0], list.GetTopRowIndex());

  // The program's scrolls are not the user's; the scroll bar's are, and one at the end that moves nothing is not.
  list.SetTopRow(50);
  list.EnsureVisible(kRows - 1);
  list.SetTopRow(50);
  EXPECT_EQ(list.scrolls.size(), 1u);
  QScrollBar* bar = tree->verticalScrollBar();
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  ASSERT_EQ(list.scrolls.size(), 2u);
  EXPECT_EQ(list.scrolledFrom[1], 50);
  EXPECT_EQ(list.scrolls[1], 51);
  bar->setValue(bar->maximum());
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  list.SetTopRow(10);
  EXPECT_EQ(list.scrolls.size(), 2u) << "a refused step leaves no scroll to be reported later";

  // Rows pinned to the first place and the last two: shown there wherever the rows are scrolled, clicked there
  // as those rows; the places between show their own rows.
  list.SetPinnedRows({0}, {kRows - 2, kRows - 1});
  const int places = rows->height() / cell.Height();
  ASSERT_GT(places, 4);
  for (const int top : {40, 41}) {
    if (top == 40) {
      list.SetTopRow(top);
    } else {
      bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    CBitmap picture;
    ASSERT_TRUE(RenderWindowToBitmap(&list, &picture));
    ASSERT_EQ(list.GetTopRowIndex(), top);
    EXPECT_EQ(ShownText(tree, top, 0), "order 0/0");
    EXPECT_EQ(ShownText(tree, top + 1, 0), "order " + std::to_string(top + 1) + "/0");
    EXPECT_EQ(ShownText(tree, top + places - 2, 0), "order 98/0");
    EXPECT_EQ(ShownText(tree, top + places - 1, 0), "order 99/0");
    EXPECT_EQ(ShownText(tree, top + places - 3, 0), "order " + std::to_string(top + places - 3) + "/0");
    EXPECT_EQ(ShownText(tree, top + places, 0), "") << "no row shows under the bottom pins";
    EXPECT_EQ(list.GetDrawnRow(top), 0);
    EXPECT_EQ(list.GetDrawnRow(top + places - 1), kRows - 1);
  }
  EXPECT_EQ(list.HitTestRow(client(RowRect(tree, 41).center())), 0);
  QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, RowRect(tree, 43).center());
  QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, RowRect(tree, 41 + places - 2).center());
  EXPECT_EQ(window.clickedRows, (std::vector<int>{43, kRows - 2}));
  // Unpinned, every place shows its own row again.
  list.SetPinnedRows({}, {});
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(&list, &picture));
  EXPECT_EQ(ShownText(tree, 41, 0), "order 41/0");
  EXPECT_EQ(list.GetDrawnRow(41), 41);
}

// The rows' view holds the control's focus: its coming and going, as real focus changes between windows make
// them, reach the control as its own WM_SETFOCUS and WM_KILLFOCUS, once each; the focus passing among windows
// the control has nothing to do with tells it nothing.
TEST(ReportControlTest, TheRowsGainingAndLosingTheFocusAreTheControlsOwn) {
  TrackedWindow window;
  window.Build(10);
  TrackedList& list = window.list;
  CWnd other;  // a window beside the list that takes the focus
  ASSERT_TRUE(other.Create("Other", "", WS_CHILD | WS_VISIBLE, CRect(480, 0, 500, 20), &window, 7));
  CWnd third;
  ASSERT_TRUE(third.Create("Third", "", WS_CHILD | WS_VISIBLE, CRect(480, 20, 500, 40), &window, 8));
  QWidget* top = wndlayer::WidgetOf(&window);
  top->activateWindow();
  QApplication::setActiveWindow(top);
  other.SetFocus();
  QApplication::processEvents();
  ASSERT_TRUE(list.focus.empty());
  const struct {
    CWnd* taker;
    std::vector<UINT> heard;  // what the list heard so far
  } steps[] = {
      {&list, {WM_SETFOCUS}},
      {&other, {WM_SETFOCUS, WM_KILLFOCUS}},
      {&third, {WM_SETFOCUS, WM_KILLFOCUS}},
      {&list, {WM_SETFOCUS, WM_KILLFOCUS, WM_SETFOCUS}},
      {&list, {WM_SETFOCUS, WM_KILLFOCUS, WM_SETFOCUS}},
      {&third, {WM_SETFOCUS, WM_KILLFOCUS, WM_SETFOCUS, WM_KILLFOCUS}},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    steps[i].taker->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(list.focus, steps[i].heard);
  }
  EXPECT_EQ(GetFocusWnd(), &third);
  third.DestroyWindow();
  other.DestroyWindow();
}

// A list whose cells are red text on a pale ground, the first column's right-aligned; row 1's text is far too long
// for its cell.
class ColouredList : public OrderList {
 public:
  void GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const override {
    OrderList::GetItemMetrics(row, column, metrics);
    if (row == 1) metrics->text = std::string(80, 'W');
    metrics->foreground = RGB(255, 0, 0);
    metrics->background = RGB(255, 255, 200);
  }
};

TEST(ReportControlTest, PlainCellsShowTheirGroundAndTextWhereTheStyleDoesAndCutALongOneAsItDoes) {
  ListWindowOf<ColouredList> window;
  window.Build(5);
  ColouredList& list = window.list;
  list.GetColumn(0)->SetAlignment(DT_RIGHT);
  QTreeView* tree = window.Tree();
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(SpinUntil([&] { return RowRect(tree, 0).height() > 0; }));
  const auto picture = [&](BOOL plain) {
    list.SetPlainCells(plain);
    tree->viewport()->repaint();
    return tree->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage styled = picture(FALSE);
  const QImage plain = picture(TRUE);
  ASSERT_EQ(styled.size(), plain.size());
  // The bounds of the text's solid red pixels in a cell.
  const auto textBounds = [](const QImage& image, const QRect& cell) {
    QRect bounds;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 90 && c.blue() < 90) bounds |= QRect(x, y, 1, 1);
      }
    return bounds;
  };
  for (int column : {0, 1}) {
    SCOPED_TRACE(column);
    const QRect cell = tree->visualRect(tree->model()->index(0, column));
    EXPECT_EQ(plain.pixelColor(cell.left() + 1, cell.top() + 1), styled.pixelColor(cell.left() + 1, cell.top() + 1))
        << "the ground";
    const QRect want = textBounds(styled, cell);
    const QRect got = textBounds(plain, cell);
    ASSERT_FALSE(want.isEmpty());
    ASSERT_FALSE(got.isEmpty()) << "the text is drawn in its colour";
    EXPECT_LE(std::abs(got.left() - want.left()), 1);
    EXPECT_LE(std::abs(got.right() - want.right()), 1);
    EXPECT_LE(std::abs(got.center().y() - want.center().y()), 1);
  }
  // The long text is cut short exactly as the style cuts it.
  const QRect longCell = tree->visualRect(tree->model()->index(1, 0));
  EXPECT_EQ(plain.copy(longCell), styled.copy(longCell));
}

// The plain scroll bar keeps the style's sizes and hit testing and draws in flat system colours: the groove,
// the arrow buttons with their glyphs, and the handle; a press on an arrow still scrolls one row, and the
// style's drawing comes back when it is turned off.
TEST(ReportControlTest, APlainScrollBarDrawsFlatInTheSystemColoursAndScrollsAsTheStylesDoes) {
  OrderListWindow window;
  window.Build(200);
  OrderList& list = window.list;
  QTreeView* tree = window.Tree();
  ASSERT_NE(tree, nullptr);
  QScrollBar* bar = tree->verticalScrollBar();
  ASSERT_TRUE(SpinUntil([&] { return bar->isVisible() && bar->height() > 3 * bar->width(); }));
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = Qt::Vertical;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.pageStep = bar->pageStep();
  option.singleStep = bar->singleStep();
  option.subControls = QStyle::SC_All;
  const auto part = [&](QStyle::SubControl sub) {
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, sub, bar);
  };
  const QRect styledDown = part(QStyle::SC_ScrollBarAddLine);
  const QRect styledHandle = part(QStyle::SC_ScrollBarSlider);
  list.SetPlainScrollBar(TRUE);
  EXPECT_EQ(part(QStyle::SC_ScrollBarAddLine), styledDown) << "the style's sizes";
  EXPECT_EQ(part(QStyle::SC_ScrollBarSlider), styledHandle);
  const auto shot = [&] { return bar->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  const auto colour = [](const QImage& image, const QPoint& at) {
    const QColor c = image.pixelColor(at);
    return static_cast<COLORREF>(RGB(c.red(), c.green(), c.blue()));
  };
  const QImage plain = shot();
  const QRect up = part(QStyle::SC_ScrollBarSubLine);
  const QRect down = part(QStyle::SC_ScrollBarAddLine);
  const QRect handle = part(QStyle::SC_ScrollBarSlider);
  const QRect page = part(QStyle::SC_ScrollBarAddPage);
  ASSERT_GT(page.height(), 4);
  const struct {
    const char* what;
    QPoint at;
    COLORREF colour;
  } points[] = {
      {"groove", page.center(), GetSysColor(COLOR_3DLIGHT)},
      {"handle", handle.center() + QPoint(0, handle.height() / 4), GetSysColor(COLOR_BTNFACE)},
      {"handle's lit edge", handle.topLeft(), GetSysColor(COLOR_BTNHIGHLIGHT)},
      {"handle's dark edge", handle.bottomRight(), GetSysColor(COLOR_3DDKSHADOW)},
      {"up arrow's glyph", up.center(), GetSysColor(COLOR_BTNTEXT)},
      {"down arrow's glyph", down.center(), GetSysColor(COLOR_BTNTEXT)},
      {"down arrow's face", down.topLeft() + QPoint(2, 2), GetSysColor(COLOR_BTNFACE)},
  };
  for (const auto& p : points) EXPECT_EQ(colour(plain, p.at), p.colour) << p.what;

  // A real press on the down arrow moves the rows by one, and the arrow shows pressed while held.
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, down.center());
  const QImage held = shot();
  EXPECT_EQ(colour(held, down.topLeft()), GetSysColor(COLOR_BTNSHADOW)) << "pressed";
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, down.center());
  EXPECT_EQ(list.GetTopRowIndex(), 1);

  list.SetPlainScrollBar(FALSE);
  EXPECT_NE(shot(), plain) << "the style draws again";
}

// The program marks rows of its own (a report's newest orders) and clears them one by one, in a control whose
// user selects one row at a time: the marks come and go singly, in the control and on the screen, the focus
// stays where it is, and a user's click still leaves one row selected.
TEST(ReportControlTest, RowsAreSelectedAndDeselectedOneByOneWithTheFocusKept) {
  OrderListWindow window;
  window.Build(20);
  QTreeView* tree = window.Tree();
  ASSERT_NE(tree, nullptr);
  OrderList& list = window.list;
  list.SetFocusedRow(5);
  struct Step {
    int row;
    BOOL selected;
    BOOL done;
    std::vector<int> shown;  // the selected rows afterwards
  };
  const Step steps[] = {
      {2, TRUE, TRUE, {2, 5}},  {9, TRUE, TRUE, {2, 5, 9}}, {9, TRUE, TRUE, {2, 5, 9}}, {5, FALSE, TRUE, {2, 9}},
      {3, FALSE, TRUE, {2, 9}}, {20, TRUE, FALSE, {2, 9}},  {-1, FALSE, FALSE, {2, 9}}, {2, FALSE, TRUE, {9}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.row) + (s.selected ? " on" : " off"));
    EXPECT_EQ(list.SetRowSelected(s.row, s.selected), s.done);
    std::vector<int> selected, onScreen;
    for (int r = 0; r < list.GetRowCount(); ++r) {
      if (list.IsRowSelected(r)) selected.push_back(r);
      if (tree->selectionModel()->isRowSelected(r, QModelIndex())) onScreen.push_back(r);
    }
    EXPECT_EQ(selected, s.shown);
    EXPECT_EQ(onScreen, s.shown);
    EXPECT_EQ(list.GetFocusedRow(), 5);
    EXPECT_EQ(tree->selectionModel()->currentIndex().row(), 5);
  }
  ASSERT_TRUE(list.ClickRowAsUser(4, list.GetColumn(0)));
  for (int r = 0; r < list.GetRowCount(); ++r) EXPECT_EQ(list.IsRowSelected(r) != FALSE, r == 4) << r;
}

// Columns of fixed widths, some hidden from the start, shown and hidden as a report's layouts do: each keeps
// its own width, in the column and on the screen.
TEST(ReportControlTest, AColumnShownAgainOrForTheFirstTimeKeepsItsOwnWidth) {
  OrderListWindow window;
  window.Build(5);
  QTreeView* tree = window.Tree();
  ASSERT_NE(tree, nullptr);
  OrderList& list = window.list;
  list.RemoveAllColumns();
  const int widths[] = {19, 57, 60};
  for (int c = 0; c < 3; ++c)
    list.AddColumn(std::make_unique<CReportColumn>(c, "C" + std::to_string(c), widths[c], FALSE, TRUE, c != 1));
  struct Step {
    int column;
    BOOL visible;
  };
  const Step steps[] = {{1, TRUE}, {0, FALSE}, {2, FALSE}, {0, TRUE}, {2, TRUE}, {1, FALSE}, {1, TRUE}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.column) + (s.visible ? " shown" : " hidden"));
    list.GetColumn(s.column)->SetVisible(s.visible);
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(list.GetColumn(c)->GetWidth(), widths[c]) << c;
      if (list.GetColumn(c)->IsVisible()) { EXPECT_EQ(tree->header()->sectionSize(c), widths[c]) << c; }
    }
  }
}

// A two-level heading: a band's caption stands over the upper row of its columns, their own captions under it,
// and a column under no band takes both rows. The bands keep their column places when the columns are built
// again, follow hidden columns, and a band over no column is dropped.
TEST(ReportControlTest, ABandedHeadingStandsACaptionOverItsColumnsInARowOfItsOwn) {
  OrderListWindow window;
  window.Build(3);
  QTreeView* tree = window.Tree();
  ASSERT_NE(tree, nullptr);
  OrderList& list = window.list;
  list.AddColumn(std::make_unique<CReportColumn>(3, "C3", 150));
  QTest::qWait(50);
  const int one = list.GetHeaderHeight();
  ASSERT_GT(one, 0);
  list.SetHeaderBands({{"Buy", 1, 2, DT_CENTER}, {"none", 3, 2, DT_LEFT}});
  ASSERT_EQ(list.GetHeaderBands().size(), 1u) << "the band over no column is dropped";
  QTest::qWait(50);
  const int two = list.GetHeaderHeight();
  EXPECT_EQ(two, 2 * one);
  EXPECT_EQ(list.FindHeaderBand(0), -1);
  EXPECT_EQ(list.FindHeaderBand(2), 0);
  CRect first, second, third, band;
  ASSERT_TRUE(list.GetHeaderItemRect(0, &first));
  ASSERT_TRUE(list.GetHeaderItemRect(1, &second));
  ASSERT_TRUE(list.GetHeaderItemRect(2, &third));
  EXPECT_EQ(first.Height(), two) << "a column under no band takes both rows";
  EXPECT_EQ(second.top, first.top + two / 2);
  EXPECT_EQ(second.bottom, first.bottom);
  ASSERT_TRUE(list.GetHeaderBandRect(0, &band));
  EXPECT_EQ(band, CRect(second.left, first.top, third.right, second.top));
  EXPECT_FALSE(list.GetHeaderBandRect(1, &band));

  // The caption is painted in the band's rectangle and nowhere else.
  const auto picture = [tree] {
    tree->header()->viewport()->repaint();
    return tree->header()->grab().toImage();
  };
  const QImage with = picture();
  list.SetHeaderBands({{"", 1, 2, DT_CENTER}});
  const QImage without = picture();
  ASSERT_EQ(with.size(), without.size());
  const QPoint origin = tree->header()->mapTo(tree->parentWidget(), QPoint(0, 0));
  const QRect inBand(band.left - origin.x(), band.top - origin.y(), band.Width(), band.Height());
  int inside = 0, outside = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y)) (inBand.contains(x, y) ? inside : outside) += 1;
  EXPECT_GT(inside, 0) << "the caption shows over its columns";
  EXPECT_EQ(outside, 0);

  // Built again, the columns keep their bands; hidden ones leave the band to the others.
  list.SetHeaderBands({{"Buy", 1, 2, DT_CENTER}});
  list.RemoveAllColumns();
  for (int c = 0; c < 4; ++c) list.AddColumn(std::make_unique<CReportColumn>(c, "D" + std::to_string(c), 100));
  ASSERT_EQ(list.GetHeaderBands().size(), 1u);
  list.GetColumn(2)->SetVisible(FALSE);
  QTest::qWait(50);
  ASSERT_TRUE(list.GetHeaderItemRect(1, &second));
  ASSERT_TRUE(list.GetHeaderBandRect(0, &band));
  EXPECT_EQ(band.left, second.left);
  EXPECT_EQ(band.right, second.right);
  list.GetColumn(1)->SetVisible(FALSE);
  EXPECT_FALSE(list.GetHeaderBandRect(0, &band)) << "every column of the band hidden";
  list.SetHeaderBands({});
  QTest::qWait(50);
  EXPECT_EQ(list.GetHeaderHeight(), one) << "back to one row";
}

}  // namespace

namespace {

// An item that draws its whole cell in a colour of its own, or leaves the cell to the control; it keeps what it
// was given for each row it drew.
class SwatchItem : public CReportRecordItem {
 public:
  SwatchItem(COLORREF color, bool draws, std::map<int, ReportItemDrawArgs>* drawn)
      : color_(color), draws_(draws), drawn_(drawn) {}
  std::string GetCaption() const override { return "swatch"; }
  BOOL Draw(CDC& dc, const ReportItemDrawArgs& args) override {
    if (!draws_) return FALSE;
    (*drawn_)[args.row] = args;
    dc.FillSolidRect(args.rect, color_);
    return TRUE;
  }

 private:
  COLORREF color_;
  bool draws_;
  std::map<int, ReportItemDrawArgs>* drawn_;
};

// The colour of one pixel of a window's picture.
COLORREF PixelOf(CWnd* wnd, int x, int y) { return CWindowPicture(wnd).Pixel(x, y); }

// How many pixels of a band of the picture differ from a colour.
int InkIn(CWnd* wnd, const CRect& band, COLORREF ground) {
  CBitmap bitmap;
  if (!RenderWindowToBitmap(wnd, &bitmap)) return -1;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  int ink = 0;
  for (int y = band.top; y < band.bottom; ++y)
    for (int x = band.left; x < band.right; ++x) ink += dc.GetPixel(x, y) != ground ? 1 : 0;
  return ink;
}

TEST(ReportControlTest, APaintManagerSetsTheRowsLookAndItemsMayDrawTheirCells) {
  constexpr COLORREF kBack = RGB(230, 250, 235);
  constexpr COLORREF kHighlight = RGB(200, 40, 40);
  constexpr COLORREF kHighlightText = RGB(255, 255, 0);
  constexpr int kRowHeight = 40;
  CWnd host;
  ASSERT_TRUE(host.Create(std::string(), "host", WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
  CReportControl report;
  ASSERT_TRUE(report.Create(0, CRect(0, 0, 300, 2 * kRowHeight + 4), &host, kIdReport));
  report.AddColumn(std::make_unique<CReportColumn>(0, "Cell", 100));
  EXPECT_GT(report.GetHeaderHeight(), 0) << "a plain manager shows the heading";
  struct RowsPaint : CReportPaintManager {
    int GetRowHeight() const override { return kRowHeight; }
  };
  auto paint = std::make_unique<RowsPaint>();
  paint->SetControlBackColor(kBack);
  paint->SetHighlightColors(kHighlight, kHighlightText);
  paint->SetNoItemsText("Nothing here");
  paint->ShowHeader(FALSE);
  report.SetPaintManager(std::move(paint));
  EXPECT_EQ(report.GetHeaderHeight(), 0);
  // The rows area takes its place in the control once the window system laid it out.
  SpinFor(50);

  // Empty: the rows area in the manager's background with its words near the top.
  CRect client;
  report.GetClientRect(&client);
  EXPECT_EQ(PixelOf(&report, client.Width() / 2, client.bottom - 6), kBack);
  EXPECT_GT(InkIn(&report, CRect(0, 0, client.Width(), kRowHeight), kBack), 20) << "the empty report's words";

  // Rows 0 and 1 draw themselves, rows 2 and 3 are left to the control.
  std::map<int, ReportItemDrawArgs> drawn;
  const COLORREF swatches[] = {RGB(10, 20, 200), RGB(10, 180, 20), 0, 0};
  for (int r = 0; r < 4; ++r) {
    auto record = std::make_unique<CReportRecord>();
    record->AddItem(std::make_unique<SwatchItem>(swatches[r], r < 2, &drawn));
    report.AddRecord(std::move(record));
  }
  report.Populate();
  SpinFor(50);
  CRect first;
  ASSERT_TRUE(report.GetCellRect(0, 0, &first));
  EXPECT_EQ(first.Height(), kRowHeight);
  EXPECT_EQ(InkIn(&report, first, swatches[0]), 0) << "row 0 is all its item's";
  EXPECT_EQ(PixelOf(&report, first.left + 5, first.bottom + kRowHeight / 2), swatches[1]);
  ASSERT_EQ(drawn.count(0), 1u);
  ASSERT_EQ(drawn.count(1), 1u);
  for (const int r : {0, 1}) {
    CRect cell;
    ASSERT_TRUE(report.GetCellRect(r, 0, &cell));
    EXPECT_EQ(drawn[r].clientRect, cell) << "the cell in client coordinates, row " << r;
    EXPECT_EQ(drawn[r].rect.Height(), kRowHeight);
    EXPECT_EQ(drawn[r].row, r);
    EXPECT_EQ(drawn[r].control, &report);
  }
  EXPECT_TRUE(report.SetTopRow(2));
  EXPECT_EQ(report.GetTopRowIndex(), 2);
  EXPECT_FALSE(report.SetTopRow(4));
  // A selected row that the control draws takes the selection colour; an unselected one the background.
  report.SetFocusedRow(3);
  SpinFor(20);
  CRect third, fourth;
  ASSERT_TRUE(report.GetCellRect(2, 0, &third));
  ASSERT_TRUE(report.GetCellRect(3, 0, &fourth));
  EXPECT_EQ(PixelOf(&report, fourth.right - 10, fourth.CenterPoint().y), kHighlight);
  EXPECT_EQ(PixelOf(&report, third.right - 10, third.CenterPoint().y), kBack);
  host.DestroyWindow();
}

}  // namespace

namespace {

// A time whose group is its day: the item a report grouped by date holds.
class DayItem : public CReportRecordItemDateTime {
 public:
  using CReportRecordItemDateTime::CReportRecordItemDateTime;
  std::string GetGroupCaption() const override { return GetValue().Format("day %m/%d"); }
};

std::unique_ptr<CReportRecord> DayRecord(const CTime& time, const std::string& text) {
  auto record = std::make_unique<CReportRecord>();
  record->AddItem(std::make_unique<DayItem>(time));
  record->AddItem(std::make_unique<CReportRecordItemText>(text));
  return record;
}

class GroupedDlg : public CDialog {
 public:
  GroupedDlg() : CDialog(239) {}
  CReportControl report;
  std::vector<CReportRecord*> clickedRecords;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("Grouped").Size(500, 300); }
  BOOL OnInitDialog() override {
    report.Create(WS_BORDER | WS_TABSTOP, CRect(10, 10, 490, 290), this, kIdReport);
    report.AddColumn(std::make_unique<CReportColumn>(1, "Text", 200, TRUE, TRUE, TRUE));
    report.AddColumn(std::make_unique<CReportColumn>(0, "Time", 140, FALSE, TRUE, TRUE));
    // Added out of order: the grouping orders them by their days.
    report.AddRecord(DayRecord(CTime(2024, 3, 4, 10, 0, 0), "b"));
    report.AddRecord(DayRecord(CTime(2024, 3, 5, 9, 0, 0), "c"));
    report.AddRecord(DayRecord(CTime(2024, 3, 4, 9, 0, 0), "a"));
    report.AddRecord(DayRecord(CTime(2024, 3, 5, 11, 0, 0), "d"));
    report.AddRecord(DayRecord(CTime(2024, 3, 7, 8, 0, 0), "e"));
    return TRUE;
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT*) override {
    if (static_cast<int>(wParam) != kIdReport) return FALSE;
    if (reinterpret_cast<const NMHDR*>(lParam)->code == NM_CLICK)
      clickedRecords.push_back(reinterpret_cast<NMREPORTRECORDITEM*>(lParam)->pRecord);
    return TRUE;
  }
};

// The rows as a person reads them: "[caption]" for a group row, else the text column's cell.
std::vector<std::string> GroupedRows(const CReportControl& report) {
  std::vector<std::string> rows;
  for (int r = 0; r < report.GetRowCount(); ++r)
    rows.push_back(report.IsGroupRow(r) ? "[" + report.GetGroupRowCaption(r) + "]"
                                        : report.GetCellText(r, report.GetColumn(0)));
  return rows;
}

}  // namespace

// Records placed among the others: before the first, between two, and past the last (clamped to the end); the
// rows follow at the next Populate.
TEST(ReportControlTest, AnInsertedRecordTakesItsPlaceAmongTheOthers) {
  GroupedDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    CReportControl& report = static_cast<GroupedDlg&>(d).report;
    report.SetSortColumn(nullptr, TRUE);
    const struct {
      int index;
      const char* text;
      std::vector<std::string> rows;
    } cases[] = {
        {0, "first", {"first", "b", "c", "a", "d", "e"}},
        {2, "third", {"first", "b", "third", "c", "a", "d", "e"}},
        {99, "last", {"first", "b", "third", "c", "a", "d", "e", "last"}},
        {-5, "top", {"top", "first", "b", "third", "c", "a", "d", "e", "last"}},
    };
    for (const auto& c : cases) {
      ASSERT_NE(report.InsertRecord(c.index, DayRecord(CTime(2024, 3, 6, 9, 0, 0), c.text)), nullptr);
      report.Populate();
      EXPECT_EQ(GroupedRows(report), c.rows) << c.text;
    }
    EXPECT_EQ(report.InsertRecord(0, nullptr), nullptr);
  });
}

TEST(ReportControlTest, AGroupedReportHeadsEachRunOfOneGroupWithAShadedBoldRowAcrossTheColumns) {
  GroupedDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto& host = static_cast<GroupedDlg&>(d);
    CReportControl& report = host.report;
    CReportColumn* text = report.GetColumn(0);
    CReportColumn* time = report.GetColumn(1);
    struct Case {
      CReportColumn* group;
      CReportColumn* sort;
      BOOL ascending;
      std::vector<std::string> rows;
    };
    const Case cases[] = {
        // Grouped and sorted by the time, newest first: the groups go the sort's way.
        {time, time, FALSE, {"[day 03/07]", "e", "[day 03/05]", "d", "c", "[day 03/04]", "b", "a"}},
        {time, time, TRUE, {"[day 03/04]", "a", "b", "[day 03/05]", "c", "d", "[day 03/07]", "e"}},
        // Sorted by another column: the groups ascend, the sort orders the rows within each.
        {time, text, FALSE, {"[day 03/04]", "b", "a", "[day 03/05]", "d", "c", "[day 03/07]", "e"}},
        // Not grouped: no group rows.
        {nullptr, text, TRUE, {"a", "b", "c", "d", "e"}},
    };
    for (const Case& c : cases) {
      report.SetGroupColumn(c.group);
      report.SetSortColumn(c.sort, c.ascending);
      report.Populate();
      EXPECT_EQ(GroupedRows(report), c.rows);
      EXPECT_EQ(report.GetGroupColumn(), c.group);
    }

    report.SetGroupColumn(time);
    report.SetSortColumn(time, FALSE);
    report.Populate();
    QWidget* window = VisibleTopLevel("Grouped");
    ASSERT_NE(window, nullptr);
    QTreeView* tree = window->findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(report.IsGroupRow(0));
    EXPECT_EQ(report.GetRowRecord(0), nullptr) << "a group row shows no record";
    EXPECT_NE(report.GetRowRecord(1), nullptr);
    // The group row's caption spans the row in bold on the shaded ground; the records' rows are plain.
    EXPECT_TRUE(tree->isFirstColumnSpanned(0, QModelIndex()));
    EXPECT_FALSE(tree->isFirstColumnSpanned(1, QModelIndex()));
    const QModelIndex group = tree->model()->index(0, 0);
    EXPECT_EQ(group.data().toString().toStdString(), "day 03/07");
    EXPECT_EQ(tree->model()->index(0, 1).data().toString().toStdString(), "");
    EXPECT_TRUE(qvariant_cast<QFont>(group.data(Qt::FontRole)).bold());
    const COLORREF shade = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(qvariant_cast<QColor>(group.data(Qt::BackgroundRole)),
              QColor(GetRValue(shade), GetGValue(shade), GetBValue(shade)));
    EXPECT_FALSE(tree->model()->index(1, 0).data(Qt::FontRole).isValid());
    EXPECT_GT(tree->visualRect(group).width(), tree->columnWidth(0)) << "the caption's cell is the whole row";

    // A click on a group row tells no record; one on a record's row tells its record.
    report.ClickRowAsUser(0, text);
    report.ClickRowAsUser(1, text);
    ASSERT_EQ(host.clickedRecords.size(), 2u);
    EXPECT_EQ(host.clickedRecords[0], nullptr);
    EXPECT_EQ(host.clickedRecords[1], report.GetRowRecord(1));

    // A heading click that turns the sort over turns the groups over, the focused record kept.
    report.SetFocusedRow(1);
    CReportRecord* focused = report.GetRowRecord(1);
    report.ClickHeaderAsUser(time);
    EXPECT_EQ(GroupedRows(report), cases[1].rows);
    EXPECT_EQ(report.GetRowRecord(report.GetFocusedRow()), focused);
    EXPECT_TRUE(tree->isFirstColumnSpanned(0, QModelIndex()));
    EXPECT_FALSE(tree->isFirstColumnSpanned(1, QModelIndex())) << "the spans follow the new group rows";

    // Dropping the columns drops the grouping with them.
    report.RemoveAllColumns();
    EXPECT_EQ(report.GetGroupColumn(), nullptr);
  });
}

namespace {

constexpr int kBandRowHeight = 20;

// A row that answers its own look: a flagged row takes a ground of its own over the whole row, the others leave
// theirs to the control.
class FlaggedRecord : public CReportRecord {
 public:
  FlaggedRecord(const std::string& text, COLORREF ground) : ground_(ground) {
    AddItem(std::make_unique<CReportRecordItemText>(text));
  }
  void GetCellMetrics(const CReportControl& control, int row, const CReportColumn& column,
                      ReportItemMetrics* metrics) const override {
    CReportRecord::GetCellMetrics(control, row, column, metrics);
    metrics->background = ground_;
  }

 private:
  COLORREF ground_;
};

// Bands the rows in two colours and draws every heading as one flat colour.
class BandingPaint : public CReportPaintManager {
 public:
  static constexpr COLORREF kEven = RGB(250, 240, 200);
  static constexpr COLORREF kOdd = RGB(200, 230, 250);
  static constexpr COLORREF kHeading = RGB(120, 20, 120);
  int GetRowHeight() const override { return kBandRowHeight; }
  COLORREF GetRowBackColor(int row) const override { return row % 2 == 0 ? kEven : kOdd; }
  BOOL DrawColumnHeader(CDC& dc, const ReportHeaderDrawArgs& args) const override {
    headings.push_back(args);
    dc.FillSolidRect(args.rect, kHeading);
    return TRUE;
  }
  mutable std::vector<ReportHeaderDrawArgs> headings;
};

// An item that keeps what the mouse did over its cell, and the order the parent heard of it in a shared log.
class MouseItem : public CReportRecordItemText {
 public:
  MouseItem(const std::string& text, std::vector<std::string>* log) : CReportRecordItemText(text), log_(log) {}
  void OnClick(const ReportItemMouseArgs& args) override {
    clicks.push_back(args);
    log_->push_back("item " + GetCaption());
  }
  void OnMouseMove(const ReportItemMouseArgs& args) override { moves.push_back(args); }
  std::vector<ReportItemMouseArgs> clicks;
  std::vector<ReportItemMouseArgs> moves;

 private:
  std::vector<std::string>* log_;
};

class ClickLogWindow : public CWnd {
 public:
  std::vector<std::string> log;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* /*result*/) override {
    if (static_cast<int>(wParam) != kIdReport) return FALSE;
    const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
    if (nm->hdr.code == NM_CLICK) log.push_back("parent row " + std::to_string(nm->iRow));
    return TRUE;
  }
};

}  // namespace

// The control asks each row's record for its cells' look; a cell that gives no ground takes the paint manager's
// band for its row, and a manager that draws headings draws them in place of the style.
TEST(ReportControlTest, RecordsAnswerTheirCellsLookTheManagerBandsTheRestAndMayDrawTheHeadings) {
  constexpr COLORREF kFlagged = RGB(220, 30, 30);
  CWnd host;
  ASSERT_TRUE(host.Create(std::string(), "host", WS_VISIBLE, CRect(100, 100, 400, 400), nullptr, 0));
  CReportControl report;
  ASSERT_TRUE(report.Create(0, CRect(0, 0, 300, 250), &host, kIdReport));
  CReportColumn* text = report.AddColumn(std::make_unique<CReportColumn>(0, "Text", 200));
  auto owned = std::make_unique<BandingPaint>();
  BandingPaint* paint = owned.get();
  report.SetPaintManager(std::move(owned));
  for (int r = 0; r < 4; ++r) {
    if (r == 2) {
      report.AddRecord(std::make_unique<FlaggedRecord>("flagged", kFlagged));
      continue;
    }
    auto record = std::make_unique<CReportRecord>();
    record->AddItem(std::make_unique<CReportRecordItemText>("row " + std::to_string(r)));
    report.AddRecord(std::move(record));
  }
  report.SetSortColumn(nullptr, TRUE);
  report.Populate();
  CRect laid;
  ASSERT_TRUE(SpinUntil([&] { return report.GetCellRect(3, 0, &laid) && laid.Height() == kBandRowHeight; }));

  const struct {
    int row;
    COLORREF ground;
  } kRows[] = {{0, BandingPaint::kEven}, {1, BandingPaint::kOdd}, {2, kFlagged}, {3, BandingPaint::kOdd}};
  auto* tree = VisibleTopLevel("host")->findChild<QTreeView*>();
  ASSERT_NE(tree, nullptr);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.row);
    EXPECT_EQ(qvariant_cast<QColor>(tree->model()->index(row.row, 0).data(Qt::BackgroundRole)),
              QColor(GetRValue(row.ground), GetGValue(row.ground), GetBValue(row.ground)));
    // The rows past the first, where no focus or hover of the style lies over the ground, are drawn in it.
    CRect cell;
    ASSERT_TRUE(report.GetCellRect(row.row, 0, &cell));
    if (row.row > 0) {
      EXPECT_EQ(PixelOf(&report, cell.right - 4, cell.CenterPoint().y), row.ground);
    }
  }
  EXPECT_EQ(report.GetCellText(2, text), "flagged") << "the record's own answer keeps the item's caption";

  CRect heading;
  ASSERT_TRUE(report.GetHeaderItemRect(0, &heading));
  EXPECT_EQ(PixelOf(&report, heading.CenterPoint().x, heading.CenterPoint().y), BandingPaint::kHeading);
  ASSERT_FALSE(paint->headings.empty());
  EXPECT_EQ(paint->headings.back().column, text);
  EXPECT_FALSE(paint->headings.back().sorted);
  report.SetSortColumn(text, FALSE);
  paint->headings.clear();
  report.Populate();
  ASSERT_TRUE(SpinUntil([&] { return !paint->headings.empty() && paint->headings.back().sorted; }));
  EXPECT_TRUE(paint->headings.back().sorted);
  EXPECT_FALSE(paint->headings.back().ascending);

  // The whole rows the rows area holds at the rows' height.
  EXPECT_EQ(report.GetRowsPerPage(), tree->viewport()->height() / kBandRowHeight);
  EXPECT_GT(report.GetRowsPerPage(), 4);
  host.DestroyWindow();
}

// An item hears the user's click on its cell before the parent hears of it, and the mouse moving over its cell
// only; clicks and moves of the window system come the same way as the program's.
TEST(ReportControlTest, AnItemHearsClicksOnItsCellBeforeTheParentAndMovesOverItsCellOnly) {
  ClickLogWindow host;
  ASSERT_TRUE(host.Create(std::string(), "host", WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
  CReportControl report;
  ASSERT_TRUE(report.Create(0, CRect(0, 0, 300, 200), &host, kIdReport));
  CReportColumn* first = report.AddColumn(std::make_unique<CReportColumn>(0, "A", 120, FALSE));
  CReportColumn* second = report.AddColumn(std::make_unique<CReportColumn>(1, "B", 120, FALSE));
  std::vector<MouseItem*> items;
  for (int r = 0; r < 3; ++r) {
    auto record = std::make_unique<CReportRecord>();
    for (const char* column : {"a", "b"}) {
      auto item = std::make_unique<MouseItem>(std::string(column) + std::to_string(r), &host.log);
      items.push_back(item.get());
      record->AddItem(std::move(item));
    }
    report.AddRecord(std::move(record));
  }
  report.Populate();
  CRect laid;
  ASSERT_TRUE(SpinUntil([&] { return report.GetCellRect(2, 1, &laid) && laid.Height() > 0; }));
  MouseItem* b1 = items[3];
  MouseItem* a2 = items[4];

  CRect cell;
  ASSERT_TRUE(report.GetCellRect(1, 1, &cell));
  report.ClickRowAsUser(1, second, cell.CenterPoint());
  EXPECT_EQ(host.log, (std::vector<std::string>{"item b1", "parent row 1"}));
  ASSERT_EQ(b1->clicks.size(), 1u);
  EXPECT_EQ(b1->clicks[0].control, &report);
  EXPECT_EQ(b1->clicks[0].row, 1);
  EXPECT_EQ(b1->clicks[0].column, second);
  EXPECT_EQ(b1->clicks[0].point, cell.CenterPoint());

  // A real press of the window system on row 2's first cell.
  auto* tree = VisibleTopLevel("host")->findChild<QTreeView*>();
  ASSERT_NE(tree, nullptr);
  CRect target;
  ASSERT_TRUE(report.GetCellRect(2, 0, &target));
  const QPoint at = tree->viewport()->mapFrom(tree->parentWidget(), QPoint(target.CenterPoint().x, target.CenterPoint().y));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ASSERT_EQ(a2->clicks.size(), 1u);
  EXPECT_EQ(a2->clicks[0].row, 2);
  EXPECT_EQ(a2->clicks[0].column, first);
  EXPECT_EQ(host.log.back(), "parent row 2");

  // Moves over row 1's second cell reach that item alone; none reach an item it passes beside.
  report.MoveMouseAsUser(cell.CenterPoint());
  ASSERT_EQ(b1->moves.size(), 1u);
  EXPECT_EQ(b1->moves[0].row, 1);
  EXPECT_EQ(b1->moves[0].point, cell.CenterPoint());
  for (const MouseItem* item : items) {
    if (item != b1) {
      EXPECT_TRUE(item->moves.empty()) << item->GetCaption();
    }
  }
  host.DestroyWindow();
}

// A record that never shows as selected stays out of the view's selection while the control keeps it selected, so
// its row keeps its own look; the other rows show theirs.
TEST(ReportControlTest, ARecordThatNeverShowsAsSelectedKeepsItsLookWhileSelected) {
  struct PlainRecord : CReportRecord {
    BOOL ShowsSelection() const override { return FALSE; }
  };
  CWnd host;
  ASSERT_TRUE(host.Create(std::string(), "host", WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
  CReportControl report;
  ASSERT_TRUE(report.Create(0, CRect(0, 0, 300, 200), &host, kIdReport));
  report.AddColumn(std::make_unique<CReportColumn>(0, "Text", 200));
  report.SetMultipleSelection(TRUE);
  for (int r = 0; r < 2; ++r) {
    std::unique_ptr<CReportRecord> record = r == 0 ? std::make_unique<PlainRecord>() : std::make_unique<CReportRecord>();
    record->AddItem(std::make_unique<CReportRecordItemText>("row " + std::to_string(r)));
    report.AddRecord(std::move(record));
  }
  report.Populate();
  auto* tree = VisibleTopLevel("host")->findChild<QTreeView*>();
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(report.SetRowSelected(0, TRUE));
  ASSERT_TRUE(report.SetRowSelected(1, TRUE));
  EXPECT_TRUE(report.IsRowSelected(0));
  EXPECT_FALSE(tree->selectionModel()->isRowSelected(0, QModelIndex()));
  EXPECT_TRUE(tree->selectionModel()->isRowSelected(1, QModelIndex()));
  host.DestroyWindow();
}
