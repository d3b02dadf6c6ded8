#include "sim/market/SimTermRates.h"

#include <iterator>

#include "sim/market/SimConstants.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimUniverse.h"

namespace {

struct TermRateRow {
  const char* code;
  const char* name;
  double rate;  // the first day's reference, as a fraction
};
const TermRateRow kTermRates[] = {
    {"rit01", "一個月期票券發行利率", 0.0132}, {"rit03", "三個月期票券發行利率", 0.0141},
    {"rit06", "六個月期票券發行利率", 0.0153}, {"rit09", "九個月期票券發行利率", 0.0162},
    {"rit12", "一年期票券發行利率", 0.0170},   {"ri01", "一個月期票券次級利率", 0.0125},
    {"ri03", "三個月期票券次級利率", 0.0134},  {"ri06", "六個月期票券次級利率", 0.0146},
    {"ri09", "九個月期票券次級利率", 0.0155},  {"ri12", "一年期票券次級利率", 0.0163},
};

const std::vector<SimSession> kTermRateSessions = {{9 * 60, 13 * 60 + 30}};
// The bills deals' own random stream, and the terms they are made for (days).
constexpr std::uint64_t kBillsStream = 0x42494C4C53ULL;
constexpr int kBillsTerms[] = {10, 20, 30, 60, 90, 180, 270, 365};
constexpr double kBillsRate = 0.0135;

}  // namespace

std::vector<SimSymbol> SimTermRateSymbols() {
  std::vector<SimSymbol> out;
  for (const TermRateRow& row : kTermRates) {
    // The currency grid steps by 0.0001 below 10, as a rate of four decimals does.
    SimSymbol s = CSimUniverse::OwnStreamStock(row.code, ".TW", row.name, kSimExchTW, kSimTypeStock, kSimSubPlain,
                                               row.rate, 1, SimTickRule::Currency, kTermRateSessions);
    s.decimals = kSimTermRateDecimals;
    out.push_back(std::move(s));
  }
  SimSymbol bills = CSimUniverse::OwnStreamStock("SIRQ", ".TW", "票券次級市場成交利率", kSimExchTW, kSimTypeChequeRate,
                                                 kSimSubPlain, kBillsRate, kSimBillsDealUnit, SimTickRule::Currency,
                                                 kTermRateSessions);
  bills.decimals = kSimTermRateDecimals;
  out.push_back(std::move(bills));
  return out;
}

bool IsSimBillsSymbol(const SimSymbol& symbol) { return symbol.id == kSimBillsSymbol; }

std::map<int, std::int64_t> SimBillsDealFields(std::uint64_t seed, std::int64_t index) {
  auto plainId = [](std::int64_t i) { return i + 1; };
  auto isCancellation = [](std::int64_t i) {
    return i % kSimBillsCancellationEvery == kSimBillsCancellationEvery - 1 &&
           i % kSimBillsCorrectionEvery != kSimBillsCorrectionEvery - 1;
  };
  auto isCorrection = [&](std::int64_t i) {
    return i % kSimBillsCorrectionEvery == kSimBillsCorrectionEvery - 1 && !isCancellation(i - 1);
  };
  // The id a correction carries is the deal's before it; a cancellation's the id of the row ten back (a deal, or a
  // correction carrying its deal's id; never a cancellation, forty rows apart).
  auto idOfRow = [&](std::int64_t i) { return isCorrection(i) ? plainId(i - 1) : plainId(i); };
  std::int64_t id = plainId(index);
  int record = 0;
  if (isCorrection(index)) {
    id = plainId(index - 1);
    record = 1;
  } else if (isCancellation(index) && index >= kSimBillsCancelledBack) {
    id = idOfRow(index - kSimBillsCancelledBack);
    record = 2;
  }
  CSimRandom random(CSimRandom::Derive(seed ^ kBillsStream, static_cast<std::uint64_t>(id)));
  std::map<int, std::int64_t> fields;
  fields[kSimBillsFieldId] = id;
  // A correction or cancellation names the same deal: its kind, class and term are that deal's.
  fields[kSimBillsFieldKind] = 1 + random.Below(5);
  fields[kSimBillsFieldClass] = 1 + random.Below(2);
  fields[kSimBillsFieldTerm] = kBillsTerms[random.Below(static_cast<std::int64_t>(std::size(kBillsTerms)))];
  fields[kSimBillsFieldRecord] = record;
  return fields;
}
