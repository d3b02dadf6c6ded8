#pragma once
// CQuotePaneWnd: the pane of mode 4, a live quote table over one symbol list. It lays out a matrix of quote
// grids (Row x Column of its settings) under a header strip, builds the display rows from its list (labels of
// the list become sub-title rows), hands each grid its slice of rows, and repaints the rows when quotes arrive.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/RelatedSymbols.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/CustomizeComboBox.h"
#include "quote/QuoteGridOwner.h"
#include "quote/QuotePaneScroll.h"
#include "quote/QuoteRow.h"

class CQuoteArrowButton;
class CQuoteDataBuf;
class CProgressDlg;
class CListID;
class CMenu;
class CCmdUI;
class CFlatScrollbar;
class CObject;
class IWarrantChartView;
class IWarrantConditionView;
class CQuoteGrid;
class CQuoteModeData;
class CQuotePaneCues;
class CQuoteSortKeys;
class CStockKey;
struct AlertRow;
struct QuotePrintCell;
struct QuotePrintTable;
class CWarrantAnalysisInputs;
struct QuoteRelatedState;
struct WarrantCurve;
class CStockkeyPoolMgr;
class CStockList;
class CStockTable;
class CTitleList;
class CToolTipCtrl;
struct NMHDR;

class CQuotePaneWnd : public CPaneWnd, public IQuoteGridOwner {
  DECLARE_DYNCREATE(CQuotePaneWnd, CPaneWnd)
  CQuotePaneWnd();
  ~CQuotePaneWnd() override;

  // Makes this class the window class of mode 4 (start-up).
  static bool Register();

  // ---- the pane's own operations ----
  // The pane's settings of mode 4; null before the pane has page data.
  CQuoteModeData* GetQuoteModeData() override;
  // Row x Column of the settings; 0 without them.
  int GetGridCount();
  // The header strip's height: the header font's height + 4 when the title is shown and the list is not a
  // symbol text (type 5), or when forced; else 0.
  int GetHeaderHeight(BOOL force);
  CQuoteGrid* GetGrid(int index) const;
  // Rows per grid x grids: the rows shown at once.
  int GetRowsPerGrid();
  int GetLastRow() const;
  const std::vector<QuoteRow>& GetRows() const { return m_rows; }
  CStockList* GetStockList() const { return m_pList; }
  CTitleList* GetTitleList() const { return m_pTitleList.get(); }
  // Lays the header, the grids and their rows out in a grid area of that size.
  void Relayout(int width, int height, BOOL subscribe);
  // Gives the grids the list, the rows and (full) their columns.
  void PushListToGrids(BOOL full);
  // Builds the rows in list order: entries as symbol rows, the list's labels as sub-title rows.
  void BuildRows();
  // A header click on a field's column (toggle) or a re-sort: the direction cycles off, descending,
  // ascending; the rows are sorted at once with the quotes at hand.
  void OnSortColumn(int field, BOOL toggle);
  // Gives every row its key for the field and orders the rows; the order and the sort go into the settings.
  void SortRows(int field);
  int GetSortDir() const { return m_nSortDir; }
  // The rows whose keys the last sort read afresh (the others kept theirs: their values had not changed).
  int GetLastSortReads() const;
  // The cursor row (an index into the rows) and the grid that shows it (-1 when it is off the page).
  int GetCurRow() const { return m_nCurRow; }
  int GetCurGrid() const { return m_nCurGrid; }
  // Rows of the first grid at its height; one page is that times the grid count.
  int GetGridRows() const { return m_nRowsPerGrid; }
  // The pane's rows do not all fit on one page.
  BOOL NeedsScrollBar();
  // The vertical scroll bar (control 8058), shown only while the rows overflow the page.
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  // The warrant analysis layout's views (show type 2), made by run-time class name; null when none is made.
  IWarrantChartView* GetAnalysisChart() const { return m_chartView; }
  IWarrantConditionView* GetConditionPanel() const { return m_conditionView; }
  // In show type 2 with the condition panel: the settings' list becomes the base symbol's warrant group (its extended attribute 16,
  // "V1=group.sub", as the group list "group,sub"), or an empty symbol text when the base is of another market
  // than Taiwan's or has no warrants, which `warn` tells the user. FALSE outside show type 2 or without the panel.
  BOOL SetWarrantList(CQuoteModeData* data, BOOL warn);
  // WM_WARRANT_ANALYZE: the condition panel's "WarrantAnalyze:<base>,<price>,<volatility %>,<days>" applied in
  // show type 2; another base symbol loads its warrants (telling a base without any), changed inputs compute the
  // shown rows again. FALSE for a text that is no analysis request.
  BOOL OnWarrantAnalyze(const std::string& text);
  const CWarrantAnalysisInputs& GetAnalysisInputs() const { return *m_analysis; }
  // In show type 2 (QuotePaneWarrantCurves.cpp): the condition panel's inputs filled from its texts, the
  // settings and the base symbol (fromPanel: at a subscription, giving an empty panel the base symbol), shown
  // in the panel; FALSE when the panel is busy or the base has no key.
  BOOL RefreshWarrantInputs(BOOL fromPanel);
  // The chart's captions: the unit of the prices (points for an index base) and its name.
  void SetChartCaption();
  // One shown warrant's curve to the chart, or every shown warrant's (the chart's curves cleared first); FALSE
  // without the chart, the quote buffer or a base quote with a price.
  BOOL CurveForSymbol(const std::string& symbol);
  BOOL CurvesForVisibleRows();
  // Keeps what the warrant's values are computed from; TRUE when that changed.
  BOOL UpdateCalcInput(const std::string& symbol);
  // A quote of a shown warrant's base: those warrants' curves again, the chart painted when their inputs changed.
  void UpdateWarrantCurves(const std::string& related);
  // The cues and alert texts the grids paint from.
  CQuotePaneCues* GetCues() const { return m_cues.get(); }

  // ---- data updates (QuotePaneData.cpp) ----
  // Subscribes the rows around `top` (a page before it, two from it) in the main pool's quote list, then
  // recomputes the visible rows in place (recompute) or builds the quote buffer anew.
  void SubscribeVisibleRows(int top, BOOL recompute);
  // A new quote buffer of the rows [start, start + count).
  void CreateQuoteBuffer(int count, int start);
  void RecomputeVisibleRows();
  void RepaintVisibleRows();
  // Invalidates the cells of a grid line whose column shows the field in any field row (1000: the alert column).
  void RefreshFieldCells(int grid, int line, int field);
  // The ids the main pool's quote list subscribes now, comma-joined.
  std::string GetSubscribedText() const;
  // The first row and the number of rows a subscription around `top` covers.
  static void GetSubscriptionWindow(int top, int perPage, int rowCount, int& start, int& count);

  // ---- underlyings and linked symbols of the shown rows (QuotePaneRelated.cpp) ----
  // Which computed and linked fields the column set shows; after every load of the set.
  void RebuildFieldSets();
  // The underlyings (computed columns) and linked symbols (linked columns) of the shown rows, or of all rows.
  void RebuildRelatedPool(BOOL visibleOnly);
  void RebuildLinkedPool(BOOL visibleOnly);
  // Historical volatility (% a year) of the underlyings and rows; years to expiry in show type 2.
  void FillVolatilities();
  void FillExpiryYears(BOOL visibleOnly);
  // The key of a row key's underlying (related pool, else main pool); null when it has none.
  CStockKey* GetUnderlyingKey(const CStockKey* key);
  std::string GetUnderlyingID(const std::string& symbol);
  // The related id of a key: its spot id, or a warrant's underlying field; empty when none.
  static std::string GetRelatedID(const CStockKey* key);
  // ---- the related list of fields 159 and 160 (QuotePaneRelatedList.cpp) ----
  void ReleaseRelatedList();
  void BuildRelatedList();
  void RefreshRelatedLists();
  BOOL AcceptRelatedNotify(int type, LPARAM payload);
  void StoreRelatedRatio(CStockKey* key);
  void UpdateUnderlyingVolatility(const std::string& id);
  void UpdateExpiryYears(const std::string& id);
  // The calculator inputs of a row: the volatility of its underlying, else its own.
  std::vector<double> RowInputs(const std::string& rowId, const std::string& underlyingId) const;
  // A quote of an underlying or a linked symbol recomputes the shown rows that depend on it.
  void UpdateDependentRows(const std::string& symbol);
  void UpdateLinkedRows(const std::string& symbol);
  // Information lists changed (kinds 14 and 15): the shown rows' info-dependent fields computed again.
  void RecomputeInfoFields();
  // Changed settings: the same rows, alert ids and the shown rows' underlyings subscribed, nothing rebuilt.
  void ResubscribeForSettings();
  const QuoteRelatedState& GetRelatedState() const { return *m_related; }
  // The rows from ScreenStart that all grids show at once, within the row count.
  void GetShownRowRange(int& start, int& end);
  // Visits the symbol rows, the shown ones only or all.
  void ForEachSymbolRow(BOOL shownOnly, const std::function<void(const QuoteRow&)>& visit);
  // Invalidates the shown lines whose rows the quote buffer holds.
  void InvalidateShownBufferLines();
  // The comma-joined ids of the symbol rows a subscription around `top` covers; the list table is rebuilt
  // with them.
  std::string SubscriptionText(int top);
  // The buffer row of a shown row takes the key's quote, with its underlying and linked symbol.
  void UpdateRowFields(const QuoteRow& row, CStockKey* key, int tickFlag);

  // ---- service events and timers (QuotePaneService.cpp) ----
  // Timer 8 every three seconds (the automatic sort's watch).
  void StartDataTimers();
  // Kills the local re-sort timer.
  void StopAutoSort();
  // The automatic sort is due: real-time sorting allowed and switched on, the pane armed for it with a sort
  // direction, and the first grid absent, hidden or showing another sort field. Nothing arms a pane yet.
  BOOL IsAutoSortDue();
  BOOL IsTradingOn() const { return m_bTradingOn; }
  UINT_PTR GetSortTimer() const { return m_nSortTimer; }
  // Suspending stops timer 8 and the automatic sort and empties the quote list (which stays); resuming starts
  // timer 8 and subscribes the rows again, recomputing them in place unless the list was reloaded meanwhile.
  void SuspendData();
  void ResumeData();
  BOOL IsSuspended() const { return m_bSuspended; }
  // Column widths wait to be fitted again (timer 1, while the login service keeps it running).
  BOOL IsWidthsDirty() const { return m_bWidthsDirty; }
  BOOL IsWidthTimerOn() const { return m_bWidthTimer; }
  // Column fitting (QuotePaneFit.cpp): a column's width for a field row (header and the shown rows' values);
  // every column fitted (force: set even when narrower); the fit with the grids laid out to fit.
  int MeasureColumn(int fieldRow, int column, CDC& dc);
  BOOL FitColumns(BOOL force);
  BOOL RefitColumns(BOOL force);
  // A column's width over its field rows (a field repeated from the row above is measured once); 0: nothing to fit.
  int MeasureFieldRows(int column, CDC& dc);
  // A column border's double click: that column alone fitted, narrower too, in the settings and every grid.
  BOOL FitOneColumn(int column);
  // Timer 1: every third tick, with automatic widths asked for and widths waiting, the columns are refitted.
  void OnWidthTimer();
  // The request id of the running whole-list fetch (0: none).
  int GetBackRequest() const { return m_nBackRequest; }
  // Starts the whole-list fetch before a sort; FALSE when the data service declines it (the sort then runs at once).
  BOOL StartBackFetch();
  // Shared by every quote pane: whether the fetch's progress dialog is shown (666) or not (888).
  static int GetProgressState();

  // ---- symbol lists (QuotePaneLists.cpp) ----
  // WM_PANE_LISTID: a text is a linked sort state (taken, TRUE); a list id is refused (FALSE) by a locked
  // pane, without a list id of the pane's own, or when it matches none of the selected groups offered; a
  // group-locked pane keeps to its group (another group: TRUE, nothing changes); an unchanged id changes
  // nothing; otherwise the list is loaded.
  BOOL OnSetListID(const CListID* id, const char* text);
  // WM_PANE_FORCE_SYMBOL: the list of a list-id text, whatever the locks; FALSE for a text that is no list id.
  BOOL OnForceListID(const std::string& text);
  // Loads the list again and rebuilds the rows: resetSort drops the sort and puts the cursor on the first row;
  // resort sorts again by a kept sort, else the saved order comes back.
  void ReloadList(BOOL resetSort, BOOL notify, BOOL resort);
  // A sort link text "<symbol>,<top>,<field>,<dir>;Idxs:<i>,<i>...-IDs:..." of a linked quote pane.
  void ApplyLinkedSort(const std::string& text);
  // Page cycling on or off (command 8057, the Scroll Lock key).
  void OnToggleCycle();
  BOOL FillKindCombo();
  BOOL FillListCombo();
  void LoadGroupNames();
  CKVCustomizeComboBox* GetKindCombo() const { return m_cbList.get(); }
  CKVCustomizeComboBox* GetListCombo() const { return m_cbGroup.get(); }
  // The combos take the colour set's combo colours (background 64, text 63, border 65) and the text font.
  void ApplyComboColors();
  // WM_PANE_SYMBOL: a symbol of the list becomes the cursor row, scrolled into view; a symbol the list lacks,
  // a symbol-text list or a locked pane changes nothing.
  void OnPaneSymbol(const std::string& symbol);
  BOOL FindSymbolRow(const std::string& symbol, int& row) const;
  // The display name of a list (kinds 1 and 6), a group (2, 3, 7) or else the default list.
  std::string GetListName(int kind, const std::string& id);
  std::string GetDefaultListName();
  // The caption of the header strip.
  void FormatListCaption(std::string& out);
  // A list-id text split at its first comma.
  static void SplitListIDText(const std::string& text, std::string& group, std::string& sub);
  // The selected group of that kind (and, but for kinds 1 and 6, that group id); FALSE when none.
  BOOL FindSelectedGroup(int kind, const std::string& group, int& index);

  // ---- columns (QuotePaneColumns.cpp) ----
  // Loads the column set again and gives its columns to every grid; reset returns to field row 0 and drops
  // the sort field.
  void ApplyColumnSet(BOOL reset);
  void UpdateFixedColumns();
  int GetDefaultFirstCol();
  BOOL HasNameColumnPair();
  // Whether any column of any field row shows the field (1000: the alert column); with reset a sort by a
  // field no column shows is dropped.
  BOOL IsFieldShown(int field, BOOL reset);
  int GetFieldRow() const { return m_nFieldRow; }
  int GetFixedColumns() const { return m_nFixedCols; }
  // Field row 0 and the column state given to every grid again.
  void ResetFieldRow();
  // Edits the column set's field list at a column (the field goes after it; the first column is never
  // removed), saves the set where it belongs and shows it. FALSE when nothing changed.
  BOOL InsertColumn(int column, int field);
  BOOL RemoveColumn(int column);
  static BOOL RemoveColumnFromText(std::string& text, int column, int count);
  static BOOL InsertColumnInText(std::string& text, int column, UINT id, int count);

  // ---- column-scroll arrows (QuotePaneColumnArrows.cpp) ----
  // What decides the arrows' states: the set's column count, the base count b (the fixed columns, one more
  // without the alert column), the default first scrolled column, the first grid's first scrolled column f, its
  // client width, every grid column's width (the alert column's too) and the right edge of column f.
  struct ColumnArrowGeometry {
    int columns = 0;
    int base = 0;
    int defaultFirst = 0;
    int first = 0;
    int clientWidth = 0;
    std::vector<int> widths;
    int firstRight = 0;
  };
  // Left is enabled while the columns are scrolled (or column f starts left of where the default first column
  // would), right while columns after f reach past the client width; both off when nothing can scroll.
  static void CalcColumnArrows(const ColumnArrowGeometry& geometry, BOOL& left, BOOL& right);
  // Enables or disables the two arrow buttons from the first grid's columns.
  void UpdateColumnArrows();
  // The column widths of a grid cell exceed its room in a grid area of that width.
  BOOL ColumnsOverflow(int width);
  CQuoteArrowButton* GetColumnArrow(bool right) const { return right ? m_btnColRight.get() : m_btnColLeft.get(); }
  // The tips of the pane's buttons; null when the pane could not attach them.
  CToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }

  // ---- header links (QuotePaneHeaderLinks.cpp) ----
  // The list-edit link (empty unless the list is a user list) and the column link, and whether the mouse is
  // over them.
  const CRect& GetEditListRect() const { return m_rcEditList; }
  const CRect& GetEditColumnsRect() const { return m_rcEditColumns; }
  BOOL IsEditListHover() const { return m_bEditListHover; }
  BOOL IsEditColumnsHover() const { return m_bEditColumnsHover; }

  // ---- changed settings (QuotePaneSettings.cpp) ----
  // Takes the settings over and applies what changed in the lists and the column set; FALSE without settings,
  // or when the list id changed in a pane without pane data.
  BOOL ApplyModeData(const CQuoteModeData& settings);
  // The list aspects against the settings before: selected groups, the symbol lock, the list id.
  BOOL ApplyListSettings(CQuoteModeData& old, BOOL& relayout);

  // ---- menus and commands (QuotePaneMenus.cpp, QuotePaneCommands.cpp) ----
  // WM_CONTEXTMENU: nothing while a column border is dragged; over a grid's header column the column menu (none
  // in the warrant layout), else the pane menu with its items enabled by position.
  void OnPaneContextMenu(CPoint screen) override;
  // In the warrant layout the frame's copy and paste items leave the menu.
  void OnPrepareContextMenu(CMenu* menu) override;
  // The symbol menu of a row: the main frame's menu for the row's symbol (its underlying for field 208) with the
  // pane's add-to-list item and, for a user list, the list editor.
  void OnRowContextMenu(CWnd* from, CPoint client, int row, CPoint screen, int field) override;
  std::unique_ptr<CMenu> BuildPaneMenu();
  // The column menu of the last clicked column (GetMenuColumn).
  std::unique_ptr<CMenu> BuildColumnMenu();
  BOOL BuildInsertColumnMenu(CMenu* popup);
  BOOL EnableColumnSubmenu(CMenu* submenu);
  void EnablePaneMenuPositions(CMenu& menu);
  // The pane's own command (TRUE when it is one); every command does nothing without settings.
  BOOL OnQuoteCommand(UINT id);
  // The update rule of a pane command; FALSE for commands the pane leaves to the frame.
  BOOL OnUpdateQuoteCommand(CCmdUI& cmdUI);
  // Command 6115: the quote settings sheet over a copy; OK hands the copy to ApplyModeData and announces it.
  BOOL OnPaneSettings();
  // Commands 8002-8006: that many grids side by side, the cursor row kept in view.
  void OnSetGridColumns(int count);
  // The grids of the settings' matrix made again, with the rows and columns.
  void RebuildGrids();
  void OnFontSize(UINT id);
  // The symbol-list editor over the pane's list (when no other editor is open); a change is announced to every
  // window with the login service's notice of that kind. TRUE when the list changed.
  BOOL EditPaneList(int announceKind);
  // The column-set editor over the pane's set; a change is announced to every window. TRUE when a set changed.
  BOOL EditPaneColumns();
  // The settings' font size taken again: the fonts, the grids' columns fitted, the layout and the header strip.
  void RefreshFonts();
  void SetPartialSort(bool on);
  // Commands 8034 (every symbol row, in display order) and 8035 (the pane's symbol): the spreadsheet link of the
  // set's fields; FALSE when nothing was linked.
  BOOL OnDdeLink(UINT id);
  // The chart's request for a symbol's menu (message 25767).
  LRESULT OnChartSymbolMenu(const char* symbol, CPoint screen);
  int GetMenuColumn() const { return m_nMenuColumn; }
  int GetMenuRow() const { return m_nMenuRow; }
  int GetMenuEntry() const { return m_nMenuEntry; }
  // The symbol the chart's symbol menu offers to the next add-to-list command.
  void SetPendingSymbol(const std::string& symbol) { m_strPendingSymbol = symbol; }
  const std::string& GetPendingSymbol() const { return m_strPendingSymbol; }

  // ---- list editing (QuotePaneListEdit.cpp) ----
  // Commands 6118 (FALSE: the row's or the chart's symbol to the library's add dialog) and 6123 (TRUE: the main
  // frame's typed symbol into the user list before the cursor row, saved and announced).
  void DoAddSymbolInList(BOOL typed);
  // Command 8008: the edit dialog over the user list; a change is saved and announced when it closes.
  void OnEditSymbol();
  // The edit dialog's operations (WM_SYMBOL_EDIT_CALL); they change the list but do not save it.
  LRESULT OnSymbolEditCall(WPARAM op, struct SymbolEditCall* call);
  BOOL InsertSymbolAt(const std::string& symbol, bool after);
  BOOL ReplaceCursorSymbol(const std::string& symbol);
  BOOL DeleteSymbol();
  BOOL MoveSymbol(bool down);
  // Display rows less the sub-title rows.
  int GetEditRowCount() const;
  // The cursor row is the first (last) symbol row.
  void GetEdgeFlags(BYTE& atTop, BYTE& atBottom) const;
  // The cursor row's symbol; empty on a sub-title row or without rows.
  std::string CursorSymbol() const;

  // ---- cursor (QuotePaneKeys.cpp) ----
  // A row of a grid (relative to its top row; grid control id) becomes the cursor row.
  void SelectGridRow(int row, UINT gridId);
  // After the cursor moved: the active symbol follows it; notify marks the page modified, announce shows the
  // symbol in the page's other panes (unless the pane shows its own cursor).
  void AfterSelectionChange(BOOL notify, BOOL announce);
  int GetPrevRow() const { return m_nPrevRow; }
  // Set while a keyboard move scrolls the page; cleared at the end of every vertical scroll.
  BOOL IsKeyScroll() const { return m_bKeyScroll; }
  int GetColumnDrag() const { return m_nColumnDrag; }

  // ---- printing the whole table (QuotePanePrint.cpp) ----
  // Collects the run (every row's texts, the column bands, the pages) and returns the page count; one empty page
  // without a print font or a list.
  int GetPrintPageCount(int scale, int left, int top, int right, int bottom, BOOL preview, int largestFont) override;
  // The table always prints at scale 3.
  BOOL GetPrintScale(int* scale) override;
  // A page of the run (from 1): its band's header and rows; page 0 is the pane's picture on a printed page.
  void PrintPane(CDC* dc, int scale, int page, const CRect& area, int dx, int dy) override;
  // The pane as on screen: its header strip and every shown grid at their places.
  void PrintContent(CDC* dc, int scale) override;
  const QuotePrintTable& GetPrintTable() const { return *m_print; }

  // ---- CPaneWnd ----
  void InitialUpdate() override;
  BOOL GetSymbol(std::string& symbol) override;
  CListID* GetListID() override;
  std::string GetTitle(BOOL full) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The clear-pool operation: TRUE resumes the pane's data, FALSE suspends it.
  void ActivateData(BOOL active) override;

  // ---- IQuoteGridOwner ----
  CTitleList* GetQuoteTitleList() override { return m_pTitleList.get(); }
  CFontRef GetQuoteTextFont() override { return m_textFont; }
  CFontRef GetQuoteDigitFont() override { return m_digitFont; }
  int GetQuoteSortField() override { return m_nSortField; }
  CQuoteDataBuf* GetQuoteDataBuffer() override { return m_pQuoteData.get(); }
  CStockKey* GetEntryStockKey(int entry) override;
  CStockKey* GetEntryRelatedKey(int) override { return nullptr; }
  std::string GetCornerText() override;
  BOOL GetKBarValues(int entry, int values[4]) override;
  BOOL GetAlertText(int entry, std::string& text, COLORREF& colour) override;
  void OnRowDoubleClicked(const std::string& symbol, BOOL actionDone) override;
  // The symbol goes to the linked panes; in the warrant layout the chart marks it and it becomes the active
  // warrant.
  void OnSymbolChosen(const std::string& symbol, const std::string& relatedId) override;
  // Posts the main frame's function 51 with the symbol's link text over the pane's list.
  void OpenSymbolLink(CStockKey* key) override;
  BOOL GetToolCursor(HCURSOR* cursor) override;
  BOOL IsInPageView() override;
  BOOL IsRowRepaint() override { return m_bRowRepaint; }
  BOOL IsField51Column(int) override { return FALSE; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // Tracks a menu for its command: the pane's own commands run here, the others go to the main frame.
  void TrackPaneMenu(CMenu& menu, CPoint screen, const CStockKey* key);
  void UpdatePaneMenu(CMenu& menu);
  void RelayoutAndRepaint();
  // A symbol the rows show already: message 35074 and the cursor onto its row (TRUE).
  BOOL ShowDuplicate(const std::string& symbol);
  // The page follows a cursor that left the last shown row (one row of scroll) or the first.
  void FollowCursorRow();
  void SaveLists();
  // The log line of the entry point, then code 39 to every window.
  void AnnounceListChange(const char* logText);
  void CreateFonts();
  int CreateGrids();
  void DestroyGrids();
  BOOL LoadStockList();
  BOOL LoadTitleList();
  void ReleaseList();
  void PlaceGrids(int top, int width, int height);
  void PlaceGridRows();
  // The grid area's size from the client rectangle.
  CRect GridArea() const;
  // A data-service notification: the rows it concerns take the quote and repaint the cells that changed.
  LRESULT OnDataNotify(int type, LPARAM payload);
  // Changed symbols of the list: the rows built again in the pane's order, laid out and repainted.
  void RebuildRowsInOrder();
  // The list's group changed at the data service: the group names, the combos and the list loaded again.
  void ReloadChangedGroup();
  // Updates the quote buffer row of a list entry on its visible line and repaints the cells it flags.
  void UpdateEntryRow(int entry, int tickFlag);
  // A market state of the data service (the status code first in the payload).
  void OnMarketStatus(LPARAM payload);
  // Trading switched on or off (TRUE / FALSE); the automatic sort stops unless it is due.
  void SetTradingState(BOOL on);
  // WM_KVS_NOTIFY: the login state and the login service's update notices.
  LRESULT OnKvsNotify(int type, LPARAM payload);
  // Login-service notice kinds 4 and 39: the combos refilled, and a changed list loaded again with `reload`.
  void OnListsChanged(const std::string& text, const std::function<void()>& reload);
  // WM_PANE_RELOAD: the buffer's rows and the cue caches reset, the shown rows' quotes fetched again.
  LRESULT OnPaneReload();
  // WM_QUOTE_CALC_DONE: every line that shows a row is painted again.
  LRESULT OnCalcDone();
  // Progress of the whole-list fetch (notification type 26) and the progress dialog's notice.
  void OnBackProcStatus(LPARAM payload);
  LRESULT OnBufferNotify(WPARAM code);
  // The sort that waited for the fetch.
  void FinishBackSort();
  // The rows in their saved order, or sorted again, or in the natural order, as the settings say.
  void RestoreRowOrder();
  // Every row's key of the field; a row whose value the store holds is read again only once it changed.
  void SetRowKeys(int field);
  // The key of a list entry whose symbol ID (as the list names it) is known already.
  CStockKey* GetEntryStockKey(int entry, const std::string& id);
  int GridOfCurRow() const;
  // The row arithmetic of the page: over the grids the settings' matrix asks for (what the scroll bar and the
  // page keys count), or over the grids made (what the grids are given).
  CQuotePaneScroll PaneScroll();
  CQuotePaneScroll GridScroll() const;
  // The cursor onto the row of the settings' active symbol.
  void SelectActiveSymbolRow();
  // The cursor moves to the nearest symbol row in the direction of travel, else the other way.
  void SkipSubTitleRows(bool forward);
  // Up and Down: one symbol row inside the selected grid, else on to the next grid of the matrix, else the page
  // scrolled by what the cursor left behind at its top or bottom. FALSE when the cursor cannot move (first or last
  // row), so that only the base pane sees the key.
  BOOL MoveCursorUp();
  BOOL MoveCursorDown();
  // The page follows a cursor that left its first grid's top (up) or its last grid's bottom (down) by just as
  // many rows.
  void ScrollByOverflow(bool down);
  // The page that holds the cursor comes on screen.
  void EnsureCursorVisible();
  // From a grid the nearest grid above (or below) in the matrix, by matrix column and then on to the previous (next)
  // matrix column, whose rows show a symbol; -1 when there is none.
  int MatrixGridWithSymbols(int grid, bool down);
  // The same by grid index; -1 when there is none.
  int IndexGridWithSymbols(int grid, bool down);
  // The cursor onto a grid's first (down) or last row, inside the list; nothing for grid -1.
  void CursorOntoGrid(int grid, bool down);
  void MoveCursorPage(int step);
  // A new top row; the cursor row stays.
  void ScrollTo(int top);
  LRESULT OnVScroll(UINT code, int position);
  LRESULT OnMouseWheel(int delta);
  // ---- keys, row clicks and grid notices (QuotePaneKeys.cpp) ----
  // WM_KEYDOWN; TRUE when the key must not reach the base pane (no rows, or Enter opened a link).
  BOOL OnKeyDownMessage(UINT key);
  // Left and Right: the same row offset in the grid before or after the selected one in reading order.
  void MoveCursorAcross(bool right);
  // Enter: the cursor row's symbol opened as a link over the pane's list (Ctrl: the other link kind).
  BOOL OpenCursorSymbolLink();
  // Delete: the cursor row's symbol leaves a user list; the lists are saved and announced either way.
  void DeleteCursorSymbol();
  // WM_NOTIFY of the grids (8063-8067); FALSE for other codes.
  BOOL OnGridNotify(UINT code, const NMHDR* header);
  // The analysis chart's symbol picks (double click: open the link; click: the row in the first grid).
  LRESULT OnAnalysisOpenSymbol(const char* symbol);
  LRESULT OnAnalysisPickSymbol(const char* symbol);
  // Commands 8068 and 8069 (and Ctrl+Left, Ctrl+Right): every grid scrolls its columns by one.
  void ScrollGridColumns(bool right);

  // Timers 8060 (page cycling) and 8061 (field rows); FALSE for other timers.
  BOOL OnCycleTimers(UINT_PTR id);
  void StartCycleTimers();
  void CreateListCombos();
  void PlaceListCombos(int width, int header);
  void OnListComboChosen(UINT control);
  BOOL IsEqualGroup(const CListID& a, const CListID& b) const;
  BOOL EditColumnSet(int column, int field, BOOL insert);

  // The scroll bar takes its place right of the grids when the rows overflow, below the arrow buttons' corner
  // (`arrowCorner` pixels); TRUE when it is shown.
  BOOL PlaceScrollBar(int top, int width, int height, int arrowCorner);
  // The arrow buttons shown at the side column's top when the columns overflow, else hidden.
  void PlaceColumnArrows(int top, int width, BOOL overflow);
  BOOL CreateColumnArrows();
  // While every column fits the grid-area width, a grid scrolled away from the default first column (or drawn
  // shifted over it) goes back to it, and the settings follow.
  void ResetColumnScrollWhileColumnsFit();
  // The closed list combo's height: its item height and the frame around it.
  int ListComboFaceHeight() const;
  // The scroll bar's range, page and position follow the rows and the top row.
  void SyncScrollBar();
  void StartCueTimers();
  // The alert ids' directions, read at the initial update.
  void LoadAlertAttrs();
  // Refreshes the cells of those fields on every shown line whose row matches.
  void RefreshLineFields(const std::function<bool(const QuoteRow&)>& match, std::initializer_list<int> fields);
  // The K-bar column's last four values of the shown rows (or of every row), when the column is shown.
  void FillKBarStates(BOOL visibleOnly);
  // Timers 5, 6 and 7: cues and alert texts expire; FALSE for other timers.
  BOOL OnCueTimer(UINT_PTR id);
  // The cues of a row whose quote just arrived (its price before the update given).
  void ApplyRowCues(int entry, CStockKey* key, int previousPrice);
  // The alert column's texts for every checked alert id, over the shown symbol rows.
  void UpdateAlertColumn();
  std::vector<AlertRow> ShownAlertRows();

  // The links take the header strip's right end.
  void PlaceHeaderLinks(int width, int header);
  // Draws the links the list combo leaves uncovered.
  void DrawHeaderLinks(CDC* dc);
  BOOL IsUserList();
  void OnHeaderMouseMove(CPoint point);
  void OnHeaderMouseLeave();
  // TRUE when the page's picking cursor or the link cursor was set.
  BOOL OnHeaderSetCursor();
  // TRUE when a link took the click and the default handling must not follow.
  BOOL OnHeaderLButtonDown(CPoint point);

  // The default text font at the user's size; null when none can be made.
  CFontRef GetPrintFont() const;
  void FetchQuotesForPrint();
  void CollectPrintData(const CFontRef& font);
  // Rising and falling values in the colour set's colours, or in fixed ones on a printer of few colours.
  void SetPrintColours(CDC* dc);
  void PrintCell(CDC* dc, int field, const QuotePrintCell& cell, const CRect& rect);

  // In show type 2: the chart and the condition panel made by name, placed below the grids.
  void CreateAnalysisViews();
  // The base symbol's key (main pool, else related pool); null when it has none.
  CStockKey* FindBaseKey();
  BOOL IsBaseQuoteReady(CStockKey* base) const;
  // The symbol's place among the shown rows; -1 when it is not shown.
  int ShownWarrantIndex(const std::string& symbol);
  WarrantCurve MakeCurve(const CStockKey& warrant, const CStockKey& base, int shownIndex);
  void PlaceAnalysisViews();
  void DestroyAnalysisViews();

  std::unique_ptr<CObject> m_chartObject;
  std::unique_ptr<CObject> m_conditionObject;
  IWarrantChartView* m_chartView = nullptr;
  IWarrantConditionView* m_conditionView = nullptr;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CQuoteArrowButton> m_btnColLeft;
  std::unique_ptr<CQuoteArrowButton> m_btnColRight;
  std::unique_ptr<CToolTipCtrl> m_pToolTip;
  std::unique_ptr<CQuotePaneCues> m_cues;
  std::map<std::string, std::unique_ptr<CStockKey>> m_alertKeys;
  int m_nAlertListId = 0;  // the main pool's quote list of the checked alert ids
  std::vector<std::unique_ptr<CQuoteGrid>> m_grids;
  std::unique_ptr<CStockkeyPoolMgr> m_mainPool;
  std::unique_ptr<QuoteRelatedState> m_related;
  CRelatedSymbols m_relatedSymbols;              // the symbols the rows' fields 159 and 160 relate to
  int m_nRelatedListId = 0;  // the related pool's quote list of underlyings the main pool lacks
  int m_nLinkedListId = 0;
  int m_nQuoteListId = 0;
  std::unique_ptr<CQuoteDataBuf> m_pQuoteData;
  std::unique_ptr<CStockTable> m_listTable;
  std::unique_ptr<CQuoteSortKeys> m_sortKeys;
  std::unique_ptr<QuotePrintTable> m_print;
  std::unique_ptr<CWarrantAnalysisInputs> m_analysis;
  // The top row the subscription was made for; -1 once the rows change.
  int m_nSubscribedTop = -1;
  BOOL m_bListReloaded = FALSE;
  BOOL m_bTradingOn = TRUE;
  BOOL m_bTradingSeen = TRUE;
  BOOL m_bAutoSortArmed = FALSE;
  BOOL m_bSuspended = FALSE;
  BOOL m_bWidthsDirty = FALSE;
  BOOL m_bWidthTimer = FALSE;
  int m_nRefreshTicks = 0;
  int m_nBackRequest = 0;
  int m_nPrevSortField = -1;
  std::unique_ptr<CProgressDlg> m_pProgressDlg;
  UINT_PTR m_nSortTimer = 0;
  std::unique_ptr<CKVCustomizeComboBox> m_cbList;
  std::unique_ptr<CKVCustomizeComboBox> m_cbGroup;
  // The selected group each kind-combo entry shows; the list or sub-group id of each list-combo entry.
  std::vector<int> m_kindEntries;
  std::vector<std::string> m_comboItems;
  std::map<std::string, std::string> m_groupNames;
  BOOL m_bMenuOpen = FALSE;
  int m_nMenuColumn = -1;
  int m_nMenuRow = -1;
  int m_nMenuEntry = -1;
  int m_nMenuField = 0;
  int m_nMenuGrid = -1;
  std::string m_strPendingSymbol;
  CRect m_rcEditList;
  CRect m_rcEditColumns;
  BOOL m_bEditListHover = FALSE;
  BOOL m_bEditColumnsHover = FALSE;
  int m_nFieldRow = 0;
  int m_nFixedCols = 1;
  CStockList* m_pList = nullptr;
  std::unique_ptr<CTitleList> m_pTitleList;
  std::vector<QuoteRow> m_rows;
  // The rows the grids show (m_rows without the sub-titles when they are hidden), shared by every grid.
  std::shared_ptr<std::vector<QuoteRow>> m_shownRows;
  int m_nSubTitleRows = 0;
  int m_nSortField = -1;
  int m_nSortDir = 0;
  int m_nCurRow = 0;
  int m_nPrevRow = 0;
  BOOL m_bKeyScroll = FALSE;
  int m_nColumnDrag = 0;
  int m_nCurGrid = 0;
  int m_nRowsPerGrid = 0;
  BOOL m_bRowRepaint = FALSE;
  CFontRef m_textFont;
  CFontRef m_digitFont;
  CFontRef m_headerFont;
};
