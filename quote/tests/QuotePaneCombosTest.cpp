// The quote pane's list combos are coloured combos in the frame colour set's combo colours, and follow a colour
// change.
#include <algorithm>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/CustomizeComboBox.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "quote/tests/QuotePaneFixture.h"

namespace {

class QuotePaneCombosTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    SetUpQuotePane();
    AddQuoteSymbol("2330.TW");
    stockMgr.GetSymbolListMgr()->AddSymbolList("C1", kListUser, "Mine", "2330.TW", 1);
    // The set is built in code and registered before the page opens, because the page refers to it
    // by its id "CT".
    CKVTitle set("CT", "Combos", 0);
    for (int field : {1, 2, 48}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
    OpenQuotePage(CListID(kListUser, "C1"), "CT", [](CQuoteModeData&) {});
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can use Pane()
    // without checking it again.
    ASSERT_NE(Pane(), nullptr);
  }
  // Expected colours are read from the colour set at the time of the call, so the same helper
  // serves before and after a scheme change.
  void ExpectComboColours(const char* when) {
    for (CKVCustomizeComboBox* combo : {Pane()->GetKindCombo(), Pane()->GetListCombo()}) {
      ASSERT_NE(combo, nullptr);
      EXPECT_EQ(combo->GetBkColor(), main.colors.GetColor(kQuoteClrComboBack)) << when;
      EXPECT_EQ(combo->GetTextColor(), main.colors.GetColor(kQuoteClrComboText)) << when;
      EXPECT_EQ(combo->GetBorderColor(), main.colors.GetColor(kQuoteClrComboBorder)) << when;
      EXPECT_EQ(combo->GetItemAlignment(), 0);
      EXPECT_GT(combo->GetItemHeight(), 0) << "the text font's height";
    }
  }
};

TEST_F(QuotePaneCombosTest, TheCombosTakeTheColourSetsComboColours) {
  EXPECT_EQ(Pane()->GetKindCombo()->GetDlgCtrlID(), 1275);
  EXPECT_EQ(Pane()->GetListCombo()->GetDlgCtrlID(), 1276);
  ExpectComboColours("at creation");
  const COLORREF before = main.colors.GetColor(kQuoteClrComboBack);
  int scheme = 1;
  // Looks for a scheme whose combo background differs from the current one and leaves it loaded.
  // With an equal colour, the later check could pass even if the combos had ignored the change.
  for (; scheme <= 5; ++scheme) {
    ASSERT_TRUE(main.colors.LoadScheme(scheme));
    if (main.colors.GetColor(kQuoteClrComboBack) != before) break;
  }
  // The loop ends at 6 when no scheme differs, which fails here instead of letting the test go on
  // without a real change.
  ASSERT_LE(scheme, 5) << "a scheme with another combo background";
  // The pane is told by message once the new scheme is loaded; the combos are then expected to
  // carry the new colours.
  Pane()->SendMessage(WM_PANE_COLORS_CHANGED, 0, 0);
  ExpectComboColours("after the colour change");
}

// The header strip is as high as the closed list combo (its item height plus the combo's edges), so the combos
// sit whole inside the strip and the grids start below them, also when the combos' items grow taller than the
// header text.
TEST_F(QuotePaneCombosTest, TheHeaderStripHoldsTheClosedListCombo) {
  CQuotePaneWnd* pane = Pane();
  CKVCustomizeComboBox* combo = pane->GetListCombo();
  ASSERT_NE(combo, nullptr);
  struct Step {
    const char* name;
    int itemHeight;  // 0: the text font's height, as the pane gives it
  };
  const Step kSteps[] = {{"the text font's items", 0}, {"items taller than the header text", 40}};
  for (const Step& step : kSteps) {
    // The first step leaves the pane's own item height in place. The second gives both combos
    // items of 40, so the strip has to grow with the combo and not with the header text.
    if (step.itemHeight > 0)
      for (CKVCustomizeComboBox* box : {pane->GetKindCombo(), combo}) box->SetItemFont(nullptr, step.itemHeight);
    CRect client;
    pane->GetClientRect(&client);
    // The client size has not changed, so the layout is asked for explicitly to take up the new
    // item height.
    pane->Relayout(client.Width(), client.Height(), FALSE);
    const int item = combo->GetItemHeight();
    const int header = pane->GetHeaderHeight(FALSE);
    EXPECT_GE(header, item + kQuoteComboFaceFrame) << step.name;
    EXPECT_EQ(pane->GetHeaderHeight(TRUE), header) << step.name;
    // Window rectangles are in screen coordinates, so positions inside the pane are found by
    // subtracting the pane's top edge.
    CRect paneRect, face, grid;
    pane->GetWindowRect(&paneRect);
    combo->GetWindowRect(&face);
    pane->GetGrid(0)->GetWindowRect(&grid);
    ASSERT_TRUE(combo->IsWindowVisible()) << step.name;
    // The closed face is exactly the item height plus the frame, while the strip may be higher;
    // that is why the header check above uses "at least".
    EXPECT_EQ(face.Height(), item + kQuoteComboFaceFrame) << step.name << ": the whole closed face";
    EXPECT_LE(face.bottom - paneRect.top, header) << step.name;
    EXPECT_EQ(grid.top - paneRect.top, header) << step.name << ": the grids start below the strip";
    for (CKVCustomizeComboBox* box : {pane->GetKindCombo(), combo}) {
      // The open list holds whole rows only: seven items of height 40 make a dropped height of
      // 280.
      EXPECT_EQ(box->GetDroppedHeight(), kQuoteComboDropRows * box->GetItemHeight()) << step.name;
      EXPECT_EQ(box->GetDroppedItemCount(), kQuoteComboDropRows) << step.name << ": the open list shows seven items";
    }
  }
}

}  // namespace
