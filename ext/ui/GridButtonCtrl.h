#pragma once
// CGridButtonCtrl: a grid of button cells over an owner-drawn list without a header: each cell holds a text
// (one or more lines) and a marked flag, cells fill the rows left to right, and a click on a cell tells the
// parent WM_GRIDBUTTON_NOTIFY with the event in the low word of wParam and the cell's index in the high word
// (kGridEventClick). A derived grid
// draws its cells itself by overriding DrawCell; the default draws the framed cell and its centred text.

#include <string>
#include <vector>

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Rect.h"

class CDC;

constexpr UINT WM_GRIDBUTTON_NOTIFY = WM_USER + 312;
constexpr WORD kGridEventClick = 0;
// The grid's font changed: the parent lays the cells out again.
constexpr WORD kGridEventFontChanged = 4;

class CGridButtonCtrl : public CListCtrl {
 public:
  CGridButtonCtrl();
  ~CGridButtonCtrl() override;

  using CListCtrl::Create;
  // An owner-drawn report list without a header, whatever else style asks.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) override;

  // Lays the grid out: as many columns of at least cellWidth pixels as the client width holds (one at least);
  // a flat grid draws no raised look. The cells stay empty until SetGridInfo.
  BOOL Init(int flat, int cellWidth);
  // Takes every cell, row and column away.
  void Term();
  // The cell of that index (rows are added as needed): its text, its data and its marked flag.
  BOOL SetGridInfo(int index, const std::string& text, DWORD_PTR data, int marked);
  BOOL IsValidGrid(int index) const;
  std::string GetGridText(int index) const;
  DWORD_PTR GetGridData(int index) const;
  int GetColumnCountOfGrid() const { return m_columns; }
  // Rows as high as the text's line height times the ratio, plus 1; 0 gives the list's own height.
  void SetHeiRatio(float ratio);
  float GetHeiRatio() const { return m_heightRatio; }
  // The number of lines of a text (its line feeds plus one; 0 for an empty text).
  static int GetStringLineCount(const std::string& text);
  // The user's click on a cell, by the same path as the mouse.
  BOOL ClickCellAsUser(int index);

  // What the cells look like (set by the owner before the cells are drawn).
  COLORREF m_textColor = RGB(0, 0, 255);
  COLORREF m_markedTextColor = RGB(0, 0, 0);
  COLORREF m_backColor = RGB(255, 255, 255);
  float m_fontScale = 1.0f;
  UINT m_textFormat = 0;
  BOOL m_frame = TRUE;

 protected:
  // Draws one cell into cell (client coordinates); nothing for an index without a cell.
  virtual void DrawCell(int row, int column, const CRect& cell, CDC& dc);
  void DrawItem(LPDRAWITEMSTRUCT draw) override;
  void MeasureItem(LPMEASUREITEMSTRUCT measure) override;
  void OnLButtonDown(UINT flags, CPoint point) override;

  bool IsFlat() const { return m_flat; }
  bool IsMarked(int index) const;
  // The text's height in the grid's font, which the rows are measured by.
  int LineHeight() const;
  void NotifyParentOf(WORD event, int index);

 private:
  struct Cell {
    std::string text;
    DWORD_PTR data = 0;
    bool marked = false;
    bool set = false;
  };
  std::vector<Cell> m_cells;
  int m_columns = 0;
  bool m_flat = true;
  float m_heightRatio = 0;
};
