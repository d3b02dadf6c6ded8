// The history calls of the symbol key: bars of the data service, the day's ticks the key holds, the analysis
// series and the dates of the day.
#include <algorithm>
#include <cstring>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/FrequencyTable.h"

namespace {

constexpr int kTickFrequency = 1;
constexpr int kNoAckDate = 19700101;
constexpr int kWholeDay = 999999;     // a time after every time of a day
constexpr int kBackward = 1;          // the direction of GetNewKData towards older bars
constexpr int kForward = 0;           // and towards newer ones
constexpr int kTickTypePlain = 0;
constexpr int kTickTypeWithTradingDate = 7;

// A bar's place in time as one number: date and time (time 0 of an anchor: the whole day, when inclusive).
long long BarMoment(int date, int time) { return static_cast<long long>(date) * 1000000 + time; }

// The index just past the last bar at or before date and time (time 0: the whole day); date -1: past the newest.
size_t EndAt(const std::vector<KBar>& bars, int date, int time) {
  if (date == -1) return bars.size();
  const long long limit = BarMoment(date, time == 0 ? kWholeDay : time);
  return static_cast<size_t>(std::upper_bound(bars.begin(), bars.end(), limit,
                                              [](long long v, const KBar& b) { return v < BarMoment(b.date, b.time); }) -
                             bars.begin());
}

// The index of the first bar at or after date and time (time 0: the day's first bar); date -1: past the newest.
size_t BeginAt(const std::vector<KBar>& bars, int date, int time) {
  if (date == -1) return bars.size();
  const long long limit = BarMoment(date, time);
  return static_cast<size_t>(std::lower_bound(bars.begin(), bars.end(), limit,
                                              [](const KBar& b, long long v) { return BarMoment(b.date, b.time) < v; }) -
                             bars.begin());
}

template <class T>
int HandOver(const T* first, size_t count, CLibArray<T>& out) {
  out.reset();
  if (count == 0) return 0;
  out.reset(new T[count]);
  std::copy(first, first + count, out.get());
  return static_cast<int>(count);
}

}  // namespace

std::shared_ptr<const std::vector<KBar>> CStockKey::HeldBars(int frequency) const {
  if (m_symbolId.empty() || beta_From(frequency) < 0) return nullptr;
  // The store is asked every time (it holds the bars for every key of the symbol), so a newer delivery reaches
  // the key at once.
  auto bars = CHistStore::Bars(m_symbolId, beta_From(frequency));
  if (bars) m_histFrequencies.insert(frequency);
  return bars;
}

int CStockKey::beta_From(int frequency) {
  const bool minute = frequency != kTickFrequency && FrequencyMinutes(frequency) > 0;
  const bool dayBased = (frequency >= 8 && frequency <= 16) || (frequency >= 24 && frequency <= 29);
  return minute || dayBased ? frequency : -1;
}

int CStockKey::GetHistDataCount(int frequency) const {
  if (frequency == kTickFrequency) return GetTickCurrentIndex(kTickFrequency);
  const auto bars = HeldBars(frequency);
  return bars ? static_cast<int>(bars->size()) : 0;
}

int CStockKey::GetNewHistData(int frequency, int from, int to, CLibArray<KBar>& out) const {
  out.reset();
  const auto bars = HeldBars(frequency);
  if (bars == nullptr) return 0;
  const int n = static_cast<int>(bars->size());
  from = std::clamp(from, 0, n);
  to = std::clamp(to, from, n);
  return HandOver(bars->data() + from, static_cast<size_t>(to - from), out);
}

int CStockKey::GetNewHistData(int frequency, int date, int time, int count, int /*sequence*/, CLibArray<KBar>& out,
                              int direction, int /*flag*/) const {
  count = std::max(count, 1);
  if (direction == kBackward) return GetNewKData(frequency, date, time, 0, count, kBackward, 1, out);
  // Newer from the newest bar: the newest bar alone begins the batch.
  if (date == -1) return GetNewKData(frequency, -1, 0, 0, 1, kBackward, 1, out);
  return GetNewKData(frequency, date, time, 0, count, kForward, 1, out);
}

int CStockKey::GetNewKData(int frequency, int date, int time, int /*sequence*/, int count, int direction,
                           int inclusive, CLibArray<KBar>& out) const {
  out.reset();
  const auto bars = HeldBars(frequency);
  if (bars == nullptr || count < 0) return 0;
  // The service's bars never share a date and time, so the anchor's sequence decides nothing here.
  if (direction == kBackward) {
    // Date -1 stands for a place after the newest bar, which every bar precedes.
    const size_t last = inclusive != 0 || date == -1 ? EndAt(*bars, date, time) : BeginAt(*bars, date, time);
    const size_t first = count == 0 || static_cast<size_t>(count) >= last ? 0 : last - static_cast<size_t>(count);
    return HandOver(bars->data() + first, last - first, out);
  }
  const size_t first = inclusive != 0 ? BeginAt(*bars, date, time) : EndAt(*bars, date, time);
  const size_t available = bars->size() - first;
  const size_t n = count == 0 ? available : std::min(available, static_cast<size_t>(count));
  return HandOver(bars->data() + first, n, out);
}

KVHistTick CStockKey::TickAt(int index) const {
  KVHistTick t;
  std::string text;
  const int date = GetTradingDate();
  t.date = t.tradingDate = date == kMissingInt ? 0 : date;
  const int seconds = GetTickFieldString(kTickFrequency, index, kTickFieldTime, text);
  t.time = seconds == kMissingInt || seconds < 1 ? 0 : seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60;
  t.price = GetTickFieldString(kTickFrequency, index, kFieldLast, text);
  const int volume = GetTickFieldString(kTickFrequency, index, kTickFieldVolume, text);
  t.volume = volume == kMissingInt ? 0 : volume;
  t.sequence = index;
  return t;
}

int CStockKey::GetNewTickData(int from, int to, CLibArray<KVHistTick>& out) const {
  out.reset();
  const int n = GetTickCurrentIndex(kTickFrequency);
  from = std::clamp(from, 0, n);
  to = std::clamp(to, from, n);
  if (to == from) return 0;
  out.reset(new KVHistTick[static_cast<size_t>(to - from)]);
  for (int i = from; i < to; ++i) out[static_cast<size_t>(i - from)] = TickAt(i);
  return to - from;
}

int CStockKey::FindTickAnchor(int time, int sequence, int direction) const {
  const int n = GetTickCurrentIndex(kTickFrequency);
  // A tick's sequence is its index; several ticks of one second are told apart by it.
  if (sequence >= 0 && sequence < n && TickAt(sequence).time == time) return sequence;
  // Time 0 stands for the whole day; otherwise the nearest tick on the side the batch runs to.
  if (time == 0) return direction == kBackward ? n - 1 : 0;
  int low = 0;
  int high = n;
  while (low < high) {
    const int mid = low + (high - low) / 2;
    const bool before = direction == kBackward ? TickAt(mid).time <= time : TickAt(mid).time < time;
    if (before)
      low = mid + 1;
    else
      high = mid;
  }
  return direction == kBackward ? low - 1 : low;
}

int CStockKey::GetNewTickData(int date, int time, int count, int sequence, CLibArray<KVHistTick>& out, int direction,
                              int /*flag*/) const {
  // The key holds the ticks of its trading day only; another day has none.
  out.reset();
  if (date != -1 && date != GetTradingDate()) return 0;
  const int n = GetTickCurrentIndex(kTickFrequency);
  count = std::max(count, 0);
  if (n <= 0 || count == 0) return 0;
  const int dir = direction == kBackward ? kBackward : kForward;
  const int anchor = date == -1 ? n - 1 : FindTickAnchor(time, sequence, dir);
  if (dir == kBackward) return GetNewTickData(std::max(0, anchor + 1 - count), anchor + 1, out);
  return GetNewTickData(anchor, std::min(n, anchor + count), out);
}

int CStockKey::GetHistAckDate(int frequency) const {
  const auto bars = HeldBars(frequency);
  return bars == nullptr || bars->empty() ? kNoAckDate : bars->back().date;
}

int CStockKey::GetDBLotSize(int /*frequency*/) const {
  const int lot = GetField(kFieldTradeUnit);
  return lot == kMissingInt || lot < 0 ? 0 : lot;
}

BOOL CStockKey::IsServerSupport(int frequency) const {
  return beta_From(frequency) >= 0 && CHistStore::ServerFrequency(beta_From(frequency));
}

BOOL CStockKey::IsAdjustDataAvailable() const {
  return !m_symbolId.empty() && CHistStore::AdjustedAvailable(m_symbolId);
}

BOOL CStockKey::IsTADataTypeSupported(int type, int frequency, int* kind) const {
  if (kind) *kind = 0;
  return !m_symbolId.empty() && CHistStore::SeriesSupported(m_symbolId, type, frequency, kind);
}

int CStockKey::GetNewTAData(int type, int frequency, const std::string& text, int endDate, int count,
                            CLibArray<std::uint8_t>& out, int& kind, int /*flag*/) const {
  out.reset();
  kind = 0;
  const std::shared_ptr<const QuoteTASeries> series =
      m_symbolId.empty() ? nullptr : CHistStore::Series(m_symbolId, type, frequency, text);
  if (!series || series->values < 1 || count <= 0) return 0;
  kind = series->values;
  const std::vector<QuoteTARecord>& r = series->records;
  const auto end = std::upper_bound(r.begin(), r.end(), endDate,
                                    [](int date, const QuoteTARecord& rec) { return date < rec.date; });
  const size_t last = static_cast<size_t>(end - r.begin());
  const size_t first = last > static_cast<size_t>(count) ? last - static_cast<size_t>(count) : 0;
  if (last == first) return 0;
  // Records of k values are 8 + 8k bytes: the date word, then the values.
  const size_t size = sizeof(std::int32_t) * 2 + sizeof(double) * static_cast<size_t>(kind);
  out.reset(new std::uint8_t[(last - first) * size]);
  for (size_t i = first; i < last; ++i) std::memcpy(out.get() + (i - first) * size, &r[i], size);
  return static_cast<int>(last - first);
}

BOOL CStockKey::AddTADataType(int type, int frequency, const std::string& text) {
  if (!IsTADataTypeSupported(type, frequency, nullptr)) return FALSE;
  if (!CHistStore::Series(m_symbolId, type, frequency, text)) return FALSE;
  m_taSeries.insert(std::make_tuple(type, frequency, text));
  return TRUE;
}

BOOL CStockKey::RemoveTADataType(int type, int frequency, const std::string& text) {
  return m_taSeries.erase(std::make_tuple(type, frequency, text)) > 0 ? TRUE : FALSE;
}

BOOL CStockKey::RemoveHistDataType(int frequency) { return m_histFrequencies.erase(frequency) > 0 ? TRUE : FALSE; }

int CStockKey::GetTradingDate() const {
  const int date = m_symbolId.empty() ? 0 : CHistStore::TradingDate(m_symbolId);
  return date > 0 ? date : kMissingInt;
}

int CStockKey::GetEndDate() const {
  const int time = GetField(kFieldQuoteTime);
  return time == kMissingInt || time <= 0 ? kMissingInt : GetTradingDate();
}

int CStockKey::GetTickType(int frequency) const {
  std::string text;
  if (GetTickCurrentIndex(frequency) <= 0) return kTickTypePlain;
  return GetTickFieldString(frequency, 0, kTickFieldTradingDate, text) != kMissingInt ? kTickTypeWithTradingDate
                                                                                      : kTickTypePlain;
}

BOOL CStockKey::GetSegDataParam(int& tradingDate, int& sections) const {
  tradingDate = GetTradingDate();
  sections = 0;
  for (int i = 0; i < 4; ++i)
    if (GetTradeTime(i) != kMissingInt) ++sections;
  return tradingDate != kMissingInt ? TRUE : FALSE;
}
