/*
 * Gathers the distinct related symbols into one stock list, subscribes them, and relates a
 * symbol's stock value to their volume. Build makes the list, the id-to-entry table and the pool's
 * quote list; TakeNotify then refreshes the keys a notice names, and Ratio reads those keys
 * through the table. Release undoes a build and also runs at the start of the next one and on
 * destruction.
 */
#include "data/RelatedSymbols.h"

#include <algorithm>
#include <cmath>

#include "controls/QuoteCell.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"

namespace {
bool IsUnscaledType(int type) { return type == 3 || type == 4; }
constexpr int kTradeUnitType = 16;
}  // namespace

CRelatedSymbols::~CRelatedSymbols() { Release(); }

// Can be called repeatedly. The pool and the number of its quote list are kept, with the quote
// list merely emptied, so that the next Build can refill it.
void CRelatedSymbols::Release() {
  m_table.clear();
  if (m_pool && m_quoteList != 0) m_pool->UpdateQuoteListWithData(m_quoteList, std::string(), TRUE, FALSE);
  if (m_list == nullptr) return;
  m_list->UpdateSubscription(std::string(), m_kind);
  m_list->Release();
  m_list = nullptr;
}

BOOL CRelatedSymbols::Build(const std::vector<std::string>& texts, int subscribeKind) {
  Release();
  m_kind = subscribeKind;
  std::vector<std::string> ids;
  for (const std::string& text : texts) {
    size_t start = 0;
    // The last item ends at size(), which moves start past the end and stops the loop. Texts "A,B"
    // and "B,C" give A, B, C in order of first appearance.
    while (start <= text.size()) {
      size_t comma = text.find(',', start);
      if (comma == std::string::npos) comma = text.size();
      const std::string id = text.substr(start, comma - start);
      if (!id.empty() && id != "--" && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
      start = comma + 1;
    }
  }
  if (ids.empty() || g_pStockMgr == nullptr) return FALSE;
  std::string joined;
  for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
  CListID listId(kListSymbols, joined);
  CStockList* list = nullptr;
  if (!g_pStockMgr->CreateStockList(&listId, &list, 0) || list == nullptr) return FALSE;
  m_list = list;
  std::vector<int> entries;
  for (int entry = 0; entry < m_list->GetCount(); ++entry) {
    std::string id;
    if (!m_list->GetSymbolID(entry, id, FALSE) || id.empty()) continue;
    // The first entry of an id wins; a repeated one is neither in the table nor subscribed.
    if (m_table.emplace(id, entry).second) entries.push_back(entry);
  }
  // The list's own table lets it claim its symbols' quote notices.
  m_list->RebuildTable();
  m_list->SubscribeQuotes(&entries, m_kind);
  if (!m_pool) m_pool = std::make_unique<CStockkeyPoolMgr>();
  if (m_quoteList != 0)
    m_pool->UpdateQuoteListWithData(m_quoteList, joined, TRUE, FALSE);
  else
    m_quoteList = m_pool->AddQuoteListWithData(joined, TRUE, FALSE, TRUE);
  m_list->RequestQuotes(&entries, TRUE);
  return TRUE;
}

// CheckNotify collects the entries concerned, and only their keys are refreshed.
BOOL CRelatedSymbols::TakeNotify(int type, LPARAM payload) {
  if (m_list == nullptr) return FALSE;
  // A receiver may drop the list while it is read: the reference keeps it to the end.
  CStockList* list = m_list;
  list->AddRef();
  std::vector<int> entries;
  const BOOL concerned = list->CheckNotify(type, payload, &entries, nullptr) != 0 ? TRUE : FALSE;
  for (int entry : entries)
    if (CStockKey* key = list->GetStockKey(entry)) key->UpdateQuote();
  list->Release();
  return concerned;
}

// Takes the list and table as arguments so that a caller can use ones not held by an object of
// this class.
int CRelatedSymbols::Ratio(CStockList* list, const std::map<std::string, int>& table, const CStockKey* key,
                           const RelatedRatioRules& rules) {
  if (key == nullptr || list == nullptr) return kMissingInt;
  const double value = key->GetStockValue();
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // values.
  if (!(value > 0)) return kMissingInt;
  std::vector<std::string> ids;
  GetExtAttrV1List(key, ids);
  double sum = 0;
  const CStockKey* last = nullptr;
  for (const std::string& id : ids) {
    auto it = table.find(id);
    // One related symbol without an entry or key voids the whole ratio, since a partial sum would
    // make it too large.
    if (it == table.end()) return kMissingInt;
    const CStockKey* related = list->GetStockKey(it->second);
    if (related == nullptr) return kMissingInt;
    const int volume = related->GetField(kFieldTotalVolume);
    const bool traded = volume != kMissingInt && volume > 0;
    if (!traded && rules.everyRelatedTraded) return kMissingInt;
    if (traded) sum += volume;
    // Set for untraded symbols as well, so the unit may come from a related symbol that added
    // nothing to the sum.
    last = related;
  }
  if (!(sum > 0)) return kMissingInt;
  double divisor = sum;
  const int type = key->GetAttr().GetSymbolType();
  if (type == kTradeUnitType) {
    const CStockKey* owner = rules.unitOfLastRelated ? last : key;
    const int unit = owner != nullptr ? owner->GetField(kFieldTradeUnit) : kMissingInt;
    if (unit == kMissingInt) return kMissingInt;
    divisor *= unit == 0 ? 1 : unit;
  } else if (!IsUnscaledType(type)) {
    divisor *= kRelatedShareUnit;
  }
  // A value of 5000000 against a volume of 2000, for a type scaled by 10000, gives 5000000 /
  // 20000000 = 0.25, returned as 250000.
  const double ratio = std::trunc(value / divisor * kRelatedRatioScale);
  // Converting a double beyond the range of int is undefined in C++, so such a ratio is reported
  // as missing before the cast.
  if (!(std::fabs(ratio) < 2147483647.0)) return kMissingInt;
  return static_cast<int>(ratio);
}
