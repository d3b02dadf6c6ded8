#pragma once
// CQuoteArrowButton: one of the quote pane's two column-scroll buttons (control 8068 points left, 8069 right).
// It draws its own arrow in the colours of the parent's colour set: enabled, the arrow in the header text colour
// inside a raised 3-D border (sunken while pressed); disabled, a greyed arrow and no border. A click of an enabled
// button tells the parent with WM_COMMAND (BN_CLICKED, the button's id) and gives the focus back to the parent.

#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CColorSet;
class CDC;

class CQuoteArrowButton : public CWnd {
  DECLARE_DYNCREATE(CQuoteArrowButton, CWnd)
  CQuoteArrowButton() = default;

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // The arrow points right for control 8069, left otherwise.
  BOOL PointsRight() const;
  BOOL IsPressed() const { return m_bPressed; }
  // Draws the button into a printer or picture DC at (dx, dy), every pixel scale times larger; FALSE without a
  // DC, for a scale below 1, or when the button has no size.
  BOOL Printing(CDC* dc, int scale, int dx, int dy);

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  void Draw(CDC* dc, int scale, CPoint offset);
  CColorSet* ParentColors();
  BOOL m_bPressed = FALSE;
};
