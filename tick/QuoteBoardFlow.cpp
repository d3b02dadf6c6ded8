/*
 * Turns a key's trade ticks into minute records and keeps a running 16-minute total of both sides
 * beside them. AddTicks reads the ticks by index, asks GetTickSideAmounts for their sides and
 * either corrects a record, extends one or opens a new one; opening goes through AdvanceRing,
 * which moves the ring to the new minute. ComputeFlowValues then joins the newest record's running
 * totals with the day totals read from the key. The ring position belongs to the newest record, so
 * records and ring must be cleared together.
 */
#include "ext/symbols/FieldNumbers.h"
#include "tick/QuoteBoardFlow.h"

#include <algorithm>
#include <string>

#include "config/ValueTests.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "tick/TickConstants.h"

namespace {

bool IsOuterInnerFlowType(int type) {
  return type == 1 || type == 6 || type == 9 || type == 12 || type == 13 || type == 16;
}

bool IsIndexFlowType(int type) { return type == 2 || type == 3 || type == 4 || type == 11 || type == 15; }

struct QuoteFlowTick {
  int time = kMissingInt;
  int price = kMissingInt;
  int amount = kMissingInt;
};

// The numbers come from the getter's return values; text is only a buffer the call needs.
QuoteFlowTick ReadFlowTick(const CStockKey& key, int index) {
  std::string text;
  QuoteFlowTick tick;
  tick.time = key.GetTickFieldString(kTickFreqTrade, index, kTickFieldTime, text);
  tick.price = key.GetTickFieldString(kTickFreqTrade, index, kFieldLast, text);
  tick.amount = key.GetTickFieldString(kTickFreqTrade, index, kTickFieldVolume, text);
  return tick;
}

// A missing amount is turned into the missing double first, because the validity test works on
// doubles and would otherwise take the integer marker for an ordinary number.
bool IsCountedTick(const QuoteFlowTick& tick) {
  return IsValidDaySeconds(tick.time) && tick.price != kMissingInt && tick.price > 0 &&
         IsValidDoubleValue(tick.amount == kMissingInt ? kMissingDouble : tick.amount);
}

// 09:31:05 is 34265 seconds and gives 34260. A tick in the first minute after midnight would give
// 0, which is raised to 1 so that a key is always positive.
int MinuteKeyOf(int seconds) { return std::max(1, seconds - seconds % kQuoteMinuteSeconds); }

}  // namespace

void CQuoteBoardFlow::Clear() {
  m_records.clear();
  m_ring1.fill(0);
  m_ring2.fill(0);
  m_ringPos = 0;
}

int CQuoteBoardFlow::GetFlowFrequency(int symbolType) {
  if (IsOuterInnerFlowType(symbolType)) return kTickFreqTrade;
  if (IsIndexFlowType(symbolType)) return kQuoteFreqSided;
  return 0;
}

void CQuoteBoardFlow::GetTickSideAmounts(const CStockKey& key, int index, std::int64_t& side1, std::int64_t& side2) {
  side1 = side2 = 0;
  const int type = key.GetAttr().GetSymbolType();
  std::string text;
  if (IsOuterInnerFlowType(type)) {
    const QuoteFlowTick tick = ReadFlowTick(key, index);
    if (!IsValidDaySeconds(tick.time) || tick.amount == kMissingInt || tick.amount < 0) return;
    key.GetTickFieldString(kTickFreqTrade, index, kTickFieldSide, text);
    if (text == "1") side1 = tick.amount;
    if (text == "2") side2 = tick.amount;
    return;
  }
  if (!IsIndexFlowType(type)) return;
  // Index trades carry no side: the running sided volumes of series 5 grow by this trade's share.
  const int sided = key.GetTickCurrentIndex(kQuoteFreqSided);
  // Trade i belongs to entry i - 1 of the running series, so trade 0 has no sides and trade 1
  // takes entry 0 whole. A later trade takes the growth between two neighbouring entries: totals
  // of 500 and then 530 give it 30. If either entry lacks a valid time or a total, both sides stay
  // 0.
  const int at = index - 1;
  if (at < 0 || at >= sided) return;
  if (!IsValidDaySeconds(key.GetTickFieldString(kQuoteFreqSided, at, kTickFieldTime, text))) return;
  const int out1 = key.GetTickFieldString(kQuoteFreqSided, at, kBATableFieldOuterVolume, text);
  const int out2 = key.GetTickFieldString(kQuoteFreqSided, at, kBATableFieldInnerVolume, text);
  if (out1 == kMissingInt || out2 == kMissingInt) return;
  if (index == 1) {
    side1 = out1;
    side2 = out2;
    return;
  }
  if (!IsValidDaySeconds(key.GetTickFieldString(kQuoteFreqSided, at - 1, kTickFieldTime, text))) return;
  const int before1 = key.GetTickFieldString(kQuoteFreqSided, at - 1, kBATableFieldOuterVolume, text);
  const int before2 = key.GetTickFieldString(kQuoteFreqSided, at - 1, kBATableFieldInnerVolume, text);
  if (before1 == kMissingInt || before2 == kMissingInt) return;
  side1 = static_cast<std::int64_t>(out1) - before1;
  side2 = static_cast<std::int64_t>(out2) - before2;
}

// Sums the record's whole index range afresh, since a corrected tick's earlier share is not stored
// anywhere and could not be taken out of the old sums. Uncounted and excluded ticks inside the
// range are passed over.
void CQuoteBoardFlow::Recount(const CStockKey& key, QuoteMinuteRecord& record, const std::set<int>& excluded) const {
  record.amount = record.side1 = record.side2 = 0;
  for (int i = record.first; i < record.end; ++i) {
    if (excluded.count(i) != 0) continue;
    const QuoteFlowTick tick = ReadFlowTick(key, i);
    if (!IsCountedTick(tick)) continue;
    std::int64_t s1 = 0;
    std::int64_t s2 = 0;
    GetTickSideAmounts(key, i, s1, s2);
    record.amount += tick.amount;
    record.side1 += s1;
    record.side2 += s2;
  }
}

// Moves the ring on to the record's minute and sets the record's running totals. It needs side1
// and side2 already filled in, and the minute before it still at the back of m_records.
void CQuoteBoardFlow::AdvanceRing(QuoteMinuteRecord& record) {
  std::int64_t running1 = 0;
  std::int64_t running2 = 0;
  if (!m_records.empty()) {
    const QuoteMinuteRecord& newest = m_records.back();
    running1 = newest.recent1;
    running2 = newest.recent2;
    int n = (record.minuteKey - newest.minuteKey) / kQuoteMinuteSeconds;
    // A key below the newest one counts as past midnight: from 23:59 to 00:01 the difference is
    // -1438 minutes, and a day's 1440 minutes make it 2.
    if (n < 0) n += kQuoteDayMinutes;
    if (n <= kQuoteFlowRingSize) {
      // The quiet minutes in between are empty entries; what they push out of the ring leaves the total.
      for (int step = 1; step < n; ++step) {
        m_ringPos = (m_ringPos + 1) % kQuoteFlowRingSize;
        running1 -= m_ring1[static_cast<size_t>(m_ringPos)];
        running2 -= m_ring2[static_cast<size_t>(m_ringPos)];
        m_ring1[static_cast<size_t>(m_ringPos)] = 0;
        m_ring2[static_cast<size_t>(m_ringPos)] = 0;
      }
    } else {
      m_ring1.fill(0);
      m_ring2.fill(0);
      running1 = running2 = 0;
    }
    m_ringPos = (m_ringPos + 1) % kQuoteFlowRingSize;
  } else {
    m_ring1.fill(0);
    m_ring2.fill(0);
    m_ringPos = 0;
  }
  const auto pos = static_cast<size_t>(m_ringPos);
  // The slot still holds the minute that is now a full ring length back, or 0. It has to be
  // subtracted before the lines below overwrite it, or the total would keep growing past its
  // window.
  record.recent1 = running1 + record.side1 - m_ring1[pos];
  record.recent2 = running2 + record.side2 - m_ring2[pos];
  m_ring1[pos] = record.side1;
  m_ring2[pos] = record.side2;
}

bool CQuoteBoardFlow::AddTicks(const CStockKey& key, int first, int end, const std::set<int>& excluded) {
  bool changed = false;
  end = std::min(end, key.GetTickCurrentIndex(kTickFreqTrade));
  for (int i = std::max(first, 0); i < end; ++i) {
    if (excluded.count(i) != 0) continue;
    const QuoteFlowTick tick = ReadFlowTick(key, i);
    if (!IsCountedTick(tick)) continue;
    // An index already inside a record's range is a tick delivered again, perhaps with new values.
    // It must not be added a second time, so the amounts are recounted, the high and low can only
    // widen, and the open or close follows only when the tick is the record's first or last.
    auto inside = std::find_if(m_records.begin(), m_records.end(),
                               [i](const QuoteMinuteRecord& r) { return i >= r.first && i < r.end; });
    if (inside != m_records.end()) {
      inside->high = std::max(inside->high, tick.price);
      inside->low = std::min(inside->low, tick.price);
      if (i == inside->first) inside->open = tick.price;
      if (i == inside->end - 1) inside->close = tick.price;
      Recount(key, *inside, excluded);
      changed = true;
      continue;
    }
    std::int64_t s1 = 0;
    std::int64_t s2 = 0;
    GetTickSideAmounts(key, i, s1, s2);
    const int minute = MinuteKeyOf(tick.time);
    // The search runs from the newest record backwards, because arriving ticks mostly belong to
    // the latest minute.
    auto same = std::find_if(m_records.rbegin(), m_records.rend(),
                             [minute](const QuoteMinuteRecord& r) { return r.minuteKey == minute; });
    if (same != m_records.rend()) {
      if (tick.price > same->high || tick.price < same->low || tick.price != same->close) changed = true;
      same->close = tick.price;
      same->high = std::max(same->high, tick.price);
      same->low = std::min(same->low, tick.price);
      same->amount += tick.amount;
      same->end = i + 1;
      same->side1 += s1;
      same->side2 += s2;
      same->recent1 += s1;
      same->recent2 += s2;
      m_ring1[static_cast<size_t>(m_ringPos)] += s1;
      m_ring2[static_cast<size_t>(m_ringPos)] += s2;
      continue;
    }
    QuoteMinuteRecord record;
    record.minuteKey = minute;
    record.open = record.high = record.low = record.close = tick.price;
    record.amount = tick.amount;
    record.side1 = s1;
    record.side2 = s2;
    record.first = i;
    record.end = i + 1;
    // This must come before push_back: AdvanceRing takes the last stored record as the previous
    // minute and measures the gap from it.
    AdvanceRing(record);
    m_records.push_back(record);
    changed = true;
  }
  return changed;
}

QuoteFlowValues CQuoteBoardFlow::ComputeFlowValues(const CStockKey& key) const {
  QuoteFlowValues values;
  const int type = key.GetAttr().GetSymbolType();
  const int frequency = GetFlowFrequency(type);
  if (frequency == 0) return values;
  int day1 = kMissingInt;
  int day2 = kMissingInt;
  if (IsOuterInnerFlowType(type)) {
    day1 = key.GetField(kBATableFieldOuterVolume);
    day2 = key.GetField(kBATableFieldInnerVolume);
  } else {
    const int count = key.GetTickCurrentIndex(kQuoteFreqSided);
    std::string text;
    if (count > 0) {
      day1 = key.GetTickFieldString(kQuoteFreqSided, count - 1, kBATableFieldOuterVolume, text);
      day2 = key.GetTickFieldString(kQuoteFreqSided, count - 1, kBATableFieldInnerVolume, text);
    }
  }
  // The day pair is taken only when both sides are present; with one missing both stay 0, so the
  // bar does not compare a real amount with an absent one.
  if (day1 != kMissingInt && day2 != kMissingInt) {
    values.day1 = day1;
    values.day2 = day2;
  }
  if (key.GetTickCurrentIndex(frequency) > 0 && !m_records.empty()) {
    values.recent1 = m_records.back().recent1;
    values.recent2 = m_records.back().recent2;
  }
  return values;
}

std::set<int> CQuoteBoardFlow::LoadExcludedTicks(const CStockKey& key) {
  std::set<int> excluded;
  const std::string mark = LoadString(kQuoteStrExcludedTick);
  const int count = key.GetTickCurrentIndex(kQuoteFreqExcluded);
  for (int i = 0; i < count; ++i) {
    std::string text;
    key.GetTickFieldString(kQuoteFreqExcluded, i, kTickFieldMark, text);
    // Other entries of this series carry different marks and are skipped; the set drops repeated
    // indexes.
    if (text != mark) continue;
    const int index = key.GetTickFieldString(kQuoteFreqExcluded, i, kTickFieldMarkIndex, text);
    if (index != kMissingInt) excluded.insert(index);
  }
  return excluded;
}
