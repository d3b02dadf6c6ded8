/*
 * Creates the window with an empty class name and title.
 */
#include "trade/quicktrade/MiniTradeBaseWnd.h"

BOOL CMiniTradeBaseWnd::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(std::string(), std::string(), style, rect, parent, id);
}
