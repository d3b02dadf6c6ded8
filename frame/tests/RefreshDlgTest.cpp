// The data refresh dialogs over the market-data library's refresh session, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "frame/RefreshConstants.h"
#include "frame/RefreshDlg.h"
#include "frame/RefreshHooks.h"
#include "frame/RefreshSysFirstDlg.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "util/UtilConstants.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

// Runs each test with the resources loaded from the source tree and a set of refresh hooks that
// report back into the fixture. A dialog never meets a live application here: what it tells the
// program through the hooks ends up in states_ and after_, and the test compares those.
class RefreshDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(VK_SOURCE_DIR "/res", "TW"));
    HQTestReset(11);
    RefreshHooks hooks;
    hooks.dbServer = [] { return std::string("db.demo.local"); };
    hooks.dataKey = [] { return std::string("KEY"); };
    hooks.isInitialised = [] { return false; };
    // This hook and the next hold the fixture's this pointer, so they may be called only while the
    // fixture lives.
    hooks.setAppInitState = [this](int state) { states_.push_back(state); };
    hooks.afterFirstRefresh = [this](bool ok) { after_.push_back(ok); };
    SetRefreshHooks(hooks);
  }
  void TearDown() override {
    // Empty hooks replace the ones that point into this fixture before it is destroyed; otherwise
    // a later call would write into a dead object.
    SetRefreshHooks({});
    HQTestReset(11);
    kvRCFileFini();
  }
  // The states handed to setAppInitState, in call order; a test with several rows clears it and
  // after_ for each row.
  std::vector<int> states_;
  std::vector<bool> after_;
};

// The result box shows the lines as the edit control keeps them (line ends without the carriage return).
std::string Shown(std::string text) {
  // Only the carriage return is erased, which leaves the line feed at pos, so the search can go on
  // from there: "a\r\n\r\nb" becomes "a\n\n b" without the space. A lone carriage return stays.
  for (size_t pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", pos)) text.erase(pos, 1);
  return text;
}

// The cast is unchecked, so id has to name an existing button of the dialog.
void Click(CDialog* dialog, int id) { static_cast<CButton*>(dialog->GetDlgItem(id))->Click(); }

TEST_F(RefreshDlgTest, APageIsRefreshedOnlyWithSomethingCheckedAndTheResultNamesWhatCame) {
  struct Row {
    int page;
    std::vector<int> unchecked;  // lines taken off (-1: every line)
    bool runs;
    std::string result;
    std::vector<std::string> calls;
  };
  // Rows with an empty unchecked list run with the checks the dialog sets up itself. Rows with -1
  // clear every line and expect no calls at all, not even "Begin".
  const std::vector<Row> rows = {
      {0, {}, true, LoadString(37127) + "\r\n" + LoadString(37098) + "\r\n" + LoadString(37128) + "\r\n",
       {"Begin", "Setting", "End"}},
      {0, {-1}, false, "", {}},
      {2, {-1}, false, "", {}},
      {1, {-1}, false, "", {}},
      {2, {}, true, LoadString(37124) + "\r\n", {"Begin", "Group", "End"}},
  };
  for (const Row& row : rows) {
    HQTestClearRefreshCalls();
    CRefreshDlg dlg;
    std::vector<std::string> messages;
    std::string result;
    // One responder answers all the modal windows of a row: the message box, the dialog under
    // test, and otherwise the running refresh that the click on the run button brings up.
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages.push_back(request.text);
        return IDOK;
      }
      if (request.dialog == &dlg) {
        EXPECT_EQ(dlg.GetTabs().GetItemCount(), 3);
        dlg.GetTabs().SelectAsUser(row.page);
        CRefreshSymbolDlg* page = dlg.GetPage(row.page);
        for (int line : row.unchecked)
          for (int i = 0; i < page->GetItems().GetCount(); ++i)
            if (line == -1 || line == i) page->GetItems().SetCheck(i, 0);
        Click(&dlg, IDC_REFRESH_RUN);
        return IDOK;
      }
      // The running refresh: wait for its end, read the result and close.
      auto* running = static_cast<CDialog*>(request.dialog);
      // Close is disabled while the refresh runs and enabled at its end, so its state serves as
      // the end signal; Cancel must be disabled by then.
      EXPECT_FALSE(running->GetDlgItem(IDC_REFRESHING_CLOSE)->IsWindowEnabled());
      EXPECT_TRUE(PumpMessagesUntil([&] { return running->GetDlgItem(IDC_REFRESHING_CLOSE)->IsWindowEnabled(); }, 30000));
      EXPECT_FALSE(running->GetDlgItem(IDC_REFRESHING_CANCEL)->IsWindowEnabled());
      EXPECT_EQ(running->GetDlgItemText(IDC_REFRESHING_STATE), LoadString(IDS_REFRESH_ENDED));
      result = running->GetDlgItemText(IDC_REFRESHING_RESULT);
      return IDOK;
    });
    dlg.DoModal();
    if (row.runs) {
      EXPECT_TRUE(messages.empty()) << row.page;
      // The dialog keeps the text with full line ends while the edit control drops the carriage
      // returns, so only the second comparison goes through Shown.
      EXPECT_EQ(dlg.GetResultText(), row.result) << row.page;
      EXPECT_EQ(result, Shown(row.result)) << row.page;
    } else {
      EXPECT_EQ(messages, std::vector<std::string>{LoadString(IDS_REFRESH_NOTHING_CHECKED)}) << row.page;
    }
    EXPECT_EQ(HQTestRefreshCalls(), row.calls) << row.page;
  }
}

TEST_F(RefreshDlgTest, TheExchangePageRefreshesTheCheckedExchangesInOrder) {
  CRefreshDlg dlg;
  std::string result;
  std::vector<std::string> names;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.dialog == &dlg) {
      dlg.GetTabs().SelectAsUser(1);
      CCheckListBox& items = dlg.GetPage(1)->GetItems();
      for (int i = 0; i < items.GetCount(); ++i) {
        // The gap at index 1 matters: a refresh that took the first two lines instead of the
        // checked ones would give other names.
        const bool keep = i == 0 || i == 2;
        items.SetCheck(i, keep ? 1 : 0);
        if (keep) names.push_back(items.GetText(i));
      }
      HQTestClearRefreshCalls();
      Click(&dlg, IDC_REFRESH_RUN);
      return IDOK;
    }
    auto* running = static_cast<CDialog*>(request.dialog);
    EXPECT_TRUE(PumpMessagesUntil([&] { return running->GetDlgItem(IDC_REFRESHING_CLOSE)->IsWindowEnabled(); }, 30000));
    result = running->GetDlgItemText(IDC_REFRESHING_RESULT);
    return IDOK;
  });
  dlg.DoModal();
  // The names are indexed below, so the test stops here if the page had no third line to keep.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(dlg.GetResultText(), names[0] + "\r\n" + names[1] + "\r\n");
  EXPECT_EQ(result, Shown(dlg.GetResultText()));
  const std::vector<std::string> calls = HQTestRefreshCalls();
  // "Begin", one call for each of the two checked exchanges, and "End" make four.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls.front(), "Begin");
  EXPECT_EQ(calls.back(), "End");
}

TEST_F(RefreshDlgTest, TheFirstRefreshShowsCancelOnlyAfterFifteenSecondsAndEndsOnItsOwn) {
  struct Row {
    bool failing;
    bool succeeded;
    int endState;
  };
  // A refresh that fails to begin still ends the dialog with IDOK; only Succeeded(), the last
  // state and the flag given to afterFirstRefresh tell the two rows apart.
  const Row rows[] = {{false, true, kAppInitRefreshed}, {true, false, kAppInitRefreshFailed}};
  for (const Row& row : rows) {
    states_.clear();
    after_.clear();
    HQTestSetFail(HQOp::RefreshBegin, row.failing);
    CRefreshSysFirstDlg dlg(nullptr, false, false);
    std::vector<std::pair<UINT_PTR, UINT>> armed;
    // The starter only notes the id and delay of each timer. The test sends the WM_TIMER messages
    // itself and so need not wait fifteen seconds.
    dlg.SetTimerStarter([&](UINT_PTR id, UINT ms) { armed.emplace_back(id, ms); });
    bool hiddenBefore = false, shownAfter = false, enabledAfter = false, cancelIgnoredEarly = false;
    ResponderScope scope([&](const ModalRequest&) {
      CWnd* cancel = dlg.GetDlgItem(IDC_REFRESHING_CANCEL);
      hiddenBefore = !cancel->IsWindowVisible();
      // Escape before the 15 seconds does nothing.
      dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      cancelIgnoredEarly = dlg.IsModalRunning() != FALSE;
      // The cancel timer is delivered before the start timer, the reverse of their delays, because
      // the dialog closes itself once the refresh is over and Cancel could no longer be examined.
      dlg.SendMessage(WM_TIMER, kRefreshCancelTimer, 0);  // the 15 seconds have passed
      shownAfter = cancel->IsWindowVisible() != FALSE;
      enabledAfter = cancel->IsWindowEnabled() != FALSE;
      dlg.SendMessage(WM_TIMER, kRefreshStartTimer, 0);  // the refresh starts
      EXPECT_TRUE(PumpMessagesUntil([&] { return !dlg.IsModalRunning(); }, 30000));
      // By now the dialog has ended on its own, so DoModal is expected to give IDOK and not this
      // value.
      return IDCANCEL;
    });
    const INT_PTR result = dlg.DoModal();
    EXPECT_EQ(armed, (std::vector<std::pair<UINT_PTR, UINT>>{{kRefreshStartTimer, 1}, {kRefreshCancelTimer, 15000}}));
    EXPECT_TRUE(hiddenBefore);
    EXPECT_TRUE(cancelIgnoredEarly);
    EXPECT_TRUE(shownAfter);
    EXPECT_TRUE(enabledAfter);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.Succeeded(), row.succeeded);
    EXPECT_EQ(states_, (std::vector<int>{kAppInitRefreshing, row.endState}));
    EXPECT_EQ(after_, std::vector<bool>{row.succeeded});
  }
  // The last row leaves the failure switched on, so it is switched off again.
  HQTestSetFail(HQOp::RefreshBegin, false);
}

}  // namespace
