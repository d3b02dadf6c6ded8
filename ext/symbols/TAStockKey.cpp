#include "ext/symbols/TAStockKey.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"

namespace {
// The minute series of the day; its records carry the minute's end in seconds (field 47) and the minute fields.
constexpr int kMinuteSeries = kKeySeriesMinutes;

// The values a getter's record holds: the in/out, opening bid/ask and average bid/ask getters fill a TAData_2,
// the bid/ask getter a TAData_3, the others a TAData_1. A getter writes no further than its record.
size_t RecordValues(int dataId) {
  switch (dataId) {
    case 11:
    case 12:
    case 13:
    case 1013:
    case 15:
      return std::extent_v<decltype(TAData_2::value)>;
    case 14:
      return std::extent_v<decltype(TAData_3::value)>;
    default:
      return std::extent_v<decltype(TAData_1::value)>;
  }
}
}  // namespace

int CTAStockKey::Fill(int dataId, void* record) const {
  if (record == nullptr) return 0;
  auto it = m_instant.find(dataId);
  if (it != m_instant.end()) return FillValues(dataId, it->second, record);
  return FillFromService(*this, dataId, record);
}

int CTAStockKey::FillValues(int dataId, const std::vector<double>& values, void* record) {
  // Every shape keeps its values from byte 8 on; the date at byte 0 is the caller's.
  const size_t count = std::min(values.size(), RecordValues(dataId));
  std::memcpy(static_cast<char*>(record) + offsetof(TAData_1, value), values.data(), count * sizeof(double));
  return 1;
}

int CTAStockKey::FillFromService(const CStockKey& key, int dataId, void* record) {
  std::vector<double> values;
  if (record == nullptr || key.GetSymbolID().empty() || !CQuoteStore::GetInstant(key.GetSymbolID(), dataId, values) ||
      values.empty())
    return 0;
  return FillValues(dataId, values, record);
}

int CTAStockKey::GetOpeningTickSet(int type) {
  for (int t : {1, 3, 16, 23, 24})
    if (type == t) return kOpeningOwnSet;
  for (int t : {2, 4, 6, 9, 11, 20})
    if (type == t) return kOpeningOrderTotalsSet;
  return -1;
}

int CTAStockKey::GetInstant_OpenBidAsk(void* record, BOOL open) const {
  if (Fill(open ? kOpenBidAskNetId : kOpenBidAskId, record) != 0) return 1;
  // The net market's opening needs the market's parts, which the key does not keep.
  return open ? 0 : OpeningFromTicks(*this, record);
}

int CTAStockKey::InstantOpenBidAskOf(const CStockKey& key, void* record, BOOL open) {
  if (const auto* chartKey = dynamic_cast<const CTAStockKey*>(&key)) return chartKey->GetInstant_OpenBidAsk(record, open);
  if (FillFromService(key, open ? kOpenBidAskNetId : kOpenBidAskId, record) != 0) return 1;
  return open ? 0 : OpeningFromTicks(key, record);
}

int CTAStockKey::OpeningFromTicks(const CStockKey& key, void* record) {
  if (record == nullptr) return 0;
  // Only the types with an opening series of their own carry the day's opening in their ticks (its newest
  // entry); the order totals of the others run at another scale than the opening history.
  const int set = GetOpeningTickSet(key.GetAttr().GetSymbolType());
  const int count = set == kOpeningOwnSet ? key.GetTickCurrentIndex(set) : 0;
  if (count <= 0) return 0;
  const int bid = key.GetTickField(set, count - 1, kTickFieldBidOrderVolume);
  const int ask = key.GetTickField(set, count - 1, kTickFieldAskOrderVolume);
  if (bid == kMissingInt || ask == kMissingInt) return 0;
  const double values[2] = {static_cast<double>(bid), static_cast<double>(ask)};
  std::memcpy(static_cast<char*>(record) + offsetof(TAData_2, value), values, sizeof values);
  return 1;
}

void CTAStockKey::SetInstant(int dataId, const std::vector<double>& values) {
  if (values.empty())
    m_instant.erase(dataId);
  else
    m_instant[dataId] = std::vector<double>(values.begin(), values.begin() + std::min<size_t>(values.size(), 4));
}

BOOL CTAStockKey::GetNewTAData(int dataId, int /*frequency*/, const std::string& /*param*/, int /*from*/,
                               int /*count*/, TAData_1* result, int* resultCount, int /*flag*/) const {
  auto it = m_history.find(dataId);
  if (it == m_history.end() || result == nullptr) return FALSE;
  result->date = it->second.first;
  result->reserved = 0;
  result->value[0] = it->second.second;
  if (resultCount) *resultCount = 1;
  return TRUE;
}

int CTAStockKey::GetHistAckDate(int frequency) const {
  if (m_ackDate != 0 || GetSymbolID().empty()) return m_ackDate;
  return CStockKey::GetHistAckDate(frequency);
}

BOOL CTAStockKey::UpdateMinTickData(int /*frequency*/) { return UpdateTick(kMinuteSeries, 0, 0); }

int CTAStockKey::GetMinTickData(int frequency, CLibArray<MinTickRecord>& out) const {
  out.reset();
  const int minutes = TransformToMin(frequency);
  const int n = GetTickCurrentIndex(kMinuteSeries);
  if (minutes <= 0 || n <= 0) return 0;
  const bool byEnd = IsServerSupport(frequency) != FALSE;
  const int date = GetTradingDate();
  std::vector<MinTickRecord> bars;
  std::string text;
  for (int i = 0; i < n; ++i) {
    auto field = [&](int f) { return GetTickFieldString(kMinuteSeries, i, f, text); };
    const int end = field(kTickFieldTime);
    if (end == kMissingInt || end <= 0) continue;
    const int startMinute = end / 60 - 1;
    const int slotEnd = (startMinute / minutes + 1) * minutes * 60;
    const int stamp = byEnd ? slotEnd : slotEnd - minutes * 60;
    const int volume = field(kMinuteFieldVolume);
    if (bars.empty() || bars.back().seconds != stamp) {
      MinTickRecord r;
      r.tradingDate = date == kMissingInt ? 0 : date;
      r.seconds = stamp;
      r.open = field(kMinuteFieldOpen);
      r.high = field(kMinuteFieldHigh);
      r.low = field(kMinuteFieldLow);
      r.close = field(kMinuteFieldClose);
      r.volume = volume == kMissingInt ? 0 : volume;
      r.sequence = static_cast<int>(bars.size());
      bars.push_back(r);
      continue;
    }
    MinTickRecord& r = bars.back();
    r.high = std::max(r.high, field(kMinuteFieldHigh));
    r.low = std::min(r.low, field(kMinuteFieldLow));
    r.close = field(kMinuteFieldClose);
    r.volume += volume == kMissingInt ? 0 : volume;
  }
  out.reset(new MinTickRecord[bars.size()]);
  std::copy(bars.begin(), bars.end(), out.get());
  return static_cast<int>(bars.size());
}

void CTAStockKey::GetNewTAMinTickData(int dataId, int typeCode, const int* fields, int count, int frequency) {
  m_lastRequest = MinTickRequest{dataId, typeCode, std::vector<int>(fields, fields + count), frequency};
}
