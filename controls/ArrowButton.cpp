#include "controls/ArrowButton.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"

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

BOOL CArrowButton::PointsRight() const { return GetDlgCtrlID() == static_cast<int>(kArrowButtonRightId); }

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

void CArrowButton::OnPaint(CDC& dc) { Draw(&dc, 1, CPoint(0, 0)); }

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
