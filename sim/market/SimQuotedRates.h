#pragma once
// The dealers' foreign-exchange quotes of the simulated market (symbol type 17). A rate is never traded: now and
// then one of the dealer banks posts a bid and an ask, and the quote names its dealer in the tick's remark. Each
// rate draws from a random stream of its own, seeded from the market's seed and the rate's id, so the rates
// leave every traded symbol's data as it would be without them, however the time is advanced.
//
// | what                    | value here                                                                   |
// |-------------------------|------------------------------------------------------------------------------|
// | quote times             | exponential gaps of kSimRateMeanGapMs on average, kept inside the rate's     |
// |                         | session (the Taiwan exchange's, 09:00 to 13:30, Monday to Friday); none      |
// |                         | while the market is stopped; each is told and kept as a trade of volume 0    |
// | bid and ask             | around a walk of the middle rate that leans back to its first reference; the |
// |                         | ask kSimRateSpreadMin to kSimRateSpreadMax steps of 0.001 over the bid       |
// | last price (field 48)   | the bid, as the quote library shows a rate's last price                      |
// | volumes                 | 0: quotes carry none                                                         |
// | tick series 1 field 99  | the remark: the code (1 to kSimRateDealers) of the dealer who posted the     |
// |                         | quote, whose name SimRateRemarkText gives                                    |

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "sim/market/SimRandom.h"
#include "sim/market/SimTypes.h"

class CSimUniverse;

constexpr std::int64_t kSimRateMeanGapMs = 6000;
constexpr int kSimRateSpreadMin = 2;
constexpr int kSimRateSpreadMax = 8;
constexpr int kSimRateDealers = 5;
// The tick field of the remark, and its code when a quote names no dealer.
constexpr int kSimTickFieldRemark = 99;
constexpr int kSimRateNoRemark = 0;

// The rates the universe lists after every other symbol (their index and price grid are the universe's to set).
std::vector<SimSymbol> SimQuotedRateSymbols();
// A dealers' rate of the Taiwan market: never traded, quoted in the sessions given, its first reference the rate.
SimSymbol SimDealerRateSymbol(const std::string& code, const std::string& name, double rate, int decimals,
                              SimTickRule rule, const std::vector<SimSession>& sessions);

// The dealer code of a rate's quote at a market time: part of the rate's own stream, so the same quote always
// names the same dealer.
int SimRateRemark(std::uint64_t seed, const SimSymbol& symbol, std::int64_t timeMs);
// The dealer's name of a remark code; empty for a code no dealer has.
std::string SimRateRemarkText(int code);

// The quotes of every rate of a universe, in market-time order.
class CSimQuotedRates {
 public:
  static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();

  struct Quote {
    int symbol = -1;  // universe index
    std::int64_t timeMs = 0;
    std::int64_t bid = 0;
    std::int64_t ask = 0;
  };

  CSimQuotedRates(std::uint64_t seed, const CSimUniverse& universe, std::int64_t startUtcMs);

  // The market time of the next quote of any rate; kNone without rates.
  std::int64_t NextMs() const;
  // The next quote (of the rate NextMs names), its rate's stream moved on to the one after. The quote may lie
  // outside the rate's session: the market leaves such quotes out.
  Quote Take();

 private:
  struct Rate {
    int symbol = 0;
    SimTickRule rule = SimTickRule::Rate;
    double reference = 0;  // the first day's reference, which the walk leans back to
    double middle = 0;
    std::int64_t lastMs = 0;  // the previous quote's time (the market's start before the first)
    std::int64_t nextMs = 0;
    CSimRandom random;
  };
  static std::int64_t Gap(CSimRandom& random);

  std::vector<Rate> rates_;
};
