// The trade login dialog of the demo, started through the program's own start-up, answered with the keyboard as
// an impatient user does: Enter the moment the dialog shows (in its first message-loop turn) and Enter twice
// again while that login is still on its way (the presses meant for the window that comes next). The login goes
// through every time: an Enter is the dialog's login, never the stop of a login that runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "testsupport/DemoProgram.h"

namespace {

constexpr UINT WM_PRESS_ENTER = WM_USER + 1;
// The starts the test makes: the failure seen was one start in three.
constexpr int kStarts = 4;
// The presses after the first: one stopped the login, one more started a second login inside its wait.
constexpr int kPressesAgain = 2;

// Presses Enter in the login dialog when its posted message comes, as a key the user pressed comes: while the
// message loop runs, inside whatever wait handles it.
class EnterPresser : public CWnd {
 public:
  CWnd* dialog = nullptr;
  int pressed = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PRESS_ENTER) {
      if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr && SendKeyToWindow(dialog, VK_RETURN)) ++pressed;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(TradeLoginEnterTest, EnterAtOnceAndAgainWhileTheLoginRunsLogsIn) {
  for (int start = 0; start < kStarts; ++start) {
    SCOPED_TRACE(testing::Message() << "start " << start + 1);
    DemoProgram program{"trade-login-enter"};
    EnterPresser presser;
    ASSERT_TRUE(presser.CreateHidden("TradeLoginEnter"));
    std::vector<std::string> boxes;
    int shownResult = -1;
    ASSERT_TRUE(program.Start([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) boxes.push_back(request.text);
      if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog)) {
        // The second and third presses wait in the queue for the first turn the login's wait gives the loop.
        presser.dialog = login;
        for (int press = 0; press < kPressesAgain; ++press) ::PostMessage(presser.GetSafeHwnd(), WM_PRESS_ENTER, 0, 0);
        SendKeyToWindow(login, VK_RETURN);
        EXPECT_TRUE(PumpMessagesUntil([login] { return !login->IsModalRunning(); }, kDemoWaitMs))
            << "the login dialog still says: " << login->GetDlgItemText(CLoginBLTTradeDlg::kStatusId);
        presser.dialog = nullptr;
        shownResult = login->IsModalRunning() ? IDCANCEL : login->GetEndResult();
        return shownResult;
      }
      return AnswerDemoStart(request);
    }));
    // The start asks for the login once it has returned.
    ASSERT_TRUE(PumpMessagesUntil([&] { return shownResult != -1; }, kDemoWaitMs)) << "no trade login dialog";
    EXPECT_EQ(presser.pressed, kPressesAgain) << "the further presses reached the dialog while it was up";
    EXPECT_EQ(shownResult, IDOK);
    EXPECT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
    EXPECT_EQ(KvcMgr().GetMgrHV2()->TradeConnState(0), HVP_STATE_CONNECTED);
    for (const std::string& box : boxes) ADD_FAILURE() << "a message box: " << box;
    program.Stop();
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
