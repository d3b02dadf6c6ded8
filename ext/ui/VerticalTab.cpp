/*
 * Keeps a list of titled entries and paints them as a column of rows of equal height, reporting
 * clicks to the parent. A click changes nothing here: the marked entry moves only when
 * SetActiveTab is called. HitTest and OnPaint both derive an entry's place from kHeaderHeight, so
 * they must stay in step. Changes to the list or the marks ask for a repaint only once the window
 * exists, so entries can be added before Create.
 */
#include "ext/ui/VerticalTab.h"

#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

namespace {
constexpr int kHeaderMargin = 6;
constexpr COLORREF kActiveBack = RGB(214, 227, 242);
}  // namespace

BOOL CVerticalTab::Create(const std::string& text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CreateEx(0, "VerticalTab", text, style, rect, parent, id);
}

void CVerticalTab::RemoveAll() {
  m_headers.clear();
  // Both marks are indexes into the list, so they are reset along with it.
  m_active = -1;
  m_fixed = -1;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CVerticalTab::AddHeader(const std::string& title, const std::string& description) {
  m_headers.push_back({0, title, description});
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CVerticalTab::AddHeader(UINT titleId, const std::string& description) {
  AddHeader(LoadString(titleId), description);
  // The text overload stored 0 as the id, so it is filled in on the entry just appended.
  m_headers.back().titleId = titleId;
}

void CVerticalTab::SetActiveTab(int index) {
  // An index is accepted only if its entry already exists, so the headers must be added before a
  // tab is marked.
  if (index < 0 || index >= GetHeaderCount()) return;
  m_active = index;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CVerticalTab::SetFixedTab(int index) {
  if (index < 0 || index >= GetHeaderCount()) return;
  m_fixed = index;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

int CVerticalTab::HitTest(CPoint point) const {
  // Integer division rounds toward zero, so without this test a y of -5 would hit entry 0.
  if (point.y < 0) return -1;
  // With rows 40 pixels high, y = 85 gives entry 2. The x position plays no part.
  const int index = point.y / kHeaderHeight;
  return index < GetHeaderCount() ? index : -1;
}

void CVerticalTab::OnLButtonDown(UINT, CPoint point) {
  const int index = HitTest(point);
  CWnd* parent = GetParent();
  // Flags 0 tell the parent this is an entry's click, not its own mouse: x is the entry.
  if (index >= 0 && parent != nullptr) ::SendMessage(parent->GetSafeHwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(index, 0));
}

void CVerticalTab::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
  dc.SetBkMode(TRANSPARENT);
  for (int i = 0; i < GetHeaderCount(); ++i) {
    const CRect header(client.left, client.top + i * kHeaderHeight, client.right, client.top + (i + 1) * kHeaderHeight);
    if (i == m_active) dc.FillSolidRect(header, kActiveBack);
    // The title takes the upper half of the row and the description the lower: for entry 0 in a
    // client area starting at 0, y runs from 2 to 20 and from 20 to 38.
    CRect title(header.left + kHeaderMargin, header.top + 2, header.right - kHeaderMargin, header.top + kHeaderHeight / 2);
    // Built before the title rectangle is shifted for the bold look, so the description keeps its
    // left edge.
    CRect line(title.left, title.bottom, title.right, header.bottom - 2);
    const Header& entry = m_headers[static_cast<size_t>(i)];
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.DrawText(entry.title, &title, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    if (i == m_fixed) {
      // The page's own step: its title struck twice, one pixel apart, for a bold look in any font.
      title.OffsetRect(1, 0);
      dc.DrawText(entry.title, &title, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
    // The text colour is set twice per entry, since this grey would otherwise carry over to the
    // next title.
    dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc.DrawText(entry.description, &line, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
}
