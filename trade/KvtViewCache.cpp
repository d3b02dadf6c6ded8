/*
 * Keeps the items in one vector searched from the front, so a lookup takes linear time and results
 * come in the order of adding.
 */
#include "trade/KvtViewCache.h"

bool CKvtViewCache::Add(std::shared_ptr<CKvtCacheItem> item) {
  // Refusing an equal key here means Find has at most one match.
  if (!item || Find(item->GetKey())) return false;
  m_items.push_back(std::move(item));
  return true;
}

std::vector<std::shared_ptr<CKvtCacheItem>> CKvtViewCache::FindAll(const std::string& text) const {
  std::vector<std::shared_ptr<CKvtCacheItem>> found;
  for (const auto& item : m_items) {
    if (item->GetName() == text) found.push_back(item);
  }
  return found;
}

std::shared_ptr<CKvtCacheItem> CKvtViewCache::Find(const KvtCacheKey& key) const {
  for (const auto& item : m_items) {
    if (item->GetKey() == key) return item;
  }
  return nullptr;
}
