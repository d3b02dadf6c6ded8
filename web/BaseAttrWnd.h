#pragma once
// CBaseAttrWnd: the one-line quote strip above a symbol's page: a caption, the symbol's name and five label and
// value pairs of its quote (last, change, change ratio, last volume, day volume), laid out left to right. The
// window that holds it says which key it shows, the caption and the fonts, through the four operations below.

#include <array>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CFont;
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
    int fontKind = 0;  // 0 text, 1 digits
    CFont* font = nullptr;  // the font the layout measured in (the DC's own when null), not owned
  };
  using Cells = std::array<Cell, kCellCount>;

  BOOL Create(CWnd* parent, UINT id, const CRect& rect);

  // ---- what a holder changes, in this order ----
  // Places the cells from the left, kCellGap apart, each as wide as its text; the base measures in the DC's font.
  virtual void LayoutCells(CDC* dc, Cells& cells);
  // The first cell's text; the base has none.
  virtual std::string GetCaption() { return std::string(); }
  // The key whose quote the strip shows (not owned); the base has none.
  virtual CStockKey* GetStockKey() { return nullptr; }
  // Where the caption is drawn; the base leaves it to the layout.
  virtual CRect GetCaptionRect(CDC* /*dc*/) { return CRect(); }

  // The cells' texts and colours from the key (labels from the string table); empty values without a key.
  Cells FillCells();
  // The texts last drawn, for what reads the strip.
  const Cells& GetCells() const { return m_cells; }

  static constexpr int kCellGap = 10;

 protected:
  void OnPaint(CDC& dc) override;

 private:
  Cells m_cells;
};
