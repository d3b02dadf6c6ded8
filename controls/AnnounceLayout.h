#pragma once
// The button row under the HTML window of the notice dialogs: buttons keep their size and stand 8 pixels
// above the bottom edge; the HTML window keeps 6 pixels from the other edges and leaves room for the row.

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

// The captions of OK and Cancel.
constexpr UINT kIdsNoticeOK = 37148;
constexpr UINT kIdsNoticeCancel = 37149;
constexpr int kNoticeHtmlMargin = 6;
constexpr int kNoticeButtonBottomMargin = 8;
constexpr int kNoticeHtmlButtonGap = 14;
// The room under the HTML window when there is no OK button.
constexpr int kNoticeNoButtonSpace = 28;

inline CSize ButtonSize(const CWnd& button) {
  CRect rect;
  button.GetWindowRect(&rect);
  return CSize(rect.Width(), rect.Height());
}

// Puts a control with its left edge at x, bottom-aligned in a client area of height h, and shows it.
inline void PlaceButton(CWnd& button, int x, int h) {
  const CSize size = ButtonSize(button);
  button.MoveWindow(x, h - size.cy - kNoticeButtonBottomMargin, size.cx, size.cy);
  button.ShowWindow(SW_SHOW);
}

// What a notice dialog lays its button row out in: the client area's size and the OK and Cancel buttons (null
// when the dialog has none).
struct NoticeButtonRow {
  int width;
  int height;
  CWnd* ok;
  CWnd* cancel;
};
inline NoticeButtonRow ButtonRowOf(const CDialog& dialog) {
  CRect client;
  dialog.GetClientRect(&client);
  return NoticeButtonRow{client.Width(), client.Height(), dialog.GetDlgItem(IDOK), dialog.GetDlgItem(IDCANCEL)};
}

// The room the HTML window leaves at the bottom: OK's height and a gap, or the room without an OK button.
inline int HtmlBottomSpace(const CWnd* ok) {
  return ok != nullptr ? ButtonSize(*ok).cy + kNoticeHtmlButtonGap : kNoticeNoButtonSpace;
}
