#pragma once
// CStoreQueryOtherRec: the holding row of the other sales menus, the plain holding row under a class of its own so
// a report can tell its rows apart.

#include "trade/StoreQueryBaseRec.h"

class CStoreQueryOtherRec : public CStoreQueryBaseRec {
  DECLARE_DYNAMIC(CStoreQueryOtherRec, CStoreQueryBaseRec)

 public:
  using CStoreQueryBaseRec::CStoreQueryBaseRec;
};
