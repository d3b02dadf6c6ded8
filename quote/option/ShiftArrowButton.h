#pragma once
// CShiftArrowButton: one of the option chain pane's four column-shift buttons (1102 and 1103 shift the columns
// right, 1104 and 1105 left). Its face is a cell of the pane's strip picture of 16 x 9 pixel cells, stretched over
// the button: the enabled look in the strip's first row and the disabled look in its second, the column by the
// button's direction and the colour style in force. An enabled button is framed raised, sunk while pressed; its
// press and click are the column arrows' (the pane gets WM_COMMAND with the button's id and BN_CLICKED, and the
// focus back).

#include "controls/ArrowButton.h"
#include "platform/ui/Rect.h"

class CBitmap;
class CColorSet;
class CDC;

class CShiftArrowButton : public CArrowButton {
  DECLARE_DYNCREATE(CShiftArrowButton, CArrowButton)
  CShiftArrowButton() = default;

  // The strip the faces are cut from (the pane's, which outlives its buttons).
  BOOL Create(const CRect& rect, CWnd* parent, UINT id, const CBitmap* strip);
  // The face of button id in a rectangle of the DC: the strip's cell for the look and style, stretched over it,
  // framed in the colour set's edges when enabled (sunk when pressed). Without a strip or a colour set only the
  // frame or nothing is drawn.
  static void DrawItem(CDC& dc, const CRect& rect, UINT id, BOOL enabled, BOOL pressed, const CBitmap* strip,
                       const CColorSet* colors);
  // The strip's cell of a button: its column (direction + 2 x style modulo 3) and row (0 enabled, 1 disabled).
  static CRect FaceCell(UINT id, BOOL enabled, int style);

 protected:
  void OnPaint(CDC& dc) override;

 private:
  const CBitmap* m_strip = nullptr;
};
