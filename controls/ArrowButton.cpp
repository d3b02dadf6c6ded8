#include "controls/ArrowButton.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"

namespace {

// The colours of the colour set the button draws with: the face, the arrow, and the two edges of the border.
constexpr int kClrFace = 20;
constexpr int kClrEdgeLight = 52;
constexpr int kClrEdgeShadow = 53;
constexpr int kClrArrow = 56;
// The pixels between the arrow and the button's shorter side.
constexpr int kArrowMargin = 3;

// Halfway between two colours: the greyed arrow of a disabled button.
COLORREF MixArrowColors(COLORREF a, COLORREF b) {
  return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

}  // namespace

BOOL CArrowButton::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("ArrowButton", "", style, rect, parent, id);
}

void CArrowButton::SetDirection(int direction) {
  m_direction = direction;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

BOOL CArrowButton::ArrowTriangle(const CRect& item, int direction, CPoint out[3]) {
  CRect r = item;
  r.DeflateRect(2, 2);
  if (r.IsRectEmpty()) return FALSE;
  CRect box = r;
  if (r.Height() >= r.Width()) {
    const int c = (r.Width() + 15) / 2;
    const int mid = (r.top + r.bottom) / 2;
    box = CRect(r.left, mid - c, r.right, mid + c);
  } else {
    const int c = (r.Height() + 15) / 2;
    const int mid = (r.left + r.right) / 2;
    box = CRect(mid - c, r.top, mid + c, r.bottom);
  }
  if (box.IsRectEmpty()) return FALSE;
  const int cx = (box.left + box.right) / 2;
  const int cy = (box.top + box.bottom) / 2;
  switch (direction) {
    case 0:  // up
      out[0] = CPoint(cx, box.top), out[1] = CPoint(box.right, box.bottom), out[2] = CPoint(box.left, box.bottom);
      break;
    case 1:  // down
      out[0] = CPoint(cx, box.bottom), out[1] = CPoint(box.left + 1, box.top), out[2] = CPoint(box.right, box.top);
      break;
    case 2:  // left
      out[0] = CPoint(box.right, box.top), out[1] = CPoint(box.left, cy), out[2] = CPoint(box.right, box.bottom);
      break;
    case 3:  // right
      out[0] = CPoint(box.left, box.top), out[1] = CPoint(box.right, cy), out[2] = CPoint(box.left, box.bottom);
      break;
    default:
      return FALSE;
  }
  return TRUE;
}

void CArrowButton::DrawPointing(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
  CPoint corners[3];
  if (!ArrowTriangle(client, m_direction, corners)) return;
  // Filled row by row: each row spans the triangle's edges at its height.
  int top = corners[0].y, bottom = corners[0].y;
  for (const CPoint& p : corners) top = std::min(top, static_cast<int>(p.y)), bottom = std::max(bottom, static_cast<int>(p.y));
  for (int y = top; y < bottom; ++y) {
    const double yc = y + 0.5;
    double left = 1e9, right = -1e9;
    for (int e = 0; e < 3; ++e) {
      const CPoint& a = corners[e];
      const CPoint& b = corners[(e + 1) % 3];
      if ((yc < a.y && yc < b.y) || (yc > a.y && yc > b.y) || a.y == b.y) continue;
      const double x = a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
      left = std::min(left, x), right = std::max(right, x);
    }
    const int x0 = static_cast<int>(left + 0.5), x1 = static_cast<int>(right + 0.5);
    if (x1 > x0) dc->FillSolidRect(x0, y, x1 - x0, 1, RGB(0, 0, 0));
  }
}

BOOL CArrowButton::PointsRight() const {
  if (m_pointsRight >= 0) return m_pointsRight != 0 ? TRUE : FALSE;
  return GetDlgCtrlID() == static_cast<int>(kArrowButtonRightId) ? TRUE : FALSE;
}

BOOL CArrowButton::Printing(CDC* dc, int scale, int dx, int dy) {
  CRect client;
  GetClientRect(&client);
  if (dc == nullptr || scale < 1 || client.IsRectEmpty()) return FALSE;
  Draw(dc, scale, CPoint(dx, dy));
  return TRUE;
}

void CArrowButton::Draw(CDC* dc, int scale, CPoint offset) {
  CRect client;
  GetClientRect(&client);
  const CRect box(offset.x, offset.y, offset.x + client.Width() * scale, offset.y + client.Height() * scale);
  CColorSet* colours = ArrowColorSet();
  const COLORREF face = colours != nullptr ? colours->GetColor(kClrFace) : RGB(0, 0, 0);
  const COLORREF text = colours != nullptr ? colours->GetColor(kClrArrow) : RGB(255, 255, 255);
  const COLORREF light = colours != nullptr ? colours->GetColor(kClrEdgeLight) : RGB(255, 255, 255);
  const COLORREF shadow = colours != nullptr ? colours->GetColor(kClrEdgeShadow) : RGB(128, 128, 128);
  const BOOL enabled = IsWindowEnabled();
  dc->FillSolidRect(box.left, box.top, box.Width(), box.Height(), face);
  // The arrow: a filled triangle whose columns shrink towards its point, centred in the button.
  const int half = std::max(1, (std::min(client.Width(), client.Height()) - 2 * kArrowMargin) / 2) * scale;
  const int cx = box.left + (box.Width() - half) / 2;
  const int cy = box.top + box.Height() / 2;
  const COLORREF arrow = enabled ? text : MixArrowColors(text, face);
  for (int i = 0; i < half; ++i) {
    const int reach = PointsRight() ? half - i : i;  // half height of the column at x = cx + i
    dc->FillSolidRect(cx + i, cy - reach, 1, 2 * reach + 1, arrow);
  }
  if (!enabled) return;
  // Raised while up, sunken while pressed.
  for (int line = 0; line < scale; ++line) {
    CRect edge = box;
    edge.DeflateRect(line, line);
    dc->Draw3dRect(edge, m_bPressed ? shadow : light, m_bPressed ? light : shadow);
  }
}

void CArrowButton::OnPaint(CDC& dc) {
  if (m_direction != kArrowByControlId) {
    DrawPointing(&dc);
    return;
  }
  Draw(&dc, 1, CPoint(0, 0));
}

void CArrowButton::OnLButtonDown(UINT, CPoint) {
  if (!IsWindowEnabled()) return;
  m_bPressed = TRUE;
  SetCapture();
  Invalidate(FALSE);
}

void CArrowButton::OnLButtonUp(UINT, CPoint point) {
  if (!m_bPressed) return;
  m_bPressed = FALSE;
  ReleaseCapture();
  Invalidate(FALSE);
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  parent->SetFocus();
  CRect client;
  GetClientRect(&client);
  if (!client.PtInRect(point) || !IsWindowEnabled()) return;  // released outside: no click
  parent->SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(static_cast<WORD>(GetDlgCtrlID()), BN_CLICKED)),
                      reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
