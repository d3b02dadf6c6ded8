#pragma once
// CCustomButton4: a push button that draws its text in a colour of its own (the side bars' red warning button).

#include "platform/ui/DlgControls.h"

class CCustomButton4 : public CButton {
 public:
  void SetColorText(COLORREF color);
  COLORREF GetColorText() const { return m_textColor; }

 private:
  COLORREF m_textColor = 0;
};
