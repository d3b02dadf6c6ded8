#pragma once
// CTickSymbolGridWnd: the base of the tick pane's windows that list the symbols the data service relates to the
// pane's symbol (related futures, related instruments, comparison symbols) as a live quote grid. It reads the list
// from one kind of the symbol's database items (the rows whose first text names the list, their last text a
// base-attribute query), subscribes the listed symbols' quotes, keeps the rows current from the data notifications
// (a symbol known by its read id too), fits the columns to the width by dropping them in a fixed order, and lets
// the user move a selection by key, wheel, scroll bar or click that it hands to the linked panes. The windows
// differ only in the parameters below and the hooks they override.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "tick/ScrollSteps.h"
#include "tick/TickChildWnd.h"

class CFieldTextMap;
class CFlatScrollbar;
class CQuoteDataBuf;
class CTickGrid;

// What one symbol list window is made of.
struct TickSymbolGridSpec {
  // The list kind the grid keeps its sort under.
  int kind = 0;
  // The quote field of each column, and the order columns are dropped in when they do not fit (the columns it
  // leaves out always stay).
  std::vector<int> fields;
  std::vector<int> dropOrder;
  // The title of column c is string firstTitle + c.
  UINT firstTitle = 0;
  // The database item kind that names the list, and the first text of its rows that belong to this list.
  int dbItems = 0;
  const char* itemKind = "";
};

class CTickSymbolGridWnd : public CTickChildWnd {
  DECLARE_DYNAMIC(CTickSymbolGridWnd, CTickChildWnd)
  explicit CTickSymbolGridWnd(TickSymbolGridSpec spec);
  ~CTickSymbolGridWnd() override;

  static constexpr UINT kGridId = 5566;
  static constexpr UINT kScrollBarId = 9109;
  static constexpr int kScrollBarWidth = 16;
  // The column timer: every 3 s, the widths checked every third tick.
  static constexpr UINT_PTR kColumnTimer = 1;
  static constexpr UINT kColumnTimerMs = 3000;
  static constexpr int kColumnCheckEvery = 3;
  static constexpr int kFirstTick = 2;
  // What ScrollTarget answers for a code that moves nothing.
  static constexpr int kNoScroll = kNoListScroll;

  // The widths of the columns in a width: each wanted width (0 keeps a column out), widened so that the shown
  // columns fill the width exactly, or columns dropped in the drop order until the rest is narrower than it; when
  // even the columns that always stay are wider, the last of them takes only what the others leave.
  static std::vector<int> FitWidths(std::vector<int> wanted, int width, const std::vector<int>& dropOrder);
  // The first row a scroll bar code asks for (the line and page steps, the thumb's position) with count rows and
  // visible of them in view; below 0 means the top, kNoScroll a code that moves nothing.
  static int ScrollTarget(UINT code, int position, int first, int visible, int count);

  // ---- What the pane and tests read ----
  const TickSymbolGridSpec& GetSpec() const { return m_spec; }
  CTickGrid* GetGrid() const { return m_grid.get(); }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  const std::vector<std::string>& GetList() const { return m_list; }
  int GetTopRow() const { return m_topRow; }
  int GetSelectedRow() const { return m_selRow; }
  const std::vector<int>& GetColumnWidths() const { return m_widths; }
  CQuoteDataBuf* GetQuoteBuffer() const { return m_buffer.get(); }
  CFieldTextMap* GetFieldTextMap() const { return m_textMap.get(); }
  // The handle of the listed symbols' quote subscription, 0 while none.
  int GetQuoteListHandle() const { return m_quoteList; }
  BOOL IsColumnRecheckPending() const { return m_recheck; }
  // The rows a notified id concerns: every row whose symbol's id or read id is the id.
  virtual std::vector<int> FindRows(const std::string& id) const;
  // The room the grid has for its columns: the client width, less the scroll bar's when it shows.
  int AvailableWidth();
  BOOL NeedsScrollBar();

  // ---- The tick window ----
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  void EnableAutoRefresh(BOOL enable) override;

  // Lays the grid and the scroll bar out for a client size.
  virtual void Relayout(int width, int height);
  // The list rebuilt from the owner's database items, the quotes subscribed and the quote buffer made anew.
  void RebuildList();
  void FitColumns();
  // The recorded longest texts measured against the columns: the whole layout redone when they do not fit.
  void CheckColumnWidths();

 protected:
  // ---- What a list window adds ----
  // Whether the list applies to the owner's symbol at all; a window that answers FALSE hides its grid and draws
  // DrawNoList instead.
  virtual BOOL ShowsList() const { return TRUE; }
  virtual void DrawNoList(CDC* /*dc*/, const CRect& /*rect*/) {}
  // The grid's top edge in the client (a tab page's list leaves its first line free).
  virtual int GridTop() const { return 0; }
  // Whether a notification of the type about id asks the owner's database items again.
  virtual BOOL AsksItemsOn(int type, const std::string& id, int concerned) const;
  // The list was read again and its quote buffer made (not called for an empty list).
  virtual void OnListLoaded() {}
  // A row's fields were updated from its key.
  virtual void OnRowUpdated(int /*row*/) {}
  // The grid sorted its rows after a header click.
  virtual void OnHeaderSorted() {}
  // The list is about to be read again, or the window leaves the pane.
  virtual void OnListReset() {}
  // The widest a column may grow (after its title and cells are measured).
  virtual int CapColumnWidth(int /*field*/, int width) { return width; }
  // A login-service notice handed on by the pane (the update kind at its offset); the base repaints and rechecks.
  virtual void OnKvsNotify(int type, const char* buffer);
  // The text a row shows for a field the quote buffer does not fill (FALSE: the buffer's text).
  virtual BOOL GetRowText(int /*row*/, int /*field*/, std::string& /*text*/) const { return FALSE; }

  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDraw(CDC* dc) override;

  // The rows reset and the list read again (request: the listed symbols' quotes asked again first).
  void Refresh(BOOL request);
  CStockkeyPoolMgr& GetPool() { return m_pool; }
  std::string JoinSymbols() const;
  // The selected row follows the grid's selected item to where it is shown now.
  void FollowGridSelection();
  int ColumnCount() const { return static_cast<int>(m_spec.fields.size()); }

 private:
  BOOL AppendBaseAttrSymbols(const std::string& query);
  void SubscribeQuotes();
  void MapReadIDs();
  void RebuildQuoteBuffer();
  void SetupColumns(BOOL titles);
  std::vector<int> MeasureColumnTitles();
  int MeasureColumnData(int field, int titleWidth);
  // The width a row's cell of the field needs (zero: the width of "0" in the digit font).
  int MeasureCell(size_t row, int field, int zero);
  int ZeroWidth();
  // Whether one of the row's cells needs more room than its shown column gives and than the last fit measured.
  BOOL RowOutgrowsColumns(int row);
  void OnVScroll(UINT code, int position);
  void ClampTopRow();
  void SyncGridTop();
  void SetScrollRange(int position);
  void SelectRow(int row);
  int RowHeight();
  int VisibleRows();
  int CharWidth();
  // Hands the selected symbol to the linked panes.
  void PassSelection(BOOL enter);
  void ApplyWidths();

  TickSymbolGridSpec m_spec;
  std::unique_ptr<CTickGrid> m_grid;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::vector<std::string> m_list;
  std::map<std::string, int> m_rowOf;
  CStockkeyPoolMgr m_pool;
  int m_quoteList = 0;
  int m_topRow = 0;
  int m_selRow = 0;
  std::vector<int> m_widths;
  // What each column's title and cells needed at the last fit, before the columns were widened or dropped.
  std::vector<int> m_measured;
  BOOL m_columnsSet = FALSE;
  std::unique_ptr<CQuoteDataBuf> m_buffer;
  int m_tick = kFirstTick;
  BOOL m_recheck = FALSE;
  std::unique_ptr<CFieldTextMap> m_textMap;
};
