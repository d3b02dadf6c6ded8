// The broker's notice after the demo's login, through the program's own start-up: the notice bar shows the
// login's notice page from the page server; ticked not to come back and closed, the next start's login does not
// show it again.
#include <gtest/gtest.h>

#include <string>

#include "ext/ui/KVHtmlCtrl.h"
#include "frame/MainFrame.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/WindowPicture.h"
#include "web/KvNoticeBar.h"

namespace {

CKvNoticeBar* NoticeOf(CMainFrame* frame) { return dynamic_cast<CKvNoticeBar*>(frame->GetNoticeBar()); }

TEST(DemoNoticeBarTest, TheLoginsNoticeShowsOnceAndNotAgainAfterTheUserSaidNo) {
  DemoProgram program("demo-notice-bar");
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  // The frame made its four bars with itself, hidden until something shows a page in them.
  ASSERT_NE(frame->GetNewsBar(), nullptr);
  ASSERT_NE(frame->GetSectionBar(), nullptr);
  ASSERT_NE(frame->GetDockNewsBar(), nullptr);
  EXPECT_FALSE(frame->GetNewsBar()->GetBarWnd()->IsWindowVisible());
  EXPECT_FALSE(frame->GetSectionBar()->GetBarWnd()->IsWindowVisible());
  CKvNoticeBar* bar = nullptr;
  std::string body;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        bar = NoticeOf(frame);
        return bar != nullptr && bar->IsFloatingShown() && bar->GetHtmlCtrl()->GetHtmlBody(body) &&
               body.find("客戶公告") != std::string::npos;
      },
      kDemoWaitMs))
      << "the notice bar shows the demo's notice page";
  EXPECT_NE(body.find("20270102"), std::string::npos) << "the page of the login's notice version";
  EXPECT_TRUE(WriteWindowPicture(bar->GetDockingFrame(), "notice-bar.png"));

  bar->GetCheckBox().SetCheck(BST_CHECKED);
  bar->GetDockingFrame()->SendMessage(WM_CLOSE, 0, 0);
  EXPECT_FALSE(bar->IsFloatingShown());

  program.Stop();
  frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(NoticeOf(frame), nullptr);
  // The login's notice again, as each login tells it.
  frame->ShowLoginNotice();
  EXPECT_FALSE(NoticeOf(frame)->IsFloatingShown()) << "the notice the user said no to stays away";
  EXPECT_EQ(NoticeOf(frame)->GetCheckBox().GetCheck(), static_cast<UINT>(BST_CHECKED));
}

}  // namespace
