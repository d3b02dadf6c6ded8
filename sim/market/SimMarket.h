#pragma once
// A deterministic simulated exchange: the same seed and the same driving give the same trades, quotes, best
// five, bars and news, whatever pieces the time is advanced in. Trades arrive at random times (an average rate
// over the open symbols, chosen by weight) and walk each price in its exchange's ticks within its limits. The
// quoted rates are never traded: their dealers' quotes come from streams of their own (SimQuotedRates.h) and are
// told and kept as trades without volume.
// Not thread-safe: its owner serialises calls.

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sim/market/KLineBuilder.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimHistory.h"
#include "sim/market/SimNewsDesk.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimQuotedRates.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimTickLog.h"
#include "sim/market/SimTypes.h"
#include "sim/market/SimUniverse.h"

// Told of every event while the market advances (on the advancing thread). A quoted rate's quote comes as a
// trade without volume whose price is the bid.
class ISimMarketListener {
 public:
  virtual ~ISimMarketListener() = default;
  virtual void OnTrade(const SimSymbol& symbol, const SimTick& tick) = 0;
  virtual void OnNews(const SimNews& news) = 0;
  // Each whole minute of market time passed, in order with the trades.
  virtual void OnMinute(std::int64_t utcMs) { (void)utcMs; }
};

class CSimMarket {
 public:
  static constexpr int kHistoryYears = 5;       // default years of day bars before the first simulated day
  static constexpr int kTradingDaysPerYear = 250;
  static constexpr int kMinuteHistoryDays = 20;   // trading days before today with one-minute bars
  static constexpr int kExRightsDaysBack = 120;   // trading days before the start of a stock's ex-rights day
  static constexpr int kKSignalOneIn = 30;        // about one trading day in this many has a K signal
  static constexpr int kDerivativeHistoryDays = 60;
  static constexpr std::int64_t kNewsPeriodMs = 5 * 60 * 1000;
  static constexpr double kDefaultRate = 20.0;  // trades a second over the open symbols

  CSimMarket(std::uint64_t seed, std::int64_t startUtcMs);

  const CSimUniverse& Universe() const { return universe_; }
  const CSimClock& Clock() const { return clock_; }
  std::uint64_t Seed() const { return seed_; }

  // Average trades a second; 0 stops trading (time still moves).
  void SetRate(double tradesPerSecond);
  double Rate() const { return rate_; }

  // Moves the clock by ms, running every trade and news item due meanwhile; returns the number of trades.
  int Advance(std::int64_t ms, ISimMarketListener* listener);

  SimQuote Quote(const SimSymbol& symbol) const;
  // The trades of the symbol's current day.
  const CSimTickLog& Ticks(const SimSymbol& symbol) const;
  // Day bars: the history before the first day, the days simulated since and today's forming bar, oldest first.
  std::vector<SimBar> DayBars(const SimSymbol& symbol);
  // Years of day history made when a symbol's history is first asked for (set before that; at least one).
  void SetHistoryYears(int years) { historyYears_ = years < 1 ? 1 : years; }
  int HistoryYears() const { return historyYears_; }
  // Today's trading date of the symbol, and its day bars of the trading days before it.
  int TodayOf(const SimSymbol& symbol) const;
  std::vector<SimBar> PastDayBars(const SimSymbol& symbol);
  // The volume of the trading day before the one the symbol's quote is of.
  std::int64_t PrevDayVolume(const SimSymbol& symbol);
  // The day a stock went ex-rights in its history (half of the stocks have one; date 0 for the others).
  SimExRights ExRightsOf(const SimSymbol& symbol);
  // Past bars of a period (Day to Year), adjusted for the ex-rights day when asked.
  std::vector<SimBar> PastPeriodBars(const SimSymbol& symbol, SimPeriod period, bool adjusted);
  // One-minute bars of the kMinuteHistoryDays trading days before today, each day agreeing with its day bar.
  std::vector<SimBar> PastMinuteBars(const SimSymbol& symbol);
  // The one-minute bars of one past day, as PastMinuteBars gives them: each day draws from a stream of its own.
  std::vector<SimBar> PastMinuteBarsOfDay(const SimSymbol& symbol, const SimBar& day) const;
  // Whether the broker's signal feed covers the symbol (a few stocks), and its signal rows of the past days:
  // date, MAS code, KD code, MAS price, KD price (codes 1, -1, 999, -999; prices as decimal texts).
  bool HasKSignals(const SimSymbol& symbol) const;
  std::vector<std::vector<std::string>> KSignalRows(const SimSymbol& symbol);
  // Today's minute bars of a width; only the widths of the terminal's minute frequencies (1, 3, 5 ... 240)
  // give bars.
  std::vector<SimBar> MinuteBars(const SimSymbol& symbol, int minutes) const;
  // Today's one-minute bars, kept up as the trades come (no rebuild per call), and the number of trades in each.
  const std::vector<SimBar>& OneMinuteBars(const SimSymbol& symbol) const;
  const std::vector<std::int64_t>& OneMinuteTradeCounts(const SimSymbol& symbol) const;
  const std::vector<SimNews>& News() const { return news_; }
  // The news service: the providers' days and the archive's headlines.
  CSimNewsDesk& NewsDesk() { return newsDesk_; }
  // Total trades since the start.
  std::int64_t TradeCount() const { return tradeCount_; }
  // The highest (up) or lowest price the symbol may trade at today.
  std::int64_t PriceLimit(const SimSymbol& symbol, bool up) const {
    return PriceLimitFrom(symbol, Quote(symbol).prevClose, up);
  }
  // The same limit of a day that closed at prevClose the day before (a past day's limits).
  std::int64_t PriceLimitFrom(const SimSymbol& symbol, std::int64_t prevClose, bool up) const {
    return Limit(symbol, prevClose, up);
  }
  // The expiry date (YYYYMMDD) of an option or a warrant: its life counted from the market's first day; 0 for
  // symbols that do not expire.
  // The market-local date of the market's first day.
  int StartDate() const { return startDate_; }
  int ExpiryDate(const SimSymbol& symbol) const {
    return symbol.lifeDays > 0 ? CSimClock::DateOfDay(CSimClock::DayNumber(startDate_) + symbol.lifeDays) : 0;
  }

 private:
  struct State {
    SimQuote quote;
    CSimTickLog ticks;
    std::vector<SimBar> history;  // generated on first use
    bool historyBuilt = false;
    std::vector<SimBar> days;     // finished simulated days
    int direction = 0;
    double fair = 0;            // the walk the trades follow (1/10000), and the market time it was last moved
    std::int64_t fairMs = 0;
    CKLineBuilder minutes{1};     // today's one-minute bars
    std::vector<std::int64_t> minuteTrades;
    // An own-stream symbol's draws and the time of its next trade (microseconds; none while the rate is 0).
    CSimRandom own;
    std::int64_t ownPendingUs = std::numeric_limits<std::int64_t>::max();
    // A symbol a model prices (the option chain's, the warrants): the universe index of the spot it is priced
    // from (-1 for other symbols), and the reference its history ends at.
    int chainSpot = -1;
    std::int64_t chainReference = 0;
    // An index's futures: the universe index of the index they follow (-1 for other symbols), the index's fair
    // value when the futures' day began and that day, and the basis, the futures' own walk around the index's move.
    int indexSpot = -1;
    double indexAnchor = 0;
    int indexAnchorDate = 0;
    double basis = 0;
    // A futures spread: the universe index of its near leg, whose reference sets its daily limits; -1 for other
    // symbols.
    int spreadNear = -1;
    // The model-priced symbols in the choice by weight (the listed near-month codes, the warrants): the walk
    // they followed before the model priced them, kept so that the draws the choice spends on them stay what
    // they were.
    SimQuote walk;
  };

  // FALSE when nothing traded (an option product whose stream found none of its contracts open).
  bool Trade(const SimSymbol& symbol, CSimRandom& random, ISimMarketListener* listener);
  // The fair-value walk's trade of a symbol on a quote (its day already started): price, volume, bid and ask.
  SimTick WalkTrade(const SimSymbol& symbol, CSimRandom& random, State& state, SimQuote& q);
  // A model-priced symbol's trade at the bid or the ask of the moment.
  SimTick ChainTrade(const SimSymbol& symbol, CSimRandom& random, State& state, int date);
  SimChainPrice ChainPrice(const SimSymbol& symbol) const;
  SimBest5 ChainBook(const SimSymbol& symbol) const;
  // The own-stream symbols' next trade times after a change of rate, and the one due first (-1 when none).
  void ScheduleOwnStreams();
  int NextOwnStream() const;
  // Moves an own stream's next trade to dueUs (none when it is the largest time).
  void RescheduleOwnStream(int index, std::int64_t dueUs);
  void QuoteRate(const CSimQuotedRates::Quote& quote, ISimMarketListener* listener);
  // Begins a symbol's new trading day (the day before, when it traded, joins the finished days).
  void StartDay(State& state, int date);
  // Begins the new trading day of every symbol whose session is open now and whose quote is of an earlier day.
  void StartOpenDays();
  // Keeps a trade (or a rate's quote) in the day's ticks and minute bars.
  void Record(State& state, const SimTick& tick);
  void MakeNews(ISimMarketListener* listener);
  void RefreshOpenSet();
  void BuildHistory(const SimSymbol& symbol, State& state);
  std::int64_t NextGapUs();
  std::int64_t NextOwnGapUs(const SimSymbol& symbol, State& state);
  std::int64_t Limit(const SimSymbol& symbol, std::int64_t prevClose, bool up) const;

  std::uint64_t seed_;
  int historyYears_ = kHistoryYears;
  int startDate_ = 0;  // market-local date of the start; history ends the weekday before
  CSimUniverse universe_;
  CSimClock clock_;
  CSimRandom random_;
  std::vector<State> states_;
  CSimQuotedRates rates_;
  double rate_ = kDefaultRate;
  std::int64_t pendingTradeUs_ = std::numeric_limits<std::int64_t>::max();
  std::int64_t nextNewsMs_ = 0;
  std::int64_t nextMinuteMs_ = 0;
  std::int64_t openMinute_ = std::numeric_limits<std::int64_t>::min();
  std::vector<int> openSymbols_;
  std::vector<int> ownStreamSymbols_;
  // The own streams with a trade pending, by (due time, universe index): the market asks for the first one at every
  // event, and the option chain makes hundreds of streams. Ties go to the lower index.
  std::set<std::pair<std::int64_t, int>> ownDue_;
  std::vector<std::vector<int>> productTrades_;  // by universe index: the symbols an option product's stream trades
  std::vector<std::int64_t> openWeights_;  // cumulative
  std::vector<SimNews> news_;
  CSimNewsDesk newsDesk_;
  std::int64_t tradeCount_ = 0;
};
