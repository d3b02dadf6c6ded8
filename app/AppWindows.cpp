#include "app/AppWindows.h"

#include "app/FrameMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace {
constexpr UINT kIconMask = 0x000000F0;
constexpr UINT kButtonMask = 0x0000000F;
}  // namespace

CWnd* GetOwnerMainFrame(CWnd* wnd) {
  if (wnd == nullptr) return nullptr;  // no main frame exists in this build
  CWnd* top = wnd;
  while (top->GetParent() != nullptr) top = top->GetParent();
  return top == CFrameMgr::GetLive() ? top : nullptr;
}

int ShowMessageStr(CWnd* owner, const std::string& text, UINT type) {
  UINT buttons = type & kButtonMask;
  if ((type & kIconMask) == 0 &&
      (buttons == MB_OK || buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL || buttons == MB_YESNO))
    type |= MB_ICONEXCLAMATION;
  return kvShowMessageStr(owner != nullptr ? owner->GetSafeHwnd() : nullptr, text, type);
}

int ShowMessageID(CWnd* owner, UINT id, UINT type) { return ShowMessageStr(owner, LoadString(id), type); }

int ShowTopMessage(const std::string& text, CWnd* owner, UINT type) {
  // A frame manager without its window yet owns nothing: the message then has no owner either way.
  if (owner == nullptr) owner = CFrameMgr::GetLive();
  return ShowMessageStr(owner, text, type | MB_TOPMOST);
}
