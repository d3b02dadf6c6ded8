#pragma once
// COrderModify: the change dialog of an overseas order (market 4): a quantity taken off; an overseas price
// change goes without a dialog.

#include "ext/trade/OrderModifyDlg.h"

class COrderModify : public COrderModifyDlg {
 public:
  COrderModify(COrder* order, CWnd* owner) : COrderModifyDlg(order, owner, kOrderModifyQuantity) {}
};
