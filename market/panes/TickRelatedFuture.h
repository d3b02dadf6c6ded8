#pragma once
// CTickRelatedFuture: the tick pane's related-futures list (kind 49). For the pane's symbol it lists the futures the
// data service relates to it (database item 50 names them as a base-attribute query), one row per future with
// twelve live quote columns that drop out in a fixed order when the window is narrow, keeps the rows current from
// the data notifications (a future known by its read id too), lets the user move a selection by key, wheel, scroll
// bar or click and hands the selected future to the linked panes. A symbol without related futures (attribute 21
// without "V1") shows a notice instead of the grid.

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "tick/ScrollSteps.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"

class CFieldTextMap;
class CFlatScrollbar;
class CQuoteDataBuf;
class CTickGrid;

class CTickRelatedFuture : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickRelatedFuture, CTickChildWnd)
  CTickRelatedFuture();
  ~CTickRelatedFuture() override;

  static constexpr int kKind = kTickKindRelatedFuture;
  static constexpr UINT kGridId = 5566;
  static constexpr UINT kScrollBarId = 9109;
  static constexpr int kColumns = 12;
  static constexpr int kScrollBarWidth = 16;
  // The database item and the extended attribute that name a symbol's related futures.
  static constexpr int kRelatedItems = 50;
  static constexpr int kRelatedAttr = kExtAttrRelatedFutures;
  // The column timer: every 3 s, the widths checked every third tick.
  static constexpr UINT_PTR kColumnTimer = 1;
  static constexpr UINT kColumnTimerMs = 3000;
  static constexpr int kColumnCheckEvery = 3;
  static constexpr int kFirstTick = 2;
  // What ScrollTarget answers for a code that moves nothing.
  static constexpr int kNoScroll = kNoListScroll;

  // The quote field of each column, and the order the columns are dropped in when they do not fit (column 1, the
  // name, stays).
  static const int kColumnFields[kColumns];
  static const int kDropOrder[kColumns - 1];

  // The widths of the columns in a width: each wanted width (0 keeps a column out), widened so that the shown
  // columns fill the width exactly, or columns dropped in the drop order until the rest is narrower than it.
  static std::vector<int> FitWidths(std::vector<int> wanted, int width);
  // The first row a scroll bar code asks for (the line and page steps, the thumb's position) with count rows and
  // visible of them in view; below 0 means the top, kNoScroll a code that moves nothing.
  static int ScrollTarget(UINT code, int position, int first, int visible, int count);

  // ---- What the pane and tests read ----
  CTickGrid* GetGrid() const { return m_grid.get(); }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  const std::vector<std::string>& GetList() const { return m_list; }
  int GetTopRow() const { return m_topRow; }
  int GetSelectedRow() const { return m_selRow; }
  const std::vector<int>& GetColumnWidths() const { return m_widths; }
  CQuoteDataBuf* GetQuoteBuffer() const { return m_buffer.get(); }
  CFieldTextMap* GetFieldTextMap() const { return m_textMap.get(); }
  BOOL IsColumnRecheckPending() const { return m_recheck; }
  // Whether the owner's symbol has related futures: "V1" of its attribute 21.
  BOOL HasRelatedFutures() const;
  // The rows a notified id concerns: every row whose future's id or read id is the id.
  std::vector<int> FindRows(const std::string& id) const;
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
  // The list rebuilt from the owner's data of kind 50, the quotes subscribed and the quote buffer made anew.
  void RebuildList();
  void FitColumns();
  // The recorded longest texts measured against the columns: the whole layout redone when they do not fit.
  void CheckColumnWidths();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDraw(CDC* dc) override;

 private:
  BOOL AppendBaseAttrSymbols(const std::string& query);
  void SubscribeQuotes();
  void MapReadIDs();
  void RebuildQuoteBuffer();
  std::string JoinSymbols() const;
  void Refresh(BOOL request);
  void SetupColumns(BOOL titles);
  std::vector<int> MeasureColumnTitles();
  int MeasureColumnData(int column, int field, int titleWidth);
  void OnVScroll(UINT code, int position);
  void OnKvsNotify(int type, const char* buffer);
  void DrawNoDataNotice(CDC* dc, const CRect& rect);
  void ClampTopRow();
  void SyncGridTop();
  void SetScrollRange(int position);
  void SelectRow(int row);
  int RowHeight();
  int VisibleRows();
  int CharWidth();
  // Hands the selected future to the linked panes.
  void PassSelection(BOOL enter);
  void ApplyWidths();

  std::unique_ptr<CTickGrid> m_grid;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::vector<std::string> m_list;
  std::map<std::string, int> m_rowOf;
  CStockkeyPoolMgr m_pool;
  int m_quoteList = 0;
  int m_topRow = 0;
  int m_selRow = 0;
  std::vector<int> m_widths;
  BOOL m_columnsSet = FALSE;
  std::unique_ptr<CQuoteDataBuf> m_buffer;
  int m_tick = kFirstTick;
  BOOL m_recheck = FALSE;
  std::unique_ptr<CFieldTextMap> m_textMap;
};
