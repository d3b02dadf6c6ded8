#include "ext/ui/ProgressCtrlEx.h"

#include "platform/ui/CommCtrl.h"

CProgressCtrlEx::CProgressCtrlEx(UINT busyIntervalMs, int pos) : m_busyIntervalMs(busyIntervalMs), m_initialPos(pos) {}

BOOL CProgressCtrlEx::Create(CWnd* parent, UINT id, const CRect& rect) {
  if (!CreateProgress(parent, id, rect, PBS_MARQUEE)) return FALSE;
  SetPos(m_initialPos);
  return TRUE;
}

BOOL CProgressCtrlEx::Start() {
  if (GetSafeHwnd() == nullptr) return FALSE;
  if (m_mode != kModeBusy) return TRUE;
  return SetMarquee(TRUE, m_busyIntervalMs);
}

void CProgressCtrlEx::End() {
  if (GetSafeHwnd() != nullptr && IsMarqueeRunning()) SetMarquee(FALSE, m_busyIntervalMs);
}
