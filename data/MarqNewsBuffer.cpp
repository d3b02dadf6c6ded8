/*
 * Hands out news one item at a time, endlessly while there is any. New entries of a list go to the
 * front of both a queue, which reading empties, and a recent list, which reading leaves alone.
 * Once the queue runs dry it is refilled from the caller's list or, failing that, from the recent
 * items, so old news comes round again.
 */
#include "data/MarqNewsBuffer.h"

#include <algorithm>

#include "data/NewsArray.h"
#include "data/NewsItem.h"

NewsItem CMarqNewsBuffer::MakeItem(const CNewsArray& list, int index) {
  NewsItem item;
  list.GetItem(index, &item.Record);
  item.Time = NewsField(item.Record.time, sizeof item.Record.time);
  item.Headline = NewsField(item.Record.headline, sizeof item.Record.headline);
  if (const CNewsItem* source = list.GetItemPtr(index)) item.Symbols = source->Symbols;
  return item;
}

void CMarqNewsBuffer::PushHead(std::list<NewsItem>& target, const NewsItem& item) {
  if (static_cast<int>(target.size()) >= kMaxItems) target.pop_back();
  target.push_front(item);
}

void CMarqNewsBuffer::AddNews(const CNewsArray* list) {
  if (list == nullptr) return;
  int n = list->FindItem(&m_lastRecord);
  // With the last record not found, the whole list counts as new.
  if (n < 0) n = list->GetCount();
  // Runs backwards so index 0 ends up in front and as the last record: found at 3, entries 2, 1, 0
  // are added; found at 0, none.
  for (int i = n - 1; i >= 0; --i) {
    list->GetItem(i, &m_lastRecord);
    const NewsItem item = MakeItem(*list, i);
    PushHead(m_queue, item);
    PushHead(m_recent, item);
  }
}

BOOL CMarqNewsBuffer::GetNext(NewsItem* out, const CNewsArray* list) {
  if (out == nullptr) return FALSE;
  if (m_queue.empty() && !FillQueueFromArray(list)) FillQueueFromRecent();
  if (m_queue.empty()) return FALSE;
  *out = m_queue.front();
  m_queue.pop_front();
  return TRUE;
}

BOOL CMarqNewsBuffer::FillQueueFromArray(const CNewsArray* list) {
  m_queue.clear();
  if (list == nullptr || list->GetCount() == 0) return FALSE;
  for (int i = std::min(list->GetCount(), kMaxItems) - 1; i >= 0; --i) m_queue.push_front(MakeItem(*list, i));
  return TRUE;
}

void CMarqNewsBuffer::FillQueueFromRecent() { m_queue = m_recent; }

void CMarqNewsBuffer::Reset() {
  m_lastRecord = HQNewsHeadline{};
  m_queue.clear();
  m_recent.clear();
}
