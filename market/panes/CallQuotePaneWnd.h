#pragma once
// CCallQuotePaneWnd and CPutQuotePaneWnd: the small tick panes the option chain shows for its chosen call and
// put: each carries its own fixed settings (never kept in a page) and shows one window, its quote board; the
// chain makes them, sizes them and hands them their contracts.

#include <memory>
#include <string>

#include "pages/model/PaneData.h"
#include "quote/option/OptionDetailViews.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickPaneWnd.h"

class CMenu;
class CTickModeData;

// The boards: the tick pane's quote board without hover effects; over a value the arrow shows when the order
// panes would not take its price.
class CCallReportTickQuoteWnd : public CTickQuoteWnd {
  DECLARE_DYNCREATE(CCallReportTickQuoteWnd, CTickQuoteWnd)

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnMouseMove(UINT /*flags*/, CPoint /*point*/) override {}
};

class CPutReportTickQuoteWnd : public CCallReportTickQuoteWnd {
  DECLARE_DYNCREATE(CPutReportTickQuoteWnd, CCallReportTickQuoteWnd)
};

class CCallQuotePaneWnd : public CTickPaneWnd, public IOptionBoardView {
  DECLARE_DYNCREATE(CCallQuotePaneWnd, CTickPaneWnd)
  CCallQuotePaneWnd();
  ~CCallQuotePaneWnd() override;

  // The pane's own settings: the chain's page keeps none for it.
  CPaneData* GetPaneData() const override;
  // A board belongs to no page: it links no symbol to the page's other panes.
  IPaneFrameSite* GetPageView() const override { return nullptr; }
  // Any mode asked is the pane's own tick settings.
  CModeData* GetModeData(int mode) const override;
  // The quote board in the one place of layout 1; every other kind an unshown placeholder; none outside the
  // kinds.
  const CRuntimeClass* GetChildClass(int kind) const override;
  // Each time: the fixed settings again (whatever changed them in between), then the tick pane's own update.
  void InitialUpdate() override;

  // The chain's font: a size above 0 applies the size and faces and clears the default-face flag; 0 leaves the
  // faces to the defaults.
  void SetOwnerFont(int size, const std::string& textFace, const std::string& digitFace) override;
  void ApplyOwnerFont();
  void ApplyFixedSettings();
  CTickModeData& GetOwnTickModeData() const;
  // A right click: over the bound symbol's text its menu (the symbol's items and the add-to-list item) at the
  // text's bottom-left corner, TRUE; anywhere else the chain's own menu (WM_CONTEXTMENU to it), FALSE.
  BOOL ShowBoardContextMenu(CPoint screen);

 protected:
  virtual const CRuntimeClass* BoardClass() const { return RUNTIME_CLASS(CCallReportTickQuoteWnd); }
  // The call pane refreshes its tab strip at each update; the put pane does not.
  virtual bool RefreshesTabs() const { return true; }
  // The symbol's menu for the bound key: the call board's with a separator before the add-to-list item, the
  // put board's (the main frame's) without one.
  virtual std::unique_ptr<CMenu> BuildSymbolMenu() const;
  // A click on the symbol text puts the symbol into the main frame's symbol box (the boards link to no page).
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnSetCursor();
  // TRUE when the point lies on the bound symbol's text and the symbol went to the main frame's symbol box.
  BOOL ShowSymbolInBox(CPoint point);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The pane is a member of its chain and goes with it, not with its window.
  void PostNcDestroy() override {}

 private:
  CPaneData m_paneData;
  int m_ownerFontSize = 0;
  std::string m_ownerTextFace;
  std::string m_ownerDigitFace;
};

class CPutQuotePaneWnd : public CCallQuotePaneWnd {
  DECLARE_DYNCREATE(CPutQuotePaneWnd, CCallQuotePaneWnd)

 protected:
  const CRuntimeClass* BoardClass() const override { return RUNTIME_CLASS(CPutReportTickQuoteWnd); }
  bool RefreshesTabs() const override { return false; }
  std::unique_ptr<CMenu> BuildSymbolMenu() const override;
};
