// The query bars' control rows: the arithmetic of fitting a row (gaps, shrinking, growing, the three groups,
// vertical centring, missing controls) as a table, the items' width range, the row set's search, change and
// top-down layout, and one dialog whose real controls a row moves (offscreen).

#include "controls/CtrlRowLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "controls/CtrlRowSet.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int L = kCtrlRowAlignLeft, C = kCtrlRowAlignCentre, R = kCtrlRowAlignRight;

// One control of a test row. With both limits left at -1 its width is fixed, so a case lets a
// control shrink by giving minWidth and grow by giving maxWidth.
struct Ctl {
  int id;
  int width;
  int height;
  int align = L;
  int minWidth = -1;  // -1: the width itself
  int maxWidth = -1;
  bool visible = true;
  bool exists = true;
};

// Builds a row without any window: the items get a null dialog and their rectangle directly, so
// the layout arithmetic can be tested on plain numbers. The exists flag is not passed on; the test
// hands it to Layout through a predicate.
CCtrlRowLayout RowOf(const std::vector<Ctl>& controls) {
  CCtrlRowLayout row;
  for (const Ctl& c : controls) {
    CCtrlRowItem::Descriptor d;
    d.id = c.id;
    d.visible = c.visible ? TRUE : FALSE;
    d.enabled = TRUE;
    d.alignment = c.align;
    d.minWidth = c.minWidth < 0 ? c.width : c.minWidth;
    d.maxWidth = c.maxWidth < 0 ? c.width : c.maxWidth;
    CCtrlRowItem item;
    item.Init(nullptr, d, CRect(0, 0, c.width, c.height));
    row.Add(item);
  }
  return row;
}

// One row to fit and what must come of it. The moves are compared in order as well as by
// rectangle, and widths covers hidden, missing and unplaced items too, since a layout can change
// an item's width without moving its control.
struct Case {
  const char* what;
  std::vector<Ctl> controls;
  CRect row;
  int height;
  std::vector<CtrlRowPlacement> moves;
  std::vector<int> widths;  // every item's width afterwards
};

TEST(CtrlRowLayoutTest, ARowFitsItsControlsIntoTheWidthItIsGiven) {
  // Heights are the tallest shown control plus a margin of 1 above and below, so 20 gives 22.
  // Shrinking 100 of controls into 80 takes 5 from the first, down to its least 45, then the other
  // 15 from the second, and the third keeps its 20. Growing in 200 has 200 - 80 - 15 = 105 to
  // spare: the first takes 30 up to 80, the second 70 up to 100. A centre group 40 wide in 200
  // starts at (200 - 40) / 2 = 80; one 60 wide in 240 would start at 90, inside the left group, so
  // it starts at 110.
  const Case cases[] = {
      {"no shown control: two margins, nothing moves", {{1, 50, 20, L, -1, -1, false}}, CRect(0, 0, 200, 30), 2, {}, {50}},
      {"controls plus 5 x (n + 1): gaps of 5", {{1, 50, 20}, {2, 30, 20}}, CRect(0, 0, 95, 30), 22,
       {{1, CRect(5, 1, 55, 21)}, {2, CRect(60, 1, 90, 21)}}, {50, 30}},
      {"narrower: evenly smaller gaps", {{1, 50, 20}, {2, 30, 20}}, CRect(0, 0, 89, 30), 22,
       {{1, CRect(3, 1, 53, 21)}, {2, CRect(56, 1, 86, 21)}}, {50, 30}},
      {"narrower than the controls: no gap, the first shrinkable shrinks first",
       {{1, 50, 20, L, 45}, {2, 30, 20, L, 10}, {3, 20, 20, L, 5}}, CRect(0, 0, 80, 30), 22,
       {{1, CRect(0, 1, 45, 21)}, {2, CRect(45, 1, 60, 21)}, {3, CRect(60, 1, 80, 21)}}, {45, 15, 20}},
      {"even the least widths do not fit: nothing moves, the widths stay reduced",
       {{1, 50, 20, L, 30}, {2, 30, 20, L, 20}}, CRect(0, 0, 40, 30), 22, {}, {30, 20}},
      {"room to spare: the first that can grow takes it first",
       {{1, 50, 20, L, -1, 80}, {2, 30, 20, L, -1, 100}}, CRect(0, 0, 200, 30), 22,
       {{1, CRect(5, 1, 85, 21)}, {2, CRect(90, 1, 190, 21)}}, {80, 100}},
      {"fixed widths leave the room at the ends of the groups", {{1, 50, 20}, {2, 30, 20}}, CRect(0, 0, 300, 30), 22,
       {{1, CRect(5, 1, 55, 21)}, {2, CRect(60, 1, 90, 21)}}, {50, 30}},
      {"right-aligned A then B: A rightmost", {{1, 50, 20, R}, {2, 30, 20, R}}, CRect(0, 0, 200, 30), 22,
       {{1, CRect(145, 1, 195, 21)}, {2, CRect(110, 1, 140, 21)}}, {50, 30}},
      {"the centre group centred between the groups", {{1, 20, 20, L}, {2, 40, 20, C}}, CRect(0, 0, 200, 30), 22,
       {{1, CRect(5, 1, 25, 21)}, {2, CRect(80, 1, 120, 21)}}, {20, 40}},
      {"a centre group over the left group is pushed right to its end", {{1, 100, 20, L}, {2, 60, 20, C}},
       CRect(0, 0, 200, 30), 22, {{1, CRect(5, 1, 105, 21)}, {2, CRect(110, 1, 170, 21)}}, {100, 60}},
      {"three groups: left, then right, then the centre between them", {{1, 100, 20, L}, {2, 60, 20, C}, {3, 20, 20, R}},
       CRect(0, 0, 240, 30), 22,
       {{1, CRect(5, 1, 105, 21)}, {3, CRect(215, 1, 235, 21)}, {2, CRect(110, 1, 170, 21)}}, {100, 60, 20}},
      {"a missing control counts in the gaps but takes no place",
       {{1, 50, 20, L, -1, -1, true, false}, {2, 30, 20}}, CRect(0, 0, 95, 30), 22,
       {{2, CRect(5, 1, 35, 21)}}, {50, 30}},
      {"centred in the band, truncating: 3 shorter gets 1 above", {{1, 50, 20}, {2, 30, 19}}, CRect(0, 10, 95, 40), 22,
       {{1, CRect(5, 11, 55, 31)}, {2, CRect(60, 11, 90, 30)}}, {50, 30}},
      {"a hidden control counts nowhere", {{1, 50, 20}, {9, 500, 60, L, -1, -1, false}, {2, 30, 20}},
       CRect(0, 0, 95, 30), 22, {{1, CRect(5, 1, 55, 21)}, {2, CRect(60, 1, 90, 21)}}, {50, 500, 30}},
  };
  for (const Case& c : cases) {
    CCtrlRowLayout row = RowOf(c.controls);
    std::set<int> missing;
    for (const Ctl& ctl : c.controls)
      if (!ctl.exists) missing.insert(ctl.id);
    std::vector<CtrlRowPlacement> moves;
    // Layout asks the predicate whether a control exists and reports its placements in a list,
    // which keeps real windows out of this test.
    EXPECT_EQ(row.Layout(c.row, [&](int id) { return missing.count(id) == 0; }, &moves), c.height) << c.what;
    EXPECT_EQ(moves, c.moves) << c.what;
    std::vector<int> widths;
    // Read only after Layout, which writes the fitted widths back into the row's own items.
    for (const CCtrlRowItem& item : row.GetItems()) widths.push_back(item.GetRect().Width());
    EXPECT_EQ(widths, c.widths) << c.what;
  }
}

TEST(CtrlRowLayoutTest, TheGapIsAtMostFiveAndNeverNegative) {
  // The gap is what the controls leave, divided by their number plus one, truncated and kept
  // within 0 to 5. With 80 of controls, 89 gives 9 / 3 = 3, 83 gives 1, 300 would give 73 and is
  // cut to 5, and 20 would be negative and gives 0.
  const struct { int rowWidth; int gap; } cases[] = {{95, 5}, {300, 5}, {89, 3}, {83, 1}, {80, 0}, {20, 0}};
  CDialog dialog(1);  // a dialog object without a window: only its presence counts
  for (const auto& c : cases)
    EXPECT_EQ(RowOf({{1, 50, 20}, {2, 30, 20}}).GetGap(CRect(0, 0, c.rowWidth, 30), &dialog), c.gap) << c.rowWidth;
  // Without a dialog the content counts as nothing; with nothing shown the row's own gap.
  EXPECT_EQ(RowOf({{1, 50, 20}, {2, 30, 20}}).GetContentSize(nullptr), CSize(0, 0));
  EXPECT_EQ(RowOf({{1, 50, 20, L, -1, -1, false}}).GetGap(CRect(0, 0, 10, 30), &dialog), 5);
  // Without a dialog there is nothing to arrange, so the row reports no height.
  EXPECT_EQ(RowOf({{1, 50, 20}}).Arrange(CRect(0, 0, 95, 30), nullptr), 0);
}

TEST(CtrlRowLayoutTest, AnItemsWidthStaysInItsRangeAndTheMaximumWins) {
  // When the limits cross, as in 50 with least 70 and most 60, the result is 60. The last row has
  // the largest int as its maximum, which must not upset the sum with the left edge.
  const struct { int width, minWidth, maxWidth, expected; } cases[] = {
      {50, 0, 100, 50}, {50, 60, 100, 60}, {50, 0, 40, 40}, {50, 70, 60, 60}, {0, 10, 2147483647, 10}};
  for (const auto& c : cases) {
    CCtrlRowItem item;
    item.SetRect(CRect(7, 3, 7 + c.width, 23));
    item.SetMinWidth(c.minWidth);
    item.SetMaxWidth(c.maxWidth);
    // Only the right edge gives way; the left edge stays at 7 and the height is untouched.
    EXPECT_EQ(item.GetRect(), CRect(7, 3, 7 + c.expected, 23)) << c.width << " " << c.minWidth << " " << c.maxWidth;
  }
  // A default item has id 0 and is hidden and disabled, which is how a caller of the row set's
  // FindItem can tell that an id was not found. Its range is open, from 0 to the largest int.
  const CCtrlRowItem none;
  EXPECT_EQ(none.GetID(), 0);
  EXPECT_FALSE(none.IsVisible());
  EXPECT_FALSE(none.IsEnabled());
  EXPECT_TRUE(none.GetRect().IsRectEmpty());
  EXPECT_EQ(none.GetAlignment(), L);
  EXPECT_EQ(none.GetMinWidth(), 0);
  EXPECT_EQ(none.GetMaxWidth(), 2147483647);
}

TEST(CtrlRowLayoutTest, TheRowSetFindsChangesAndLaysOutItsRowsFromTheTop) {
  CCtrlRowSet set;
  // Id 7 is put in both rows on purpose, to show below that a change reaches every item with that
  // id.
  set.Add(RowOf({{1, 50, 20}, {7, 30, 20}}));
  set.Add(RowOf({{7, 30, 20}, {3, 40, 30}}));
  EXPECT_EQ(set.FindItem(3).GetRect().Width(), 40);
  EXPECT_EQ(set.FindItem(42).GetID(), 0) << "an id no item has gives the default item";
  EXPECT_FALSE(set.FindItem(42).IsVisible());
  // This is a copy, so hiding it changes nothing in the set until SetItem puts it back by its id.
  CCtrlRowItem changed = set.FindItem(7);
  changed.SetVisible(FALSE);
  set.SetItem(changed);
  EXPECT_FALSE(set.GetRows()[0].GetItems()[1].IsVisible());
  EXPECT_FALSE(set.GetRows()[1].GetItems()[0].IsVisible()) << "the id in both rows changes in both";

  CDialog dialog(1);
  // Rows of heights 22 and 32 from the top of 100: 46 left; a rectangle they fill leaves none.
  EXPECT_EQ(set.Arrange(CRect(0, 0, 200, 100), &dialog), 46);
  // 54 is exactly 22 + 32. The shorter rectangle after it would leave -34, but the result stops at
  // 0.
  EXPECT_EQ(set.Arrange(CRect(0, 0, 200, 54), &dialog), 0);
  EXPECT_EQ(set.Arrange(CRect(0, 0, 200, 20), &dialog), 0);
}

// A query bar: an account combo box, a query button and a caption, and no control 1999.
class QueryBarDlg : public CDialog {
 public:
  QueryBarDlg() : CDialog(339) {}

 protected:
  // Supplies the controls in code. The sizes matter to the numbers below: the combo box is 120 x
  // 22, the button 60 x 24 and the caption 50 x 20.
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("query bar").Size(400, 120);
    tpl.ComboBox(1001, CRect(10, 10, 130, 32));
    tpl.Button(1002, "Query", CRect(140, 10, 200, 34));
    tpl.Static(1003, "Orders", CRect(210, 10, 260, 30));
  }
};

TEST(CtrlRowLayoutTest, ARowMovesTheDialogsRealControlsAndTheSetShowsAndEnablesThem) {
  QueryBarDlg dlg;
  ASSERT_TRUE(dlg.Create(339, nullptr));
  CCtrlRowLayout row;
  // The two flags after the id are visible and enabled: the button is to be disabled and the
  // caption hidden. The caption then takes no part in the widths or gaps.
  CCtrlRowItem combo, query, caption;
  combo.Init(&dlg, 1001, TRUE, TRUE, L);
  query.Init(&dlg, 1002, TRUE, FALSE, R);
  caption.Init(&dlg, 1003, FALSE, TRUE, L);
  ASSERT_EQ(combo.GetRect().Width(), 120) << "the rectangle is read from the control";
  // Makes the combo box the one control that may take up spare room.
  combo.SetMaxWidth(200);
  row.Add(combo);
  row.Add(query);
  row.Add(caption);
  // The button is the tallest shown control, so the row is 24 + 2 = 26 high; the combo box, 22
  // high, is centred with (26 - 22) / 2 = 2 above it.
  const int height = row.Arrange(CRect(0, 0, 300, 60), &dlg);
  EXPECT_EQ(height, 26);

  CRect placed;
  dlg.GetDlgItem(1001)->GetWindowRect(&placed);
  // GetWindowRect answers in screen coordinates, while the row places controls in the dialog's
  // client area.
  ScreenToClient(dlg.GetSafeHwnd(), &placed);
  // 300 - (120 + 60) - 3 x 5 = 105 spare: the combo box grows by 80 to its widest.
  EXPECT_EQ(placed, CRect(5, 2, 205, 24));
  dlg.GetDlgItem(1002)->GetWindowRect(&placed);
  ScreenToClient(dlg.GetSafeHwnd(), &placed);
  // The button keeps its 60 and ends 5 before the row's right edge, at 295. The 25 pixels the
  // combo box could not take stay between the two groups.
  EXPECT_EQ(placed, CRect(235, 1, 295, 25));

  CCtrlRowSet set;
  set.Add(row);
  // The requested states are checked on the real windows once ApplyStates has run over the set's
  // rows.
  EXPECT_TRUE(set.ApplyStates(&dlg));
  EXPECT_FALSE(dlg.GetDlgItem(1002)->IsWindowEnabled());
  EXPECT_FALSE(dlg.GetDlgItem(1003)->IsWindowVisible());
  EXPECT_TRUE(dlg.GetDlgItem(1001)->IsWindowEnabled());

  // A missing control stops the states there and leaves the later ones alone.
  CCtrlRowLayout broken;
  // The missing control must be added first. The later item asks for button 1002 to be enabled, so
  // finding the button still disabled afterwards proves that ApplyStates stopped before reaching
  // it.
  CCtrlRowItem missing, later;
  missing.Init(&dlg, 1999, TRUE, TRUE, L);
  later.Init(&dlg, 1002, TRUE, TRUE, L);
  broken.Add(missing);
  broken.Add(later);
  CCtrlRowSet brokenSet;
  brokenSet.Add(broken);
  EXPECT_FALSE(brokenSet.ApplyStates(&dlg));
  EXPECT_FALSE(dlg.GetDlgItem(1002)->IsWindowEnabled());
  // Init found no control to read a rectangle from, so the item's rectangle is empty.
  EXPECT_TRUE(missing.GetRect().IsRectEmpty());
  // The dialog was opened modeless with Create, so its window is destroyed here, before the object
  // leaves scope.
  dlg.DestroyWindow();
}

}  // namespace
