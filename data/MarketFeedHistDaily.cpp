// The feed's answer to a key's request for a past trading day: the data service's record written where the keys
// read it.

#include <string>

#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "ext/marketdata/HQHistDaily.h"
#include "ext/symbols/FieldNumbers.h"

namespace {


QuoteFields ToQuoteFields(const HQHistFields& fields) {
  QuoteFields out;
  for (const auto& [field, value] : fields) out[field] = QuoteValue{value.value, value.text, !value.text.empty()};
  return out;
}

}  // namespace

CHistDailyStore::Service MarketHistDailyService() {
  return [](const std::string& id, int date, QuoteHistDaily& out) {
    HQHistDaily day;
    if (!HQGetHistDaily(id, date, &day)) return FALSE;
    out.date = day.date;
    out.fields = ToQuoteFields(day.fields);
    out.series.clear();
    for (const HQHistFields& tick : day.ticks) out.series[HQ_HIST_DAILY_TICKS].push_back(ToQuoteFields(tick));
    for (const HQHistFields& minute : day.minutes) out.series[kFeedMinuteSeries].push_back(ToQuoteFields(minute));
    out.sections = day.sections;
    return TRUE;
  };
}
