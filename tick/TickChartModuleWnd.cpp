#include "tick/TickChartModuleWnd.h"

CTickChartModuleWnd::CTickChartModuleWnd() = default;
CTickChartModuleWnd::~CTickChartModuleWnd() = default;

void CTickChartModuleWnd::FocusOwnerPane() {
  CWnd* pane = GetOwnerPane();
  if (pane != nullptr && pane->GetSafeHwnd() != nullptr) pane->SetFocus();
}

void CTickChartModuleWnd::OnLButtonDown(UINT flags, CPoint point) {
  CTickChartWnd::OnLButtonDown(flags, point);
  FocusOwnerPane();
}
