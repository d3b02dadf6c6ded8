#pragma once
// CGridButtonCtrlStk: the product buttons of the quick-trade stock bar: the futures and options bar's grid,
// except that a font change neither raises the rows beyond the desktop's text nor tells the bar.

#include "trade/quicktrade/GridButtonCtrlQT.h"

class CGridButtonCtrlStk : public CGridButtonCtrlQT {
 public:
  CGridButtonCtrlStk() { SetNotifyFontChange(false); }
};
