// The message filter of a dialog's modal loop: it sees the input of every window of the thread first, from the
// queue and from the user, consumes what it takes, and is gone with the loop.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalFilter.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WndInternal.h"

namespace {

// A window that keeps every mouse-button, mouse-move and key message it receives.
class InputLogWnd : public CWnd {
 public:
  std::vector<UINT> received;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MOUSEMOVE || message == WM_KEYDOWN ||
        message == WM_CHAR)
      received.push_back(message);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Consumes right presses and characters, lets left presses through, ends with 77 on Enter; keeps what it saw.
class FilteringDlg : public CDialog {
 public:
  FilteringDlg() : CDialog(901) {
    SetDialogModalFilter(this, [this](MSG* msg) { return Filter(msg); });
  }
  std::vector<MSG> seen;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("Filter").Size(200, 100); }

 private:
  BOOL Filter(MSG* msg) {
    seen.push_back(*msg);
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
      EndDialog(77);
      return TRUE;
    }
    return msg->message == WM_RBUTTONDOWN || msg->message == WM_CHAR || msg->message == WM_MOUSEMOVE;
  }
};

// Sends a mouse event of the user to a window's widget.
void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPointF at) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

class ModalFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target_.CreateEx(0, "Log", "log", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 150), nullptr, 0));
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    target_.DestroyWindow();
  }
  bool Saw(const FilteringDlg& dlg, UINT message) const {
    for (const MSG& m : dlg.seen)
      if (m.message == message && m.hwnd == target_.m_hWnd) return true;
    return false;
  }
  InputLogWnd target_;
};

TEST_F(ModalFilterTest, QueuedInputOfOtherWindowsPassesTheFilterFirst) {
  FilteringDlg dlg;
  SetModalResponder([&](const ModalRequest&) {
    target_.PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    target_.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    target_.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
    target_.PostMessage(WM_CHAR, 'a', 1);
    target_.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    PumpMessagesUntil([&] { return !dlg.IsModalRunning(); }, 5000);
    return IDCANCEL;  // only used when Enter did not end the run
  });
  EXPECT_EQ(dlg.DoModal(), 77);
  for (UINT message : {WM_RBUTTONDOWN, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_CHAR}) EXPECT_TRUE(Saw(dlg, message)) << message;
  // Only the left press was let through; Enter ended the run before it reached the window.
  EXPECT_EQ(target_.received, std::vector<UINT>{WM_LBUTTONDOWN});
}

TEST_F(ModalFilterTest, UserInputIsFilteredAndTheFilterGoesWithTheLoop) {
  FilteringDlg dlg;
  QWidget* widget = wndlayer::WidgetOf(&target_);
  ASSERT_NE(widget, nullptr);
  SetModalResponder([&](const ModalRequest&) {
    SendMouse(widget, QEvent::MouseButtonPress, Qt::RightButton, QPointF(10, 10));
    SendMouse(widget, QEvent::MouseMove, Qt::NoButton, QPointF(20, 20));
    SendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(10, 10));
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(Saw(dlg, WM_RBUTTONDOWN));
  EXPECT_TRUE(Saw(dlg, WM_MOUSEMOVE));
  EXPECT_EQ(target_.received, std::vector<UINT>{WM_LBUTTONDOWN});
  // After the run nothing is filtered any more.
  target_.received.clear();
  target_.PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  PumpMessagesUntil([&] { return !target_.received.empty(); }, 2000);
  EXPECT_EQ(target_.received, std::vector<UINT>{WM_RBUTTONDOWN});
}

// A dialog opened inside another's run has the filter of its own loop; the outer one is asked again after it.
TEST_F(ModalFilterTest, OnlyTheInnermostLoopFilters) {
  FilteringDlg outer;
  CDialog inner(902);
  SetModalResponder([&](const ModalRequest& request) {
    if (request.dialog == &outer) {
      inner.DoModal();
      target_.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
      PumpMessagesUntil([&] { return !outer.IsModalRunning(); }, 5000);
      return IDCANCEL;
    }
    target_.PostMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    PumpMessagesUntil([&] { return !target_.received.empty(); }, 2000);
    return IDOK;
  });
  EXPECT_EQ(outer.DoModal(), 77);
  EXPECT_EQ(target_.received, std::vector<UINT>{WM_RBUTTONDOWN});
  EXPECT_FALSE(Saw(outer, WM_RBUTTONDOWN));
}

}  // namespace
