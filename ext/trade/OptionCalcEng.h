#pragma once
// The trading model's strategy calculator: the profit or loss of every leg and of the whole strategy over a
// range of underlying prices, five greek curves, and seven statistics with the break-even prices. Options are
// valued by the terminal's one Black-Scholes model (platform/core/BlackScholes.h) on the underlying less the
// dividend points still to come; futures legs are linear. Every profit is money: the contract's points x
// quantity x multiplier.

#include <cstdint>

namespace OptionCalcEng {

// The seven statistics, in their order in StatData::values.
enum StatIndex {
  kStatNetPremium = 0,      // money paid for the strategy (negative: received)
  kStatExpectedProfit = 1,  // the mean profit at expiry over the lognormal law of the underlying
  kStatProfitChance = 2,    // the chance of a profit at expiry, 0 to 1
  kStatMaxProfit = 3,       // the highest profit at expiry over the range
  kStatProfitNow = 4,       // the model's profit at the underlying price now, on the day reckoned
  kStatMaxLoss = 5,         // the largest loss at expiry over the range, as a positive amount (0: none)
  kStatModelValue = 6,      // the model's value of the legs now (what closing them would bring)
  kStatCount = 7
};
// The greeks, in their order in the greek series: delta per point, gamma per point squared, vega per point of
// volatility, theta per calendar day and rho per point of interest.
enum GreekIndex { kGreekDelta = 0, kGreekGamma, kGreekVega, kGreekTheta, kGreekRho, kGreekCount };

struct StatData {
  double values[kStatCount] = {};
  std::int32_t breakEvenCount = 0;
  double* breakEvens = nullptr;  // breakEvenCount prices, ascending
  StatData() = default;
  StatData(const StatData&) = delete;
  StatData& operator=(const StatData&) = delete;
  ~StatData() { delete[] breakEvens; }
};

// A profit or greek series: count points per curve, each leg's curve in leg order, then the strategy's.
struct CurveSeries {
  std::int32_t count = 0;
  std::int32_t curves = 0;
  double* values = nullptr;  // curves x count
  CurveSeries() = default;
  CurveSeries(const CurveSeries&) = delete;
  CurveSeries& operator=(const CurveSeries&) = delete;
  ~CurveSeries() { delete[] values; }
  double At(int curve, int point) const { return values[static_cast<std::int64_t>(curve) * count + point]; }
};
// The five greek curve sets.
struct GreekSeries {
  CurveSeries greeks[kGreekCount];
};

class COptionCalcEng {
 public:
  // One leg, 48 bytes, read by its named fields.
#pragma pack(push, 4)
  struct Item {
    std::int32_t kind;        // 1 futures, 2 option
    std::int32_t bought;      // 1 bought, 0 sold
    double price;             // what the leg costs a contract, in points
    std::int32_t quantity;
    std::int32_t call;        // non-zero call; 0 put and futures
    std::int32_t strike;
    std::int32_t days;        // days to expiry
    std::int32_t multiplier;  // money per point
    std::int32_t reserved;
    double dps;               // dividend points to expiry (0 futures)
  };
#pragma pack(pop)
  static constexpr std::int32_t kKindFutures = 1;
  static constexpr std::int32_t kKindOption = 2;

  // The annual riskless rate, continuously compounded, as a fraction.
  static void Set_RisklessR(double rate);
  static double Get_RisklessR();

  // The strategy over the price range: the range is the underlying's price S times e^(+-factor x vol x sqrt(T))
  // for the nearest expiry (at least a day), on the price step's grid. vol1 values the options, vol2 weighs the
  // statistics' law of the underlying (vol1 when vol2 is 0 or less). days is the days to expiry the curves are
  // drawn at, for the nearest leg: the others are aged by as much. low and high receive the range; with a
  // series out, a new series is handed over (the caller frees it); withGreeks FALSE leaves the greek series
  // out. Null when nothing can be valued: no legs, a price not above 0, a step not above 0 or a bad leg.
  static StatData* CalcStrategyStat(int count, const Item* legs, double price, double vol1, double vol2,
                                    double factor, double step, double* low, double* high, int withGreeks, int days,
                                    CurveSeries** profits, GreekSeries** greeks);

  // One leg's profit at an underlying price with that many days to its expiry left, in money.
  static double LegProfit(const Item& leg, double underlying, double volatility, double daysLeft);
  // One leg's greek per contract in points (signed by its side).
  static double LegGreek(const Item& leg, int greek, double underlying, double volatility, double daysLeft);
};

static_assert(sizeof(COptionCalcEng::Item) == 48);

}  // namespace OptionCalcEng
