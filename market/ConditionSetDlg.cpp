#include "market/ConditionSetDlg.h"

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"

namespace {

constexpr size_t kConditionInputs = 3;

}  // namespace

BOOL CConditionSetDlg::CreateView(CWnd* parent) {
  return CWnd::Create("ConditionSetDlg", "", WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), parent, 0);
}

void CConditionSetDlg::SetBaseSymbol(const std::string& symbol) {
  m_baseSymbol = symbol;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CConditionSetDlg::SetInputTexts(const std::vector<std::string>& texts) {
  // Always the three inputs: missing ones empty, extra ones dropped.
  m_inputs = texts;
  m_inputs.resize(kConditionInputs);
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CConditionSetDlg::SetColors(COLORREF background, COLORREF text) {
  m_background = background;
  m_text = text;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CConditionSetDlg::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, m_background);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(m_text);
  std::string text = m_baseSymbol;
  for (const std::string& input : m_inputs) text += "\n" + input;
  dc.DrawText(text, &client, DT_NOPREFIX);
}
