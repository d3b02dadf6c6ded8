#pragma once
// A pane's pool of stock keys of the quote library: one key per symbol ID, made on first request and kept
// until the pool is emptied. A pool also keeps quote lists: the keys of a comma-separated ID text, subscribed
// so that the feed pushes their quotes, and brought up to date when they are made or changed.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"

// Where a quote list's subscription goes besides the store: the data service, handed down at start-up (the
// store alone decides nothing about what the service pushes). Without it only the store hears of the lists.
struct PoolQuoteService {
  std::function<int(const std::string& ids)> subscribe;                     // a service handle, 0 on failure
  std::function<void(int handle, const std::string& ids)> update;
  std::function<void(int handle)> unsubscribe;
  // A pooled key's symbol: its quote and its trades, so that a window showing the key follows the market.
  std::function<int(const std::string& id)> subscribeKey;  // a service handle, 0 on failure
};

class CStockkeyPoolMgr {
 public:
  CStockkeyPoolMgr() = default;
  ~CStockkeyPoolMgr();
  CStockkeyPoolMgr(const CStockkeyPoolMgr&) = delete;
  CStockkeyPoolMgr& operator=(const CStockkeyPoolMgr&) = delete;

  static void SetQuoteService(PoolQuoteService service);

  // Names the pool (the option chain's pools go unnamed); a name changes nothing of its keys.
  void Init(const std::string& name) { m_name = name; }
  const std::string& GetName() const { return m_name; }

  // The pool's key of a symbol, set up on first request; null when the symbol cannot be set up.
  CStockKey* GetPoolStockKey(const std::string& id);
  // The key when the pool already holds it, else null.
  CStockKey* FindPoolStockKey(const std::string& id) const;
  // Puts a key made elsewhere into the pool (replacing one of the same ID), subscribed as the next one is.
  void AddPoolStockKey(const std::string& id, std::unique_ptr<CStockKey> key);
  // The key of an ID set up, kept and subscribed until it leaves the pool (the library's flags go unused); null
  // when the store does not know it.
  CStockKey* AddPoolStockKey(const std::string& id, int kind, int flag1, int flag2, int flag3);
  // Drops one symbol's key and its subscription (a quote list that names it makes the key again on its next
  // change); FALSE when the pool holds none.
  BOOL RemovePoolStockKey(const std::string& id);
  void RemoveAll() { ClearPoolStockKey(); }
  // Empties the pool's keys and ends their subscriptions; its quote lists stay subscribed and make their keys
  // again on the next change.
  void ClearPoolStockKey();
  // Whether the pool holds a subscription of the key of an ID.
  BOOL IsPoolKeySubscribed(const std::string& id) const { return m_keySubscriptions.count(id) != 0 ? TRUE : FALSE; }
  int GetCount() const { return static_cast<int>(m_keys.size()); }

  // ---- quote lists ----
  // A new quote list of the IDs (kind and flags as the library takes them): keys made, the IDs subscribed and
  // the keys given their current quotes. The list id; 0 when the text names no ID.
  int AddQuoteListWithData(const std::string& ids, int kind, int flag, int request);
  // Replaces a list's IDs in place (an empty text keeps the list, subscribing nothing); FALSE for an unknown id.
  BOOL UpdateQuoteListWithData(int listId, const std::string& ids, int kind, int flag);
  BOOL RemoveQuoteListWithData(int listId);
  // The IDs a list holds now, comma-joined; empty for an unknown id.
  std::string GetQuoteListText(int listId) const;
  // The keys of the IDs the pool holds take their current quotes; the number updated.
  int UpdateStocksData(int kind, const std::string& ids);
  // The keys a data notification concerns take their current quotes (a changed information table brings none);
  // the number updated.
  int DoHQSDataNotify(int type, const void* payload);

 private:
  struct QuoteList {
    std::vector<std::string> ids;
    int storeHandle = 0;
    int serviceHandle = 0;
  };
  struct KeySubscription {
    int storeHandle = 0;
    int serviceHandle = 0;
  };
  void Subscribe(QuoteList& list, const std::string& joined);
  void TakeKeys(const std::vector<std::string>& ids);
  void SubscribeKey(const std::string& id);
  static void EndKeySubscription(const KeySubscription& subscription);

  std::string m_name;
  std::map<std::string, std::unique_ptr<CStockKey>> m_keys;
  std::map<std::string, KeySubscription> m_keySubscriptions;
  std::map<int, QuoteList> m_lists;
  int m_nextList = 1;
};
