// The application object's message loop: quitting, the main window's end, idle calls, termination signals,
// and the program's main run end to end in a second process.

#include <gtest/gtest.h>

#include <csignal>

#include <QProcess>
#include <QProcessEnvironment>

#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

class TestApp : public CWinApp {
 public:
  std::vector<LONG> idleCounts;
  BOOL OnIdle(LONG count) override {
    idleCounts.push_back(count);
    return CWinApp::OnIdle(count);
  }
};

// A main window that records WM_CLOSE and then closes as usual.
class FrameWnd : public RecordingWnd {
 public:
  int closes = 0;

 protected:
  void OnClose() override {
    ++closes;
    CWnd::OnClose();
  }
};

TEST(WinAppTest, RunEndsWhenTheMainWindowIsDestroyed) {
  TestApp app;
  EXPECT_EQ(AfxGetApp(), &app);
  FrameWnd frame;
  ASSERT_TRUE(frame.CreateHidden("MainFrameMgr"));
  app.m_pMainWnd = &frame;
  EXPECT_EQ(AfxGetMainWnd(), &frame);
  frame.PostMessage(WM_USER + 1);
  frame.PostMessage(WM_CLOSE);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(frame.Messages(), std::vector<UINT>{WM_USER + 1});
  EXPECT_EQ(frame.closes, 1);
  EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(app.ExitInstance(), 0);
}

TEST(WinAppTest, PostQuitMessageEndsRunAfterEarlierPostsWithItsCode) {
  TestApp app;
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("Quit"));
  wnd.PostMessage(WM_USER + 1);
  PostQuitMessage(3);
  wnd.PostMessage(WM_USER + 2);  // after the quit: not delivered by this run
  EXPECT_EQ(app.Run(), 3);
  EXPECT_EQ(app.ExitInstance(), 3);
  EXPECT_EQ(wnd.Messages(), std::vector<UINT>{WM_USER + 1});
  SpinUntil([&] { return wnd.Messages().size() == 2; }, 1000);
}

TEST(WinAppTest, OnIdleRunsWithRisingCountsUntilItReturnsFalse) {
  TestApp app;
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("Idle"));
  wnd.onMessage = [&](UINT msg, WPARAM, LPARAM) {
    if (msg == WM_TIMER) PostQuitMessage(0);
  };
  wnd.SetTimer(1, 50);
  EXPECT_EQ(app.Run(), 0);
  ASSERT_GE(app.idleCounts.size(), 2u);
  EXPECT_EQ(app.idleCounts[0], 0);
  EXPECT_EQ(app.idleCounts[1], 1);
  // The default answers FALSE at 1, so a count of 2 never comes.
  for (LONG c : app.idleCounts) EXPECT_LE(c, 1);
}

TEST(WinAppTest, TerminationSignalsCloseTheMainWindowOrEndTheLoop) {
  ASSERT_TRUE(InstallTerminationSignals());
  for (int signo : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signo);
    TestApp app;
    FrameWnd frame;
    ASSERT_TRUE(frame.CreateHidden("SignalFrame"));
    app.m_pMainWnd = &frame;
    raise(signo);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(frame.closes, 1);
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
  }
  // Without a main window the loop simply ends.
  TestApp app;
  raise(SIGTERM);
  EXPECT_EQ(app.Run(), 0);
}

TEST(WinAppTest, ASignalDuringTheWaitIsHandledOnlyAfterIt) {
  ASSERT_TRUE(InstallTerminationSignals());
  TestApp app;
  FrameWnd frame;
  ASSERT_TRUE(frame.CreateHidden("WaitSignalFrame"));
  app.m_pMainWnd = &frame;
  raise(SIGTERM);
  EXPECT_FALSE(WaitHandlingSends([] { return false; }, 60));
  EXPECT_EQ(frame.closes, 0);
  EXPECT_TRUE(IsWindow(frame.GetSafeHwnd()));
  // The loop after the wait handles the signal: WM_CLOSE reaches the main window once.
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(frame.closes, 1);
}

// The program's main in a second process: the helper's application object makes a hidden main window,
// reports it is ready, and ends in order on SIGTERM with ExitInstance's code.
TEST(WinAppTest, MainRunsTheApplicationAndEndsInOrderOnSigterm) {
  QProcess helper;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  helper.setProcessEnvironment(env);
  helper.start(VK_UI_HELPER, {"app"});
  ASSERT_TRUE(helper.waitForStarted(5000));
  QByteArray out;
  ASSERT_TRUE(SpinUntil([&] {
    helper.waitForReadyRead(10);
    out += helper.readAllStandardOutput();
    return out.contains("ready");
  }, 10000)) << out.toStdString();
  EXPECT_TRUE(out.contains("display=1"));
  ::kill(static_cast<pid_t>(helper.processId()), SIGTERM);
  ASSERT_TRUE(helper.waitForFinished(10000));
  out += helper.readAllStandardOutput();
  EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(helper.exitCode(), 7);
  EXPECT_TRUE(out.contains("close"));
  EXPECT_TRUE(out.contains("exit"));
}

TEST(WinAppTest, MainWithoutADisplayStillRunsButReportsIt) {
  QProcess helper;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  helper.setProcessEnvironment(env);
  helper.start(VK_UI_HELPER, {"app-headless"});
  ASSERT_TRUE(helper.waitForFinished(10000));
  const QByteArray out = helper.readAllStandardOutput();
  EXPECT_TRUE(out.contains("display=0")) << out.toStdString();
  EXPECT_EQ(helper.exitCode(), 2);
}

}  // namespace
