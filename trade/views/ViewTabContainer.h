#pragma once
// CViewTabContainer: a trade view that holds other trade views as tabs. Its View element in the trade layout
// names the sub-views as its own View-0, View-1 ... children (ViewData: how many, InitView: the tab shown first);
// they are made once, at the first read of the settings, and shown one at a time. The trade login reaches all of
// them; a host or the main frame selects one by its index.

#include <memory>
#include <string>
#include <vector>

#include "ext/ui/KvtMainTab.h"
#include "ext/ui/ViewBase.h"

class CkvDoc;

class CViewTabContainer : public CViewBase {
  DECLARE_DYNCREATE(CViewTabContainer, CViewBase)
  CViewTabContainer();
  ~CViewTabContainer() override;

  static constexpr UINT kTabControlId = 6946;

  void SetViewData(DWORD data) override;
  // Loading: InitView and, the first time, the sub-views; storing: InitView only.
  void DoPropExchange(CKvtPropExchangeXMLNode* node) override;
  void EnableDeal(const std::string& tsid, int flag) override;
  void ResetView() override {}

  int GetSelectedTab() const;
  int GetTabCount() const;
  CViewBase* GetSubView(int tab) const;
  // Selects the tab and shows its sub-view; FALSE outside the tabs.
  BOOL SelectTab(int tab);
  std::string GetSelectedCaption() const;
  CViewBase* GetActiveSubView() const { return m_active; }
  // A host that shows the container inside another tabbed host sets it.
  void SetNested(int nested) { m_nested = nested; }
  // Whether the last read of the settings stopped at a sub-view that could not be made.
  BOOL LoadFailed() const { return m_loadFailed ? TRUE : FALSE; }
  CKvtMainTab& GetTabControl() { return m_tab; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnInitialUpdate() override;

 private:
  BOOL CreateTabs();
  // Sub-view index of the settings' View-<index> child; FALSE (logged) when it cannot be made.
  BOOL AddSubView(CKvtPropExchangeXMLNode& parent, int index);
  void ActivateSelected();
  // The page document of the page view the container sits in; null outside one.
  CkvDoc* PageDocument();

  CKvtMainTab m_tab;
  CViewBase* m_active = nullptr;
  int m_nested = 0;
  DWORD m_subViewCount = 0;
  bool m_loadFailed = false;
  std::vector<std::unique_ptr<CViewBase>> m_subViews;
};

// The container is made by name from the trade layouts.
void RegisterViewTabContainer();
