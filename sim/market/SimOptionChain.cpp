/*
 * Turns one fixed product table into the simulated options and futures chain: the symbols to list,
 * and for a symbol its expiry, volatility, model quote, trading product, attribute texts and
 * related ids. Rows holds the table, and Lookup expands it once into maps from upper-cased ids to
 * a product number with month, strike or position. The listing and the maps use the same id
 * builders, so a change to an id format reaches both. Neither table changes once built; results
 * come from the tables and the arguments. Expiries are offsets from startDate, so calls about one
 * market must pass the same startDate or months, aliases and quotes will disagree.
 */
#include "sim/market/SimOptionChain.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/BlackScholes.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimUniverse.h"

namespace {

constexpr int kStrikesEachSide = 10;     // 21 strikes a month
// Contracts further from the centre than this are listed and quoted but do not trade: 11 of the 21
// strikes of a series have trades.
constexpr int kTradedStrikesEachSide = 5;
constexpr int kNearLifeDays = 30;        // the near month: the listed TXO codes' life
// Lives come out as 30, 65 and 100 days. A step longer than a month puts successive expiries in
// different calendar months, so the searches by month below match at most one listed series.
constexpr int kMonthLifeStepDays = 35;   // more than any month, less than two
// Indexed by the week number, which counts from 1. Entry 0 only fills the place, because week 0
// means a monthly series and SimChainLifeDays does not read it.
constexpr int kWeekLifeDays[] = {0, 9, 16};
constexpr int kDaysPerYear = 365;
// Day of the month used as expiry for a calendar month in which no listed series expires. It
// exists in every month, so the date built from it is valid.
constexpr int kFuturesFallbackDay = 15;
// The exchange's futures product codes are three letters (TXF, MXF, EXF).
constexpr std::size_t kExchangeProductLength = 3;
constexpr double kNominalVolatility = 0.18;  // the reference price a contract's history starts from
// SimChainVolatility adds a draw times the range to the low, so draws between 0 and 1 give levels
// between 0.14 and 0.22.
constexpr double kVolatilityLow = 0.14;
constexpr double kVolatilityRange = 0.08;
constexpr double kSmileLow = 0.5;
constexpr std::uint64_t kChainStream = 0x4F5054434841494EULL;  // mixed into the seed: the chain's own draws

// Minutes counted from midnight of the session's first day. The night session runs past 24 hours:
// 24 * 60 + 5 * 60 = 1740 is 05:00 the next morning, which keeps each end greater than its start.
const std::vector<SimSession> kIndexSessions = {{8 * 60 + 45, 13 * 60 + 45}, {15 * 60, 24 * 60 + 5 * 60}};
// Day session only; products whose spot is not an index have no night session.
const std::vector<SimSession> kStockSessions = {{8 * 60 + 45, 13 * 60 + 45}};

// One table row: the public product record and the names and multipliers used only to build
// symbols and rows here. Empty mini fields mean that the product has no mini futures.
struct ProductRow {
  SimOptionProduct product;
  const char* contractName;  // the contracts' name before the month and strike
  const char* futuresName;   // the month futures' name before the month
  const char* futuresMultiplier;  // points value of the contracts and of the futures
  const char* multiplier;
  const char* miniName = "";      // the mini futures' name before the month, and their points value
  const char* miniMultiplier = "";
};

// The position of a row is the product number stored in SimChainContract and SimMonthFutures and
// returned by SimOptionProductOf. Row order also sets the order of the listed symbols, and
// MonthlyOf takes the first match, so reordering rows changes more than the display.
const std::vector<ProductRow>& Rows() {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& rows = *new const std::vector<ProductRow>([] {
    // The last two arguments are the contracts' multiplier and then the futures' one, the reverse
    // of the order of the struct's fields. Both are plain strings, so the compiler would not
    // notice a swap.
    auto row = [](const char* category, const char* name, const char* symbol, bool hidden, const char* code,
                  const char* spot, const char* root, const char* further, int months, int week, int centre,
                  int step, double yield, int weight, const char* contractName, const char* futuresName,
                  const char* multiplier, const char* futuresMultiplier) {
      ProductRow r;
      r.product.market = "TF";
      r.product.group = "期交所";
      r.product.category = category;
      r.product.name = name;
      r.product.symbol = symbol;
      r.product.hidden = hidden;
      r.product.code = code;
      r.product.spot = spot;
      r.product.futuresRoot = root;
      r.product.further = further;
      r.product.months = months;
      r.product.week = week;
      r.product.centre = centre;
      r.product.step = step;
      r.product.dividendYield = yield;
      r.product.decimals = 1;
      r.product.weight = weight;
      r.contractName = contractName;
      r.futuresName = futuresName;
      r.multiplier = multiplier;
      r.futuresMultiplier = futuresMultiplier;
      return r;
    };
    // Takes a finished row by value and returns it with the mini futures filled in, so rows
    // without a mini need no empty arguments.
    auto withMini = [](ProductRow r, const char* root, const char* name, const char* multiplier) {
      r.product.miniRoot = root;
      r.miniName = name;
      r.miniMultiplier = multiplier;
      return r;
    };
    return std::vector<ProductRow>{
        withMini(row("指數選擇權", "臺指選擇權", "TXO.TF", false, "TXO", "TSE.TW", "FITXN", "TX1.TF,TX2.TF", 3, 0, 23000,
                     100, 0.012, 4, "臺指選", "臺股期貨", "50", "200"),
                 "FIMTXN", "小型臺指", "50"),
        row("指數選擇權", "臺指週選擇權W1", "TX1.TF", false, "TX1", "TSE.TW", "FITXN", "", 0, 1, 23000, 100, 0.012, 2,
            "臺指週選W1", "", "50", ""),
        row("指數選擇權", "臺指週選擇權W2", "TX2.TF", false, "TX2", "TSE.TW", "FITXN", "", 0, 2, 23000, 100, 0.012, 1,
            "臺指週選W2", "", "50", ""),
        row("股票選擇權", "台積電選擇權", "CDO.TF", false, "CDO", "2330.TW", "CDF", "", 2, 0, 1040, 20, 0.02, 2,
            "台積電選", "台積電期貨", "2000", "2000"),
        // A product the exchange keeps off the lists: no contracts are listed on it.
        row("指數選擇權", "電子選擇權", "TEO.TF", true, "TEO", "", "", "", 0, 0, 0, 0, 0, 0, "", "", "50", ""),
    };
  }());
  return rows;
}

// Counts from 0 for the near month, whose contracts carry no word. The futures aliases count from
// 1, so they pass position - 1 and name their first position themselves.
const char* MonthWord(int month) { return month == 0 ? "" : month == 1 ? "次月" : "遠月"; }

// The near month has no suffix and later months append their position: strike 23000 of TXO gives
// TXO23000C.TF for month 0 and TXO23000C2.TF for month 1. The weeklies stay distinct through their
// own product code.
std::string ContractID(const SimOptionProduct& p, int month, int strike, char side) {
  return p.code + std::to_string(strike) + side + (month > 0 ? std::to_string(month + 1) : std::string()) + ".TF";
}

// The series a product lists: its monthly months, or its one weekly series.
int SeriesMonths(const SimOptionProduct& p) { return p.week > 0 ? 1 : p.months; }

// The three maps share one key form, the upper-cased id, so lookups ignore case as long as both
// the filling and the finding side call Upper.
struct Index {
  std::map<std::string, SimChainContract> contracts;  // upper-cased id
  std::map<std::string, SimMonthFutures> futures;
  std::map<std::string, int> products;
};

// Built on the first call and not changed afterwards, so pointers handed out by the finders below
// are not invalidated by later calls.
const Index& Lookup() {
  static const Index index = [] {
    Index out;
    const auto& rows = Rows();
    for (int p = 0; p < static_cast<int>(rows.size()); ++p) {
      const SimOptionProduct& product = rows[static_cast<size_t>(p)].product;
      out.products[Upper(product.symbol)] = p;
      // A product without a spot can be found by its own id, but gets no contracts or futures.
      if (product.spot.empty()) continue;
      for (int m = 0; m < SeriesMonths(product); ++m)
        for (int k = -kStrikesEachSide; k <= kStrikesEachSide; ++k)
          for (char side : {'C', 'P'}) {
            // The strikes are symmetric about the centre: 23000 with step 100 gives 22000 to
            // 24000, and 1040 with step 20 gives 840 to 1240.
            const int strike = product.centre + k * product.step;
            out.contracts[Upper(ContractID(product, m, strike, side))] = {p, m, product.week, strike, side};
          }
      if (product.week == 0) {
        // Of month and position at most one is set: a calendar month has position 0, an alias has
        // month 0, and the option target has both at 0 with a root of its own. Later code tells
        // the three apart by these fields.
        for (int root : {kSimFuturesRoot, kSimMiniRoot}) {
          if (root == kSimMiniRoot && product.miniRoot.empty()) continue;
          // All twelve calendar months get an id, whether or not a series expires in them, because
          // the map is built without a start date.
          for (int month = 1; month <= 12; ++month)
            out.futures[Upper(SimMonthFuturesID(product, month, root))] = {p, month, 0, root};
          for (int position = 1; position <= product.months; ++position)
            out.futures[Upper(SimMonthAliasID(product, position, root))] = {p, 0, position, root};
        }
        if (product.months > 0) out.futures[Upper(SimOptionTargetID(product))] = {p, 0, 0, kSimTargetRoot};
      }
    }
    return out;
  }();
  return index;
}

// Works on YYYYMMDD: 20250702 / 100 is 202507, and the remainder by 100 is 7.
int MonthOf(int date) { return date / 100 % 100; }

// Adds on the clock's day numbers rather than on the YYYYMMDD value, so month and year ends need
// no handling here.
int ExpiryOf(int lifeDays, int startDate) {
  return CSimClock::DateOfDay(CSimClock::DayNumber(startDate) + lifeDays);
}

// The product whose monthly months a product's futures and weeklies follow (the weeklies: the first monthly
// product on their spot).
const SimOptionProduct& MonthlyOf(const SimOptionProduct& p) {
  // A weekly row has months = 0 and needs its monthly partner: TX1 and TX2 resolve to TXO through
  // the shared spot TSE.TW. If there is no partner the product itself comes back, so callers still
  // check its spot.
  if (p.week == 0) return p;
  for (const ProductRow& row : Rows())
    if (row.product.week == 0 && row.product.spot == p.spot && row.product.months > 0) return row.product;
  return p;
}

// Floor and Ceil round a scaled price to the tick grid: with tick 5, 107 becomes 105 and 110. A
// value already on the grid stays put in both. The tick must not be zero.
std::int64_t Floor(double value, std::int64_t tick) {
  return static_cast<std::int64_t>(std::floor(value / static_cast<double>(tick))) * tick;
}
std::int64_t Ceil(double value, std::int64_t tick) {
  return static_cast<std::int64_t>(std::ceil(value / static_cast<double>(tick))) * tick;
}

// A month futures (or an alias) on a spot: quoted from the spot, traded by its product's stream (the months' own
// codes) or never (the aliases).
SimSymbol MonthFuturesSymbol(const std::string& id, const std::string& name, const SimSymbol& spot,
                             const std::vector<SimSession>& sessions) {
  // Shared by the month futures, the aliases, the minis and the option targets, so that these
  // differ only in id, name and sessions. The reference price is the spot's own, without the
  // dividend discount that SimChainPriceOf applies to live quotes.
  SimSymbol f;
  f.id = id;
  f.code = f.id.substr(0, f.id.find('.'));
  f.tradeId = f.code;
  f.name = name;
  f.kind = SimKind::Futures;
  f.exchange = kSimExchTF;
  f.type = kSimTypeFutures;
  // Shows two decimals on a spot below 5000 and none from 5000 up, so futures on the 1040 stock
  // and on the 23000 index display differently.
  f.decimals = spot.basePrice < 5000 * kSimPriceScale ? 2 : 0;
  f.lot = 1;
  f.basePrice = spot.basePrice;
  f.rule = SimTickRule::TwFutures;
  f.underlying = spot.id;
  f.weight = 0;
  f.ownStream = true;
  f.sessions = sessions;
  return f;
}

std::string CommaList(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

}  // namespace

// A copy of the product part of Rows in the same order, which lets a product number index either
// vector.
const std::vector<SimOptionProduct>& SimOptionProducts() {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& products = *new const std::vector<SimOptionProduct>([] {
    std::vector<SimOptionProduct> out;
    for (const ProductRow& row : Rows()) out.push_back(row.product);
    return out;
  }());
  return products;
}

// A weekly ignores its month: week 1 lives 9 days and week 2 lives 16. Otherwise months 0, 1 and 2
// live 30, 65 and 100 days. A week number beyond the table falls through to the monthly rule.
int SimChainLifeDays(int month, int week) {
  if (week > 0 && week < static_cast<int>(std::size(kWeekLifeDays))) return kWeekLifeDays[week];
  return kNearLifeDays + month * kMonthLifeStepDays;
}

int SimChainContractExpiry(const SimChainContract& contract, int startDate) {
  return ExpiryOf(SimChainLifeDays(contract.month, contract.week), startDate);
}

// Month is the calendar month from 1 to 12, padded to two digits: FITXN and 7 give FITXN07.TF. Any
// root other than the mini one uses the futures root.
std::string SimMonthFuturesID(const SimOptionProduct& product, int month, int root) {
  return StrFormat("%s%02d.TF", (root == kSimMiniRoot ? product.miniRoot : product.futuresRoot).c_str(), month);
}

// Position counts listed months from 1, so FITXN*1.TF is the near month whichever calendar month
// that is.
std::string SimMonthAliasID(const SimOptionProduct& product, int position, int root) {
  return StrFormat("%s*%d.TF", (root == kSimMiniRoot ? product.miniRoot : product.futuresRoot).c_str(), position);
}

std::string SimNearFuturesID(const SimOptionProduct& product, int startDate) {
  (void)startDate;  // the alias names the near month whatever month that is
  if (product.spot.empty()) return std::string();
  return SimMonthAliasID(product, 1);
}

// TXO gives TXO00.TF. Weeklies have no monthly months and so no target, and the empty id tells the
// caller so.
std::string SimOptionTargetID(const SimOptionProduct& product) {
  return product.spot.empty() || product.months == 0 ? std::string() : product.code + "00.TF";
}

// Calendar dates turn into a day count: -1 means the symbol has no expiry (a spot, a product, an
// option target), and 0 covers both the expiry day and any day after it.
int SimChainDaysToExpiry(const SimSymbol& symbol, int tradeDate, int startDate) {
  int expiry = 0;
  if (const SimChainContract* c = SimChainContractOf(symbol.id)) expiry = SimChainContractExpiry(*c, startDate);
  const SimMonthFutures* f = SimMonthFuturesOf(symbol.id);
  // The target sits in the futures map but never expires, so it must not reach
  // SimMonthFuturesExpiry, which would build a date from its month 0.
  if (f != nullptr && f->root != kSimTargetRoot) expiry = SimMonthFuturesExpiry(*f, startDate);
  if (expiry == 0) return -1;
  const std::int64_t days = CSimClock::DayNumber(expiry) - CSimClock::DayNumber(tradeDate);
  return days < 0 ? 0 : static_cast<int>(days);
}

// An alias takes its expiry from its position, a calendar month from the listed series that
// expires in it, and any other month from the fallback day. With startDate 20250602 and three
// months, the series expire on 20250702, 20250806 and 20250910, so months 7, 8 and 9 are listed.
int SimMonthFuturesExpiry(const SimMonthFutures& futures, int startDate) {
  const SimOptionProduct& p = SimOptionProducts()[static_cast<size_t>(futures.product)];
  if (futures.position > 0) return ExpiryOf(SimChainLifeDays(futures.position - 1, 0), startDate);
  for (int m = 0; m < p.months; ++m) {
    const int expiry = ExpiryOf(SimChainLifeDays(m, 0), startDate);
    if (MonthOf(expiry) == futures.month) return expiry;
  }
  // The next fallback day after startDate. From 20250602, month 6 gives 20250615, while month 5
  // gives 20250515, which has passed, and adding 10000 moves it to 20260515. YYYYMMDD values
  // compare in date order, so plain integers do.
  int date = startDate / 10000 * 10000 + futures.month * 100 + kFuturesFallbackDay;
  if (date <= startDate) date += 10000;
  return date;
}

// Translates both ways between an alias and the calendar month it stands for. With startDate
// 20250602, FITXN*1.TF gives FITXN07.TF, FITXN07.TF gives FITXN*1.TF, and FITXN05.TF gives an
// empty id because no listed series expires in May. SimChainTradingProduct uses that empty answer
// as its test for an unlisted month.
std::string SimMonthFuturesReadID(const SimMonthFutures& futures, int startDate) {
  const SimOptionProduct& p = SimOptionProducts()[static_cast<size_t>(futures.product)];
  if (futures.position > 0)
    return SimMonthFuturesID(p, MonthOf(ExpiryOf(SimChainLifeDays(futures.position - 1, 0), startDate)), futures.root);
  for (int m = 0; m < p.months; ++m)
    if (MonthOf(ExpiryOf(SimChainLifeDays(m, 0), startDate)) == futures.month)
      return SimMonthAliasID(p, m + 1, futures.root);
  return std::string();
}

std::string SimChainReadID(const SimSymbol& symbol, int startDate) {
  const SimMonthFutures* futures = SimMonthFuturesOf(symbol.id);
  return futures == nullptr ? std::string() : SimMonthFuturesReadID(*futures, startDate);
}

// Accepts a product, an option contract or a month futures and resolves it through its product
// number. Other symbols leave the number at -1 and get an empty id.
std::string SimChainSpotID(const SimSymbol& symbol) {
  int product = SimOptionProductOf(symbol.id);
  if (const SimChainContract* c = SimChainContractOf(symbol.id)) product = c->product;
  if (const SimMonthFutures* f = SimMonthFuturesOf(symbol.id)) product = f->product;
  return product < 0 ? std::string() : SimOptionProducts()[static_cast<size_t>(product)].spot;
}

// Null means that the id is not an option contract of the chain. The caller does not own the
// result, which points into the shared table.
const SimChainContract* SimChainContractOf(const std::string& id) {
  const auto& contracts = Lookup().contracts;
  auto it = contracts.find(Upper(id));
  return it == contracts.end() ? nullptr : &it->second;
}

namespace {
// The exchange's product codes of the index futures roots: the code the trade ids (TXF00) and the month-letter
// codes (TXFE1) start with. Any other root is its own code.
constexpr struct {
  const char* exchange;
  const char* root;
} kFuturesExchangeCodes[] = {{"TXF", "FITXN"}, {"MXF", "FIMTXN"}};
}  // namespace

// Only calendar months have such a code: FITXN07 gives TXF and FIMTXN07 gives MXF, while a CDF
// month keeps CDF. Aliases and option targets have month 0 and return empty.
std::string SimMonthFuturesExchangeCode(const SimMonthFutures& futures) {
  const auto& products = SimOptionProducts();
  if (futures.month == 0 || futures.root == kSimTargetRoot || futures.product < 0 ||
      futures.product >= static_cast<int>(products.size()))
    return std::string();
  const SimOptionProduct& product = products[static_cast<size_t>(futures.product)];
  const std::string& root = futures.root == kSimMiniRoot ? product.miniRoot : product.futuresRoot;
  for (const auto& code : kFuturesExchangeCodes)
    if (root == code.root) return code.exchange;
  return root;
}

// Gives the code under which SimMultiplierRows lists the symbol's points value: TXO23000C.TF gives
// TXO, FIMTXN07.TF gives FIMTXN and TXF00.TF gives FITXN. An option target answers with its
// futures root. If the two functions stop agreeing on codes, multipliers are no longer found.
std::string SimContractCode(const std::string& id) {
  const auto& products = SimOptionProducts();
  if (const SimChainContract* contract = SimChainContractOf(id))
    return contract->product >= 0 && contract->product < static_cast<int>(products.size())
               ? products[static_cast<size_t>(contract->product)].code
               : std::string();
  if (const SimMonthFutures* futures = SimMonthFuturesOf(id)) {
    if (futures->product < 0 || futures->product >= static_cast<int>(products.size())) return std::string();
    const SimOptionProduct& product = products[static_cast<size_t>(futures->product)];
    return futures->root == kSimMiniRoot ? product.miniRoot : product.futuresRoot;
  }
  // The universe's near and next index futures (TXF00.TF, MXF01.TF) are the same contracts as the month futures.
  for (const auto& shortCode : kFuturesExchangeCodes)
    if (id.rfind(shortCode.exchange, 0) == 0 && id.size() > 3 && id.find(".TF") != std::string::npos)
      return shortCode.root;
  return std::string();
}

const SimMonthFutures* SimMonthFuturesOf(const std::string& id) {
  const auto& futures = Lookup().futures;
  auto it = futures.find(Upper(id));
  return it == futures.end() ? nullptr : &it->second;
}

// Matches a product's own id, such as TXO.TF, and not the ids of its contracts. The result indexes
// SimOptionProducts; -1 means no product.
int SimOptionProductOf(const std::string& id) {
  const auto& products = Lookup().products;
  auto it = products.find(Upper(id));
  return it == products.end() ? -1 : it->second;
}

// The generator is derived afresh from the seed and a key of product, month and week, so the
// result does not depend on call order. Strike and side are left out of the key, so a whole series
// shares one level and one smile, and a call and a put at one strike have equal volatility.
double SimChainVolatility(std::uint64_t seed, const SimChainContract& contract) {
  const SimOptionProduct& p = SimOptionProducts()[static_cast<size_t>(contract.product)];
  const std::string key = p.symbol + "/" + std::to_string(contract.month) + "/" + std::to_string(contract.week);
  CSimRandom draws(CSimRandom::Derive(seed ^ kChainStream, CSimRandom::TextNumber(key)));
  // Level is drawn first and smile second; swapping the two draws would change every volatility
  // for a given seed.
  const double level = kVolatilityLow + kVolatilityRange * draws.NextDouble();
  const double smile = kSmileLow + draws.NextDouble();
  // The logarithm is 0 at the centre, which leaves the level alone, and squaring makes both wings
  // rise. For strike 24000 on centre 23000 it is about 0.0426, so a smile of 1.0 adds about
  // 0.0018.
  const double distance = std::log(static_cast<double>(contract.strike) / p.centre);
  return level + smile * distance * distance;
}

// The expiry day itself counts as a full day, so a contract still has 1/365 of a year on its last
// day and reaches 0 only the day after.
double SimChainYears(int expiryDate, int tradeDate) {
  const std::int64_t days = CSimClock::DayNumber(expiryDate) - CSimClock::DayNumber(tradeDate);
  return days < 0 ? 0.0 : static_cast<double>(days + 1) / kDaysPerYear;
}

// Quotes a chain symbol from its spot: targets at the spot, futures at the spot discounted by the
// dividend yield, options by the Black-Scholes model. A spot of zero or less, a symbol outside the
// chain or a failed valuation returns the default SimChainPrice, so callers must be ready for one
// without a quote.
SimChainPrice SimChainPriceOf(std::uint64_t seed, const SimSymbol& symbol, std::int64_t spot, int tradeDate,
                              int startDate) {
  SimChainPrice out;
  if (spot <= 0) return out;
  const double s = SimPriceToDouble(spot);
  if (const SimMonthFutures* futures = SimMonthFuturesOf(symbol.id)) {
    const SimOptionProduct& p = SimOptionProducts()[static_cast<size_t>(futures->product)];
    if (futures->root == kSimTargetRoot) {
      // The target is the spot under another name, on the futures grid.
      const double value = s * kSimPriceScale;
      const std::int64_t tick = CSimUniverse::TickSize(SimTickRule::TwFutures, static_cast<std::int64_t>(value));
      out.value = std::llround(value);
      out.bid = Floor(value, tick);
      out.ask = out.bid + tick;
      return out;
    }
    const double years = SimChainYears(SimMonthFuturesExpiry(*futures, startDate), tradeDate);
    // With yield 0.012 and 30 days left, years is 31/365 and a spot of 23000 gives about 22976.6.
    // No interest rate enters, so the futures stand below the spot and approach it towards expiry.
    const double value = s * std::exp(-p.dividendYield * years) * kSimPriceScale;
    const std::int64_t tick = CSimUniverse::TickSize(SimTickRule::TwFutures, static_cast<std::int64_t>(value));
    out.value = std::llround(value);
    // The bid is the grid price at or below the value and the ask is one tick higher, so the
    // spread of a futures is exactly one tick.
    out.bid = Floor(value, tick);
    out.ask = out.bid + tick;
    return out;
  }
  const SimChainContract* contract = SimChainContractOf(symbol.id);
  if (contract == nullptr) return out;
  const SimOptionProduct& p = SimOptionProducts()[static_cast<size_t>(contract->product)];
  BSInputs in;
  in.spot = s;
  in.strike = contract->strike;
  in.years = SimChainYears(ExpiryOf(SimChainLifeDays(contract->month, contract->week), startDate), tradeDate);
  in.rate = kSimChainRate;
  in.dividendYield = p.dividendYield;
  in.volatility = SimChainVolatility(seed, *contract);
  in.call = contract->side == 'C';
  BSResult result;
  if (!CBlackScholes::Value(in, result)) return out;
  // The clamp keeps a slightly negative model result from becoming a negative price.
  return SimModelQuoteOf(std::max(0.0, result.price) * kSimPriceScale, SimTickRule::TwOption);
}

// Takes a scaled value and leaves about one tick on each side, rounding outwards. If the tick is
// 10, a value of 1234 gives a bid of 1220 (from 1224) and an ask of 1250 (from 1244).
SimChainPrice SimModelQuoteOf(double value, SimTickRule rule) {
  SimChainPrice out;
  const std::int64_t tick = CSimUniverse::TickSize(rule, static_cast<std::int64_t>(value));
  out.value = std::llround(value);
  const double low = value - static_cast<double>(tick);
  // The tick is looked up again at the lowered price, because that price may fall in a band with
  // another tick size. A value no larger than one tick gets bid 0.
  out.bid = low > 0 ? Floor(low, CSimUniverse::TickSize(rule, static_cast<std::int64_t>(low))) : 0;
  const double high = value + static_cast<double>(tick);
  out.ask = Ceil(high, CSimUniverse::TickSize(rule, static_cast<std::int64_t>(high)));
  return out;
}

// Returns the number of the product whose stream trades the symbol, or -1 for one that is only
// quoted.
int SimChainTradingProduct(const SimSymbol& symbol, int startDate) {
  if (const SimChainContract* c = SimChainContractOf(symbol.id)) {
    const SimOptionProduct& p = SimOptionProducts()[static_cast<size_t>(c->product)];
    // For TXO the band is 5 * 100, so strikes 22500 to 23500 trade, both ends included.
    return std::abs(c->strike - p.centre) <= kTradedStrikesEachSide * p.step ? c->product : -1;
  }
  // The mini futures quote only, so that the product's stream draws as it did before they were listed.
  if (const SimMonthFutures* f = SimMonthFuturesOf(symbol.id))
    return f->position == 0 && f->root == kSimFuturesRoot && !SimMonthFuturesReadID(*f, startDate).empty() ? f->product
                                                                                                         : -1;
  return -1;
}

// Order matters: all products first, then per product its contracts, month futures and aliases,
// then the minis, then the targets. An id already in listed is skipped, so no symbol appears
// twice, and a product whose spot is not listed contributes only its own symbol.
std::vector<SimSymbol> SimOptionChainSymbols(const CSimUniverse& listed) {
  std::vector<SimSymbol> out;
  const auto& rows = Rows();
  for (const ProductRow& row : rows) {
    const SimOptionProduct& p = row.product;
    SimSymbol product;
    product.code = p.code;
    product.id = p.symbol;
    product.tradeId = p.code;
    product.name = p.name;
    product.kind = SimKind::OptionProduct;
    product.exchange = kSimExchTF;
    product.type = kSimTypeOptionProduct;
    product.decimals = p.decimals;
    product.lot = 1;
    product.basePrice = kSimPriceScale;
    product.rule = SimTickRule::TwOption;
    // A product never trades itself: its stream trades its contracts.
    product.weight = p.weight;
    product.ownStream = true;
    // The spot symbol is not looked up in this pass, so the index is recognised by its id. Any
    // other spot, or none, gets the day session.
    product.sessions = p.spot == "TSE.TW" ? kIndexSessions : kStockSessions;
    out.push_back(product);
  }
  for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
    const ProductRow& row = rows[static_cast<size_t>(index)];
    const SimOptionProduct& p = row.product;
    const SimSymbol* spot = p.spot.empty() ? nullptr : listed.Find(p.spot);
    if (spot == nullptr) continue;
    const bool indexProduct = spot->kind == SimKind::Index;
    const std::vector<SimSession>& sessions = indexProduct ? kIndexSessions : kStockSessions;
    for (int m = 0; m < SeriesMonths(p); ++m) {
      for (int k = -kStrikesEachSide; k <= kStrikesEachSide; ++k) {
        for (char side : {'C', 'P'}) {
          const int strike = p.centre + k * p.step;
          SimSymbol o;
          o.id = ContractID(p, m, strike, side);
          if (listed.Find(o.id) != nullptr) continue;
          o.code = o.id.substr(0, o.id.find('.'));
          o.tradeId = o.code;
          o.name = std::string(row.contractName) + MonthWord(m) + std::to_string(strike) + (side == 'C' ? "買權" : "賣權");
          o.kind = SimKind::Option;
          o.exchange = kSimExchTF;
          o.type = kSimTypeOption;
          o.decimals = p.decimals;
          o.lot = 1;
          o.rule = SimTickRule::TwOption;
          o.underlying = p.spot;
          o.strike = strike;
          o.side = side;
          o.lifeDays = SimChainLifeDays(m, p.week);
          BSInputs in;
          in.spot = SimPriceToDouble(spot->basePrice);
          in.strike = strike;
          // Adds one day just as SimChainYears does, so the reference price has the same time to
          // expiry as a quote made on the start date.
          in.years = static_cast<double>(o.lifeDays + 1) / kDaysPerYear;
          in.dividendYield = p.dividendYield;
          // A fixed volatility instead of the seeded one: this function has no seed, so the
          // contracts' reference prices are equal under every seed.
          in.volatility = kNominalVolatility;
          in.call = side == 'C';
          BSResult value;
          CBlackScholes::Value(in, value);
          o.basePrice = std::llround(value.price * kSimPriceScale);
          // Traded by its product's stream, not by one of its own.
          o.weight = 0;
          o.ownStream = true;
          o.sessions = sessions;
          out.push_back(std::move(o));
        }
      }
    }
    // Weeklies share the monthly product's futures; without this check their rows would try to
    // list the same FITXN ids again.
    if (p.week != 0 || p.months == 0) continue;
    // The month futures and the listed months' aliases: quoted from the spot, traded by the product's stream (the
    // months' own codes) or never (the aliases: the month's own code trades).
    auto futures = [&](const std::string& id, const std::string& name) {
      if (listed.Find(id) == nullptr) out.push_back(MonthFuturesSymbol(id, name, *spot, sessions));
    };
    for (int month = 1; month <= 12; ++month)
      futures(SimMonthFuturesID(p, month), StrFormat("%s%02d月", row.futuresName, month));
    // Positions count from 1 and month words from 0: position 1 has its own word, position 2 takes
    // MonthWord(1) and position 3 takes MonthWord(2).
    for (int position = 1; position <= p.months; ++position)
      futures(SimMonthAliasID(p, position), std::string(row.futuresName) + (position == 1 ? "近月" : MonthWord(position - 1)));
  }
  // The mini futures come after every other symbol of the chain, so that those keep their places.
  for (const ProductRow& row : rows) {
    const SimOptionProduct& p = row.product;
    const SimSymbol* spot = p.spot.empty() ? nullptr : listed.Find(p.spot);
    if (spot == nullptr || p.miniRoot.empty() || p.week != 0 || p.months == 0) continue;
    const std::vector<SimSession>& sessions = spot->kind == SimKind::Index ? kIndexSessions : kStockSessions;
    auto futures = [&](const std::string& id, const std::string& name) {
      if (listed.Find(id) == nullptr) out.push_back(MonthFuturesSymbol(id, name, *spot, sessions));
    };
    for (int month = 1; month <= 12; ++month)
      futures(SimMonthFuturesID(p, month, kSimMiniRoot), StrFormat("%s%02d月", row.miniName, month));
    for (int position = 1; position <= p.months; ++position)
      futures(SimMonthAliasID(p, position, kSimMiniRoot),
              std::string(row.miniName) + (position == 1 ? "近月" : MonthWord(position - 1)));
  }
  // The option targets come last of all, so that every other symbol keeps its place.
  for (const ProductRow& row : rows) {
    const SimOptionProduct& p = row.product;
    const SimSymbol* spot = p.spot.empty() ? nullptr : listed.Find(p.spot);
    if (spot == nullptr || p.week != 0 || p.months == 0) continue;
    const std::string id = SimOptionTargetID(p);
    if (listed.Find(id) != nullptr) continue;
    SimSymbol target =
        MonthFuturesSymbol(id, std::string(row.product.name) + "標的", *spot, spot->kind == SimKind::Index ? kIndexSessions : kStockSessions);
    out.push_back(std::move(target));
  }
  return out;
}

// A hidden product stays in the rows with its last column at 1, so the reader of the rows has to
// filter it out.
std::vector<std::vector<std::string>> SimOptionProductRows() {
  std::vector<std::vector<std::string>> rows;
  for (const SimOptionProduct& p : SimOptionProducts())
    rows.push_back({p.market, p.group, p.category, p.name, p.symbol, p.hidden ? "1" : "0"});
  return rows;
}

// Each product gives a row for its contracts, and only monthly ones add futures and mini rows.
// TXO, TX1 and TX2 share the root FITXN, so adding it for the weeklies too would repeat that code.
std::vector<std::vector<std::string>> SimMultiplierRows() {
  std::vector<std::vector<std::string>> rows;
  for (const ProductRow& row : Rows()) {
    rows.push_back({row.product.code, row.multiplier, row.product.name});
    if (row.product.week == 0 && row.product.months > 0)
      rows.push_back({row.product.futuresRoot, row.futuresMultiplier, row.futuresName});
    if (row.product.week == 0 && row.product.months > 0 && !row.product.miniRoot.empty())
      rows.push_back({row.product.miniRoot, row.miniMultiplier, row.miniName});
  }
  return rows;
}

// One row per monthly product: its symbol, the volatility in percent and the view. The middle is
// 0.14 + 0.04 = 0.18, so 0.1632 gives 16.32 with view 0. The view compares the unrounded value,
// and one exactly at the middle counts as low.
std::vector<std::vector<std::string>> SimVolatilityViewRows(std::uint64_t seed) {
  // A volatility high in its range is expected to come back down: view 1; a low one to rise: view 0.
  constexpr double kViewMiddle = kVolatilityLow + kVolatilityRange / 2;
  std::vector<std::vector<std::string>> rows;
  const auto& products = SimOptionProducts();
  for (size_t i = 0; i < products.size(); ++i) {
    const SimOptionProduct& p = products[i];
    if (p.week != 0 || p.months == 0) continue;
    SimChainContract centre;
    centre.product = static_cast<int>(i);
    // At the centre strike the smile term vanishes, so the volatility compared is the drawn level
    // itself.
    centre.strike = p.centre;
    const double volatility = SimChainVolatility(seed, centre);
    rows.push_back({p.symbol, StrFormat("%.2f", volatility * 100), volatility > kViewMiddle ? "1" : "0"});
  }
  return rows;
}

namespace {
// The universe's index futures (TXF00, EXF00) name their listed month by the two digits after the product's three
// letters: 0 the near (00), 1 the next (01); -1 for any other code.
int ListedMonthOf(const std::string& code) {
  if (code.size() != kExchangeProductLength + 2) return -1;
  const std::string listed = code.substr(kExchangeProductLength);
  return listed == "00" ? 0 : listed == "01" ? 1 : -1;
}
}  // namespace

// Covers both the chain's month futures and the universe's near and next codes; 0 means no expiry.
// TXF00 and TXF01 use the lives of months 0 and 1, so they expire on the same days as the first
// and second alias.
int SimFuturesExpiry(const SimSymbol& symbol, int startDate) {
  if (symbol.kind != SimKind::Futures) return 0;
  if (const SimMonthFutures* f = SimMonthFuturesOf(symbol.id))
    return f->root == kSimTargetRoot ? 0 : SimMonthFuturesExpiry(*f, startDate);
  const int listed = ListedMonthOf(symbol.code);
  return listed < 0 ? 0 : ExpiryOf(SimChainLifeDays(listed, 0), startDate);
}

// The chain's own futures are resolved first and the universe's codes by their first three
// letters, so FITXN07.TF and TXF00.TF both give TXF. An alias, a target or a symbol that is not a
// futures gives an empty string.
std::string SimFuturesExchangeCode(const SimSymbol& symbol) {
  if (symbol.kind != SimKind::Futures) return std::string();
  if (const SimMonthFutures* f = SimMonthFuturesOf(symbol.id)) return SimMonthFuturesExchangeCode(*f);
  return ListedMonthOf(symbol.code) >= 0 ? symbol.code.substr(0, kExchangeProductLength) : std::string();
}

// Writes an attribute as numbered fields, or an empty text when the symbol does not have it. With
// startDate 20250602, TXO23000C2.TF gives V1=2025;V2=08;V3=23000;V4=C for the contract attribute,
// and a week 1 put at that strike gives V1=2025;V2=07;V3=23000;V4=P;V5=W;V6=1.
std::string SimChainAttr(const SimSymbol& symbol, int number, int startDate) {
  if (number == kSimExtAttrFuturesMonth) {
    // A calendar month's futures trades under its root's code (FITXN05), not the exchange's product code the
    // broker's cloud reads a month by: it keeps its trade code there, which reads back as itself.
    if (SimMonthFuturesOf(symbol.id) != nullptr) return std::string();
    const int expiry = SimFuturesExpiry(symbol, startDate);
    return expiry == 0 ? std::string() : StrFormat("V1=%d;V2=%02d", expiry / 10000, MonthOf(expiry));
  }
  if (number == kSimExtAttrContract) {
    const SimChainContract* c = SimChainContractOf(symbol.id);
    if (c == nullptr) return std::string();
    // The weeklies are the near month's weekly series: they carry its year and month.
    const int expiry = ExpiryOf(SimChainLifeDays(c->week > 0 ? 0 : c->month, 0), startDate);
    std::string text = StrFormat("V1=%d;V2=%02d;V3=%d;V4=%c", expiry / 10000, MonthOf(expiry), c->strike, c->side);
    if (c->week > 0) text += StrFormat(";V5=W;V6=%d", c->week);
    return text;
  }
  // The remaining attributes belong to products only, so contracts and futures stop here with an
  // empty text.
  const int product = SimOptionProductOf(symbol.id);
  if (product < 0) return std::string();
  const SimOptionProduct& p = SimOptionProducts()[static_cast<size_t>(product)];
  if (number == kSimExtAttrUnderlying) {
    // Goes through MonthlyOf so that a weekly names the futures of its monthly partner: TX1.TF
    // answers V1=FITXN*1.TF, as TXO.TF does.
    const std::string near = SimNearFuturesID(MonthlyOf(p), startDate);
    return near.empty() ? std::string() : "V1=" + near;
  }
  if (number == kSimExtAttrFurtherProducts && !p.further.empty()) return "V1=" + p.further;
  return std::string();
}

// Each row pairs a product with a comma list of its futures aliases, then its mini aliases, then
// its spot. TXO gets three of each and TSE.TW, and the weeklies repeat that list under their own
// symbol. Products without a spot get no row.
std::vector<std::vector<std::string>> SimReferenceUnderlyingRows(int startDate) {
  std::vector<std::vector<std::string>> rows;
  for (const SimOptionProduct& product : SimOptionProducts()) {
    const SimOptionProduct& p = MonthlyOf(product);
    if (p.spot.empty()) continue;
    (void)startDate;  // the aliases name the listed months whatever months they are
    std::vector<std::string> ids;
    // At least one alias is written, which matters only for a weekly without a monthly partner,
    // whose months is 0.
    for (int m = 0; m < std::max(p.months, 1); ++m) ids.push_back(SimMonthAliasID(p, m + 1));
    if (!p.miniRoot.empty())
      for (int m = 0; m < std::max(p.months, 1); ++m) ids.push_back(SimMonthAliasID(p, m + 1, kSimMiniRoot));
    ids.push_back(p.spot);
    rows.push_back({product.symbol, CommaList(ids)});
  }
  return rows;
}

// Kind 4 lists the product's contracts in universe order, kind 3 the near futures and then the
// spot, and the news kind the spot alone. An unknown product, another kind, or a product without a
// spot under the last two gives an empty list.
std::vector<std::string> SimProductRelated(const CSimUniverse& universe, const std::string& productId, int kind,
                                           int startDate) {
  const int product = SimOptionProductOf(productId);
  if (product < 0) return {};
  const SimOptionProduct& p = SimOptionProducts()[static_cast<size_t>(product)];
  std::vector<std::string> ids;
  if (kind == 4) {
    for (const SimSymbol& s : universe.Symbols()) {
      // The symbol's kind is tested first, which spares the map lookup, with its upper-casing, for
      // everything that is not an option.
      const SimChainContract* c = s.kind == SimKind::Option ? SimChainContractOf(s.id) : nullptr;
      if (c != nullptr && c->product == product) ids.push_back(s.id);
    }
  } else if (kind == 3 && !p.spot.empty()) {
    ids.push_back(SimNearFuturesID(MonthlyOf(p), startDate));
    ids.push_back(p.spot);
  } else if (kind == kSimRelationNewsCodes && !p.spot.empty()) {
    ids.push_back(p.spot);
  }
  return ids;
}
