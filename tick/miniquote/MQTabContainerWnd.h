#pragma once
// CMQTabContainerWnd: a tick child window that holds up to six single-symbol windows and switches between them
// with a tab strip (in layout 2 the intraday chart stays, with the chosen board below it). It lets those windows
// run outside a tick pane, in the mini trade dialog's detail window and in the floating mini chart: they ask the
// first mini-quote host up their parents, which is this container, for the key, the drawing context and the
// settings, and it answers with those of the tick pane above it, else of the mini-trade quote window above it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tick/PaneChildWnd.h"
#include "tick/TickChildWnd.h"

class CRoraraTabCtrl;

// The container's control id in its owner and the windows' title strings.
constexpr UINT kMiniQuoteTabContainerId = 1001;
constexpr UINT IDS_MQ_TICK_CHART = 39051;
constexpr UINT IDS_MQ_TICK_QUOTE = 39052;
constexpr UINT IDS_MQ_TICK_TS = 39053;
constexpr UINT IDS_MQ_TICK_K = 39058;
constexpr UINT IDS_MQ_INFO = 39089;
constexpr UINT IDS_MQ_INFO_TWO = 39090;

class CMQTabContainerWnd : public CTickChildWnd, public IMiniTradeQuoteHost {
  DECLARE_DYNCREATE(CMQTabContainerWnd, CTickChildWnd)
  CMQTabContainerWnd();
  ~CMQTabContainerWnd() override;

  static constexpr int kSlots = 6;
  static constexpr UINT kTabStripId = 9115;
  static constexpr int kStripHeight = 18;
  // Below this client height there is no room for the strip.
  static constexpr int kMinStripClient = 19;
  // A title id of -1: no tab at that position.
  static constexpr int kNoTab = -1;
  using TabClasses = std::array<const CRuntimeClass*, kSlots>;
  using TabTitles = std::array<int, kSlots>;

  // ---- set up by the owner before the window is made ----
  void SetTabClasses(const TabClasses& classes) { m_classes = classes; }
  void SetTabTitles(const TabTitles& titles) { m_titles = titles; }
  // Without tabs the container shows what its selection names and no strip (the floating mini chart's).
  void SetShowTabs(BOOL show) { m_showTabs = show; }
  virtual void SetOwner(CWnd* owner) { m_ownerWnd = owner; }

  // Layout 1: position index alone is shown; layout 2: the chart at position 0 and position index + 1. FALSE
  // without settings or for an index outside 0 to 5 (nothing changes).
  BOOL SelectTab(int index);
  // The time-and-sales window and its tab taken out (a symbol without the right to it) or put back at their
  // place; every remaining tab keeps selecting the window whose title it shows.
  void ShowTimeSalesTab(BOOL show);
  BOOL IsTimeSalesShown() const;

  int GetCurrentTab() const { return m_current; }
  CTickChildWnd* GetChild(int position) const;
  BOOL IsHidden(int position) const;
  // The window under a title string; null when the container holds none.
  CTickChildWnd* FindView(UINT titleId) const;
  CRoraraTabCtrl* GetTabStrip() const { return m_strip.get(); }
  // The strip's tabs: their count, a tab's text and the position whose window it selects (-1 outside).
  int GetTabCount() const { return static_cast<int>(m_tabPositions.size()); }
  std::string GetTabText(int tab) const;
  int GetTabPosition(int tab) const;
  // The tab strip's own selection, as a click on a tab makes it.
  void OnStripSelection(int tab);
  // The children laid out again in the client (their heights follow the symbol and the fonts).
  void RecalcLayout();

  virtual void RedrawChildren();
  virtual const CRuntimeClass* GetTabClass(int index) const;
  virtual CTickPaneWnd* FindTickPane() const { return FindOwnerPane(); }
  virtual BOOL IsInTickPane() const { return FindOwnerPane() != nullptr ? TRUE : FALSE; }

  // ---- the tick child window: no drawing tools ----
  BOOL IsToolUsable(int /*type*/) const override { return FALSE; }
  CWnd* GetParentPane() const override { return nullptr; }
  BOOL IsPaneActive() override;
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void RedrawNow() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  CWnd* GetOwnerPane() const override;
  // ---- what the children ask: the tick pane's above, else the mini-trade quote window's above ----
  CStockKey* GetStockKey() const override;
  CTickModeData* GetModeData() const override;
  CDC* GetPaneDC(int cx, int cy, BOOL flag) override;
  CColorSet* GetColorSet() const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnDraw(CDC* dc) override;

 private:
  BOOL CreateChildren();
  // A new, not yet made window of the position's class in its place; FALSE without a class (or for the time and
  // sales while it is taken out).
  BOOL RemakeChild(int position);
  void CreateTabs();
  void ShowChildren();
  void LayoutChildren(CRect rect);
  void DestroyStripAndChildren();
  int Layout() const;
  void ForEachShown(void (CTickChildWnd::*call)());
  // The strip index a position's tab has, or would have among the tabs shown.
  int TabIndexOf(int position) const;
  BOOL StepFont(UINT command);

  TabClasses m_classes{};
  TabTitles m_titles{kNoTab, kNoTab, kNoTab, kNoTab, kNoTab, kNoTab};
  std::array<std::unique_ptr<CTickChildWnd>, kSlots> m_children;
  std::array<int, kSlots> m_hidden{1, 0, 1, 1, 1, 1};
  // Tab index -> the position whose window it selects.
  std::vector<int> m_tabPositions;
  std::unique_ptr<CRoraraTabCtrl> m_strip;
  int m_current = 1;
  CWnd* m_ownerWnd = nullptr;
  BOOL m_showTabs = TRUE;
  BOOL m_timeSalesOut = FALSE;
};
