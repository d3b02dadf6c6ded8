#pragma once
// A key as the message loop offers it to a window's parents before the window itself gets it (the dialogs' and
// pages' PreTranslateMessage): TRUE when one of them took it.

#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

inline BOOL PreTranslateKey(CWnd* target, UINT message, UINT key) {
  MSG msg{};
  msg.hwnd = target->GetSafeHwnd();
  msg.message = message;
  msg.wParam = key;
  return CWnd::WalkPreTranslateTree(&msg);
}
