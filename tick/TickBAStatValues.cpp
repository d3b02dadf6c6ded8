// The bid/ask detail table's statistics of an index's markets: the values of a market's newest (or first) record,
// the codes worked out from its fields and their texts.
#include <cmath>
#include <string>

#include "controls/StockValueFormat.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickConstants.h"

namespace {

bool IsAverageCode(int code) { return code >= kBATableCodeBidAverage && code <= kBATableCodeAverageDiff; }
// Counts of orders and trades (and the difference of the sides' counts): whole numbers, however the quote library
// would format the field.
bool IsCountCode(int code) {
  return code == kBATableCodeBidCount || code == kBATableCodeAskCount || code == kBATableCodeTradeCount ||
         code == kBATableCodeCountDiff;
}

// The difference of two values, missing when either is.
int Difference(int a, int b) { return a == kMissingInt || b == kMissingInt ? kMissingInt : a - b; }

// The average order of a volume over a count in hundredths; 0 when both are 0, missing when either is.
int Average(int volume, int count) {
  if (volume == kMissingInt || count == kMissingInt) return kMissingInt;
  if (volume == 0 && count == 0) return 0;
  return static_cast<int>(std::llround(CStockAttr::CalcVolumeAverage(volume, count)));
}

// The series of a market 1 to 3; 0 for another.
int MarketFrequency(int market) {
  switch (market) {
    case 1: return kBATableFreqMarket1;
    case 2: return kBATableFreqMarket2;
    case 3: return kBATableFreqMarket3;
    default: return 0;
  }
}

}  // namespace

int CTickBATableWnd::RecordStatValue(int frequency, int index, int code, bool leaveOutLimits) const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr || index < 0 || index >= key->GetTickCurrentIndex(frequency)) return kMissingInt;
  auto field = [&](int f) {
    const int value = key->GetTickField(frequency, index, f);
    if (!leaveOutLimits || f < kBATableCodeBidVolume || f > kBATableCodeAskCount) return value;
    // Left out: the orders counted at the day's limits.
    return Difference(value, key->GetTickField(frequency, index, f + kBATableLimitFieldOffset));
  };
  switch (code) {
    case kBATableCodeBidVolume:
    case kBATableCodeBidCount:
    case kBATableCodeAskVolume:
    case kBATableCodeAskCount:
    case kBATableCodeTradeVolume:
    case kBATableCodeTradeCount: return field(code);
    case kBATableCodeVolumeDiff: return Difference(field(kBATableCodeBidVolume), field(kBATableCodeAskVolume));
    case kBATableCodeCountDiff: return Difference(field(kBATableCodeBidCount), field(kBATableCodeAskCount));
    case kBATableCodeBidAverage: return Average(field(kBATableCodeBidVolume), field(kBATableCodeBidCount));
    case kBATableCodeAskAverage: return Average(field(kBATableCodeAskVolume), field(kBATableCodeAskCount));
    case kBATableCodeTradeAverage: return Average(field(kBATableCodeTradeVolume), field(kBATableCodeTradeCount));
    case kBATableCodeAverageDiff:
      return Difference(RecordStatValue(frequency, index, kBATableCodeBidAverage, leaveOutLimits),
                        RecordStatValue(frequency, index, kBATableCodeAskAverage, leaveOutLimits));
    default: return kMissingInt;
  }
}

std::string CTickBATableWnd::FormatScaledCount(int value) {
  const double scaled = value / kBATableStatUnit;
  if (value >= kBATableScaledWhole) return StrFormat("%.0f", scaled);
  if (value >= kBATableScaledHundredths) return StrFormat("%.2f", scaled);
  return StrFormat("%.4f", scaled);
}

std::string CTickBATableWnd::StatText(int code, int value) const {
  if (value == kMissingInt) return "--";
  if (m_variant == kBATableVariantMatch && code == kBATableCodeTradeVolume) return FormatScaledCount(value);
  if (value == 0) return "0";
  if (IsAverageCode(code)) return StrFormat("%.2f", value / kBATableAverageUnit);
  if (IsCountCode(code)) return StrFormat("%.0f", value / kBATableStatUnit);
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return "--";
  std::string text;
  const CStockAttr& attr = key->GetAttr();
  FormatStockValue(key->GetSymbolID(), attr.GetSymbolType(), attr.GetSubType(), text, value, code, 0, 1, nullptr,
                   FALSE);
  return text.empty() ? StrFormat("%d", value) : text;
}

int CTickBATableWnd::GetMarketStatValue(int market, int code, std::string& text, BOOL first) const {
  text = "--";
  const CStockKey* key = GetStockKey();
  int frequency = MarketFrequency(market);
  if (key == nullptr || frequency == 0) return kMissingInt;
  if (market == 1 && key->GetTickCurrentIndex(frequency) <= 0) frequency = kBATableFreqMarket1Fallback;
  const int count = key->GetTickCurrentIndex(frequency);
  if (count <= 0) return kMissingInt;
  const int value = RecordStatValue(frequency, first ? 0 : count - 1, code, m_noUpDown);
  text = StatText(code, value);
  return value;
}

int CTickBATableWnd::GetStatValue(int code, std::string& text, BOOL first) const {
  return GetMarketStatValue(m_market, code, text, first);
}

int CTickBATableWnd::GetMarket4StatValue(int code, std::string& text, int section) const {
  text = "--";
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return kMissingInt;
  auto last = [&](int frequency) {
    return RecordStatValue(frequency, key->GetTickCurrentIndex(frequency) - 1, code, m_noUpDown);
  };
  int value = kMissingInt;
  if (section == 2) {
    value = last(kBATableFreqMarket4Part2);
  } else if (section == 3) {
    value = last(kBATableFreqMarket4Part3);
  } else if (section == 1) {
    const int a = last(kBATableFreqMarket4Part2);
    const int b = last(kBATableFreqMarket4Part3);
    value = a == kMissingInt || b == kMissingInt ? kMissingInt : a + b;
  }
  text = StatText(code, value);
  return value;
}
