#pragma once
// CArrowButton: a column-scroll button of a pane's grid header (control 8068 points left, 8069 right). It draws
// its own arrow in the colours of a colour set: enabled, the arrow in the header text colour inside a raised 3-D
// border (sunken while pressed); disabled, a greyed arrow and no border. A click
// of an enabled button tells the parent with WM_COMMAND (BN_CLICKED, the button's id) and gives the focus back
// to the parent. The panes' buttons derive from it and only say where their colour set comes from.

#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CColorSet;
class CDC;

// The ids of the two buttons.
constexpr UINT kArrowButtonLeftId = 8068;
constexpr UINT kArrowButtonRightId = 8069;

class CArrowButton : public CWnd {
  DECLARE_DYNCREATE(CArrowButton, CWnd)
  CArrowButton() = default;

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // A button that points where it is told (0 up, 1 down, 2 left, 3 right) draws a plain face with a black
  // triangle, as the help panel's arrow does; kArrowByControlId (the default) keeps the header buttons' look.
  static constexpr int kArrowByControlId = -1;
  void SetDirection(int direction);
  int GetDirection() const { return m_direction; }
  // The triangle of a direction for a button's rectangle: inside the rectangle shrunk by 2, a box as wide as
  // that (as high, for a wide button) and (side + 15) / 2 to each side of the middle. FALSE for an empty box.
  static BOOL ArrowTriangle(const CRect& item, int direction, CPoint out[3]);
  // The arrow points right for control 8069, left otherwise, unless a header button of another id is told which
  // way it points.
  BOOL PointsRight() const;
  void SetPointsRight(BOOL right) { m_pointsRight = right ? 1 : 0; }
  BOOL IsPressed() const { return m_bPressed; }
  // Draws the button into a printer or picture DC at (dx, dy), every pixel scale times larger; FALSE without a
  // DC, for a scale below 1, or when the button has no size.
  BOOL Printing(CDC* dc, int scale, int dx, int dy);

 protected:
  // The colour set the button draws with; null draws in fixed colours (white on black).
  virtual CColorSet* ArrowColorSet() { return nullptr; }
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  void Draw(CDC* dc, int scale, CPoint offset);
  void DrawPointing(CDC* dc);
  BOOL m_bPressed = FALSE;
  int m_direction = kArrowByControlId;
  int m_pointsRight = -1;  // -1: by the control id
};
