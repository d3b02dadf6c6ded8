#include "trade/quicktrade/CustomButton4.h"

#include "platform/ui/SysColor.h"

void CCustomButton4::SetColorText(COLORREF color) {
  m_textColor = color;
  // The face keeps the button's own colour; only the text takes the colour, enabled or not.
  SetTextColors(color, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_BTNFACE), TRUE);
}
