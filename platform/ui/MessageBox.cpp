/*
 * Asks the user through Qt message boxes, unless an installed responder answers instead.
 * MessageBoxA passes its request through CallOnMainThread, consults the responder first, settles
 * for IDCANCEL when no QApplication exists, and otherwise runs ShowRealBox. AnswerPathDialog takes
 * the same first two steps but returns an empty optional rather than showing anything. The
 * responder and the required flag are process-wide and share one mutex; when a responder is
 * required and none is installed, a request aborts the process.
 */
#include "platform/ui/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {

std::mutex g_mu;
ModalResponder g_responder;
bool g_required = false;

// Exactly "1" counts; "0", "true" or an unset variable does not.
bool RequiredByEnvironment() {
  const char* v = std::getenv("VK_MODAL_RESPONDER_REQUIRED");
  return v && std::strcmp(v, "1") == 0;
}

struct BoxButton {
  QMessageBox::StandardButton button;
  int id;
};

// The order matters: ShowRealBox picks the default button by its index here. Types without a case
// get a single OK.
std::vector<BoxButton> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int ShowRealBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  QWidget* parent = nullptr;
  if (CWnd* wnd = CWnd::FromHandle(owner)) {
    if (QWidget* w = wndlayer::WidgetOf(wnd)) parent = w->window();
  }
  // On the heap and watched: the owner may be destroyed while the box runs (the program ended from outside), and
  // it deletes its child windows with it.
  QPointer<QMessageBox> box = new QMessageBox(IconOf(type), QString::fromStdString(caption),
                                              QString::fromStdString(text), QMessageBox::NoButton, parent);
  const std::vector<BoxButton> buttons = ButtonsOf(type);
  for (const BoxButton& b : buttons) box->addButton(b.button);
  // MB_YESNOCANCEL with MB_DEFBUTTON3 gives index 2, Cancel. An index past the list, such as
  // MB_DEFBUTTON2 on a lone OK, sets no default.
  const size_t def = (type & MB_DEFMASK) == MB_DEFBUTTON3 ? 2 : (type & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : 0;
  if (def < buttons.size()) box->setDefaultButton(buttons[def].button);
  if (type & (MB_TOPMOST | MB_SYSTEMMODAL)) {
    // Modality first: setting it afterwards would drop the stays-on-top flag again.
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
  }
  // Ended from outside (the program asked to end) as Esc would end it.
  const std::function<void()> cancel = [&box] {
    // The box may already be gone with its owner. NoButton is 0 and matches no entry, so the
    // search below falls through to the Cancel rule.
    if (box) box->done(QMessageBox::NoButton);
  };
  // This hands over the address of a local, so the pop must come before the function returns.
  wndlayer::PushModalRun(&cancel);
  const int pressed = box->exec();
  wndlayer::PopModalRun(&cancel);
  // Null if the owner already deleted the box, which makes this a no-op.
  delete box.data();
  for (const BoxButton& b : buttons) {
    if (pressed == b.button) return b.id;
  }
  // Closed without a button: Cancel when there is one, else the only button (Windows' rule for Esc).
  for (const BoxButton& b : buttons) {
    if (b.id == IDCANCEL) return IDCANCEL;
  }
  // A Yes/No box ended from outside therefore yields IDCANCEL, though it has no such button.
  return buttons.size() == 1 ? buttons[0].id : IDCANCEL;
}

}  // namespace

ModalResponder SetModalResponder(ModalResponder responder) {
  std::lock_guard<std::mutex> lock(g_mu);
  return std::exchange(g_responder, std::move(responder));
}

void SetModalResponderRequired(bool required) {
  std::lock_guard<std::mutex> lock(g_mu);
  g_required = required;
}

bool IsModalResponderRequired() {
  std::lock_guard<std::mutex> lock(g_mu);
  // Either source suffices: passing false to SetModalResponderRequired does not override the
  // environment.
  return g_required || RequiredByEnvironment();
}

std::optional<INT_PTR> AnswerPathDialog(CWnd* dialog, CWnd* parent, const std::string& path) {
  ModalRequest request;
  request.kind = ModalRequest::Kind::Dialog;
  request.owner = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
  request.dialog = dialog;
  // IDOK with an empty path becomes IDCANCEL, as does any answer other than IDOK.
  if (std::optional<int> answer = ConsultModalResponder(request)) return *answer == IDOK && !path.empty() ? IDOK : IDCANCEL;
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return IDCANCEL;
  return std::nullopt;
}

std::optional<int> ConsultModalResponder(const ModalRequest& request) {
  ModalResponder responder;
  {
    std::lock_guard<std::mutex> lock(g_mu);
    // Copied so the call runs unlocked: the mutex is not recursive, and a responder that installs
    // another or opens a further modal would otherwise lock it twice.
    responder = g_responder;
  }
  if (responder) return responder(request);
  if (IsModalResponderRequired()) {
    std::fprintf(stderr, "unexpected modal %s: caption \"%s\", text \"%s\" (no responder installed)\n",
                 request.kind == ModalRequest::Kind::Dialog ? "dialog" : "message box", request.caption.c_str(),
                 request.text.c_str());
    std::fflush(stderr);
    std::abort();
  }
  return std::nullopt;
}

int MessageBoxA(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  return static_cast<int>(wndlayer::CallOnMainThread([=]() -> LRESULT {
    ModalRequest request;
    request.kind = ModalRequest::Kind::MessageBox;
    request.owner = owner;
    request.text = text;
    request.caption = caption;
    request.type = type;
    if (std::optional<int> answer = ConsultModalResponder(request)) return *answer;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return IDCANCEL;
    return ShowRealBox(owner, text, caption, type);
  }));
}

// A null caption becomes "Error", while an empty one stays empty.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
  return MessageBoxA(owner, std::string(text ? text : ""), std::string(caption ? caption : "Error"), type);
}

// The box is captioned with the application name, or nothing before a Qt application exists;
// without a main window it has no owner.
int AfxMessageBox(const std::string& text, UINT type) {
  CWnd* main = AfxGetMainWnd();
  const std::string caption = QCoreApplication::instance()
                                  ? QCoreApplication::applicationName().toStdString()
                                  : std::string();
  return MessageBoxA(main ? main->m_hWnd : nullptr, text, caption, type);
}
