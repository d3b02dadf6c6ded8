#include "ext/ui/KvDockFrame.h"

#include <algorithm>

#include "ext/ui/KvDockBarBase.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

bool MovesLeft(UINT hit) { return hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT; }
bool MovesRight(UINT hit) { return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT; }
bool MovesTop(UINT hit) { return hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT; }
bool MovesBottom(UINT hit) { return hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT; }

// How far a dragged edge may move: a near edge (left, top) shrinks the content as it moves on, a far edge
// (right, bottom) as it moves back; neither takes the content below its least length, and a content already
// below it never shrinks further.
int LimitNearEdge(int offset, int length, int least) { return std::min(offset, std::max(0, length - least)); }
int LimitFarEdge(int offset, int length, int least) { return std::max(offset, std::min(0, least - length)); }

// Moves the dragged edge of one axis (the near one or the far one, of the content and of the frame alike) by the
// offset its least length allows, and answers the offset applied.
int DragAxis(int offset, bool nearEdge, bool farEdge, int least, int& contentNear, int& contentFar, int& outerNear,
             int& outerFar) {
  const int length = contentFar - contentNear;
  if (nearEdge) {
    offset = LimitNearEdge(offset, length, least);
    contentNear += offset;
    outerNear += offset;
    return offset;
  }
  if (farEdge) {
    offset = LimitFarEdge(offset, length, least);
    contentFar += offset;
    outerFar += offset;
    return offset;
  }
  return 0;
}

}  // namespace

CKvDockFrame::CKvDockFrame() : CBorderedMiniFrame(kBorder) {}
CKvDockFrame::~CKvDockFrame() = default;

// The window manager's caption names the bar; the sizing border is the frame's own, so its drag keeps the least
// content size, which the window manager's border would not.
DWORD CKvDockFrame::FrameStyle() const { return WS_POPUP | WS_CAPTION | WS_SYSMENU; }

UINT CKvDockFrame::HitTest(CPoint screen) const {
  CPoint p = screen;
  if (!ScreenToClient(GetSafeHwnd(), &p)) return HTNOWHERE;
  CRect client;
  GetClientRect(&client);
  if (!client.PtInRect(p)) return HTNOWHERE;
  const bool left = p.x < kBorder;
  const bool right = p.x >= client.right - kBorder;
  const bool top = p.y < kBorder;
  const bool bottom = p.y >= client.bottom - kBorder;
  if (!left && !right && !top && !bottom) return HTCLIENT;
  const bool nearLeft = p.x < kCornerGrip;
  const bool nearRight = p.x >= client.right - kCornerGrip;
  const bool nearTop = p.y < kCornerGrip;
  const bool nearBottom = p.y >= client.bottom - kCornerGrip;
  if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
  if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
  if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
  if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  return top ? HTTOP : HTBOTTOM;
}

LRESULT CKvDockFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const CPoint screen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  if (message == WM_NCHITTEST) return HitTest(screen);
  if (message == WM_NCLBUTTONDOWN && wParam >= HTLEFT && wParam <= HTBOTTOMRIGHT) {
    BeginSizing(static_cast<UINT>(wParam), screen);
    return 0;
  }
  return CMiniDockFrameWnd::WindowProc(message, wParam, lParam);
}

void CKvDockFrame::OnLButtonDown(UINT flags, CPoint point) {
  CPoint screen = point;
  const UINT hit = ClientToScreen(GetSafeHwnd(), &screen) ? HitTest(screen) : HTNOWHERE;
  // A press on the border is the non-client press a framed window would get there.
  if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT) {
    WindowProc(WM_NCLBUTTONDOWN, hit, MAKELPARAM(screen.x, screen.y));
    return;
  }
  CMiniDockFrameWnd::OnLButtonDown(flags, point);
}

void CKvDockFrame::OnMouseMove(UINT flags, CPoint point) {
  CPoint screen = point;
  if (m_sizing && ClientToScreen(GetSafeHwnd(), &screen)) {
    TrackSizing(screen);
    return;
  }
  CMiniDockFrameWnd::OnMouseMove(flags, point);
}

void CKvDockFrame::OnLButtonUp(UINT flags, CPoint point) {
  if (m_sizing) {
    EndSizing();
    return;
  }
  CMiniDockFrameWnd::OnLButtonUp(flags, point);
}

void CKvDockFrame::BeginSizing(UINT hit, CPoint screen) {
  SetCapture();
  m_sizing = TRUE;
  m_hit = hit;
  m_last = screen;
  GetWindowRect(&m_outer);
  CRect client;
  GetClientRect(&client);
  m_decoration = CSize(m_outer.Width() - client.Width(), m_outer.Height() - client.Height());
  const CSize content = m_bar != nullptr ? m_bar->GetFloatSize()
                                         : CSize(client.Width() - 2 * kBorder, client.Height() - 2 * kBorder);
  m_content = CRect(m_outer.left, m_outer.top, m_outer.left + content.cx, m_outer.top + content.cy);
}

void CKvDockFrame::TrackSizing(CPoint screen) {
  const int dx = DragAxis(screen.x - m_last.x, MovesLeft(m_hit), MovesRight(m_hit), kMinWidth, m_content.left,
                          m_content.right, m_outer.left, m_outer.right);
  const int dy = DragAxis(screen.y - m_last.y, MovesTop(m_hit), MovesBottom(m_hit), kMinHeight, m_content.top,
                          m_content.bottom, m_outer.top, m_outer.bottom);
  m_last.Offset(dx, dy);
  // The frame follows the drag as it goes, in place of a drag rectangle drawn over the screen.
  PlaceOuter();
}

void CKvDockFrame::PlaceOuter() {
  // A window is placed by its outer corner and sized by its client area.
  MoveWindow(m_outer.left, m_outer.top, m_outer.Width() - m_decoration.cx, m_outer.Height() - m_decoration.cy);
}

void CKvDockFrame::EndSizing() {
  m_sizing = FALSE;
  if (m_bar != nullptr) m_bar->SetFloatSize(m_content.Size());
  PlaceOuter();
  ReleaseCapture();
}

void CKvDockFrame::OnClose() {
  if (m_sizing) EndSizing();
  if (m_bar == nullptr) {
    CMiniDockFrameWnd::OnClose();
    return;
  }
  if (!m_bar->OnFrameClose()) return;
  m_bar->ShowFloating(FALSE);
}
