#pragma once
// What the parameter and colour readers take from the rest of the program, fixed for the fuzz targets: the
// screen's default font size, a field table and the symbol categories. Set once; no reader changes them. The
// readers' log lines are not written.
#include "config/SysParam.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StockKey.h"
#include "fuzz/QuietLog.h"

inline bool PrepareSysParamSources() {
  QuietMainLog();
  static CKVTitleMgr titles;
  titles.SetFieldTable({17, 3, 5});
  CSysParam::SetTitleMgrSource([] { return &titles; });
  CSysParam::SetScreenDefaultSizeSource([] { return 13; });
  CStockKey::SetInfoArray(kInfoSymbolCategories, {{"1", "a"}, {"45", "b"}, {"7", "c"}});
  return true;
}
