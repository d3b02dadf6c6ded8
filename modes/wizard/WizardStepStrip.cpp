/*
 * Keeps a list of step headers and paints them as rows of equal height from the top of the window.
 * Each change to the headers or the active one requests a repaint if the window exists, so the
 * strip can be filled before it is created.
 */
#include "modes/wizard/WizardStepStrip.h"

#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

namespace {
constexpr int kHeaderHeight = 40;
constexpr int kHeaderMargin = 6;
constexpr COLORREF kActiveBack = RGB(214, 227, 242);
}  // namespace

BOOL CWizardStepStrip::Create(const std::string& text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CreateEx(0, "WizardStepStrip", text, style, rect, parent, id);
}

// Both indexes go back to -1, as they would otherwise point into the emptied list.
void CWizardStepStrip::RemoveAll() {
  m_headers.clear();
  m_active = -1;
  m_fixed = -1;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CWizardStepStrip::AddHeader(UINT titleId, const std::string& text) {
  // The title is loaded once here and kept, so painting does not load strings.
  m_headers.push_back({titleId, LoadString(titleId), text});
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CWizardStepStrip::Activate(int index) {
  // An index out of range is ignored and the previous mark stays.
  if (index < 0 || index >= GetHeaderCount()) return;
  m_active = index;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CWizardStepStrip::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
  for (int i = 0; i < GetHeaderCount(); ++i) {
    // Row 2 spans 80 to 120 below the top: its title takes 82 to 100 and its text 100 to 118.
    const CRect header(client.left, client.top + i * kHeaderHeight, client.right, client.top + (i + 1) * kHeaderHeight);
    if (i == m_active) dc.FillSolidRect(header, kActiveBack);
    CRect title(header.left + kHeaderMargin, header.top + 2, header.right - kHeaderMargin, header.top + kHeaderHeight / 2);
    CRect line(title.left, title.bottom, title.right, header.bottom - 2);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.DrawText(m_headers[static_cast<size_t>(i)].title, &title, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc.DrawText(m_headers[static_cast<size_t>(i)].text, &line, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
}
