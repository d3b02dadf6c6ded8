#pragma once
// CSignalPaneWnd: the pane of mode 8. It subscribes its signal sources (alert ids whose tick series 24 and 25
// carry the signals) through its stock-key pool and lists their signals in its grid, a tab for all sources and
// one per source below it, the shown source's caption above it and a scroll bar beside it. The tabs may rotate
// on a timer. Its settings are a CSignalModeData.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alerts/MarqSignal.h"
#include "alerts/SignalScrollGrid.h"
#include "alerts/SignalShiftButton.h"
#include "alerts/SignalSourceKinds.h"
#include "alerts/SignalTab.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/panes/PaneWnd.h"

class CFlatScrollbar;
class CImageList;
class CKVIconButton;
class CSignalModeData;
class CToolTipCtrl;

class CSignalPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CSignalPaneWnd, CPaneWnd)
  CSignalPaneWnd();
  ~CSignalPaneWnd() override;

  // Start-up: the pane takes mode 8's row of the pane classes.
  static bool Register();

  CSignalModeData* GetSignalModeData() const;
  CSignalScrollGrid* GetGrid() const { return m_grid.get(); }
  CSignalTab* GetTabs() const { return m_tabs.get(); }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  // The button above the scroll bar that brings the newest signal back to the top row.
  CKVIconButton* GetJumpButton() const { return m_jump.get(); }
  // The tips of the jump button and the two column-shift buttons.
  CToolTipCtrl* GetSideTips() const { return m_sideTips.get(); }
  CMarqSignal* GetMarquee() const { return m_marquee.get(); }
  // The column-shift buttons: 0 left, 1 right.
  CSignalShiftButton* GetShiftButton(int side) const { return side == 0 || side == 1 ? m_shift[side].get() : nullptr; }
  // The grid's columns one step left (1101) or right (1102), the first scrolled one kept as the tab's start.
  void ShiftColumns(BOOL right);
  void UpdateShiftButtons();
  CStockkeyPoolMgr& GetPool() { return m_pool; }
  const std::vector<std::string>& GetSources() const { return m_sources; }
  int GetQuoteListHandle() const { return m_quoteList; }

  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  // Printed as shown: the caption and the grid with the tab strip, or the marquee.
  void PrintContent(CDC* dc, int scale) override;
  void OnModeDataChanged(CModeData* copy) override;
  BOOL IsToolKeyMessage(const MSG* msg) const override;
  // The sources stay subscribed only while the pane's tab shows; a tab shown again catches up from the positions
  // its grid keeps.
  void ActivateData(BOOL active) override;
  // A hidden page holds the marquee's timer; a suspended pane holds its strip.
  void OnViewShow(BOOL shown) override;
  void OnSuspend(BOOL suspend) override;

  // The tab's caption: 47331 for tab 0, else its source's name with the user's values; FALSE outside the tabs.
  BOOL GetTabText(int tab, std::string& text) const;
  // The caption of the shown source (empty on the tab of all sources).
  std::string GetCaptionText() const;
  int GetCaptionHeight();
  BOOL IsAllSourcesTab() const;
  int GetCurrentTab() const;
  // The colour index a source's signals are drawn in.
  int GetSourceColor(const std::string& sourceId) const { return m_sourceKinds.GetColor(sourceId); }
  const CSignalSourceKinds& GetSourceKinds() const { return m_sourceKinds; }
  BOOL IsBareFullScreen() const;
  // The rotation's step: the tab after the current one, tab 1 after the last; nothing with fewer than two tabs.
  void RotateTab();
  // Selects a tab as a click does.
  void SelectTab(int tab);
  // The settings the pane now shows replaced by a copy: only what changed is rebuilt. 1 when applied.
  int ApplySettings(CSignalModeData& current, const CSignalModeData& copy);
  // The grid's rows or columns changed: the side controls follow.
  void OnGridLayoutChanged();
  void Layout(int width, int height);
  void UpdateScrollBar();
  // The mode's font size changed: the columns measured again (the saved widths dropped), the rows and the
  // marquee's items too.
  void ApplyFontChange();
  // Rebuilds the source list and subscriptions; with rebuild the grid's rows too.
  void ReloadSources(BOOL rebuild);
  // The sources read again, laid out and shown anew.
  void ReloadAndShow();
  // How often the sources were rebuilt (the settings' changes that need it).
  int GetSourceBuildCount() const { return m_sourceBuilds; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The pane's context menu (SignalPaneMenu.cpp) and the states of its commands: the marquee's speeds only in the
  // marquee, the current one checked; FALSE for a command of the pane base.
  std::unique_ptr<CMenu> BuildSignalMenu() const;
  BOOL OnUpdateSignalCommand(CCmdUI& cmdUI) const;
  void OnPaneContextMenu(CPoint screen) override;
  // The menu of a signal's stock at a screen point: the main frame's symbol menu with "add to a watch list"
  // (command 6120) after it; the command chosen is carried out. The stock becomes the menu's symbol.
  void ShowSymbolMenu(CPoint screen, const std::string& symbol);
  const std::string& GetMenuSymbol() const { return m_menuSymbol; }
  // Command 6120: the add dialog of the user's lists for the menu's symbol.
  void OnAddToSymbolList();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void BuildSourceList();
  LRESULT OnDataNotify(int type, LPARAM payload);
  void OnTabSelChange();
  void ShowDisplay();
  void PlaceSideControls(const CRect& grid);
  // The jump button and the scroll bar hidden at empty rectangles.
  void HideScrollControls();
  // The picture buttons beside the grid and their tips; FALSE when a window cannot be made.
  BOOL CreateSideButtons();
  LRESULT OnSetListID(WPARAM wParam);
  // The grid's column border dragged to a width (8066) or double-clicked back to its default (8067).
  void OnColumnWidthNotify(UINT kind, int column, int width);
  void OnPaneReload();
  // The grid and the marquee bound to the sources again and filled anew from them.
  void RebindDisplays();
  // A notice of the login service: the exchanges chosen in the system settings changed.
  LRESULT OnKvsNotify(WPARAM type, LPARAM payload);
  void OnSettings();
  int SourceIndexOf(const std::string& id) const;

  std::unique_ptr<CSignalScrollGrid> m_grid;
  std::unique_ptr<CSignalTab> m_tabs;
  std::unique_ptr<CMarqSignal> m_marquee;
  std::unique_ptr<CSignalShiftButton> m_shift[2];
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CImageList> m_jumpImages;
  std::unique_ptr<CKVIconButton> m_jump;
  std::unique_ptr<CToolTipCtrl> m_sideTips;
  CStockkeyPoolMgr m_pool;
  std::vector<std::string> m_sources;
  int m_quoteList = 0;
  int m_popupOpen = 0;
  int m_sourceBuilds = 0;
  std::unique_ptr<CSignalModeData> m_beforeSheet;
  // The newest tick of each source's series the marquee was given.
  std::map<std::string, int> m_marqueeSeen;
  std::string m_menuSymbol;
  // The alert groups of the sources: their count when the pane was made, their records from its first update.
  CSignalSourceKinds m_sourceKinds;
};
