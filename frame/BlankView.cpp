/*
 * Paints one centred line from the title and the last symbol received. Both setters only store
 * their text and invalidate, so the drawing happens in OnPaint alone.
 */
#include "frame/BlankView.h"

#include "frame/MainFrameIds.h"
#include "platform/ui/DC.h"

namespace {
constexpr COLORREF kBackColor = RGB(0, 0, 0);
constexpr COLORREF kTextColor = RGB(220, 220, 220);
}  // namespace

void CBlankView::SetDocumentTitle(const std::string& title) {
  m_title = title;
  // Before the window exists the title is only stored; the first paint picks it up.
  if (GetSafeHwnd() != nullptr) Invalidate();
}

LRESULT CBlankView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PANE_SYMBOL) {
    const char* symbol = reinterpret_cast<const char*>(wParam);
    if (symbol == nullptr) return -1;  // nothing to take
    m_symbol = symbol;
    Invalidate();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CBlankView::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, kBackColor);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kTextColor);
  std::string text = m_title;
  // Title "A" and symbol "B" give "A  B"; without a title the symbol stands alone, with no leading
  // spaces.
  if (!m_symbol.empty()) text += text.empty() ? m_symbol : "  " + m_symbol;
  dc.DrawText(text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
