// The trigger-source dialog on real offscreen windows, driven as a user drives it: the sources listed with their
// states, greyed rows the user cannot tick, what OK hands back (a tick change keeps the ticked rows alone), and an
// OK without any ticked source running the caller's action while the dialog stays.
#include "alerts/AlertSignalSourceSettingDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ext/base/KvMessage.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

using Result = std::vector<std::pair<std::string, bool>>;
using Sources = std::vector<CAlertSignalSourceSettingDlg::Source>;

TEST(AlertSignalSourceSettingDlgTest, OkHandsBackTheSelectableSourcesOrRunsTheEmptyChoiceAction) {
  struct Case {
    const char* what;
    Sources sources;
    std::vector<int> disabled;
    std::vector<int> clicks;  // rows the user clicks before OK
    bool withAction;
    std::vector<bool> enabled;  // per row, as shown
    bool ends;                 // OK ends the dialog
    int actions;               // the empty-choice action's runs
    Result result;
  };
  const Case cases[] = {
      {"as opened", {{"A", 1}, {"B", 0}, {"C", -1}}, {}, {}, true, {true, true, false}, true, 0,
       {{"A", true}, {"B", false}}},
      {"B ticked: the ticked rows alone", {{"A", 1}, {"B", 0}, {"C", -1}}, {}, {1}, true, {true, true, false}, true,
       0, {{"A", true}, {"B", true}}},
      {"A unticked", {{"A", 1}, {"B", 1}}, {}, {0}, true, {true, true}, true, 0, {{"B", true}}},
      {"a greyed position cannot be ticked", {{"A", 1}, {"B", 0}}, {1}, {1}, true, {true, false}, true, 0,
       {{"A", true}, {"B", false}}},
      {"nothing ticked, no action", {{"A", 0}, {"B", 0}}, {}, {}, false, {true, true}, false, 0, {}},
      {"nothing listed", {}, {}, {}, true, {}, false, 1, {}},
  };
  for (const Case& c : cases) {
    CAlertSignalSourceSettingDlg dialog(nullptr);
    dialog.SetSources(c.sources);
    dialog.SetDisabledPositions(c.disabled);
    int actions = 0;
    if (c.withAction) dialog.SetEmptyChoiceAction([&] { ++actions; });
    std::vector<bool> enabled;
    int endedAtOk = -1;
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.dialog != &dialog) return IDCANCEL;
      CCheckListBox& list = dialog.GetList();
      for (int row = 0; row < list.GetCount(); ++row) enabled.push_back(list.IsEnabled(row) != FALSE);
      EXPECT_EQ(list.GetCount(), static_cast<int>(c.sources.size())) << c.what;
      for (int row : c.clicks) list.ClickCheckAsUser(row);
      dialog.GetDlgItemAs<CButton>(IDOK)->Click();
      endedAtOk = dialog.GetEndResult();
      return endedAtOk == IDOK ? IDOK : IDCANCEL;
    });
    const INT_PTR answer = kvDoModal(&dialog);
    EXPECT_EQ(enabled, c.enabled) << c.what;
    EXPECT_EQ(endedAtOk == IDOK, c.ends) << c.what;
    EXPECT_EQ(answer, c.ends ? IDOK : IDCANCEL) << c.what;
    EXPECT_EQ(actions, c.actions) << c.what;
    if (c.ends) {
      Result result;
      dialog.GetResult(result);
      EXPECT_EQ(result, c.result) << c.what;
    }
  }
}

}  // namespace
