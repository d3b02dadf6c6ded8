#pragma once
// The message helpers of the program: message boxes with the program's caption, texts by string id, and the
// recorded error shown to the user. Every box's text is written to the main log.

#include <string>

#include "platform/core/WinTypes.h"

class CDialog;

// The caption of every box (the application title, set once at start-up).
void kvSetCaption(const std::string& caption);
std::string kvGetCaption();
// Shows `text` owned by `owner` (null: no owner) and returns the button pressed (IDOK, IDYES ...). When `type`
// has no icon and its buttons are OK, OK/Cancel, Yes/No/Cancel or Yes/No, the exclamation icon is added.
int kvShowMessageStr(HWND owner, const std::string& text, UINT type);
// kvShowMessageStr without an owner, with the text of string `id`.
int kvShowMessage(UINT id, UINT type);
// Shows the text of the error recorded by _kvSetErrCode or _kvSetErrException (an error box) and returns the
// button; 0 and no box when nothing is recorded. `owner` as for kvShowMessageStr.
int kvShowErrMessage(HWND owner);

// The common modal runner of dialogs and sheets: runs the dialog and returns its result (IDOK, IDCANCEL ...;
// -1 for no dialog or one that cannot be created). While it runs, the dialog holds a single-dialog reference,
// so a guarded command started from elsewhere meanwhile is refused.
INT_PTR kvDoModal(CDialog* dialog);
