#pragma once
// CBidAskQuoteTable: the bid/ask pane's table, the lower part of its split window. One line per record of the
// pane's rows: the time, the bid, ask and traded volumes, their trend text, the three counts and theirs, the
// three volumes per order and theirs; a fixed totals line of the newest record at the bottom. The table follows
// the newest record until the user scrolls away from it. It reads the rows, key and settings through the pane
// (IBidAskPaneHost).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pages/modules/ChildPaneSplitWnd.h"
#include "platform/ui/Rect.h"
#include "tick/bidask/BidAskConstants.h"

class CDC;
class CFlatScrollbar;
class IBidAskPaneHost;

class CBidAskQuoteTable : public CChildPaneSplitWnd {
  DECLARE_DYNCREATE(CBidAskQuoteTable, CChildPaneSplitWnd)
  CBidAskQuoteTable();
  ~CBidAskQuoteTable() override;

  // ---- Cell texts, without a window ----------------------------------------------------------------------------
  // A quantity's text: "--" when missing; else value / divisor with "%.2f", or whole with "%.0f" (a market of
  // counts); a negative zero shows as zero.
  static std::string QuantityText(int value, double divisor, bool whole);
  // The trend string id for three values by how they stand (signed comparison).
  static int TrendStringId(double a, double b, double c);
  // The colour-set index of each character of a trend text, walked by characters: the marks of the first, second
  // and third value take their line's colour, the separators the text colour.
  static std::vector<std::pair<std::string, int>> TrendGlyphs(const std::string& text);

  // ---- What the pane and the split window call -----------------------------------------------------------------
  void RefreshAll();
  // After a quote or tick notification: the whole client, the newest record followed when it was shown.
  CRect GetUpdateRect();
  void ScrollToNewest();
  void RelayoutScroll();
  void ApplyColors();
  void RebuildKinds();
  // Paints into another context (printing, pictures); the scroll bar drawn at scale times its place.
  void DrawTo(CDC* dc, int scale);

  // ---- State for the pane and tests ----------------------------------------------------------------------------
  int GetLastShown() const { return m_lastShown; }
  int GetVisibleLines() const { return m_visibleLines; }
  // The rectangle of a column in the last paint; empty for a column hidden then.
  CRect GetColumnRect(int column) const;
  // The text of a cell of a table line (0 the top line) as the last paint drew it; empty outside.
  std::string GetLineText(int line, int column) const;
  std::string GetTotalsText(int column) const;
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  // The pane's split window owns the table and deletes it: the window's end deletes nothing here.
  void PostNcDestroy() override {}

 private:
  using LineTexts = std::array<std::string, bidask::kTableColumns>;
  IBidAskPaneHost* Host() const;
  // The divisor of the quantities and whether they show whole.
  double Divisor() const;
  bool ShowsWhole() const;
  // The texts of a record's line: per-record changes when differencing, else the cells as they stand.
  LineTexts RecordTexts(int record, bool difference) const;
  void UpdateSizes(CDC* dc);
  void LayoutScroll();
  void LayoutColumns(CDC* dc, const std::vector<LineTexts>& lines);
  void OnVScroll(UINT code, int position);
  void SetLastShown(int record);
  void Paint(CDC* dc);
  void DrawHeader(CDC* dc);
  void DrawCell(CDC* dc, const std::string& text, int column, const CRect& line);
  void DrawTrend(CDC* dc, const std::string& text, const CRect& cell);

  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::array<CRect, bidask::kTableColumns> m_columns{};
  std::array<bool, bidask::kTableColumns> m_shown{};
  std::array<int, bidask::kTableColumns> m_widths{};
  std::vector<int> m_kinds{bidask::kSeriesTypeWhole};
  int m_lastShown = 0;
  int m_lastRowCount = 0;
  int m_visibleLines = 0;
  int m_lineHeight = 0;
  int m_headerHeight = 0;
  bool m_barShown = false;
  std::vector<LineTexts> m_drawnLines;
  LineTexts m_drawnTotals{};
};
