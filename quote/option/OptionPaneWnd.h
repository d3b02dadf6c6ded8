#pragma once
// COptionPaneWnd: the pane of mode 6, the option chain of one option product. It loads the product's contracts
// (with those of its further products, the weekly series), arranges them into month and strike pages
// (COptionChain), and shows one page: the calls in the left grid, the puts in the right grid and the strikes in
// a strip between them, centred on the at-the-money strike, with the spot's quote line above. It subscribes the
// shown contracts as one quote list, keeps the derived values of the shown rows in two quote buffers and, in the
// arbitrage layout, the conversion and reversal values of each row against the page's month futures. The grids
// (COptGrid) read everything through IOptGridOwner.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/FontRef.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/ui/Gdi.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/Rect.h"
#include "quote/option/OptGridOwner.h"
#include "quote/option/OptSpreadRow.h"
#include "quote/option/OptionChain.h"

class CButton;
class CColorSet;
class CDC;
class CFlatScrollbar;
class CKVCustomizeComboBox;
class CKVTwoStateBtn;
class COptGrid;
class COptSpreadQuoteGrid;
class CStockKey;
class CToolTipCtrl;
class CShiftArrowButton;
class CBitmap;

class COptionPaneWnd : public CPaneWnd, public IOptGridOwner {
  DECLARE_DYNCREATE(COptionPaneWnd, CPaneWnd)
  COptionPaneWnd();
  ~COptionPaneWnd() override;

  // Start-up: the pane takes mode 6's row of the pane classes.
  static bool Register();

  // The page on show: its label, its top row and its rows (the page entry's records, or a sorted copy).
  struct ShownPage {
    std::string text;
    int topRow = 0;
    std::vector<OptionContract*> calls;
    std::vector<OptionContract*> puts;
  };

  // ---- What the grids read (IOptGridOwner) ------------------------------------------------------------------
  BOOL GetGridRows(UINT gridId, std::vector<OptionContract*>& own, std::vector<OptionContract*>& other,
                   CStockkeyPoolMgr*& pool) override;
  BOOL GetColumnField(int column, UINT& field) const override;
  int GetRowCount() const override;
  int GetTopRow() const override;
  OptionSortMark GetSortMark() const override;
  CQuoteDataBuf* GetGridQuoteBuf(UINT gridId) const override;
  const OptionArbitrageMap& GetArbitrageValues() const override { return m_mapArbitrage; }
  std::string GetProductSymbol() const override { return m_strSymbol; }
  std::string GetUnderlyingID() const override { return m_strUnderlyingID; }
  COptionModeData* GetOptionModeData() const override;
  int GetVisibleRows() const override { return m_nVisibleRows; }
  void SetFirstColumn(int column) override { m_nFirstScrollColumn = column; }
  void SaveColumnWidths() override;
  void OnContractTraded(const std::string& symbol) override;

  // ---- State for the frame and tests ----------------------------------------------------------------------------
  COptGrid* GetCallGrid() const { return m_callGrid.get(); }
  COptGrid* GetPutGrid() const { return m_putGrid.get(); }
  // The call and put boards and the call/put contract window the market panes give the chain; null when none
  // is registered.
  CWnd* GetCallBoard() const { return m_embedded[kEmbeddedCall].wnd; }
  CWnd* GetPutBoard() const { return m_embedded[kEmbeddedPut].wnd; }
  CWnd* GetContractWnd() const { return m_embedded[kEmbeddedContract].wnd; }
  // Hands the chosen contracts to the boards and the contract window, when all three exist: a non-empty symbol
  // becomes the settings' contract of its side; the calls' view sends only the call, the puts' view the put.
  void SelectContracts(const std::string& call, const std::string& put);
  // The settings' contracts that the chain still shows go out; a side whose contract it no longer knows, or
  // both when none is stored, gets the chain's first contract.
  void SendSelectedContracts();
  // The first contract of each asked side of the shown page (a row with a contract) is chosen and sent.
  void SelectFirstContracts(bool callSide = true, bool putSide = true);
  // A contract of the rows on show, or before any was shown one of the chain's product.
  bool IsKnownContract(const std::string& symbol) const;
  CKVCustomizeComboBox* GetPageSelector() const { return m_pageSelector.get(); }
  // The side switch of the calls' view (1276) or of the puts' view (1277); null for another id.
  CKVCustomizeComboBox* GetSideSelector(UINT id) const;
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  const COptionChain& GetChain() const { return m_chain; }
  const ShownPage* GetShownPage() const { return m_page.get(); }
  const std::vector<std::string>& GetVisibleIDs() const { return m_arrVisibleIDs; }
  const std::vector<UINT>& GetColumnIDs() const { return m_arrColumnIDs; }
  const std::string& GetSpotID() const { return m_strSpotID; }
  const std::string& GetMonthFuturesID() const { return m_strMonthFuturesID; }
  int GetViewType() const { return m_nViewType; }
  // Chain kind 2 with field type 2: the grids' rows are the quote fields and their columns the page's contracts.
  BOOL IsTransposed() const { return m_bTransposed; }
  BOOL IsArbitrageLayout() const { return m_bShowArbitrage; }
  int GetQuoteListHandle() const { return m_quoteListId; }
  CStockkeyPoolMgr& GetKeyPool() { return m_keyPool; }
  CStockkeyPoolMgr& GetQuoteKeyPool() { return m_quoteKeyPool; }
  const CRect& GetStrikeRect() const { return m_rcStrikes; }
  // The strike text nearest the spot's last price (the call rows'; the put rows' in view 3); empty without a
  // spot price or in a strike-page chain.
  std::string GetAtTheMoneyStrike() const override;
  // The title of a column id: the field's title, or the arbitrage column's.
  static std::string GetColumnTitle(UINT id);
  // The call row nearest the spot's price (field 48, else 6); -1 without a price, a page or in a strike-page
  // chain.
  int GetAtTheMoneyRow() const;
  // Shows the page of an index of the page selector.
  void SelectPage(int index);
  // Moves the top row (kept within the rows, the last page full) and refreshes the shown rows.
  void ScrollTo(int top);
  // The arbitrage value of a row and column id times 1000, or the missing value.
  double GetArbitrageValue(int row, UINT columnId) const;
  // A header click of a chain grid: the first click on a column sorts it descending, the next ascending, the third
  // puts the rows back in strike order. A column beyond the list does nothing.
  void OnHeaderClick(UINT gridId, int column);
  int GetSortSide() const { return m_nSortSide; }
  int GetSortColumn() const { return m_nSortColumn; }
  int GetSortOrder() const { return m_nSortOrder; }
  // The days the top row's contract has left (0 without one).
  int GetDaysLeft() const { return m_nDaysLeft; }
  // The width of the strike strip: its widest label (strike, month or field title) or its title.
  int GetLabelWidth() const { return m_nLabelWidth; }
  // The bar between the grids and the detail windows below them: the stored one, else across the middle.
  const CRect& GetSplitterRect() const { return m_rcSplitter; }

  // How a child control of the pane paints (its WM_CTLCOLOR answer): its text transparent over the pane, in the
  // colour set's text colour, and the pane's background brush. Without a colour set the text colour stays as
  // the DC has it; without a brush (no colour set at creation) the answer is null and the control keeps its own.
  const CBrush* OnCtlColor(CDC* dc, CWnd* control);

  // The reference-underlying selector of the arbitrage layout (1279) and the symbols parallel to its items.
  CKVCustomizeComboBox* GetUnderlyingSelector() const;
  const std::vector<std::string>& GetReferenceUnderlyings() const { return m_arrUnderlyings; }
  // Lists the product's reference underlyings in 1279 (the arbitrage layout only) and takes the first.
  void ListReferenceUnderlyings();

  // ---- The product by the user's entitlements (OptionPaneProducts.cpp) ----
  // The product table's market codes and groups whose markets the login is entitled to (parallel lists).
  void ListEntitledGroups(std::vector<std::string>& markets, std::vector<std::string>& groups);
  // "group,category,product" of the first entitled group's first category's first product; empty when none.
  std::string DefaultSymbolGroupInfo();
  // Brings a stored "group,category,product" back to the table: a malformed text becomes the default, the
  // category decides the group, an unknown product becomes the category's first. Stored when it changed.
  void NormalizeSymbolGroupInfo(std::string& text);

  // ---- The spread view (OptionPaneSpread.cpp) -------------------------------------------------------------------
  COptSpreadQuoteGrid* GetSpreadGrid() const { return m_spreadGrid.get(); }
  // The strike-gap selector (1280), the spread grid's page selector (1281); null for another id.
  CKVCustomizeComboBox* GetSpreadSelector(UINT id) const;
  // A radio button of the spread type, 1106 to 1109; null for another id.
  CButton* GetSpreadRadio(UINT id) const;
  const std::vector<SpreadRow>& GetSpreadRows() const { return m_vecSpreadRows; }
  int GetSpreadQuoteType() const { return m_nSpreadQuoteType; }
  // The radio buttons as a spread quote type (1 to 4) gives them; another type leaves them.
  void SetRadioStates();
  // The twelve column items and the three header groups of the spread grid, handed to it.
  void SetupSpreadColumns();
  // Rows of the spread view: each contract of the page's side (calls for types 1 and 2, puts for 3 and 4) with
  // the one the strike gap further on; empty outside view 4.
  void RebuildSpreadRows();
  // The twelve cells of a spread row from its legs' quotes; with mark, a changed text is marked.
  void ComputeSpreadRow(SpreadRow& row, BOOL mark);
  void ComputeVisibleSpreadRows(BOOL visibleOnly);
  // The text colour index of a leg's price (field 49 or 50): limit, up or down against the reference.
  int SpreadColour(CStockKey* key, int value, int field) const;
  // A leg's quote: the rows that use the symbol as either leg are computed again with their changes marked,
  // copied into the grid, and those on show repainted.
  void RecomputeSpreadRowsOf(const std::string& symbol);
  // After a reload every cell and leg reads "--" until the rows are loaded again.
  void ResetSpreadTexts();
  // The marks of the shown spread rows that have lasted their time are cleared and their cells repainted.
  void ExpireSpreadMarks();

  // ---- Automatic paging and change marks (OptionPaneTimers.cpp) ---------------------------------------------------
  CKVTwoStateBtn* GetCycleButton() const { return m_cycleButton.get(); }
  BOOL IsCycling() const { return m_bCycle != 0; }
  BOOL IsCycleTimerOn() const { return m_bCycleTimer; }
  BOOL IsMarkTimerOn() const { return m_bMarkTimer; }
  // Timer 9162: the column-shift button last under the pointer (1102 to 1105), -1 before any.
  BOOL IsShiftHoverTimerOn() const { return m_bShiftHoverTimer; }
  int GetHotShiftButton() const { return m_nHotShiftButton; }
  BOOL CreateCycleButton();
  // Timer 9160: one page on, back to the top after the last.
  void TurnCyclePage();
  // Timer 9161: the change marks of the shown cells that have lasted their time are cleared.
  void ExpireChangeMarks();

  // ---- The spot's quote line above the grids (OptionPaneDraw.cpp) ------------------------------------------------
  // One part of it: its font, text and colour, or a glyph (an arrow or triangle, up or down) in a box; a part
  // joined to the one before follows it without the gap.
  enum class Glyph { None, ArrowUp, ArrowDown, TriangleUp, TriangleDown };
  struct SummaryPart {
    CFontRef font;
    std::string text;
    COLORREF colour = 0;
    Glyph glyph = Glyph::None;
    BOOL joined = FALSE;
  };
  // The name, the price with its mark (the exchange's state, the trading status, or the move against the price
  // before: "=" when unchanged), the change with its triangle and the change in per cent.
  std::vector<SummaryPart> SpotLineParts();
  // The same parts of any summary line: the name from the name key, the quotes from the quote key (the name
  // key's when none); the secondary marks "*" and "#" only with showMarks.
  std::vector<SummaryPart> QuoteLineParts(CStockKey* nameKey, CStockKey* quoteKey, BOOL showMarks);

  // ---- The strike strip's row arrow buttons and the glyphs (OptionPaneDraw.cpp) --------------------------------
  // A row button: its code (100 + i for the call of visible row i, 200 + i for the put; negative: no button), its
  // rectangle and its side (non-zero on the call side).
  struct ArrowButtonInfo {
    int code = -1;
    CRect rect;
    int side = 0;
  };
  const std::vector<ArrowButtonInfo>& GetCallArrows() const { return m_arrCallArrows; }
  const std::vector<ArrowButtonInfo>& GetPutArrows() const { return m_arrPutArrows; }
  // The strike cells of the last paint, visible row by visible row.
  const std::vector<CRect>& GetStrikeRects() const { return m_arrStrikeRects; }
  const CRect& GetSpotBar() const { return m_rcSpotBar; }
  const CRect& GetUnderlyingBar() const { return m_rcUnderlyingBar; }
  const CRect& GetStatusTitleRect() const { return m_rcSpreadTitle; }
  const CRect& GetHeaderRect() const { return m_rcHeader; }
  const CRect& GetCallHeaderRect() const { return m_rcCallHeader; }
  const CRect& GetPutHeaderRect() const { return m_rcPutHeader; }
  const CRect& GetMonthHeaderRect() const { return m_rcMonthHeader; }
  // Glyph kinds of DrawArrowGlyph.
  enum ArrowGlyph { kGlyphUp = 0, kGlyphDown = 1, kGlyphLeft = 2, kGlyphRight = 3 };
  // A triangle of filled bars pointing the glyph's way: 3-pixel bars, or 1-pixel bars when fewer than ten of
  // those would fit, each bar narrower than the one before by a step on both sides.
  static void DrawArrowGlyph(CDC& dc, const CRect& rect, int kind, COLORREF colour);
  // The glyph's box in a button: 3 pixels in, odd sides, and never much thinner than half its other side.
  static CRect FitArrowGlyphRect(const CRect& rect);
  // A text cut by whole characters until it and "..." fit between left and right in the DC's font; "..." alone
  // when not even that fits.
  static std::string EllipsizeText(CDC& dc, const std::string& text, int left, int right);
  // The text without its last character (a character of several bytes goes whole).
  static std::string RemoveLastChar(const std::string& text);
  static int CountChars(const std::string& text);

  // ---- The pane framework's operations ------------------------------------------------------------------------
  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  // Prints what the screen shows: the pane's own drawing with its children painted in at their places, composed
  // off screen and copied to the DC (in one copy in print preview, in tiles for a printer), at (dx, dy).
  void PrintPane(CDC* dc, int scale, int page, const CRect& area, int dx, int dy) override;
  void PrintContent(CDC* dc, int scale) override;
  void OnModeDataChanged(CModeData* copy) override;
  std::string GetTitle(BOOL full) override;
  BOOL FindSymbol(const std::string& symbol, CPaneWnd** found) override;
  BOOL GetSymbol(std::string& symbol) override;
  void ActivateData(BOOL active) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // ---- The pane's menu (OptionPaneMenu.cpp) ---------------------------------------------------------------------
  // The chain kinds and views above the pane menu's items; a command of the page or pane set goes on to the frame.
  void OnPaneContextMenu(CPoint screen) override;
  // Commands 9151 and 9152 (chain kind) and 9153 to 9156 (view): the current choice changes nothing; and the
  // spreadsheet link's 8034 and 8035.
  BOOL OnChainCommand(UINT id);
  // Commands 8034 (every contract of the page on show, by side as the view shows them) and 8035 (the product):
  // the symbols and the pane's quote fields handed to the spreadsheet link.
  BOOL OnSpreadsheetLink(UINT id);
  BOOL IsMenuUp() const { return m_bMenuUp; }
  // The working area the layout pass placed everything in.
  const CRect& GetGridFrame() const { return m_rcGridFrame; }
  // A repaint asked for while a menu was up, made when it ends.
  BOOL IsRedrawPending() const { return m_bRedrawPending; }
  // A menu (or the settings sheet, or a border's drag) ended: the repaint put off meanwhile is made now.
  void EndMenu();
  // Commands 6105 to 6107: the pane's font a size larger, smaller or back to the default, the columns fitted to
  // the new font and the pane laid out again; nothing when the font cannot step.
  void OnFontCommand(UINT id);
  // Command 9157: the chain grids' columns back to their content's widths (the spread grid's widened to theirs).
  void FitColumnWidths();
  // Command 6115: the mode's settings sheet over a copy of the settings; a confirmed change is applied as the
  // menu's choices are, a cancelled sheet changes nothing.
  void EditSettings();

  // ---- The pointer (OptionPaneMouse.cpp) --------------------------------------------------------------------
  // Commands 100 to 300: the contracts of a visible row (both in the chain, the view's own side otherwise) go to
  // the linked panes and into the settings as the detail windows' contracts.
  void SelectRowContract(int code);
  // The row button's tool tip: the contract and its name.
  std::string RowToolTip(int code) const;
  CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }
  int GetHitCode() const { return m_nHitCode; }
  int GetNameHot() const { return m_bNameHot; }
  BOOL IsStrikeHot() const { return m_bHotStrike; }
  BOOL IsArrowHot() const { return m_bHotArrow; }
  BOOL IsArrowDown() const { return m_bDownArrow; }

  // ---- The column-shift buttons (OptionPaneShift.cpp) --------------------------------------------------------
  // 1102 to 1105; null for another id.
  CShiftArrowButton* GetShiftButton(UINT id) const;
  const CBitmap* GetShiftStrip() const;
  // Shows, hides, places and enables the buttons by the grids' shown columns.
  void PlaceShiftButtons();
  // Commands 1102 to 1105: the columns shift one step; FALSE for another id.
  BOOL OnShiftCommand(UINT id);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;

 private:
  // ---- settings (OptionPaneWnd.cpp) ----
  void SyncFromSettings();
  // The strip's width and the line unit, measured in the settings' fonts.
  void MeasureFonts();
  int MeasureLabelWidth(CDC& dc) const;
  // The splitter across the middle of the client area, 2 pixels in from each side.
  void PlaceSplitter();
  // The settings' splitter when one is stored, else the one across the middle.
  void RestoreSplitter();
  // The pane's plain controls (the spread type's radio buttons) take the colours OnCtlColor gives.
  void ApplyControlColours();
  void OnColorsChanged();
  void SetupSelectors();
  void SetupGrids();
  void RepaintAll();
  void OnVScroll(UINT code, int pos);
  LRESULT OnDataNotify(int type, const void* payload);
  // A quote of one symbol (types 3 to 6): 1 when the symbol is a key of the product's or the spots' pool.
  LRESULT OnQuoteNotify(int type, const std::string& symbol);
  // The symbol table, symbol changes, information tables and group notices (types 1, 2, 11, 13 and 14).
  LRESULT OnChainNotify(int type, const void* payload);
  void OnSpotQuote(const std::string& symbol);
  void OnContractQuote(CStockKey* key, const std::string& symbol);
  LRESULT OnKvsNotify(WPARAM kind, const void* notice);
  void OnReload();
  void OnPaneSymbol(const std::string& symbol);
  // The chain of another offered product, from its first page.
  void ShowProduct(const std::string& product);
  // Each offered product with its underlyings (relation 3: the near month futures, then the spot).
  void BuildProductMap();
  // The product an underlying belongs to; empty when none.
  std::string ProductOfUnderlying(const std::string& symbol) const;
  void FillSideSelectors();
  void OnSideSwitch(UINT id);
  void SwitchView();

  // ---- the product (OptionPaneProducts.cpp) ----
  void SyncSymbolGroupInfo();
  void EnsureProductSelector();

  // ---- the reference underlying (OptionPaneReferences.cpp) ----
  void OnReferenceUnderlying();
  // The right edge of the spot's quote line as the summary draws it.
  int SpotLineRight();

  // ---- the spread view (OptionPaneSpread.cpp) ----
  BOOL CreateSpreadControls();
  void FillStrikeGapSelector();
  void FillSpreadPageSelector();
  void UpdateSpreadGridMetrics(CDC& dc);
  void PlaceSpreadControls();
  void ShowSpreadControls(BOOL shown);
  void ResetSpreadState();
  void LoadSpreadRows();
  void SubscribeSpreadRows(BOOL visibleOnly);
  void OnStrikeGap();
  void OnSpreadType(UINT id);
  void OnSpreadPage();
  void DrawSpreadCaption(CDC& dc);

  // ---- the chain and its pages (OptionPaneChain.cpp) ----
  BOOL LoadChainSymbols(std::vector<std::string>& symbols, BOOL full, BOOL rebuild);
  void BuildChain(const std::vector<std::string>& symbols);
  BOOL ReloadChain(BOOL reset, BOOL full, BOOL rebuild, BOOL keepSelectors);
  void FillPageSelectors();
  void FillProductSelector();
  void ShowPage(BOOL fresh, BOOL reposition);
  void PreparePage();
  BOOL BuildPage();
  void AddUnderlyingKeys();
  void SubscribeVisibleRows(BOOL visibleOnly);
  // The quote list of the ids in m_arrVisibleIDs: made at the first call, then updated to them.
  void SubscribeVisibleIds();
  void RenewSpotKeys();
  // Some column shows a value derived from the contract's spot.
  BOOL ShowsSpotFields() const;
  BOOL FeedQuoteBuffers(BOOL visibleOnly, BOOL renew);
  void UpdateArbitrage(BOOL visibleOnly);
  BOOL ComputeArbitrageCell(int row, UINT columnId, int columnIndex, BOOL mark);
  void ComputeDaysLeft();
  std::string ActiveItemText() const;
  void SaveActiveItem();
  void RestoreActiveItem();
  // The shown rows subscribed and their quotes fed again; renew after a page was loaded anew.
  void RefreshVisibleRows(BOOL renew = FALSE);

  // ---- the row order (OptionPaneSort.cpp) ----
  void SortRows();
  void ReloadPage();
  double GetSortValue(CStockKey* key, int row, UINT field) const;
  void ClearSort();

  // ---- columns and layout (OptionPaneLayout.cpp) ----
  void SetGridColumns(const std::vector<UINT>& ids, BOOL autoWidth, BOOL resetScroll);
  void UpdateGridMetrics();
  int HeaderWidth(CDC& dc, UINT id) const;
  int ColumnValueWidth(CDC& dc, UINT id);
  int TitleWidth(CDC& dc, const std::string& text) const;
  // The widest title of the column ids (as the transposed strip lists them) plus a margin.
  int FieldTitlesWidth(CDC& dc, int margin) const;
  void RecalcLayout();
  int CalcVisibleRows();
  BOOL NeedsScrolling() const;
  void UpdateScrollBar(BOOL force);
  // The cycle button and timer 9160 follow m_bCycle while the rows exceed the page; disabled otherwise.
  void UpdateCycleButton();
  void OnCycleButton();
  void StartMarkTimer();
  void StopMarkTimer();
  void StartShiftHoverTimer();
  void StopShiftHoverTimer();
  void UpdateHotShiftButton();
  // The shown rows, [first, end), of the chain grids.
  void ShownRows(int& first, int& end) const;
  // The grid line and column of a data row and a column's position (swapped when turned over).
  void GridCellOf(int dataRow, int position, int& line, int& column) const;
  void InvalidateDataRow(COptGrid* grid, int dataRow);
  void CentreOnMoney();
  void ResetGridAlignment();

  // ---- drawing (OptionPaneDraw.cpp) ----
  // Everything the pane draws itself, in order, each item over the ones before.
  void DrawSequence(CDC& dc);
  void DrawPaneFrames(CDC& dc);
  void DrawStatusTitle(CDC& dc);
  void DrawSpotLine(CDC& dc);
  void DrawUnderlyingLine(CDC& dc);
  void DrawQuoteLine(CDC& dc, const CRect& line, CStockKey* nameKey, CStockKey* quoteKey, BOOL showMarks);
  void DrawHeaderBand(CDC& dc);
  void DrawChainBody(CDC& dc);
  void DrawDaysLine(CDC& dc);
  void DrawSideStrips(CDC& dc);
  void DrawStrikeStrip(CDC& dc);
  void DrawRowArrowButtons(CDC& dc);
  // The cell of visible row i in the strike strip (the put grid's row height in view 3); empty below the strip.
  CRect StripCell(int i) const;
  // The key of the underlying line's symbol (the month futures in the arbitrage layout) and of its quotes.
  CStockKey* UnderlyingNameKey() const;
  CStockKey* UnderlyingQuoteKey() const;
  // The summary lines, the status title and the row buttons placed by the layout pass.
  void PlaceSummaryLines();
  void PlaceStatusTitle();
  // The at-the-money call reports a secondary state, which the status title announces.
  BOOL IsStatusTitleWanted() const;
  void BuildRowArrows();

  // ---- the pointer (OptionPaneMouse.cpp) ----
  // The summary line whose name is under the point (1 the spot's, 2 the underlying's, 0 none); its name's
  // rectangle becomes the line's live rectangle.
  int NameHitTest(CPoint point);
  // The visible row of the strike cell under the point; -1 when none.
  int StrikeAt(CPoint point) const;
  const ArrowButtonInfo* ArrowAt(CPoint point) const;
  BOOL SplitterShown() const;
  // The contract of a row code's line on one side; null for a code off the page or a place without a contract.
  const OptionContract* RowRecord(int code, BOOL call) const;
  void PickStrike(CPoint point);
  // The row code under a point for the row menu: a strike of a single side's view, else a row button; -1 none.
  int RowCodeAt(CPoint point) const;
  // Message 1451: the main frame's menu of a row code's contract, with the item that adds it to a symbol list.
  LRESULT OnRowMenu(int code, CPoint point);
  // Command 6120: the pointed summary name's or row's symbol goes to the add-to-list dialog.
  void AddHitSymbolToList();
  // Message 1452: the contract of a row code opens its linked page.
  LRESULT OnOpenRow(int code);
  void InvalidateStrip(const CRect& rect);
  void DrawSplitterTracker();
  void DragSplitter(int y);
  void OnMouseLeave();
  void SetupRowToolTips();
  BOOL CreateShiftButtons();
  // The children as they show, painted into the picture being printed (OptionPanePrint.cpp).
  void PrintChildren(CDC& dc, const CRect& client);
  // The left and right arrow keys shift the columns while there are more to show that way.
  BOOL OnShiftKey(UINT key);
  // Shrinks the grid area to the grids' part above the splitter and places the detail windows below it.
  BOOL LayoutDetailPanes(CRect& area);
  void PlaceEmbeddedWindows();
  // The chain's font to its boards and its text and digit fonts to the contract table.
  void ApplyDetailFonts();
  // Whether the two boards and the contract window all stand.
  bool HasDetailWindows() const;
  // One side's contract to its board and the contract window; a non-empty one becomes the settings' own.
  void SendContract(bool call, const std::string& symbol);

  CStockKey* SpotKey() const;
  // The position the rows are paged from: the field row on top when transposed, else the page's top row.
  int PagePosition() const;
  void SetPagePosition(int position);
  void ApplyTransposedForm();

  std::string m_strSymbol;
  std::string m_strSpotID;
  std::string m_strUnderlyingID;
  int m_nOptionType = 1;
  int m_bCycle = 1;
  int m_nCycleSec = 10;
  CStockkeyPoolMgr m_keyPool;
  CStockkeyPoolMgr m_spotPool;
  CStockkeyPoolMgr m_quoteKeyPool;
  int m_quoteListId = 0;
  std::vector<std::string> m_arrPoolSymbols;
  COptionChain m_chain;
  int m_nMonthPage = -1;
  int m_nStrikePage = -1;
  std::unique_ptr<ShownPage> m_page;
  int m_nVisibleRows = 0;
  CRect m_rcGridFrame;
  CRect m_rcSummary;
  CRect m_rcHeader;
  CRect m_rcMonthHeader;
  CRect m_rcCallHeader;
  CRect m_rcPutHeader;
  CRect m_rcGrids;
  CRect m_rcStrikes;
  CRect m_rcCallGrid;
  CRect m_rcPutGrid;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CKVTwoStateBtn> m_cycleButton;
  // While the pane's menu is tracked its timers do nothing.
  BOOL m_bMenuUp = FALSE;
  BOOL m_bRedrawPending = FALSE;
  BOOL m_bCycleTimer = FALSE;
  UINT m_nCyclePeriod = 0;
  BOOL m_bMarkTimer = FALSE;
  BOOL m_bShiftHoverTimer = FALSE;
  int m_nHotShiftButton = -1;
  std::unique_ptr<CKVCustomizeComboBox> m_pageSelector;
  std::unique_ptr<CKVCustomizeComboBox> m_productSelector;
  std::unique_ptr<CKVCustomizeComboBox> m_callSideSelector;
  std::unique_ptr<CKVCustomizeComboBox> m_putSideSelector;
  std::vector<std::string> m_arrProducts;
  std::vector<std::pair<std::string, std::vector<std::string>>> m_mapProductUnderlyings;
  int m_nFirstScrollColumn = -1;
  int m_nColumnCount = 0;
  std::unique_ptr<COptGrid> m_callGrid;
  // The windows made by name: the object (kept while its class makes one) and its window.
  struct EmbeddedWnd {
    std::unique_ptr<CObject> object;
    CWnd* wnd = nullptr;
  };
  static constexpr size_t kEmbeddedCall = 0;
  static constexpr size_t kEmbeddedPut = 1;
  static constexpr size_t kEmbeddedContract = 2;
  std::array<EmbeddedWnd, 3> m_embedded;
  void MakeEmbeddedWindows();
  std::unique_ptr<COptGrid> m_putGrid;
  BOOL m_bAutoColumnWidth = TRUE;
  int m_nSortSide = 1;
  int m_nSortOrder = 0;
  int m_nSortColumn = -1;
  std::vector<UINT> m_arrFieldIDs;
  std::vector<UINT> m_arrColumnIDs;
  std::vector<std::string> m_arrColumnTitles;
  std::vector<std::string> m_arrVisibleIDs;
  BOOL m_bPositioned = FALSE;
  std::unique_ptr<CQuoteDataBuf> m_pCallQuoteBuf;
  std::unique_ptr<CQuoteDataBuf> m_pPutQuoteBuf;
  int m_nViewType = 1;
  BOOL m_bShowArbitrage = FALSE;
  BOOL m_bTransposed = FALSE;
  int m_nFieldTop = 0;
  BOOL m_bStrikeAscending = TRUE;
  OptionArbitrageMap m_mapArbitrage;
  std::string m_strMonthFuturesID;
  int m_nLabelWidth = 0;
  int m_nLineHeight = 12;
  // A chain by month shows the days its top row's contract has left over the strip.
  BOOL m_bShowDaysLeft = TRUE;
  CRect m_rcSplitter;
  // The main frame's colour set as the pane last fetched it, and the children's background in its colour 20.
  CColorSet* m_pColorSet = nullptr;
  CBrush m_brBack;
  int m_nDaysLeft = 0;
  BOOL m_bKeysHeld = FALSE;
  // The spread view: its grid, the strike-gap selector, the page selector in the grid's header, the four radio
  // buttons (1106 to 1109), its rows and column items, the type and the first shown row.
  std::unique_ptr<CKVCustomizeComboBox> m_underlyingSelector;
  std::vector<std::string> m_arrUnderlyings;
  CRect m_rcUnderlying;
  std::unique_ptr<COptSpreadQuoteGrid> m_spreadGrid;
  std::unique_ptr<CKVCustomizeComboBox> m_gapSelector;
  std::unique_ptr<CKVCustomizeComboBox> m_spreadPageSelector;
  std::array<std::unique_ptr<CButton>, 4> m_spreadRadios;
  std::vector<SpreadRow> m_vecSpreadRows;
  std::vector<SpreadHeaderItem> m_vecSpreadColumns;
  int m_nSpreadQuoteType = 1;
  int m_nSpreadTop = 0;
  CRect m_rcSpreadGrid;
  CRect m_rcSpreadCaption;
  // The two summary lines, the names' live rectangles (1 the spot's name is pointed, 2 the underlying's) and the
  // status title shown while the at-the-money call is in a secondary state.
  CRect m_rcSpotBar;
  CRect m_rcUnderlyingBar;
  CRect m_rcSpotLink;
  CRect m_rcUnderlyingLink;
  int m_bNameHot = 0;
  CRect m_rcSpreadTitle;
  // The detail windows' places under the grids while the settings show them (empty otherwise).
  CRect m_rcLeftPane;
  CRect m_rcMiddlePane;
  CRect m_rcRightPane;
  std::vector<CRect> m_arrStrikeRects;
  std::vector<ArrowButtonInfo> m_arrCallArrows;
  std::vector<ArrowButtonInfo> m_arrPutArrows;
  // The pointer's state: the strike cell under it and pressed, the row button under it or pressed, the splitter.
  CRect m_rcHotStrike;
  BOOL m_bHotStrike = FALSE;
  CRect m_rcDownStrike;
  BOOL m_bDownStrike = FALSE;
  ArrowButtonInfo m_hotArrow;
  BOOL m_bHotArrow = FALSE;
  BOOL m_bDownArrow = FALSE;
  BOOL m_bSplitDown = FALSE;
  BOOL m_bSplitDrag = FALSE;
  // What the pointer last acted on: 500 a summary name, a row code, -1 nothing.
  int m_nHitCode = -1;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  std::unique_ptr<CBitmap> m_shiftStrip;
  std::array<std::unique_ptr<CShiftArrowButton>, 4> m_shiftButtons;
  int m_nLastVisibleColumn = 0;
};
