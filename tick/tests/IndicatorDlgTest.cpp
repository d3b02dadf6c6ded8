// The indicator dialog and its table: which indicators a symbol type and sub-type allow, a type's default, and
// what OK hands back from the check box and the list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "tick/IndicatorDlg.h"
#include "tick/TickConstants.h"

namespace {

// What the list held when the dialog opened, before the user's actions, together with what DoModal
// returned.
struct IndicatorDlgRun {
  int result = 0;
  bool listEnabled = false;
  // Starts at -2 because GetCurSel gives -1 for no selection, so a run that never found the list
  // can't pass for one with nothing selected.
  int selected = -2;
  std::vector<int> items;
};

// Runs the dialog; act works on it as the user would, then OK is pressed (or Cancel).
template <class Act>
IndicatorDlgRun RunIndicatorDlg(CIndicatorDlg& dlg, Act act, bool cancel = false) {
  IndicatorDlgRun run;
  // The responder runs inside DoModal, so it has to be set first. It captures this call's locals
  // by reference and is therefore cleared again before they go out of scope.
  SetModalResponder([&](const ModalRequest&) {
    auto* list = dlg.GetDlgItemAs<CListBox>(kIndicatorDlgList);
    if (list != nullptr) {
      run.listEnabled = list->IsWindowEnabled() != FALSE;
      run.selected = list->GetCurSel();
      for (int i = 0; i < list->GetCount(); ++i) run.items.push_back(static_cast<int>(list->GetItemData(i)));
    }
    act(dlg, list);
    // A double click in act has already ended the dialog; the button command is sent only while it
    // still runs.
    if (dlg.IsModalRunning()) dlg.SendMessage(WM_COMMAND, cancel ? IDCANCEL : IDOK, 0);
    // The rows that expect IDOK show that DoModal reports how the dialog itself ended, not this
    // value.
    return IDCANCEL;
  });
  run.result = static_cast<int>(dlg.DoModal());
  SetModalResponder(nullptr);
  return run;
}

void ClickIndicatorShow(CIndicatorDlg& dlg) {
  auto* box = dlg.GetDlgItemAs<CButton>(kIndicatorDlgShow);
  ASSERT_NE(box, nullptr);
  box->Click();
}

}  // namespace

TEST(IndicatorDlgTest, TableListsDefaultsAndAllowedIds) {
  // A default is the first id of the list. The empty lists of types 5 and 27 give 0, while type 40
  // gives kIndicatorNoEntry.
  const struct {
    int type, sub;
    std::vector<int> ids;
    int defaultId;
  } cases[] = {
      {1, 0, {1, 2, 3, 4, 5, 6, 7, 8}, 1},
      {6, 302, {1, 2, 47, 48, 7, 8, 37, 63}, 1},
      // An unknown sub-type takes the type's first entry.
      {6, 999, {1, 2, 47, 48, 49, 50, 7, 8, 37, 63, 38, 39, 40, 41, 42, 43, 64, 67, 68}, 1},
      {4, 0, {9, 10, 11, 12, 31, 32, 33, 34, 35, 7, 8}, 9},
      {10, 0, {64}, 64},
      {11, 1, {13, 14, 15, 45, 17, 18, 31, 32, 34, 35, 7, 8}, 13},
      {5, 0, {}, 0},
      {27, 0, {}, 0},
      {40, 0, {}, kIndicatorNoEntry},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CIndicatorDlg::GetIndicatorList(c.type, c.sub), c.ids) << c.type << "/" << c.sub;
    EXPECT_EQ(CIndicatorDlg::GetDefaultIndicator(c.type, c.sub), c.defaultId) << c.type << "/" << c.sub;
    for (int id : c.ids) EXPECT_TRUE(CIndicatorDlg::IsIndicatorAllowed(c.type, c.sub, id)) << c.type << " " << id;
  }
  // The same id can differ by type (36 is refused for type 2, allowed for 3) or by sub-type (49 is
  // refused for 6/301, allowed for 6/603). Id 0 is no indicator, even though it can be a default.
  const struct {
    int type, sub, id;
    bool allowed;
  } checks[] = {{2, 0, 16, false}, {2, 0, 45, true}, {2, 0, 36, false}, {3, 0, 36, true}, {6, 301, 49, false},
                {6, 603, 49, true}, {9, 0, 44, true}, {1, 0, 0, false}, {40, 0, 1, false}, {1, 0, 75, false}};
  for (const auto& c : checks)
    EXPECT_EQ(CIndicatorDlg::IsIndicatorAllowed(c.type, c.sub, c.id), c.allowed) << c.type << " " << c.id;
}

TEST(IndicatorDlgTest, OkHandsBackTheCheckBoxAndTheChosenIndicator) {
  const struct {
    const char* what;
    int show, type, sub, chosen;
    bool clickShow;   // the user toggles the check box
    // A row index, not an id: for 6/302 the ids run 1, 2, 47, 48, 7, 8, 37, 63, so row 6 is id 37
    // and the stored 47 starts selected at row 2.
    int pick;         // the row the user selects (-1: none)
    bool doubleClick;
    bool cancel;
    // What the dialog showed and what it hands back.
    bool listEnabled;
    int selectedAtStart;
    int result, showAfter, chosenAfter;
  } cases[] = {
      {"stored choice selected while on", 1, 6, 302, 47, false, -1, false, false, true, 2, IDOK, 1, 47},
      {"a pick replaces it", 1, 6, 302, 47, false, 6, false, false, true, 2, IDOK, 1, 37},
      {"double click is OK", 1, 1, 0, 3, false, 4, true, false, true, 2, IDOK, 1, 5},
      {"off: disabled and unselected; switching on keeps the old id", 0, 6, 302, 48, true, -1, false, false, false,
       -1, IDOK, 1, 48},
      {"no stored choice selects the first", 1, 2, 0, 0, false, -1, false, false, true, 0, IDOK, 1, 9},
      {"switched off: no selection and no old id take the first", 1, 4, 0, 0, true, -1, false, false,
       true, 0, IDOK, 0, 9},
      {"a type outside the table gives 0", 1, 40, 0, 12, false, -1, false, false, true, -1, IDOK, 1, 0},
      {"cancel hands back the input", 1, 6, 302, 47, true, 0, false, true, true, 2, IDCANCEL, 1, 47},
  };
  for (const auto& c : cases) {
    CIndicatorDlg dlg(c.show, c.type, c.sub, c.chosen, nullptr);
    const IndicatorDlgRun run = RunIndicatorDlg(
        dlg,
        [&](CIndicatorDlg& d, CListBox* list) {
          // A failed assertion leaves only this lambda; RunIndicatorDlg still closes the dialog
          // afterwards.
          ASSERT_NE(list, nullptr);
          // The click comes before the pick, since it would clear a row selected earlier.
          if (c.clickShow) {
            // A click clears the selection and enables the list exactly when the box is checked.
            ClickIndicatorShow(d);
            EXPECT_EQ(list->GetCurSel(), -1) << c.what;
            EXPECT_EQ(list->IsWindowEnabled() != FALSE, c.show == 0) << c.what;
          }
          if (c.pick >= 0) {
            if (c.doubleClick)
              list->DoubleClickAsUser(c.pick);
            else
              list->SelectAsUser(c.pick);
          }
        },
        c.cancel);
    EXPECT_EQ(run.result, c.result) << c.what;
    EXPECT_EQ(run.listEnabled, c.listEnabled) << c.what;
    EXPECT_EQ(run.selected, c.selectedAtStart) << c.what;
    // The rows keep the table's order, which is what lets a picked row be matched to its id.
    EXPECT_EQ(run.items, CIndicatorDlg::GetIndicatorList(c.type, c.sub)) << c.what;
    EXPECT_EQ(dlg.GetShowFlag(), c.showAfter) << c.what;
    // With nothing selected at OK, a stored id stays (48), and a stored 0 becomes the type's first
    // id (9 for type 4). Cancel ignores both the click and the pick.
    EXPECT_EQ(dlg.GetChosenId(), c.chosenAfter) << c.what;
  }
}
