#pragma once
// CColorListCtrl: a report list whose chosen columns hold colours. Such a cell keeps its colour as six hexadecimal
// digits in its text, shows it as a framed swatch with a drop-down arrow and opens the colour pop-up when the user
// clicks it; the chosen colour is written back into the cell and the parent hears WM_COMMAND with
// kColorListColorChosen (or kColorListPopupCancelled). The quick-trade settings and the colour dialogs build
// their colour lists on it and may replace how a colour is read, written and offered.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Rect.h"

class CMyXTColorPopup;

// Two-tone marks a cell may hold instead of a colour: white and black, red and green, green and red.
constexpr COLORREF kColorMarkWhiteBlack = static_cast<COLORREF>(-1);
constexpr COLORREF kColorMarkRedGreen = static_cast<COLORREF>(-2);
constexpr COLORREF kColorMarkGreenRed = static_cast<COLORREF>(-3);
// The notifications (WM_COMMAND code) the list sends its parent after the pop-up closed.
constexpr WORD kColorListColorChosen = 10028;
constexpr WORD kColorListPopupCancelled = 10029;

class CColorListCtrl : public CListCtrl {
 public:
  // The width of a colour cell's drop-down arrow area (the system's scroll-thumb width).
  static constexpr int kArrowWidth = 16;
  // Room taken off a cell's label at its left and right, and added to the plain row height.
  static constexpr int kCellInset = 4;
  static constexpr int kExtraRowHeight = 4;

  CColorListCtrl();
  ~CColorListCtrl() override;

  using CListCtrl::Create;
  // A report list of owner-drawn fixed rows with single selection, whatever else style asks.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) override;

  // The pop-up's colours (copied) and its default colour. FALSE for no colours; the old palette is gone then.
  BOOL SetPalette(int count, const COLORREF* colors, COLORREF defaultColor);
  // Marks a column of the header as a colour column. FALSE for a column the header does not have.
  BOOL SetColorColumn(int column);
  BOOL IsColorColumn(int column) const;
  // The cell whose pop-up is open; FALSE when none.
  BOOL GetCurCell(int* row, int* column) const;
  // The row drawn highlighted (the last one clicked); -1 when none.
  int GetCurRow() const { return m_curRow; }
  // Forgets the current row and the edited cell.
  void ResetSel();
  // Makes the list ask for its row height again (after a font change).
  void RemeasureItems();
  // The open pop-up, null when none.
  CMyXTColorPopup* GetColorPopup() const { return m_popup.get(); }

  // For a colour column: the cell's text becomes ColorToText of the colour. FALSE for any other column.
  virtual BOOL SetCellColor(int row, int column, COLORREF color);
  // For a colour column with a text: TextToColor of it; TRUE when that is a colour (not kColorMarkWhiteBlack).
  virtual BOOL GetCellColor(int row, int column, COLORREF* color);
  // The pop-up's colours for a cell; FALSE when none are set.
  virtual BOOL GetPalette(int row, int column, int* count, const COLORREF** colors, COLORREF* defaultColor);
  // Opens the pop-up over a colour cell that has a palette; FALSE otherwise.
  virtual BOOL OpenColorPopup(int row, int column);
  // "RRGGBB" in upper-case hexadecimal.
  // "%02X%02X%02X" of the colour's red, green and blue (pure red gives FF0000).
  static std::string HexColorText(COLORREF color);
  virtual std::string ColorToText(COLORREF color);
  // Six hexadecimal digits, either case, as red, green and blue; kColorMarkWhiteBlack for a shorter text. Any
  // other character counts as 0.
  virtual COLORREF TextToColor(const std::string& text);

 protected:
  void DrawItem(LPDRAWITEMSTRUCT draw) override;
  void MeasureItem(LPMEASUREITEMSTRUCT measure) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The swatch of a colour cell inside rect: a 3D frame, the arrow and the colour or two-tone mark.
  void DrawColorCell(CDC& dc, CRect rect, COLORREF color, bool disabled);

 private:
  void TellParent(WORD code);
  void SetCurRow(int row);

  std::vector<bool> m_colorColumns;
  std::vector<COLORREF> m_palette;
  COLORREF m_defaultColor = 0;
  int m_curRow = -1;
  int m_editRow = -1;
  int m_editColumn = -1;
  std::unique_ptr<CMyXTColorPopup> m_popup;
};
