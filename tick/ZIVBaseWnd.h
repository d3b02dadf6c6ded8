#pragma once
// ZIVBaseWnd: the base of the module pages' time-and-sales lists (the cheque-rate module's list, the Hong Kong
// module pages' lists): one symbol's trade ticks, oldest first, under a band of column titles with a flat scroll
// bar at the right. It keeps the tick pane list's numbers into the key's tick arrays and its cell rules
// (CTSCellRules), and makes every step of loading, measuring, laying out and drawing a virtual operation a list
// above it may replace. New ticks while the newest rows show move the rows' pixels up and paint only the rows
// that came in; the list draws straight into the DC it is given.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "platform/ui/DC.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollInfo.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"

class CFlatScrollbar;
class CFont;

class ZIVBaseWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(ZIVBaseWnd, CTickChildWnd)
  ZIVBaseWnd();
  ~ZIVBaseWnd() override;

  // ---- The operations a list above may replace, in slot order ------------------------------------------------
  // The title band: the client rectangle inset by one pixel, the title height high; scrolling leaves the bar's
  // room at the right unless the frame is in bare full screen.
  virtual CRect GetTitleRect(CDC* dc, BOOL scrolling);
  virtual CRect GetScrollBarRect(CDC* dc);
  // TRUE when a measurement changed: the titles are always measured, the visible rows when byRows is set.
  virtual BOOL CalcColumnWidths(BOOL ignored, BOOL byRows);
  virtual CRect GetRowAreaRect(CDC* dc, BOOL scrolling);
  // After the lists took new ticks: scrolls the rows' pixels and paints the rows that came in when the view was
  // at the newest row.
  virtual void OnTicksAdded(BOOL ignored);
  // After a quote update of a symbol whose newest row changes in place.
  virtual void RepaintNewestRow();
  virtual std::string GetColumnTitle(int code);
  // A list entry's tick field as text (display form) and value; 0 without a key.
  virtual int GetTickFieldText(int entry, int code, std::string& text, int option);
  virtual int GetTickFieldValue(int entry, int code);
  // Brings the main, merged and shown lists up to the key's ticks (from scratch with reset).
  virtual void RebuildTickList(BOOL reset);
  virtual void DrawList(CDC* dc, int left, int top, int right, int bottom);
  virtual void DrawTable(CDC* dc, const CRect& clip, CRect titleBand, CRect rowArea, int count, const int* codes,
                         int first, int last);
  virtual void DrawTitles(CDC* dc, const CRect& clip, const CRect& titleBand, int count, const int* codes, int gap);
  virtual void DrawRows(CDC* dc, const CRect& clip, const CRect& rowArea, int count, const int* codes, int first,
                        int last, int gap);
  virtual void DrawTitleCell(CDC* dc, const CRect& cell, int code, int limit);
  // One cell of a shown-list row: dispatched by the column code.
  struct CellArgs {
    CDC* dc = nullptr;
    CFont* digitFont = nullptr;
    CFont* textFont = nullptr;
    CRect cell;
    int row = 0;
    int code = 0;
    int limit = 0;
    int symbolType = 0;
  };
  virtual void DrawCell(const CellArgs& a);
  virtual void DrawTimeCell(const CellArgs& a);
  virtual void DrawBidAskCell(const CellArgs& a);
  virtual void DrawAskCell(const CellArgs& a);
  virtual void DrawPriceCell(const CellArgs& a);
  virtual void DrawVolumeCell(const CellArgs& a);
  virtual void DrawQuantityCell(const CellArgs& a);
  virtual void DrawTextCell(const CellArgs& a);
  virtual BOOL IsTickUpdated(int frequency);
  // The width of each title of the set in use; TRUE when one differs from the current widths.
  virtual BOOL MeasureTitleWidths(CDC* dc, std::vector<int>& widths);
  // The widest text of each column over the visible rows; TRUE when one differs from the current widths.
  virtual BOOL MeasureRowWidths(CDC* dc, std::vector<int>& widths);
  // What measuring the rows in view works from: those rows, the digit and text fonts and the columns.
  struct RowMeasure {
    int first = -1, last = -1;
    CFontRef digits, texts;
    int count = 0;
    const int* codes = nullptr;
  };
  // The widths zeroed, one a column, and the measure set up; FALSE without a DC, settings, a key or a row in view.
  BOOL BeginRowMeasure(CDC* dc, std::vector<int>& widths, RowMeasure& measure);
  virtual int GetVisibleRowCount(CDC* dc);
  virtual int GetColumnGap(const CRect& titleBand, const CRect& rowArea, int count);
  virtual int GetColumnSet(int symbolType);
  virtual BOOL RefreshNoteTicks(CStockKey* key, BOOL wanted);
  virtual BOOL HasTickNotes(const CStockKey* key);

  // ---- The tick-window base --------------------------------------------------------------------------------
  void SyncToTick(int tick) override;
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // ---- What the lists above use --------------------------------------------------------------------------------
  BOOL NeedsScroll(CDC* dc);
  void SetClientSize(int cx, int cy);
  void UpdateScrollBar(int reason);
  // Fills the rectangle with the background and draws the list's part of it.
  void DrawArea(CDC* dc, const CRect& rect);
  // The rows drawn, first to last (both -1 for an empty list, and while the bar has no information).
  void GetVisibleRowRange(BOOL scrolling, int& first, int& last);
  BOOL FitTextToCell(CDC* dc, std::string& text, const CRect& cell, BOOL numeric) const;
  BOOL IsMarkedA(int entry) const { return m_markA.count(entry) != 0 ? TRUE : FALSE; }
  BOOL IsMarkedB(int entry) const { return m_markB.count(entry) != 0 ? TRUE : FALSE; }
  int GetPriceFormatOption(int code, int entry) const;
  int GetVolumeUnit(int code, int entry) const;
  // Whether a visible row has a note suffix, and the widest suffix's width plus half a blank.
  BOOL GetNoteSuffixWidth(CDC* dc, int& width);
  // Appends the entries of merged[from, to) whose time is neither 0 nor missing to the shown list.
  void FilterValidTimeData(int from, int to, const std::vector<int>& merged);
  int GetShownCount() const { return static_cast<int>(m_shown.size()); }

  // ---- State the tests and the lists above read -------------------------------------------------------------
  const std::vector<int>& GetShownList() const { return m_shown; }
  const std::vector<int>& GetMergedList() const { return m_rememberedMerged; }
  int GetLastIndex() const { return m_lastIndex; }
  int GetColumnWidth(int column) const { return m_widths[static_cast<size_t>(column)]; }
  int GetRowHeight() const { return m_rowHeight; }
  int GetTitleHeight() const { return m_titleHeight; }
  const CRect& GetInnerRect() const { return m_inner; }
  const CRect& GetTitleBand() const { return m_titleBand; }
  const CRect& GetRowArea() const { return m_rowArea; }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  // The codes of the set the key's symbol type takes now (none without a key).
  int GetColumnCount();
  const int* GetColumnCodes();
  // The suffix a price of an entry carries: its note name, a mark's text or empty.
  std::string GetNoteSuffix(int entry) const;
  // The text a cell of a shown-list row shows (what the drawer draws, before fitting).
  std::string GetCellText(int row, int code);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnDraw(CDC* dc) override;
  void OnVScroll(UINT code, int position);

  // The scroll bar's width at the client's right edge and the room the bands leave it.
  static constexpr int kZIVBarWidth = 17;
  static constexpr int kZIVBarRoom = 18;
  // The column sets a list above may replace (its own sets and counts, up to kMaxColumns codes each).
  static constexpr int kMaxSets = 8;
  static constexpr int kMaxColumns = 9;
  void SetColumnSetCodes(int set, const std::vector<int>& codes);
  // The widths a list above keeps, one per column position of its largest set.
  std::vector<int> m_widths;
  std::vector<int> m_main;
  std::vector<int> m_rememberedMerged;
  std::vector<int> m_shown;
  std::set<int> m_markA;
  std::set<int> m_markB;
  int m_lastIndex = -1;
  int m_titleHeight = 0;
  int m_rowHeight = 0;

  // A measuring DC when the caller has none.
  struct MeasureDC {
    CDC dc;
    MeasureDC() { dc.CreateCompatibleDC(nullptr); }
  };
  BOOL HasScrollInfo() const { return m_hasScrollInfo ? TRUE : FALSE; }
  void ReadScrollInfo(SCROLLINFO& info) const;
  BOOL IsBareFullScreen() const;
  void ComputeHeights();
  // Moves the bar to its place and shows or hides it, each only when that changes something.
  void PlaceScrollBar(const CRect& place, BOOL show);
  // The height a row takes in the row area: the row height here. Scrolling, painting new rows and the rows
  // that fit all count in it.
  virtual int GetRowPitch() const { return m_rowHeight; }
  // How many gaps a table of count columns spans: one between each two columns here.
  virtual int GetTableGapCount(int count) const { return count - 1; }
  // Remembers the key's trades as taken, so that IsTickUpdated(1) answers for trades that came since.
  void NoteTradesTaken(const CStockKey& key);
  // The row cells' common arguments (the DC, the smaller fonts, the row area's right edge as the limit, the
  // symbol type); FALSE when no row is to be drawn (no mode data or key, an empty range, a clip that misses
  // the row area).
  BOOL PrepareRowCells(CDC* dc, const CRect& clip, const CRect& rowArea, int first, int last, CellArgs& a);
  // A repaint deferred to the pane while it defers, else the whole window's when a column's width moved: TRUE
  // when either happened and nothing is left to paint.
  BOOL DeferredOrWidened();
  // Paints a part of the client area at once.
  void PaintNow(const CRect& rect);
  // The column layout of a row area: each column's left edge.
  int ColumnLeft(const CRect& rowArea, int column, int gap) const;

 private:
  int m_sets[kMaxSets][kMaxColumns] = {};
  int m_setCounts[kMaxSets] = {};
  CRect m_inner;
  CRect m_titleBand;
  CRect m_rowArea;
  int m_limitUp;
  int m_limitDown;
  // The symbol and the store's revision of the trades the main list took.
  std::string m_takenSymbol;
  std::uint64_t m_takenRevision = 0;
  int m_takenCount = 0;
  // The widths of the rows in view as last measured, by shown-list row, and what they were measured under.
  struct MeasuredRow {
    int entry = 0;
    std::vector<int> widths;
  };
  struct RowWidthStamp {
    std::string symbol;
    const void* fonts[2] = {};
    int dcKind = 0;
    int unit = 0;
    int base = 0;
    const int* codes = nullptr;
    int count = 0;
    int notes = 0;
    bool operator==(const RowWidthStamp&) const = default;
  };
  std::map<int, MeasuredRow> m_rowWidthCache;
  RowWidthStamp m_rowWidthStamp;
  // The last rebuild merged notes among the trades.
  bool m_hadInsertions = false;
  bool m_hasScrollInfo = false;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
};
