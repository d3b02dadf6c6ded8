#pragma once
// COrderModifyFutOpt: the change dialog of a futures or options order (markets 1, 2, 3 and 6); the change type
// of the next dialog is the class's m_nModifyType.

#include "ext/trade/OrderModifyDlg.h"

class COrderModifyFutOpt : public COrderModifyDlg {
 public:
  COrderModifyFutOpt(COrder* order, CWnd* owner) : COrderModifyDlg(order, owner, m_nModifyType) {}
  static int m_nModifyType;
};
