#include "ta/kchart/KChartParamText.h"

#include "data/StockMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartSubParam.h"

namespace {

constexpr int kIdComparedSymbol = 37;
// The indicators whose text is the table entry the user chose.
constexpr int kTableEntryIds[] = {38, 39, 40, 46};
// The option indicators that take the charted symbol's field.
constexpr int kOptionFieldIds[][2] = {{215, 217}, {219, 236}};

}  // namespace

std::string BuildParamText(const CKChartSubParam* sub, const CStockKey* key) {
  if (sub == nullptr) return std::string();
  const int id = sub->GetID(1);
  if (id == kIdComparedSymbol) {
    const std::string symbol = sub->GetParam();
    int value = 0;
    if (symbol.empty() || g_pStockMgr == nullptr ||
        !g_pStockMgr->LookUpSymbolGetInt(kchart::kSymbolTableQuery, symbol, std::string(), &value))
      return std::string();
    return StrFormat("%s,%d", symbol.c_str(), value);
  }
  for (int tableId : kTableEntryIds)
    if (id == tableId) return sub->GetParam();
  for (const auto& range : kOptionFieldIds) {
    if (id < range[0] || id > range[1]) continue;
    std::string text;
    if (key != nullptr) key->GetFieldString(kFieldContractCode, text, 0);
    return text;
  }
  return std::string();
}
