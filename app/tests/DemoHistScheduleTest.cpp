// The demo's history schedule (歷史資料排程) through the program's own start-up: each symbol type lists its night
// groups (day bars, week and month bars, one-minute bars), manual as a new user finds them; the defaults dialog
// schedules the proposed ones, which then show their night window and next start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "data/HistConstants.h"
#include "data/HistDefaultDlg.h"
#include "data/HistScheduleDlg.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "platform/ui/Screenshot.h"

namespace demo_hist_schedule_test {

constexpr int kHistStateManualText = IDS_HIST_STATE_FIRST + 3;
constexpr const char* kNightWindow = "23:00 - 06:00";

std::vector<std::string> Column(CPrgListCtrl& list, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
  return texts;
}

TEST(DemoHistScheduleTest, EachTypeListsItsNightGroupsAndTheDefaultsScheduleTheProposedOnes) {
  DemoProgram program{"demo-hist-schedule"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  ASSERT_TRUE(WaitForDataService());
  CFrameMgr* manager = theApp.GetFrameMgr();
  ASSERT_NE(manager, nullptr);
  manager->SendMessage(WM_COMMAND, ID_CMD_HISTORY_SCHEDULE, 0);
  CHistScheduleDlg* dlg = manager->GetHistScheduleDlg();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([dlg] { return dlg->IsWindowVisible() && dlg->GetList().GetItemCount() > 0; },
                                kDemoWaitMs));
  CPrgListCtrl& list = dlg->GetList();
  // The Taiwan stocks first, then the futures: three night groups each, manual until the user schedules them.
  const struct {
    int exchange;
    int type;
    std::vector<std::string> names;
  } kTypes[] = {{3, 6, {"期貨日線", "期貨週月線", "期貨一分線"}},
                {1, 1, {"上市櫃股票日線", "上市櫃股票週月線", "上市櫃股票一分線"}}};
  for (const auto& type : kTypes) {
    SCOPED_TRACE(type.names.front());
    dlg->ShowType(type.exchange, type.type);
    EXPECT_EQ(Column(list, kHistColName), type.names);
    EXPECT_EQ(Column(list, kHistColState), std::vector<std::string>(3, LoadString(kHistStateManualText)));
  }

  // The defaults dialog lists every group and proposes the day and the week-and-month ones.
  int lines = 0;
  const ModalResponder previous = SetModalResponder([&lines](const ModalRequest& request) {
    auto* defaults = dynamic_cast<CHistDefaultDlg*>(request.dialog);
    if (defaults == nullptr) return IDCANCEL;
    lines = defaults->GetGroups().GetCount();
    static_cast<CButton*>(defaults->GetDlgItem(IDC_HIST_CHECK_DEFAULT))->Click();
    defaults->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return defaults->IsModalRunning() ? IDCANCEL : defaults->GetEndResult();
  });
  static_cast<CButton*>(dlg->GetDlgItem(IDC_HIST_DEFAULT_BUTTON))->Click();
  SetModalResponder(previous);
  EXPECT_EQ(lines, 7 * 3) << "seven symbol types of five exchanges";
  const std::vector<std::string> windows = Column(list, kHistColWindow);
  ASSERT_EQ(windows.size(), 3u);
  EXPECT_EQ(windows[0], kNightWindow);
  EXPECT_EQ(windows[1], kNightWindow);
  const std::vector<std::string> states = Column(list, kHistColState);
  EXPECT_NE(states[0], LoadString(kHistStateManualText));
  EXPECT_EQ(states[2], LoadString(kHistStateManualText)) << "the one-minute bars stay the user's to schedule";
  EXPECT_FALSE(Column(list, kHistColNextStart)[0].empty());
  EXPECT_TRUE(RenderToPng(dlg, (PictureFolder() / "hist-schedule.png").string()));
}

}  // namespace demo_hist_schedule_test
