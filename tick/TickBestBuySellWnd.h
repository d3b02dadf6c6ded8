#pragma once
// CTickBestBuySellWnd: the board of the best bid and ask levels of the pane's symbol: a header row with the two
// sides' totals and one row per level, the bid side on the left and the ask side on the right, each with its
// volume, a volume bar when there is room and its price. A double click on a value hands its price to the order
// pane. The quick-trade ladders derive from it: the virtual slots below and the measuring, fitting and drawing
// operations after them are their interface, kept public and in this order.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "platform/ui/Rect.h"
#include "tick/TickChildWnd.h"

class CDC;
class CStockKey;

class CTickBestBuySellWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickBestBuySellWnd, CTickChildWnd)
  CTickBestBuySellWnd();
  ~CTickBestBuySellWnd() override;

  // ---- Virtual slots, in their order -----------------------------------------------------------------------
  // Raises the four measured widths to fit the header and best-level texts.
  virtual void MeasureFieldWidths(CDC* dc);
  // Raises the price columns to the widest level price and sets both bar columns.
  virtual void MeasureBarWidths(CDC* dc);
  // Narrows the bars a pixel a side until the six columns fit the width (or drops them); sets the gap; 0.
  virtual int FitBarsToWidth(int left, int top, int right, int bottom, int& gap);
  virtual void DrawBoard(CDC* dc, const CRect& rect, const CRect& clip);
  virtual void DrawStockBoard(CDC* dc, const CRect& rect, const CRect& clip, CStockKey* key);
  virtual void DrawDepthBoard(CDC* dc, const CRect& rect, const CRect& clip, CStockKey* key);
  virtual void DrawTitleCell(CDC* dc, CRect cell, const CRect& area, int titleId, int mode, UINT alignment,
                             BOOL status);
  virtual void DrawFieldCell(CDC* dc, CRect cell, const CRect& area, int field, int mode);
  // Kind 1 for symbol types 1, 6 and 9, kind 2 for type 16, 0 otherwise; FALSE without a key.
  virtual BOOL GetBoardKind(const CStockKey* key, int& kind);
  virtual std::string GetTitleText(int titleId);
  // The field's value and its display text.
  virtual int GetFieldText(int field, std::string& text);

  // ---- Operations the ladders call -------------------------------------------------------------------------
  void ResetMeasuredWidths();
  void ResetColumnWidths();
  void MeasurePriceWidths(CDC* dc);
  void MeasureAndCopyWidths(CDC* dc);
  int GetMaxLevelVolume();
  // Fits the four columns without bars into the width; 0.
  int FitColumnsToWidth(int left, int top, int right, int bottom, int& gap);
  int GetTickFrequency() const;
  static BOOL IsSupportedSymbol(const CStockKey* key);
  void OnSize(UINT type, int cx, int cy) override;

  // Measured widths: bid volume, bid price, ask price, ask volume. Column widths: bid volume, bid bar, bid
  // price, ask price, ask bar, ask volume.
  int m_measured[4] = {};
  int m_columns[6] = {};

  // ---- The tick-window base --------------------------------------------------------------------------------
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  int OnToolMouse(UINT message, WPARAM wParam, LPARAM lParam) override;

  // ---- What a cell shows (the drawing and the tests read it) -----------------------------------------------
  struct CellLook {
    std::string text;
    int textColor = 0;
    int backColor = 0;
    // A limit price of mode 2 stands at the right edge of its cell, drawn from the left.
    BOOL atRight = FALSE;
  };
  // Derived boards give their own fields their own looks.
  virtual CellLook GetFieldLook(int field, int mode);
  // The cells a double click or the cursor can pick, as the last paint drew them.
  const std::vector<std::pair<CRect, int>>& GetClickableCells() const { return m_clickable; }
  // The field of the clickable cell under a point; 0 when none.
  int HitTestField(CPoint point) const;
  // Whether the last board drawn had bars, and how many level rows it drew.
  BOOL DrewWithBars() const { return m_drewWithBars ? TRUE : FALSE; }
  int GetDrawnLevels() const { return m_drawnLevels; }
  // Paints the board at once (pictures and measurements); the clickable cells follow.
  void PaintBoard(CDC* dc);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDraw(CDC* dc) override;
  // Appends the quote fields the board shows, whose change repaints it (a deeper board shows more).
  virtual void CollectShownQuote(const CStockKey* key, std::vector<int>& quote);
  void DrawWithBars(CDC* dc, const CRect& rect, int gap, int rows);
  void DrawWithoutBars(CDC* dc, const CRect& rect, int gap, int rows);
  // The header's totals and titles, and a level's volumes and prices, in the four cells of bid volume, bid price,
  // ask price and ask volume (the volumes inset by pad).
  void DrawHeaderCells(CDC* dc, const CRect& rect, const std::array<CRect, 4>& cells);
  void DrawLevelCells(CDC* dc, const CRect& rect, int level, int pad, const std::array<CRect, 4>& cells);
  // The board's row height; its widths of ")" (pad) and "0" (the extra of status '1' and '2').
  int RowHeight(CDC* dc) const;
  int Pad(CDC* dc) const;
  int Extra(CDC* dc) const;
  int DigitWidth(CDC* dc, const std::string& text) const;
  int FaceWidth(CDC* dc, const std::string& text) const;
  // Draws the rows of a board: the header through drawHeader, level k through drawLevel.
  template <typename Header, typename Level>
  void DrawRows(CDC* dc, const CRect& rect, int rows, Header drawHeader, Level drawLevel);
  BOOL SendPrice(CPoint point, BOOL checkOnly);
  // A board that keeps its picture, and so draws only some of its cells, names all the cells it shows itself.
  void SetClickableCells(std::vector<std::pair<CRect, int>> cells) { m_clickable = std::move(cells); }

 private:
  std::vector<std::pair<CRect, int>> m_clickable;
  int m_limitUp;
  int m_limitDown;
  // What the board last saw of the quote and the ticks, to tell a change.
  std::vector<int> m_seenQuote;
  int m_seenTicks = -1;
  int m_seenTrades = -1;
  bool m_drewWithBars = false;
  int m_drawnLevels = 0;
};
