#include "tick/hk/TickHKModuleCompareWnd.h"

#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/TextCompare.h"
#include "tick/hk/HKTabPageRules.h"

CWnd* CTickHKModuleCompareWnd::GetParentPane() const { return hktabpage::ParentPane(*this); }

void CTickHKModuleCompareWnd::OnDraw(CDC* dc) { hktabpage::PaintBackground(*this, dc); }

LRESULT CTickHKModuleCompareWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (hktabpage::WindowProc(*this, message, wParam, lParam, result)) return result;
  return CTickCompareWnd::WindowProc(message, wParam, lParam);
}

void CTickHKModuleCompareWnd::OnDataNotify(int type, const void* payload, int concerned) {
  // The service's states say nothing about the list.
  if (type == HQ_NOTIFY_SYSTEM_STATUS) return;
  CTickCompareWnd::OnDataNotify(type, payload, concerned);
}

BOOL CTickHKModuleCompareWnd::AsksItemsOn(int type, const std::string& /*id*/, int /*concerned*/) const {
  // Every quote notice, not only the page symbol's: the page's items of comparable symbols follow its own quotes.
  return type == HQ_NOTIFY_QUOTE ? TRUE : FALSE;
}

std::vector<int> CTickHKModuleCompareWnd::FindRows(const std::string& id) const {
  std::vector<int> rows;
  const std::vector<std::string>& list = GetList();
  for (size_t row = 0; row < list.size(); ++row)
    if (EqualsNoCase(list[row], id)) rows.push_back(static_cast<int>(row));
  return rows;
}
