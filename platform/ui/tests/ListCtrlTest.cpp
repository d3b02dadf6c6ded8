// The report-view list in a dialog, driven by its id through the modal seam: rows and columns as the user sees
// them, the parent's say over every state change, clicks of the mouse and the keys, the header's arrow and its
// clicks, hidden and frozen columns, the widths the list hears of, the last row scrolled into view and a window
// kept over its cell.

#include "platform/ui/ListCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/HeaderTheme.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr int kIdList = 6640;
constexpr int kIdSortingList = 6641;
constexpr int kIdBar = 6800;

struct Heard {
  UINT code;
  int item;
  int subItem;
  UINT newState;
  UINT oldState;
  bool operator==(const Heard&) const = default;
};

// A dialog holding one list; it records the list's notifications and, while readOnly is set, refuses every
// state change of a row, as a read-only list's dialog does.
class ListHostDlg : public CDialog {
 public:
  explicit ListHostDlg(DWORD listStyle = 0) : CDialog(900), listStyle_(listStyle) {}
  CListCtrl list;
  std::vector<Heard> heard;
  bool readOnly = false;
  std::function<void(ListHostDlg&)> onInit;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Lists").Size(420, 260);
    tpl.Button(IDOK, "OK", CRect(330, 220, 410, 250));
  }
  BOOL OnInitDialog() override {
    list.Create(LVS_REPORT | listStyle_, CRect(10, 10, 410, 210), this, kIdList);
    if (onInit) onInit(*this);
    return TRUE;
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (static_cast<int>(wParam) != kIdList && static_cast<int>(wParam) != kIdSortingList) return FALSE;
    if (hdr->code == LVN_KEYDOWN) {
      heard.push_back({hdr->code, reinterpret_cast<NMLVKEYDOWN*>(lParam)->wVKey, 0, 0, 0});
      return TRUE;
    }
    auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
    heard.push_back({hdr->code, nm->iItem, nm->iSubItem, nm->uNewState, nm->uOldState});
    if (hdr->code == LVN_ITEMCHANGING && readOnly && nm->iSubItem == 0 && nm->uNewState != nm->uOldState) {
      *result = TRUE;
      return TRUE;
    }
    *result = 0;
    return TRUE;
  }

 private:
  DWORD listStyle_;
};

QTableWidget* TableOf(const char* caption) {
  QWidget* top = VisibleTopLevel(caption);
  return top != nullptr ? top->findChild<QTableWidget*>() : nullptr;
}

// What the user reads: the rows' texts of the shown columns, a tab between cells.
std::vector<std::string> ShownRows(QTableWidget* table) {
  std::vector<std::string> rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    std::string line;
    for (int c = 0; c < table->columnCount(); ++c) {
      if (table->isColumnHidden(c)) continue;
      if (!line.empty()) line += '\t';
      line += table->item(r, c) ? table->item(r, c)->text().toStdString() : std::string();
    }
    rows.push_back(line);
  }
  return rows;
}

void FillThree(CListCtrl& list) {
  list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
  list.InsertColumn(1, "Start", LVCFMT_LEFT, 90);
  list.InsertColumn(2, "Remark", LVCFMT_RIGHT, 70);
  const char* rows[][3] = {{"TSE", "2024/01/02", "a"}, {"OTC", "2024/03/04", "b"}, {"HK", "", "c"}};
  for (int i = 0; i < 3; ++i) {
    list.InsertItem(i, rows[i][0]);
    list.SetItemText(i, 1, rows[i][1]);
    list.SetItemText(i, 2, rows[i][2]);
    list.SetItemData(i, 100 + i);
  }
}

TEST(ListCtrlTest, RowsColumnsAndHiddenColumnsAsTheUserSeesThem) {
  ListHostDlg dlg;
  dlg.onInit = [](ListHostDlg& d) { FillThree(d.list); };
  bool ran = false;
  auto drive = [&](CDialog& d) {
    auto* list = d.GetDlgItemAs<CListCtrl>(kIdList);
    ASSERT_NE(list, nullptr);
    QTableWidget* table = TableOf("Lists");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(ShownRows(table), (std::vector<std::string>{"TSE\t2024/01/02\ta", "OTC\t2024/03/04\tb", "HK\t\tc"}));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text().toStdString(), "Start");

    // A row inserted in the middle moves the later ones down; its data and texts are its own.
    EXPECT_EQ(list->InsertItem(1, "SH"), 1);
    EXPECT_EQ(list->InsertItem(99, "SZ"), 4) << "an index past the end appends";
    EXPECT_EQ(list->GetItemData(2), 101u);
    EXPECT_EQ(list->GetItemText(2, 0), "OTC");
    EXPECT_FALSE(list->SetItemText(9, 0, "x"));
    EXPECT_FALSE(list->SetItemText(0, 3, "x")) << "no such column";

    // A hidden column keeps its texts and its width and comes back with them.
    EXPECT_EQ(list->GetColumnWidth(1), 90);
    ASSERT_TRUE(list->ShowColumn(1, FALSE));
    EXPECT_EQ(list->GetColumnWidth(1), 0);
    EXPECT_EQ(ShownRows(table)[0], "TSE\ta");
    EXPECT_EQ(list->GetItemText(0, 1), "2024/01/02");
    ASSERT_TRUE(list->ShowColumn(1, TRUE));
    EXPECT_EQ(list->GetColumnWidth(1), 90);
    EXPECT_EQ(table->columnWidth(1), 90);

    EXPECT_TRUE(list->DeleteItem(1));
    EXPECT_EQ(list->GetItemCount(), 4);
    EXPECT_EQ(ShownRows(table)[1], "OTC\t2024/03/04\tb");

    // Fitting a column to its texts makes it as wide as the widest text needs, the heading included on request.
    list->SetItemText(0, 2, "a much longer remark than the others");
    ASSERT_TRUE(list->SetColumnWidth(2, LVSCW_AUTOSIZE));
    const int fitted = list->GetColumnWidth(2);
    EXPECT_GT(fitted, table->fontMetrics().horizontalAdvance("a much longer remark than the others"));
    ASSERT_TRUE(list->SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER));
    EXPECT_GT(list->GetColumnWidth(0), table->fontMetrics().horizontalAdvance("Name"));

    EXPECT_TRUE(list->DeleteAllItems());
    EXPECT_EQ(table->rowCount(), 0);
    ran = true;
  };
  EXPECT_EQ(RunDriven(dlg, drive), IDOK);
  EXPECT_TRUE(ran);
}

// A header theme that grounds the header in one colour and keeps what it was handed to draw. The items' rectangles
// an item points to live only while the header paints: whether it was the last is kept as it is drawn.
class GroundTheme : public CHeaderTheme {
 public:
  static constexpr COLORREF kGround = RGB(10, 200, 30);
  int GetHeight(int natural) const override { return natural + 7; }
  void OnDrawBackground(CDC* dc, const CRect& header) override {
    dc->FillSolidRect(header, kGround);
    ground = header;
  }
  void OnDrawItemText(CDC* dc, const HeaderThemeItem& item) override {
    drawn.push_back(item);
    drawn.back().items = nullptr;
    drawnLast.push_back(item.IsLast());
    CHeaderTheme::OnDrawItemText(dc, item);
  }
  CRect ground;
  std::vector<HeaderThemeItem> drawn;
  std::vector<bool> drawnLast;
};

// A theme draws the whole header in place of the platform's style: its ground over the header's width, every
// shown item in order with its title, alignment and the items' rectangles, the list's text as the header's, at the
// height the theme asks for; taking it away gives the plain header back.
TEST(ListCtrlTest, AHeaderThemeDrawsTheHeaderAtItsOwnHeight) {
  ListHostDlg dlg;
  dlg.onInit = [](ListHostDlg& d) { FillThree(d.list); };
  bool ran = false;
  auto drive = [&](CDialog& d) {
    auto* list = d.GetDlgItemAs<CListCtrl>(kIdList);
    ASSERT_NE(list, nullptr);
    const int plain = list->GetHeaderHeight();
    list->SetWindowText("Caption");
    list->ShowColumn(1, FALSE);
    auto owned = std::make_unique<GroundTheme>();
    GroundTheme* theme = owned.get();
    list->SetHeaderTheme(std::move(owned));
    EXPECT_EQ(list->GetHeaderTheme(), theme);
    EXPECT_EQ(list->GetHeaderHeight(), plain + 7);
    CBitmap picture;
    ASSERT_TRUE(RenderWindowToBitmap(list, &picture));
    ASSERT_EQ(theme->drawn.size(), 2u) << "the hidden column is not drawn";
    EXPECT_EQ(theme->drawn[0].index, 0);
    EXPECT_EQ(theme->drawn[0].text, "Name");
    EXPECT_EQ(theme->drawn[0].align, DT_LEFT);
    EXPECT_EQ(theme->drawn[1].index, 2);
    EXPECT_EQ(theme->drawn[1].align, DT_RIGHT);
    EXPECT_TRUE(theme->drawnLast[1]);
    EXPECT_EQ(theme->drawn[1].caption, "Caption");
    EXPECT_EQ(theme->drawn[1].rect.left, 80);
    EXPECT_EQ(theme->drawn[1].rect.Height(), plain + 7);
    EXPECT_GE(theme->ground.Width(), 150);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&picture);
    int ground = 0;
    for (int x = 0; x < 150; ++x) ground += dc.GetPixel(x, 3) == GroundTheme::kGround ? 1 : 0;
    EXPECT_GT(ground, 100) << "the theme's ground is what the header shows";
    list->SetHeaderTheme(nullptr);
    EXPECT_EQ(list->GetHeaderHeight(), plain);
    ran = true;
  };
  EXPECT_EQ(RunDriven(dlg, drive), IDOK);
  EXPECT_TRUE(ran);
}

TEST(ListCtrlTest, EveryStateChangeAsksTheParentFirst) {
  struct Case {
    const char* what;
    bool readOnly;
    std::function<void(CListCtrl&)> act;
    BOOL checked0;
    int selected;  // the selected row afterwards, -1 none
  };
  const std::vector<Case> cases = {
      {"a call checks", false, [](CListCtrl& l) { l.SetCheck(0, TRUE); }, TRUE, -1},
      {"a click on the check box checks", false, [](CListCtrl& l) { l.ClickCheckBoxAsUser(0); }, TRUE, -1},
      {"a click selects", false, [](CListCtrl& l) { l.ClickAsUser(1, 1); }, FALSE, 1},
      {"the down key selects the first row", false, [](CListCtrl& l) { l.KeyAsUser(VK_DOWN); }, FALSE, 0},
      {"read-only: a call cannot check", true, [](CListCtrl& l) { l.SetCheck(0, TRUE); }, FALSE, -1},
      {"read-only: a check box click cannot check", true, [](CListCtrl& l) { l.ClickCheckBoxAsUser(0); }, FALSE, -1},
      {"read-only: a click cannot select", true, [](CListCtrl& l) { l.ClickAsUser(1, 1); }, FALSE, -1},
      {"read-only: space cannot check", true,
       [](CListCtrl& l) {
         l.KeyAsUser(VK_DOWN);
         l.KeyAsUser(VK_SPACE);
       },
       FALSE, -1},
  };
  for (const Case& c : cases) {
    ListHostDlg dlg(LVS_SINGLESEL);
    dlg.onInit = [](ListHostDlg& d) {
      d.list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
      FillThree(d.list);
    };
    auto drive = [&](CDialog& d) {
      auto* list = d.GetDlgItemAs<CListCtrl>(kIdList);
      ListHostDlg& host = static_cast<ListHostDlg&>(d);
      host.readOnly = c.readOnly;
      host.heard.clear();
      c.act(*list);
      EXPECT_EQ(list->GetCheck(0), c.checked0) << c.what;
      EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), c.selected) << c.what;
      QTableWidget* table = TableOf("Lists");
      EXPECT_EQ(table->item(0, 0)->checkState(), c.checked0 ? Qt::Checked : Qt::Unchecked) << c.what;
      EXPECT_EQ(table->selectionModel()->isRowSelected(1, QModelIndex()), c.selected == 1) << c.what;
      bool asked = false, told = false;
      for (const Heard& h : host.heard) {
        asked |= h.code == LVN_ITEMCHANGING;
        told |= h.code == LVN_ITEMCHANGED;
      }
      EXPECT_TRUE(asked) << c.what;
      EXPECT_EQ(told, !c.readOnly) << c.what;
    };
    RunDriven(dlg, drive);
  }
}

TEST(ListCtrlTest, MouseClicksReachTheParentInOrder) {
  ListHostDlg dlg(LVS_SINGLESEL);
  dlg.onInit = [](ListHostDlg& d) {
    d.list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    FillThree(d.list);
  };
  auto drive = [&](CDialog& d) {
    auto& host = static_cast<ListHostDlg&>(d);
    auto* list = d.GetDlgItemAs<CListCtrl>(kIdList);
    QTableWidget* table = TableOf("Lists");
    ASSERT_NE(table, nullptr);
    const QRect cell = table->visualRect(table->model()->index(1, 1));
    host.heard.clear();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
    EXPECT_EQ(host.heard, (std::vector<Heard>{{LVN_ITEMCHANGING, 1, 0, both | INDEXTOSTATEIMAGEMASK(1),
                                               INDEXTOSTATEIMAGEMASK(1)},
                                              {LVN_ITEMCHANGED, 1, 0, both | INDEXTOSTATEIMAGEMASK(1),
                                               INDEXTOSTATEIMAGEMASK(1)},
                                              {NM_CLICK, 1, 1, 0, 0}}));
    // Another row takes the selection from the first; a double click and a right click follow their clicks.
    host.heard.clear();
    const QPoint third = table->visualRect(table->model()->index(2, 2)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    std::vector<UINT> codes;
    for (const Heard& h : host.heard) codes.push_back(h.code);
    EXPECT_EQ(codes, (std::vector<UINT>{LVN_ITEMCHANGING, LVN_ITEMCHANGED, LVN_ITEMCHANGING, LVN_ITEMCHANGED, NM_CLICK,
                                        NM_DBLCLK}));
    EXPECT_EQ(host.heard[0].item, 1) << "the old row loses the selection first";
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 2);
    host.heard.clear();
    QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(0, 0)).center() + QPoint(30, 0));
    ASSERT_FALSE(host.heard.empty());
    EXPECT_EQ(host.heard.back(), (Heard{NM_RCLICK, 0, 0, 0, 0}));
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 0);
    // The keys move the selection; each key is told first.
    host.heard.clear();
    QTest::keyClick(table, Qt::Key_End);
    EXPECT_EQ(host.heard.front(), (Heard{LVN_KEYDOWN, static_cast<int>(VK_END), 0, 0, 0}));
    EXPECT_EQ(list->GetNextItem(-1, LVNI_FOCUSED), 2);
    EXPECT_EQ(list->GetSelectedCount(), 1u);
  };
  RunDriven(dlg, drive);
}

// A list that sorts by the clicked column when its header tells it of a click, as derived lists do.
class HeaderSortingList : public CListCtrl {
 public:
  std::vector<std::pair<int, int>> clicks;  // (column, button)

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    auto* nm = reinterpret_cast<NMHEADER*>(lParam);
    if (nm->hdr.code != HDN_ITEMCLICKW || nm->iItem == 2) return FALSE;  // column 2 is left to the parent
    clicks.emplace_back(nm->iItem, nm->iButton);
    SetSortArrow(nm->iItem, GetSortArrowColumn() == nm->iItem ? !IsSortArrowAscending() : TRUE);
    *result = 0;
    return TRUE;
  }
};

TEST(ListCtrlTest, HeaderClicksGoToTheListThenToTheParentAndTheArrowShowsWhatWasSet) {
  HeaderSortingList sorting;
  ListHostDlg dlg;
  dlg.onInit = [&](ListHostDlg& d) {
    sorting.Create(LVS_REPORT, CRect(10, 10, 410, 200), &d, kIdSortingList);
    FillThree(sorting);
  };
  auto drive = [&](CDialog& d) {
    auto& host = static_cast<ListHostDlg&>(d);
    QTableWidget* table = nullptr;
    for (QTableWidget* t : TableOf("Lists")->window()->findChildren<QTableWidget*>())
      if (t->rowCount() == 3) table = t;
    ASSERT_NE(table, nullptr);
    QHeaderView* header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(sorting.clicks, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(sorting.GetSortArrowColumn(), 1);
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(ArrowUp(header), true);
    sorting.ClickHeaderAsUser(1);
    EXPECT_EQ(ArrowUp(header), false);
    // Column 2 is not handled by the list: its parent hears LVN_COLUMNCLICK, and the arrow stays where it was.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    ASSERT_FALSE(host.heard.empty());
    EXPECT_EQ(host.heard.back().code, LVN_COLUMNCLICK);
    EXPECT_EQ(host.heard.back().subItem, 2);
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(ArrowUp(header), false);
    sorting.SetSortArrow(-1, TRUE);
    EXPECT_FALSE(header->isSortIndicatorShown());
  };
  RunDriven(dlg, drive);
  sorting.DestroyWindow();
}

// A list that follows its columns' widths as its header tells it, as lists with windows in cells do.
class WidthFollowingList : public CListCtrl {
 public:
  std::vector<std::pair<int, int>> widths;  // (column, width) of each HDN_ITEMCHANGED

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    auto* nm = reinterpret_cast<NMHEADER*>(lParam);
    if (nm->hdr.code != HDN_ITEMCHANGEDW || nm->hdr.hwndFrom != m_hWnd) return FALSE;
    const auto* item = static_cast<const HDITEM*>(nm->pitem);
    widths.emplace_back(nm->iItem, item != nullptr && (item->mask & HDI_WIDTH) ? item->cxy : -1);
    *result = 0;
    return TRUE;
  }
};

// The user drags the right edge of a column's heading by dx pixels.
void DragColumnEdge(QHeaderView* header, int column, int dx) {
  const QPoint edge(header->sectionViewportPosition(column) + header->sectionSize(column) - 1, header->height() / 2);
  QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, edge);
  QTest::mouseMove(header->viewport(), edge + QPoint(dx / 2, 0));
  QTest::mouseMove(header->viewport(), edge + QPoint(dx, 0));
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(dx, 0));
}

TEST(ListCtrlTest, ColumnWidthChangesReachTheListAndFrozenColumnsKeepTheirWidthAgainstTheUser) {
  WidthFollowingList following;
  CProgressCtrl bar;
  ListHostDlg dlg;
  dlg.onInit = [&](ListHostDlg& d) {
    following.Create(LVS_REPORT, CRect(10, 10, 410, 200), &d, kIdSortingList);
    FillThree(following);
    bar.CreateProgress(&following, kIdBar, CRect(0, 0, 10, 10));
    following.SetItemWindow(0, 2, &bar);
    following.FreezeColumn(2, TRUE);
  };
  auto drive = [&](CDialog&) {
    QTableWidget* table = nullptr;
    for (QTableWidget* t : TableOf("Lists")->window()->findChildren<QTableWidget*>())
      if (t->rowCount() == 3) table = t;
    ASSERT_NE(table, nullptr);
    QHeaderView* header = table->horizontalHeader();
    following.widths.clear();
    EXPECT_TRUE(following.IsColumnFrozen(2));
    EXPECT_FALSE(following.IsColumnFrozen(1));

    // The user widens column 1: the list hears each new width, the window of column 2 moves along.
    DragColumnEdge(header, 1, 40);
    EXPECT_EQ(following.GetColumnWidth(1), 130);
    ASSERT_FALSE(following.widths.empty());
    EXPECT_EQ(following.widths.back(), std::make_pair(1, 130));
    CRect cell, shown;
    following.GetSubItemRect(0, 2, LVIR_BOUNDS, cell);
    ClientToScreen(following.GetSafeHwnd(), &cell);
    bar.GetWindowRect(&shown);
    EXPECT_EQ(shown, cell) << "the cell's window followed the wider column before it";

    // The frozen column does not follow the user's drag, and nothing changed to tell.
    following.widths.clear();
    DragColumnEdge(header, 2, 30);
    EXPECT_EQ(following.GetColumnWidth(2), 70);
    EXPECT_EQ(header->sectionSize(2), 70);
    EXPECT_TRUE(following.widths.empty());

    // The program still sets it, and unfrozen the user may drag it again; every change is heard.
    struct Change {
      std::function<void()> act;
      std::pair<int, int> heard;
    };
    const std::vector<Change> changes = {
        {[&] { following.SetColumnWidth(2, 50); }, {2, 50}},
        {[&] { following.ShowColumn(0, FALSE); }, {0, 0}},
        {[&] { following.ShowColumn(0, TRUE); }, {0, 80}},
        {[&] { following.FreezeColumn(2, FALSE), DragColumnEdge(header, 2, 30); }, {2, 80}},
    };
    for (size_t i = 0; i < changes.size(); ++i) {
      following.widths.clear();
      changes[i].act();
      ASSERT_FALSE(following.widths.empty()) << i;
      EXPECT_EQ(following.widths.back(), changes[i].heard) << i;
    }
    EXPECT_EQ(following.GetColumnWidth(2), 80);
    EXPECT_FALSE(following.FreezeColumn(3, TRUE)) << "no such column";
  };
  RunDriven(dlg, drive);
  following.DestroyWindow();
}

int CompareData(LPARAM a, LPARAM b, LPARAM descending) {
  const int order = a < b ? -1 : (a > b ? 1 : 0);
  return descending ? -order : order;
}

CListCtrl* g_sortedList = nullptr;
int CompareText(LPARAM a, LPARAM b, LPARAM column) {
  return g_sortedList->GetItemText(static_cast<int>(a), static_cast<int>(column))
      .compare(g_sortedList->GetItemText(static_cast<int>(b), static_cast<int>(column)));
}

TEST(ListCtrlTest, SortingMovesRowsWithTheirDataStatesAndWindows) {
  ListHostDlg dlg;
  dlg.onInit = [](ListHostDlg& d) { FillThree(d.list); };
  auto drive = [&](CDialog& d) {
    auto* list = d.GetDlgItemAs<CListCtrl>(kIdList);
    list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(list->SortItems(CompareData, 1));
    EXPECT_EQ(ShownRows(TableOf("Lists"))[0], "HK\t\tc");
    EXPECT_EQ(list->GetItemData(0), 102u);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 1) << "OTC stays selected in the middle";
    g_sortedList = list;
    ASSERT_TRUE(list->SortItemsEx(CompareText, 1));
    EXPECT_EQ(ShownRows(TableOf("Lists")),
              (std::vector<std::string>{"HK\t\tc", "TSE\t2024/01/02\ta", "OTC\t2024/03/04\tb"}));
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 2);
  };
  RunDriven(dlg, drive);
}

TEST(ListCtrlTest, TheLastRowScrollsIntoViewAndACellWindowFollowsItsCell) {
  ListHostDlg dlg;
  CProgressCtrl bar;
  dlg.onInit = [&](ListHostDlg& d) {
    d.list.InsertColumn(0, "Group", LVCFMT_LEFT, 100);
    d.list.InsertColumn(1, "Progress", LVCFMT_LEFT, 120);
    for (int i = 0; i < 40; ++i) d.list.InsertItem(i, "row " + std::to_string(i));
    bar.CreateProgress(&d.list, kIdBar + 3, CRect(0, 0, 10, 10));
    d.list.EnsureVisible(20, FALSE);  // before the dialog shows
  };
  auto drive = [&](CDialog& d) {
    auto* list = d.GetDlgItemAs<CListCtrl>(kIdList);
    ASSERT_TRUE(list->SetItemWindow(3, 1, &bar));
    EXPECT_EQ(list->GetItemWindow(3, 1), &bar);
    EXPECT_GT(list->GetTopIndex(), 0) << "row 20 was brought into view at the start";
    list->EnsureVisible(0, FALSE);
    CProgressCtrl stranger;
    stranger.CreateProgress(&d, 1, CRect(0, 0, 5, 5));
    EXPECT_FALSE(list->SetItemWindow(4, 1, &stranger)) << "only the list's own child windows";

    // The bar covers its cell, in screen terms as the user sees both.
    auto expectOverCell = [&](const char* when) {
      CRect cell, shown;
      ASSERT_TRUE(list->GetSubItemRect(3, 1, LVIR_BOUNDS, cell));
      ClientToScreen(list->GetSafeHwnd(), &cell);
      bar.GetWindowRect(&shown);
      EXPECT_EQ(shown, cell) << when;
    };
    expectOverCell("placed");
    list->SetColumnWidth(0, 160);
    expectOverCell("after the first column grew");

    EXPECT_EQ(list->GetTopIndex(), 0);
    ASSERT_TRUE(list->EnsureVisible(list->GetItemCount() - 1, FALSE));
    EXPECT_GT(list->GetTopIndex(), 0);
    CRect last, client;
    list->GetItemRect(39, &last, LVIR_BOUNDS);
    list->GetClientRect(&client);
    EXPECT_LE(last.bottom, client.bottom) << "the last row is wholly in view";
    EXPECT_GE(last.top, 0);
    expectOverCell("scrolled out of view with its row");
    list->EnsureVisible(3, FALSE);
    expectOverCell("scrolled back");
    // The user drags the scroll bar: the bar goes along.
    QTableWidget* table = TableOf("Lists");
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->value() + 2);
    expectOverCell("the user scrolled");

    // Rows inserted above move the bar down with its row; deleting its row lets the bar go.
    list->InsertItem(0, "new first");
    EXPECT_EQ(list->GetItemWindow(4, 1), &bar);
    list->EnsureVisible(0, FALSE);
    CRect cell, shown;
    list->GetSubItemRect(4, 1, LVIR_BOUNDS, cell);
    ClientToScreen(list->GetSafeHwnd(), &cell);
    bar.GetWindowRect(&shown);
    EXPECT_EQ(shown, cell);
    list->DeleteItem(4);
    EXPECT_EQ(list->GetItemWindow(4, 1), nullptr);
    EXPECT_FALSE(bar.IsWindowVisible());
    stranger.DestroyWindow();
  };
  RunDriven(dlg, drive);
  EXPECT_EQ(bar.GetSafeHwnd(), nullptr) << "the bar went with the list";
}

TEST(ListCtrlTest, AListWithoutAFaceKeepsTheSameRows) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateHidden("Hidden"));
  CListCtrl list;
  ASSERT_TRUE(list.Create(LVS_REPORT | LVS_SINGLESEL, CRect(0, 0, 100, 100), &parent, kIdList));
  list.SetExtendedStyle(LVS_EX_CHECKBOXES);
  FillThree(list);
  EXPECT_EQ(list.GetItemText(1, 1), "2024/03/04");
  EXPECT_TRUE(list.SetCheck(2, TRUE));
  EXPECT_TRUE(list.GetCheck(2));
  EXPECT_TRUE(list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED));
  EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
  EXPECT_EQ(list.GetSelectedCount(), 1u) << "one selection in a single-selection list";
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  list.DestroyWindow();
  parent.DestroyWindow();
}

}  // namespace

namespace {

TEST(ListCtrlTest, TheListViewShowsTheFirstColumnAloneWithoutAHeaderAndDetailsBringBackTheColumns) {
  ListHostDlg dlg(LVS_LIST);
  dlg.onInit = [](ListHostDlg& d) { FillThree(d.list); };
  bool ran = false;
  auto drive = [&](CDialog& d) {
    auto* list = d.GetDlgItemAs<CListCtrl>(kIdList);
    ASSERT_NE(list, nullptr);
    QTableWidget* table = TableOf("Lists");
    ASSERT_NE(table, nullptr);
    // Created as a list: the names alone, no header.
    EXPECT_EQ(list->GetView(), LV_VIEW_LIST);
    EXPECT_FALSE(list->IsHeaderShown());
    EXPECT_TRUE(table->horizontalHeader()->isHidden());
    EXPECT_EQ(ShownRows(table), (std::vector<std::string>{"TSE", "OTC", "HK"}));
    // Details: every column under its heading, with the widths it had.
    ASSERT_TRUE(list->SetView(LV_VIEW_DETAILS));
    EXPECT_TRUE(list->IsHeaderShown());
    EXPECT_EQ(ShownRows(table)[0], "TSE\t2024/01/02\ta");
    EXPECT_EQ(table->columnWidth(1), 90);
    EXPECT_EQ(list->GetColumnWidth(0), 80);
    // Back to the list: a column inserted meanwhile stays out of sight too; rows keep their data.
    ASSERT_TRUE(list->SetView(LV_VIEW_LIST));
    list->InsertColumn(3, "More", LVCFMT_LEFT, 50);
    EXPECT_EQ(ShownRows(table)[1], "OTC");
    EXPECT_FALSE(list->IsHeaderShown());
    EXPECT_EQ(list->GetItemData(1), 101u);
    // Views the list does not have are refused and change nothing.
    EXPECT_FALSE(list->SetView(0));
    EXPECT_FALSE(list->SetView(2));
    EXPECT_EQ(list->GetView(), LV_VIEW_LIST);
    ran = true;
  };
  EXPECT_EQ(RunDriven(dlg, drive), IDOK);
  EXPECT_TRUE(ran);
}

}  // namespace

namespace list_colour_test {

// A list that paints the rows whose item data is 1 red on yellow and the others by the parity of their place.
class MarkedRowsList : public CListCtrl {
 protected:
  BOOL GetItemColors(int item, int, COLORREF* text, COLORREF* back) const override {
    const bool marked = GetItemData(item) == 1;
    *text = marked ? RGB(255, 0, 0) : RGB(0, 0, 0);
    *back = marked ? RGB(255, 225, 96) : (item % 2 == 0 ? RGB(255, 255, 255) : RGB(225, 244, 253));
    return TRUE;
  }
};

class MarkedRowsDlg : public CDialog {
 public:
  MarkedRowsDlg() : CDialog(902) {}
  MarkedRowsList list;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("Marked rows").Size(220, 120); }
  BOOL OnInitDialog() override {
    list.Create(LVS_REPORT, CRect(0, 0, 200, 100), this, 1225);
    return TRUE;
  }
};

int ByTextDescending(LPARAM first, LPARAM second, LPARAM list) {
  const auto* l = reinterpret_cast<const CListCtrl*>(list);
  return l->GetItemText(static_cast<int>(second), 0).compare(l->GetItemText(static_cast<int>(first), 0));
}

TEST(ListCtrlTest, ADerivedListsRowColoursAreAskedAgainWhenRowsAreRedrawnOrSorted) {
  MarkedRowsDlg dlg;
  bool ran = false;
  SetModalResponder([&](const ModalRequest&) {
    ran = true;
    MarkedRowsList& list = dlg.list;
    auto* table = wndlayer::WidgetOf(&list)->findChild<QTableWidget*>();
    EXPECT_NE(table, nullptr);
    if (table == nullptr) return IDCANCEL;
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "Value", LVCFMT_RIGHT, 80);
    for (const char* name : {"a", "b", "c"}) list.SetItemText(list.InsertItem(list.GetItemCount(), name), 1, "1");
    auto colours = [&](int row, int column) {
      return std::make_pair(table->item(row, column)->foreground().color(),
                            table->item(row, column)->background().color());
    };
    EXPECT_EQ(colours(1, 1), std::make_pair(QColor(0, 0, 0), QColor(225, 244, 253)));
    // Item data set after the insert shows once the row is drawn again.
    list.SetItemData(0, 1);
    EXPECT_TRUE(list.RedrawItems(0, list.GetItemCount() - 1));
    EXPECT_EQ(colours(0, 0), std::make_pair(QColor(255, 0, 0), QColor(255, 225, 96)));
    EXPECT_EQ(colours(0, 1), colours(0, 0));
    // Sorted, the marked row moves last and the others take the colours of their new places.
    list.SortItemsEx(ByTextDescending, reinterpret_cast<DWORD_PTR>(&list));
    EXPECT_EQ(list.GetItemText(2, 0), "a");
    EXPECT_EQ(colours(2, 0), std::make_pair(QColor(255, 0, 0), QColor(255, 225, 96)));
    EXPECT_EQ(colours(0, 0).second, QColor(255, 255, 255));
    EXPECT_EQ(colours(1, 0).second, QColor(225, 244, 253));
    EXPECT_FALSE(list.RedrawItems(5, 6));
    return IDCANCEL;
  });
  dlg.DoModal();
  SetModalResponder(nullptr);
  EXPECT_TRUE(ran);
}

}  // namespace list_colour_test

// Rows with pictures of a small image list: the first cell shows its row's picture with the strip's mask colour
// left out, a row without one shows none, and the rows grow to the pictures' height.
namespace list_image_test {

TEST(ListCtrlTest, RowsShowThePicturesOfTheirSmallImageList) {
  // A strip of two 20 x 20 pictures, red then blue, each on a mask-grey border.
  const std::string path = (std::filesystem::temp_directory_path() / "list-ctrl-strip.png").string();
  {
    CBitmap strip;
    ASSERT_TRUE(strip.CreateScreenBitmap(40, 20));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&strip);
    dc.FillSolidRect(CRect(0, 0, 40, 20), RGB(192, 192, 192));
    dc.FillSolidRect(CRect(4, 4, 16, 16), RGB(255, 0, 0));
    dc.FillSolidRect(CRect(24, 4, 36, 16), RGB(0, 0, 255));
    dc.SelectObject(static_cast<CBitmap*>(nullptr));
    ASSERT_TRUE(strip.SaveToFile(path));
  }
  CImageList images;
  ASSERT_TRUE(images.Create(path, 20, RGB(192, 192, 192)));
  ListHostDlg dlg;
  dlg.onInit = [](ListHostDlg& d) { d.list.InsertColumn(0, "Name", LVCFMT_LEFT, 160); };
  auto drive = [&](CDialog& d) {
    auto* list = d.GetDlgItemAs<CListCtrl>(kIdList);
    QTableWidget* table = TableOf("Lists");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(list->SetImageList(&images, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list->GetImageList(LVSIL_SMALL), &images);
    list->InsertItem(0, "Blue", 1);
    list->InsertItem(1, "Plain");
    EXPECT_EQ(list->GetItemImage(0), 1);
    EXPECT_EQ(list->GetItemImage(1), -1);
    EXPECT_GE(table->rowHeight(0), 20) << "a row is as high as its picture";
    auto colours = [&](int row) {
      std::set<QRgb> seen;
      const QImage shot = table->viewport()->grab(table->visualItemRect(table->item(row, 0))).toImage();
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) seen.insert(shot.pixel(x, y) & 0xFFFFFF);
      return seen;
    };
    const std::set<QRgb> first = colours(0);
    EXPECT_EQ(first.count(0x0000FF), 1u) << "the blue picture";
    EXPECT_EQ(first.count(0xFF0000), 0u) << "not its neighbour";
    EXPECT_EQ(first.count(0xC0C0C0), 0u) << "the mask colour is left out";
    EXPECT_EQ(colours(1).count(0x0000FF), 0u) << "a row without a picture shows none";
  };
  EXPECT_EQ(RunDriven(dlg, drive), IDOK);
}

TEST(ListCtrlTest, ADetailsViewWithoutColumnHeaderShowsNone) {
  ListHostDlg dlg(LVS_REPORT | LVS_NOCOLUMNHEADER);
  dlg.onInit = [](ListHostDlg& d) { d.list.InsertColumn(0, "Name", LVCFMT_LEFT, 160); };
  auto drive = [&](CDialog& d) {
    auto* list = d.GetDlgItemAs<CListCtrl>(kIdList);
    EXPECT_FALSE(list->IsHeaderShown());
    QTableWidget* table = TableOf("Lists");
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->horizontalHeader()->isVisibleTo(table));
  };
  EXPECT_EQ(RunDriven(dlg, drive), IDOK);
}

}  // namespace list_image_test

// An owner-drawn list: the owner's MeasureItem makes every row's height (asked again when the list measures anew),
// DrawItem draws each whole row in client coordinates with its state, and a derived press handler runs after
// the list's own click.
namespace list_owner_draw_test {

constexpr int kIdOwnerList = 6642;
constexpr COLORREF kRowColours[] = {RGB(255, 0, 0), RGB(0, 0, 255)};
constexpr COLORREF kSelectedColour = RGB(0, 160, 0);

class RowPaintingList : public CListCtrl {
 public:
  int height = 26;
  std::vector<DRAWITEMSTRUCT> drawn;
  int pressedAt = -1;
  bool selectedWhenPressed = false;
  void Remeasure() { MeasureRows(); }

 protected:
  void MeasureItem(LPMEASUREITEMSTRUCT measure) override {
    EXPECT_EQ(measure->CtlType, ODT_LISTVIEW);
    EXPECT_GT(measure->itemHeight, 0u) << "the plain row's height is proposed";
    measure->itemHeight = static_cast<UINT>(height);
  }
  void DrawItem(LPDRAWITEMSTRUCT draw) override {
    drawn.push_back(*draw);
    const COLORREF colour = (draw->itemState & ODS_SELECTED) ? kSelectedColour : kRowColours[draw->itemID % 2];
    draw->pDC->FillSolidRect(draw->rcItem, colour);
  }
  void OnLButtonDown(UINT flags, CPoint point) override {
    CListCtrl::OnLButtonDown(flags, point);
    int subItem = -1;
    pressedAt = SubItemHitTest(point, &subItem);
    selectedWhenPressed = pressedAt >= 0 && (GetItemState(pressedAt, LVIS_SELECTED) & LVIS_SELECTED) != 0;
  }
};

class OwnerListDlg : public CDialog {
 public:
  OwnerListDlg() : CDialog(901) {}
  RowPaintingList list;
  std::vector<UINT> heard;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Owner lists").Size(420, 260);
    tpl.Button(IDOK, "OK", CRect(330, 220, 410, 250));
  }
  BOOL OnInitDialog() override {
    list.Create(LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED, CRect(10, 10, 410, 210), this, kIdOwnerList);
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Colour", LVCFMT_LEFT, 100);
    for (const char* name : {"first", "second"}) list.SetItemText(list.InsertItem(list.GetItemCount(), name), 1, "x");
    return TRUE;
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (static_cast<int>(wParam) != kIdOwnerList) return FALSE;
    heard.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
    *result = 0;
    return TRUE;
  }
};

QRgb CentreOf(QTableWidget* table, int row, int column) {
  const QRect cell = table->visualItemRect(table->item(row, column));
  const QImage shot = table->viewport()->grab(cell).toImage();
  return shot.pixel(shot.width() / 2, shot.height() / 2) & 0xFFFFFF;
}

TEST(ListCtrlTest, AnOwnerDrawnListDrawsItsRowsThroughTheOwnerAtTheOwnersHeight) {
  OwnerListDlg dlg;
  auto drive = [&](CDialog&) {
    RowPaintingList& list = dlg.list;
    QTableWidget* table = TableOf("Owner lists");
    ASSERT_NE(table, nullptr);
    CRect bounds;
    ASSERT_TRUE(list.GetItemRect(1, &bounds, LVIR_BOUNDS));
    EXPECT_EQ(bounds.Height(), 26);
    EXPECT_EQ(table->rowHeight(0), 26);

    // Every cell shows its row as DrawItem drew it, whatever the cell's text.
    EXPECT_EQ(CentreOf(table, 0, 0), 0xFF0000u);
    EXPECT_EQ(CentreOf(table, 1, 1), 0x0000FFu);
    ASSERT_FALSE(list.drawn.empty());
    const DRAWITEMSTRUCT& last = list.drawn.back();
    EXPECT_EQ(last.CtlType, ODT_LISTVIEW);
    EXPECT_EQ(last.CtlID, static_cast<UINT>(kIdOwnerList));
    EXPECT_EQ(last.itemID, 1u);
    EXPECT_EQ(last.rcItem, bounds) << "the whole row in client coordinates";
    EXPECT_EQ(last.itemState & ODS_SELECTED, 0u);

    // The press is the list's message: its default click selects and tells the parent, then the derived
    // handler runs; the row drawn again shows its new state.
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_LABEL, cell));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(1, 1)).center());
    EXPECT_EQ(list.pressedAt, 1);
    EXPECT_TRUE(list.selectedWhenPressed);
    EXPECT_NE(std::find(dlg.heard.begin(), dlg.heard.end(), NM_CLICK), dlg.heard.end());
    EXPECT_EQ(CentreOf(table, 1, 0), 0x00A000u);
    EXPECT_NE(list.drawn.back().itemState & ODS_SELECTED, 0u);

    // Measuring the rows again asks for the height again.
    list.height = 40;
    list.Remeasure();
    ASSERT_TRUE(list.GetItemRect(1, &bounds, LVIR_BOUNDS));
    EXPECT_EQ(bounds.Height(), 40);
  };
  EXPECT_EQ(RunDriven(dlg, drive), IDOK);
}

}  // namespace list_owner_draw_test
