// The feed's side of the single-symbol windows' tick series: the market-data service's series of a symbol put
// into the quote library's store, the trades and the order totals appended as they come, the minutes brought up
// from the newest one held, and the small series replaced whole.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQBoardTicks.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"

namespace {

QuoteFields ToStoreTick(const HQTickEntry& entry) {
  QuoteFields tick;
  for (const HQTickValue& v : entry) {
    QuoteValue& value = tick[v.field];
    value.number = v.value;
    if (!v.text.empty()) {
      value.text = v.text;
      value.hasText = true;
    } else if (v.field == kTickFieldSide) {
      value.text = std::to_string(v.value);
      value.hasText = true;
    } else if (v.field == kTickFieldBookSide) {
      // A book level's side comes as its character.
      value.text = std::string(1, static_cast<char>(v.value));
      value.hasText = true;
    } else if (v.field == kTickFieldMark && v.value == kFeedTrialMatchCode) {
      value.text = LoadString(kFeedStrTrialMatch);
      value.hasText = true;
    } else if (v.field == kTickFieldMark && v.value == kFeedNoteMarkBCode) {
      value.text = LoadString(kFeedStrNoteMarkB);
      value.hasText = true;
    } else if (v.field == kTickFieldMark && v.value == kFeedNotePCode) {
      value.text = kFeedNotePName;
      value.hasText = true;
    }
  }
  return tick;
}

void LoadBrokerNamesOnce() {
  static bool loaded = false;
  if (loaded) return;
  std::vector<std::vector<std::string>> rows;
  if (!HQGetBrokerNames(&rows)) return;
  CStockKey::SetInfoArray(kFeedBrokerNameKind, CInfoArray(rows.begin(), rows.end()));
  loaded = true;
}

// Appends the series' entries the store lacks; a series shorter than what the store holds is a new day and is
// read again from the start.
BOOL ReadAppendedSeries(const std::string& id, int series) {
  // Only the entries the store lacks are read: the cost of a call follows the new trades, not the day's.
  int have = 0;
  if (!CQuoteStore::GetTickCount(id, series, have)) return FALSE;
  std::vector<HQTickEntry> entries;
  if (!HQGetBoardTicks(id, series, have, &entries)) return FALSE;
  int now = 0;
  if (have > 0 && entries.empty() && HQGetBoardTickCount(id, series, &now) && now < have &&
      HQGetBoardTicks(id, series, 0, &entries))
    CQuoteStore::ClearTicks(id, series);
  for (const HQTickEntry& entry : entries) CQuoteStore::AddTick(id, series, ToStoreTick(entry));
  return TRUE;
}

BOOL ReadReplacedSeries(const std::string& id, int series) {
  std::vector<HQTickEntry> entries;
  if (!HQGetBoardTicks(id, series, 0, &entries)) return FALSE;
  CQuoteStore::ClearTicks(id, series);
  for (const HQTickEntry& entry : entries) CQuoteStore::AddTick(id, series, ToStoreTick(entry));
  return TRUE;
}

// The minutes: the newest one held is read again (it grows while its minute lasts) with the ones after it, so
// readers take only what changed; fewer minutes at the service than held is a new day, read from the start.
BOOL ReadMinuteSeries(const std::string& id) {
  int have = 0;
  if (!CQuoteStore::GetTickCount(id, kFeedMinuteSeries, have)) return FALSE;
  int from = std::max(have - 1, 0);
  std::vector<HQTickEntry> entries;
  if (!HQGetBoardTicks(id, kFeedMinuteSeries, from, &entries)) return FALSE;
  if (have > 0 && entries.empty()) {
    from = 0;
    if (!HQGetBoardTicks(id, kFeedMinuteSeries, 0, &entries)) return FALSE;
  }
  std::vector<QuoteFields> ticks;
  ticks.reserve(entries.size());
  for (const HQTickEntry& entry : entries) ticks.push_back(ToStoreTick(entry));
  CQuoteStore::ReplaceTicksFrom(id, kFeedMinuteSeries, from, ticks);
  return TRUE;
}

}  // namespace

BOOL ApplyMarketTicks(const std::string& id) {
  CStockAttr attr;
  if (!CQuoteStore::GetAttr(id, attr)) return FALSE;
  if (attr.GetExchID() == kFeedHongKongExchange) LoadBrokerNamesOnce();
  for (int series : kFeedTickSeries) {
    const bool appendOnly = std::find(std::begin(kFeedAppendOnlySeries), std::end(kFeedAppendOnlySeries), series) !=
                            std::end(kFeedAppendOnlySeries);
    if (!(appendOnly ? ReadAppendedSeries(id, series) : ReadReplacedSeries(id, series))) return FALSE;
  }
  if (!ReadAppendedSeries(id, kFeedOrderTotalSeries)) return FALSE;
  return ReadMinuteSeries(id);
}
