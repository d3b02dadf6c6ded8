// The demo's first start as a new user meets it, through the program's own start-up: nothing is kept of an
// earlier run, so the main frame shows maximised on the work area of the start monitor (its restore button
// gives that work area back), and after a session that ended with the frame at a place of its own the next
// start shows it there, not maximised.

#include <gtest/gtest.h>

#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"

namespace framefirststart_test {

TEST(FrameFirstStartEndToEndTest, TheFirstFrameFillsTheStartMonitorAndALaterStartKeepsThePlaceLeft) {
  DemoProgram program("frame-first-start");
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsZoomed()) << "the first start shows the frame at its created size";
  CRect work;
  ASSERT_TRUE(CMonitor::GetWorkRect(0, &work));
  frame->ShowWindow(SW_RESTORE);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !frame->IsZoomed(); }, kDemoWaitMs));
  EXPECT_EQ(CMainFrame::PlaceOf(*frame), work) << "the place under the maximised frame is the work area";

  // The user leaves the frame at a place of its own; the next start shows it there.
  const CRect left(work.left + 30, work.top + 20, work.left + 30 + work.Width() / 2, work.top + 20 + work.Height() / 2);
  frame->MoveWindow(left);
  program.Stop();
  frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->IsZoomed());
  EXPECT_EQ(CMainFrame::PlaceOf(*frame), left);
}

}  // namespace framefirststart_test
