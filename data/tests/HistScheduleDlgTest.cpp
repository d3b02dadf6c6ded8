// The history schedule window and its two time dialogs, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <tuple>
#include <string>
#include <vector>

#include "data/HistDefaultDlg.h"
#include "data/HistTimeDlg.h"
#include "data/tests/HistScheduleFixture.h"
#include "ext/base/RcFile.h"
#include "platform/core/Time.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Monitors.h"

namespace {

using namespace histtest;
using HistDialogsTest = HistScheduleFixture<>;

// Uses the date of the driven clock instead of the machine's, so the pickers hold times on the
// test's own day.
CTime Today(int hour, int minute) { return CTime(static_cast<std::time_t>(HistAtTimeOfDay(HistNow(), hour, minute))); }

// Reads the stored registry value afresh on each call. An entry that is missing and a registry
// that cannot be opened both give an empty string.
std::string UserString(const std::string& section, const std::string& entry) {
  CRegConfig reg;
  std::string value;
  if (reg.Open(REGCONFIG_ROOT_USER)) reg.GetString(section, entry, value);
  return value;
}

DWORD UserDword(const std::string& section, const std::string& entry) {
  CRegConfig reg;
  // Starts at a value no policy uses, so a registry that fails to open is not mistaken for a
  // stored policy of 0.
  DWORD value = 0xFFFFFFFF;
  if (reg.Open(REGCONFIG_ROOT_USER)) reg.GetDword(section, entry, &value);
  return value;
}

// SendMessage returns only after the dialog has handled the click, including any message box it
// raised, so callers can check the outcome on the next line.
void PressOk(CDialog* dialog) { dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

TEST_F(HistDialogsTest, TheTimeDialogTakesOnlyWindowsInsideTheDefaultOne) {
  now_ = At(4, 10, 0);  // Wednesday morning
  Load(Config("", kNightGroup));
  // Exchange 1, symbol type 3, group 2: the same three numbers, in the same order, form the
  // registry entry "1,3,2" read below.
  CGroupSchedule* group = Group(1, 3, 2);
  ASSERT_NE(group, nullptr);
  // The next start and duration are compared only for accepted rows. With the clock at 10:00 on
  // the 4th, 01:00 next comes on the 5th, whereas 23:30 is still ahead on the 4th and lasts half
  // an hour plus six hours.
  struct Row {
    int fromHour, fromMinute, toHour, toMinute;
    bool accepted;
    const char* stored;
    std::int64_t next;
    std::int64_t duration;
  };
  const Row rows[] = {
      {1, 0, 5, 0, true, "01:00-05:00", At(5, 1, 0), 4 * 3600},     // both a day later inside 23:00-06:00
      {22, 0, 5, 0, false, "", 0, 0},                                // starts before the default window
      {5, 0, 1, 0, false, "", 0, 0},                                 // starts after it ends
      {23, 30, 6, 0, true, "23:30-06:00", At(4, 23, 30), 6 * 3600 + 1800},
  };
  for (const Row& row : rows) {
    // Back to manual before each row, so that an accepted window must set the policy to 1 and a
    // refused one must leave it at 0.
    group->m_policy.Set(0);
    std::vector<std::string> messages;
    std::string groupText, shownFrom;
    CHistTimeDlg dlg(group, true, &dlg_);
    // Runs for the time dialog and again, nested inside PressOk, for its message box. The box has
    // to be told apart first, or its call would fill in the times and press OK once more.
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages.push_back(request.text);
        return IDOK;
      }
      groupText = dlg.GetDlgItemText(IDC_HIST_GROUP_TEXT);
      shownFrom = dlg.GetFrom().GetShownText();
      dlg.GetFrom().SetTimeAsUser(Today(row.fromHour, row.fromMinute));
      dlg.GetTo().SetTimeAsUser(Today(row.toHour, row.toMinute));
      PressOk(&dlg);
      // Ends the dialog only when the window was refused. After an accepted one it has already
      // closed with IDOK, and that result stands.
      return IDCANCEL;
    });
    const INT_PTR result = dlg.DoModal();
    EXPECT_EQ(groupText, "\xE5\x8F\xB0\xE7\x81\xA3\xE8\xAD\x89\xE5\x88\xB8 Stocks\nNight");  // the exchange's name
    EXPECT_EQ(shownFrom.size(), 5u) << shownFrom;  // "HH:mm"
    EXPECT_EQ(result == IDOK, row.accepted) << row.fromHour << ":" << row.fromMinute;
    if (row.accepted) {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(group->m_policy.Get(), 1);
      EXPECT_EQ(UserDword(kRegHistPolicy, "1,3,2"), 1u);
      EXPECT_EQ(UserString(kRegHistSchTime, "1,3,2"), row.stored);
      EXPECT_EQ(group->m_nextStart.Get(), row.next);
      EXPECT_EQ(group->m_duration.Get(), row.duration);
    } else {
      // Comparing the whole list also proves that the message came up just once.
      EXPECT_EQ(messages, std::vector<std::string>{LoadString(IDS_HIST_BAD_TIME)});
      EXPECT_EQ(group->m_policy.Get(), 0);
    }
  }
}

TEST_F(HistDialogsTest, TheDefaultsDialogAppliesOneWindowToTheCheckedGroupsAndStoresEveryPolicy) {
  const std::string groups =
      "<SchGroup ID=\"2\" Name=\"Night\" Default=\"1\" Time=\"23:00-06:00\"><TA ID=\"5\" FreqType=\"1\"/></SchGroup>"
      "<SchGroup ID=\"3\" Name=\"Early\" Time=\"00:00-04:00\"><TA ID=\"5\" FreqType=\"8\"/></SchGroup>"
      "<SchGroup ID=\"4\" Name=\"Late\" Time=\"23:00-06:00\"><TA ID=\"6\" FreqType=\"8\"/></SchGroup>";
  now_ = At(4, 10, 0);
  Load(Config("", groups));
  // Makes the third group automatic, so the list has one check to show when it opens. It also
  // means the policy of 0 expected at the end must really be written.
  Group(1, 3, 4)->SetPolicy(1);
  CHistDefaultDlg dlg(&GetScheduler()->GetRoot(), &dlg_);
  std::vector<std::string> lines, messages;
  std::vector<std::vector<int>> checks;
  // Appends the current state of all the check boxes as one row. Four calls give the opening state
  // and the state after each button.
  auto readChecks = [&] {
    std::vector<int> now;
    for (int i = 0; i < dlg.GetGroups().GetCount(); ++i) now.push_back(dlg.GetGroups().GetCheck(i));
    checks.push_back(now);
  };
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      messages.push_back(request.text);
      return IDOK;
    }
    for (int i = 0; i < dlg.GetGroups().GetCount(); ++i) lines.push_back(dlg.GetGroups().GetText(i));
    readChecks();  // as the policies are
    // The order of the buttons matters for the expected rows: none clears the list, default then
    // checks only the group marked Default, and all checks the three.
    for (int button : {IDC_HIST_CHECK_NONE, IDC_HIST_CHECK_DEFAULT, IDC_HIST_CHECK_ALL}) {
      static_cast<CButton*>(dlg.GetDlgItem(button))->Click();
      readChecks();
    }
    // Leaves the first two groups checked and the third unchecked, so one OK covers both outcomes.
    dlg.GetGroups().SetCheck(2, 0);
    // A window that ends where it starts is refused and the dialog stays.
    dlg.GetFrom().SetTimeAsUser(Today(5, 0));
    dlg.GetTo().SetTimeAsUser(Today(5, 0));
    PressOk(&dlg);
    // The refusal was shown and answered inside PressOk, and the dialog is still open for a second
    // try.
    EXPECT_TRUE(dlg.IsModalRunning());
    dlg.GetFrom().SetTimeAsUser(Today(23, 30));
    dlg.GetTo().SetTimeAsUser(Today(5, 0));
    PressOk(&dlg);
    return IDCANCEL;
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  const std::string exch = "\xE5\x8F\xB0\xE7\x81\xA3\xE8\xAD\x89\xE5\x88\xB8";
  EXPECT_EQ(lines, (std::vector<std::string>{exch + " Stocks Night", exch + " Stocks Early", exch + " Stocks Late"}));
  // The rows are the opening state, then none, default and all. The later SetCheck is not
  // recorded.
  EXPECT_EQ(checks, (std::vector<std::vector<int>>{{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 1, 1}}));
  EXPECT_EQ(messages, std::vector<std::string>{LoadString(IDS_HIST_BAD_TIME)});
  struct Expect {
    const char* entry;
    const char* window;
    DWORD policy;
  };
  // 23:30-05:00 inside 23:00-06:00 stays as chosen; inside 00:00-04:00 only the start moves (0000 lies before
  // 2330 on HHMM values); the unchecked group keeps its window and becomes manual.
  const Expect expects[] = {{"1,3,2", "23:30-05:00", 1}, {"1,3,3", "23:30-04:00", 1}, {"1,3,4", "", 0}};
  for (const Expect& e : expects) {
    EXPECT_EQ(UserString(kRegHistSchTime, e.entry), e.window) << e.entry;
    EXPECT_EQ(UserDword(kRegHistPolicy, e.entry), e.policy) << e.entry;
  }
  // The clock stands at 10:00 on the 4th, so 23:30 is still to come that day, and the window to
  // 05:00 lasts 5 hours 30 minutes, or 19,800 seconds.
  EXPECT_EQ(Group(1, 3, 2)->m_nextStart.Get(), At(4, 23, 30));
  EXPECT_EQ(Group(1, 3, 2)->m_duration.Get(), 5 * 3600 + 1800);
  EXPECT_EQ(Group(1, 3, 4)->m_policy.Get(), 0);
}

TEST_F(HistDialogsTest, TheWindowListsTheTypesGroupsAndRunsTheRowMenu) {
  const std::string xml =
      "<Configuration><HistData>"
      "<Exch ID=\"99\"><Symbol Type=\"1\" Name=\"Gone\"><SchGroup ID=\"4\" Time=\"23:00-06:00\"/></Symbol></Exch>"
      "<Exch ID=\"1\"><Symbol Type=\"3\" Name=\"Stocks\">"
      "<SchGroup ID=\"3\" Name=\"\" Time=\"00:00-04:00\"><TA ID=\"5\" FreqType=\"8\"/></SchGroup>"
      "<SchGroup ID=\"2\" Name=\"Night\" Time=\"23:00-06:00\"><TA ID=\"5\" FreqType=\"1,8\"/></SchGroup>"
      "</Symbol></Exch></HistData></Configuration>";
  now_ = At(4, 10, 0);
  // Stored before Load, because the groups take their policies from the registry when the
  // scheduler starts. Group 3 has no entry and comes up manual.
  ASSERT_TRUE(SetUserDword(kRegHistPolicy, "1,3,2", 1));
  Load(xml);
  // The exchange the data service does not list gets no panel group.
  ASSERT_EQ(dlg_.GetTaskPanel().GetGroupCount(), 1);
  // A panel group's id is the exchange id times the stride plus the base, which keeps the ids of
  // different exchanges apart.
  EXPECT_EQ(dlg_.GetTaskPanel().GetGroup(0)->GetID(), 1u * kHistPanelIdStride + kHistPanelIdBase);
  CPrgListCtrl& list = dlg_.GetList();
  ASSERT_EQ(list.GetItemCount(), 2);
  // Rows by group id: group 2 (automatic, pending), then the nameless group 3 (manual).
  EXPECT_EQ(list.GetItemText(0, kHistColName), "Night");
  EXPECT_EQ(list.GetItemText(0, kHistColWindow), "23:00 - 06:00");
  EXPECT_EQ(list.GetItemText(0, kHistColNextStart), "2026/03/04 23:00");
  EXPECT_EQ(list.GetItemText(0, kHistColLastDuty), "  ");
  // The state texts have consecutive string ids, so a state is added to the first one. The first
  // itself is the running text, as used further down.
  EXPECT_EQ(list.GetItemText(0, kHistColState), LoadString(IDS_HIST_STATE_FIRST + kHistStatePending));
  EXPECT_EQ(list.GetItemText(1, kHistColName), "GroupID 3");
  // A manual group shows two blanks here although the configuration gives it the window
  // 00:00-04:00.
  EXPECT_EQ(list.GetItemText(1, kHistColWindow), "  ");
  EXPECT_EQ(list.GetItemText(1, kHistColNextStart), "  ");
  EXPECT_EQ(list.GetItemText(1, kHistColState), LoadString(IDS_HIST_STATE_FIRST + kHistStateManual));
  ASSERT_NE(list.GetRowProgress(1), nullptr);
  ASSERT_NE(list.GetRowButton(1), nullptr);
  using Menu = std::vector<std::pair<UINT, bool>>;
  // Each pair is a command and whether it is enabled. The two policy entries exclude each other,
  // and the time can be changed only for the automatic row.
  EXPECT_EQ(dlg_.GetRowMenuState(0), (Menu{{ID_HIST_START, true}, {ID_HIST_STOP, false}, {ID_HIST_AUTO, false},
                                           {ID_HIST_MANUAL, true}, {ID_HIST_CHANGE_TIME, true}}));
  EXPECT_EQ(dlg_.GetRowMenuState(1), (Menu{{ID_HIST_START, true}, {ID_HIST_STOP, false}, {ID_HIST_AUTO, true},
                                           {ID_HIST_MANUAL, false}, {ID_HIST_CHANGE_TIME, false}}));
  // Start now: a manual run shows the running text and, finished, its last run in column 2.
  now_ = At(4, 10, 30);
  dlg_.RunRowCommand(0, ID_HIST_START);
  CGroupSchedule* group = Group(1, 3, 2);
  EXPECT_EQ(list.GetItemText(0, kHistColState), LoadString(IDS_HIST_STATE_FIRST));
  // Entry 1 is the stop command, which becomes available only while the group runs.
  EXPECT_EQ(dlg_.GetRowMenuState(0)[1], std::make_pair(ID_HIST_STOP, true));
  // The end of the run reaches the window as a message, so messages must be pumped before the last
  // run column is read.
  ASSERT_TRUE(WaitForEnd(group));
  EXPECT_EQ(list.GetItemText(0, kHistColLastDuty), "2026/03/04 10:30");
  // The manual entry stores the policy and blanks the window.
  dlg_.RunRowCommand(0, ID_HIST_MANUAL);
  EXPECT_EQ(UserDword(kRegHistPolicy, "1,3,2"), 0u);
  EXPECT_EQ(list.GetItemText(0, kHistColWindow), "  ");
  EXPECT_EQ(list.GetItemText(0, kHistColState), LoadString(IDS_HIST_STATE_FIRST + kHistStateManual));
}

TEST_F(HistDialogsTest, TheWindowHasItsCaptionAndOpensInTheMiddleOfTheScreen) {
  Load(Config("", "<SchGroup ID=\"2\" Time=\"23:00-06:00\"><TA ID=\"5\" FreqType=\"1\"/></SchGroup>"));
  ASSERT_NE(dlg_.GetSafeHwnd(), nullptr);
  EXPECT_EQ(dlg_.GetWindowText(), "歷史資料下載排程");
  dlg_.ShowWindow(SW_SHOW);
  // Lets the window's pending events run, so that its final position is measured.
  SpinFor(30);
  // Nobody placed it and its owner has no window: centred on the screen's work area, kept inside it.
  const std::vector<CRect> work = EnumDisplayMonitorWorkAreas();
  ASSERT_FALSE(work.empty());
  CRect outer;
  dlg_.GetWindowRect(&outer);
  // The same test for both axes: left, right and width against the work area's sides, then top,
  // bottom and height.
  for (const auto& [start, end, size, low, high] :
       {std::tuple{outer.left, outer.right, outer.Width(), work[0].left, work[0].right},
        std::tuple{outer.top, outer.bottom, outer.Height(), work[0].top, work[0].bottom}}) {
    if (size <= high - low) {
      // Middles are compared within one pixel because halving whole numbers drops a half: edges
      // 101 and 400 give 250.
      EXPECT_NEAR((start + end) / 2, (low + high) / 2, 1);
    } else {
      EXPECT_EQ(start, low) << "wider than the screen: its left or top edge stays on it";
    }
  }
  // Narrowed to its columns while it started, it keeps the size its contents gave it.
  CRect client;
  dlg_.GetClientRect(&client);
  CRect list;
  dlg_.GetList().GetWindowRect(&list);
  // The list's rectangle comes in screen coordinates and must be converted before it is compared
  // with the client area, where a margin of 12 remains on the right.
  ScreenToClient(dlg_.GetSafeHwnd(), &list);
  EXPECT_EQ(client.right - list.right, 12);
}

// The window, drawn to a picture when the first item of a running group has come in.
class PictureDlg : public CHistScheduleDlg {
 public:
  // Set by the test before the run starts; the members below are filled in by WindowProc.
  std::string path;
  bool rendered = false;
  // Stays at -1 if no picture was ever drawn, which the test's check for a position above 0 would
  // then reject.
  int shownPos = -1;
  int shownUpper = -1;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The base class goes first, so the progress bar already shows the new position when it is
    // read and drawn.
    const LRESULT result = CHistScheduleDlg::WindowProc(message, wParam, lParam);
    // The message carries the group's pointer in wParam. As rendered takes the drawing's own
    // result, a failed picture is tried again at the next such message.
    if (message == WM_HIST_PROGRESS && lParam == 0 && !rendered) {
      const auto* group = reinterpret_cast<CGroupSchedule*>(wParam);
      const int row = group->m_listRow;
      // The updater is null once the end of the run has been handled, and a picture then would not
      // show a running group.
      if (CProgressCtrl* bar = GetList().GetRowProgress(row); bar != nullptr && group->GetUpdater() != nullptr) {
        int lower = 0;
        bar->GetRange(lower, shownUpper);
        shownPos = bar->GetPos();
        rendered = RenderToPng(this, path);
      }
    }
    return result;
  }
};

using HistPictureTest = HistScheduleFixture<PictureDlg>;

TEST_F(HistPictureTest, ScheduleWindowWithARunningGroup) {
  const std::string xml =
      "<Configuration><HistData><Exch ID=\"1\" WeekDay=\"1,7\"><Symbol Type=\"1\" Name=\"Stocks\">"
      "<SchGroup ID=\"1\" Name=\"Daily\" Time=\"23:00-06:00\"><TA ID=\"5\" FreqType=\"1\"/></SchGroup>"
      "<SchGroup ID=\"2\" Name=\"Minutes\" Time=\"00:00-04:00\"><TA ID=\"6\" FreqType=\"1,8\"/></SchGroup>"
      "</Symbol></Exch></HistData></Configuration>";
  ASSERT_TRUE(SetUserDword(kRegHistPolicy, "1,1,1", 1));
  // Five seconds into the first group's window of 23:00 to 06:00, so the check below finds it due.
  now_ = At(4, 23, 0, 5);
  Load(xml);
  // The picture goes to the current folder and not to the fixture's temporary one, so it remains
  // after the test.
  dlg_.path = (std::filesystem::current_path() / "hist-schedule.png").string();
  dlg_.ShowWindow(SW_SHOW);
  Check();  // the automatic group's window is open: it is queued and runs
  CGroupSchedule* group = Group(1, 1, 1);
  // The check starts the run at once, but its progress messages are handled only when WaitForEnd
  // pumps them, and that is when the picture is drawn.
  ASSERT_NE(group->GetUpdater(), nullptr);
  ASSERT_TRUE(WaitForEnd(group));
  ASSERT_TRUE(dlg_.rendered);
  EXPECT_GT(dlg_.shownPos, 0);
  EXPECT_LE(dlg_.shownPos, dlg_.shownUpper);
  EXPECT_GT(std::filesystem::file_size(dlg_.path), 0u);
}

}  // namespace

namespace {

using histtest::At;
using HistCheckThreadTest = histtest::HistScheduleFixture<>;

TEST_F(HistCheckThreadTest, ACheckOnAnotherThreadLeavesTheListToTheWindowsThread) {
  ASSERT_TRUE(SetUserDword(kRegHistPolicy, "1,3,2", 1));
  now_ = At(4, 22, 0);
  Load(histtest::Config("", histtest::kNightGroup));
  CPrgListCtrl& list = dlg_.GetList();
  ASSERT_EQ(list.GetItemCount(), 1);
  const std::string pending = LoadString(IDS_HIST_STATE_FIRST + kHistStatePending);
  ASSERT_EQ(list.GetItemText(0, kHistColState), pending);
  // The clock is moved before the thread starts, so its check already sees the open window.
  now_ = At(4, 23, 0, 5);
  std::thread checker([this] { Check(); });  // as the checking thread does
  // Joined before any message is pumped: the group is queued by now, while the list can still show
  // only its old text.
  checker.join();
  CGroupSchedule* group = Group(1, 3, 2);
  EXPECT_TRUE(group->IsQueued());
  // The row asked for a refresh by message: nothing changed until the window's thread handles it.
  EXPECT_EQ(list.GetItemText(0, kHistColState), pending);
  // The row's text may change only here, where this thread handles the refresh; the wait gives up
  // after 30 seconds.
  EXPECT_TRUE(PumpMessagesUntil([&] { return list.GetItemText(0, kHistColState) != pending; }, 30000));
  // Lets the run finish before the fixture stops the scheduler and destroys the window.
  ASSERT_TRUE(WaitForEnd(group));
}

}  // namespace
