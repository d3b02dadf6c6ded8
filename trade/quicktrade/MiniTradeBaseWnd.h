#pragma once
// CMiniTradeBaseWnd: the base of the mini-trade dialog's tab windows: a plain child window made by the tab
// factory (CMiniTradeTabQuoteBase) with its control id, told of trade login changes through its tab.

#include <string>

#include "platform/ui/Wnd.h"

class CMiniTradeBaseWnd : public CWnd {
 public:
  // The plain window creation as a child of the parent with its control id.
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
};
