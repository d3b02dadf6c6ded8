#include "platform/ui/MouseTracking.h"

#include "platform/ui/Messages.h"
#include "platform/ui/WndInternal.h"

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  if (track == nullptr || (track->dwFlags & TME_LEAVE) == 0) return FALSE;
  CWnd* wnd = CWnd::FromHandle(track->hwndTrack);
  WndImpl* d = wnd != nullptr ? WndImpl::Of(wnd) : nullptr;
  if (d == nullptr) return FALSE;
  d->trackLeave = (track->dwFlags & TME_CANCEL) == 0;
  return TRUE;
}

namespace wndlayer {

void NotifyMouseLeave(CWnd* wnd) {
  WndImpl* d = WndImpl::Of(wnd);
  if (d == nullptr || !d->trackLeave) return;
  // One leave per request: the window asks again on its next mouse move.
  d->trackLeave = false;
  wnd->SendMessage(WM_MOUSELEAVE, 0, 0);
}

}  // namespace wndlayer
