/*
 * Keeps one provider's headlines in a map that the caller owns. Setup drops what was held,
 * subscribes, opens a handle per day and runs LoadHeadlines over the days, whose records pass
 * through UpsertItem into the map. Release, which the destructor also runs, erases the provider's
 * items again, so the map must outlive this object. m_days and m_handles run in parallel under one
 * index.
 */
#include "data/NewsProviderInfo.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "ext/base/KVLog.h"
#include "platform/core/StrFormat.h"

CkvNewsProviderInfo::~CkvNewsProviderInfo() { Release(TRUE); }

BOOL CkvNewsProviderInfo::Setup(const char* entry, NewsItemMap* items) {
  // Release finds the old items by the code in m_entry, so it must run before the new entry is
  // copied in.
  Release(FALSE);
  if (entry == nullptr || items == nullptr) return FALSE;
  // Copies the full record size whatever the length of its text, so entry must point to a complete
  // provider record.
  std::memcpy(m_entry.data(), entry, m_entry.size());
  // Zeroes just before the name and at the record's end keep a text read on either side from
  // running on.
  m_entry[kNewsProviderNameOffset - 1] = '\0';
  m_entry.back() = '\0';
  const std::string code = GetCode();
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CkvNewsProviderInfo::Setup call HQAddNews %s", code.c_str());
  // A refused subscription does not end the setup; the days are still read and loaded.
  if (HQAddNews(m_entry.data())) m_subscribed = true;
  // Set before the loop below, because LoadHeadlines returns FALSE without the map.
  m_items = items;
  std::vector<HQNewsSymbolInfo> days;
  if (!HQGetNewsSymbolInfos(m_entry.data(), &days)) {
    Release(FALSE);
    return FALSE;
  }
  m_days = std::move(days);
  // One slot per day; a day whose handle cannot be opened keeps nullptr and loads nothing.
  m_handles.assign(m_days.size(), nullptr);
  for (size_t i = 0; i < m_days.size(); ++i) {
    const HQNewsSymbolInfo& day = m_days[i];
    m_handles[i] = HQGetNewsSymbol(NewsField(day.provider, sizeof day.provider), NewsField(day.date, sizeof day.date));
    if (m_handles[i] != nullptr && day.highest != 0) LoadHeadlines(static_cast<int>(i), 1, day.highest);
  }
  return TRUE;
}

void CkvNewsProviderInfo::Release(BOOL removeSubscription) {
  const std::string code = GetCode();
  // erase returns the following iterator, which keeps the loop valid while items go.
  if (m_items != nullptr)
    for (auto it = m_items->begin(); it != m_items->end();)
      it = it->first.provider == code ? m_items->erase(it) : std::next(it);
  for (HQNewsDay handle : m_handles)
    if (handle != nullptr) HQReleaseNewsSymbol(handle);
  m_handles.clear();
  m_days.clear();
  if (removeSubscription && m_subscribed) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CkvNewsProviderInfo::Release call HQRemoveNews %s", code.c_str());
    HQRemoveNews(m_entry.data());
    // Cleared so that a later call, or the destructor, does not unsubscribe a second time.
    m_subscribed = false;
  }
}

int CkvNewsProviderInfo::FindDay(const std::string& date) const {
  for (size_t i = 0; i < m_days.size(); ++i)
    if (NewsField(m_days[i].date, sizeof m_days[i].date) == date) return static_cast<int>(i);
  return -1;
}

const HQNewsSymbolInfo* CkvNewsProviderInfo::GetDay(int i) const {
  return i >= 0 && i < GetDayCount() ? &m_days[static_cast<size_t>(i)] : nullptr;
}

HQNewsDay CkvNewsProviderInfo::GetDayHandle(int i) const {
  return i >= 0 && i < static_cast<int>(m_handles.size()) ? m_handles[static_cast<size_t>(i)] : nullptr;
}

BOOL CkvNewsProviderInfo::LoadHeadlines(int day, int first, int count) {
  HQNewsDay handle = GetDayHandle(day);
  if (m_items == nullptr || GetDay(day) == nullptr || handle == nullptr || count <= 0) return FALSE;
  // A serial past the 16-bit range cannot be stored: the run stops there and nothing larger is allocated.
  if (first < 1) first = 1;
  if (first > kNewsMaxSerial) return FALSE;
  // From serial 32760 a count of 20 is cut to 32767 - 32760 + 1 = 8.
  count = std::min(count, kNewsMaxSerial - first + 1);
  std::vector<HQNewsHeadline> buffer;
  try {
    buffer.assign(static_cast<size_t>(count), HQNewsHeadline{});
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  std::vector<HQNewsBlocks> blocks;
  const int n = HQGetNewsHeadline(handle, buffer.data(), first, count, m_edition, &blocks);
  HQNewsSymbolInfo& info = m_days[static_cast<size_t>(day)];
  for (int i = 0; i < n && i < count; ++i) {
    HQNewsHeadline& record = buffer[static_cast<size_t>(i)];
    HQNewsBlocks none;
    // A record for which the service gave no blocks gets empty ones, so UpsertItem can take both
    // in the same way.
    HQNewsBlocks& own = static_cast<size_t>(i) < blocks.size() ? blocks[static_cast<size_t>(i)] : none;
    std::int64_t time = 0;
    // Without a valid time the item would have no place in the map's order, so the record is
    // skipped, as is one without a headline.
    if (!NewsLocalTime(NewsField(record.date, sizeof record.date), NewsField(record.time, sizeof record.time), &time))
      continue;
    if (record.headline[0] == '\0') continue;
    const std::string key = StrFormat("%s,%s,%d", NewsField(record.provider, sizeof record.provider).c_str(),
                                      NewsField(record.date, sizeof record.date).c_str(), record.newsId);
    UpsertItem(*m_items, static_cast<std::uint32_t>(info.dayFlag), time, key, record, own);
  }
  // After the cut above, last is at most 32767, so the cast to 16 bits keeps its value.
  const int last = first + count - 1;
  if (info.highest < last) info.highest = static_cast<std::int16_t>(last);
  return TRUE;
}

void CkvNewsProviderInfo::UpsertItem(NewsItemMap& items, std::uint32_t dayFlag, std::int64_t time,
                                     const std::string& key, HQNewsHeadline& record, HQNewsBlocks& blocks) {
  // Built first, because TakeRecord zeroes the record it reads from.
  const NewsItemOrder order{time, NewsField(record.provider, sizeof record.provider), record.newsId};
  auto found = items.find(order);
  if (found == items.end()) {
    auto item = std::make_shared<CNewsItem>();
    // The map runs newest first, so rbegin is the oldest item. If its Stripe is 1 the new item
    // gets 0, and the other way round; in an empty map the default 1 stays.
    if (!items.empty()) item->Stripe = items.rbegin()->second->Stripe ? 0 : 1;
    item->DayFlag = dayFlag;
    item->Time = time;
    item->Key = key;
    item->TakeRecord(record, blocks);
    items.emplace(order, std::move(item));
    return;
  }
  CNewsItem& item = *found->second;
  // Clear sets Stripe to 1, so the shade is carried around it. The Symbols and Categories texts
  // survive the call.
  const BYTE stripe = item.Stripe;
  item.Clear();
  item.Stripe = stripe;
  item.DayFlag = dayFlag;
  item.Time = time;
  item.Key = key;
  item.TakeRecord(record, blocks);
}
