/*
 * Turns the related-symbol texts of the listed rows into a ratio stored on a symbol's key.
 * BuildRelatedList collects the texts for the pane's related list. RefreshRelatedLists and
 * AcceptRelatedNotify recompute the visible rows once that list exists or has taken a
 * notification, and StoreRelatedRatio writes the ratio to the key.
 */
#include "ext/symbols/FieldNumbers.h"
#include "quote/QuotePaneRelatedList.h"

#include <vector>

#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneWnd.h"

int CalcRelatedRatio(CStockList* list, const std::map<std::string, int>& table, const CStockKey* key,
                     std::string& text) {
  const int result = CRelatedSymbols::Ratio(list, table, key, RelatedRatioRules{});
  // The integer carries four decimals: 12500 gives "1.2500".
  text = result == kRatioMissing ? "--" : StrFormat("%.4f", result / 10000.0);
  return result;
}

void CQuotePaneWnd::ReleaseRelatedList() { m_relatedSymbols.Release(); }

void CQuotePaneWnd::BuildRelatedList() {
  // Releasing comes before the checks, so an early return leaves no list built for earlier rows.
  ReleaseRelatedList();
  if (m_pList == nullptr || g_pStockMgr == nullptr || !m_pTitleList) return;
  if (!IsFieldShown(kRelatedTextField, FALSE) && !IsFieldShown(kFieldScaleBar, FALSE)) return;
  const int count = m_pList->GetCount();
  std::vector<std::string> texts;
  if (count == 0 || !m_pList->GetExtendedAttrs(kRelatedTextField, texts, count) ||
      static_cast<int>(texts.size()) != count)
    return;
  m_relatedSymbols.Build(texts);
}

void CQuotePaneWnd::RefreshRelatedLists() {
  BuildRelatedList();
  if (m_relatedSymbols.GetList() != nullptr) RecomputeVisibleRows();
}

BOOL CQuotePaneWnd::AcceptRelatedNotify(int type, LPARAM payload) {
  if (!m_relatedSymbols.TakeNotify(type, payload)) return FALSE;
  RecomputeVisibleRows();
  return TRUE;
}

void CQuotePaneWnd::StoreRelatedRatio(CStockKey* key) {
  if (key == nullptr || m_relatedSymbols.GetList() == nullptr) return;
  std::string text;
  const int ratio = CalcRelatedRatio(m_relatedSymbols.GetList(), m_relatedSymbols.GetTable(), key, text);
  // A missing ratio is stored too, so "--" replaces an older value in both fields.
  key->SetField(kRelatedTextField, ratio, text);
  key->SetField(kFieldScaleBar, ratio, text);
}
