// The frame manager's modal runner and its marker: a dialog run through it is the marker while it runs and a
// login dialog among them is found; the connection-state texts and what a state change hands on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "app/KvcMgr.h"
#include "app/ProgramWiring.h"
#include "app/ShellConstants.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/LoginDialogMark.h"
#include "platform/ui/MessageBox.h"

namespace {

// Drives a real CFrameMgr with a scripted modal responder, so no dialog waits for a user. The
// responder runs while RunModal is still on the stack; that is the one moment the mark can be seen
// set, so it copies what it sees into a Seen record that the test checks after RunModal returns.
// Other tests set marks by hand from window handles, or feed in connection states and compare what
// listeners and the login service's call record receive. The responder is global state: the
// fixture keeps the replaced one and puts it back in TearDown.
constexpr UINT kTestTemplate = 9990;

class PlainDlg : public CDialog {
 public:
  PlainDlg() : CDialog(kTestTemplate) {}

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("plain").Size(200, 100); }
};

// Apart from its caption it differs from PlainDlg only by the ILoginDialogMark base, so the two
// can share a template id and the run cases can tell a login dialog from a plain one.
class LoginMarkedDlg : public CDialog, public ILoginDialogMark {
 public:
  LoginMarkedDlg() : CDialog(kTestTemplate) {}

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("login").Size(200, 100); }
};

class FrameMgrModalTest : public ::testing::Test {
 protected:
  // Runs afresh for each test, on a newly constructed frame manager. A failed ASSERT here skips
  // the test body, but TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    KVSTestReset();
    CreateStockMgr();
    ASSERT_TRUE(frameMgr_.Init(0));
    // A unit test of the frame manager: it wires the main frames as start-up does after Init.
    WireMainFrames(frameMgr_);
  }
  // Destroys the window while the test's responder is still installed, then restores the earlier
  // one. A test that installed none passes the default-constructed previous_.
  void TearDown() override {
    frameMgr_.DestroyWindow();
    SetModalResponder(previous_);
    KVSTestReset();
  }

  // What the frame manager looked like while the modal ran.
  struct Seen {
    bool markerIsDialog = false;
    BOOL loginUp = FALSE;
    int runs = 0;
  };
  // Installs a responder that records into seen and ends the dialog with result. The record is
  // held by pointer, so it must outlive the dialogs the responder answers. Each call overwrites
  // previous_; a caller that loops has to restore the responder before calling again, or previous_
  // would hold the test's own responder.
  void Answer(int result, Seen* seen) {
    previous_ = SetModalResponder([this, result, seen](const ModalRequest& request) {
      ++seen->runs;
      // The null check matters: without it, a request that carries no dialog would match an empty
      // mark and count as marked.
      seen->markerIsDialog = request.dialog != nullptr && frameMgr_.GetModalDialog() == request.dialog;
      seen->loginUp = frameMgr_.IsLoginDialogUp(TRUE);
      return result;
    });
  }

  CFrameMgr frameMgr_{theApp, KvcMgr()};
  ModalResponder previous_;
};

struct RunCase {
  bool loginDialog;
  int answer;
};

TEST_F(FrameMgrModalTest, ADialogIsTheMarkerWhileItRunsAndALoginDialogIsFound) {
  const RunCase cases[] = {{false, IDOK}, {false, IDCANCEL}, {true, IDOK}, {true, IDCANCEL}};
  for (const RunCase& c : cases) {
    Seen seen;
    Answer(c.answer, &seen);
    // Declared outside the branches because each dialog lives only inside its own; the checks
    // below therefore run after the dialog object is destroyed.
    int result;
    if (c.loginDialog) {
      LoginMarkedDlg dlg;
      result = frameMgr_.RunModal(&dlg);
    } else {
      PlainDlg dlg;
      result = frameMgr_.RunModal(&dlg);
    }
    EXPECT_EQ(result, c.answer);
    EXPECT_EQ(seen.runs, 1);
    EXPECT_TRUE(seen.markerIsDialog);
    EXPECT_EQ(seen.loginUp, c.loginDialog ? TRUE : FALSE);
    // Cleared when the dialog ended.
    EXPECT_EQ(frameMgr_.GetModalMark(), CFrameMgr::ModalMark::None);
    EXPECT_FALSE(frameMgr_.IsLoginDialogUp(FALSE));
    SetModalResponder(previous_);
  }
}

// The responder closes the manager from inside the run and still answers IDOK. RunModal must
// return IDCANCEL, so the close outranks the dialog's own answer, and the mark must be cleared
// although the window is gone.
TEST_F(FrameMgrModalTest, ClosingTheFrameManagerCancelsTheDialogItRuns) {
  HWND frameWnd = frameMgr_.GetSafeHwnd();
  previous_ = SetModalResponder([frameWnd](const ModalRequest&) {
    // The program is asked to close while the dialog is up.
    ::SendMessage(frameWnd, WM_CLOSE);
    return IDOK;
  });
  PlainDlg dlg;
  EXPECT_EQ(frameMgr_.RunModal(&dlg), IDCANCEL);
  EXPECT_FALSE(::IsWindow(frameWnd));
  EXPECT_EQ(frameMgr_.GetModalMark(), CFrameMgr::ModalMark::None);
}

TEST_F(FrameMgrModalTest, ANullDialogAnswersOneWithoutAModal) {
  Seen seen;
  // Answers IDCANCEL, which is 2, so the 1 expected below cannot have come from the responder; the
  // run count of 0 confirms that it was not asked.
  Answer(IDCANCEL, &seen);
  EXPECT_EQ(frameMgr_.RunModal(static_cast<CDialog*>(nullptr)), 1);
  EXPECT_EQ(seen.runs, 0);
  EXPECT_EQ(frameMgr_.GetModalMark(), CFrameMgr::ModalMark::None);
}

// A window that says it is a login dialog: the runner's marks are about windows, found by their handles.
class LoginMarkedWnd : public CWnd, public ILoginDialogMark {};

TEST_F(FrameMgrModalTest, OnlyALiveLoginDialogCountsAndAGoneOneIsFoundNowhere) {
  enum Mark { kNone, kCommand, kLiveLogin, kLivePlain, kGoneLogin, kNoWindow };
  struct Case {
    const char* name;
    Mark mark;
    BOOL up;
    bool found;
  };
  const Case cases[] = {
      {"no mark", kNone, FALSE, false},
      {"a command runs", kCommand, FALSE, false},
      {"a live login dialog", kLiveLogin, TRUE, true},
      {"a live dialog of another kind", kLivePlain, FALSE, true},
      {"a login dialog whose window is gone and whose object is freed", kGoneLogin, FALSE, false},
      {"a login dialog without a window", kNoWindow, FALSE, false},
  };
  // Each case gets new windows, so a handle or mark from the case before cannot satisfy the next
  // one.
  for (const Case& c : cases) {
    auto login = std::make_unique<LoginMarkedWnd>();
    CWnd plain;
    switch (c.mark) {
      case kNone:
        frameMgr_.ClearModalMark();
        break;
      case kCommand:
        frameMgr_.MarkModalCommand();
        break;
      case kLiveLogin:
        ASSERT_TRUE(login->CreateHidden("Login"));
        frameMgr_.MarkModalDialog(login->GetSafeHwnd());
        break;
      case kLivePlain:
        ASSERT_TRUE(plain.CreateHidden("Plain"));
        frameMgr_.MarkModalDialog(plain.GetSafeHwnd());
        break;
      case kGoneLogin:
        ASSERT_TRUE(login->CreateHidden("Login"));
        frameMgr_.MarkModalDialog(login->GetSafeHwnd());
        login->DestroyWindow();
        // Frees the object after its window, leaving the mark with a stale handle. The lookups
        // below must answer from the handle alone, since reaching through a kept object pointer
        // would read freed memory.
        login.reset();
        break;
      case kNoWindow:
        // No window was created, so GetSafeHwnd gives null and the mark is set with a null handle.
        // It finds no dialog, yet the tray click below must still answer 1.
        frameMgr_.MarkModalDialog(login->GetSafeHwnd());
        break;
    }
    EXPECT_EQ(frameMgr_.IsLoginDialogUp(TRUE), c.up) << c.name;
    EXPECT_EQ(frameMgr_.GetModalDialog() != nullptr, c.found) << c.name;
    // While anything is marked, a tray click brings the dialog forward (when there is one) instead of the menu.
    if (c.mark != kNone) {
      EXPECT_EQ(frameMgr_.SendMessage(WM_TRAY_NOTIFY, 0, WM_RBUTTONUP), 1) << c.name;
    }
    frameMgr_.ClearModalMark();
    if (plain.GetSafeHwnd() != nullptr) plain.DestroyWindow();
  }
}

TEST_F(FrameMgrModalTest, StateTextsAndToolTips) {
  const UINT ids[] = {IDS_CONN_STATE_0, IDS_CONN_STATE_1, IDS_CONN_STATE_2,
                      IDS_CONN_STATE_3, IDS_CONN_STATE_4, IDS_CONN_STATE_5};
  for (int state = 0; state < 6; ++state) {
    EXPECT_EQ(CFrameMgr::GetStateText(state), LoadString(ids[state])) << state;
    EXPECT_EQ(CFrameMgr::GetStateToolTip(state),
              StrFormat("%s - %s", LoadString(IDS_APP_TITLE).c_str(), LoadString(ids[state]).c_str()));
  }
  // Values just outside the range on both sides, and one far beyond it, give an empty text and not
  // a neighbouring state's.
  for (int state : {-1, 6, 100}) EXPECT_EQ(CFrameMgr::GetStateText(state), "") << state;
}

struct StateCase {
  int state;
  bool notice;  // the state's text goes to the communication logs
};

// Only states 0 and 2 carry a notice text; for the others the listener still hears the state and
// tool tip, with an empty notice. State 2, for example, adds one call record with the text "2
// MgrKvs".
TEST_F(FrameMgrModalTest, AStateChangeReachesTheListenersAndTheLoginService) {
  struct Heard {
    int state;
    std::string toolTip;
    std::string notice;
  };
  std::vector<Heard> heard;
  frameMgr_.AddConnStateListener([&heard](int state, const std::string& toolTip, const std::string& notice) {
    heard.push_back({state, toolTip, notice});
  });
  const StateCase cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {4, false}, {5, false}};
  for (const StateCase& c : cases) {
    heard.clear();
    // The call record keeps growing across the loop, so each case is measured against its own
    // starting count.
    size_t callsBefore = KVSTestGetCalls().size();
    frameMgr_.OnConnStateChanged(c.state, "MgrKvs");
    ASSERT_EQ(heard.size(), 1u) << c.state;
    EXPECT_EQ(heard[0].state, c.state);
    EXPECT_EQ(heard[0].toolTip, CFrameMgr::GetStateToolTip(c.state));
    EXPECT_EQ(heard[0].notice, c.notice ? CFrameMgr::GetStateText(c.state) : std::string()) << c.state;
    EXPECT_EQ(frameMgr_.GetLastConnState(), c.state);
    std::vector<KVSCallRecord> calls = KVSTestGetCalls();
    ASSERT_EQ(calls.size(), callsBefore + 1);
    EXPECT_EQ(calls.back().code, kKvsCallConnState);
    EXPECT_EQ(calls.back().text, StrFormat("%d MgrKvs", c.state));
  }
  // A state outside 0 to 5 is refused before anything is told.
  heard.clear();
  size_t callsBefore = KVSTestGetCalls().size();
  frameMgr_.OnConnStateChanged(6, "x");
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(KVSTestGetCalls().size(), callsBefore);
  // Still 5, the last state of the loop above: the refused 6 did not overwrite it.
  EXPECT_EQ(frameMgr_.GetLastConnState(), 5);
}

}  // namespace
