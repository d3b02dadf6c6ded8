#include "sim/market/SimQuotedRates.h"

#include <algorithm>
#include <cmath>

#include "sim/market/SimConstants.h"
#include "sim/market/SimUniverse.h"

namespace {

// The rates are quoted while the Taiwan exchange trades, whose market they are listed on.
const std::vector<SimSession> kRateSessions = {{9 * 60, 13 * 60 + 30}};
// The middle rate's spread per root second as a share of the reference (about a third of a per cent a day), the
// share of its distance to the reference it recovers per second, and the longest gap counted at once.
constexpr double kRateSpreadPerRootSecond = 0.00002;
constexpr double kRatePullPerSecond = 1.0 / (6 * 3600);
constexpr double kRateGapLimitSeconds = 600;
// The middle rate stays within this share of the reference.
constexpr double kRateBand = 0.05;
// Mixed into the market's seed so that the rates' streams are theirs alone.
constexpr std::uint64_t kRateStream = 0x52415445514F54ULL;
constexpr std::uint64_t kRemarkStream = 0x52454D41524BULL;

struct RateRow {
  const char* code;
  const char* name;
  double rate;
};
const RateRow kRates[] = {
    {"USDTWD", "美元/新台幣", 32.415},
    {"CNYTWD", "人民幣/新台幣", 4.452},
};

// The dealers whose quotes the rates carry, by remark code from 1.
const char* const kDealers[kSimRateDealers] = {"臺灣銀行", "兆豐銀行", "第一銀行", "華南銀行", "合作金庫"};

}  // namespace

SimSymbol SimDealerRateSymbol(const std::string& code, const std::string& name, double rate, int decimals,
                              SimTickRule rule, const std::vector<SimSession>& sessions) {
  SimSymbol s;
  s.code = code;
  s.id = s.code + ".TW";
  // Not traded at the broker: no order names it.
  s.name = name;
  s.kind = SimKind::QuotedRate;
  s.exchange = kSimExchTW;
  s.type = kSimTypeQuotedRate;
  s.subType = kSimSubPlain;
  s.decimals = decimals;
  s.lot = 1;
  s.basePrice = static_cast<std::int64_t>(rate * kSimPriceScale + 0.5);
  s.rule = rule;
  s.weight = 0;
  s.sessions = sessions;
  return s;
}

std::vector<SimSymbol> SimQuotedRateSymbols() {
  std::vector<SimSymbol> out;
  for (const RateRow& row : kRates)
    out.push_back(SimDealerRateSymbol(row.code, row.name, row.rate, 3, SimTickRule::Rate, kRateSessions));
  return out;
}

int SimRateRemark(std::uint64_t seed, const SimSymbol& symbol, std::int64_t timeMs) {
  CSimRandom random(
      CSimRandom::Derive(seed ^ kRemarkStream ^ CSimRandom::StreamOf(symbol.id), static_cast<std::uint64_t>(timeMs)));
  return 1 + static_cast<int>(random.Below(kSimRateDealers));
}

std::string SimRateRemarkText(int code) {
  return code >= 1 && code <= kSimRateDealers ? std::string(kDealers[code - 1]) : std::string();
}

CSimQuotedRates::CSimQuotedRates(std::uint64_t seed, const CSimUniverse& universe, std::int64_t startUtcMs) {
  for (const SimSymbol& s : universe.Symbols()) {
    if (s.kind != SimKind::QuotedRate) continue;
    Rate rate;
    rate.symbol = s.index;
    rate.rule = s.rule;
    rate.reference = static_cast<double>(s.basePrice);
    rate.middle = rate.reference;
    rate.random.Seed(CSimRandom::Derive(seed ^ kRateStream, CSimRandom::StreamOf(s.id)));
    rate.lastMs = startUtcMs;
    rate.nextMs = startUtcMs + Gap(rate.random);
    rates_.push_back(rate);
  }
}

std::int64_t CSimQuotedRates::Gap(CSimRandom& random) {
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(random.Exponential() * kSimRateMeanGapMs));
}

std::int64_t CSimQuotedRates::NextMs() const {
  std::int64_t next = kNone;
  for (const Rate& rate : rates_) next = std::min(next, rate.nextMs);
  return next;
}

CSimQuotedRates::Quote CSimQuotedRates::Take() {
  Quote quote;
  if (rates_.empty()) return quote;
  // The earliest rate; of two at the same time the one listed first.
  Rate& rate = *std::min_element(rates_.begin(), rates_.end(),
                                 [](const Rate& a, const Rate& b) { return a.nextMs < b.nextMs; });
  // The middle rate walks over the time since the rate's previous quote.
  const double seconds = std::min(static_cast<double>(rate.nextMs - rate.lastMs) / 1000.0, kRateGapLimitSeconds);
  rate.middle += (rate.reference - rate.middle) * kRatePullPerSecond * seconds +
                 rate.reference * kRateSpreadPerRootSecond * std::sqrt(seconds) * rate.random.Normal();
  rate.middle = std::clamp(rate.middle, rate.reference * (1 - kRateBand), rate.reference * (1 + kRateBand));
  const std::int64_t middle = std::llround(rate.middle);
  const std::int64_t step = CSimUniverse::TickSize(rate.rule, middle);
  const std::int64_t spread = step * rate.random.Range(kSimRateSpreadMin, kSimRateSpreadMax);
  quote.symbol = rate.symbol;
  quote.timeMs = rate.nextMs;
  quote.bid = std::max(step, (middle - spread / 2) / step * step);
  quote.ask = quote.bid + spread;
  rate.lastMs = rate.nextMs;
  rate.nextMs += Gap(rate.random);
  return quote;
}
