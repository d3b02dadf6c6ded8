// Message boxes: the responder seam, the real box's buttons, and the unexpected modal that ends a test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

// Installs a responder for one test and puts the previous one back.
class ResponderScope {
 public:
  // SetModalResponder hands back the responder it replaces, which is kept for the destructor.
  // Scopes can therefore nest, as long as they end in reverse order.
  explicit ResponderScope(ModalResponder r) : previous_(SetModalResponder(std::move(r))) {}
  ~ResponderScope() { SetModalResponder(previous_); }

 private:
  ModalResponder previous_;
};

TEST(MessageBoxTest, TheResponderSeesTheRequestAndItsAnswerIsReturned) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateHidden("Owner"));
  std::vector<ModalRequest> seen;
  int answer = 0;
  // The answer is captured by reference, so each row sets its own reply without a new responder.
  ResponderScope scope([&](const ModalRequest& r) {
    seen.push_back(r);
    return answer;
  });
  struct Row {
    UINT type;
    int answer;
  };
  const std::vector<Row> rows = {
      {MB_OK, IDOK},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION, IDCANCEL},
      {MB_ICONHAND | MB_SYSTEMMODAL | MB_TOPMOST, IDOK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    // Emptied for each row, so the size of 1 below proves that one box asks the responder exactly
    // once.
    seen.clear();
    answer = row.answer;
    EXPECT_EQ(MessageBoxA(owner.GetSafeHwnd(), "text", "caption", row.type), row.answer);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, ModalRequest::Kind::MessageBox);
    EXPECT_EQ(seen[0].owner, owner.GetSafeHwnd());
    EXPECT_EQ(seen[0].text, "text");
    EXPECT_EQ(seen[0].caption, "caption");
    EXPECT_EQ(seen[0].type, row.type);
  }
}

TEST(MessageBoxTest, NullTextsReadAsWindowsShowsThem) {
  // Declared before the scope, so the responder that refers to it is taken out before it goes.
  ModalRequest seen;
  ResponderScope scope([&](const ModalRequest& r) {
    seen = r;
    return IDOK;
  });
  EXPECT_EQ(MessageBoxA(nullptr, static_cast<const char*>(nullptr), nullptr, MB_OK), IDOK);
  EXPECT_EQ(seen.text, "");
  EXPECT_EQ(seen.caption, "Error");
  // Given texts pass through unchanged, so the replacements apply to null only.
  EXPECT_EQ(MessageBoxA(nullptr, "a text", "a caption", MB_OK), IDOK);
  EXPECT_EQ(seen.text, "a text");
  EXPECT_EQ(seen.caption, "a caption");
}

TEST(MessageBoxTest, AfxMessageBoxIsOwnedByTheMainWindow) {
  CWinApp app;
  CWnd frame;
  ASSERT_TRUE(frame.CreateHidden("Frame"));
  // AfxMessageBox takes no owner, so it has to find this window through the application object.
  app.m_pMainWnd = &frame;
  HWND owner = nullptr;
  ResponderScope scope([&](const ModalRequest& r) {
    owner = r.owner;
    return IDYES;
  });
  EXPECT_EQ(AfxMessageBox("sure?", MB_YESNO), IDYES);
  EXPECT_EQ(owner, frame.GetSafeHwnd());
  app.m_pMainWnd = nullptr;  // its end would otherwise leave a quit for the next message loop
}

TEST(MessageBoxTest, TheRealBoxMapsItsButtonsToTheWin32Results) {
  // With no responder installed and none required, MessageBoxA runs a real QMessageBox. The
  // requirement is put back at the end for the tests that follow.
  SetModalResponderRequired(false);
  struct Row {
    UINT type;
    QMessageBox::StandardButton press;  // NoButton: take the default button
    int expected;
  };
  const std::vector<Row> rows = {
      {MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, IDOK},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, IDYES},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, QMessageBox::NoButton, IDNO},
      {MB_YESNOCANCEL, QMessageBox::Cancel, IDCANCEL},
      {MB_OKCANCEL | MB_TOPMOST | MB_SYSTEMMODAL, QMessageBox::NoButton, IDOK},
      {MB_RETRYCANCEL, QMessageBox::Retry, IDRETRY},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    bool topMost = false;
    // MessageBoxA blocks until the box closes, so the click is scheduled beforehand and runs
    // inside the box's own event loop. The captured locals are still alive then.
    QTimer::singleShot(20, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      topMost = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      // Taking the default button tests the MB_DEFBUTTON flags: with MB_YESNO and MB_DEFBUTTON2
      // the second button is No, so IDNO is expected.
      QAbstractButton* button = row.press == QMessageBox::NoButton ? box->defaultButton() : box->button(row.press);
      if (button) button->click();
    });
    EXPECT_EQ(MessageBoxA(nullptr, "question", "caption", row.type), row.expected);
    EXPECT_EQ(topMost, (row.type & MB_TOPMOST) != 0);
  }
  SetModalResponderRequired(true);
}

// The program ended from outside while a box is open destroys the box's owner under it: the box goes with its
// owner and reads as closed without a button.
TEST(MessageBoxTest, AnOwnerDestroyedUnderItsOpenBoxTakesTheBoxAlong) {
  SetModalResponderRequired(false);
  struct Row {
    UINT type;
    int expected;
  };
  // Closing without a button gives IDCANCEL even for the Yes/No box, which has no Cancel button. A
  // box with only OK gives IDOK.
  const std::vector<Row> rows = {{MB_OKCANCEL, IDCANCEL}, {MB_YESNO | MB_ICONQUESTION, IDCANCEL}, {MB_OK, IDOK}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "Owner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr,
                               0));
    bool open = false;
    QTimer::singleShot(20, [&] {
      // Records that the box was really up when its owner went. Otherwise the expected result
      // could come from a box that never opened.
      open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
      owner.DestroyWindow();
    });
    EXPECT_EQ(MessageBoxA(owner.GetSafeHwnd(), "question", "caption", row.type), row.expected);
    EXPECT_TRUE(open);
    // No modal widget may stay behind, or it would block input to the windows of the next row.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  SetModalResponderRequired(true);
}

TEST(MessageBoxDeathTest, AnUnexpectedModalEndsTheTestAtOnce) {
  // The threadsafe style runs the test binary again for each death check instead of only forking,
  // which matters when other threads may be running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  SetModalResponder({});
  SetModalResponderRequired(true);
  // The pattern wants the kind of modal first and the text after it, so the message must name the
  // box that surprised the test.
  EXPECT_DEATH(MessageBoxA(nullptr, "Surprise", "Unexpected", MB_OK), "unexpected modal message box.*Surprise");
  ModalRequest dialog;
  dialog.kind = ModalRequest::Kind::Dialog;
  dialog.caption = "Login";
  EXPECT_DEATH(ConsultModalResponder(dialog), "unexpected modal dialog.*Login");
  // Not required and none installed: a real modal is to run.
  SetModalResponderRequired(false);
  // An empty optional tells the caller to run the modal itself, which differs from any answer a
  // responder could give.
  EXPECT_FALSE(ConsultModalResponder(dialog).has_value());
  SetModalResponderRequired(true);
}

}  // namespace
