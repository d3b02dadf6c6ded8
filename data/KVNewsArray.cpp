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

KVNewsItem CKVNewsArray::FromLive(const HQNewsHeadline& record) {
  KVNewsItem item = kvnews::FromRecord(record, kKVNewsLive);
  item.mark = record.mark;
  kvnews::CopyField(item.secondText, record.text, sizeof record.text);
  item.firstNumber = record.codeCount;
  item.secondNumber = static_cast<std::int32_t>(record.codeBlock);
  item.thirdNumber = record.extraLength;
  item.fourthNumber = static_cast<std::int32_t>(record.extraBlock);
  return item;
}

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

int CKVNewsArray::FindItem(const KVNewsItem* key) const {
  if (key == nullptr) return -1;
  for (int i = 0; i < GetCount(); ++i) {
    const KVNewsItem& own = m_items[static_cast<size_t>(i)];
    if (kvnews::SameField(own.source, key->source, sizeof own.source) &&
        kvnews::SameField(own.date, key->date, sizeof own.date) &&
        kvnews::SameField(own.time, key->time, sizeof own.time) &&
        kvnews::SameField(own.headline, key->headline, sizeof own.headline))
      return i;
  }
  return -1;
}

int CKVNewsArray::FindFirstBySource(int which) const {
  const std::int16_t kind = which == 0 ? kKVNewsHistory : kKVNewsLive;
  for (int i = 0; i < GetCount(); ++i)
    if (m_items[static_cast<size_t>(i)].sourceKind == kind) return i;
  return -1;
}

BOOL CKVNewsArray::AppendNewsItems(const CNewsArray* news) {
  if (news == nullptr) return FALSE;
  HQNewsHeadline record{};
  for (int i = 0; i < news->GetCount(); ++i)
    if (news->GetItem(i, &record)) m_items.push_back(FromLive(record));
  return TRUE;
}

BOOL CKVNewsArray::AppendStockNewsItems(const CStockNewsArray* news) {
  if (news == nullptr) return FALSE;
  HQStockNewsHeadline record{};
  for (int i = 0; i < news->GetCount(); ++i)
    if (news->GetItem(i, &record)) m_items.push_back(FromHistory(record));
  return TRUE;
}

BOOL CKVNewsArray::InsertNewsItemsAtFront(const CNewsArray* news, int n) {
  if (news == nullptr || n < 0 || news->GetCount() < n) return FALSE;
  std::vector<KVNewsItem> newest;
  newest.reserve(static_cast<size_t>(n));
  HQNewsHeadline record{};
  for (int i = 0; i < n; ++i) {
    if (!news->GetItem(i, &record)) return FALSE;
    newest.push_back(FromLive(record));
  }
  m_items.insert(m_items.begin(), newest.begin(), newest.end());
  return TRUE;
}

void CKVNewsArray::RefreshNews() {
  HQUpdateNews(std::string());
  RemoveAll();
}
