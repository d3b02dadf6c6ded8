/*
 * Drives a list box as a program and as a user would, and checks its rows, selection,
 * notifications and owner drawing. The parent window records the notifications it receives; list
 * subclasses record the rows they are asked to measure or draw. The drawing tests handle pending
 * events, clear the record and then grab the widget, so that what is recorded afterwards comes
 * from that one picture. Row heights are either shared by the whole list or answered row by row,
 * and both the reported rectangles and the drawn ones must agree with them.
 */
#include "platform/ui/ListBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "platform/ui/DC.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {
class ParentWnd : public CWnd {
 public:
  std::vector<std::pair<int, int>> notes;  // (control id, code)

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    // The low word is the control id and the high word the code: a double click (code 2) on
    // control 1225 arrives as 0x000204C9.
    notes.emplace_back(static_cast<int>(wParam & 0xFFFF), static_cast<int>((wParam >> 16) & 0xFFFF));
    return TRUE;
  }
};
}  // namespace

TEST(ListBoxTest, RowsDataSelectionAndNotifications) {
  ParentWnd parent;
  ASSERT_TRUE(parent.Create("Dlg", "dlg", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), nullptr, 0));
  CListBox list;
  ASSERT_TRUE(list.CreateListBox(&parent, 1225, CRect(0, 0, 200, 200)));
  EXPECT_EQ(list.AddString("b"), 0);
  EXPECT_EQ(list.InsertString(0, "a"), 0);
  EXPECT_EQ(list.AddString("c"), 2);
  EXPECT_EQ(list.SetItemData(2, 335), 0);
  EXPECT_EQ(list.GetItemData(2), 335u);
  // Three rows exist, so index 3 is one past the end and is refused.
  EXPECT_EQ(list.SetItemData(3, 1), LB_ERR);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  EXPECT_EQ(list.SetCurSel(1), 1);
  // The rows become first, a, b, c, which moves the selected b from index 1 to 2.
  EXPECT_EQ(list.InsertString(0, "first"), 0);
  EXPECT_EQ(list.GetCurSel(), 2) << "the selection follows its row";
  // The result is the number of rows left, and deleting the selected row leaves no selection
  // rather than passing it to a neighbour.
  EXPECT_EQ(list.DeleteString(2), 3);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  EXPECT_EQ(list.GetText(2), "c");
  EXPECT_TRUE(list.SelectAsUser(1));
  EXPECT_TRUE(list.DoubleClickAsUser(2));
  EXPECT_FALSE(list.SelectAsUser(7));
  // The exact list also shows that SetCurSel, inserting and deleting notify nobody, that the
  // refused row 7 sends nothing, and that a double click adds no selection change of its own.
  EXPECT_EQ(parent.notes, (std::vector<std::pair<int, int>>{{1225, LBN_SELCHANGE}, {1225, LBN_DBLCLK}}));
  list.ResetContent();
  EXPECT_EQ(list.GetCount(), 0);
  list.DestroyWindow();
  parent.DestroyWindow();
}

namespace {

constexpr UINT kOwnerListId = 1225;
constexpr int kOwnerRowHeight = 19;
// The test counts this colour in the grabbed picture, so it must not occur in anything else the
// list paints.
constexpr COLORREF kOwnerRowMark = RGB(250, 0, 250);

// Notes the rows it is asked to draw and fills each with one colour.
class NotingList : public CListBox {
 public:
  struct Drawn {
    UINT item;
    UINT type;
    UINT id;
    DWORD_PTR data;
    CRect rect;
  };
  std::vector<Drawn> drawn;

 protected:
  void DrawItem(LPDRAWITEMSTRUCT draw) override {
    // The fields are copied into the record, which the test reads after the drawing call has
    // returned.
    drawn.push_back({draw->itemID, draw->CtlType, draw->CtlID, draw->itemData, draw->rcItem});
    draw->pDC->FillSolidRect(draw->rcItem, kOwnerRowMark);
  }
};

}  // namespace

TEST(ListBoxTest, AnOwnerDrawnListHasItsRowsDrawnByItsOwnerAllOfOneHeight) {
  CWnd parent;
  ASSERT_TRUE(parent.Create("OwnerHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
  NotingList list;
  ASSERT_TRUE(list.CreateListBox(&parent, kOwnerListId, CRect(0, 0, 200, 200), LBS_OWNERDRAWFIXED));
  EXPECT_EQ(list.SetItemHeight(0, kOwnerRowHeight), 0) << "the height of every row, the list still empty";
  // A height of zero is refused and leaves the 19 set before in force, as the later checks show.
  EXPECT_EQ(list.SetItemHeight(0, 0), LB_ERR);
  for (int row = 0; row < 3; ++row) {
    list.AddString(std::to_string(row));
    list.SetItemData(row, static_cast<UINT_PTR>(100 + row));
  }
  EXPECT_EQ(list.GetItemHeight(2), kOwnerRowHeight) << "a row added later takes it";
  QWidget* face = wndlayer::WidgetOf(&list);
  ASSERT_NE(face, nullptr);
  QCoreApplication::processEvents();
  // Showing the window may already have drawn rows; without this they would be counted along with
  // the grab's three.
  list.drawn.clear();
  const QImage picture = face->grab().toImage();
  ASSERT_EQ(list.drawn.size(), 3u);
  for (size_t row = 0; row < list.drawn.size(); ++row) {
    const NotingList::Drawn& d = list.drawn[row];
    EXPECT_EQ(d.item, row);
    EXPECT_EQ(d.type, ODT_LISTBOX);
    EXPECT_EQ(d.id, kOwnerListId);
    EXPECT_EQ(d.data, 100 + row) << "the row's item data";
    EXPECT_EQ(d.rect.Height(), kOwnerRowHeight);
    EXPECT_EQ(d.rect.top, static_cast<int>(row) * kOwnerRowHeight) << "rows one under the other from the top";
  }
  int marked = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      marked += RGB(c.red(), c.green(), c.blue()) == kOwnerRowMark ? 1 : 0;
    }
  // Three rows of 19 pixels give 57 full lines of the mark colour, so a gap, an overlap or a row
  // drawn but not shown changes the count.
  EXPECT_EQ(marked, 3 * kOwnerRowHeight * list.drawn.front().rect.Width()) << "the owner's picture on screen";
  list.DestroyWindow();
  parent.DestroyWindow();
}

namespace {

// Answers each row's height as its owner would: a mode's entry with a picture taller than a plain one.
class MeasuringList : public NotingList {
 public:
  std::vector<UINT> measured;

 protected:
  void MeasureItem(LPMEASUREITEMSTRUCT measure) override {
    measured.push_back(measure->itemID);
    EXPECT_EQ(measure->CtlType, ODT_LISTBOX);
    EXPECT_EQ(measure->CtlID, kOwnerListId);
    EXPECT_GT(measure->itemHeight, 0u) << "the default height on the way in";
    // Even rows answer 40 and odd rows 18, so a list that applied one height to all rows would
    // fail.
    measure->itemHeight = measure->itemID % 2 == 0 ? 40 : 18;
  }
};

}  // namespace

TEST(ListBoxTest, AVariableOwnerDrawnListGivesEveryRowTheHeightItsOwnerAnswers) {
  CWnd parent;
  ASSERT_TRUE(parent.Create("OwnerHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
  MeasuringList list;
  ASSERT_TRUE(list.CreateListBox(&parent, kOwnerListId, CRect(0, 0, 200, 250), LBS_OWNERDRAWVARIABLE));
  for (int row = 0; row < 4; ++row) list.AddString(std::to_string(row));
  EXPECT_EQ(list.measured, (std::vector<UINT>{0, 1, 2, 3})) << "each row asked once as it is added";
  // Row 3 had answered 18; the explicit height replaces that answer for this row alone.
  EXPECT_EQ(list.SetItemHeight(3, 25), 0) << "one row's height, the others kept";
  const struct {
    int row;
    int height;
    int top;
  } rows[] = {{0, 40, 0}, {1, 18, 40}, {2, 40, 58}, {3, 25, 98}};
  QCoreApplication::processEvents();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    EXPECT_EQ(list.GetItemHeight(row.row), row.height);
    CRect rect;
    ASSERT_TRUE(list.GetItemRect(row.row, &rect));
    EXPECT_EQ(rect.Height(), row.height);
    EXPECT_EQ(rect.top, row.top) << "rows one under the other";
  }
  EXPECT_EQ(list.GetItemHeight(4), LB_ERR);
  QWidget* face = wndlayer::WidgetOf(&list);
  ASSERT_NE(face, nullptr);
  list.drawn.clear();
  face->grab();
  // Must stop the test on a mismatch, since the loop below indexes the record by row.
  ASSERT_EQ(list.drawn.size(), 4u);
  for (const auto& row : rows) EXPECT_EQ(list.drawn[static_cast<size_t>(row.row)].rect.Height(), row.height) << row.row;
  list.DestroyWindow();
  parent.DestroyWindow();
}
