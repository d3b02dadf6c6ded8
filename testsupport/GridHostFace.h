#pragma once
// The host of one trade view outside a trade window, for the tests and benches of the multi-order grids: the view
// finds the bucket store (the container services' own) through it, and it has no trade bar, group or other views.

#include <memory>
#include <utility>
#include <vector>

#include "ext/trade/Order.h"
#include "trade/KvtContainerFace.h"
#include "trade/KvtViewTabs.h"

class GridHostFace : public CKvtContainerFace {
 public:
  explicit GridHostFace(CWnd* host) : m_host(host), m_tabs(host, this, "GridHostFace") {}
  CWnd* ContainerWnd() override { return m_host; }
  CKvtViewTabs& Tabs() override { return m_tabs; }
  // The host shows its one view all the time: there is no tab whose view would be shown.
  void ActivateSelectedView() override {}
  CTradeBar* GetTradeBar() override { return nullptr; }
  int GetGroupIndex() override { return kTradeGroupNone; }
  BOOL ShowQueryView(int) override { return FALSE; }
  void SetPendingOrders(std::vector<std::unique_ptr<COrder>>) override {}
  int IsOpeningLocation() override { return 0; }
  BOOL SendToLocatedView(int, LPARAM) override { return FALSE; }
  void ShorEvoruGroup(int, int, int, std::unique_ptr<COrder>) override {}

 private:
  CWnd* m_host;
  CKvtViewTabs m_tabs;
};
