#include "data/KVNewsArray.h"

#include <cstring>
#include <string>

#include "data/NewsArray.h"
#include "data/StockNewsArray.h"
#include "ext/marketdata/HQNews.h"
#include "platform/core/CodePage.h"

namespace kvnews {

// Copies a field of srcSize bytes (up to its first zero) into one of dstSize bytes, zero-filled, cut before a
// UTF-8 character that would not fit whole.
template <size_t N>
void CopyField(char (&dst)[N], const char* src, size_t srcSize) {
  std::memset(dst, 0, N);
  const std::string_view kept = CutToUtf8Bytes(std::string_view(src, strnlen(src, srcSize)), N - 1);
  std::memcpy(dst, kept.data(), kept.size());
}

bool SameField(const char* a, const char* b, size_t size) { return std::strncmp(a, b, size) == 0; }

// The fields a live headline and a history headline share, each read within its record's field.
template <class Record>
KVNewsItem FromRecord(const Record& record, std::int16_t sourceKind) {
  KVNewsItem item{};
  CopyField(item.source, record.provider, sizeof record.provider);
  CopyField(item.date, record.date, sizeof record.date);
  CopyField(item.time, record.time, sizeof record.time);
  CopyField(item.headline, record.headline, sizeof record.headline);
  item.sourceKind = sourceKind;
  item.newsId = record.newsId;
  return item;
}

}  // namespace kvnews

KVNewsItem CKVNewsArray::FromLive(const HQNewsHeadline& record) { return kvnews::FromRecord(record, kKVNewsLive); }

KVNewsItem CKVNewsArray::FromHistory(const HQStockNewsHeadline& record) {
  KVNewsItem item = kvnews::FromRecord(record, kKVNewsHistory);
  kvnews::CopyField(item.symbol, record.symbol, sizeof record.symbol);
  return item;
}

BOOL CKVNewsArray::GetItem(int i, KVNewsItem* out) const {
  if (out == nullptr || i < 0 || i >= GetCount()) return FALSE;
  *out = m_items[static_cast<size_t>(i)];
  return TRUE;
}

int CKVNewsArray::Find(const KVNewsItem& item) const {
  for (int i = 0; i < GetCount(); ++i) {
    const KVNewsItem& own = m_items[static_cast<size_t>(i)];
    if (kvnews::SameField(own.source, item.source, sizeof own.source) &&
        kvnews::SameField(own.date, item.date, sizeof own.date) &&
        kvnews::SameField(own.time, item.time, sizeof own.time) &&
        kvnews::SameField(own.headline, item.headline, sizeof own.headline))
      return i;
  }
  return -1;
}

int CKVNewsArray::FindFirstOfSource(int kind) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_items[static_cast<size_t>(i)].sourceKind == kind) return i;
  return -1;
}

void CKVNewsArray::AppendNews(const CNewsArray& news) {
  HQNewsHeadline record{};
  for (int i = 0; i < news.GetCount(); ++i)
    if (news.GetItem(i, &record)) m_items.push_back(FromLive(record));
}

void CKVNewsArray::AppendStockNews(const CStockNewsArray& news) {
  HQStockNewsHeadline record{};
  for (int i = 0; i < news.GetCount(); ++i)
    if (news.GetItem(i, &record)) m_items.push_back(FromHistory(record));
}

void CKVNewsArray::InsertNewestNews(const CNewsArray& news, int n) {
  std::vector<KVNewsItem> newest;
  HQNewsHeadline record{};
  for (int i = 0; i < n && i < news.GetCount(); ++i)
    if (news.GetItem(i, &record)) newest.push_back(FromLive(record));
  m_items.insert(m_items.begin(), newest.begin(), newest.end());
}

void CKVNewsArray::Refresh() {
  HQUpdateNews(std::string());
  m_items.clear();
}
