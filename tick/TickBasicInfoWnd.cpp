#include "tick/TickBasicInfoWnd.h"

#include "ext/symbols/StockKey.h"

namespace {

constexpr int kHongKongWarrantType = 16;
constexpr int kNoBasicInfoSubTypes[] = {102, 201, 203};

}  // namespace

BOOL CTickBasicInfoWnd::HasBasicInfo(int symbolType, int subType) {
  if (symbolType != kHongKongWarrantType) return TRUE;
  for (int sub : kNoBasicInfoSubTypes)
    if (sub == subType) return FALSE;
  return TRUE;
}

BOOL CTickBasicInfoWnd::IsAvailable() {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return TRUE;
  return HasBasicInfo(key->GetAttr().GetSymbolType(), key->GetAttr().GetSubType());
}
