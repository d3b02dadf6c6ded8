#pragma once
// COptDataTable: the drawn table of the call/put contract window. Its columns are the titles with the values of
// one side, or the call values, the titles and the put values: the titles keep their measured width (squeezed
// down to three wide characters when the window is narrow) and the value columns share what is left.

#include "controls/DataTable.h"

class COptDataTable : public CDataTable {
 public:
  BOOL LayoutMeasured(int left, int top, int right, int bottom) override;
};
