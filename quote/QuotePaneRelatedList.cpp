#include "ext/symbols/FieldNumbers.h"
#include "quote/QuotePaneRelatedList.h"

#include <cmath>
#include <vector>

#include "controls/QuoteCell.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneWnd.h"

namespace {

bool IsUnscaledRatioType(int type) { return type == 3 || type == 4; }

}  // namespace

int CalcRelatedRatio(CStockList* list, const std::map<std::string, int>& table, const CStockKey* key,
                     std::string& text) {
  text = "--";
  if (key == nullptr || list == nullptr) return kRatioMissing;
  const int type = key->GetAttr().GetSymbolType();
  const double value = key->GetStockValue();
  if (!(value > 0)) return kRatioMissing;
  std::vector<std::string> ids;
  GetExtAttrV1List(key, ids);
  double sum = 0;
  for (const std::string& id : ids) {
    auto it = table.find(id);
    if (it == table.end()) return kRatioMissing;
    const CStockKey* related = list->GetStockKey(it->second);
    if (related == nullptr) return kRatioMissing;
    const int volume = related->GetField(kFieldTotalVolume);
    if (volume != kRatioMissing && volume > 0) sum += volume;
  }
  if (!(sum > 0)) return kRatioMissing;
  double divisor = sum;
  if (type == 16) {
    const int unit = key->GetField(kFieldTradeUnit);
    if (unit == kRatioMissing) return kRatioMissing;
    divisor *= unit == 0 ? 1 : unit;
  } else if (!IsUnscaledRatioType(type)) {
    divisor *= kRelatedShareUnit;
  }
  const double ratio = std::trunc(value / divisor * kRelatedRatioScale);
  if (!(std::fabs(ratio) < 2147483647.0)) return kRatioMissing;
  const int result = static_cast<int>(ratio);
  text = StrFormat("%.4f", result / 10000.0);
  return result;
}

void CQuotePaneWnd::ReleaseRelatedList() {
  m_relatedTable.clear();
  if (m_pRelatedList == nullptr) return;
  m_pRelatedList->UpdateSubscription(std::string(), kRelatedSubscribeKind);
  m_pRelatedList->Release();
  m_pRelatedList = nullptr;
}

void CQuotePaneWnd::BuildRelatedList() {
  ReleaseRelatedList();
  if (m_pList == nullptr || g_pStockMgr == nullptr || !m_pTitleList) return;
  if (!IsFieldShown(kRelatedTextField, FALSE) && !IsFieldShown(kFieldScaleBar, FALSE)) return;
  const int count = m_pList->GetCount();
  std::vector<std::string> texts;
  if (count == 0 || !m_pList->GetExtendedAttrs(kRelatedTextField, texts, count) ||
      static_cast<int>(texts.size()) != count)
    return;
  std::string joined;
  std::vector<std::string> distinct;
  for (const std::string& text : texts) {
    if (text.empty() || text == "--") continue;
    bool seen = false;
    for (const std::string& d : distinct) seen = seen || d == text;
    if (seen) continue;
    distinct.push_back(text);
    joined += (joined.empty() ? "" : ",") + text;
  }
  if (joined.empty()) return;
  CListID id(kListSymbols, joined);
  CStockList* list = nullptr;
  if (g_pStockMgr->CreateStockList(&id, &list, 0) && list != nullptr) m_pRelatedList = list;
}

void CQuotePaneWnd::RebuildRelatedTable() {
  if (m_pRelatedList == nullptr) return;
  CStockList* list = m_pRelatedList;
  list->AddRef();
  m_relatedTable.clear();
  std::vector<int> entries;
  for (int entry = 0; entry < list->GetCount(); ++entry) {
    std::string id;
    if (!list->GetSymbolID(entry, id, FALSE) || id.empty()) continue;
    if (m_relatedTable.emplace(id, entry).second) entries.push_back(entry);
  }
  // The list's own table lets it claim its symbols' quote notices.
  list->RebuildTable();
  list->SubscribeQuotes(&entries, kRelatedSubscribeKind);
  list->RequestQuotes(&entries, TRUE);
  list->Release();
  RecomputeVisibleRows();
}

void CQuotePaneWnd::RefreshRelatedLists() {
  BuildRelatedList();
  RebuildRelatedTable();
}

BOOL CQuotePaneWnd::AcceptRelatedNotify(int type, LPARAM payload) {
  if (m_pRelatedList == nullptr) return FALSE;
  std::vector<int> entries;
  if (m_pRelatedList->CheckNotify(type, payload, &entries, nullptr) == 0) return FALSE;
  for (int entry : entries)
    if (CStockKey* key = m_pRelatedList->GetStockKey(entry)) key->UpdateQuote();
  RecomputeVisibleRows();
  return TRUE;
}

void CQuotePaneWnd::StoreRelatedRatio(CStockKey* key) {
  if (key == nullptr || m_pRelatedList == nullptr) return;
  std::string text;
  const int ratio = CalcRelatedRatio(m_pRelatedList, m_relatedTable, key, text);
  key->SetField(kRelatedTextField, ratio, text);
  key->SetField(kFieldScaleBar, ratio, text);
}
