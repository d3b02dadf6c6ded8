#pragma once
// CTickPaneWnd: the pane of mode 1. It shows one symbol through up to three single-symbol child windows chosen
// from fifty kinds: a kind table names each kind's window class, the kinds offered for the current symbol become
// the tabs of the variable place, and five layouts decide which kinds take the fixed places and how the places
// share the pane. The pane follows the page's symbol, binds one pooled stock key for it and hands every
// market-data notification on to the children it shows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/panes/PaneWnd.h"
#include "tick/TickConstants.h"

class CStockKey;
class CStockkeyPoolMgr;
class CTickChildWnd;
class CTickModeData;
class CTickTabCtrl;

class CTickPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CTickPaneWnd, CPaneWnd)
  CTickPaneWnd();
  ~CTickPaneWnd() override;

  // Makes this class the window class of mode 1 (start-up).
  static bool Register();
  // The application's user values ("REALTIMEEXCHAUTH", "Features") as the login service gives them; handed
  // down at start-up. Without it every value reads empty.
  using UserValueFn = std::function<std::string(const std::string& name)>;
  static void SetUserValueHook(UserValueFn hook);
  // A kind's window class: the run-time class a later window registers for its kind (start-up) wins; kinds
  // without one get a placeholder. Kinds outside 1 to 50 have none. TRUE when the kind was taken.
  static bool RegisterChildClass(int kind, const CRuntimeClass* cls);
  // The name of each kind's own class (for the kinds that show one; "" outside 1 to 50).
  static const char* GetKindClassName(int kind);

  // ---- Children and kinds ----------------------------------------------------------------------------------
  CTickModeData* GetTickModeData() const;
  // The run-time class that makes a kind's window (the placeholder for a kind whose class is not in yet).
  const CRuntimeClass* GetChildClass(int kind) const;
  // Makes the fifty children; FALSE (and the previous ones kept) when one cannot be made.
  BOOL CreateChildren();
  CTickChildWnd* GetChild(int kind) const;
  // The child in a visible place, null for an empty place.
  CTickChildWnd* GetPlaceChild(int place) const;
  int GetPlaceKind(int place) const;
  // The symbol type's list of kinds, "1,2,3" without a key or an entry.
  std::string GetTickModeText() const;
  void BuildAvailableKinds();
  void UpdateTabs();
  const std::vector<UINT>& GetAvailableKinds() const { return m_available; }
  int GetAvailableKindCount() const { return static_cast<int>(m_available.size()); }
  int GetAvailableKind(int index) const;
  int FindKindTab(int kind) const;
  int GetDefaultKind(int layout) const;
  BOOL IsNoAvailableKind() const { return m_noAvailable; }
  int ResolveSelectedKind(int kind, int layout) const;
  static int GetVariablePlace(int layout);
  void ArrangeChildren(int layout);
  BOOL SelectKind(int kind);
  // Puts a kind into the variable place of the layout in force.
  void ShowKindInPlace(int kind);
  void LayoutChildren(int layout);
  // Layout 4's right column of height h with gap g between the quote board (wanting k) and the variable place
  // (wanting l): the quote board's height; the variable place starts g below it.
  static int SplitColumn(int h, int g, int k, int l);
  // Layout 5's lower row of width w between the quote board (wanting a) and the variable place (wanting b): the
  // quote board's width; the variable place takes the rest.
  static int SplitRow(int w, int a, int b);
  // The title's height (0 without ShowTitle).
  int GetTitleHeight() const;
  CTickTabCtrl* GetTabCtrl() const { return m_tabCtrl.get(); }
  // Whether the user value "REALTIMEEXCHAUTH" lists an exchange.
  static BOOL IsRealtimeAuthorised(int exchange);
  // Whether the user value "Features" lists a feature.
  static BOOL HasUserFeature(const std::string& feature);

  // ---- Symbol and data -----------------------------------------------------------------------------------
  BOOL SetSymbol(const std::string& symbol, BOOL force, BOOL sameAllowed);
  BOOL BindStockKey(BOOL atLatest);
  CStockKey* GetStockKey() const { return m_key; }
  CStockkeyPoolMgr* GetKeyPool() const { return m_pool.get(); }
  // The variable place shows what entitlement allows for the bound symbol.
  void EnforceEntitlement();
  // A data notification; TRUE when it concerned the pane's symbol.
  BOOL OnDataNotify(int type, const void* payload);
  BOOL IsRepaintDeferred() const;

  // ---- CPaneWnd ------------------------------------------------------------------------------------------------
  void InitialUpdate() override;
  BOOL GetSymbol(std::string& symbol) override;
  void ActivateData(BOOL active) override;
  std::string GetTitle(BOOL full) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void HidePlace(int place);
  void PutInPlace(int place, int kind);
  void RepaintOrDefer();
  void DestroyChildren(std::vector<std::unique_ptr<CTickChildWnd>>& children);

  std::vector<std::unique_ptr<CTickChildWnd>> m_children;
  int m_places[kTickPlaceCount];
  std::vector<UINT> m_available;
  std::vector<UINT> m_rotateCopy;
  BOOL m_noAvailable = FALSE;
  std::unique_ptr<CTickTabCtrl> m_tabCtrl;
  std::unique_ptr<CWnd> m_htmlSink;
  std::unique_ptr<CStockkeyPoolMgr> m_pool;
  CStockKey* m_key = nullptr;
  std::string m_boundSymbol;
};
