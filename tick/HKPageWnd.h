#pragma once
// CHKPageWnd: the Hong Kong page, one fixed screen of ten single-symbol windows (modules) for a Hong Kong
// security, in three columns above a news strip. It is a tick pane with settings and a key of its own that only
// lives inside a CHKModuleViewWnd: its children come from a fixed module table (a module whose class is not in
// the terminal yet shows the tick pane's placeholder), take fixed places, and two timers drive the modules that
// rotate (the credit rate) or refresh on their own.

#include <array>
#include <map>
#include <string>

#include "pages/model/PaneData.h"
#include "platform/ui/Rect.h"
#include "tick/TickPaneWnd.h"

class CDC;
class CHKModuleViewWnd;
class CTabContainerWnd;

class CHKPageWnd : public CTickPaneWnd {
  DECLARE_DYNCREATE(CHKPageWnd, CTickPaneWnd)
  CHKPageWnd();
  ~CHKPageWnd() override;

  static constexpr int kModuleCount = 10;
  // The modules by their child index.
  static constexpr int kModuleSymbolInfo = 1;
  static constexpr int kModuleBidAsk = 4;
  static constexpr int kModuleLeftTabs = 5;
  static constexpr int kModuleCreditRate = 6;
  static constexpr int kModuleBroker = 7;
  static constexpr int kModuleRightTabs = 8;
  static constexpr int kModuleNews = 9;
  // The right container's tab of the intraday chart.
  static constexpr int kRightTabChart = 2;
  static constexpr int kRightTabKLine = 3;
  static constexpr UINT kCycleTimerId = 173;
  static constexpr UINT kCycleTimerMs = 5000;
  static constexpr UINT kRefreshTimerId = 174;
  static constexpr UINT kRefreshTimerMs = 500;
  static constexpr int kPageLayout = 6;
  static constexpr const char* kDefaultSymbol = "0005.hk";

  // The class name of a module (child 0 to 9); "" for any other index.
  static const char* GetModuleClassName(int child);
  // The places of the ten modules in a client of width x height whose first module's line is lineHeight high.
  static std::array<CRect, kModuleCount> CalcModuleRects(int width, int height, int lineHeight);
  // The tab state text "N;i,t#..." read into child index -> tab index; stops at the first incomplete entry.
  static std::map<int, int> ParseTabState(const std::string& text);
  // The state text of the tab containers that have windows (children 5 and 8).
  std::string GetTabStateText() const;
  // The tabs the containers open on (before they are shown); a container without an entry opens its second tab,
  // or the first whose window is in the terminal while the second's is not.
  void SetTabSelections(const std::map<int, int>& selections) { m_tabSelections = selections; }

  // The module of a child index as the pane made it; null outside the table.
  CTickChildWnd* GetModule(int child) const { return GetChild(child + 1); }
  CTabContainerWnd* GetTabContainer(int child) const;
  void SetHostView(CHKModuleViewWnd* view) { m_hostView = view; }
  CHKModuleViewWnd* GetHostView() const { return m_hostView; }
  BOOL IsQuoteUpdated() const { return m_quoteUpdated; }
  BOOL IsTickUpdated() const { return m_tickUpdated; }

  // A new symbol for the page (ignored when empty; refused when locked unless forced): the key bound again, the
  // modules shown and laid out and told. TRUE when the symbol was taken.
  BOOL SetPageSymbol(const std::string& symbol, BOOL force);
  // Creates, shows and activates the modules that have no window yet (tab containers on their stored tab).
  void ShowModules();
  // Moves the modules to their places; FALSE (and message 35083) without a first module.
  BOOL ApplyModuleLayout();
  // The key's data fetched again and every module redrawn.
  void ReloadData();
  // The page's notification road: the key judges it, a list quote of the symbol (or of a benchmark) counts as
  // the page's, the modules and the view's header windows hear of it. TRUE when it concerned the page.
  BOOL OnPageDataNotify(int type, const void* payload);
  // The symbol's menu, ending in the add-to-list item, at a point of the screen.
  void ShowSymbolMenuAt(CPoint screen);

  // ---- the tick pane ----
  CPaneData* GetPaneData() const override;
  const CRuntimeClass* GetChildClass(int kind) const override;
  void InitialUpdate() override;
  CToolPaneBase* GetToolPane() const override;
  // Every module's picture at its place times scale.
  void PrintContent(CDC* dc, int scale) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnDraw(CDC* dc) override;
  // The view holds the page as a member.
  void PostNcDestroy() override {}

 private:
  void PrepareModeData();
  // The two containers take their tab windows' classes and captions.
  void SetUpTabContainers();
  // The line height of the first module: its larger font's height plus one.
  int FirstModuleLineHeight() const;
  // Calls every module with a window, then the view's header windows.
  template <typename Call>
  void ForEachModule(Call call) const;

  CPaneData m_paneData;
  std::map<int, int> m_tabSelections;
  CHKModuleViewWnd* m_hostView = nullptr;
  BOOL m_quoteUpdated = FALSE;
  BOOL m_tickUpdated = FALSE;
};
