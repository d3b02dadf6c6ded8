/*
 * Turns the raw trade records of a bills symbol into minute averages, running volumes and a rate
 * range, and works out the time sessions they are shown in. ReadDeals comes first, then
 * RebuildCancelSet and BuildMinuteSeries on the same vector, because the correction map holds
 * positions in that vector. CalcRateRange then reads the minutes the last build left. The filter
 * is passed in by pointer, and null lets every kind, class and term through. The session functions
 * are static and share nothing with the series but the newest minute's time, which the caller
 * hands over.
 */
#include "tick/BillsRateSeries.h"

#include <algorithm>
#include <cstdlib>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/TextTrim.h"
#include "tick/TickChartTypes.h"
#include "tick/TickConstants.h"

namespace {

constexpr int kRecordCorrection = 1;
constexpr int kRecordCancellation = 2;
// The morning session is shown to noon at first, and grows by half hours.
constexpr int kNoonMinutes = 12 * 60;
constexpr int kMorningStepSeconds = 1800;

bool IsPresent(int value) { return value != kChartMissing; }

// The numbers of a part of a filter text; FALSE when the part holds anything but digits and commas.
BOOL ParseNumbers(const std::string& part, std::vector<int>& numbers) {
  numbers.clear();
  // An empty part passes this test and yields no numbers, so it counts as a valid list that names
  // nothing.
  if (part.find_first_not_of("0123456789,") != std::string::npos) return FALSE;
  // An empty number between two commas counts as none; a very long one would overflow: not a filter.
  for (const std::string& number : SplitSkipEmpty(part, ',')) {
    if (number.size() > 9) return FALSE;
    numbers.push_back(std::atoi(number.c_str()));
  }
  return TRUE;
}

}  // namespace

// ---- Filter ----------------------------------------------------------------------------------------------------

CBillsRateFilter::CBillsRateFilter() {
  m_kinds.fill(1);
  m_classes.fill(1);
}

void CBillsRateFilter::Reset() {
  m_kinds.fill(0);
  m_classes.fill(0);
  m_termLow = kOpenTerm;
  m_termHigh = kOpenTerm;
}

BOOL CBillsRateFilter::Apply(const std::string& text) {
  if (text.empty()) return FALSE;
  const std::vector<std::string> parts = SplitAll(text, '-');
  if (parts.size() != 3) return FALSE;
  std::vector<int> terms, kinds, classes;
  // Anything but digits and commas is no filter of the page's: it changes nothing.
  if (!ParseNumbers(parts[0], terms) || !ParseNumbers(parts[1], kinds) || !ParseNumbers(parts[2], classes))
    return FALSE;
  // Cleared only once all three parts have parsed, so a refused text leaves the former filter in
  // force. "0,7,30-1,3-2" then gives terms 7 to 30, kinds 1 and 3, and class 2.
  Reset();
  // The first term number is not a bound; any after the third is not used.
  if (terms.size() > 1) m_termLow = terms[1];
  if (terms.size() > 2) m_termHigh = terms[2];
  // Numbers out of range are passed over without refusing the text. If no valid kind is named, all
  // stay hidden and no deal passes the filter.
  for (int kind : kinds)
    if (kind >= 1 && kind <= kKinds) m_kinds[static_cast<size_t>(kind - 1)] = 1;
  for (int cls : classes)
    if (cls >= 1 && cls <= kClasses) m_classes[static_cast<size_t>(cls - 1)] = 1;
  return TRUE;
}

BOOL CBillsRateFilter::IsTermShown(int term) const {
  // The open upper bound needs its own test, since comparing with -1 would turn away every
  // ordinary term.
  return term >= m_termLow && (m_termHigh == kOpenTerm || term <= m_termHigh) ? TRUE : FALSE;
}

BOOL CBillsRateFilter::IsKindShown(int kind) const {
  return kind >= 1 && kind <= kKinds && m_kinds[static_cast<size_t>(kind - 1)] == 1 ? TRUE : FALSE;
}

BOOL CBillsRateFilter::IsClassShown(int cls) const {
  return cls >= 1 && cls <= kClasses && m_classes[static_cast<size_t>(cls - 1)] == 1 ? TRUE : FALSE;
}

// ---- Series ----------------------------------------------------------------------------------------------------

std::vector<BillsDeal> CBillsRateSeries::ReadDeals(const CStockKey* key) {
  std::vector<BillsDeal> deals;
  if (key == nullptr) return deals;
  const int count = key->GetTickCurrentIndex(kTickFreqTrade);
  // A negative count converted to size_t would ask for an enormous reserve.
  deals.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    BillsDeal deal;
    deal.time = key->GetTickField(kTickFreqTrade, i, kTickFieldTime);
    deal.rate = key->GetTickField(kTickFreqTrade, i, kFieldLast);
    deal.volume = key->GetTickField(kTickFreqTrade, i, kTickFieldVolume);
    deal.id = key->GetTickField(kTickFreqTrade, i, kDealFieldId);
    deal.kind = key->GetTickField(kTickFreqTrade, i, kDealFieldKind);
    deal.cls = key->GetTickField(kTickFreqTrade, i, kDealFieldClass);
    deal.term = key->GetTickField(kTickFreqTrade, i, kDealFieldTerm);
    deal.record = key->GetTickField(kTickFreqTrade, i, kDealFieldRecord);
    // Records with missing fields are kept too, so a position in the vector is also the tick index
    // in the key's series.
    deals.push_back(deal);
  }
  return deals;
}

// Leaves the corrections and cancelled ids alone: BuildMinuteSeries calls this after they have
// been collected and still needs them.
void CBillsRateSeries::Reset() {
  m_minutes.clear();
  m_total = 0;
  m_first = m_high = m_low = 0;
}

void CBillsRateSeries::RebuildCancelSet(const std::vector<BillsDeal>& deals) {
  m_corrections.clear();
  m_cancelled.clear();
  for (size_t i = 0; i < deals.size(); ++i) {
    const BillsDeal& deal = deals[i];
    // A later correction of the same deal replaces an earlier one.
    if (deal.record == kRecordCorrection) m_corrections[deal.id] = static_cast<int>(i);
    else if (deal.record == kRecordCancellation) m_cancelled.insert(deal.id);
  }
}

BOOL CBillsRateSeries::FindCorrection(int id, int& index) const {
  auto it = m_corrections.find(id);
  if (it == m_corrections.end()) return FALSE;
  index = it->second;
  return TRUE;
}

BOOL CBillsRateSeries::IsDealShown(const std::vector<BillsDeal>& deals, int i, const CBillsRateFilter* filter) const {
  if (i < 0 || i >= static_cast<int>(deals.size())) return FALSE;
  const BillsDeal& deal = deals[static_cast<size_t>(i)];
  // A cancellation works by id, so it also hides deals that stand before it in the list, along
  // with any corrections of them.
  if (!IsPresent(deal.id) || deal.id <= 0 || IsCancelled(deal.id) || deal.record == kRecordCancellation) return FALSE;
  if (filter == nullptr) return TRUE;
  return filter->IsTermShown(deal.term) && filter->IsKindShown(deal.kind) && filter->IsClassShown(deal.cls);
}

int CBillsRateSeries::BuildMinuteSeries(const std::vector<BillsDeal>& deals, const CBillsRateFilter* filter) {
  Reset();
  if (deals.empty()) return 0;
  Sums sums;
  for (int i = 0; i < static_cast<int>(deals.size()); ++i) {
    if (!IsDealShown(deals, i, filter)) continue;
    int d = i;
    int correction = 0;
    // A corrected deal counts once, at its own place, with its correction's rate and volume; the correction
    // record itself adds nothing.
    if (FindCorrection(deals[static_cast<size_t>(i)].id, correction)) {
      if (correction == i) continue;
      d = correction;
    }
    // The time comes from record i but volume and rate from d, so a late correction changes the
    // minute of the deal itself.
    const int t = deals[static_cast<size_t>(i)].time;
    if (!IsPresent(t) || t == 0) continue;
    // Integer division drops the seconds: 34259 becomes 34200, which is 09:30.
    const int minute = t / 60 * 60;
    const int v = deals[static_cast<size_t>(d)].volume;
    const int r = deals[static_cast<size_t>(d)].rate;
    if (!IsPresent(v) || v <= 0 || !IsPresent(r) || r <= 0) continue;
    // Zero stands for "not set yet" in these three, which works because rates of zero or less were
    // skipped above.
    if (m_first == 0) m_first = r;
    m_high = m_high == 0 ? r : std::max(m_high, r);
    m_low = m_low == 0 ? r : std::min(m_low, r);
    m_total += v;
    // Multiplied in 64 bits, as rate times volume can exceed an int.
    const double rateVolume = static_cast<double>(static_cast<std::int64_t>(r) * v);
    // Only the newest entry is compared, so the deals of one minute must follow each other.
    // Minutes without deals get no entry.
    if (!m_minutes.empty() && m_minutes.back().time == minute) {
      Minute& m = m_minutes.back();
      m.volume += v;
      sums.rateVolume += rateVolume;
      sums.volume += v;
      // Divided afresh from the full sums, so truncation does not build up: 10 at 200 and 20 at
      // 201 give 6020 / 30, stored as 200.
      m.average = static_cast<int>(sums.rateVolume / sums.volume);
      m.cumulative = m_total;
    } else {
      m_minutes.push_back({i, minute, static_cast<double>(v), r, m_total});
      sums = {rateVolume, static_cast<double>(v)};
    }
  }
  // 1 means only that there were records; the series is still empty when none of them passed.
  return 1;
}

BOOL CBillsRateSeries::CalcRateRange(int& high, int& low, int& middle) const {
  high = low = 0;
  middle = kChartMissing;
  for (const Minute& m : m_minutes) {
    if (m.average <= 0) continue;
    high = high == 0 ? m.average : std::max(high, m.average);
    low = low == 0 ? m.average : std::min(low, m.average);
  }
  if (high == 0 || low == 0) return FALSE;
  middle = (high + low) / 2;
  return TRUE;
}

std::vector<CBillsRateSeries::Session> CBillsRateSeries::BuildSessions(const std::vector<int>& tradeTimes,
                                                                       int closeExtension) {
  std::vector<Session> sessions;
  for (size_t i = 0; i < tradeTimes.size() && i < 4; ++i) {
    const int value = tradeTimes[i];
    if (!IsPresent(value) || value <= 0) break;
    // 09301130 is the number 9301130: 9 * 60 + 30 gives a start of 570 minutes, and 11 * 60 + 30
    // an end of 690.
    const int startMinutes = value / 1000000 * 60 + value / 10000 % 100;
    int endMinutes = value / 100 % 100 * 60 + value % 100;
    if (i == 0 && endMinutes > kNoonMinutes) endMinutes = kNoonMinutes;
    sessions.push_back({startMinutes * 60, (endMinutes + closeExtension) * 60});
  }
  // Only the last session keeps the extension.
  if (sessions.size() > 1) sessions.front().end -= closeExtension * 60;
  return sessions;
}

// Takes the same trade times and extension that BuildSessions was given, and only ever lengthens
// the first session.
void CBillsRateSeries::ExtendMorningSession(std::vector<Session>& sessions, const std::vector<int>& tradeTimes,
                                            int closeExtension, int lastMinute) {
  if (sessions.empty() || tradeTimes.empty() || !IsPresent(tradeTimes[0]) || tradeTimes[0] <= 0) return;
  const int realEndMinutes = tradeTimes[0] / 100 % 100 * 60 + tradeTimes[0] % 100;
  if (realEndMinutes <= kNoonMinutes) return;
  const int realEnd = (realEndMinutes + closeExtension) * 60;
  Session& morning = sessions.front();
  // With 09001530 and no extension, a newest minute of 46000 moves the end from 43200 through
  // 45000 to 46800.
  while (lastMinute >= morning.end) {
    morning.end += kMorningStepSeconds;
    if (morning.end > realEnd) {
      morning.end = realEnd;
      // Without leaving here, a newest minute at or after the real end would keep the loop running
      // forever.
      break;
    }
  }
}
