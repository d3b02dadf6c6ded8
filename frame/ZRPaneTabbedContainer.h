#pragma once
// The program's container of a docked pane on a main frame: the platform's caption strip, whose close button
// names what it does to the help pane (string 62918, or 62919 while the container is out of sight), and which
// keeps the window rectangle the help pane's width functions restore.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/DockingPane.h"

constexpr UINT IDS_ZR_PANE_CLOSE_TIP = 62918;
constexpr UINT IDS_ZR_PANE_CLOSE_TIP_HIDDEN = 62919;

class CZRPaneTabbedContainer : public CDockingPaneTabbedContainer {
 public:
  using TextLoader = std::function<std::string(UINT)>;
  CZRPaneTabbedContainer(CDockingPaneManager* manager, CDockingPane* pane, TextLoader loadText);

  std::string GetCaptionButtonTip(int button) const override;

 private:
  TextLoader loadText_;
};

// The program's auto-hide strip of a side: its window is made when the side first has a hidden pane and goes
// when the side has none, so a frame without hidden panes keeps no strip windows.
class CZRPaneAutoHidePanel : public CDockingPaneAutoHidePanel {
 public:
  using CDockingPaneAutoHidePanel::CDockingPaneAutoHidePanel;

  void LayoutPanes(CWnd* site, std::vector<std::pair<int, std::string>> tabs, const CRect& rect) override;
};
