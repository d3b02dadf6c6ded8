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

class CKVHtmlCtrl;
class ITickHtmlSink;
class CKVSymbolEditToolBar;
class CKeyBoardMap;
class CListID;
class CCmdUI;
class CMenu;
class CStockKey;
class CStockList;
class CStockkeyPoolMgr;
class CTickChildWnd;
class CTickGroupList;
class CTickModeData;
class CTickTabCtrl;
class CToolTipCtrl;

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
  // The run-time class that makes a kind's window (the placeholder for a kind whose class is not in yet); a pane
  // that shows other windows for its kinds replaces it.
  virtual const CRuntimeClass* GetChildClass(int kind) const;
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
  // The name of the current tab's kind (string 39050 + the kind; the settings' Subchart when no tab is current);
  // empty without settings or a kind.
  std::string GetCurrentTabName() const;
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
  // The pane's one HTML view, which its web-page windows borrow in turn (child 7544, hidden while none holds
  // it), made by run-time class. Made when a window first asks, so a pane that never shows a web page never
  // starts a browser; null when the program offers no such view or it cannot be made.
  ITickHtmlSink* GetHtmlSink();
  // The sink's HTML control; null without a sink.
  CKVHtmlCtrl* GetHtmlSinkCtrl();
  CStockkeyPoolMgr* GetKeyPool() const { return m_pool.get(); }
  // The variable place shows what entitlement allows for the bound symbol.
  void EnforceEntitlement();
  // A data notification; TRUE when it concerned the pane's symbol.
  BOOL OnDataNotify(int type, const void* payload);
  BOOL IsRepaintDeferred() const;
  // Marks the page document modified through the pane's frame (the title follows).
  void SetDocModified(int level);
  // WM_KVS_NOTIFY: login-service notifications passed on to the children or acted on; 0.
  LRESULT OnKvsNotify(int type, LPARAM payload);
  // WM_PANE_LISTID: a new watch list; 1 when it was taken and loaded.
  LRESULT OnPaneListID(const CListID* listId);
  // WM_PANE_RELOAD: the bound key's data fetched again and the children redrawn.
  void OnPaneReload();
  // WM_PANE_COLORS_CHANGED: the children and the tab strip take the colour set again.
  void OnColorsChanged();
  // The symbol's benchmark lists: the service's defaults with the symbol's stored choices carried over (list 1,
  // then list 0 with its custom symbols; a custom symbol the symbol table does not know is dropped), stored back;
  // the index in use is the symbol's stored index when list 1 has entries, else 0. Without a key both lists are
  // emptied. TRUE when both were settled.
  BOOL UpdateBenchmark();
  // The benchmark lists of the settings for the key's symbol: the service's defaults with the shown flags the
  // symbol's store keeps, saved back; the list in use is the stored index (the related list without one), or the
  // benchmark list when the related one is empty. Without a key the lists are emptied and FALSE comes back.
  static BOOL SetupBenchmarkLists(CTickModeData& settings, CStockKey* key);
  // Settles the intraday chart's indicator for the bound symbol's type and sub-type: the settings' Ind, else the
  // choice stored for the symbol type, else the type's default, the first the indicator table allows (none: 0).
  // The result is stored for the type and in the settings; the page is marked modified when Ind changed. FALSE
  // without settings or a key.
  BOOL ResolveIndicator();
  // Command 7512: the indicator dialog for the bound symbol; on OK a changed flag or indicator is kept (the
  // indicator also for the symbol type) and the chart of place 0 told. TRUE when something changed.
  BOOL EditIndicator();
  // The watch list of the settings, loaded through the stock manager; FALSE when it cannot be.
  BOOL ReloadWatchList();
  CStockList* GetWatchList() const { return m_watchList; }
  // The next (forward) or previous symbol of a list, wrapping; the first for a symbol not in it; the symbol
  // itself for an empty list.
  static std::string GetNeighbourSymbol(const std::vector<std::string>& list, const std::string& symbol,
                                        BOOL forward);

  // ---- Title and group line ----------------------------------------------------------------------------------
  // The title's rectangle (layouts 3 and 4: the chart column only); empty without a title.
  CRect CalcTitleRect() const;
  // Rebuilds the group list of the bound symbol (with ShowGroupInfo set) and lays the group line out.
  void RebuildGroupInfo();
  const CTickGroupList& GetGroupList() const { return *m_groups; }
  // The band of the group line below the title; empty when there is none.
  const CRect& GetGroupBand() const { return m_groupBand; }
  // The room the group line takes below the title (0 without a band).
  int GetGroupLineHeight() const;
  // The group and first sub-group codes of the entry at a point (hover flags follow); FALSE off every entry.
  BOOL HitTestGroup(CPoint point, std::string& group, std::string& sub);
  // Opens the configured group page of a group and sub-group; the address opened, empty when none.
  std::string OpenGroupPage(const std::string& group, const std::string& sub);
  // The icon button's menu (command 8987) at its bottom-right corner.
  void TrackGroupMenu();
  // The title's marks and symbol text, measured again for the bound symbol: the symbol-alert mark (when the
  // symbol has alerts and the main frame is not bare full screen) at the left, the symbol text after it and the
  // trading-state mark after the text (empty when the state has no caption or the mark does not fit). The pane's
  // window and symbol are registered with the symbol-alert manager here when the symbol changed.
  void LayoutTitleMarks();
  // The title's symbol text: the display name of the bound symbol (its id first with ShowSymbolID), else the
  // settings' symbol.
  std::string GetTitleDisplayText() const;
  const CRect& GetSymbolTextRect() const { return m_symbolRect; }
  const CRect& GetStateMarkRect() const { return m_stateMark; }
  const CRect& GetAlertMarkRect() const { return m_alertMark; }
  // The trading-state mark's tip: the state text of fields 5 and 12, at most 80 characters; empty when none.
  std::string GetStateTipText() const;
  // The title's tip control (its tool is the state mark); null until the title was laid out while shown.
  CToolTipCtrl* GetTitleToolTip() const { return m_tips.get(); }
  // Mouse over the title: the symbol text is hovered (underlined) while the point is over it with a key bound.
  void TrackTitleHover(CPoint point);
  BOOL IsTitleHovered() const { return m_titleHover; }
  // A quote value of the title: its field, its text and the room it takes.
  struct TitleValue {
    int field;
    std::string text;
    int width;
  };
  // The quote values the title shows now, in the order of their priority (48, 78, 52, 79, 47) while they fit.
  std::vector<TitleValue> GetTitleValues() const;
  // How many times quote or tick updates asked the title to repaint.
  int GetTitleRepaintCount() const { return m_titleRepaints; }
  // WM_MOUSELEAVE: no hover on the title or the group line, and the symbol-alert manager told.
  void OnTitleMouseLeave();

  // ---- The main frame's symbol edit bar ------------------------------------------------------------------------
  // Resting the mouse on the title's symbol lends the main frame's symbol edit bar to the pane: hovering makes the
  // pane the bar's owner and arms the bar's show delay, whose WM_PANE_REBIND puts the bar into the title over the
  // symbol, where the user types another symbol.
  // The main frame's bar (null outside a main frame that has one).
  CKVSymbolEditToolBar* GetSymbolEditBar() const;
  // Whether the bar lies in this pane's title now.
  BOOL IsEditBarInTitle() const { return m_editBarInTitle; }
  // The bar's rectangle in the title (empty while it is not there).
  CRect GetEditBarRect() const;
  // WM_PANE_REBIND: with settings, while the pane is not closing and the bar exists, the bar takes the symbol,
  // the colours and the larger text font and goes into the title, which grows to its height. 1 when it did.
  LRESULT OnEditBarRebind();
  // WM_PANE_RETURN_EDIT_BAR and every other release: hides the bar and, when it was in the title, gives it back
  // to the window it came from and lays the children out again. 1.
  LRESULT ReleaseEditBar();
  // The execute notification of the bar's box: what was typed, resolved by the main frame, becomes the pane's
  // symbol and goes to the page. TRUE when the symbol was taken.
  BOOL OnEditBarSymbol();
  // Whether a menu of the pane is open (the title's hover then leaves the bar alone).
  BOOL IsMenuOpen() const { return m_menuOpen; }
  // A menu of the pane's own is on show (the title's hover and edit bar wait for it).
  void SetMenuOpen(BOOL open) { m_menuOpen = open; }
  // A left button released in the pane, outside the bar, gives the bar back; then the base pane's filter.
  BOOL PreTranslateMessage(MSG* msg) override;

  // ---- Commands, settings and rotation --------------------------------------------------------------------------
  // The mode's settings sheet (command 6115), handed down at start-up by the modes' library; without one the
  // command does nothing.
  static void SetSettingsSheetFactory(SheetFactory factory);
  // Command 6115: the sheet runs on a copy of the settings; on OK the changes are applied. TRUE when applied.
  BOOL EditTickSettings();
  // What applying an edited copy changed.
  struct SettingsOutcome {
    bool relayout = false;
    bool symbolChanged = false;
    bool chartChanged = false;
    bool fontChanged = false;
    bool faceChanged = false;
  };
  // Applies the differences between the settings before an edit and the edited ones (the pane's own settings
  // already hold the edited values): rotation, symbol, watch list, layout, tabs, title, group line, fonts,
  // timers and the chart's fields.
  SettingsOutcome ApplyTickSettings(const CTickModeData& before, const CTickModeData& edited);
  // The rotation is held while a sheet or a menu of the pane is open.
  void SetRotationPaused(BOOL paused) { m_rotationPaused = paused; }
  BOOL IsRotationPaused() const { return m_rotationPaused; }
  BOOL IsRotationOn() const { return m_rotationOn; }
  // Timer 1: the variable place shows the next kind of the rotation; TRUE when it changed.
  BOOL RotateKind();
  // Commands 6204 and 6205 and timer 2: the previous or next symbol of the watch list; TRUE when it changed.
  BOOL RotateSymbol(BOOL forward);
  // The symbols of the loaded watch list in order.
  std::vector<std::string> GetWatchListSymbols() const;
  // Starts or stops the two timers by the settings.
  void UpdateRotationTimers();
  // Command 7511: the benchmark list dialog on the settings' lists; on OK the changes are kept in the settings and
  // in the symbol's store. TRUE when something changed.
  BOOL EditBenchmarks();
  // Commands 6105 to 6107: the settings' font size one step larger, smaller or back to the system size; when it
  // changed the pane takes the new size (ApplySettings). TRUE when the size changed.
  BOOL ChangeFontSize(UINT id);
  // A font change applied to the pane while it is ready (the font commands, the system fonts of the page or the
  // main frame): the children laid out and told, the title measured again, the page marked modified and the pane
  // and its variable place repainted.
  void ApplySettings() override;
  // The commands above (6105 to 6107, 6115, 6118, 6123, 6204, 6205, 7502, 7511, 7591 to 7595); FALSE for another
  // id.
  BOOL OnTickCommand(UINT id);
  // The enabled and checked state of the pane's commands that depend on its children: 7512 (the indicator dialog)
  // is enabled while the intraday chart sits in place 0 with a window, a bound symbol and settings, and checked
  // while that chart shows its indicator. FALSE for another id (its state is left as it was).
  BOOL OnUpdateTickCommand(CCmdUI& cmdUI) const;

  // ---- Input ---------------------------------------------------------------------------------------------------
  // WM_MOUSEWHEEL: a whole-step delta sends one page scroll to every shown child; 1 when taken, 0 otherwise.
  LRESULT OnWheel(int delta);
  // WM_KEYDOWN: the key goes to the shown children; Space and Backspace (or '*' with the keyboard setting) step
  // the tabs, and with the keyboard setting Page Up and Page Down rotate the symbol and End and Home run their
  // keyboard commands. TRUE when the pane took the key.
  BOOL OnTickKeyDown(UINT key);
  // Selects the next (forward) or previous tab's kind, wrapping; FALSE without tabs.
  BOOL StepTabs(BOOL forward);
  // The keyboard command map (kind 4), made again when the keyboard setting changes.
  void LoadKeyMap();
  // The configured page of the bound symbol (URL item 8 with the link text and the symbol-table fields 110 and
  // 111), opened in the main frame; the address, empty when there is none.
  std::string OpenSymbolPage();
  // Hong Kong type-16 symbols of the sub-types with their own profile page.
  static BOOL UsesAltProfilePage(int symbolType, int subType);
  BOOL OnKeyText(const std::string& text) override;
  // Ctrl+Up: unless the layout is 1 with no temporary layout, switches the temporary single-window layout on or
  // off and shows the children again; TRUE when it switched.
  BOOL ToggleSingleLayout();

  // ---- Drawing-tool host and printing ---------------------------------------------------------------------------
  // The child that takes drawing-tool input: in layout 1 the chart-like child of place 0; otherwise the host child
  // while it has a window, else the first chart-like child of the visible places that reports itself a chart.
  CToolPaneBase* GetToolPane() const override;
  // Makes a child the tool host; the previous host is sent WM_CANCELMODE.
  void SetToolHostChild(CTickChildWnd* child);
  // A window that is going away stops being the tool host (without a cancel: it is being destroyed).
  void ForgetToolHost(const CTickChildWnd* child) {
    if (m_toolHost == child) m_toolHost = nullptr;
  }
  // Whether the pane's page holds more than one pane (a symbol double-clicked there is opened by the main frame).
  BOOL IsOnPageOfSeveralPanes() const;
  // Whether a kind's window is one of the chart kinds that host drawing tools.
  static BOOL IsToolHostKind(int kind);
  // The chart kinds and the Hong Kong page (which hosts the tools in its own inner window).
  static BOOL IsToolCapableKind(int kind);
  // The inspector tool shown or hidden: after the base pane, every shown window repaints for the inspector.
  void ShowToolPane(BOOL show) override;
  // The view's shown state reaches every shown window as a pane value.
  void OnViewShow(BOOL shown) override;
  // The page view shown or hidden: the symbol edit bar goes back and the windows of the places refresh on their
  // own only while it is visible.
  void OnViewVisible(BOOL visible) override;
  // A window showed or hid its drawing tools. Only the pane's tool host that can take tools counts: shown binds
  // the frame's tool manager to it (the inspector stays chosen when the window takes it, otherwise no tool) and
  // tells the main frame the tool; hidden unbinds it and leaves no tool chosen.
  void OnChildShowTools(CTickChildWnd* child, BOOL shown);
  // Whether the window can host the pane's tools: the window of a place of a chart kind or of the Hong Kong page,
  // or the chart a page of a kind-38 window shows.
  BOOL IsToolCapableChild(const CTickChildWnd* child) const;
  // The chart's inspector position reaches every other shown window of the pane (SyncToTick).
  void NotifyDetailChildren(int value);
  // A typed character the page view leaves to the pane rather than start symbol entry with: Space steps the
  // tabs under keyboard setting 0, '*' under any other setting.
  BOOL IsToolKeyMessage(const MSG* msg) const override;
  // WM_PANE_CHILD_CMD: lParam 1 makes the first shown tool-capable window the host and switches its tool layer
  // on; any other value switches the host's tool layer off. 0.
  LRESULT OnPaneChildCmd(WPARAM wParam, LPARAM lParam);
  // WM_KEYDOWN, WM_KEYUP and WM_CHAR go to the drawing-tool host first; TRUE when the pane is done with the
  // message (a key the tool layer took also reaches the window of place 0; a character the tool layer left is
  // dropped unless the modify tool is chosen).
  BOOL RouteToolKey(UINT message, WPARAM wParam, LPARAM lParam);
  // The pane's context menu: its commands, the offered kinds (sub-menu 3) and the scales with the percentage
  // scale's item (sub-menu 4), without the common pane items.
  std::unique_ptr<CMenu> BuildTickMenu() const;
  // The menu over the title's symbol text: the main frame's menu for the bound symbol, then item 6118 and the
  // send-price item.
  std::unique_ptr<CMenu> BuildTickSymbolMenu();
  // The symbol id last picked inside a child (the tick grid's symbol menu sets it); the title's symbol menu
  // clears it before it opens.
  void SetPickedSymbol(const std::string& symbol) { m_pickedSymbol = symbol; }
  const std::string& GetPickedSymbol() const { return m_pickedSymbol; }
  // The application's symbol-list addition (the pane, the symbol and the settings' list id text); handed down
  // at start-up. Without it commands 6118 and 6123 do nothing.
  using SymbolAddFn = std::function<void(CTickPaneWnd* pane, const std::string& symbol, const std::string& listText)>;
  static void SetSymbolAddHook(SymbolAddFn hook);
  // Commands 6118 and 6123: with a bound key and behind the single-dialog guard, the picked symbol (else the
  // bound one) goes to the symbol-list addition. TRUE when it was handed on.
  BOOL AddSymbolToList();
  // What every tick symbol menu ends with (the title's and the tick grid's): a separator after the symbol's own
  // items, item 6118 and the send-price item.
  void AppendSymbolMenuTail(CMenu* menu);
  // WM_CONTEXTMENU at a screen point: none over a group name or the group line's icon button; otherwise the menu
  // with the common pane items, tracked with the rotation held, its command handled with the bound key. TRUE
  // when a menu was shown.
  BOOL ShowTickContextMenu(CPoint screenPoint);
  // On the title strip (a split page's right click): the pane's symbol announced and the title's symbol menu
  // tracked at the point, its command handled with the bound key. FALSE (nothing done) off the strip.
  BOOL ShowTitleStripMenu(CPoint screen) override;
  // The pane as printed: background, title and group line, then every visible child at its offset times scale.
  void PrintContent(CDC* dc, int scale) override;
  // The pane's picture is drawn at its own size into the off-screen context and copied into the DC, whose mapping
  // scales it: the content is drawn at scale 1, so the children land at their places and keep their whole size.
  void PrintPane(CDC* dc, int scale, int page, const CRect& area, int dx, int dy) override;

  // ---- CPaneWnd ------------------------------------------------------------------------------------------------
  void InitialUpdate() override;
  BOOL GetSymbol(std::string& symbol) override;
  void ActivateData(BOOL active) override;
  std::string GetTitle(BOOL full) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // Tracks a menu of the pane at a screen point with the rotation held; the chosen command is handled with the
  // bound key.
  void TrackTickMenu(CMenu* menu, CPoint screen);
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  void OnModeDataChanged(CModeData* copy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  // A double click on the title's symbol makes it the main frame's active symbol and, on a page of several
  // panes, has the main frame open it with the pane's list; elsewhere the base pane's double click.
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // A pane may keep a band of its own below the title and the group line (a module's page), given the area from
  // there to the bottom: it places what it shows there and answers the band's height, which the children start
  // below. The tick pane keeps none.
  virtual int PlaceTopBand(const CRect& /*area*/) { return 0; }

 private:
  void HidePlace(int place);
  void PutInPlace(int place, int kind);
  void RepaintOrDefer();
  // Passes the flag to EnableAutoRefresh of the window of every visible place.
  void EnablePlaceAutoRefresh(BOOL enable);
  void ReleaseWatchList();
  // The tab strip takes the colour set's background and label colours.
  void ApplyTabColors();
  // Sends a message to the window of every visible child in place order.
  void SendToPlaceChildren(UINT message, WPARAM wParam, LPARAM lParam, BOOL skipHongKong);
  void DestroyChildren(std::vector<std::unique_ptr<CTickChildWnd>>& children);
  void LayoutGroupLine(const CRect& title);
  void DrawTitle(CDC* dc);
  // The values chosen by priority while each fits in the room (pixels) measured in the DC's font.
  std::vector<TitleValue> ChooseTitleValues(CDC* dc, int room) const;
  // Where the quote values start: past the trading-state mark, else past the symbol text.
  int GetTitleValuesLeft() const;
  // Invalidates the title's rectangle for new quote values.
  void InvalidateTitle();
  // What the title shows of the key (its fields' values) and how many trades and minutes the key holds: the title
  // repaints for a notification only when this changed.
  struct TitleSnapshot {
    std::vector<int> fields;
    int ticks = 0;
    int minutes = 0;
  };
  TitleSnapshot TakeTitleSnapshot() const;
  void DrawGroupLine(CDC* dc);
  // The bar when this pane owns it (null otherwise), so one pane never changes the bar another pane shows.
  CKVSymbolEditToolBar* GetOwnedEditBar() const;
  // The bar takes the settings' symbol, colours 20 and 21 and the larger text font.
  void PrepareEditBar(CKVSymbolEditToolBar* bar);
  // Makes the pane the bar's owner (a bar in another pane's title is sent back first) and prepares it.
  void TakeEditBar(CKVSymbolEditToolBar* bar);
  // The title's hover changed or went on: over the symbol of the page's active pane with no menu open the bar
  // is taken and its show delay armed; off the symbol a bar that is not in the title is hidden and disarmed.
  void UpdateEditBarHover(BOOL hover, BOOL changed);
  // The bar's size in the title: as wide as the title's symbol text or the bar's own width for the symbol (100
  // without the larger text font), as high as its box, with its border around.
  CSize MeasureEditBar(CKVSymbolEditToolBar* bar) const;
  // Moves the bar (in the title) over the symbol text.
  void PlaceEditBar();
  // The owned bar takes the colour set's colours 20 and 21, or the larger text font.
  void ApplyEditBarColors();
  void ApplyEditBarFont();
  // A new symbol of the page's active pane goes into the bar it owns.
  void SetEditBarSymbol(const std::string& symbol);
  // Where the title's symbol part ends: the symbol text's right edge, or the bar's while it is in the title.
  int GetTitleSymbolRight() const;

  std::vector<std::unique_ptr<CTickChildWnd>> m_children;
  int m_places[kTickPlaceCount];
  std::vector<UINT> m_available;
  std::vector<UINT> m_rotateCopy;
  BOOL m_noAvailable = FALSE;
  std::unique_ptr<CTickTabCtrl> m_tabCtrl;
  // The sink window deletes itself when destroyed: it is used only while its handle lives.
  ITickHtmlSink* m_htmlSink = nullptr;
  HWND m_htmlSinkWnd = nullptr;
  std::unique_ptr<CStockkeyPoolMgr> m_pool;
  CStockKey* m_key = nullptr;
  std::string m_boundSymbol;
  std::unique_ptr<CTickGroupList> m_groups;
  CStockList* m_watchList = nullptr;
  std::unique_ptr<CKeyBoardMap> m_keyMap;
  BOOL m_rotationOn = FALSE;
  BOOL m_rotationPaused = FALSE;
  // The settings as they were when the sheet opened (only while it runs).
  std::unique_ptr<CTickModeData> m_settingsBefore;
  CRect m_groupBand;
  CRect m_groupButton;
  CTickChildWnd* m_toolHost = nullptr;
  // The title's measured parts, its hover flag, the symbol registered with the symbol-alert manager and the tip
  // of the trading-state mark.
  CRect m_symbolRect;
  CRect m_stateMark;
  CRect m_alertMark;
  BOOL m_titleHover = FALSE;
  std::string m_alertSymbol;
  std::unique_ptr<CToolTipCtrl> m_tips;
  int m_titleRepaints = 0;
  std::string m_pickedSymbol;
  // The bar in the title: the flag, the window it came from and its size there.
  BOOL m_editBarInTitle = FALSE;
  HWND m_editBar = nullptr;
  HWND m_editBarHome = nullptr;
  CSize m_editBarSize;
  BOOL m_menuOpen = FALSE;
};

// TRUE when the pane's tool pane is one of its children (asked by chart-like children before they hand the drawing
// tools over).
BOOL HasActiveChild(const CTickPaneWnd* pane);

// The shown symbol's id of the pane's key; FALSE without a pane, a key or an id.
BOOL GetSymbolReadID(const CTickPaneWnd* pane, std::string& text);
