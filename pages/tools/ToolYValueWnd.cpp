/*
 * Shows a short text in a small label window sized to fit it. The window text is the only copy of
 * the string: SetFont measures it and OnPaint draws it with the font SetFont kept. ShowTextAt
 * changes text and place together, while ShowAtSize only refits the label where it stands.
 */
#include "pages/tools/ToolYValueWnd.h"

#include "config/ColorSet.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"

namespace {
// The label draws in the window text colours of its frame's colour set.
constexpr int kYValueBackColor = 20;
constexpr int kYValueTextColor = 21;
}  // namespace

// Measures the current window text, so the text must be set first. Without a font or a device
// context the rectangle stays empty.
void CToolYValueWnd::SetFont(const CFontRef& font, CRect* rect) {
  m_font = font;
  if (rect == nullptr) return;
  *rect = CRect(0, 0, 0, 0);
  if (font == nullptr) return;
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr)) return;
  const CSize size = font->CalcTextSize(&dc, GetWindowText());
  rect->right = size.cx;
  rect->bottom = size.cy;
}

void CToolYValueWnd::ShowAtSize(const CFontRef& font) {
  if (font == nullptr) return;
  CRect size;
  SetFont(font, &size);
  // The label keeps its place (SWP_NOMOVE): its screen position taken back to its parent's.
  CRect window;
  GetWindowRect(&window);
  CRect parent;
  if (GetParent() != nullptr) GetParent()->GetWindowRect(&parent);
  MoveWindow(window.left - parent.left, window.top - parent.top, size.Width(), size.Height(), TRUE);
  ShowWindow(SW_SHOWNOACTIVATE);
  Invalidate(TRUE);
  UpdateWindow();
}

BOOL CToolYValueWnd::ShowTextAt(const std::string& text, const CFontRef& font,
                                const std::function<CPoint(CSize)>& place) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  const std::string before = GetWindowText();
  // The old text is saved before this call and the new one set before SetFont, which would
  // otherwise measure the old text.
  SetWindowText(text);
  CRect size;
  SetFont(font, &size);
  // The callback gets the size first, so it can align any edge: for a 40 by 14 label, an answer of
  // (100, 50) gives (100, 50, 140, 64).
  const CPoint at = place(CSize(size.Width(), size.Height()));
  const CRect rect(at.x, at.y, at.x + size.Width(), at.y + size.Height());
  CRect was;
  GetWindowRect(&was);
  if (CWnd* parent = GetParent()) ScreenToClient(parent->GetSafeHwnd(), &was);
  // Both rectangles are in the parent's client coordinates by now. A hidden label goes on even
  // when text and place are unchanged, so it reappears after HideLabel.
  if (before == text && was == rect && IsWindowVisible()) return FALSE;
  MoveWindow(rect, FALSE);
  ShowWindow(SW_SHOWNOACTIVATE);
  // No background erase is needed, as OnPaint fills the whole client area.
  Invalidate(FALSE);
  return TRUE;
}

void CToolYValueWnd::HideLabel() {
  if (GetSafeHwnd() != nullptr && IsWindowVisible()) ShowWindow(SW_HIDE);
}

void CToolYValueWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  const CColorSet* colors = GetWndColorSet(this);
  dc.FillSolidRect(client, colors != nullptr ? colors->GetColor(kYValueBackColor) : RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors != nullptr ? colors->GetColor(kYValueTextColor) : RGB(0, 0, 0));
  CFont* old = m_font != nullptr ? dc.SelectObject(&m_font->GetFont()) : nullptr;
  // DT_VCENTER works only together with DT_SINGLELINE.
  dc.DrawText(GetWindowText(), client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (old != nullptr) dc.SelectObject(old);
}
