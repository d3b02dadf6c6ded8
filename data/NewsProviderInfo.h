#pragma once
// CkvNewsProviderInfo: one news provider's subscription in the news store: its provider record, its days with
// their handles at the market-data service, and the headlines it loads into the store's item map.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/NewsCriteria.h"
#include "data/NewsItem.h"
#include "ext/marketdata/HQNews.h"
#include "platform/core/WinTypes.h"

// The place of an item in the store: newest first (larger time, then larger provider code, then larger serial).
struct NewsItemOrder {
  std::int64_t time = 0;
  std::string provider;
  int newsId = 0;
};
struct NewsNewerFirst {
  bool operator()(const NewsItemOrder& a, const NewsItemOrder& b) const {
    if (a.time != b.time) return a.time > b.time;
    if (a.provider != b.provider) return a.provider > b.provider;
    return a.newsId > b.newsId;
  }
};
using NewsItemMap = std::map<NewsItemOrder, std::shared_ptr<CNewsItem>, NewsNewerFirst>;

// The highest serial a 16-bit record can hold: a longer run of serials is cut there.
constexpr int kNewsMaxSerial = 32767;

class CkvNewsProviderInfo {
 public:
  explicit CkvNewsProviderInfo(std::string edition = std::string()) : m_edition(std::move(edition)) {}
  // Released with its subscription.
  ~CkvNewsProviderInfo();
  CkvNewsProviderInfo(const CkvNewsProviderInfo&) = delete;
  CkvNewsProviderInfo& operator=(const CkvNewsProviderInfo&) = delete;

  // Subscribes the provider, reads its days, opens a handle per day and loads the known headlines into items.
  // FALSE (released, not unsubscribed) without an entry or a map, or when the days cannot be read.
  BOOL Setup(const char* entry, NewsItemMap* items);
  // Erases the provider's items, releases the day handles and days; with removeSubscription also unsubscribes.
  void Release(BOOL removeSubscription);

  int FindDay(const std::string& date) const;
  const HQNewsSymbolInfo* GetDay(int i) const;
  int GetDayCount() const { return static_cast<int>(m_days.size()); }
  HQNewsDay GetDayHandle(int i) const;
  std::string GetCode() const { return CNewsCriteria::ProviderCode(m_entry.data()); }
  const NewsProviderRecord& GetEntry() const { return m_entry; }

  // Fetches serials first .. first + count - 1 of day i into the item map and raises the day's highest serial to
  // the last of them (whatever came back). The run is cut at kNewsMaxSerial. FALSE without the map, the day,
  // its handle or a positive count.
  BOOL LoadHeadlines(int day, int first, int count);
  // Puts a record into the map: a new item takes the opposite shade of the map's oldest item; an item already
  // there keeps its place and shade and takes the new record.
  static void UpsertItem(NewsItemMap& items, std::uint32_t dayFlag, std::int64_t time, const std::string& key,
                         HQNewsHeadline& record, HQNewsBlocks& blocks);

 private:
  NewsProviderRecord m_entry{};
  std::vector<HQNewsSymbolInfo> m_days;
  std::vector<HQNewsDay> m_handles;
  NewsItemMap* m_items = nullptr;
  std::string m_edition;
  bool m_subscribed = false;
};
