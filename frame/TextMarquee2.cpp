#include "frame/TextMarquee2.h"

#include "frame/MainFrameIds.h"

BOOL CTextMarquee2::Create(CWnd* bar) {
  return CWnd::Create("VeskaTextMarquee", std::string(), WS_CHILD, CRect(0, 0, 0, 0), bar, 0);
}

void CTextMarquee2::Show(const std::string& text, int left, int right) {
  m_text = text;
  m_left = left;
  m_right = right;
  SetTimer(kTimedMessageTimer, kTimedMessageMs);
  m_active = true;
  if (CWnd* bar = GetParent()) bar->PostMessage(WM_STATUSBAR_TIMEDMSG, kTimedMessageShown, 0);
}

void CTextMarquee2::Hide() {
  KillTimer(kTimedMessageTimer);
  m_active = false;
}

void CTextMarquee2::OnTimer(UINT_PTR id) {
  if (id != kTimedMessageTimer) return;
  Hide();
  if (CWnd* bar = GetParent()) bar->PostMessage(WM_STATUSBAR_TIMEDMSG, kTimedMessageHidden, 0);
}

void CTextMarquee2::OnSize(UINT type, int cx, int cy) {
  // A resized window no longer matches the text's place: its timer goes.
  KillTimer(kTimedMessageTimer);
  CWnd::OnSize(type, cx, cy);
}

void CTextMarquee2::OnDestroy() {
  KillTimer(kTimedMessageTimer);
  m_active = false;
  CWnd::OnDestroy();
}
