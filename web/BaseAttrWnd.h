#pragma once
// CBaseAttrWnd: the one-line quote strip above a symbol's page: the symbol as a link-like cell, the symbol's name
// and five label and value pairs of its quote (last, change, change ratio, last volume, day volume), laid out left
// to right. A click on the symbol cell puts the symbol into the frame's symbol box, a right click opens the symbol
// menu with an item that adds the symbol to a list. The window that holds it says which key it shows, the caption
// and the fonts, through the four operations below; the base reads them of the basic-attribute view.

#include <array>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CBaseAttrViewWnd;
class CDC;
class CFont;
class IPaneMainFrame;
class CStockKey;

class CBaseAttrWnd : public CWnd {
 public:
  // Caption, name, then label and value in turn.
  static constexpr int kCellCount = 12;
  // The quote field of each value cell; the first two cells and the labels have none.
  static const std::array<int, kCellCount>& CellFields();

  struct Cell {
    std::string text;
    CRect rect;
    COLORREF color = 0;
    COLORREF back = 0;  // the cell's background (the strip's, or a limit price's)
    int fontKind = 0;  // 0 text, 1 digits
    CFont* font = nullptr;  // the font the layout measured in (the DC's own when null), not owned
  };
  using Cells = std::array<Cell, kCellCount>;

  BOOL Create(CWnd* parent, UINT id, const CRect& rect);

  // ---- what a holder changes, in this order ----
  // Places the cells from the left: the caption where GetCaptionRect says, the name 3 pixels after it, the rest
  // kCellGap apart, each as wide as its text in the view's text font (the DC's font outside a view).
  virtual void LayoutCells(CDC* dc, Cells& cells);
  // The first cell's text: the display name of the key's symbol (of an empty id without a key).
  virtual std::string GetCaption();
  // The key whose quote the strip shows (not owned): the basic-attribute view's.
  virtual CStockKey* GetStockKey();
  // Where the caption is drawn: from 3, 3, as wide as the caption and as high as "國" in the text font.
  virtual CRect GetCaptionRect(CDC* dc);

  // The cells' texts and colours from the key (labels from the string table); empty values without a key.
  Cells FillCells();
  // The texts last drawn, for what reads the strip.
  const Cells& GetCells() const { return m_cells; }
  // The label of a cell: string 42060 plus half its number.
  static std::string GetLabelText(int item);
  // Draws the strip (background, and the cells with a key) into a DC.
  void DrawItems(CDC* dc);
  // The strip as it shows, drawn into a DC over the client rectangle (printing, pictures); the scale is the
  // caller's mapping.
  void PrintTo(CDC* dc, int scale);
  // Command 6118 (ID_PANE_ADD_TO_LIST): the symbol-list dialog for the shown symbol, the view's list marked.
  void OnAddToList();
  BOOL IsHover() const { return m_bHover; }

  static constexpr int kCellGap = 10;
  static constexpr int kCaptionMargin = 3;

 protected:
  void OnPaint(CDC& dc) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The right click at a screen point: the symbol menu when it lies in the symbol cell.
  void OnContextMenu(CPoint screen);

  CBaseAttrViewWnd* View() const;
  IPaneMainFrame* OwnerFrame() const;
  // The symbol cell measured with a client DC.
  CRect SymbolCellRect();
  void InvalidateSymbolCell();

 private:
  Cells m_cells;
  BOOL m_bHover = FALSE;
};
