#pragma once
// CTabContainerWnd: a window of the Hong Kong page that holds up to four tick windows and shows one at a time,
// chosen with a strip of tabs along its bottom edge. The tab windows are made by run-time class on their first
// selection and kept, hidden, when another tab is chosen. The container passes the pane's calls on to the shown
// tab window, and the drawing tools follow the shown Hong Kong module chart.

#include <array>
#include <functional>
#include <memory>

#include "tick/TickNoToolChildWnd.h"

class CRoraraTabCtrl;
struct CRuntimeClass;

class CTabContainerWnd : public CTickNoToolChildWnd {
  DECLARE_DYNCREATE(CTabContainerWnd, CTickNoToolChildWnd)
  CTabContainerWnd();
  ~CTabContainerWnd() override;

  static constexpr int kSlots = 4;
  static constexpr UINT kTabCtrlId = 9115;
  // The strip's height; a container of no more than this (less its 1-pixel frame) has no room for it.
  static constexpr int kTabStripHeight = 20;

  using ChildClasses = std::array<const CRuntimeClass*, kSlots>;
  // Caption string ids; a negative id gives its slot no tab.
  using Captions = std::array<int, kSlots>;

  // ---- set up by the creator before the window is shown ----
  void SetChildClasses(const ChildClasses& classes) { m_classes = classes; }
  const ChildClasses& GetChildClasses() const { return m_classes; }
  void SetTabCaptions(const Captions& captions) { m_captions = captions; }
  // The tab shown first; nothing once the strip exists.
  void SetInitialTab(int tab);
  // The tab to open on when no saved state names one: the preferred tab, or, while its window is not in the
  // terminal yet (its class is the tick pane's placeholder or none), the first tab whose window is, so that the
  // container opens on a window that draws; the preferred tab when no tab has one.
  static int OpeningTab(const ChildClasses& classes, int preferred);
  // The first shown tab window that has a window and is a Hong Kong module chart; null otherwise.
  CTickChildWnd* GetModuleChild() const;

  // ---- the tick window ----
  BOOL IsPaneActive() override;
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  // The page's fast timer: every window below the container hears WM_TAB_PAGE_REFRESH.
  void OnRefreshTimer() override;

  // Makes a tab the current one (0 to 3); FALSE outside.
  BOOL SelectTab(int tab);
  int GetCurrentTab() const { return m_current; }
  BOOL IsTabHidden(int slot) const { return m_hidden[static_cast<size_t>(slot)] != 0; }
  CTickChildWnd* GetTabWindow(int slot) const { return m_wnds[static_cast<size_t>(slot)].get(); }
  CRoraraTabCtrl* GetTabCtrl() const { return m_tabCtrl.get(); }
  // A client of this height leaves room for the strip.
  static BOOL HasRoomForTabs(const CRect& client);

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT ch, UINT repeat, UINT flags) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDraw(CDC* dc) override;

 private:
  // Every tab window that is shown and has a window.
  void ForEachShown(const std::function<void(CTickChildWnd*)>& call);
  void CreateTabCtrl();
  void DestroyTabCtrl();
  void ShowTabWindows();
  void LayoutTabs(CRect rect);
  void OnTabSelected();
  void ApplyStripLook();
  void ApplyStripColors(CRoraraTabCtrl* strip);
  // The tab window when it exists and is one of the Hong Kong module charts.
  CTickChildWnd* ModuleChartAt(int slot) const;
  void HandToolsTo(CTickChildWnd* child, BOOL active);
  CRect ClientRect() const;
  // The strip's place in a client rectangle: along its bottom inside the frame.
  static CRect StripOf(CRect rect);

  ChildClasses m_classes{};
  Captions m_captions{-1, -1, -1, -1};
  std::array<std::unique_ptr<CTickChildWnd>, kSlots> m_wnds;
  std::unique_ptr<CRoraraTabCtrl> m_tabCtrl;
  std::array<int, kSlots> m_hidden{0, 1, 1, 1};
  int m_current = 1;
};
