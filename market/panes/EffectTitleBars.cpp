#include "market/panes/EffectTitleBars.h"

#include <algorithm>

#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ta/compare/EffectCompareData.h"
#include "ta/compare/EffectCompareWnd.h"

namespace {

// Dates that stand for no history at all.
constexpr int kEpochDate = 19700101;
// Trading states (quote field 5) in which the day's volume is the newest tick's.
constexpr int kStatusTickPrice1 = 52;
constexpr int kStatusTickPrice2 = 53;
// The symbol type whose close is quote field 49.
constexpr int kCloseInBidType = 17;

bool IsPresent(int value) { return value != kMissingInt; }
bool IsPositive(int value) { return value > 0 && value != kMissingInt; }

bool IsTickPriceState(const CStockKey& key) {
  const int status = key.GetField(kFieldStatus);
  return status == kStatusTickPrice1 || status == kStatusTickPrice2;
}

// Today as the quote has it: the local date of its time (field 3); 0 without one.
int QuoteDate(const CStockKey& key) {
  const int time = key.GetField(kFieldQuoteTime);
  return IsPositive(time) ? CEffectCompareData::DateOf(CTime(static_cast<time_t>(time))) : 0;
}

// The close a bar built from the quote takes.
int QuoteClose(const CStockKey& key) {
  return key.GetAttr().GetSymbolType() == kCloseInBidType ? key.GetField(kFieldBid)
                                                          : CEffectCompareWnd::DayPrice(key);
}

// A bar's sort date: its trading date, or its date where the record leaves that out.
int SortDate(const KBar& bar) { return bar.tradingDate > 0 ? bar.tradingDate : bar.date; }

CTime MidnightOf(int date) { return CTime(date / 10000, date / 100 % 100, date % 100, 0, 0, 0); }

}  // namespace

void CEffectTitleBars::Reset() { m_quote = Quote(); }

bool CEffectTitleBars::IsNewPeriod(int ackDate, int today, int f) {
  if (ackDate == 0) return true;
  if (today == 0) return false;
  if (today == kEpochDate) return true;
  if (ackDate == kEpochDate) return false;
  if (!CFrequencyUtility::IsWAdjustW(f) && !CFrequencyUtility::IsMAdjustM(f)) return true;
  // A week starts on the Saturday before its Sunday, a month on its first: one start, one period.
  return CEffectCompareData::AlignRangeStart(f, ackDate) != CEffectCompareData::AlignRangeStart(f, today);
}

double CEffectTitleBars::DayVolume(const CStockKey& key, int f) {
  int volume = key.GetField(kFieldTotalVolume);
  if (IsTickPriceState(key)) {
    const int ticks = key.GetTickCurrentIndex(CFrequencyUtility::kTick);
    volume = ticks > 0 ? key.GetTickField(CFrequencyUtility::kTick, ticks - 1, kFieldTotalVolume) : kMissingInt;
  }
  if (!IsPresent(volume)) return 0;
  const int lot = key.GetDBLotSize(f);
  const int unit = key.GetField(kFieldTradeUnit);
  return static_cast<double>(volume) * (IsPositive(unit) ? unit : 1) / (lot > 0 ? lot : 1);
}

void CEffectTitleBars::AppendQuoteBar(const CStockKey& key, int f, int today) {
  if (!IsPresent(key.GetField(kFieldLast))) return;
  const int price = CEffectCompareWnd::DayPrice(key);
  std::rotate(m_bars.begin(), m_bars.begin() + 1, m_bars.end());
  KBar& bar = m_bars.back();
  bar = KBar();
  bar.date = bar.tradingDate = today;
  const auto orPrice = [price](int value) { return IsPresent(value) ? value : price; };
  bar.open = orPrice(key.GetField(kFieldOpen));
  bar.high = orPrice(key.GetField(kFieldHigh));
  bar.low = orPrice(key.GetField(kFieldLow));
  bar.close = QuoteClose(key);
  bar.volume = DayVolume(key, f);
}

void CEffectTitleBars::MergeQuoteIntoBar(const CStockKey& key, int f) {
  KBar& bar = m_bars.back();
  const int high = key.GetField(kFieldHigh);
  const int low = key.GetField(kFieldLow);
  const int close = QuoteClose(key);
  if (IsPositive(high)) bar.high = std::max(bar.high, high);
  if (IsPositive(low)) bar.low = std::min(bar.low, low);
  if (IsPositive(close)) bar.close = close;
  const double volume = DayVolume(key, f);
  if (volume > 0) bar.volume += volume;
}

bool CEffectTitleBars::LoadHistBars(const CStockKey& key, int f) {
  if (!key.IsQuoteValid()) return false;
  m_bars.fill(KBar());
  if (f < CFrequencyUtility::kDaily || f > CFrequencyUtility::kMonthly + CFrequencyUtility::kAdjustOffset) return false;
  const int today = QuoteDate(key);
  CLibArray<KBar> out;
  const int n = std::min(key.GetNewHistData(f, -1, 0, kBarCount, 0, out, 1, 1), kBarCount);
  // The newest bar lands in the last record.
  for (int i = 0; i < n && out; ++i) m_bars[kBarCount - n + i] = out[i];
  const int ack = key.GetHistAckDate(f);
  const int count = key.GetHistDataCount(f);
  if (ack < today || count <= 0 || n <= 0) {
    if (CFrequencyUtility::IsDAdjustD(f) || n <= 0 || IsNewPeriod(ack, today, f))
      AppendQuoteBar(key, f, today);
    else
      MergeQuoteIntoBar(key, f);
  }
  return true;
}

void CEffectTitleBars::Update(const CStockKey* key, int f) {
  if (key == nullptr) {
    Reset();
    return;
  }
  if (!LoadHistBars(*key, f)) return;
  // The newer of the last two records is the current bar (by trading date, then time); the one before it gives
  // the reference.
  const KBar& second = m_bars[1];
  const KBar& third = m_bars[2];
  const bool thirdNewer =
      SortDate(third) > SortDate(second) || (SortDate(third) == SortDate(second) && third.time > second.time);
  const int current = thirdNewer ? 2 : 1;
  const KBar& bar = m_bars[current];
  const KBar& previous = m_bars[current - 1];
  if (previous.date == 0 || SortDate(previous) == 0 || previous.close == 0) return;
  m_quote.reference = previous.close;
  m_quote.open = bar.open;
  m_quote.high = bar.high;
  m_quote.low = bar.low;
  m_quote.close = bar.close;
  m_quote.change = static_cast<int>(m_quote.close - m_quote.reference);
  m_quote.percent = static_cast<double>(m_quote.change) * 10000.0 / m_quote.reference;
  m_quote.barTime = bar.time;
  m_quote.barDate = bar.date > 0 ? MidnightOf(bar.date) : CTime();
  m_quote.statusVolume = 0;
  m_quote.volume = static_cast<int>(bar.volume);
  m_quote.limitUp = key->GetField(kFieldLimitUp);
  m_quote.limitDown = key->GetField(kFieldLimitDown);
}
