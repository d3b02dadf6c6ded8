// The pane-settings dialog over a pane's mode data: which switches the pane's mode lets the user change, and
// what a confirmed or cancelled run writes back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/modules/PageSetDlg.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"

namespace {

class PageSetDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { SetModalResponderRequired(true); }
  void TearDown() override {
    SetModalResponder({});
    SetModalResponderRequired(false);
  }
  // Runs the dialog for the mode data; the user sees it (`look`) and ends it with the answer.
  BOOL Run(int mode, CModeData& data, int answer, const std::function<void(CPageSetDlg&)>& look) {
    SetModalResponder([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CPageSetDlg*>(request.dialog);
      EXPECT_NE(dialog, nullptr);
      if (dialog == nullptr) return IDCANCEL;
      look(*dialog);
      dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(answer), 0);
      return answer;
    });
    return EditPaneSettings(nullptr, mode, &data);
  }
  static bool Enabled(CPageSetDlg& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  static bool Checked(CPageSetDlg& dialog, int id) { return dialog.IsDlgButtonChecked(id) == BST_CHECKED; }
};

TEST_F(PageSetDlgTest, TheModeDecidesWhichSwitchesCanChange) {
  const struct {
    int mode;
    bool subMode;
    bool dualSymbol;
    bool tradeBar;
  } rows[] = {
      {PM_TICK, true, false, true},
      {PM_KCHART, false, true, true},
      {PM_QUOTE, false, false, false},
  };
  for (const auto& row : rows) {
    CModeData data;
    data.SetSyncTradeBar(TRUE);
    Run(row.mode, data, IDCANCEL, [&](CPageSetDlg& dialog) {
      EXPECT_TRUE(Enabled(dialog, kPageSetUserFont)) << row.mode;
      EXPECT_EQ(Enabled(dialog, kPageSetSubMode), row.subMode) << row.mode;
      EXPECT_EQ(Enabled(dialog, kPageSetDualSymbol), row.dualSymbol) << row.mode;
      EXPECT_EQ(Enabled(dialog, kPageSetSyncTradeBar), row.tradeBar) << row.mode;
      // A disabled trade-bar switch still shows the state it was given.
      EXPECT_TRUE(Checked(dialog, kPageSetSyncTradeBar)) << row.mode;
    });
  }
}

TEST_F(PageSetDlgTest, OnlyAConfirmedRunWritesTheSwitchesBack) {
  for (int answer : {IDOK, IDCANCEL}) {
    CModeData data;
    data.SetUseUserFont(TRUE);
    const BOOL done = Run(PM_QUOTE, data, answer, [](CPageSetDlg& dialog) {
      EXPECT_TRUE(Checked(dialog, kPageSetUserFont));
      EXPECT_FALSE(Checked(dialog, kPageSetUserSymbol));
      dialog.CheckDlgButton(kPageSetUserFont, BST_UNCHECKED);
      dialog.CheckDlgButton(kPageSetUserSymbol, BST_CHECKED);
      dialog.CheckDlgButton(kPageSetUserList, BST_CHECKED);
    });
    const bool confirmed = answer == IDOK;
    EXPECT_EQ(done != FALSE, confirmed);
    EXPECT_EQ(data.GetUseUserFont() != FALSE, !confirmed);
    EXPECT_EQ(data.GetUseUserSymbol() != FALSE, confirmed);
    EXPECT_EQ(data.GetUseUserList() != FALSE, confirmed);
    EXPECT_FALSE(data.GetSyncTradeBar());
  }
}

TEST_F(PageSetDlgTest, NoModeDataShowsNoDialog) {
  // A dialog would meet the required responder and fail the test.
  EXPECT_FALSE(EditPaneSettings(nullptr, PM_TICK, nullptr));
}

}  // namespace
