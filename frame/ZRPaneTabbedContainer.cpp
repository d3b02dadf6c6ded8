#include "frame/ZRPaneTabbedContainer.h"

#include <utility>

CZRPaneTabbedContainer::CZRPaneTabbedContainer(CDockingPaneManager* manager, CDockingPane* pane, TextLoader loadText)
    : CDockingPaneTabbedContainer(manager, pane), loadText_(std::move(loadText)) {}

std::string CZRPaneTabbedContainer::GetCaptionButtonTip(int button) const {
  if (button != kPaneButtonClose || !loadText_) return CDockingPaneTabbedContainer::GetCaptionButtonTip(button);
  return loadText_(IsWindowVisible() ? IDS_ZR_PANE_CLOSE_TIP : IDS_ZR_PANE_CLOSE_TIP_HIDDEN);
}

void CZRPaneAutoHidePanel::LayoutPanes(CWnd* site, std::vector<std::pair<int, std::string>> tabs, const CRect& rect) {
  if (tabs.empty()) {
    if (GetSafeHwnd() != nullptr) DestroyWindow();
    return;
  }
  CDockingPaneAutoHidePanel::LayoutPanes(site, std::move(tabs), rect);
}
