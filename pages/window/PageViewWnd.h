#pragma once
// CPageViewWnd: the module window of a page document. It shows the pages of the document's page set as
// vertical tabs, holds one split window per page whose pane frames show the page's frames, builds a page's
// frames the first time the page is shown, keeps the active page and the active frame, zooms a frame over its
// page, and writes the frames' geometry back into the page whenever the split changes. The document is the
// window's creation parameter.

#include <memory>
#include <string>
#include <vector>

#include "pages/modules/ChildViewWnd.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Cursor.h"

class CCmdUI;
class CDC;
class CDialog;
class CFont;
class CKeyBoardMap;
class CkvDoc;
class CMultiDocTabCtrl;
class CPageRuleMgr;
class CPageSplitWnd;
class CPaneWnd;

class CPageViewWnd : public CChildViewWnd, public IPaneFrameSite {
  DECLARE_DYNCREATE(CPageViewWnd, CChildViewWnd)
  CPageViewWnd();
  ~CPageViewWnd() override;

  // ---- Access ----------------------------------------------------------------------------------------------
  // The document whose pages the window shows (its creation parameter, else its view's document).
  CkvDoc* GetDocument() const { return m_doc; }
  CMultiPageData* GetMultiPageData() const;
  CPageData* GetActivePageData() const;
  int GetActivePageIndex() const { return m_activePage; }
  void SetActivePageIndex(int index) { m_activePage = index; }
  int GetPageWindowCount() const { return static_cast<int>(m_splits.size()); }
  CPageSplitWnd* GetSplit(int page) const;
  CPageSplitWnd* GetActiveSplit() const { return GetSplit(m_activePage); }
  int GetPaneFrameCount() const;
  CPaneFrame* GetPaneFrame(int i) const;
  // The frame's index in the active split window; -1 when it is not one of its frames.
  int GetPaneFrameIndex(const CWnd* frame) const;
  CPaneFrame* GetActivePaneFrame() const { return m_activeFrame; }
  CPaneWnd* GetActivePane() const;
  CMultiDocTabCtrl* GetTabCtrl() const { return m_tabCtrl.get(); }
  CKeyBoardMap* GetKeyBoardMap() const { return m_keyMap.get(); }
  // Whether a bar of the active split window is being dragged, and whether a frame of it is zoomed.
  BOOL IsSplitterTracking() const;
  BOOL IsZoomed() const;
  // A page that is not a warrant page, of more than one frame, with nothing zoomed.
  BOOL CanZoom() const;
  // The vertical strip of page tabs (empty when they are hidden) and the rectangle of the split windows.
  CRect GetTabStripRect() const { return m_tabRect; }
  CRect GetSplitRect() const;
  // The initial update applies the document's parameter text while this is set (from construction on).
  BOOL GetApplyParam() const { return m_applyParam; }
  void SetApplyParam(BOOL apply) { m_applyParam = apply; }
  BOOL IsLinkDialogRunning() const { return m_linkDialogFlag != 0; }

  // ---- Frames ----------------------------------------------------------------------------------------------
  // Makes frame index of the active page active; FALSE when it already is or no frame has that index.
  // Unless quiet the document is marked modified (level 1) and the frames repaint their borders.
  BOOL SetActiveFrame(int index, BOOL quiet);
  // Activates the frame of a pane; TRUE when it already was active.
  BOOL ActivateFrameOfPane(CWnd* pane);
  // Moves the activation to the next (wrapping to the first) or the previous frame.
  void CycleActiveFrame(BOOL forward);
  // Keeps the active frame's rectangle before a split: the new frame inside it becomes active after.
  void SaveActiveFrameRect();

  // ---- Pages -----------------------------------------------------------------------------------------------
  // Builds the active page once after creation; FALSE when the split windows do not match the page set.
  BOOL BuildPages();
  // Builds a page added to the set (its split window already made) and shows it.
  BOOL BuildPage(int index);
  // Hides page from, shows page to (building its frames the first time) and makes it active.
  void SwitchPage(int from, int to);
  // The current pane of every frame of the active page re-binds (TRUE) or releases (FALSE) its data.
  void SetPageActive(BOOL active);
  void SetFrameRotation(BOOL on);
  // The ready current panes hear that their view became visible or hidden.
  void NotifyViewVisible(BOOL visible);
  void ClearLayoutUndo();
  void RecalcLayout();
  // Writes every frame's rectangle into its panes' data, puts the page's pane sets in frame order linked to
  // their frames and stores the page size and the active frame; returns the active frame's index.
  int SaveLayoutToPage();
  // Removes the pane sets of frames merged away; TRUE when one was removed (the drag undo is then cleared).
  BOOL PurgeMergedPaneSets();
  // A link group held by one frame only is dissolved; those frames repaint.
  void ClearLonelySyncIDs();
  void DrawTabGap(CDC* dc);

  // ---- Zoom ------------------------------------------------------------------------------------------------
  BOOL ZoomActiveFrame(BOOL on);
  void ToggleZoom();

  // ---- Commands --------------------------------------------------------------------------------------------
  // Splits the active frame by a split type (new frames are unassigned panes); FALSE when refused.
  BOOL SplitActiveFrame(int type);
  // Merges the active frame away into its neighbours; FALSE when refused or not confirmed.
  BOOL MergeActiveFrame();
  // Copies the active frame's pane set to the clipboard, unless the active pane copies by itself.
  BOOL CopyActiveFrame();
  // Posts WM_COMMAND with the value to the main frame; FALSE without one.
  BOOL PostFrameCommand(WPARAM command);
  // The state of a command item the page window gives; FALSE when the item is not the page window's. A page
  // window of its own kind (the split page) answers for its own items first.
  BOOL UpdateCommand(CCmdUI& cmdUI) override;

  // ---- Reload and system fonts (PageViewWndReload.cpp) ------------------------------------------------------
  // 6122: the shipped file of the page address is read again, the document is unmodified, and the main frame
  // opens the address again, marked so the navigation history replaces its current entry; FALSE without a
  // document or a main frame to open it.
  BOOL ReloadPage();
  // The address a reload opens: the marker after the query, a "?" added only when the address has none.
  static std::string ReloadAddressOf(const std::string& address);
  // 6199: every tab of every page takes the system's default faces and size; ready panes apply them. The
  // number of tabs whose settings changed.
  int ResetFonts();

  // ---- Link groups (PageViewWndLink.cpp) --------------------------------------------------------------------
  // An unlocked page set, nothing zoomed, a page of other than one frame that is not a warrant page.
  BOOL CanLinkFrames() const;
  // The active frame's current pane data is in a link group.
  BOOL IsActivePaneLinked() const;
  BOOL IsPageLocked() const;
  // 6103: the link dialog for the active frame (link marks shown while it runs); on OK the document is marked
  // modified and lonely groups are dissolved. FALSE when it did not run or did not end with OK.
  BOOL RunLinkDialog();
  // Ends a running link dialog with IDCANCEL; TRUE.
  BOOL CancelLinkDialog();
  // The active pane's drawing tool window gets WM_CANCELMODE (it lets the mouse go); FALSE without one.
  BOOL CancelToolCapture();
  // 6104: the active tab leaves its link group.
  BOOL UnlinkActivePane();
  // 6209: the main frame's link marks on or off; every frame repaints.
  BOOL ToggleLinkMarks();
  BOOL OnLinkCommand(UINT id);
  BOOL UpdateLinkCommand(CCmdUI& cmdUI);

  // ---- Page commands (PageViewWndPages.cpp) -----------------------------------------------------------------
  // The rename dialog's check of a new tab name: empty (59326), a page's name (59325) or, for a pane tab, a
  // name the active frame's tabs hold (59325) is refused with its message. TRUE refuses.
  BOOL ValidateTabName(const std::string& name, BOOL paneTab);
  // "name(n)" with the first n from 1 that no page of the set has; the name itself when free.
  std::string MakeUniquePageName(const std::string& name) const;
  // The rotation step: the next page (the first after the last), not in print preview nor on a one-page set.
  void NextPage();
  // Pages and split windows put in a new order (position i holds what was at order[i]); the page at newActive
  // becomes active. Nothing when the order does not hold every page once.
  BOOL ReorderPages(const std::vector<int>& order, int newActive);
  // 6140: a page of one unassigned frame after the active page, named by the next untitled name.
  BOOL NewPage();
  // 6141 without the open dialog: the pages of a page or layout file inserted after the active page, as many as
  // fit 16 pages (after asking 35089) and 64 panes; FALSE (message 35042 on a read failure) when none was.
  BOOL InsertPagesFromFile(const std::string& path);
  BOOL InsertPagesFromOpenDialog();
  BOOL RenameActivePage();
  BOOL ChangePageOrder();
  BOOL DeleteActivePage();
  BOOL TogglePageTabs();
  // 6146: one symbol for all pages on or off, after asking; turning it on hands the active pane's symbol to
  // every page. Turning it off clears the page set's current symbol even when the answer is Cancel.
  BOOL ToggleSyncSymbol();
  // 6148: the rotation dialog for the pages; on OK the page set takes its values and the rotation timer
  // follows them.
  BOOL SetPageRotation();
  // Starts the rotation timer (every RotateTimer seconds) when the page set rotates, else stops it.
  void UpdatePageRotationTimer();
  // The period the rotation timer runs with; 0 while it is stopped.
  UINT GetPageRotationPeriod() const { return m_pageRotationMs; }
  // A page command (6142 ... 6147) or its item's state; FALSE for other commands.
  // Pastes the frame on the clipboard into the active frame: by the paste choice dialog, or (withChoice FALSE)
  // its active tab as a new tab. FALSE when nothing was pasted.
  BOOL PasteFrame(BOOL withChoice);
  BOOL OnPageCommand(UINT id);
  // WM_TAB_CONTEXT_MENU of the page tabs at a point in client coordinates: every page, then (trade-bar state 0)
  // the page commands. 0.
  LRESULT OnPageTabMenu(CPoint point);
  BOOL UpdatePageCommand(CCmdUI& cmdUI);

  // ---- CChildViewWnd ---------------------------------------------------------------------------------------
  void InitialUpdate() override;
  BOOL NotifyPanes(int value) override;
  void OnViewShow(BOOL shown) override;
  BOOL GetSymbol(std::string& out) override;
  BOOL GetListIDString(std::string& out) override;
  BOOL PrepareClose() override;
  BOOL ExecPaneCommand(int command) override;
  BOOL CancelTool(int key) override;
  // Prints the page as the screen shows it (the page tabs, every frame with its border and its current pane)
  // or, for range 3 or while a frame is zoomed, the active pane alone, with its top left corner at the DC's
  // origin. Without print information (a picture of the page) nothing is scaled and no header or footer is
  // drawn; the paper's placement, scale, header and footer belong to the print loop.
  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;
  void PrintPage(CDC* dc, int orientation, int curPage, int pageCount);
  void PrintActivePane(CDC* dc, int orientation, int curPage, int pageCount, BOOL preview);
  // The main frame's caption left and "page n of m" right in the rectangle; the date and time right-aligned.
  void PrintHeader(CDC* dc, const CRect& rect, int curPage, int pageCount);
  void PrintFooter(CDC* dc, CRect rect);
  // A command text typed into the main frame's symbol box: the active pane first, then the keyboard map's
  // mode keys switch the active frame's mode.
  BOOL OnKeyText(std::string& text) override;
  // The key filter: F10 (a system key) zooms, a key stops auto-play, "/" opens the active pane's menu, the
  // function keys go through HandleKey, typed characters are left to a user pane and to drawing tools, Tab
  // and Shift+Tab move the active frame; the rest goes to the module window's rules.
  BOOL PreTranslateMessage(MSG* msg) override;
  // With a keyboard type: the active pane is offered the key first, then the function-key table decides.
  BOOL HandleKey(int virtualKey) override;
  // Posts WM_CONTEXTMENU to the active pane at its top-left screen corner; FALSE without one.
  BOOL PostContextMenu();
  // The cursor panes show while the link dialog runs (one per colour style); FALSE otherwise.
  BOOL GetLinkCursor(HCURSOR* cursor) const override;

  // ---- IPaneFrameSite --------------------------------------------------------------------------------------
  CMultiPageData* GetSitePageSet() const override { return GetMultiPageData(); }
  CPageData* GetSitePageData() const override { return GetActivePageData(); }
  int SetDocModified(int level, BOOL updateTitle, BOOL force) override;
  CPaneFrame* GetActiveFrame() const override { return m_activeFrame; }
  void ActivateFrame(CPaneFrame* frame) override;
  BOOL HasZoomedFrame() const override { return IsZoomed(); }
  BOOL IsFrameOnActivePage(const CPaneFrame* frame) const override;
  void OnPaneFrameDestroyed(CPaneFrame* frame) override;
  void OnSplitAction(int type) override;
  BOOL MoveBar(const CRect& oldRect, const CRect& newRect, BOOL flag, int code) override;
  void ShowSymbolInPage(CPaneWnd* from, int group, const std::string& symbol) override {
    SyncLinkedPanes(GetActiveSplit(), m_activePage, from, group, symbol);
  }
  // A symbol a pane picked goes to the panes of its link group and into the symbol box, as a typed one does.
  void SyncSymbol(CPaneWnd* from, const std::string& symbol, const std::string& text, BOOL doubleClick) override {
    SyncSymbol(symbol, from, doubleClick, TRUE, text, 0);
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnSetFocus(CWnd* oldWnd) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;

 private:
  // A split window and a tab for a page just put into the page set at index; FALSE when the window fails.
  BOOL AddPageWindow(int index, const std::string& name);
  // After pages were added behind `before` pages: tabs on once the set has more than one page, the tab of
  // index selected, the layout redone and the document marked modified.
  void FinishAddingPages(int before, int index);
  // Makes the frames of a page in its split window from the page's frames.
  BOOL CreateFrames(int page);
  // Links each frame to its pane set and shows its current tab; the panes shown for the first time are added
  // to `fresh` for their initial update.
  void ShowFrames(std::vector<CPaneWnd*>& fresh);
  // Zooms the active frame when the page was saved zoomed.
  void ApplyPageZoom();
  void ApplyTabColors();
  void OnColorsChanged();
  // The active frame's rectangle in client coordinates of this window.
  CRect FrameRectInView(const CWnd* frame) const;
  void ReleaseWindows();
  // Not zoomed, an unlocked set that is not a system page set, a page document, an active frame.
  BOOL CanChangeFrames() const;
  BOOL AskActivePane(std::string& out, BOOL (CPaneWnd::*query)(std::string&)) const;

  CkvDoc* m_doc = nullptr;
  std::vector<std::unique_ptr<CPageSplitWnd>> m_splits;
  CPaneFrame* m_activeFrame = nullptr;
  CRect m_savedFrameRect;
  int m_linkDialogFlag = 0;
  std::unique_ptr<CKeyBoardMap> m_keyMap;
  CRect m_tabRect;
  std::unique_ptr<CMultiDocTabCtrl> m_tabCtrl;
  int m_activePage = 0;
  std::unique_ptr<CFont> m_tabFont;
  CDialog* m_linkDialog = nullptr;
  BOOL m_applyParam = TRUE;
  UINT m_pageRotationMs = 0;

  // ---- Symbol and list routing -----------------------------------------------------------------------------
 public:
  // What the routing needs of the main frame that shows the page window (its top-level window); every answer
  // has the neutral default of a frame without a symbol box or linked pages.
  class IRoutingFrame {
   public:
    virtual ~IRoutingFrame() = default;
    virtual void ShowInSymbolEdit(const std::string& /*text*/, BOOL /*focus*/, BOOL /*select*/, int /*editFlag*/) {}
    // Makes the text the frame's active symbol, which comes back to the active view as WM_PANE_SYMBOL.
    virtual void SetActiveSymbol(const std::string& /*text*/, BOOL /*notify*/) {}
    // Whether a page of the system store (its file name) is a default page of the system.
    virtual BOOL IsDefaultSystemPage(const std::string& /*name*/) const { return FALSE; }
    // The page address of a link text ("SYMBOL" or "SYMBOL|LIST"); empty when the frame knows none.
    virtual std::string ResolveLinkAddress(const std::string& /*link*/) { return std::string(); }
    // The configuration's address for the symbol's type; empty when none.
    virtual std::string GetSymbolUrlItem(const std::string& /*symbol*/) { return std::string(); }
    virtual std::string ExpandUrlMacros(const std::string& address, const std::string& /*link*/) { return address; }
    // Opens the address in the frame; the document that shows it, null when nothing opened.
    virtual CkvDoc* OpenPageURL(const std::string& /*address*/) { return nullptr; }
  };
  // The routing frame of a window's top-level window; null when it is none.
  static IRoutingFrame* GetRoutingFrame(const CWnd* wnd);

  // WM_PANE_SYMBOL: 1 when the active pane was given the symbol; 0 without an active pane or pane data, or
  // when the symbol opened a linked page.
  LRESULT OnSetSymbol(WPARAM wParam, LPARAM lParam);
  // WM_PANE_LISTID: the active pane's own answer; 0 when the page rules took the list, without an active
  // pane, for a list that cannot be looked up or when a linked page opened.
  LRESULT OnSetListID(WPARAM wParam, LPARAM lParam);
  // WM_PAGE_BROADCAST_SYMBOL: passes the symbol (as itself when lParam is set) to the frames of the active page.
  LRESULT OnBroadcastSymbol(WPARAM wParam, LPARAM lParam);
  BOOL CanTakeSymbol(const std::string& symbol, BOOL check) const;
  // A symbol announced by a pane (null: the active pane).
  void SyncSymbol(const std::string& symbol, CPaneWnd* source, BOOL setActive, BOOL syncLinked,
                  const std::string& display, int editFlag);
  // Gives a symbol to the panes of a link group on one page.
  void SyncLinkedPanes(CPageSplitWnd* split, int page, CPaneWnd* source, int group, const std::string& symbol);
  // Gives a symbol (and a list) to every page when the page set synchronises its symbol.
  void SyncSymbolToPages(BOOL withList, CListID* listId, const std::string& symbol);
  void SendListToLinkedFrames(CPaneWnd* source, int group, CListID* listId);
  void PassListIDToFrame(int code, CListID* listId);
  void SyncActiveFrameTabs();
  // Opens another page for the symbol instead of this one when this is a default page of the system.
  BOOL OpenLinkedPage(const std::string& symbol, const std::string& listText);
  // Like a typed symbol, also for panes whose symbol is locked.
  void ForceSymbol(const std::string& symbol);
  // A warrant page's quote pane hands its sort ("SortColumn...IDs:list") to the page rules.
  void SendSortToPage(const std::string& text);
  // The document's parameter text (page tab, pane tab, symbol and list, inherited symbol) at initial update.
  void ApplyDocumentParam(const std::string& text);
  // Reads the rules of every page of the page set (once, after creation).
  void LoadPageRules();
  CPageRuleMgr* GetPageRuleMgr() const { return m_pageRules.get(); }
  // The frame's symbol operation: in a MultiSync frame the built current tab is sent the symbol and the
  // other tabs' settings take it; in other frames the current tab is sent it; the captions follow.
  static void SetFrameSymbol(CPaneFrame* frame, const std::string& symbol);
  // The current tab's symbol (and list, with withList) given to the frame's other tabs.
  static void PassCurrentTabSymbol(CPaneFrame* frame, BOOL withList);

 private:
  std::shared_ptr<CPageRuleMgr> m_pageRules;
  // ---- End of symbol and list routing ----------------------------------------------------------------------
};
