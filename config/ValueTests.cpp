#include "config/ValueTests.h"

#include "config/SysParam.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"

namespace {

// Exchange, symbol type and sub-types of the Taiwan stocks that can show a simulated match.
constexpr int kSimExchange = 1;
constexpr int kSimSymbolType = 1;
constexpr int kSimMaxSubType = 7;
constexpr int kSymbolTypeEmerging = 12;

}  // namespace

BOOL IsSimMatchQuote(const CStockKey* key) {
  if (key == nullptr) return FALSE;
  const CStockAttr& attr = key->GetAttr();
  if (attr.GetExchID() != kSimExchange || attr.GetSymbolType() != kSimSymbolType) return FALSE;
  if (attr.GetSubType() < 0 || attr.GetSubType() > kSimMaxSubType) return FALSE;
  const int status = key->GetField(kFieldStatus);
  bool simulated = status == 52 || status == 55 || status == 56 || status == 57;
  // Codes 51 and 54 count only while the user wants simulated quotes shown.
  if ((status == 51 || status == 54) && g_pSysParam->GetShowSimQuote()) simulated = true;
  if (!simulated) return FALSE;
  std::string text;
  key->GetFieldString(kFieldSimMark, text, 0);
  return text != "--";
}

int GetFieldByCode(char code) {
  switch (code) {
    case '/': return kFieldSimMark;
    case '0': return kFieldSimLast;
    case '3': return kFieldSimVolume;
    case '4': return kFieldSimTotalVolume;
    case '5': return kFieldSimTickDirection;
    case 'N': return kFieldSimChange;
    case 'O': return kFieldSimChangeRatio;
    default: return static_cast<unsigned char>(code);
  }
}

int32_t GetPriceDenominator(const CStockKey* key) {
  if (key == nullptr) return kMissingValue;
  std::string text;
  const int field = key->GetAttr().GetSymbolType() == kSymbolTypeEmerging ? kFieldEmergingDenominator : kFieldTradeUnit;
  return key->GetFieldString(field, text, 0);
}

std::string FormatEmgStockPrice(const CStockAttr* attr, int field, double value) {
  if (attr == nullptr || attr->GetSymbolType() != kSymbolTypeEmerging) return std::string();
  return attr->GetEMGStockFormat(field, value);
}

std::string GetEmgTitleUnit(const CStockAttr* attr) {
  if (attr == nullptr || attr->GetSymbolType() != kSymbolTypeEmerging) return std::string();
  return CStockKey(*attr).GetEMGStockTitleUnit();
}
