/*
 * Finds the nearest host by walking the parent chain, and picks out input messages by a fixed
 * list.
 */
#include "tick/miniquote/MiniQuoteHost.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

IMiniTradeQuoteHost* FindMiniQuoteHost(const CWnd* wnd) {
  // Starts at the parent, so a host passed in is not its own answer.
  for (CWnd* up = wnd != nullptr ? wnd->GetParent() : nullptr; up != nullptr; up = up->GetParent())
    if (auto* host = dynamic_cast<IMiniTradeQuoteHost*>(up)) return host;
  return nullptr;
}

bool IsMiniQuoteDefaultInput(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
      return true;
    default:
      return false;
  }
}
