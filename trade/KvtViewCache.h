#pragma once
// The objects the trade views of one container share: an ordered list that owns its items, one item per key.
// Emptied at every trade logout and when the container goes away.

#include <memory>
#include <string>
#include <vector>

#include "ext/base/KvtCacheItem.h"

class CKvtViewCache {
 public:
  // False for no item or when an item of an equal key is cached already (the caller keeps its item).
  bool Add(std::shared_ptr<CKvtCacheItem> item);
  // The items named exactly text (letter case counts), in the order they were added.
  std::vector<std::shared_ptr<CKvtCacheItem>> FindAll(const std::string& text) const;
  // The first item of an equal key, or null.
  std::shared_ptr<CKvtCacheItem> Find(const KvtCacheKey& key) const;
  void Clear() { m_items.clear(); }
  size_t GetCount() const { return m_items.size(); }

 private:
  std::vector<std::shared_ptr<CKvtCacheItem>> m_items;
};
