#pragma once
// CPaneWnd: the base window of every pane, one tab of a pane frame showing one pane mode. A pane reads and
// writes its settings through the pane data of its tab, registers with the stock manager to receive the
// services' notifications, and reaches its page and the other panes only through its frame and page window.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/ui/Cursor.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CCmdUI;
class CDC;
class CListID;
class CMenu;
class CModeData;
class CModeSettingsSheet;
class CModeToolBar;
class CMultiPageData;
class CPaneData;
class CPaneFrame;
class CStockAttr;
class CStockKey;
struct SendPriceRecord;
class CToolMgr;
class CToolPaneBase;
class IPaneFrameSite;


class CPaneWnd : public CWnd {
  DECLARE_DYNCREATE(CPaneWnd, CWnd)
  // Makes the mode tool bar object, five drop-down buttons with their menus, kept for the pane's life; nothing
  // makes the bar's window.
  CPaneWnd();
  ~CPaneWnd() override;

  // ---- Virtual operations ----------------------------------------------------------------------------------
  // The page window holding the pane's frame (the parent of the frame's split window); null outside a page.
  virtual IPaneFrameSite* GetPageView() const;
  // The pane data of this pane's tab; null outside a frame.
  virtual CPaneData* GetPaneData() const;
  // Panes build their content, then call the base, which makes the pane ready.
  virtual void InitialUpdate();
  virtual BOOL OnPageNotify(int /*value*/) { return FALSE; }
  // Chart panes leave drawing-tool mode.
  virtual BOOL CancelTool() { return FALSE; }
  virtual void OnPaintBegin(CDC* /*dc*/) {}
  virtual void OnPaintEnd(CDC* /*dc*/) {}
  virtual void OnDraw(CDC* /*dc*/) {}
  // Prints the pane with its top left corner at (dx, dy) of the DC, which is left as it was: the content is
  // drawn (PrintContent) into the shared off-screen context and copied there; straight into the DC at (0, 0)
  // when no off-screen context can be had and there is no offset.
  virtual void PrintPane(CDC* dc, int scale, int page, const CRect& area, int dx, int dy);
  virtual void PrintContent(CDC* dc, int /*scale*/) { OnDraw(dc); }
  // The news pane prints its own document.
  virtual void PrintDocument() {}
  virtual int GetPrintPageCount(int /*scale*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/,
                                BOOL /*preview*/, int /*largestFont*/) {
    return 1;
  }
  // *scale := 1 and FALSE: the printing code works a scale out from the window and page sizes.
  virtual BOOL GetPrintScale(int* scale);
  // A pane that holds panes of its own (the multi-chart pane) finds the one showing a symbol.
  virtual BOOL FindSymbol(const std::string& symbol, CPaneWnd** found);
  virtual BOOL HandlesCopy() const { return FALSE; }
  virtual BOOL CanEditSettings(BOOL hasModeData) const { return hasModeData; }
  // The settings sheet's copy was taken over into the pane's mode data.
  virtual void OnModeDataChanged(CModeData* /*copy*/) {}
  // Shows or hides the pane's tool host for the current drawing tool (see the implementation).
  virtual void ShowToolPane(BOOL show);
  virtual void OnViewShow(BOOL /*shown*/) {}
  virtual BOOL GetSymbol(std::string& /*symbol*/) { return FALSE; }
  virtual CListID* GetListID() { return nullptr; }
  // The text of GetListID's list; FALSE when there is none or the text is empty.
  virtual BOOL GetListIDString(std::string& text);
  // TRUE for a key message (WM_KEYDOWN, WM_KEYUP, WM_CHAR) while the pane has a tool host and the main
  // frame's tool manager has a current tool: the tool takes the key. The page view then leaves a typed
  // character to the pane instead of starting symbol entry with it.
  virtual BOOL IsToolKeyMessage(const MSG* msg) const;
  // The pane showing the symbol: FindSymbol's answer when it has one, else this pane when its current mode
  // data holds the symbol; null otherwise.
  virtual CPaneWnd* HasSymbol(const std::string& symbol);
  // The window that hosts the pane's drawing tools; null for panes without any.
  virtual CToolPaneBase* GetToolPane() const { return nullptr; }
  // While a splitter bar of the page is dragged (TRUE) and when the drag ends (FALSE).
  virtual void OnSuspend(BOOL /*suspend*/) {}
  virtual BOOL OnKeyText(const std::string& /*text*/) { return FALSE; }
  // A right click at a screen point on the pane's title strip opens the pane's own menu there: TRUE when it did.
  virtual BOOL ShowTitleStripMenu(CPoint /*screen*/) { return FALSE; }
  // A key the page window offers the active pane first; *allowDefault := 1 lets the page go on with it.
  virtual BOOL OnPaneKeyDown(UINT /*key*/, int* allowDefault);
  virtual BOOL ExecCommand(int /*command*/) { return FALSE; }
  // Runs a command as WM_COMMAND does and tells whether the pane took it, which the message's answer cannot:
  // the window layer answers 0 for a command taken and for one left alone.
  BOOL RouteCommand(WPARAM wParam, LPARAM lParam) { return OnCommand(wParam, lParam); }
  // String 36001 + mode for modes 1 to 17, the unassigned pane's title for mode 0; subclasses add their
  // symbol or list when full is set.
  virtual std::string GetTitle(BOOL full);
  // Sets the closing flag: from now on the pane is not ready and ignores notifications.
  virtual BOOL PrepareClose();
  // TRUE while the pane's tab is shown: panes release their pooled stock keys on FALSE and re-bind on TRUE.
  virtual void ActivateData(BOOL active);
  // Removes the clipboard items of the pane menu while the trade bar is in its state 1.
  virtual void OnPrepareContextMenu(CMenu* menu);
  // Removes the items of those commands from the menu's top level, with a separator that would be left doubled.
  static void RemoveCommandItems(CMenu* menu, std::initializer_list<UINT> ids);
  // WM_CONTEXTMENU at a screen point: the pane menu; a pane with a menu of its own shows that instead.
  virtual void OnPaneContextMenu(CPoint screen) { ShowContextMenu(screen); }
  // WM_SYSKEYDOWN: TRUE when the pane took the key (the default handling follows otherwise).
  virtual BOOL OnPaneSysKeyDown(UINT /*key*/) { return FALSE; }
  // Whether the mode tool bar has a window (no pane's has).
  BOOL IsModeToolBarCreated() const;
  virtual void ApplySettings() {}
  virtual void OnViewVisible(BOOL /*visible*/) {}

  // ---- Navigation and state --------------------------------------------------------------------------------
  CPaneFrame* GetPaneFrame() const;
  int GetModeNo() const;
  // The pane's settings of a mode: its pane data's. A pane that keeps its settings elsewhere answers here, so that
  // a caller through the base gets the settings the pane shows.
  virtual CModeData* GetModeData(int mode) const;
  // The settings of the current mode, as GetModeData answers them.
  CModeData* GetCurModeData() const { return GetModeData(GetModeNo()); }
  std::string GetModeName() const;
  // The tab caption: the pane data's PaneName when not empty, else GetTitle (full).
  std::string GetCaption(BOOL full);
  std::string GetPaneName() const;
  BOOL IsReady() const { return m_bReady && !m_bClosing; }
  BOOL IsDataActive() const { return m_bDataActive; }
  BOOL IsRedrawPending() const { return m_bRedrawPending; }
  void SetRedrawPending(BOOL pending) { m_bRedrawPending = pending; }
  CMultiPageData* GetPageSet() const;
  BOOL IsPageLocked() const;
  BOOL IsFrameRotating() const;
  BOOL HasSiblingFrames() const;
  BOOL IsOnActivePage() const;
  BOOL IsVisiblePane() const;
  BOOL IsInActiveWorkspace() const;
  BOOL IsInPrintPreview() const;
  // The page's split window is dragging a bar.
  BOOL IsSplitterTracking() const;
  // Asks the pane data whether the pane takes the symbol (TRUE without pane data).
  BOOL AcceptSymbol(const std::string& symbol, int* out) const;
  // Marks the page document modified through the frame; 0 outside a frame.
  int SetModified(int level, BOOL updateTitle, BOOL force);
  void UpdateFrameTabs();
  void ActivateFrame();
  // The active pane of the page window (null outside a page).
  CPaneWnd* GetActivePane() const;
  // The drawing-tool manager of the main frame the pane belongs to.
  CToolMgr* GetToolMgr() const;
  CModeToolBar* GetModeToolBar() const { return m_pModeToolBar.get(); }
  // The trimmed text of the main frame's symbol box (empty outside a main frame).
  std::string GetSymbolBoxText() const;
  void PostFunction(int code, const std::string& param);
  // The shared off-screen drawing context for a drawing of cx by cy pixels (screen: not for print preview);
  // null when none can be had, and the caller draws straight into its target.
  static CDC* GetMemDC(int cx, int cy, BOOL screen);
  // Double-buffered drawing: OnDraw into the shared off-screen context, copied into the target (in one copy in
  // print preview, tile by tile otherwise, which printers take); straight into the target without a context.
  void DrawBuffered(CDC* target);
  // Hands a bar move of the page's split window to the page window (the user pane folds itself so).
  BOOL MoveBar(const CRect& oldRect, const CRect& newRect, BOOL flag, int code);

  // ---- Symbols and lists between panes ---------------------------------------------------------------------
  // Passes a symbol chosen here to the page window for the panes of this pane's link group; a double-clicked
  // symbol becomes the main frame's active symbol.
  void SyncSymbol(const std::string& symbol, const std::string& text = std::string(), BOOL doubleClick = FALSE);
  // A symbol chosen in the pane: its link key (without a text: symbol and list, type-5 lists left out; with a
  // text: the text and the list) goes to the linked panes and becomes the main frame's link target.
  void AnnounceSymbol(const std::string& symbol, const CListID* listId, const std::string& text = std::string());
  // Sends the current mode's list id with WM_PANE_LISTID to the current panes of the other frames of the
  // page that share this pane's link group.
  void BroadcastListID();
  void SendListIDChange(int syncId, const CListID* listId);
  // Hands a mode and a list id to the main frame's report and quote windows.
  void PassListIDToFrame(int mode, const CListID* listId);
  // When the page's active frame links its tabs (MultiSync), its current tab's symbol goes to its other tabs.
  void SyncActiveFrameTabs();
  // Only the current tab of its frame: the symbol (empty: the current mode's active symbol) goes to the panes of
  // the active page that share this pane's link group.
  void ShowSymbolInPage(const std::string& symbol);
  // The stock manager's symbol-table text 112 of a symbol as a number (0 for an empty text); FALSE when the
  // table has no such text for the symbol.
  static BOOL LookUpSymbolCode(const std::string& symbol, int* code);

  // ---- Menus and commands ----------------------------------------------------------------------------------
  // The pane menu: the switch-to-mode items of the offered modes and the common items, then
  // OnPrepareContextMenu. Null while the frame or the page set rotates, or outside a page.
  std::unique_ptr<CMenu> BuildContextMenu();
  // Shows the pane menu at a screen point with the main frame as owner; FALSE when there is none.
  BOOL ShowContextMenu(CPoint screenPoint);
  // The common update rules of the pane commands (6118, the switch-to-mode items); FALSE for other commands.
  BOOL OnUpdatePaneCommand(CCmdUI& cmdUI);
  void AppendSendPriceMenu(CMenu* menu);
  // The main frame's context menu for a symbol (by its attributes, or by type, sub-type and id), for the pane to
  // show; the caller owns it. Null outside a main frame or when it has none for the symbol.
  std::unique_ptr<CMenu> CreateSymbolMenu(const CStockAttr& attr) const;
  std::unique_ptr<CMenu> CreateSymbolMenuOfType(int symbolType, int subType, const std::string& symbolId) const;
  // Item 6121 only on a system page set.
  void AppendPageMenu(CMenu* menu);
  // Item 6131, only while system pages may be edited.
  void AppendPaneSetMenu(CMenu* menu);
  // A command picked in a pane's pop-up: 6426 sends the key's price to the frame manager, anything else goes
  // to the main frame as WM_COMMAND. TRUE.
  BOOL OnPopupCommand(UINT id, const CStockKey* key);
  // The record of command 6426 for a key (an empty one without a key).
  static SendPriceRecord MakeSendPriceRecord(const CStockKey* key);

  // ---- Settings (command 6115) -----------------------------------------------------------------------------
  // The settings pattern of every pane: with the pane's mode data for its mode, an unlocked page set and the
  // single-dialog guard, the sheet made by makeSheet (given this pane and a working copy filled from the mode
  // data) runs through kvDoModal; on IDOK the copy goes back into the mode data, OnModeDataChanged and
  // ApplySettings run and the document is marked modified (level 2). TRUE when the copy was taken over.
  using SheetFactory = std::function<std::unique_ptr<CModeSettingsSheet>(CPaneWnd* pane,
                                                                         std::unique_ptr<CModeData> copy)>;
  // With takeUnlessCancelled the copy is taken on any result of the sheet but IDCANCEL (a sheet that ends with
  // its apply button's result), as some panes' sheets ask.
  BOOL EditModeSettings(const SheetFactory& makeSheet, BOOL takeUnlessCancelled = FALSE);

  // WM_CANCELMODE goes on to the tool host (a tool being drawn is abandoned); WM_CONTEXTMENU shows the pane
  // menu; WM_SETCURSOR shows the page's link cursor while its link dialog runs, else the arrow.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The mouse filter: right clicks, double clicks and WM_CONTEXTMENU of the pane (or a window inside it) are
  // swallowed while its frame or the page set rotates and outside a frame; in a split page view a right-button
  // release becomes WM_CONTEXTMENU sent to that view.
  BOOL PreTranslateMessage(MSG* msg) override;
  // The page window's link cursor; FALSE without a page window or when it gives none.
  BOOL GetPageCursor(HCURSOR* cursor) const;

  // ---- Links -----------------------------------------------------------------------------------------------
  // SYMBOL|LIST; an empty symbol gives an empty key, an empty list the symbol alone; with dropType5 a list of
  // type 5 adds nothing.
  static std::string MakeLinkKey(const std::string& symbol, const CListID* listId, BOOL dropType5);
  // The key of the pane's symbol and list; FALSE when the pane has no symbol.
  BOOL GetLinkKey(std::string& key);

  // Posts the mode wizard command to the frame when the frame's pane is unassigned and the frame is the active,
  // non-rotating frame of a non-rotating page set, once start-up is done; TRUE when it was posted.
  BOOL RequestModeWizard();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnPaint(CDC& dc) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnRButtonUp(UINT flags, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // The frame's tabs and the page set do not rotate, and both exist.
  BOOL IsMenuAllowed() const;
  std::shared_ptr<CModeToolBar> m_pModeToolBar;
  BOOL m_bReady = FALSE;
  BOOL m_bRedrawPending = FALSE;
  BOOL m_bClosing = FALSE;
  BOOL m_bDataActive = FALSE;
};
