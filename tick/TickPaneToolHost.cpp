// The tick pane's drawing-tool host: which of its children takes drawing-tool input.
#include <cstring>

#include "platform/ui/Messages.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

BOOL CTickPaneWnd::IsToolHostKind(int kind) {
  const char* name = GetKindClassName(kind);
  for (const char* chart : kTickToolHostClasses)
    if (std::strcmp(name, chart) == 0) return TRUE;
  return FALSE;
}

CToolPaneBase* CTickPaneWnd::GetToolPane() const {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return nullptr;
  if (data->GetLayout() == 1) {
    CTickChildWnd* child = GetPlaceChild(0);
    return child != nullptr && IsToolHostKind(GetPlaceKind(0)) ? child : nullptr;
  }
  if (m_toolHost != nullptr && m_toolHost->GetSafeHwnd() != nullptr) return m_toolHost;
  for (int place = 0; place < kTickPlaceCount; ++place) {
    CTickChildWnd* child = GetPlaceChild(place);
    if (child != nullptr && child->GetSafeHwnd() != nullptr && IsToolHostKind(GetPlaceKind(place)) &&
        child->IsChartWnd())
      return child;
  }
  return nullptr;
}

void CTickPaneWnd::SetToolHostChild(CTickChildWnd* child) {
  if (child == m_toolHost) return;
  if (m_toolHost != nullptr && m_toolHost->GetSafeHwnd() != nullptr) m_toolHost->SendMessage(WM_CANCELMODE);
  m_toolHost = child;
}

BOOL HasActiveChild(const CTickPaneWnd* pane) { return pane != nullptr && pane->GetToolPane() != nullptr; }
