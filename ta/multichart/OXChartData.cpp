// The point-and-figure calculation: loading history in batches, today's live records, the column builder and the
// window of visible columns.
#include "ta/multichart/OXChartData.h"

#include <algorithm>
#include <new>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/TAStockKey.h"
#include "platform/core/Time.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/multichart/OXChartConstants.h"

using namespace oxchart;

namespace {

// Packs a time of day into decimal digits: 34215 seconds is 9 hours, 30 minutes and 15 seconds and
// gives 93015.
int SecondsToHHMMSS(int seconds) { return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60; }

// Both ranges include their ends. The tick series (1) and the daily code (8) fall outside, so they
// take the other paths when records are loaded and fed.
bool IsMinute(int freq) { return (freq >= 2 && freq <= 7) || (freq >= 17 && freq <= 22); }

}  // namespace

// ---- prices and periods -------------------------------------------------------------------------------------

int COXChartData::NormalizePrice(int price, int decimals) {
  // With 2 decimals 1234 becomes 123400; with 6 decimals 1234567 becomes 12345, the surplus digits
  // being cut off and not rounded. At exactly 4 decimals neither loop runs.
  for (int d = decimals; d < kPriceDecimals; ++d) price *= 10;
  for (int d = decimals; d > kPriceDecimals; --d) price /= 10;
  return price;
}

bool COXChartData::IsSameBarPeriod(int freq, int recordDate, int tradingDate) {
  // Both dates are reduced to the Sunday of their week, so a bar dated Friday matches a trading
  // date on the Wednesday of that week.
  if (freq == 9 || freq == 12) return SundayWeekOfDate(recordDate) == SundayWeekOfDate(tradingDate);
  // Monthly and longer: the month of the same year (a month number alone would match a year-old bar).
  if (freq == 10 || (freq >= 13 && freq <= 16)) return recordDate / 100 == tradingDate / 100;
  return recordDate == tradingDate;
}

bool COXChartData::IsExcludedSymbol(const CStockKey* key) {
  return key != nullptr && key->GetAttr().GetSymbolType() == kExcludedType &&
         key->GetAttr().GetSubType() == kExcludedSubType;
}

bool COXChartData::IsMinuteFreq() const { return IsMinute(m_freq); }

// The end date wins over the trading date when the key has one. The result is kMissingInt without
// a key or a date, and callers must test for that before using it as a date.
int COXChartData::TradingDate() const {
  if (m_key == nullptr) return kMissingInt;
  const int end = m_key->GetEndDate();
  return end != kMissingInt ? end : m_key->GetTradingDate();
}

// Tells the live loaders whether the newest held record already covers the current period. For
// weekly and longer bars that means the same week or month, so the quote then belongs into that
// bar and not into a new one.
bool COXChartData::IsTodayInHistory() const {
  if (m_tick ? m_histTicks.empty() : m_hist.empty()) return false;
  const int today = TradingDate();
  if (today == kMissingInt) return false;
  const int newest = m_tick ? m_histTicks.back().date : m_hist.back().date;
  return IsSameBarPeriod(m_freq, newest, today);
}

// ---- state --------------------------------------------------------------------------------------------------

void COXChartData::Reset() {
  // Live records, the reached flags and the price range are not touched here; Load clears those
  // itself right after this call.
  m_valid = FALSE;
  m_firstVisible = 0;
  m_visibleCount = 0;
  m_columns.clear();
  m_hist.clear();
  m_histTicks.clear();
  m_firstLive = -1;
  m_state = COXBuildState();
  m_direction = kNoDirection;
}

BOOL COXChartData::GetNewerCount(int& n) const {
  // With 120 columns, the first visible at 70 and 40 visible, 10 newer ones lie to the right.
  // Until the newest history is held the number is unknown and reported as -1.
  n = m_newestReached ? GetColumnCount() - m_firstVisible - m_visibleCount : -1;
  return m_newestReached;
}

// Used when no record moved far enough to open a column: Load takes the price range from the
// oldest record instead. History comes before live records in the search because it is older.
bool COXChartData::GetFirstRecordColumn(COXColumn& column) const {
  column = COXColumn();
  auto summarise = [&](int date, int time, int open, int high, int low, int close) {
    column.startDate = date;
    column.startTime = time;
    column.bottom = Floor(NormalizePrice(low, m_decimals));
    column.top = Floor(NormalizePrice(high, m_decimals));
    column.firstPrice = NormalizePrice(open, m_decimals);
    column.highest = NormalizePrice(high, m_decimals);
    column.lowest = NormalizePrice(low, m_decimals);
    column.lastPrice = NormalizePrice(close, m_decimals);
    return true;
  };
  if (m_tick) {
    const KVHistTick* t = !m_histTicks.empty() ? &m_histTicks.front() : !m_liveTicks.empty() ? &m_liveTicks.front() : nullptr;
    return t != nullptr && summarise(t->date, t->time, t->price, t->price, t->price, t->price);
  }
  if (!m_hist.empty()) {
    const KBar& b = m_hist.front();
    return summarise(b.date, b.time, b.open, b.high, b.low, b.close);
  }
  if (IsMinuteFreq() && !m_liveMinutes.empty()) {
    const MinTickRecord& r = m_liveMinutes.front();
    // Minute records carry seconds but no date, so the date noted when they were loaded is used.
    return summarise(m_liveDate, SecondsToHHMMSS(r.seconds), r.open, r.high, r.low, r.close);
  }
  if (m_hasLiveBar) return summarise(m_liveBar.date, 0, m_liveBar.open, m_liveBar.high, m_liveBar.low, m_liveBar.close);
  return false;
}

// The key is kept as a plain pointer, so it must outlive the work done with it; each load, update
// or scroll hands it in again. The box and reversal are not read here, so a percent box keeps its
// size while the user scrolls and the quote moves.
bool COXChartData::CopyFrom(CKChartModeData* mode, CStockKey* key) {
  if (mode == nullptr || key == nullptr) return false;
  std::string symbol;
  mode->GetSymbolID(symbol);
  m_symbol = symbol;
  m_freq = mode->GetFreqType();
  m_tick = m_freq == kTickSeries;
  m_key = key;
  m_decimals = key->GetAttr().GetDecimalPt();
  return true;
}

void COXChartData::ReadParams(CKChartModeData* mode) {
  CKChartMainParam* param = mode->GetMainParam(m_freq);
  m_method = param->GetOXParam(kParamMethod);
  m_value = param->GetOXParam(kParamValue);
  m_reversal = param->GetOXParam(kParamReversal);
  if (m_method == kMethodFixed) {
    m_box = m_value;
  } else if (m_method == kMethodPercent) {
    CLibArray<KBar> newest;
    int price = 0;
    // The newest daily close is the base of a percent box; if exactly one bar does not come back,
    // the quote's reference price stands in.
    if (m_key->GetNewHistData(kDailyFreq, kNewestKey, 0, 1, 0, newest, kOlder, 0) == 1)
      price = newest[0].close;
    else
      price = m_key->GetField(kFieldReference);
    if (price == kMissingInt) price = 0;
    price = NormalizePrice(price, m_decimals);
    // A value of 100 (1.00 %) on a price of 25.0000, held as 250000, gives 100 * 250000 / 10000 =
    // 2500, a box of 0.25.
    m_box = static_cast<int>(static_cast<double>(m_value) * price / kPercentScale);
  }
  // The builder divides by the box, so it must be at least 1; this also covers a missing price,
  // which gives a percent box of 0.
  if (m_box <= 0) m_box = 1;
  if (m_reversal <= 0) m_reversal = 1;
}

// ---- the column builder -------------------------------------------------------------------------------------

void COXChartData::BeginBuild(int box, int reversal) {
  m_box = box > 0 ? box : 1;
  m_reversal = reversal > 0 ? reversal : 1;
  m_columns.clear();
  m_state = COXBuildState();
  m_direction = kNoDirection;
  m_highest = m_lowest = 0;
  m_largestVolume = kNoVolume;
}

bool COXChartData::NewColumn(const COXColumn& column) {
  try {
    m_columns.push_back(column);
  } catch (const std::bad_alloc&) {
    FailColumns();
    return false;
  }
  m_direction = column.direction;
  return true;
}

// The caller supplies direction, box ends and first and last price; the rest comes from the build
// state, so the column counts the records that waited before it opened. The overall range starts
// at this column and is widened by AddBar from here on.
bool COXChartData::OpenFirstColumn(COXColumn column) {
  const COXBuildState& s = m_state;
  column.highest = s.highest;
  column.lowest = s.lowest;
  column.startDate = s.date;
  column.startTime = s.time;
  column.ordinal = s.ordinal;
  column.firstRecord = s.firstIndex;
  column.recordCount = s.pending;
  m_highest = column.top;
  m_lowest = column.bottom;
  return NewColumn(column);
}

void COXChartData::FailColumns() {
  // Swapping with an empty vector gives the memory back, which clear() need not do; this path is
  // taken when memory has run out.
  std::vector<COXColumn>().swap(m_columns);
  m_firstVisible = m_visibleCount = 0;
  m_state = COXBuildState();
  m_direction = kNoDirection;
  m_firstLive = -1;
  m_valid = FALSE;
}

void COXChartData::FailHistory() {
  std::vector<KBar>().swap(m_hist);
  std::vector<KVHistTick>().swap(m_histTicks);
  FailColumns();
}

// Expects normalized prices; index is the record's place in the history, or -1 for a live one. A
// record waits for the first column, extends the current one, is absorbed without moving its ends,
// or opens a column the other way. False means that a column could not be stored.
bool COXChartData::AddBar(const KBar& bar, int index) {
  const int fh = Floor(bar.high);
  const int cl = Ceil(bar.low);
  m_largestVolume = std::max(m_largestVolume, bar.volume);
  COXBuildState& s = m_state;
  // Numbers the columns that start on one date: a new date gives 0, the next column on that date
  // 1. RebuildTail restores date and number so that the count goes on correctly.
  auto ordinalFor = [&](int date) {
    if (date == s.date)
      ++s.ordinal;
    else {
      s.date = date;
      s.ordinal = 0;
    }
    return s.ordinal;
  };
  if (m_columns.empty()) {
    if (!s.started) {
      s = COXBuildState();
      s.started = true;
      s.date = bar.date;
      s.time = bar.time;
      s.highest = s.firstHigh = bar.high;
      s.lowest = s.firstLow = bar.low;
      s.highestFloor = fh;
      s.lowestCeil = cl;
      s.firstIndex = index;
    }
    s.highest = std::max(s.highest, bar.high);
    s.lowest = std::min(s.lowest, bar.low);
    s.highestFloor = std::max(s.highestFloor, fh);
    s.lowestCeil = std::min(s.lowestCeil, cl);
    ++s.pending;
    // With a box of 10 and a reversal of 3, a span from 110 to 130 is two boxes and keeps waiting;
    // from 110 to 140 it is three and opens the first column.
    if ((s.highestFloor - s.lowestCeil) / m_box < m_reversal) return true;
    COXColumn c;
    // The close decides the direction against the middle of the span: between 110 and 140 that is
    // 125, so a close of 120 starts an O column and one of 125 an X column.
    c.direction = bar.close < (s.highestFloor + s.lowestCeil) / 2 ? kDirectionO : kDirectionX;
    c.bottom = s.lowestCeil;
    c.top = s.highestFloor;
    c.firstPrice = c.direction == kDirectionO ? s.firstLow : s.firstHigh;
    c.lastPrice = c.direction == kDirectionO ? s.lowest : s.highest;
    return OpenFirstColumn(c);
  }
  COXColumn& cur = m_columns.back();
  // The true high and low are widened even when the box ends stay, so a column knows extremes its
  // boxes do not show.
  auto extend = [&](int last) {
    cur.lastPrice = last;
    ++cur.recordCount;
    cur.highest = std::max(cur.highest, bar.high);
    cur.lowest = std::min(cur.lowest, bar.low);
  };
  if (cur.direction == kDirectionX) {
    // Continuing is tested before reversing, so a wide bar that reaches a new top and also falls
    // far enough to reverse counts as a continuation.
    if (fh >= cur.top) {
      cur.top = fh;
      extend(bar.high);
      m_highest = std::max(m_highest, cur.top);
      return true;
    }
    // With a top of 150, a box of 10 and a reversal of 3, a low at 130 is two boxes down and is
    // absorbed. A low at 120 is three and opens an O column from 140 to 120.
    if ((cur.top - cl) / m_box < m_reversal) {
      extend(bar.high);
      return true;
    }
    COXColumn c;
    c.direction = kDirectionO;
    c.bottom = cl;
    c.top = cur.top - m_box;
    c.firstPrice = c.lastPrice = c.lowest = bar.low;
    c.highest = bar.high;
    c.startDate = bar.date;
    c.startTime = bar.time;
    c.ordinal = ordinalFor(bar.date);
    c.firstRecord = index;
    c.recordCount = 1;
    // The new top lies one box below an existing one, so the overall highest cannot change here.
    m_lowest = std::min(m_lowest, cl);
    return NewColumn(c);
  }
  if (cl <= cur.bottom) {
    cur.bottom = cl;
    extend(bar.low);
    m_lowest = std::min(m_lowest, cur.bottom);
    return true;
  }
  // The mirror case: from a bottom of 120 a high at 140 is absorbed, while one at 150 opens an X
  // column from 130 to 150.
  if ((fh - cur.bottom) / m_box < m_reversal) {
    extend(bar.low);
    return true;
  }
  COXColumn c;
  c.direction = kDirectionX;
  c.bottom = cur.bottom + m_box;
  c.top = fh;
  c.firstPrice = c.lastPrice = c.highest = bar.high;
  c.lowest = bar.low;
  c.startDate = bar.date;
  c.startTime = bar.time;
  c.ordinal = ordinalFor(bar.date);
  c.firstRecord = index;
  c.recordCount = 1;
  m_highest = std::max(m_highest, fh);
  return NewColumn(c);
}

bool COXChartData::AddTick(const KVHistTick& tick, int index) {
  const int p = tick.price;
  m_largestVolume = std::max(m_largestVolume, tick.volume);
  if (!m_columns.empty()) {
    // From the first column on a tick is a bar whose four prices are its price.
    KBar bar;
    bar.date = tick.date;
    bar.time = tick.time;
    bar.volume = tick.volume;
    bar.open = bar.high = bar.low = bar.close = p;
    return AddBar(bar, index);
  }
  COXBuildState& s = m_state;
  const int cp = Ceil(p);
  if (!s.started) {
    s = COXBuildState();
    s.started = true;
    s.date = tick.date;
    s.time = tick.time;
    s.firstHigh = s.firstLow = s.highest = s.lowest = p;
    // Later ticks are compared with this first rounded price, not with each other, until a column
    // opens.
    s.reference = cp;
    s.firstIndex = index;
  }
  s.highest = std::max(s.highest, p);
  s.lowest = std::min(s.lowest, p);
  ++s.pending;
  // One box of movement opens the first column, whatever the reversal.
  if (cp == s.reference) return true;
  COXColumn c;
  // With a reference of 110, a tick that rounds to 100 opens an O column from 110 to 100. Upwards
  // the top uses Floor of the price, as AddBar does for a high.
  if (cp < s.reference) {
    c.direction = kDirectionO;
    c.bottom = cp;
    c.top = s.reference;
  } else {
    c.direction = kDirectionX;
    c.bottom = s.reference;
    c.top = Floor(p);
  }
  c.firstPrice = s.firstHigh;
  c.lastPrice = p;
  return OpenFirstColumn(c);
}

// ---- feeding held records -----------------------------------------------------------------------------------

bool COXChartData::FeedHistoryRecord(int index) {
  // Records are copied before their prices are scaled. The held history stays in the symbol's own
  // units, so it can be fed any number of times without being scaled twice.
  if (m_tick) {
    KVHistTick t = m_histTicks[static_cast<size_t>(index)];
    if (t.time == 0 || t.price == 0) return true;
    t.price = NormalizePrice(t.price, m_decimals);
    return AddTick(t, index);
  }
  KBar b = m_hist[static_cast<size_t>(index)];
  // Incomplete records are skipped with true, since false would stop the whole build. A time of 0
  // is a gap in minute bars but normal for daily ones.
  if (b.high == 0 || b.low == 0 || (IsMinuteFreq() && b.time == 0)) return true;
  b.open = NormalizePrice(b.open, m_decimals);
  b.high = NormalizePrice(b.high, m_decimals);
  b.low = NormalizePrice(b.low, m_decimals);
  b.close = NormalizePrice(b.close, m_decimals);
  return AddBar(b, index);
}

bool COXChartData::FeedHistory(int from) {
  const int n = GetHistoryCount();
  for (int i = std::max(from, 0); i < n; ++i)
    if (!FeedHistoryRecord(i)) return false;
  return true;
}

// Live columns vanish with the others, so live records have to be fed again after this. An unknown
// frequency leaves no columns and still counts as success.
bool COXChartData::Rebuild() {
  BeginBuild(m_box, m_reversal);
  m_firstLive = -1;
  if (!IsKnownFreq()) return true;
  return FeedHistory(0);
}

bool COXChartData::FeedLive() {
  if (m_tick) {
    for (const KVHistTick& live : m_liveTicks) {
      if (live.time == 0 || live.price == 0) continue;
      KVHistTick t = live;
      t.price = NormalizePrice(t.price, m_decimals);
      // The index -1 marks a column that began with a live record; trimming and rebuilding test
      // for it because such a column has no place in the history.
      if (!AddTick(t, -1)) return false;
    }
    return true;
  }
  auto feed = [&](KBar b) {
    b.open = NormalizePrice(b.open, m_decimals);
    b.high = NormalizePrice(b.high, m_decimals);
    b.low = NormalizePrice(b.low, m_decimals);
    b.close = NormalizePrice(b.close, m_decimals);
    return AddBar(b, -1);
  };
  if (IsMinuteFreq()) {
    for (const MinTickRecord& r : m_liveMinutes) {
      if (r.seconds == 0 || r.high == 0 || r.low == 0) continue;
      KBar b;
      b.date = m_liveDate;
      b.time = SecondsToHHMMSS(r.seconds);
      b.open = r.open;
      b.high = r.high;
      b.low = r.low;
      b.close = r.close;
      b.volume = r.volume;
      if (!feed(b)) return false;
    }
    return true;
  }
  // A quote without a high or low, as before the first trade, adds nothing.
  if (m_hasLiveBar && m_liveBar.high != 0 && m_liveBar.low != 0) return feed(m_liveBar);
  return true;
}

// Removes the columns from index on and feeds the history again from the record that began the
// first of them. If column 9 began at record 480 of 500, records 480 to 499 go on top of column 8.
// An index of -1 removes nothing and, while columns exist, feeds nothing.
bool COXChartData::RebuildTail(int index) {
  int from = GetHistoryCount();
  if (index >= 0 && index < GetColumnCount()) {
    const int first = m_columns[static_cast<size_t>(index)].firstRecord;
    if (first >= 0) from = first;
    m_columns.erase(m_columns.begin() + index, m_columns.end());
  }
  if (m_columns.empty()) {
    // Nothing left to continue from: a build of every held record again.
    const double volume = m_largestVolume;
    // BeginBuild resets the largest volume, so the value reached so far is carried across it.
    BeginBuild(m_box, m_reversal);
    m_largestVolume = volume;
    return FeedHistory(0);
  }
  // Continue with the last remaining column: its direction, date and ordinal.
  const COXColumn& last = m_columns.back();
  m_direction = last.direction;
  m_state.started = true;
  m_state.date = last.startDate;
  m_state.ordinal = last.ordinal;
  return FeedHistory(from);
}

// ---- history ------------------------------------------------------------------------------------------------

COXChartData::RecordKey COXChartData::KeyOfRecord(int index) const {
  if (m_tick) {
    const KVHistTick& t = m_histTicks[static_cast<size_t>(index)];
    return {t.date, t.time, t.sequence};
  }
  const KBar& b = m_hist[static_cast<size_t>(index)];
  return {b.date, b.time, b.sequence};
}

// An empty history gives kNewestKey, the same anchor with which Load asks for the newest records.
COXChartData::RecordKey COXChartData::OldestKey() const {
  return GetHistoryCount() > 0 ? KeyOfRecord(0) : RecordKey{kNewestKey, 0, 0};
}

COXChartData::RecordKey COXChartData::NewestKey() const {
  return GetHistoryCount() > 0 ? KeyOfRecord(GetHistoryCount() - 1) : RecordKey{kNewestKey, 0, 0};
}

namespace {

// Whether record a lies before record b: bars by date and time, ticks of a day by their sequence.
template <class R>
bool Before(const R& a, const R& b);
template <>
bool Before(const KBar& a, const KBar& b) {
  return a.date != b.date ? a.date < b.date : a.time < b.time;
}
template <>
bool Before(const KVHistTick& a, const KVHistTick& b) {
  return a.date != b.date ? a.date < b.date : a.sequence < b.sequence;
}

// Puts a batch in front of (older) or after (newer) the held records, leaving out what they already hold.
template <class R>
void Merge(std::vector<R>& held, const R* batch, int n, int direction) {
  // The result is put together aside and swapped in at the end, so running out of memory cannot
  // leave the held records half merged.
  std::vector<R> merged;
  if (direction == oxchart::kOlder) {
    merged.reserve(held.size() + static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
      if (held.empty() || Before(batch[i], held.front())) merged.push_back(batch[i]);
    merged.insert(merged.end(), held.begin(), held.end());
  } else {
    merged = held;
    merged.reserve(held.size() + static_cast<size_t>(n));
    // Comparing with the last record taken also drops repeats inside the batch: after a record of
    // day 5, daily bars for days 5, 6, 6 and 7 add one for 6 and one for 7.
    for (int i = 0; i < n; ++i)
      if (merged.empty() || Before(merged.back(), batch[i])) merged.push_back(batch[i]);
  }
  held.swap(merged);
}

}  // namespace

// Returns how many records arrived, not how many were new, because LoadBatches recognises the end
// of the history by a short batch. 0 means no answer, -1 that memory ran out and the held history
// was given up.
int COXChartData::Request(const RecordKey& from, int direction, bool first) {
  // The first request of a load passes 0 as the third word; the request asks for the anchor record's batch.
  const int sequence = first ? 0 : from.sequence;
  try {
    if (m_tick) {
      CLibArray<KVHistTick> batch;
      // Ticks of one second are told apart by their sequence, so the tick anchor always carries it.
      const int n = m_key->GetNewTickData(from.date, from.time, kBatchSize, from.date == kNewestKey ? 0 : from.sequence,
                                          batch, direction, 0);
      if (batch == nullptr || n <= 0) return 0;
      Merge(m_histTicks, batch.get(), n, direction);
      return n;
    }
    CLibArray<KBar> batch;
    const int n = m_key->GetNewHistData(m_freq, from.date, from.time, kBatchSize, sequence, batch, direction, 0);
    if (batch == nullptr || n <= 0) return 0;
    Merge(m_hist, batch.get(), n, direction);
    return n;
  } catch (const std::bad_alloc&) {
    FailHistory();
    return -1;
  }
}

// Fetches batch after batch until the columns fill the window, the margin beside it and one more,
// or the history ends. With a margin of 0 and a capacity of 60 it stops at 61 columns.
bool COXChartData::LoadBatches(RecordKey from, int direction, int margin, int capacity) {
  BOOL& reached = direction == kOlder ? m_oldestReached : m_newestReached;
  reached = FALSE;
  if (!IsKnownFreq()) return true;
  bool first = true;
  for (;;) {
    const int n = Request(from, direction, first);
    if (n < 0) return false;
    if (n == 0) {
      // Nothing newer than the newest record: the newest is reached; an empty older answer just ends the loop.
      if (direction == kNewer) reached = TRUE;
      break;
    }
    first = false;
    const RecordKey end = direction == kOlder ? OldestKey() : NewestKey();
    // The batch brought nothing beyond the anchor. Asking again from the same record would repeat
    // without end.
    if (end == from) {
      reached = TRUE;
      break;
    }
    // Where columns begin depends on the records before them, so older records can shift every
    // column and all are built again.
    if (!Rebuild()) return false;
    if (n < kBatchSize) reached = TRUE;
    if (GetColumnCount() >= margin + capacity + 1 || n < kBatchSize) break;
    from = end;
  }
  return true;
}

bool COXChartData::LoadOlder(RecordKey from, int after, int capacity) {
  if (!LoadBatches(from, kOlder, after, capacity)) return false;
  const int columns = GetColumnCount();
  // after is the number of columns to keep right of the window. With 150 columns, 20 after and a
  // capacity of 60 the window starts at 70; with too few columns it starts at 0.
  if (columns < after + capacity) {
    m_firstVisible = 0;
    m_visibleCount = std::min(capacity, columns);
  } else {
    m_firstVisible = columns - after - capacity;
    m_visibleCount = capacity;
  }
  return true;
}

bool COXChartData::LoadNewer(RecordKey from, int before, int capacity) {
  if (!LoadBatches(from, kNewer, before, capacity)) return false;
  const int columns = GetColumnCount();
  // Here before counts the columns left of the window. With 100 columns, 60 before and a capacity
  // of 60 there are too few, so the window shows the last 60, from column 40.
  if (columns < before + capacity) {
    m_firstVisible = std::max(0, columns - capacity);
    m_visibleCount = std::min(capacity, columns);
  } else {
    m_firstVisible = before;
    m_visibleCount = capacity;
  }
  return true;
}

void COXChartData::TrimNewer() {
  const size_t end = static_cast<size_t>(m_firstVisible + m_visibleCount);
  if (end >= m_columns.size()) return;
  // Read before the erase, as this column is the first to go. If it began with a live record, the
  // whole history belongs to the columns that stay.
  int firstRecord = m_columns[end].firstRecord;
  m_columns.erase(m_columns.begin() + static_cast<long>(end), m_columns.end());
  if (firstRecord < 0) firstRecord = GetHistoryCount();
  if (m_tick)
    m_histTicks.resize(static_cast<size_t>(std::min(firstRecord, GetHistoryCount())));
  else
    m_hist.resize(static_cast<size_t>(std::min(firstRecord, GetHistoryCount())));
  if (m_firstLive >= static_cast<int>(end)) m_firstLive = -1;
  // Live records follow the newest history, which has just been cut off; with the flag below
  // cleared, ScrollNewer fetches that part again.
  DropLive();
  m_newestReached = FALSE;
}

void COXChartData::TrimOlder() {
  if (m_firstVisible <= 0 || m_columns.empty()) return;
  const int drop = m_columns[static_cast<size_t>(m_firstVisible)].firstRecord;
  // A first visible column that began live gives no history position to cut at, so nothing is
  // trimmed.
  if (drop < 0) return;
  m_columns.erase(m_columns.begin(), m_columns.begin() + m_firstVisible);
  if (m_tick)
    m_histTicks.erase(m_histTicks.begin(), m_histTicks.begin() + drop);
  else
    m_hist.erase(m_hist.begin(), m_hist.begin() + drop);
  // The remaining columns must point into the shortened history: after dropping 300 records, 450
  // becomes 150. Live columns keep their -1.
  for (COXColumn& c : m_columns)
    if (c.firstRecord >= 0) c.firstRecord -= drop;
  // Needs the old m_firstVisible, the number of columns removed, so it must come before that is
  // set to 0.
  if (m_firstLive >= 0) m_firstLive = std::max(0, m_firstLive - m_firstVisible);
  m_oldestReached = FALSE;
  m_firstVisible = 0;
}

void COXChartData::DropLive() {
  m_liveMinutes.clear();
  m_liveTicks.clear();
  m_hasLiveBar = false;
  m_liveLoaded = FALSE;
}

// ---- live records -------------------------------------------------------------------------------------------

void COXChartData::AdjustWindowAfterLive(bool endedAtLast, int capacity) {
  const int columns = GetColumnCount();
  // A window that ended at the last column follows the new ones: with 60 columns and a capacity of
  // 60, a 61st moves the start from 0 to 1. A window scrolled back stays put unless too few
  // columns remain.
  if (endedAtLast || m_firstVisible + m_visibleCount > columns) {
    m_visibleCount = std::min(capacity, columns);
    m_firstVisible = std::max(0, columns - m_visibleCount);
  }
}

// Returns 1 when records were loaded, 0 when there is nothing to take and -1 on failure. A day
// already in the history is left out, or its minutes would be fed twice.
int COXChartData::LoadLiveMinutes(bool forced) {
  if (IsTodayInHistory()) return 0;
  if (!forced && !m_key->IsTickUpdated(kOXMinuteSeries)) return 0;
  if (m_key->GetTickCurrentIndex(kOXMinuteSeries) <= 0) return 0;
  auto* taKey = dynamic_cast<CTAStockKey*>(m_key);
  if (taKey == nullptr) return 0;
  const int date = TradingDate();
  if (date == kMissingInt) return -1;
  CLibArray<MinTickRecord> bars;
  const int n = taKey->GetMinTickData(m_freq, bars);
  try {
    m_liveMinutes.assign(bars.get(), bars.get() + std::max(n, 0));
  } catch (const std::bad_alloc&) {
    return -1;
  }
  m_liveDate = date;
  return 1;
}

int COXChartData::LoadLiveTicks(bool forced) {
  if (!forced && !m_key->IsTickUpdated(kTickSeries)) return 0;
  const int count = m_key->GetTickCurrentIndex(kTickSeries);
  if (count <= 0) return 0;
  const int date = TradingDate();
  if (date == kMissingInt) return 0;
  // The library's tick history is the trading day's ticks: the live block takes the ticks after the newest held
  // one, so no tick is fed twice.
  int start = 0;
  // The sequence is the tick's index in the day's series, so a newest held tick of 419 starts the
  // live block at 420.
  if (!m_histTicks.empty() && m_histTicks.back().date == date) start = m_histTicks.back().sequence + 1;
  try {
    m_liveTicks.clear();
    for (int i = start; i < count; ++i) {
      KVHistTick t;
      t.date = t.tradingDate = date;
      const int seconds = m_key->GetTickField(kTickSeries, i, kTickFieldTime);
      // A tick with no time or price is kept with 0, which FeedLive skips.
      t.time = seconds == kMissingInt || seconds <= 0 ? 0 : SecondsToHHMMSS(seconds);
      const int price = m_key->GetTickField(kTickSeries, i, kFieldLast);
      t.price = price == kMissingInt ? 0 : price;
      t.sequence = i;
      m_liveTicks.push_back(t);
    }
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return 1;
}

bool COXChartData::LoadLiveDaily() {
  auto field = [&](int f) {
    const int v = m_key->GetField(f);
    return v == kMissingInt ? 0 : v;
  };
  const int open = field(kFieldOpen);
  const int high = field(kFieldHigh);
  const int low = field(kFieldLow);
  int close = field(kFieldLast);
  const int status = field(kFieldStatus);
  // Under these two status codes the newest tick supplies the close; with no tick it becomes 0,
  // which counts as no price below.
  if (status == kStatusTickClose1 || status == kStatusTickClose2) {
    const int n = m_key->GetTickCurrentIndex(kTickSeries);
    close = n > 0 ? m_key->GetTickField(kTickSeries, n - 1, kFieldLast) : 0;
    if (close == kMissingInt) close = 0;
  }
  if (IsTodayInHistory()) {
    // Today's quote widens the newest history bar instead of adding a live one.
    KBar& newest = m_hist.back();
    // Highs only rise and lows only fall, so the same quote can be merged repeatedly without harm.
    // A stored low of 0 means missing and is replaced, since a minimum would keep the 0.
    if (high > 0) newest.high = std::max(newest.high, high);
    if (low > 0) newest.low = newest.low > 0 ? std::min(newest.low, low) : low;
    if (close > 0) newest.close = close;
    m_hasLiveBar = false;
  } else {
    const int date = TradingDate();
    if (date == kMissingInt) return false;
    m_liveBar = KBar();
    m_liveBar.date = m_liveBar.tradingDate = date;
    m_liveBar.open = open;
    m_liveBar.high = high;
    m_liveBar.low = low;
    m_liveBar.close = close;
    const int volume = m_key->GetField(kFieldTotalVolume);
    m_liveBar.volume = volume == kMissingInt ? 0 : volume;
    m_hasLiveBar = true;
  }
  // The day's record can touch just the last column, so that one is built again; without columns
  // the index is -1 and the whole history is fed.
  return RebuildTail(GetColumnCount() - 1) && FeedLive();
}

bool COXChartData::LoadLiveRecords(bool forced) {
  // Without the newest history, live records would be joined on across a gap, so they are left out
  // and this still succeeds.
  if (!m_newestReached || m_key == nullptr || !IsKnownFreq()) return true;
  if (IsDayFreq()) return LoadLiveDaily();
  const int loaded = m_tick ? LoadLiveTicks(forced) : LoadLiveMinutes(forced);
  if (loaded < 0) return false;
  // Nothing new: the columns stand; a forced load still drops what the freed live block built.
  if (loaded == 0 && !forced) return true;
  // The columns the previous live records built go, and the history they began with is fed again.
  if (!RebuildTail(m_firstLive)) return false;
  const bool historyColumns = !m_columns.empty();
  if (historyColumns) {
    // Live records may extend the last history column, so it counts as touched by them and is
    // rebuilt from history on the next update.
    m_firstLive = GetColumnCount() - 1;
  } else {
    m_highest = m_lowest = 0;
    // With no column from history, the chart consists of live records and there is nothing older
    // to scroll to.
    m_oldestReached = TRUE;
  }
  if (!FeedLive()) return false;
  if (!historyColumns) m_firstLive = m_columns.empty() ? -1 : 0;
  return true;
}

bool COXChartData::LoadLive(CKChartModeData* mode, CStockKey* key, int capacity) {
  if (!m_newestReached) return true;
  if (!CopyFrom(mode, key)) return false;
  // Must be taken before the live records change the column count, or a window at the end would no
  // longer be recognised as such.
  const bool endedAtLast = m_firstVisible + m_visibleCount >= GetColumnCount();
  m_liveMinutes.clear();
  m_liveTicks.clear();
  m_hasLiveBar = false;
  m_liveLoaded = FALSE;
  const bool ok = LoadLiveRecords(true);
  if (ok) AdjustWindowAfterLive(endedAtLast, capacity);
  m_liveLoaded = ok ? TRUE : FALSE;
  return ok;
}

// Unlike LoadLive this keeps the live records held so far and, for ticks and minutes, does nothing
// to the columns when the key reports no update.
bool COXChartData::UpdateLive(CKChartModeData* mode, CStockKey* key, int capacity) {
  if (!m_newestReached) return true;
  if (!CopyFrom(mode, key)) return false;
  const bool endedAtLast = m_firstVisible + m_visibleCount >= GetColumnCount();
  const bool ok = LoadLiveRecords(false);
  if (ok) AdjustWindowAfterLive(endedAtLast, capacity);
  m_valid = ok && !m_columns.empty() ? TRUE : FALSE;
  return ok;
}

// ---- loading and scrolling ----------------------------------------------------------------------------------

bool COXChartData::Load(CKChartModeData* mode, CStockKey* key, int capacity) {
  Reset();
  DropLive();
  m_oldestReached = m_newestReached = FALSE;
  m_largestVolume = kNoVolume;
  m_highest = m_lowest = 0;
  if (mode == nullptr || key == nullptr || IsExcludedSymbol(key)) return false;
  if (!CopyFrom(mode, key)) return false;
  ReadParams(mode);
  // The load begins at the newest record, so that end counts as reached from the start; LoadLive
  // does nothing without this flag.
  m_newestReached = TRUE;
  if (!LoadOlder(RecordKey{kNewestKey, 0, 0}, 0, capacity)) return false;
  if (!LoadLive(mode, key, capacity)) return false;
  // Having no column is not a failure: the data stays invalid, but the first record still gives a
  // price range.
  if (m_columns.empty()) {
    COXColumn first;
    if (GetFirstRecordColumn(first)) {
      m_highest = first.top;
      m_lowest = first.bottom;
    }
  } else {
    m_valid = TRUE;
  }
  return true;
}

bool COXChartData::ScrollOlder(CKChartModeData* mode, CStockKey* key, int count, int capacity) {
  if (count < 0 || !CopyFrom(mode, key)) return false;
  const int columns = GetColumnCount();
  // The new first column, measured from the window's right edge so that a changed capacity is
  // covered too: first 70, 60 visible, 4 back and a capacity of 60 give 66.
  const int d = m_firstVisible + m_visibleCount - count - capacity;
  if (m_oldestReached) {
    m_visibleCount = std::min(capacity, columns);
    m_firstVisible = std::max(d, 0);
    return true;
  }
  if (columns - 1 < capacity || d <= 0) {
    // Stays invalid until the load has succeeded, so each early return below leaves the data
    // marked unusable.
    m_valid = FALSE;
    RecordKey from = OldestKey();
    if (!m_columns.empty() && m_columns.front().firstRecord >= 0) from = KeyOfRecord(m_columns.front().firstRecord);
    // The columns that will lie right of the moved window: 100 held, first 5, 60 visible and 10
    // back give 45. Counting from the right still holds after older columns are put in front.
    const int after = columns + count - m_firstVisible - m_visibleCount;
    if (!LoadOlder(from, after, capacity)) return false;
    if (!m_columns.empty()) {
      if (m_visibleCount >= capacity && GetColumnCount() > kHeldColumns) TrimNewer();
      // Loading built the columns from history alone. If the newest end is still held, the live
      // records go back on; after a trim they are dropped.
      if (m_newestReached) {
        if (!LoadLive(mode, key, capacity)) return false;
      } else {
        DropLive();
      }
      m_valid = TRUE;
    }
    return true;
  }
  m_visibleCount = capacity;
  m_firstVisible = d;
  return true;
}

bool COXChartData::ScrollNewer(CKChartModeData* mode, CStockKey* key, int count, int capacity) {
  if (count < 0 || !CopyFrom(mode, key)) return false;
  const int columns = GetColumnCount();
  int f = m_firstVisible + count + m_visibleCount - capacity;
  if (m_newestReached) {
    // Stops at the last full window; with fewer columns than the capacity the difference is
    // negative and the start becomes 0.
    f = std::max(0, std::min(f, columns - capacity));
    m_firstVisible = f;
    m_visibleCount = std::min(capacity, columns);
    return true;
  }
  // Loading starts when no spare column would remain to the right of the moved window, or when the
  // held columns barely fill one.
  if (columns - 1 < capacity || columns - f - capacity <= 0) {
    m_valid = FALSE;
    RecordKey from = NewestKey();
    const int before = m_firstVisible + count;
    if (!LoadNewer(from, before, capacity)) return false;
    if (!m_columns.empty()) {
      if (m_visibleCount >= capacity && GetColumnCount() > kHeldColumns) TrimOlder();
      // Live records are joined on once the newest history has arrived; until then the window ends
      // in older history.
      if (m_newestReached && !LoadLive(mode, key, capacity)) return false;
      m_valid = TRUE;
    }
    return true;
  }
  m_firstVisible = f;
  m_visibleCount = capacity;
  return true;
}
