/*
 * Holds one key object per symbol id and keeps it supplied with quotes. Single keys and numbered
 * lists of comma-joined ids each subscribe twice: with CQuoteStore, and with a service of optional
 * callbacks that all pools of the process share. Notifications come back through DoHQSDataNotify,
 * which picks the keys concerned and has them take their quote again. Keys are owned by the pool
 * and lists refer to them by id alone, so removing a list leaves its keys in place.
 */
#include "ext/symbols/StockkeyPoolMgr.h"

#include <mutex>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"

namespace {

struct PoolServiceHolder {
  std::mutex mutex;
  PoolQuoteService service;
};

PoolServiceHolder& PoolService() {
  static PoolServiceHolder holder;
  return holder;
}

// Returns a copy, so the callbacks run after the lock is released; the mutex is not recursive, and
// a callback that called SetQuoteService under it would deadlock.
PoolQuoteService CurrentPoolService() {
  std::lock_guard lock(PoolService().mutex);
  return PoolService().service;
}

// Empty pieces are dropped: "A,,B," gives A and B. Spaces and duplicates are kept.
std::vector<std::string> SplitPoolIds(const std::string& joined) {
  std::vector<std::string> ids;
  size_t start = 0;
  while (start <= joined.size()) {
    size_t comma = joined.find(',', start);
    if (comma == std::string::npos) comma = joined.size();
    if (comma > start) ids.push_back(joined.substr(start, comma - start));
    start = comma + 1;
  }
  return ids;
}

}  // namespace

// Takes effect from the next call on; subscriptions already made are not repeated with the new
// service.
void CStockkeyPoolMgr::SetQuoteService(PoolQuoteService service) {
  std::lock_guard lock(PoolService().mutex);
  PoolService().service = std::move(service);
}

// RemoveQuoteListWithData erases the entry it is given, so taking the first one each time empties
// the map without holding an iterator across the erase.
CStockkeyPoolMgr::~CStockkeyPoolMgr() {
  ClearPoolStockKey();
  while (!m_lists.empty()) RemoveQuoteListWithData(m_lists.begin()->first);
}

// Creates the key on first request but does not subscribe it. The key enters the map only after
// Setup succeeds, so a failed id leaves nothing behind and is tried again next time. The pointer
// is valid until the key is removed or replaced.
CStockKey* CStockkeyPoolMgr::GetPoolStockKey(const std::string& id) {
  if (CStockKey* known = FindPoolStockKey(id)) return known;
  auto key = std::make_unique<CStockKey>();
  if (id.empty() || !key->Setup(id, 0, nullptr, std::string(), 1, 0)) return nullptr;
  CStockKey* raw = key.get();
  m_keys[id] = std::move(key);
  return raw;
}

CStockKey* CStockkeyPoolMgr::FindPoolStockKey(const std::string& id) const {
  auto it = m_keys.find(id);
  return it == m_keys.end() ? nullptr : it->second.get();
}

// An existing key under the same id is destroyed here, which ends every pointer to it; its
// subscription goes by id and carries over.
void CStockkeyPoolMgr::AddPoolStockKey(const std::string& id, std::unique_ptr<CStockKey> key) {
  if (!key) return;
  m_keys[id] = std::move(key);
  // A key made elsewhere (a chart's analysis key) is shown by a window as much as one the pool made: without its
  // subscription the service never pushes the symbol, and a chart on it keeps its last session's bars.
  if (m_keySubscriptions.count(id) == 0) SubscribeKey(id);
}

CStockKey* CStockkeyPoolMgr::AddPoolStockKey(const std::string& id, int, int, int, int) {
  CStockKey* key = GetPoolStockKey(id);
  // Without a subscription the service never tells of the symbol's trades and the key's windows stand still.
  if (key != nullptr && m_keySubscriptions.count(id) == 0) SubscribeKey(id);
  return key;
}

// Call only for an id without an entry: a second call would overwrite the handles, and the first
// subscriptions could no longer be ended.
void CStockkeyPoolMgr::SubscribeKey(const std::string& id) {
  const PoolQuoteService service = CurrentPoolService();
  KeySubscription& subscription = m_keySubscriptions[id];
  subscription.storeHandle = CQuoteStore::AddSubscription(id, 0);
  if (service.subscribeKey) subscription.serviceHandle = service.subscribeKey(id);
}

void CStockkeyPoolMgr::EndKeySubscription(const KeySubscription& subscription) {
  if (subscription.storeHandle != 0) CQuoteStore::RemoveSubscription(subscription.storeHandle);
  const PoolQuoteService service = CurrentPoolService();
  if (subscription.serviceHandle != 0 && service.unsubscribe) service.unsubscribe(subscription.serviceHandle);
}

BOOL CStockkeyPoolMgr::RemovePoolStockKey(const std::string& id) {
  if (auto it = m_keySubscriptions.find(id); it != m_keySubscriptions.end()) {
    EndKeySubscription(it->second);
    m_keySubscriptions.erase(it);
  }
  return m_keys.erase(id) != 0 ? TRUE : FALSE;
}

void CStockkeyPoolMgr::ClearPoolStockKey() {
  // The handles are kept only in this map, so they must be ended before it is cleared.
  for (const auto& [id, subscription] : m_keySubscriptions) EndKeySubscription(subscription);
  m_keySubscriptions.clear();
  m_keys.clear();
}

// Keys created here get no subscription of their own; the list's subscription names their symbols.
void CStockkeyPoolMgr::TakeKeys(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    if (CStockKey* key = FindPoolStockKey(id))
      key->UpdateQuote();
    else
      GetPoolStockKey(id);
  }
}

// A handle of 0 means not subscribed yet. Empty text opens no service subscription, but it is
// passed on to one already open.
void CStockkeyPoolMgr::Subscribe(QuoteList& list, const std::string& joined) {
  const PoolQuoteService service = CurrentPoolService();
  if (list.storeHandle == 0)
    list.storeHandle = CQuoteStore::AddSubscription(joined, 0);
  else
    CQuoteStore::UpdateSubscription(list.storeHandle, joined, 0);
  if (list.serviceHandle == 0) {
    if (service.subscribe && !joined.empty()) list.serviceHandle = service.subscribe(joined);
  } else if (service.update) {
    service.update(list.serviceHandle, joined);
  }
}

// Returns 0 when the text holds no id, as with ",,", and then creates no list.
int CStockkeyPoolMgr::AddQuoteListWithData(const std::string& ids, int, int, int) {
  std::vector<std::string> split = SplitPoolIds(ids);
  if (split.empty()) return 0;
  const int id = m_nextList++;
  QuoteList& list = m_lists[id];
  list.ids = std::move(split);
  Subscribe(list, ids);
  TakeKeys(list.ids);
  return id;
}

// Unlike adding, an update accepts empty text: the list stays under its number without ids. Keys
// of dropped ids remain in the pool.
BOOL CStockkeyPoolMgr::UpdateQuoteListWithData(int listId, const std::string& ids, int, int) {
  auto it = m_lists.find(listId);
  if (it == m_lists.end()) return FALSE;
  it->second.ids = SplitPoolIds(ids);
  Subscribe(it->second, ids);
  TakeKeys(it->second.ids);
  return TRUE;
}

BOOL CStockkeyPoolMgr::RemoveQuoteListWithData(int listId) {
  auto it = m_lists.find(listId);
  if (it == m_lists.end()) return FALSE;
  if (it->second.storeHandle != 0) CQuoteStore::RemoveSubscription(it->second.storeHandle);
  const PoolQuoteService service = CurrentPoolService();
  if (it->second.serviceHandle != 0 && service.unsubscribe) service.unsubscribe(it->second.serviceHandle);
  m_lists.erase(it);
  return TRUE;
}

std::string CStockkeyPoolMgr::GetQuoteListText(int listId) const {
  auto it = m_lists.find(listId);
  if (it == m_lists.end()) return std::string();
  std::string joined;
  for (const std::string& id : it->second.ids) joined += (joined.empty() ? "" : ",") + id;
  return joined;
}

// Ids without a key are skipped, not created; an id given twice is updated and counted twice.
int CStockkeyPoolMgr::UpdateStocksData(int, const std::string& ids) {
  int updated = 0;
  for (const std::string& id : SplitPoolIds(ids))
    if (CStockKey* key = FindPoolStockKey(id)) updated += key->UpdateQuote() ? 1 : 0;
  return updated;
}

// Returns how many keys took a new quote. For the quote and tick types the payload is read as the
// symbol's null-terminated id.
int CStockkeyPoolMgr::DoHQSDataNotify(int type, const void* payload) {
  if (payload == nullptr) return 0;
  if (type == kHqsQuote || type == kHqsQuoteOrTick || type == kHqsTick || type == kHqsListQuote) {
    // A quote names its symbol: one look-up instead of asking every key.
    CStockKey* key = FindPoolStockKey(static_cast<const char*>(payload));
    return key != nullptr && key->UpdateQuote() ? 1 : 0;
  }
  // A changed information table concerns every key but brings no quote: no key takes its quote again for it.
  if (type == kHqsInfoTable) return 0;
  // For the remaining types each key judges the payload itself, and only those answering non-zero
  // are updated.
  int updated = 0;
  for (auto& [id, key] : m_keys)
    if (key->OnHQSDataNotify(type, payload) != 0) updated += key->UpdateQuote() ? 1 : 0;
  return updated;
}
