// Mouse-leave tracking on a real offscreen window: one WM_MOUSELEAVE per request when the mouse leaves, none
// without a request or after a cancel.
#include "platform/ui/MouseTracking.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "platform/ui/Messages.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/testing/RecordingWnd.h"

namespace {

// Hands the widget a leave event directly, so no real pointer has to move. sendEvent returns only
// after the event is handled, so the caller can check the record at once.
void LeaveWidget(CWnd& wnd) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(wndlayer::WidgetOf(&wnd), &leave);
}

TEST(MouseTrackingTest, ALeaveIsToldOncePerRequest) {
  CRecordingWnd wnd(WM_MOUSELEAVE);
  ASSERT_TRUE(wnd.Create("LeaveHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  LeaveWidget(wnd);
  EXPECT_TRUE(wnd.received.empty()) << "no request, no leave";

  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = wnd.GetSafeHwnd();
  ASSERT_TRUE(TrackMouseEvent(&track));
  LeaveWidget(wnd);
  // The first leave used up the request, so this second one adds nothing and the count stays at 1.
  LeaveWidget(wnd);
  EXPECT_EQ(wnd.received.size(), 1u) << "one leave per request";

  // Armed afresh, so that the cancel has a pending request to withdraw; the 1 expected below is
  // still the earlier leave.
  ASSERT_TRUE(TrackMouseEvent(&track));
  track.dwFlags = TME_LEAVE | TME_CANCEL;
  ASSERT_TRUE(TrackMouseEvent(&track));
  LeaveWidget(wnd);
  EXPECT_EQ(wnd.received.size(), 1u) << "cancelled";

  // Each refused call has a single fault: no flag with a valid window, then a valid flag with no
  // window.
  track.dwFlags = 0;
  EXPECT_FALSE(TrackMouseEvent(&track));
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = nullptr;
  EXPECT_FALSE(TrackMouseEvent(&track));
  EXPECT_FALSE(TrackMouseEvent(nullptr));
  wnd.DestroyWindow();
}

}  // namespace
