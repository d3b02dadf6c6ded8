// The tree control and the spin box of the dialogs, and the dialogs' small buttons: items and their order,
// branches in display order, deletions that take everything under them, what a click on the label selects and
// what the parent hears of it, label editing with the parent's answer, a spin box that keeps to its range, and
// the icon and drop-down buttons.
#include "platform/ui/TreeCtrl.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <functional>
#include <QLineEdit>
#include <QTest>

#include "platform/ui/Bitmap.h"
#include "platform/ui/CoolBtn.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Font.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"

namespace {

// A parent that records the tree's notifications and answers label edits as told.
class TreeHostWnd : public CWnd {
 public:
  // Notification codes in order of arrival. Tests clear this just before an action and then
  // compare the whole list, so an extra or misplaced notification fails as surely as a lacking
  // one.
  std::vector<UINT> codes;
  std::vector<std::string> edits;  // "<cancel>" for a cancelled edit
  // The two answers have opposite senses: a nonzero result accepts an edited label, but a nonzero
  // result to TVN_SELCHANGING refuses the selection. The defaults let both go through.
  BOOL acceptEdit = TRUE;
  BOOL refuseSelection = FALSE;
  std::vector<int> clicked;
  // The spin box whose changes are recorded, with the number it held when each change was told.
  CKVSpinBox* spin = nullptr;
  // Filled from inside OnCommand, so each entry is what the box held at the moment of the
  // notification and not what it held afterwards.
  std::vector<int> spinChanges;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    // Recorded before the answer is chosen, so a selection the host refuses still leaves its
    // TVN_SELCHANGING in the list.
    codes.push_back(hdr->code);
    if (hdr->code == CTreeCtrl::TVN_SELCHANGING) {
      *result = refuseSelection;
      return TRUE;
    }
    if (hdr->code == CTreeCtrl::TVN_ENDLABELEDIT) {
      auto* info = reinterpret_cast<CTreeCtrl::NMTVDISPINFO*>(lParam);
      // pszText points to a string object here, hence the dereference. Null means the edit was
      // cancelled, which keeps a cancelled edit apart from one that ended with an empty label.
      edits.push_back(info->item.pszText == nullptr ? "<cancel>" : *info->item.pszText);
      *result = acceptEdit;
    }
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    // The high word of wParam holds the notification code and the low word the control's id, so
    // one handler serves the buttons and the spin box.
    if (HIWORD(wParam) == BN_CLICKED) clicked.push_back(LOWORD(wParam));
    if (HIWORD(wParam) == EN_CHANGE && spin != nullptr && LOWORD(wParam) == spin->GetDlgCtrlID())
      spinChanges.push_back(spin->GetPos());
    return TRUE;
  }
};

// A tree that handles a double click itself instead of telling the parent.
class SelfClickTree : public CTreeCtrl {
 public:
  std::vector<HTREEITEM> doubleClicked;

 protected:
  void OnDoubleClicked(HTREEITEM item, UINT where, CPoint) override {
    // A double click below the rows arrives with a null item. TVHT_ONITEM is tested as a mask, so
    // a hit on one of the parts it covers is enough. The base handler is not called, which is why
    // the parent gets no NM_DBLCLK.
    if (item != nullptr && (where & TVHT_ONITEM)) doubleClicked.push_back(item);
  }
};

// Gives each test a fresh host window with an empty tree in it. The host is declared before the
// tree, so the tree object is destroyed first, in the same order as TearDown destroys the windows.
class TreeCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Message boxes are to be answered by a responder during these tests. The spin box tests
    // install one with ResponderScope before they make a check that may open a box.
    SetModalResponderRequired(true);
    ASSERT_TRUE(host.CreateEx(0, "TreeHostWnd", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), nullptr, 0));
    // TVS_EDITLABELS is what allows EditLabel to open an edit box on an item. The label tests
    // depend on it.
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | CTreeCtrl::TVS_EDITLABELS, CRect(0, 0, 280, 280), &host, 1315));
  }
  void TearDown() override {
    tree.DestroyWindow();
    host.DestroyWindow();
    SetModalResponderRequired(false);
  }
  TreeHostWnd host;
  CTreeCtrl tree;
};

TEST_F(TreeCtrlTest, ItemsKeepTheirOrderAndFamily) {
  HTREEITEM b = tree.InsertItem("b");
  // The insertion order is b, a, c, but the places asked for give a, c, b: a goes to the front,
  // then c goes directly behind a and so before b.
  HTREEITEM a = tree.InsertItem("a", CTreeCtrl::TVI_ROOT, CTreeCtrl::TVI_FIRST);
  HTREEITEM c = tree.InsertItem("c", CTreeCtrl::TVI_ROOT, a);  // after a
  HTREEITEM child = tree.InsertItem("child", b);
  tree.SetItemData(child, 42);
  EXPECT_EQ(tree.GetRootItem(), a);
  EXPECT_EQ(tree.GetNextSiblingItem(a), c);
  EXPECT_EQ(tree.GetNextSiblingItem(c), b);
  EXPECT_EQ(tree.GetPrevSiblingItem(b), c);
  EXPECT_EQ(tree.GetNextSiblingItem(b), nullptr);
  EXPECT_EQ(tree.GetChildItem(b), child);
  EXPECT_EQ(tree.GetParentItem(child), b);
  EXPECT_TRUE(tree.ItemHasChildren(b));
  EXPECT_FALSE(tree.ItemHasChildren(child));
  EXPECT_EQ(tree.GetItemData(child), 42u);
  EXPECT_EQ(tree.GetCount(), 4u);
  // The child sits in a branch that has not been opened, so selecting it has to open b. It also
  // puts the selection inside the branch that is deleted next.
  ASSERT_TRUE(tree.SelectItem(child));
  EXPECT_TRUE(tree.IsExpanded(b)) << "selecting an item shows it";
  // Deleting a branch takes its children and the selection in it along.
  ASSERT_TRUE(tree.DeleteItem(b));
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(tree.GetCount(), 2u);
  EXPECT_FALSE(tree.SetItemText(child, "gone")) << "a deleted item's handle is refused";
}

TEST_F(TreeCtrlTest, BranchesShowInDisplayOrderAndDeletionsTakeWhatIsUnderThem) {
  HTREEITEM folder = tree.InsertItem("folder");
  HTREEITEM a = tree.InsertItem("a", folder);
  HTREEITEM c = tree.InsertItem("c", folder);
  // c is already in the folder when b is inserted after a, so b has to push in between them and
  // the folder reads a, b, c.
  HTREEITEM b = tree.InsertItem("b", folder, a);
  HTREEITEM top = tree.InsertItem("top");
  tree.SetItemData(b, 42);
  EXPECT_EQ(tree.GetCount(), 5u);
  std::vector<std::string> order;
  // The walk goes down into a branch before going on to its next sibling, and a null result ends
  // it. The folder has not been opened yet, so the walk follows the items and not the visible
  // rows.
  for (HTREEITEM at = tree.GetRootItem(); at != nullptr; at = tree.GetNextItemInOrder(at))
    order.push_back(tree.GetItemText(at));
  EXPECT_EQ(order, (std::vector<std::string>{"folder", "a", "b", "c", "top"})) << "closed branches count too";
  EXPECT_EQ(tree.GetNextItemInOrder(nullptr), nullptr);
  EXPECT_TRUE(tree.ItemHasChildren(folder));
  EXPECT_FALSE(tree.ItemHasChildren(b));
  EXPECT_EQ(tree.GetParentItem(c), folder);
  EXPECT_EQ(tree.GetParentItem(top), nullptr);
  EXPECT_EQ(tree.GetItemData(b), 42u);

  // The window shows the items in their places: an opened branch's rows come one under another.
  ASSERT_TRUE(tree.Expand(folder, CTreeCtrl::TVE_EXPAND));
  std::vector<CRect> rows;
  // TRUE asks for the label's rectangle instead of the full row's, which is what makes the left
  // edges below comparable as indents. The list is in display order, so rows[0] is the folder,
  // rows[2] is b and rows[4] is top.
  for (HTREEITEM item : {folder, a, b, c, top}) {
    CRect row;
    ASSERT_TRUE(tree.GetItemRect(item, &row, TRUE)) << tree.GetItemText(item);
    if (!rows.empty()) { EXPECT_GT(row.top, rows.back().top) << tree.GetItemText(item); }
    rows.push_back(row);
  }
  EXPECT_GT(rows[1].left, rows[0].left) << "a branch's items are indented";
  EXPECT_EQ(tree.HitTest(CPoint(rows[2].left + 2, rows[2].top + 2)), b);

  EXPECT_TRUE(tree.SelectItem(c));
  EXPECT_EQ(host.codes, (std::vector<UINT>{CTreeCtrl::TVN_SELCHANGING, CTreeCtrl::TVN_SELCHANGED}));
  host.codes.clear();
  EXPECT_TRUE(tree.SelectItem(c));
  EXPECT_TRUE(host.codes.empty()) << "selecting the selected item tells nobody";
  // b and then top are both unselected when pressed, so each action brings the question, the
  // change and last the click. A double click made this way reports NM_DBLCLK with no NM_CLICK
  // before it.
  EXPECT_TRUE(tree.ClickItemAsUser(b));
  EXPECT_TRUE(tree.DoubleClickItemAsUser(top));
  EXPECT_EQ(host.codes, (std::vector<UINT>{CTreeCtrl::TVN_SELCHANGING, CTreeCtrl::TVN_SELCHANGED, NM_CLICK, CTreeCtrl::TVN_SELCHANGING, CTreeCtrl::TVN_SELCHANGED, NM_DBLCLK}));
  EXPECT_EQ(tree.GetSelectedItem(), top);

  // Moves the selection from top into the folder, so that deleting the folder has a selection to
  // take along. Of the five items four go, and only top is left.
  tree.SelectItem(a);
  EXPECT_TRUE(tree.DeleteItem(folder));
  EXPECT_EQ(tree.GetSelectedItem(), nullptr) << "the selection goes with its branch";
  EXPECT_FALSE(tree.DeleteItem(b)) << "a handle of a deleted item finds nothing";
  EXPECT_EQ(tree.GetItemText(a), "");
  EXPECT_EQ(tree.GetNextItemInOrder(a), nullptr);
  EXPECT_EQ(tree.GetCount(), 1u);
  // The old place of a is one row below the folder's. With top now in the first row, nothing has
  // moved into that place.
  EXPECT_EQ(tree.HitTest(CPoint(rows[1].left + 2, rows[1].top + 2)), nullptr) << "the deleted rows leave the window";
  CRect row;
  ASSERT_TRUE(tree.GetItemRect(top, &row, TRUE));
  EXPECT_EQ(row.top, rows[0].top) << "the remaining item moves up";
  tree.DeleteAllItems();
  EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(TreeCtrlTest, ADerivedTreeHandlesTheDoubleClickItself) {
  SelfClickTree own;
  ASSERT_TRUE(own.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &host, 1316));
  HTREEITEM item = own.InsertItem("item");
  EXPECT_TRUE(own.DoubleClickItemAsUser(item));
  EXPECT_TRUE(own.DoubleClickAsUser(CPoint(5, 150)));  // below the rows: no item
  // The click at (5, 150) does reach the override, but with no item, so only the first double
  // click is recorded. That first one also selected the item, which accounts for the two codes the
  // parent hears.
  EXPECT_EQ(own.doubleClicked, std::vector<HTREEITEM>{item});
  EXPECT_EQ(host.codes, (std::vector<UINT>{CTreeCtrl::TVN_SELCHANGING, CTreeCtrl::TVN_SELCHANGED})) << "the parent hears the selection only";
  own.DestroyWindow();
}

TEST_F(TreeCtrlTest, ClicksSelectOnlyOnTheLabelAndTellTheParent) {
  HTREEITEM first = tree.InsertItem("first");
  HTREEITEM second = tree.InsertItem("second");
  CRect label;
  ASSERT_TRUE(tree.GetItemRect(second, &label, TRUE));
  // Points are worked out from the label of the second row, so they follow the font and row
  // height. Each row gives the part of the tree the point must hit and the item that must be
  // selected after the click.
  const struct {
    CPoint point;
    HTREEITEM selected;
    UINT where;
  } rows[] = {
      {CPoint(label.left + 2, label.top + 3), second, CTreeCtrl::TVHT_ONITEMLABEL},
      {CPoint(label.right + 40, label.top + 3), second, CTreeCtrl::TVHT_ONITEMRIGHT},  // beside the label: no change
      {CPoint(5, label.top - 10), first, CTreeCtrl::TVHT_ONITEMINDENT},                // the indent of the first row
      {CPoint(label.left + 2, 250), first, CTreeCtrl::TVHT_NOWHERE},                   // below the rows
  };
  for (const auto& row : rows) {
    UINT where = 0;
    tree.HitTest(row.point, &where);
    EXPECT_EQ(where, row.where);
    host.codes.clear();
    // The first two cases run on from each other: the label click selects second, and the click
    // beside the label must leave it so. The last two start from first, so a click that wrongly
    // selected second or cleared the selection would show.
    if (row.selected == first) tree.SelectItem(first);
    tree.ClickAsUser(row.point);
    EXPECT_EQ(tree.GetSelectedItem(), row.selected);
    // The parent is told of the click even where it selects nothing, including the one below the
    // rows, and after the selection codes if there are some.
    EXPECT_EQ(host.codes.back(), NM_CLICK);
  }
  host.codes.clear();
  // The loop leaves first selected, so this double click on second also changes the selection and
  // its two codes come before NM_DBLCLK.
  tree.DoubleClickItemAsUser(second);
  EXPECT_EQ(host.codes, (std::vector<UINT>{CTreeCtrl::TVN_SELCHANGING, CTreeCtrl::TVN_SELCHANGED, NM_DBLCLK}));
}

TEST_F(TreeCtrlTest, LabelEditsEndWithTheParentsAnswer) {
  HTREEITEM item = tree.InsertItem("Index");
  // The rows build on each other. "Home" is accepted and replaces "Index"; "Refused" reaches the
  // parent but the label stays "Home"; the cancelled edit sends no text and also leaves "Home".
  const struct {
    BOOL cancel;
    BOOL accept;
    const char* typed;
    const char* heard;
    const char* after;
  } rows[] = {
      {FALSE, TRUE, "Home", "Home", "Home"},
      {FALSE, FALSE, "Refused", "Refused", "Home"},
      {TRUE, TRUE, "Cancelled", "<cancel>", "Home"},
  };
  for (const auto& row : rows) {
    CEdit* edit = tree.EditLabel(item);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetText(), tree.GetItemText(item));
    edit->SetText(row.typed);
    host.acceptEdit = row.accept;
    ASSERT_TRUE(tree.EndEditLabelNow(row.cancel));
    EXPECT_EQ(host.edits.back(), row.heard);
    EXPECT_EQ(tree.GetItemText(item), row.after);
    EXPECT_EQ(tree.GetEditControl(), nullptr);
  }
}

// Enter and Escape pressed in the label's edit box end the edit there.
TEST_F(TreeCtrlTest, EnterTakesAndEscapeDropsTheEditedLabel) {
  HTREEITEM item = tree.InsertItem("Index");
  host.ShowWindow(SW_SHOW);
  const struct {
    Qt::Key key;
    const char* heard;
    const char* after;
  } rows[] = {{Qt::Key_Escape, "<cancel>", "Index"}, {Qt::Key_Return, "Typed", "Typed"}};
  for (const auto& row : rows) {
    ASSERT_NE(tree.EditLabel(item), nullptr);
    // The keys have to go to the Qt line edit inside the tree's widget, because this test is about
    // the key handling that EndEditLabelNow passes by.
    auto* box = wndlayer::WidgetOf(&tree)->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    // The box opens holding the current label. Selecting it makes the typed text replace "Index"
    // instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, "Typed");
    QTest::keyClick(box, row.key);
    // Waits with the event loop running, so the edit may end in the key press itself or shortly
    // after it. The checks below need it finished.
    EXPECT_TRUE(SpinUntil([&] { return tree.GetEditControl() == nullptr; }));
    ASSERT_FALSE(host.edits.empty());
    EXPECT_EQ(host.edits.back(), row.heard);
    EXPECT_EQ(tree.GetItemText(item), row.after);
  }
}

TEST_F(TreeCtrlTest, IconButtonsClickOnlyWhileEnabledAndTheDropDownShowsItsMenuBelow) {
  CKVIconButton button;
  ASSERT_TRUE(button.Create("up", WS_CHILD | WS_VISIBLE, CRect(0, 0, 24, 24), &host, 1101));
  CCoolBtn view;
  ASSERT_TRUE(view.Create("", WS_CHILD | WS_VISIBLE, CRect(30, 10, 66, 34), &host, 1108));
  host.ShowWindow(SW_SHOW);
  EXPECT_TRUE(button.ClickAsUser());
  button.EnableWindow(FALSE);
  EXPECT_FALSE(button.ClickAsUser());
  EXPECT_TRUE(view.ClickAsUser());
  // 1101 appears once although it was clicked twice: the second click came while the button was
  // disabled and was refused without a notification.
  EXPECT_EQ(host.clicked, (std::vector<int>{1101, 1108}));

  view.AddMenuItem(10000, "icons");
  view.AddMenuItem(10001, "details");
  view.CheckMenuItem(10001, TRUE);
  // The button is 36 wide, from 30 to 66, and the points are in its own coordinates. So x = 35 is
  // its last column, in the drop-down part, and x = 20 lies in the main part.
  EXPECT_TRUE(view.HitMenuBtn(CPoint(35, 5)));
  EXPECT_FALSE(view.HitMenuBtn(CPoint(20, 5)));
  std::vector<UINT> checked;
  // The responder takes the place of a user at the popup menu: it sees the menu about to be shown
  // and returns the chosen command. It is shared by all menus and refers to a local list, so the
  // previous one is put back straight after the call.
  CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      if (menu.GetMenuState(i, MF_BYPOSITION) & MF_CHECKED) checked.push_back(menu.GetMenuItemID(i));
    return 10000;
  });
  // The result is the responder's choice, 10000, and not the checked item 10001.
  EXPECT_EQ(view.TrackMenu(), 10000u);
  CMenu::SetTrackResponder(previous);
  EXPECT_EQ(checked, std::vector<UINT>{10001});
  CRect window;
  view.GetWindowRect(&window);
  EXPECT_EQ(CMenu::GetLastTrackPoint(), CPoint(window.left, window.bottom));
  button.DestroyWindow();
  view.DestroyWindow();
}

TEST_F(TreeCtrlTest, SpinBoxKeepsItsRangeAndChecksTheTypedNumber) {
  CKVSpinBox spin;
  ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24), &host, 1122));
  spin.SetRange(500, 999);
  // A number set from code is pulled to the nearest end: 1200 becomes 999, and one step down then
  // gives 998.
  spin.SetPos(1200);
  EXPECT_EQ(spin.GetPos(), 999);
  spin.StepAsUser(-1);
  EXPECT_EQ(spin.GetPos(), 998);
  // Typed text is not pulled into the range; it stays as typed for CheckRange to judge. 499 and
  // 1000 lie one outside each end, spaces around a number are allowed, and "5x" and an empty box
  // fail like a number out of range.
  const struct {
    const char* typed;
    bool inRange;
  } rows[] = {{"500", true}, {" 999 ", true}, {"499", false}, {"1000", false}, {"5x", false}, {"", false}};
  for (const auto& row : rows) {
    spin.TypeAsUser(row.typed);
    int boxes = 0;
    std::string said;
    // Counts the boxes and answers each with OK. The scope is made after the two locals its
    // function writes to, so it ends before they do, once per turn of the loop.
    ResponderScope scope([&](const ModalRequest& request) {
      ++boxes;
      said = request.text;
      return IDOK;
    });
    EXPECT_EQ(spin.CheckRange() != FALSE, row.inRange) << row.typed;
    EXPECT_EQ(boxes, row.inRange ? 0 : 1) << row.typed;
    if (!row.inRange) {
      EXPECT_NE(said.find("500"), std::string::npos);
    }
  }
  spin.DestroyWindow();
}

TEST_F(TreeCtrlTest, SpinBoxOwnRangeSwitchChoosesTheRangeADialogsCheckHoldsItTo) {
  CKVSpinBox spin;
  ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24), &host, 1124));
  spin.SetRange(1, 360);
  // The dialog's fixed ends are 1 to 90; the box's own range 1 to 360.
  const struct {
    // own picks which range counts: TRUE the box's 1 to 360, FALSE the 1 to 90 passed to
    // CheckRange. So "200" passes with TRUE and fails with FALSE, and the message must name the
    // upper end of the range that was used.
    BOOL own;
    const char* typed;
    bool passes;
    const char* rangeSaid;  // the upper end the message names
  } rows[] = {{TRUE, "200", true, ""},   {FALSE, "200", false, "90"}, {TRUE, "361", false, "360"},
              {FALSE, "90", true, ""},   {FALSE, "0", false, "90"},   {TRUE, "0", false, "360"},
              {TRUE, "x", false, "360"}};
  for (const auto& row : rows) {
    spin.SetUseInnerMinMax(row.own);
    spin.TypeAsUser(row.typed);
    int boxes = 0;
    std::string said;
    ResponderScope scope([&](const ModalRequest& request) {
      ++boxes;
      said = request.text;
      return IDOK;
    });
    EXPECT_EQ(spin.CheckRange(1, 90) != FALSE, row.passes) << row.own << " " << row.typed;
    EXPECT_EQ(boxes, row.passes ? 0 : 1) << row.own << " " << row.typed;
    if (!row.passes) { EXPECT_NE(said.find(row.rangeSaid), std::string::npos) << said; }
  }
  spin.DestroyWindow();
}

TEST_F(TreeCtrlTest, SpinBoxKeepsToItsRangeAndTellsTheParentOfTheUsersChanges) {
  CKVSpinBox spin;
  ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24), &host, 1123));
  host.spin = &spin;
  spin.SetRange(5, 120);
  const struct {
    int set;
    int kept;
  } rows[] = {{30, 30}, {4, 5}, {121, 120}, {-7, 5}};
  // The host is already listening during these calls, so the empty list after the loop shows that
  // even a corrected number such as 121 to 120 is not reported when code sets it.
  for (const auto& row : rows) {
    spin.SetPos(row.set);
    EXPECT_EQ(spin.GetPos(), row.kept) << row.set;
  }
  EXPECT_TRUE(host.spinChanges.empty()) << "a value from code tells nobody";
  EXPECT_TRUE(spin.SetPosAsUser(77));
  EXPECT_EQ(spin.GetPos(), 77);
  // A user's number is corrected before the parent hears of it: 500 is reported as 120. Typing
  // "60" reports 60, and the step up from there reports 61.
  EXPECT_TRUE(spin.SetPosAsUser(500));
  spin.TypeAsUser("60");
  EXPECT_TRUE(spin.StepAsUser(1));
  EXPECT_EQ(host.spinChanges, (std::vector<int>{77, 120, 60, 61})) << "each change told once, with its number";
  spin.EnableWindow(FALSE);
  EXPECT_FALSE(spin.SetPosAsUser(9));
  EXPECT_EQ(spin.GetPos(), 61) << "a disabled box takes no user's number";
  spin.EnableWindow(TRUE);
  // Ends given the wrong way round are put in order, so the range is 90 to 100. The box held 61,
  // which is now too low and moves up to 90.
  spin.SetRange(100, 90);
  EXPECT_EQ(spin.GetLower(), 90);
  EXPECT_EQ(spin.GetUpper(), 100);
  EXPECT_EQ(spin.GetPos(), 90) << "the value follows a new range";
  // The host outlives this local box and would otherwise be left with a pointer to it.
  host.spin = nullptr;
  spin.DestroyWindow();
}

TEST_F(TreeCtrlTest, SpinBoxWithDecimalsShowsAndReadsItsIntegerForm) {
  CKVSpinBox spin;
  ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 24), &host, 1124));
  // The range is kept in the integer form. With two decimals 1 to 1000 stands for 0.01 to 10.00,
  // so the position 200 is shown as "2.00" without its value changing.
  spin.SetRange(1, 1000);
  spin.SetPos(200);
  spin.SetDecimals(2);
  EXPECT_EQ(spin.GetEdit()->GetText(), "2.00") << "the shown number follows the precision";
  // Reading scales to hundredths: "2.5" gives 250 and "3" gives 300. "1.234" has more digits than
  // the two decimals allow. "-0.50" is valid as -50 although it is below the range, since GetPos
  // only reads the number and CheckRange judges it.
  const struct {
    const char* typed;
    bool valid;
    int pos;
  } rows[] = {{"2.5", true, 250}, {"0.07", true, 7}, {"3", true, 300}, {" 10.00 ", true, 1000},
              {"1.234", false, 0}, {"1.x", false, 0}, {".", false, 0},      {"-0.50", true, -50}};
  for (const auto& row : rows) {
    spin.TypeAsUser(row.typed);
    BOOL valid = FALSE;
    const int pos = spin.GetPos(&valid);
    EXPECT_EQ(valid != FALSE, row.valid) << row.typed;
    // The position is compared only for valid text; the 0 in the invalid rows is a filler and not
    // an expected result.
    if (row.valid) { EXPECT_EQ(pos, row.pos) << row.typed; }
  }
  // Reads as 1001, one above the upper end of 1000. The message has to name both ends in the form
  // the user types, 0.01 and 10.00, and not as 1 and 1000.
  spin.TypeAsUser("10.01");
  std::string said;
  {
    ResponderScope scope([&](const ModalRequest& request) {
      said = request.text;
      return IDOK;
    });
    EXPECT_FALSE(spin.CheckRange());
  }
  EXPECT_NE(said.find("0.01"), std::string::npos) << said;
  EXPECT_NE(said.find("10.00"), std::string::npos) << said;
  spin.SetDecimals(0);
  spin.TypeAsUser("2.5");
  // Starts as TRUE so that the check below can only pass if GetPos itself writes FALSE.
  BOOL valid = TRUE;
  spin.GetPos(&valid);
  EXPECT_FALSE(valid) << "whole numbers only without decimals";
  spin.DestroyWindow();
}

TEST(ImageListTest, CutsTheStripIntoImagesAndDrawsWithoutTheMaskColour) {
  CImageList images;
  // A file that does not exist makes Create fail, and the same list can still be created from a
  // good file afterwards.
  EXPECT_FALSE(images.Create(std::string(VK_RES_DIR) + "/bitmaps/none.png", 16, RGB(192, 192, 192)));
  ASSERT_TRUE(images.Create(std::string(VK_RES_DIR) + "/bitmaps/51.png", 16, RGB(192, 192, 192)));
  EXPECT_EQ(images.GetImageCount(), 5);
  EXPECT_EQ(images.GetImageSize(), CSize(16, 16));
  CDC dc;
  CBitmap bitmap;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 40, 20));
  dc.SelectObject(&bitmap);
  // A colour of its own fills the bitmap first, so a pixel the image left alone can be told from
  // one it drew.
  dc.FillSolidRect(CRect(0, 0, 40, 20), RGB(1, 2, 3));
  // The five images are numbered 0 to 4, so 5 is the first index refused.
  EXPECT_FALSE(images.Draw(&dc, 5, CPoint(0, 0)));
  ASSERT_TRUE(images.Draw(&dc, 0, CPoint(2, 2)));
  int background = 0;
  int drawn = 0;
  // The image put at (2, 2) covers 2 to 17 both ways, and each of its pixels is counted as
  // background or drawn. Both counts must be above zero: a see-through part and a visible part.
  // Column 20, checked last, lies outside and must still be background.
  for (int y = 2; y < 18; ++y)
    for (int x = 2; x < 18; ++x) {
      const COLORREF c = dc.GetPixel(x, y);
      EXPECT_NE(c, RGB(192, 192, 192)) << "the mask colour is never drawn";
      (c == RGB(1, 2, 3) ? background : drawn)++;
    }
  EXPECT_GT(background, 0);
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(dc.GetPixel(20, 10), RGB(1, 2, 3)) << "one image wide only";
}

TEST_F(TreeCtrlTest, RowsFollowTheItemHeightAndLabelsTheFont) {
  HTREEITEM first = tree.InsertItem("自選股");
  HTREEITEM second = tree.InsertItem("類股");
  struct HeightCase {
    int set;
    int height;  // the rows' height afterwards
  };
  // The height carries over from case to case: -4 is refused and leaves the 30 set just before it,
  // so the order of the cases matters.
  const HeightCase heights[] = {{0, 18}, {30, 30}, {-4, 30}, {12, 12}};
  for (const HeightCase& c : heights) {
    SCOPED_TRACE(c.set);
    tree.SetItemHeight(c.set);
    EXPECT_EQ(tree.GetItemHeight(), c.height);
    CRect row;
    ASSERT_TRUE(tree.GetItemRect(second, &row, FALSE));
    // The first row begins at 0, so the second begins one row height down. At a height of 30 the
    // points tested are y = 45 in the second row and y = 15 in the first.
    EXPECT_EQ(row.top, c.height);
    EXPECT_EQ(row.Height(), c.height);
    EXPECT_EQ(tree.HitTest(CPoint(60, c.height + c.height / 2)), second);
    EXPECT_EQ(tree.HitTest(CPoint(60, c.height / 2)), first);
  }
  // A larger font makes the label (where a press selects) wider.
  CRect plain;
  ASSERT_TRUE(tree.GetItemRect(first, &plain, TRUE));
  CFont large;
  // The size is in tenths of a point, so 240 is a 24 point font.
  ASSERT_TRUE(large.CreatePointFont(240, std::string()));
  tree.SetFont(&large);
  CRect wide;
  ASSERT_TRUE(tree.GetItemRect(first, &wide, TRUE));
  EXPECT_GT(wide.Width(), plain.Width() + 10);
  // Takes the font off the tree, which outlives this local font, and the label must return to its
  // earlier width.
  tree.SetFont(nullptr);
  ASSERT_TRUE(tree.GetItemRect(first, &wide, TRUE));
  EXPECT_EQ(wide.Width(), plain.Width());
}

}  // namespace

namespace {

TEST_F(TreeCtrlTest, ABranchTheUserOpensOrClosesIsToldOneOpenedByCodeIsNot) {
  HTREEITEM folder = tree.InsertItem("folder");
  tree.InsertItem("leaf", folder);
  CRect row;
  ASSERT_TRUE(tree.GetItemRect(folder, &row, FALSE));
  CPoint button;
  // Looks for the expand box pixel by pixel along the middle of the row, so the test does not
  // depend on the indent. CPoint() means not found yet; a point that was found has a y above zero
  // and cannot be mistaken for it.
  for (int x = 0; x < row.right && button == CPoint(); ++x) {
    UINT where = 0;
    if (tree.HitTest(CPoint(x, row.top + row.Height() / 2), &where) == folder && where == CTreeCtrl::TVHT_ONITEMBUTTON)
      button = CPoint(x, row.top + row.Height() / 2);
  }
  ASSERT_NE(button, CPoint()) << "the folder shows its expand box";
  const std::vector<UINT> told = {CTreeCtrl::TVN_ITEMEXPANDING, CTreeCtrl::TVN_ITEMEXPANDED};
  // Each row starts from the state the one before it left, so the order matters. An empty code
  // list means the parent hears nothing, as when code opens the branch or the left key meets one
  // already closed.
  const struct {
    const char* name;
    std::function<void()> act;
    bool expanded;
    std::vector<UINT> codes;
  } rows[] = {
      {"code opens", [&] { tree.Expand(folder, CTreeCtrl::TVE_EXPAND); }, true, {}},
      {"the box closes", [&] { tree.ClickAsUser(button); }, false, told},
      {"the box opens", [&] { tree.ClickAsUser(button); }, true, told},
      {"the left key closes", [&] { tree.SendMessage(WM_KEYDOWN, VK_LEFT, 0); }, false, told},
      {"the left key on a closed branch", [&] { tree.SendMessage(WM_KEYDOWN, VK_LEFT, 0); }, false, {}},
      {"the right key opens", [&] { tree.SendMessage(WM_KEYDOWN, VK_RIGHT, 0); }, true, told},
      {"code closes", [&] { tree.Expand(folder, CTreeCtrl::TVE_COLLAPSE); }, false, {}},
  };
  // The arrow keys act on the selected item. Selecting it here, before the loop clears the codes,
  // keeps the selection's own notifications out of the comparisons.
  tree.SelectItem(folder);
  for (const auto& r : rows) {
    host.codes.clear();
    r.act();
    EXPECT_EQ(tree.IsExpanded(folder) != FALSE, r.expanded) << r.name;
    EXPECT_EQ(host.codes, r.codes) << r.name;
  }
  // A double click on the label opens it too, after the selection it makes.
  tree.SelectItem(nullptr);
  // The selection was just cleared, so the double click has to select the folder again. The parent
  // hears the selection first, then the opening, and NM_DBLCLK last.
  host.codes.clear();
  tree.DoubleClickItemAsUser(folder);
  EXPECT_TRUE(tree.IsExpanded(folder));
  EXPECT_EQ(host.codes, (std::vector<UINT>{CTreeCtrl::TVN_SELCHANGING, CTreeCtrl::TVN_SELCHANGED, CTreeCtrl::TVN_ITEMEXPANDING,
                                           CTreeCtrl::TVN_ITEMEXPANDED, NM_DBLCLK}));
}

}  // namespace

namespace {

// A parent that refuses the change keeps the selection where it was, whether code, a click or a key asked for it.
TEST_F(TreeCtrlTest, AParentRefusingTheChangeKeepsTheSelection) {
  HTREEITEM first = tree.InsertItem("first");
  HTREEITEM second = tree.InsertItem("second");
  ASSERT_TRUE(tree.SelectItem(first));
  // Set only after first has been selected, since that selection needs the parent's consent too.
  host.refuseSelection = TRUE;
  host.codes.clear();
  EXPECT_FALSE(tree.SelectItem(second));
  tree.ClickItemAsUser(second);
  // The down key would move from first to second, the same change the code and the click asked
  // for.
  tree.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(tree.GetSelectedItem(), first);
  EXPECT_EQ(std::count(host.codes.begin(), host.codes.end(), CTreeCtrl::TVN_SELCHANGED), 0);
  // One question for each of the three attempts. The codes are counted and not compared as a list
  // because the click adds its own notification among them.
  EXPECT_EQ(std::count(host.codes.begin(), host.codes.end(), CTreeCtrl::TVN_SELCHANGING), 3) << "each asked";
  // With consent given back the same call succeeds, which shows that the parent's answer alone
  // held the selection.
  host.refuseSelection = FALSE;
  EXPECT_TRUE(tree.SelectItem(second));
  EXPECT_EQ(tree.GetSelectedItem(), second);
}

}  // namespace
