// The news store's hot paths with 20,000 stored headlines: one headline's notification through the store (the
// record fetched from the market-data service and put in place) and into a window's array; a filtered fill of
// the ten newest headlines of one provider (what the small news windows ask at every change); a full fill of
// every headline. Beside them, the anchor: one plain copy of the 20,000 records, the least a full fill costs.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/NewsCriteria.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/core/StrFormat.h"
#include "testsupport/PublishedNews.h"

namespace {

constexpr int kStored = 20000;
constexpr const char* kToday = "20261216";

struct NewsWorld {
  std::unique_ptr<CNewsCage> cage;
  std::vector<HQNewsKey> todayKeys;  // today's headlines, oldest first
  NewsWorld() {
    HQTestReset(3);
    HQTestAdvance(10 * 60 * 60 * 1000);  // 09:00 to 19:00: 120 headlines of today
    // Today's headlines as the service's news calls list them, the way the store reads them.
    for (const PublishedHeadline& n : PublishedNews().Next()) todayKeys.push_back(n.key);
    cage = std::make_unique<CNewsCage>("VK");
    cage->ReloadCategories();
    cage->ReloadProviders(nullptr);
    // Older headlines of the first provider up to 20,000 in all, a day of 100 at a time before the archive.
    NewsItemMap& items = *cage->GetItemMap();
    for (int i = 0; cage->GetItemCount() < kStored; ++i) {
      HQNewsHeadline record{};
      std::strcpy(record.provider, "1");
      const std::string date = StrFormat("2025%02d%02d", 1 + i / 100 / 28 % 12, 1 + i / 100 % 28);
      std::strcpy(record.date, date.c_str());
      std::snprintf(record.time, sizeof record.time, "%02d%02d00", 7 + i % 100 / 10, i % 10 * 5);
      record.newsId = static_cast<std::int16_t>(i % 100 + 1);
      std::snprintf(record.headline, sizeof record.headline, "舊聞 %d", i);
      HQNewsBlocks blocks;
      blocks.codes.assign(HQ_NEWS_CODE_FIELD, ' ');
      std::memcpy(blocks.codes.data(), "2330.TW", 7);
      record.codeCount = 1;
      record.codeBlock = 1;
      std::int64_t time = 0;
      NewsLocalTime(record.date, record.time, &time);
      CkvNewsProviderInfo::UpsertItem(items, 0, time, StrFormat("1,%s,%d", record.date, record.newsId), record, blocks);
    }
  }
};

NewsWorld& World() {
  static NewsWorld world;
  return world;
}

// The anchor: one copy of 20,000 headline records.
void BM_CopyRecordsAnchor(benchmark::State& state) {
  std::vector<HQNewsHeadline> from(kStored), to(kStored);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), sizeof(HQNewsHeadline) * from.size());
    benchmark::ClobberMemory();
  }
}

// One headline's notification: the store fetches its record and a window's full array takes it in its place.
void BM_HeadlineNotificationThroughStoreAndArray(benchmark::State& state) {
  NewsWorld& w = World();
  CNewsArray array;
  array.SetCage(w.cage.get());
  // The window's array before today's headlines: everything up to yesterday.
  CNewsCriteria upToYesterday;
  upToYesterday.SetDateFilter(1);
  array.Fill(&upToYesterday, {}, {}, "00000000", "20261215", -1);
  size_t next = 0;
  int inserted = 0;
  for (auto _ : state) {
    const HQNewsKey& key = w.todayKeys[next++ % w.todayKeys.size()];
    benchmark::DoNotOptimize(w.cage->OnNotify(18, &key));
    inserted += array.Insert(key, nullptr, {}, {}, "", "", -1);
  }
  if (w.cage->GetItemCount() < kStored) state.SkipWithError("the store holds fewer headlines");
  state.counters["inserted"] = inserted;
}

void BM_FilteredFillOfTen(benchmark::State& state) {
  NewsWorld& w = World();
  CNewsCriteria criteria;
  w.cage->FillCriteria(&criteria);
  criteria.SetProviderFilter(1);
  criteria.SetProviderSelected(1, 1);
  CNewsArray array;
  array.SetCage(w.cage.get());
  for (auto _ : state) benchmark::DoNotOptimize(array.Fill(&criteria, {}, {}, "", "", 10));
  if (array.GetCount() != 10) state.SkipWithError("the fill gave another count");
}

void BM_FullFill(benchmark::State& state) {
  NewsWorld& w = World();
  CNewsArray array;
  array.SetCage(w.cage.get());
  for (auto _ : state) benchmark::DoNotOptimize(array.Fill(nullptr, {}, {}, "", "", -1));
  state.counters["items"] = array.GetCount();
}

BENCHMARK(BM_CopyRecordsAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlineNotificationThroughStoreAndArray)->Iterations(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilteredFillOfTen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFill)->Unit(benchmark::kMillisecond);

}  // namespace
