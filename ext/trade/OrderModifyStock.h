#pragma once
// COrderModifyStock: the change dialog of a securities order (markets 0 and 5); the change type of the next
// dialog is the class's m_nModifyType, as the callers set it before making one.

#include "ext/trade/OrderModifyDlg.h"

class COrderModifyStock : public COrderModifyDlg {
 public:
  COrderModifyStock(COrder* order, CWnd* owner) : COrderModifyDlg(order, owner, m_nModifyType) {}
  static int m_nModifyType;
};
