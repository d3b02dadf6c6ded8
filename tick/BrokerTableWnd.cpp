#include "tick/BrokerTableWnd.h"

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "tick/TickConstants.h"

bool CTickBATableHKDataWnd::IsHongKongSymbol() const {
  CStockKey* key = GetStockKey();
  return key != nullptr && key->GetAttr().GetSymbolType() == kTickHongKongSymbolType;
}

BOOL CTickBATableHKDataWnd::RebuildIfHK() { return IsHongKongSymbol() ? Rebuild() : FALSE; }

void CTickBATableHKDataWnd::OnSymbolChanged() {
  m_rows.ClearRows();
  if (IsHongKongSymbol()) {
    GetStockKey()->UpdateTick(kBrokerQueueExplicitSeries, 0, 0);
    Rebuild();
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickBATableHKDataWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  CStockKey* key = GetStockKey();
  if (concerned == 0 || key == nullptr || type == 0) return;
  switch (type) {
    case kHqsSymbolTable:
    case kTickNotifySymbol:
      key->UpdateTick(kBrokerQueueExplicitSeries, 0, 0);
      break;
    case kHqsQuote:
      if (!IsHongKongSymbol() || !Rebuild()) return;
      break;
    case kHqsQuoteOrTick:
    case kHqsTick:
    case kHqsListQuote:
      if (!RebuildIfHK()) return;
      break;
    default:
      return;
  }
  m_dataChanged = true;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickBATableHKDataWnd::OnPaneRefresh() {
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickBATableHKDataWnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

void CTickBATableHKDataWnd::RedrawNow() {
  OnSymbolChanged();
  if (GetSafeHwnd() != nullptr) UpdateWindow();
}
