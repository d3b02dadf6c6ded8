#include "trade/quicktrade/QTBarInterface4.h"
#include "trade/quicktrade/QTPlainSideBar4.h"

std::unique_ptr<CQTBarInterface4> MakeQTSideBar4(int marketKind, CWnd* parent, UINT id) {
  // Both markets get the plain bar for now; it needs no window, so neither the parent nor the id is used.
  (void)marketKind;
  (void)parent;
  (void)id;
  return std::make_unique<CQTPlainSideBar4>();
}
