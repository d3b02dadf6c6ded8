#include "sim/market/SimCreditRates.h"

#include <array>
#include <cstdio>

#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimRandom.h"

namespace {

constexpr std::uint64_t kCreditRateStream = 0x4352454449545241ull;
constexpr int kLatestRecordsMin = 2;
constexpr int kLatestRecordsMax = 3;
constexpr int kRatioStepPercent = 5;
constexpr int kRatioStepsMin = 10;  // 50 %
constexpr int kRatioStepsMax = 14;  // 70 %
constexpr int kRateHundredthsMin = 450;
constexpr int kRateHundredthsMax = 850;

const std::array<const char*, 4> kLenders = {"滙豐融資", "中銀證券", "恒生銀行", "東亞證券"};

std::string RateText(int hundredths) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
  return text;
}

}  // namespace

std::vector<SimCreditRate> SimCreditRates(CSimMarket& market, const SimSymbol& symbol) {
  std::vector<SimCreditRate> records;
  if (symbol.exchange != kSimExchHK || symbol.kind != SimKind::Stock) return records;
  const std::vector<SimBar> past = market.PastDayBars(symbol);
  if (past.empty()) return records;
  const int today = market.TodayOf(symbol);
  CSimRandom r(CSimRandom::Derive(market.Seed() ^ kCreditRateStream,
                                  (static_cast<std::uint64_t>(symbol.index) << 32) ^ static_cast<std::uint64_t>(today)));
  auto record = [&r](int date, size_t lender) {
    const int ratio = static_cast<int>(r.Range(kRatioStepsMin, kRatioStepsMax)) * kRatioStepPercent;
    const int rate = static_cast<int>(r.Range(kRateHundredthsMin, kRateHundredthsMax));
    return SimCreditRate{date, {kLenders[lender % kLenders.size()], std::to_string(ratio), RateText(rate)}};
  };
  const size_t first = static_cast<size_t>(r.Below(static_cast<std::int64_t>(kLenders.size())));
  records.push_back(record(past.back().date, first));
  const int latest = static_cast<int>(r.Range(kLatestRecordsMin, kLatestRecordsMax));
  for (int i = 0; i < latest; ++i) records.push_back(record(today, first + static_cast<size_t>(i)));
  return records;
}
