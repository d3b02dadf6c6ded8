#pragma once
// CTickHKWnd: the tick pane's window of kind 38, which places the whole Hong Kong page in the pane. It makes a
// CHKModuleViewWnd over its client area on each activation and passes the pane's symbol, fonts, refreshes, keys
// and printing on to it; the view's page receives its own market data.

#include <memory>

#include "ext/symbols/StockAttr.h"
#include "tick/TickChildWnd.h"

class CHKModuleViewWnd;

class CTickHKWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickHKWnd, CTickChildWnd)
  CTickHKWnd();
  ~CTickHKWnd() override;

  static constexpr UINT kModuleViewId = 9116;

  CHKModuleViewWnd* GetModuleView() const { return m_view.get(); }
  // Makes the module view again (the old one goes first) for the pane's symbol; FALSE when it cannot be made.
  BOOL CreateModuleView();
  // The pane's stock key becomes the symbol; the focus goes to the pane when its frame is the page's active one.
  void RefreshSymbol();
  const CStockAttr& GetSymbolAttr() const { return m_symbol; }
  BOOL IsCreated() const { return m_created; }

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnDataNotify(int /*type*/, const void* /*payload*/, int /*concerned*/) override {}
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  // Switched on as the pane's tool host, the page hears the pane's tool command and hands it to the module chart
  // it shows.
  void OnToolLayerActivate(BOOL active) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnDestroy() override;
  void OnDraw(CDC* /*dc*/) override {}

 private:
  // Takes the pane's key's attributes; FALSE without a key.
  BOOL TakeSymbol();
  void DestroyModuleView();

  std::unique_ptr<CHKModuleViewWnd> m_view;
  CStockAttr m_symbol;
  BOOL m_created = FALSE;
};
