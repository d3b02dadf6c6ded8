#include "ext/symbols/HistStore.h"

#include <map>
#include <mutex>
#include <tuple>
#include <utility>

namespace {

// Each entry keeps the symbol's trading date it was delivered on: on a new trading day it is asked for again.
struct HistHeld {
  std::mutex mutex;
  HistDataService service;
  std::map<std::pair<std::string, int>, std::pair<int, std::shared_ptr<const std::vector<KBar>>>> bars;
  std::map<std::tuple<std::string, int, int, std::string>, std::pair<int, std::shared_ptr<const QuoteTASeries>>>
      series;
};

// Returns the held value of a key for the trading date, or asks fetch and holds what it gives (null: nothing).
template <class Map, class Key, class Fetch>
auto HeldOrFetched(HistHeld& h, Map& map, const Key& key, int tradingDate, Fetch fetch)
    -> decltype(map.begin()->second.second) {
  {
    std::lock_guard lock(h.mutex);
    auto it = map.find(key);
    if (it != map.end() && it->second.first == tradingDate) return it->second.second;
  }
  // The service is asked outside the lock: it may post and read the market.
  auto fetched = fetch();
  if (!fetched) return nullptr;
  std::lock_guard lock(h.mutex);
  auto& entry = map[key];
  entry = {tradingDate, std::move(fetched)};
  return entry.second;
}

HistHeld& TheHistHeld() {
  static HistHeld held;
  return held;
}

HistDataService CurrentHistService() {
  HistHeld& h = TheHistHeld();
  std::lock_guard lock(h.mutex);
  return h.service;
}

}  // namespace

void CHistStore::SetService(HistDataService service) {
  HistHeld& h = TheHistHeld();
  std::lock_guard lock(h.mutex);
  h.service = std::move(service);
  h.bars.clear();
  h.series.clear();
}

std::shared_ptr<const std::vector<KBar>> CHistStore::Bars(const std::string& id, int frequency) {
  HistHeld& h = TheHistHeld();
  const HistDataService service = CurrentHistService();
  const int date = service.tradingDate ? service.tradingDate(id) : 0;
  return HeldOrFetched(h, h.bars, std::make_pair(id, frequency), date, [&]() -> std::shared_ptr<const std::vector<KBar>> {
    auto bars = std::make_shared<std::vector<KBar>>();
    if (!service.bars || !service.bars(id, frequency, *bars)) return nullptr;
    return bars;
  });
}

std::shared_ptr<const QuoteTASeries> CHistStore::Series(const std::string& id, int type, int frequency,
                                                       const std::string& text) {
  HistHeld& h = TheHistHeld();
  const HistDataService service = CurrentHistService();
  const int date = service.tradingDate ? service.tradingDate(id) : 0;
  return HeldOrFetched(h, h.series, std::make_tuple(id, type, frequency, text), date,
                       [&]() -> std::shared_ptr<const QuoteTASeries> {
                         auto series = std::make_shared<QuoteTASeries>();
                         if (!service.series || !service.series(id, type, frequency, text, *series)) return nullptr;
                         return series;
                       });
}

void CHistStore::ReleaseBars(const std::string& id, int frequency) {
  HistHeld& h = TheHistHeld();
  std::lock_guard lock(h.mutex);
  h.bars.erase({id, frequency});
}

void CHistStore::ReleaseSeries(const std::string& id, int type, int frequency, const std::string& text) {
  HistHeld& h = TheHistHeld();
  std::lock_guard lock(h.mutex);
  h.series.erase(std::make_tuple(id, type, frequency, text));
}

void CHistStore::Clear() {
  HistHeld& h = TheHistHeld();
  std::lock_guard lock(h.mutex);
  h.bars.clear();
  h.series.clear();
}

BOOL CHistStore::SeriesSupported(const std::string& id, int type, int frequency, int* values) {
  const HistDataService service = CurrentHistService();
  int v = 0;
  const BOOL ok = service.seriesSupported && service.seriesSupported(id, type, frequency, v) ? TRUE : FALSE;
  if (values) *values = ok ? v : 0;
  return ok;
}

BOOL CHistStore::AdjustedAvailable(const std::string& id) {
  const HistDataService service = CurrentHistService();
  return service.adjusted && service.adjusted(id) ? TRUE : FALSE;
}

BOOL CHistStore::ServerFrequency(int frequency) {
  const HistDataService service = CurrentHistService();
  return service.serverFrequency && service.serverFrequency(frequency) ? TRUE : FALSE;
}

int CHistStore::TradingDate(const std::string& id) {
  const HistDataService service = CurrentHistService();
  return service.tradingDate ? service.tradingDate(id) : 0;
}
