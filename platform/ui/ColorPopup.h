#pragma once
// CColorPopup: the colour choice a colour button opens: a borderless window below the button with a row for the
// button's default colour and a grid of up to 64 colours. A click on a cell, or Enter on the marked cell, chooses
// it and closes the window; Esc or a click elsewhere closes it without a choice, which a cancel handler hears.
// The arrow keys move the mark.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;

class CColorPopup : public CWnd {
 public:
  static constexpr int kMaxColors = 64;
  static constexpr int kColumns = 8;
  // A colour cell's side, the space between cells and the margin inside the window's edge, in pixels.
  static constexpr int kCell = 18;
  static constexpr int kGap = 2;
  static constexpr int kMargin = 4;
  // The default colour's row above the grid.
  static constexpr int kDefaultRowHeight = 22;
  // CellFromPoint's answers besides a grid index.
  static constexpr int kNoCell = -1;
  static constexpr int kDefaultCell = -2;

  using ChooseHandler = std::function<void(COLORREF color)>;
  using CancelHandler = std::function<void()>;

  CColorPopup();
  ~CColorPopup() override;

  // Shows the pop-up with its top-left corner at the bottom-left of below (screen coordinates), the current
  // colour's cell marked. Colours past the 64th are left out. The handler hears the chosen colour (the default
  // colour for the default row) before the window hides.
  BOOL Create(const CRect& below, CWnd* parent, const std::vector<COLORREF>& colors, COLORREF current,
              COLORREF defaultColor, const std::string& defaultText, ChooseHandler handler);
  using CWnd::Create;
  // Heard when the pop-up closes without a choice (Esc, a click elsewhere); set before Create.
  void SetCancelHandler(CancelHandler handler) { m_cancel = std::move(handler); }

  int GetCellCount() const { return static_cast<int>(m_colors.size()); }
  COLORREF GetCellColor(int index) const;
  // The cell at a point of the client area: a grid index, kDefaultCell or kNoCell.
  int CellFromPoint(CPoint point) const;
  // The rectangle of a grid cell or of the default row; empty for any other index.
  CRect GetCellRect(int index) const;
  // The marked cell (the current colour's, moved by the keys); kNoCell when no cell holds the current colour.
  int GetMarked() const { return m_marked; }
  // The window's client size for that many colours.
  static CSize SizeFor(int colors);
  // Paints the whole pop-up into a DC whose origin is the window's top-left corner.
  void DrawPopup(CDC& dc);

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

 private:
  void Choose(int cell);
  void Mark(int cell);
  // The window closed: without a choice the cancel handler hears it, once.
  void Closed();

  std::vector<COLORREF> m_colors;
  COLORREF m_default = 0;
  std::string m_defaultText;
  int m_marked = kNoCell;
  ChooseHandler m_handler;
  CancelHandler m_cancel;
  bool m_open = false;
};
