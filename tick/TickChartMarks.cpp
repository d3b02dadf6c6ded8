// The three lists the intraday chart keeps beside its symbol: the keys of the benchmark symbols, the user's orders
// and fills grouped by minute and price for the trade marks, and the prices of the symbol's active price alerts.

#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "ext/alerts/KvAlertMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderUtil.h"
#include "tick/BenchList.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"
#include "tick/chartcalc/TickChartBenchmark.h"

namespace {

// The seconds of the day of the minute a trade record's time falls in (local time); 0 for a record without a time.
int TradeRecordMinute(std::int64_t time) {
  if (time <= 0) return 0;
  const std::time_t seconds = static_cast<std::time_t>(time);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return local.tm_hour * 3600 + local.tm_min * 60;
}

}  // namespace

// ---- Benchmark keys ----------------------------------------------------------------------------------------------

BOOL CTickChartWnd::RebuildBenchmarkKeys() {
  const CTickModeData* data = GetModeData();
  if (data == nullptr) {
    ClearBenchmarkKeys();
    return FALSE;
  }
  const int index = GetBenchmarkIndex();
  const std::shared_ptr<CBenchList> list = data->GetBenchmarkList(index);
  if (list == nullptr) {
    ClearBenchmarkKeys();
    return FALSE;
  }
  const bool hasEntries = list->GetCount() > 0 || list->GetExtraCount() > 0;
  const bool anyShown = list->GetShownCount() > 0 || list->GetExtraShownCount() > 0;
  if (!hasEntries || !anyShown || !data->GetShowBenchmark()) {
    ClearBenchmarkKeys();
    return TRUE;
  }
  if (IsSameBenchmarkList(*list)) return TRUE;
  CBenchKeys fresh;
  auto add = [&](const std::string& symbol) {
    if (std::unique_ptr<CStockKey> key = MakeBenchmarkKey(symbol)) fresh.push_back(std::move(key));
  };
  for (int i = 0; i < list->GetCount(); ++i)
    if (list->IsShown(i)) add(list->GetSymbol(i));
  if (index == 0) {
    for (int i = 0; i < list->GetExtraCount(); ++i)
      if (list->IsExtraShown(i)) add(list->GetExtraSymbol(i));
  }
  // The new subscriptions are taken before the old keys go, so a benchmark that stays keeps its data.
  m_benchmark.SubscribeKeys(fresh);
  for (auto& keys : m_arBenchmarkKeys) keys.clear();
  m_arBenchmarkKeys[index == 0 ? 0 : 1] = std::move(fresh);
  m_drawCache.benchmarks.assign(GetBenchmarkKeys().size(), DrawCacheEntry{});
  return TRUE;
}

BOOL CTickChartWnd::IsSameBenchmarkList(const CBenchList& list) const {
  if (list.GetCount() == 0 && list.GetExtraCount() == 0) return FALSE;
  const auto& keys = GetBenchmarkKeys();
  // The extra list counts only where the keys were made from it (list 0); counting it for list 1 too would find
  // the list changed on every reload and make its keys anew each time.
  const bool withExtra = GetBenchmarkIndex() == 0;
  const int shown = list.GetShownCount() + (withExtra ? list.GetExtraShownCount() : 0);
  if (static_cast<size_t>(shown) != keys.size()) return FALSE;
  size_t next = 0;
  auto matches = [&](const std::string& symbol) {
    if (next >= keys.size() || keys[next] == nullptr) return false;
    return keys[next++]->GetSymbolID() == symbol;
  };
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.IsShown(i) && !matches(list.GetSymbol(i))) return FALSE;
  for (int i = 0; withExtra && i < list.GetExtraCount(); ++i)
    if (list.IsExtraShown(i) && !matches(list.GetExtraSymbol(i))) return FALSE;
  return TRUE;
}

std::unique_ptr<CStockKey> CTickChartWnd::MakeBenchmarkKey(const std::string& symbolId) const {
  return CTickChartBenchmark::MakeKey(symbolId, {m_nTickFreq, kChartFreqAnnotations, m_nMinuteFreq});
}

BOOL CTickChartWnd::ReplaceBenchmarkKey(const CStockKey* key) {
  const int position = BenchmarkIndexOf(key);
  if (position < 0) return FALSE;
  auto& slot = m_arBenchmarkKeys[GetBenchmarkIndex() == 0 ? 0 : 1][static_cast<size_t>(position)];
  const std::string id = slot->GetSymbolID();
  if (id.empty()) return FALSE;
  slot.reset();
  slot = MakeBenchmarkKey(id);
  return slot != nullptr ? TRUE : FALSE;
}

int CTickChartWnd::BenchmarkIndexOf(const CStockKey* key) const {
  if (key == nullptr) return -1;
  const auto& keys = GetBenchmarkKeys();
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i].get() == key) return static_cast<int>(i);
  return -1;
}

void CTickChartWnd::ClearBenchmarkKeys() {
  for (auto& list : m_arBenchmarkKeys) m_benchmark.ReleaseKeys(list);
}

// ---- Trade marks -------------------------------------------------------------------------------------------------

void CTickChartWnd::ClearTradeRecords() {
  // The groups point into the records: they go first.
  m_mapTradeMarks.clear();
  m_arTradeRecords0.clear();
  m_arTradeRecords1.clear();
}

void CTickChartWnd::RebuildTradeMarks() {
  ClearTradeRecords();
  CDealMgr* deals = DealMgr();
  CTradeCenter* centre = deals != nullptr ? deals->GetTradeCenter() : nullptr;
  const CStockKey* key = GetStockKey();
  if (centre == nullptr || key == nullptr) return;
  const int dealType = centre->GetDealType(key);
  centre->GetQueryData(std::string(), dealType, kTradeQueryOrders, key->GetSymbolID(), m_arTradeRecords0);
  centre->GetQueryData(std::string(), dealType, kTradeQueryFills, key->GetSymbolID(), m_arTradeRecords1);
  const int decimals = key->GetAttr().GetDecimalPt();
  const std::pair<int, std::vector<std::unique_ptr<COrder>>*> kinds[] = {{kTradeQueryOrders, &m_arTradeRecords0},
                                                                         {kTradeQueryFills, &m_arTradeRecords1}};
  for (const auto& [kind, records] : kinds) {
    for (const auto& record : *records) {
      if (decimals >= 0) record->decimals = decimals;
      int price = static_cast<int>(COrderUtil::Double2Long(std::pow(10.0, record->decimals) * record->price));
      std::string text;
      GetPriceFieldText(key, price, record->priceKind, record->source, text);
      m_mapTradeMarks[TradeMarkKey{kind, TradeRecordMinute(record->time), price}].push_back(record.get());
    }
  }
}

// ---- Alert prices ------------------------------------------------------------------------------------------------

void CTickChartWnd::RebuildAlertPrices() {
  m_arAlertPrices.clear();
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  // The alert library's own thread writes the map: read it only under its lock. The lock is not re-entrant; the
  // tick pane refreshes the map and releases it before passing the update on to this window.
  auto lock = CKvAlertMgr::AlertWLock();
  m_arAlertPrices = CKvAlertMgr::GetActivePriceTexts(key->GetSymbolID());
}
