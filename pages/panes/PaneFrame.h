#pragma once
// CPaneFrame: one frame of a page: the panes of one split cell shown as tabs, with a tab strip and a zoom
// button above the current pane and a border in the colour of the pane's link group. Its persistent state
// (current tab, ShowTab, Rotate, RotateTime, MultiSync) is the frame's pane set in the active page; the frame's
// creation parameter is that set's pane array, whose pane data it shows in order.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

class CCmdUI;
class CDC;
class CModeData;
class CMultiDocTabCtrl;
class CKVTwoStateBtn;
class CMsgWnd;
class CToolTipCtrl;
class CWizardPropertySheet;
class CFont;
class CMultiPaneDataSet;
class CPageData;
class CPaneData;
class CPaneWnd;
class IPaneFrameSite;

class CPaneFrame : public CWnd {
  DECLARE_DYNCREATE(CPaneFrame, CWnd)
  CPaneFrame();
  ~CPaneFrame() override;

  // The page window becomes or stops being the frame's active frame: on TRUE the list id is refreshed first;
  // the current pane's tool host follows; the frame repaints.
  virtual void SetActive(BOOL active);
  // Prints the frame's border, tab strip and zoom button at (dx, dy) of the DC, scale times larger.
  virtual BOOL PrintFrame(CDC* dc, int scale, int dx, int dy);

  // ---- Navigation ------------------------------------------------------------------------------------------
  IPaneFrameSite* GetPageView() const;
  CPageData* GetPageData() const;
  // The frame's pane set in the active page: by this window, else by the frame's first pane data.
  CMultiPaneDataSet* GetPaneSet() const;
  int GetCurTab() const;
  int GetTabCount() const { return static_cast<int>(m_arrPanes.size()); }
  CPaneWnd* GetCurPane() const { return GetPane(GetCurTab()); }
  CPaneData* GetCurPaneData() const { return GetPaneData(GetCurTab()); }
  CPaneWnd* GetPane(int i) const;
  CPaneData* GetPaneData(int i) const;
  CPaneData* GetPaneDataOf(const CPaneWnd* pane) const;
  BOOL IsRotating() const;
  BOOL IsMultiSync() const;
  int GetRotateTime() const;
  // Two or more tabs, else the pane set's ShowTab.
  BOOL AreTabsVisible() const;
  BOOL IsActiveFrame() const;
  int SetDocModified(int level, BOOL updateTitle, BOOL force);

  // ---- Tabs ------------------------------------------------------------------------------------------------
  // The first showing after creation: the current tab's pane is shown and initially updated and selected in
  // the strip, the other panes are hidden.
  void ShowCurrentTab();
  // Makes tab n current: shows its pane (InitialUpdate the first time, ActivateData (TRUE) after), hides the
  // old one with ActivateData (FALSE). Nothing when n is already current, unless forced.
  void SelectTab(int n, BOOL force);
  void UpdateTabName(int i, BOOL full);
  void UpdateTabNames();
  void RecalcLayout();
  void ApplyTabColors();
  // Shows or hides the current pane, the tab strip and the zoom button together.
  void ShowContent(BOOL show);
  // The zoom button's state and its tip (zoom, or restore when zoomed).
  void SetZoomButtonState(BOOL zoomed);
  // The tip the zoom button shows now.
  std::string GetZoomTip() const;
  const CToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }
  // Whether the tab strip and the zoom button are shown (what RecalcLayout decided).
  BOOL IsTabStripShown() const;
  BOOL IsZoomButtonShown() const;
  CMultiDocTabCtrl* GetTabCtrl() const { return m_pTabCtrl.get(); }
  // The window over the panes of a warrant page's frame (null on other pages), covering the working area.
  CMsgWnd* GetMsgWnd() const { return m_pMsgWnd.get(); }
  // PrepareClose on every pane.
  BOOL PrepareClose();
  // PaneName of a pane data of the frame; out: the name made unique with "(n)", or empty when it is free.
  BOOL HasPaneNamed(const std::string& name) const;
  void MakeUniqueName(const std::string& name, std::string& out) const;

  // ---- Modes ---------------------------------------------------------------------------------------------
  // ChangeMode for modes 1..17 of a page document whose page set is not locked; then the list id is refreshed
  // and the document marked modified (level 2, title too).
  BOOL SwitchMode(int mode, BOOL keepCurrent);
  // Replaces the current tab's pane by a new window of the mode. A mode the pane data never had takes
  // def.xml's settings of it when they are initialised, with the system's fonts. Unless keepCurrent, the old
  // mode's symbol, and its list when the new mode takes the list's type, go over (without old settings: the
  // page set's symbol when it syncs symbols, else the frame's when MultiSync). FALSE without current pane
  // data, without a tool manager, for a mode without a window class (17) or a window that cannot be made:
  // the old pane then stays.
  BOOL ChangeMode(int mode, BOOL keepCurrent);
  // Puts an unassigned pane (mode 0) in place of the current one (the mode wizard's start).
  BOOL ResetToUnassigned();
  // The mode wizard for the current tab (command 6102: any mode; 8476..8491: that mode). On Finish the
  // wizard's settings of the chosen mode go into the pane data and the tab switches to it. TRUE when it did.
  BOOL RunModeWizard(int fixedMode);
  // The current pane's settings of a mode the wizard wrote checked and marked set up, and the current tab
  // switched to that mode; keepCurrent as ChangeMode takes it. FALSE without pane data or when the switch fails.
  BOOL ApplyWizardMode(int mode, BOOL keepCurrent);

  // ---- Paste (the page window has put the pasted pane data into the pane set's array) --------------------
  // New windows for every pane data of the array; tab `current` shown and initially updated.
  BOOL RebuildTabs(int current, std::vector<std::unique_ptr<CPaneData>>& panes);
  // A new window for the array's pane data at i, in place of tab i.
  BOOL ReplaceTab(int i, std::vector<std::unique_ptr<CPaneData>>& panes);
  // Tabs for the array's entries beyond the frame's tabs, from after + 1; that tab is selected.
  BOOL InsertTabs(int after, std::vector<std::unique_ptr<CPaneData>>& panes);

  // ---- Symbols and lists between the tabs ---------------------------------------------------------------
  // A symbol for the tabs of a link group (every tab with all): in a MultiSync frame the hidden or unready
  // tabs keep it in their mode data and the current ready one is sent it; otherwise only the current tab.
  void SendSymbolToTabs(const std::string& symbol, BOOL all, const CPaneWnd* exceptPane, int syncId);
  // The symbol of a tab's pane data (for list modes and the option mode) goes to every other tab; a MultiSync
  // frame keeps it as its symbol.
  void SyncTabSymbol(CPaneData* paneData, int index);
  void SyncCurrentTabSymbol();
  // The current tab's list id goes to every other tab.
  void SyncCurrentTabListID();
  // A symbol group was renamed: tabs on a group list of that name take the list type of the kind. TRUE when a
  // tab was re-bound.
  BOOL OnSymbolListRenamed(int kind, const std::string& name);
  // The current list id is checked again and handed to the main frame's report and quote windows.
  void RefreshListID();
  void SetFrameSymbol(const std::string& symbol);
  // The right-hand caption (MultiSync: the current symbol's display text) and every tab's caption.
  void UpdateSymbolCaption(BOOL full, CModeData* given = nullptr);
  void RecalcTabLayout();
  void SetCurSel(int i);
  // The right-hand caption of the tab strip.
  std::string GetSymbolCaption() const;

  // ---- Rotation --------------------------------------------------------------------------------------------
  // Starts the rotation timer (every RotateTime seconds) when on and the frame rotates; kills it when off.
  void SetRotation(BOOL on);
  // The period of the running rotation timer in milliseconds, 0 when it does not run.
  UINT GetRotationPeriod() const { return m_rotationMs; }
  // The next tab (wrapping to the first), only inside the active workspace and outside print preview.
  void RotateNext();

  // ---- Tab commands (PaneFrameCommands.cpp) -------------------------------------------------------------
  // 6124: a new unassigned tab after the current one (refused with 35092 at 64 pane data); the wizard follows.
  BOOL AddTab();
  // 6127: the order dialog over the tab captions; the new order and names leave the document unmodified.
  BOOL ReorderTabs();
  // 6128: the current tab closes after a question, only with more than one tab.
  BOOL CloseTab();
  // 6130: the rename dialog on the current tab's caption; the name becomes the pane data's PaneName.
  BOOL RenameTab();
  // 6133: the tab strip on or off, only with at most one tab.
  BOOL ToggleTabStrip();
  // 6125: MultiSync on or off after a question; the current tab's list and symbol go to the page window.
  BOOL ToggleMultiSync();
  // 7150..7172: picks the drawing tool id - 7150; a second click on the current tool turns it off.
  BOOL SelectDrawingTool(UINT id);
  // The same choice for a pane outside a pane frame (a module window's own pane): the host's main frame's tool
  // manager and colour set, the pane's tool host and settings.
  static BOOL SelectPaneDrawingTool(CWnd* host, CPaneWnd* pane, UINT id);
  // A drawing-tool command's item over a pane: checked for the current tool, enabled when the pane's tool window
  // takes the tool (the pointer whenever there is one).
  static void UpdatePaneDrawingTool(const CWnd* host, CPaneWnd* pane, CCmdUI& cmdUI);
  // The tab commands and drawing tools; FALSE for other commands.
  BOOL OnTabCommand(UINT id);
  // The state of the tab command items; FALSE for other items.
  BOOL UpdateTabCommand(CCmdUI& cmdUI);
  // WM_TAB_CONTEXT_MENU at a point in client coordinates: the tabs, then (trade-bar state 1, not on a system
  // page set) the tab commands. 1 when a tab or a command was chosen, -1 otherwise.
  LRESULT OnTabContextMenu(CPoint point);

  // Draws the border: the background, then the outer and inner lines.
  void DrawBorder(CDC* dc);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A press or double click inside the frame makes it the page's active frame (an unassigned pane activates
  // its frame itself on the left button); the message goes on.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnTimer(UINT_PTR id) override;
  void OnSetFocus(CWnd* oldWnd) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The main frame's mode combo box (its choice notification): SwitchMode to the chosen entry's mode.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  std::unique_ptr<CPaneWnd> CreatePaneWindow(int mode, BOOL visible);
  std::unique_ptr<CPaneWnd> CreatePaneWindow(CPaneData* data, BOOL visible);
  // Puts a new window of the mode in place of the current tab's; the old window is destroyed (its object
  // kept until the frame's next layout, as the call may come from inside it). Null when none could be made.
  CPaneWnd* ReplaceCurrentPane(int mode);
  void Retire(std::unique_ptr<CPaneWnd> pane);
  // The tab commands of the frame may change the tabs: the page set is not a system one, not locked and not
  // rotating, and the frame does not rotate.
  BOOL CanEditTabs() const;
  // Shows or hides the strip and the button for the tab count (paste operations).
  void ShowTabStrip();
  // The stock manager's display text of a symbol (empty when it has none).
  static std::string SymbolDisplayText(const std::string& symbol);
  void ApplyZoomColors();
  void DestroyPanes();
  LRESULT OnSelectTabMessage(int tab);

  std::vector<std::unique_ptr<CPaneWnd>> m_arrPanes;
  std::vector<CPaneData*> m_arrPaneData;
  std::unique_ptr<CMultiDocTabCtrl> m_pTabCtrl;
  std::unique_ptr<CFont> m_tabFont;
  std::unique_ptr<CKVTwoStateBtn> m_btnZoom;
  std::unique_ptr<CMsgWnd> m_pMsgWnd;
  std::unique_ptr<CToolTipCtrl> m_pToolTip;
  std::vector<std::unique_ptr<CPaneWnd>> m_retired;
  UINT m_rotationMs = 0;
  BOOL m_tabsShown = FALSE;
  BOOL m_zoomShown = FALSE;
};
