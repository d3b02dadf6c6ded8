#pragma once
// Message boxes with the Win32 names, and the seam every modal run goes through (message boxes now, dialogs'
// DoModal later): a test installs a responder that answers the request instead of a person. With the responder
// required (SetModalResponderRequired(true) or the environment variable VK_MODAL_RESPONDER_REQUIRED=1) and none
// installed, a modal run aborts the process with a clear line instead of hanging the test.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

class CWnd;

// One modal run: a message box (text, caption, type) or a dialog (its window, already created, so the
// responder can set its controls by id before answering).
struct ModalRequest {
  enum class Kind { MessageBox, Dialog };
  Kind kind = Kind::MessageBox;
  HWND owner = nullptr;
  std::string text;
  std::string caption;
  UINT type = 0;
  CWnd* dialog = nullptr;
};

// Returns the button or dialog result (IDOK, IDYES ...).
using ModalResponder = std::function<int(const ModalRequest&)>;

// Installs a responder (an empty function removes it); returns the previous one.
ModalResponder SetModalResponder(ModalResponder responder);
void SetModalResponderRequired(bool required);
bool IsModalResponderRequired();

// For modal runs of any kind: the installed responder's answer, or nothing when a real modal loop is to run.
// Aborts when a responder is required and none is installed. Called on the main thread.
std::optional<int> ConsultModalResponder(const ModalRequest& request);
// For a dialog that chooses a path, made over a parent: the responder's answer (OK only with a path chosen), or
// Cancel without a widget toolkit; nothing when the real dialog is to run.
std::optional<INT_PTR> AnswerPathDialog(CWnd* dialog, CWnd* parent, const std::string& path);

// Shows the message box (top-most with MB_TOPMOST or MB_SYSTEMMODAL) and returns the button pressed. Callable
// from any thread: a worker's call runs on the main thread and blocks the worker until answered.
int MessageBoxA(HWND owner, const std::string& text, const std::string& caption, UINT type);
// The Windows form with C texts: a null text is empty, a null caption is "Error", as Windows shows them.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
// Owner: the application's main window; caption: the application's name.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
