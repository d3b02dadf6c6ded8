#pragma once
// CFXTableWnd: the currency cross-rate table of a module page. It reads its symbols from a module map of the
// menu configuration (the number at the start of its document's parameter), keeps one stock key per symbol,
// shows the matrix of cross rates with headers and a title, scrolls it when it does not fit, recomputes only the
// row and column of a symbol that ticked, marks the cells that changed for three seconds, and prints itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/FontSize.h"
#include "controls/FXTableBuf.h"
#include "controls/FXTableLayout.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/core/Time.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Wnd.h"

class CColorSet;
class CDC;

class CFXTableWnd : public CWnd {
  DECLARE_DYNCREATE(CFXTableWnd, CWnd)
  CFXTableWnd();
  ~CFXTableWnd() override;

  static constexpr UINT kVScrollId = 9575;
  static constexpr UINT kHScrollId = 9576;
  static constexpr UINT_PTR kMarkTimer = 9577;
  static constexpr UINT kCornerId = 9578;
  static constexpr UINT kMarkTimerMs = 500;
  static constexpr UINT kStrTitle = 40561;
  static constexpr UINT kStrBaseCurrency = 40562;
  static constexpr UINT kStrPrintedPage = 47021;
  // Colours of the window's colour set.
  static constexpr int kColorBack = 20;
  static constexpr int kColorTitle = 21;
  static constexpr int kColorPrintText = 46;
  static constexpr int kColorGrid = 338;
  static constexpr int kColorHeaderText = 339;
  static constexpr int kColorHeaderBack = 340;
  static constexpr int kColorEvenRow = 342;
  static constexpr int kColorOddRow = 343;
  static constexpr int kColorCellText = 344;
  static constexpr int kColorDiagonal = 345;
  static constexpr int kColorChanged = 346;

  // The module maps of the menu configuration: the symbol ids and direction flags of a map, FALSE without the
  // map. Handed down at start-up; without it every table is empty.
  using MapSource = std::function<BOOL(int mapId, std::vector<std::string>& ids, std::vector<std::string>& flags)>;
  static void SetMapSource(MapSource source);
  // The clock the change marks go by (seconds); the system clock by default.
  void SetClock(std::function<std::int64_t()> now) { m_now = std::move(now); }

  // Prints the table onto a printer or picture DC at its scale, with a page header and footer when pageCount
  // is not 0; print style 1 or 2 centres it. FALSE without a DC or a size.
  BOOL PrintTable(CDC* dc, int printStyle, int page, int pageCount);

  // ---- What the table shows now -----------------------------------------------------------------------------
  const CFXTableBuf& GetBuffer() const { return m_buf; }
  const std::vector<std::string>& GetSymbolIds() const { return m_ids; }
  const std::vector<std::string>& GetSymbolFlags() const { return m_flags; }
  // The header text of matrix index k: the base currency's name for 0, the symbol's name, or its configured id
  // when its key could not be made.
  std::string GetHeaderText(int index) const;
  int GetFirstRow() const { return m_firstRow; }
  int GetFirstColumn() const { return m_firstColumn; }
  int GetColumnWidth() const { return m_columnWidth; }
  int GetRowHeight() const { return m_rowHeight; }
  const CRect& GetTableRect() const { return m_table; }
  int GetFontSize() const { return m_fontSize.GetSize(); }
  // The enabled state of the larger (6105) and smaller (6106) font commands; FALSE for any other command.
  BOOL IsFontCmdEnabled(UINT command, BOOL* enabled) const { return m_fontSize.IsSizeCmdEnabled(command, enabled); }
  // Where matrix cell (row, column) shows (shrunk by 1 on each side), empty when it is scrolled out of view.
  CRect GetCellRect(int row, int column) const;
  CFlatScrollbar& GetScrollBar(BOOL vertical) { return vertical ? m_vScroll : m_hScroll; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  class CCornerBox;

  FXTableGeometry Geometry() const;
  CColorSet* Colors() const;
  int MapIdOfDocument() const;
  void LoadSymbols();
  void BuildBuffer() { m_buf.Build(); }
  void ComputeColumnWidth();
  void RecalcTableRect() { m_table = CFXTableLayout::TableRect(Geometry()); }
  void UpdateScrollBars();
  void RecalcAll();
  void FitFontToSize();
  void ApplyColorStyle();
  void OnDataNotify(int type, const void* payload);
  void OnScroll(BOOL vertical, int code, int position);
  void InvalidateCells(const std::vector<CFXTableBuf::Cell>& cells);
  std::int64_t Now() const;
  // Draws everything that lies in the clip (client coordinates) onto the DC.
  void Draw(CDC& dc, const CRect& clip);
  void DrawHeaders(CDC& dc, const CColorSet& colors, const CRect& clip);
  void DrawCells(CDC& dc, const CColorSet& colors, const CRect& clip);
  void DrawPrintBands(CDC& dc, int page, int pageCount, int horzRes, int vertRes);

  CFXTableBuf m_buf;
  // The symbols' keys, subscribed so that the feed pushes their quotes.
  CStockkeyPoolMgr m_keys;
  std::vector<std::string> m_ids;
  std::vector<std::string> m_flags;
  CFontSize m_fontSize;
  CFontSize m_fitSize;
  int m_columnWidth = 1;
  int m_rowHeight = 1;
  CRect m_table;
  int m_firstRow = 0;
  int m_firstColumn = 0;
  CSize m_lastClient;
  CFlatScrollbar m_vScroll;
  CFlatScrollbar m_hScroll;
  std::unique_ptr<CCornerBox> m_corner;
  std::function<std::int64_t()> m_now;
  bool m_registered = false;
};
