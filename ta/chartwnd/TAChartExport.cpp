// The chart window's data as a table for the spreadsheet.
#include <string>

#include "ext/excel/ExcelAp.h"
#include "ext/symbols/StockKey.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

namespace {

// The title the chart's tables go to the spreadsheet under.
constexpr const char* kExportTitle = "TA";

}  // namespace

// Fails without mode data, a pane or a stock key, and then leaves all the outputs as the caller
// passed them. Past that check symbol is set before the table is built, so it names the stock even
// when the export fails. A table with no rows or no columns counts as failure.
BOOL CTAChartWnd::ExportChartData(std::string& symbol, KExportTable& table, int& rows, int& columns) {
  CStockKey* key = GetStockKey();
  if (GetKModeData() == nullptr || GetKPane() == nullptr || key == nullptr) return FALSE;
  symbol = key->GetSymbolID();
  rows = 0;
  columns = 0;
  return m_taObj->ExportToSafeArray(table, rows, columns, &key->GetAttr()) && rows > 0 && columns > 0;
}

BOOL CTAChartWnd::ExportToSpreadsheet() {
  std::string symbol;
  KExportTable table;
  int rows = 0, columns = 0;
  // On failure symbol is still empty if the chart had no key, so the log line then shows empty
  // brackets.
  if (!ExportChartData(symbol, table, rows, columns)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "TAChartWnd ExportChartData: nothing to export for [%s]", symbol.c_str());
    return FALSE;
  }
  return DDETA(kExportTitle, symbol, table, rows, columns) ? TRUE : FALSE;
}
