#include "quote/QuoteArrowButton.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Gdi.h"
#include "quote/QuoteConstants.h"

namespace {

// Halfway between two colours: the greyed arrow of a disabled button.
COLORREF MixArrowColors(COLORREF a, COLORREF b) {
  return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

}  // namespace

BOOL CQuoteArrowButton::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("QuoteArrowButton", "", style, rect, parent, id);
}

BOOL CQuoteArrowButton::PointsRight() const { return GetDlgCtrlID() == static_cast<int>(ID_QUOTE_COLUMNS_RIGHT); }

CColorSet* CQuoteArrowButton::ParentColors() { return GetWndColorSet(GetParent() != nullptr ? GetParent() : this); }

BOOL CQuoteArrowButton::Printing(CDC* dc, int scale, int dx, int dy) {
  CRect client;
  GetClientRect(&client);
  if (dc == nullptr || scale < 1 || client.IsRectEmpty()) return FALSE;
  Draw(dc, scale, CPoint(dx, dy));
  return TRUE;
}

void CQuoteArrowButton::Draw(CDC* dc, int scale, CPoint offset) {
  CRect client;
  GetClientRect(&client);
  const CRect box(offset.x, offset.y, offset.x + client.Width() * scale, offset.y + client.Height() * scale);
  CColorSet* colours = ParentColors();
  const COLORREF face = colours != nullptr ? colours->GetColor(kQuoteClrBackground) : RGB(0, 0, 0);
  const COLORREF text = colours != nullptr ? colours->GetColor(kQuoteClrHeaderText) : RGB(255, 255, 255);
  const COLORREF light = colours != nullptr ? colours->GetColor(kQuoteClrHeaderEdgeA) : RGB(255, 255, 255);
  const COLORREF shadow = colours != nullptr ? colours->GetColor(kQuoteClrHeaderEdgeB) : RGB(128, 128, 128);
  const BOOL enabled = IsWindowEnabled();
  dc->FillSolidRect(box.left, box.top, box.Width(), box.Height(), face);
  // The arrow: a filled triangle whose columns shrink towards its point, centred in the button.
  const int half = std::max(1, (std::min(client.Width(), client.Height()) - 2 * kQuoteArrowMargin) / 2) * scale;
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

void CQuoteArrowButton::OnPaint(CDC& dc) { Draw(&dc, 1, CPoint(0, 0)); }

void CQuoteArrowButton::OnLButtonDown(UINT, CPoint) {
  if (!IsWindowEnabled()) return;
  m_bPressed = TRUE;
  SetCapture();
  Invalidate(FALSE);
}

void CQuoteArrowButton::OnLButtonUp(UINT, CPoint point) {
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
