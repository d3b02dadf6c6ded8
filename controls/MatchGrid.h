#pragma once
// CMatchGrid: one grid of the match grids. Its rows show the shared slot table from its own first row on (its
// index times its visible rows), each slot naming a trade of the shared ring; the newest row is marked. Prices
// are coloured against the trade's reference and limits, and the symbol texts under the mouse are links of the
// pane.

#include <string>
#include <vector>

#include "config/FontRef.h"
#include "controls/QuoteDraw.h"

class CMatchGridShowBuffer;
class IMatchGridHost;
struct MatchGridItem;

class CMatchGrid : public CQuoteDraw {
 public:
  static constexpr UINT kTimerId = 9027;
  static constexpr UINT kTimerMs = 600;
  // Colours of the grid's colour set: the background, the text, a rise and a fall, the newest row, even rows.
  static constexpr int kClrBackground = 20;
  static constexpr int kClrText = 21;
  static constexpr int kClrSymbol = 25;
  static constexpr int kClrUnchanged = 27;
  static constexpr int kClrUp = 28;
  static constexpr int kClrDown = 29;
  static constexpr int kClrNewestRow = 35;
  static constexpr int kClrEvenRow = 58;
  // The header: its face, the light and dark edges of each title's frame, the titles.
  static constexpr int kClrHeaderFace = 50;
  static constexpr int kClrHeaderLight = 52;
  static constexpr int kClrHeaderDark = 53;
  static constexpr int kClrHeaderText = 56;

  // The names and the exchange are texts, drawn in the text font; the rest, the symbol id among them, are drawn in
  // the digit font.
  static bool IsTextField(int field);
  // The symbol id, the names and the exchange stand left; the values right.
  static bool IsLeftAligned(int field);
  // The symbol id and the names are links of the pane.
  static bool IsLinkField(int field);

  // What a cell shows: its text, its text colour, the colour-table entry of an opaque block behind it (-1 none)
  // and, for the change, its sign (the triangle's direction).
  struct CellLook {
    std::string text;
    COLORREF colour = 0;
    int back = -1;
    int direction = 0;
  };
  // FALSE for a cell that draws nothing (no record at the row, a field the grid does not show).
  BOOL GetCellLook(int row, int column, CellLook& look);
  // The title a header cell of this width shows: "..." when the cell, a pixel in from each side, is no wider than
  // the text font's "國...".
  std::string FitTitle(CDC& dc, const std::string& title, int cellWidth) const;
  // 0, or -1 when the window cannot be made.
  int Create(CWnd* parent, const CRect& rect, UINT id);
  void SetGridIndex(int index) { m_index = index; }
  int GetGridIndex() const { return m_index; }
  // The shared table and ring; a null pointer is ignored.
  void SetSlotTable(const std::vector<int>* slots) {
    if (slots != nullptr) m_slots = slots;
  }
  void SetShowBuffer(const CMatchGridShowBuffer* ring) {
    if (ring != nullptr) m_ring = ring;
  }
  // The quote field each column shows (the symbol id's 1 and the name's 2 among them).
  void SetColumnFields(const std::vector<int>& fields) { m_fields = fields; }
  // The fonts and the widths of the cut texts, measured here once rather than with each cell.
  void SetupFonts(const CFontRef& text, const CFontRef& digit);
  // Takes the host's time-and-sales fonts; keeps the fonts it has when the host has none.
  void UpdateFonts();
  void SetHost(IMatchGridHost* host) { m_host = host; }
  // The time-and-sales setting that draws a triangle before a change.
  void SetShowUpDownSymbol(bool shown) { m_showUpDownSymbol = shown; }
  // The link cell under the mouse (-1 and -1 when none).
  int GetHoverRow() const { return m_hoverRow; }
  int GetHoverColumn() const { return m_hoverColumn; }
  // The full symbol id of the link text at a client point; FALSE off a link text.
  BOOL LinkHitTest(CPoint point, std::string& symbol, int& row, int& column, CRect& cell);
  void ClearColumns() { RemoveAllColumns(); }
  void SetColumnWidths(const std::vector<int>& widths);
  void SetColumnWidthIfExists(int column, int width);
  // The newest row: marking one unmarks the row marked before; both are repainted.
  void MarkNewestRow(int row);
  void UnmarkRow();
  // Repaints the rows from this one down to the last visible one, in one piece.
  void InvalidateRowsFrom(int row);
  int GetMarkedRow() const { return m_marked; }
  // The visible rows the grid had at its last resize; 0 before the first.
  int GetSizedRowCount() const { return m_sizedRows; }
  // The slot a row shows: -1 beyond the table.
  int SlotOfRow(int row);
  // The text a cell of a field shows at this width: a cell no wider than the shortest cut text of its kind (the
  // digit font's "國8..." for the texts, "8..." for the values) shows only "..." for a text wider than that cut;
  // a change cell shows "..." whenever it is narrower than the cut (its triangle needs the room). Any other text
  // is drawn as it is, shortened with an ellipsis where it does not fit.
  std::string FitCellText(CDC& dc, int field, const std::string& text, int cellWidth) const;

 protected:
  int GetFontHeight() override;
  void DrawBackground(CDC& dc, const CRect& rect) override;
  void DrawRow(int row, const CRect& rect, CDC& dc) override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  COLORREF Colour(int index, COLORREF fallback) const;
  // The record a row shows and its ring position; null without one.
  const MatchGridItem* RecordOfRow(int row, int& position);
  BOOL LookOfField(const MatchGridItem& record, int position, int field, CellLook& look) const;
  // The colour of a price against the trade's reference and limits, and the block behind a limit price.
  void PriceLook(const MatchGridItem& record, int value, CellLook& look) const;
  // A quantity remade in the symbol's own units; coloured against the comparison or by the trade's side.
  void QuantityLook(const MatchGridItem& record, int field, int value, CellLook& look) const;
  // Draws the change's triangle before its text and starts the text's box at the triangle's right edge; nothing
  // when the triangle would cross the cell's right edge.
  void DrawChangeTriangle(CDC& dc, const CellLook& look, CRect& box) const;
  void InvalidateCell(int row, int column);
  void ClearHover();
  void OnContextMenu(CPoint screen);

  int m_index = 0;
  const std::vector<int>* m_slots = nullptr;
  const CMatchGridShowBuffer* m_ring = nullptr;
  std::vector<int> m_fields;
  CFontRef m_textFont;
  CFontRef m_digitFont;
  // The digit font's "8", and its cuts of a value ("8...") and of a text ("國8...").
  int m_digitWidth = 0;
  // The height of "國" in the text font (0 before fonts are set up).
  int m_textHeight = 0;
  int m_valueCut = 0;
  int m_textCut = 0;
  int m_marked = -1;
  int m_sizedRows = 0;
  IMatchGridHost* m_host = nullptr;
  bool m_showUpDownSymbol = true;
  int m_hoverRow = -1;
  int m_hoverColumn = -1;
};
