#include "sim/market/SimUniverse.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "sim/market/SimBreadth.h"
#include "sim/market/SimBrokerQuotes.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimHKFunds.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarketGroups.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimCurrencies.h"
#include "sim/market/SimTermRates.h"
#include "sim/market/SimQuotedRates.h"
#include "sim/market/SimSectors.h"
#include "sim/market/SimSpreads.h"
#include "sim/market/SimWarrants.h"

namespace {
const std::vector<SimSession> kTwSessions = {{9 * 60, 13 * 60 + 30}};
const std::vector<SimSession> kTfSessions = {{8 * 60 + 45, 13 * 60 + 45}, {15 * 60, 24 * 60 + 5 * 60}};
const std::vector<SimSession> kHkSessions = {{9 * 60 + 30, 12 * 60}, {13 * 60, 16 * 60}};
const std::vector<SimSession> kCnSessions = {{9 * 60 + 30, 11 * 60 + 30}, {13 * 60, 15 * 60}};

long long P(double price) { return static_cast<long long>(price * kSimPriceScale + 0.5); }

struct StockRow {
  const char* code;
  const char* name;
  double price;
  const char* sector;
  int weight;
};

// Taiwan listed stocks and ETFs.
const StockRow kTwListed[] = {
    {"2330", "台積電", 1045.0, "半導體業", 8},    {"2317", "鴻海", 178.5, "其他電子業", 6},
    {"2454", "聯發科", 1295.0, "半導體業", 5},    {"2412", "中華電", 124.5, "通信網路業", 3},
    {"2882", "國泰金", 64.3, "金融保險業", 4},    {"2881", "富邦金", 86.9, "金融保險業", 4},
    {"2891", "中信金", 38.45, "金融保險業", 4},   {"2886", "兆豐金", 41.2, "金融保險業", 3},
    {"1301", "台塑", 47.85, "塑膠工業", 3},       {"1303", "南亞", 45.6, "塑膠工業", 3},
    {"2002", "中鋼", 23.35, "鋼鐵工業", 4},       {"2308", "台達電", 392.5, "電子零組件業", 4},
    {"2303", "聯電", 48.9, "半導體業", 5},        {"3711", "日月光投控", 151.0, "半導體業", 3},
    {"1101", "台泥", 33.7, "水泥工業", 2},        {"2603", "長榮", 214.0, "航運業", 5},
    {"2609", "陽明", 72.4, "航運業", 4},          {"2615", "萬海", 88.1, "航運業", 3},
    {"3008", "大立光", 2395.0, "光電業", 2},      {"2357", "華碩", 612.0, "電腦及週邊設備業", 2},
    {"0050", "元大台灣50", 192.35, "ETF", 4},     {"0056", "元大高股息", 37.82, "ETF", 3},
};
// Taiwan OTC stocks.
const StockRow kTwOtc[] = {
    {"6488", "環球晶", 455.5, "半導體業", 2}, {"5347", "世界", 98.6, "半導體業", 2},
    {"3105", "穩懋", 121.0, "半導體業", 2},   {"8299", "群聯", 512.0, "半導體業", 2},
    {"3293", "鈊象", 845.0, "文化創意業", 1}, {"5483", "中美晶", 118.5, "半導體業", 1},
    {"4966", "譜瑞-KY", 566.0, "半導體業", 1}, {"6274", "台燿", 236.5, "電子零組件業", 1},
};
// The Taiwan stocks the exchange has put on notice, by id: 1 attention stock, 2 disposition stock.
struct NoticeRow {
  const char* id;
  int notice;
};
const NoticeRow kTwNotices[] = {{"4966.TW", 1}, {"3293.TW", 2}};

const StockRow kHk[] = {
    {"0700", "騰訊控股", 418.6, "資訊科技業", 6},   {"0005", "滙豐控股", 78.35, "金融業", 5},
    {"0941", "中國移動", 76.1, "電訊業", 3},        {"1299", "友邦保險", 58.4, "金融業", 3},
    {"0388", "香港交易所", 312.8, "金融業", 3},     {"9988", "阿里巴巴－ＳＷ", 96.75, "資訊科技業", 5},
    {"3690", "美團－Ｗ", 158.2, "非必需性消費", 4}, {"1810", "小米集團－Ｗ", 38.15, "資訊科技業", 5},
    {"2318", "中國平安", 47.9, "金融業", 3},        {"0883", "中國海洋石油", 19.26, "能源業", 2},
    {"0001", "長和", 41.55, "綜合企業", 2},         {"0016", "新鴻基地產", 84.25, "地產建築業", 2},
};
const StockRow kSh[] = {
    {"600519", "贵州茅台", 1528.0, "食品饮料", 4}, {"601318", "中国平安", 52.36, "非银金融", 4},
    {"600036", "招商银行", 41.08, "银行", 4},      {"600000", "浦发银行", 10.12, "银行", 2},
    {"601398", "工商银行", 7.02, "银行", 3},       {"600276", "恒瑞医药", 52.8, "医药生物", 2},
    {"601899", "紫金矿业", 18.45, "有色金属", 3},  {"600900", "长江电力", 29.36, "公用事业", 2},
};
const StockRow kSz[] = {
    {"000001", "平安银行", 11.58, "银行", 3},     {"000002", "万科A", 7.36, "房地产", 3},
    {"000333", "美的集团", 74.2, "家用电器", 3},  {"000858", "五粮液", 132.5, "食品饮料", 3},
    {"002594", "比亚迪", 298.6, "汽车", 4},       {"300750", "宁德时代", 256.3, "电力设备", 4},
    {"002415", "海康威视", 29.84, "计算机", 2},   {"300059", "东方财富", 22.47, "非银金融", 3},
};
}  // namespace

CSimUniverse::CSimUniverse() {
  exchanges_ = {{kSimExchTW, "TW", "台灣證券"}, {kSimExchTF, "TF", "台灣期貨"}, {kSimExchHK, "HK", "香港證券"},
                {kSimExchSH, "SH", "上海證券"}, {kSimExchSZ, "SZ", "深圳證券"},
                {kSimExchTE, "TE", "市場統計", 0}};

  auto stock = [&](const StockRow& row, int exch, const char* suffix, int type, int subType, SimTickRule rule,
                   int lot, const std::vector<SimSession>& sessions) {
    SimSymbol s;
    s.code = row.code;
    s.id = std::string(row.code) + suffix;
    s.tradeId = row.code;
    s.name = row.name;
    s.kind = SimKind::Stock;
    s.exchange = exch;
    s.type = type;
    s.subType = subType;
    s.decimals = 2;
    s.lot = lot;
    s.basePrice = P(row.price);
    s.rule = rule;
    s.sector = row.sector;
    s.weight = row.weight;
    s.sessions = sessions;
    if (exch == kSimExchTW) s.subExchange = subType == kSimSubOtc ? "O" : "T";
    for (const NoticeRow& notice : kTwNotices)
      if (s.id == notice.id) s.notice = notice.notice;
    Add(std::move(s));
  };
  auto index = [&](const char* code, const char* suffix, const char* name, int exch, int type, int subType,
                   double value, const std::vector<SimSession>& sessions) {
    SimSymbol s;
    s.code = code;
    s.id = std::string(code) + suffix;
    s.tradeId = code;
    s.name = name;
    s.kind = SimKind::Index;
    s.exchange = exch;
    s.type = type;
    s.subType = subType;
    s.decimals = 2;
    s.lot = 1;
    s.basePrice = P(value);
    s.rule = SimTickRule::Index;
    s.weight = 3;
    s.sessions = sessions;
    Add(std::move(s));
  };

  // Taiwan.
  auto twIndex = [&](const char* code, const char* name, double value) {
    index(code, ".TW", name, kSimExchTW, kSimTypeIndex, kSimSubPlain, value, kTwSessions);
  };
  twIndex("TSE", "加權指數", 23012.45);
  twIndex("OTC", "櫃買指數", 262.18);
  twIndex("TW50", "臺灣50指數", 17655.3);
  for (const auto& row : kTwListed)
    stock(row, kSimExchTW, ".TW", kSimTypeStock, kSimSubPlain, SimTickRule::TwStock, 1000, kTwSessions);
  for (const auto& row : kTwOtc)
    stock(row, kSimExchTW, ".TW", kSimTypeStock, kSimSubOtc, SimTickRule::TwStock, 1000, kTwSessions);
  // Listed warrants on the biggest names: one call and one put each.
  const char* issuers[] = {"元大", "凱基", "群益", "統一", "富邦"};
  const char* warrantOn[] = {"2330", "2317", "2454", "2603", "2303"};
  for (int i = 0; i < 5; ++i) {
    const SimSymbol* under = Find(std::string(warrantOn[i]) + ".TW");
    for (int k = 0; k < 2; ++k) {
      SimSymbol w;
      w.code = k == 0 ? StrFormat("03%04d", 1201 + i) : StrFormat("03%03dP", 401 + i);
      w.id = w.code + ".TW";
      w.tradeId = w.code;
      w.name = under->name + issuers[i] + (k == 0 ? "6A購01" : "6A售01");
      w.kind = SimKind::Warrant;
      w.exchange = kSimExchTW;
      w.type = kSimTypeStock;
      w.subType = k == 0 ? kSimSubCallWarrant : kSimSubPutWarrant;
      w.decimals = 2;
      w.lot = 1000;
      w.rule = SimTickRule::TwStock;
      w.underlying = under->id;
      w.strike = static_cast<int>(SimPriceToDouble(under->basePrice) * (k == 0 ? 1.1 : 0.9));
      w.side = k == 0 ? 'C' : 'P';
      w.lifeDays = kSimWarrantLifeDays + i * kSimWarrantLifeStepDays;
      // The model's value at the underlying's reference on the first day (SimWarrants.h); the walk that lends the
      // trades their volume and side starts where the warrants' prices once did.
      w.basePrice = std::llround(SimWarrantValue(w, under->basePrice, w.lifeDays / kSimWarrantDaysPerYear));
      w.walkPrice = P(k == 0 ? 1.85 + i * 0.35 : 0.92 + i * 0.21);
      w.weight = 1;
      w.sessions = kTwSessions;
      Add(std::move(w));
    }
  }
  // Futures: near and next month of the index futures, the mini, the electronics and finance sector futures.
  struct FutRow {
    const char* code;
    const char* name;
    double price;
    const char* under;
    int weight;
  };
  const FutRow futures[] = {{"TXF00", "臺股期貨近月", 23015, "TSE.TW", 8}, {"TXF01", "臺股期貨次月", 23048, "TSE.TW", 3},
                            {"MXF00", "小型臺指近月", 23015, "TSE.TW", 6}, {"MXF01", "小型臺指次月", 23048, "TSE.TW", 2},
                            {"EXF00", "電子期近月", 1148.5, "TSE.TW", 2},  {"FXF00", "金融期近月", 2188.2, "TSE.TW", 2}};
  for (const auto& row : futures) {
    SimSymbol f;
    f.code = row.code;
    f.id = f.code + ".TF";
    f.tradeId = f.code;
    f.name = row.name;
    f.kind = SimKind::Futures;
    f.exchange = kSimExchTF;
    f.type = kSimTypeFutures;
    f.decimals = row.price < 5000 ? 2 : 0;
    f.lot = 1;
    f.basePrice = P(row.price);
    f.rule = SimTickRule::TwFutures;
    f.underlying = row.under;
    f.weight = row.weight;
    f.sessions = kTfSessions;
    Add(std::move(f));
  }
  // Index options of the near month, strikes 22500 to 23500 every 100 points.
  for (int strike = 22500; strike <= 23500; strike += 100) {
    for (char side : {'C', 'P'}) {
      SimSymbol o;
      o.code = "TXO" + std::to_string(strike) + side;
      o.id = o.code + ".TF";
      o.tradeId = o.code;
      o.name = "臺指選" + std::to_string(strike) + (side == 'C' ? "買權" : "賣權");
      o.kind = SimKind::Option;
      o.exchange = kSimExchTF;
      o.type = kSimTypeOption;
      o.decimals = 1;
      o.lot = 1;
      double intrinsic = side == 'C' ? 23015.0 - strike : strike - 23015.0;
      o.basePrice = P(std::max(0.0, intrinsic) + 95.0 + std::abs(intrinsic) * 0.05);
      o.rule = SimTickRule::TwOption;
      o.underlying = "TSE.TW";
      o.strike = strike;
      o.side = side;
      o.lifeDays = kSimOptionLifeDays;
      o.weight = 1;
      o.sessions = kTfSessions;
      Add(std::move(o));
    }
  }
  // Hong Kong.
  auto otherIndex = [&](const char* code, const char* suffix, const char* name, int exch, double value,
                        const std::vector<SimSession>& sessions) {
    index(code, suffix, name, exch, kSimTypeOtherIndex, kSimSubOtherIndex, value, sessions);
  };
  otherIndex("HSI", ".HK", "恒生指數", kSimExchHK, 19865.42, kHkSessions);
  otherIndex("HSCEI", ".HK", "國企指數", kSimExchHK, 7192.6, kHkSessions);
  for (const auto& row : kHk)
    stock(row, kSimExchHK, ".HK", kSimTypeHKSecurity, kSimSubHKStock, SimTickRule::HkStock, 100, kHkSessions);
  // Shanghai and Shenzhen.
  otherIndex("000001", ".SH", "上证指数", kSimExchSH, 3368.07, kCnSessions);
  otherIndex("000300", ".SH", "沪深300", kSimExchSH, 3950.4, kCnSessions);
  for (const auto& row : kSh)
    stock(row, kSimExchSH, ".SH", kSimTypeStock, kSimSubPlain, SimTickRule::CnStock, 100, kCnSessions);
  otherIndex("399001", ".SZ", "深证成指", kSimExchSZ, 10741.3, kCnSessions);
  otherIndex("399006", ".SZ", "创业板指", kSimExchSZ, 2232.9, kCnSessions);
  for (const auto& row : kSz)
    stock(row, kSimExchSZ, ".SZ", kSimTypeStock, kSimSubPlain, SimTickRule::CnStock, 100, kCnSessions);
  // The quoted rates come last, so that every symbol before them keeps its place.
  for (SimSymbol& rate : SimQuotedRateSymbols()) Add(std::move(rate));
  // The third market with bid and ask statistics, an index on an exchange of its own, on a stream of its own, after
  // every older symbol so that none of them changes.
  index("WNEI", ".TE", "市場委買賣指標", kSimExchTE, kSimTypeIndex, kSimSubPlain, 1000.0, kTwSessions);
  symbols_.back().ownStream = true;
  // The option chain's products, further contracts and month futures, each on a stream of its own, after every
  // older symbol; the near month's listed codes above are its contracts too.
  for (SimSymbol& symbol : SimOptionChainSymbols(*this)) Add(std::move(symbol));
  // The stocks with quoting brokers, each on a stream of its own, after every older symbol.
  for (SimSymbol& symbol : SimBrokerQuoteSymbols()) Add(std::move(symbol));
  // The Hong Kong funds without a broker queue, each on a stream of its own, after every older symbol.
  for (SimSymbol& symbol : SimHKFundSymbols()) Add(std::move(symbol));
  // The currencies of the cross-rate table, dealer rates on streams of their own, after every older symbol.
  for (SimSymbol& symbol : SimCurrencySymbols()) Add(std::move(symbol));
  // The bills market's term rates, each on a stream of its own, after every older symbol.
  for (SimSymbol& symbol : SimTermRateSymbols()) Add(std::move(symbol));
  // The sector futures' near-month aliases the product lists name, quoted only, after every older symbol.
  for (SimSymbol& symbol : SimSectorAliasSymbols(*this)) Add(std::move(symbol));
  // The futures' calendar spreads, each on a stream of its own, after every older symbol.
  for (SimSymbol& symbol : SimFuturesSpreadSymbols(*this)) Add(std::move(symbol));
  // The markets' sector indices and the Shenzhen composite, each on a stream of its own, after every older symbol.
  for (SimSymbol& symbol : SimSectorSymbols(*this)) Add(std::move(symbol));
  // The Taiwan market's breadth symbol (SimBreadth.h), quoted beside its index on a stream of its own, after every
  // older symbol so that none of them changes.
  // Its snapshots come about twice a second at the demo's rate, so that a breadth chart, which holds the snapshots
  // of the index's current minute one per second, fills over the minute as it does on the exchange's feed.
  index("TSEADV", ".TW", "加權指數漲跌", kSimExchTW, kSimTypeIndex, kSimSubPlain, 23012.45, kTwSessions);
  symbols_.back().ownStream = true;
  symbols_.back().weight = kSimBreadthSnapshotWeight;
  // The Taiwan market's electronics and financial sector indices, which the bar graph of market statistics reads
  // beside TSE.TW, OTC.TW, TW50.TW and WNEI.TE (SimBreadth.h), each on a stream of its own after every older symbol.
  index("TSE23", ".TW", "電子類指數", kSimExchTW, kSimTypeIndex, kSimSubPlain, 1186.42, kTwSessions);
  symbols_.back().ownStream = true;
  index("TSE28", ".TW", "金融保險類指數", kSimExchTW, kSimTypeIndex, kSimSubPlain, 2254.87, kTwSessions);
  symbols_.back().ownStream = true;
}

void CSimUniverse::Add(SimSymbol symbol) {
  // Reference prices lie on the exchange's grid like every later price.
  long long tick = TickSize(symbol.rule, symbol.basePrice);
  symbol.basePrice = std::max(tick, (symbol.basePrice + tick / 2) / tick * tick);
  if (symbol.walkPrice > 0) {
    tick = TickSize(symbol.rule, symbol.walkPrice);
    symbol.walkPrice = std::max(tick, (symbol.walkPrice + tick / 2) / tick * tick);
  }
  symbol.index = static_cast<int>(symbols_.size());
  byId_[Upper(symbol.id)] = symbol.index;
  symbols_.push_back(std::move(symbol));
}

SimSymbol CSimUniverse::OwnStreamStock(const std::string& code, const std::string& suffix, const std::string& name,
                                      int exchange, int type, int subType, double price, int lot, SimTickRule rule,
                                      const std::vector<SimSession>& sessions) {
  SimSymbol s;
  s.code = code;
  s.id = code + suffix;
  s.tradeId = code;
  s.name = name;
  s.kind = SimKind::Stock;
  s.exchange = exchange;
  s.type = type;
  s.subType = subType;
  s.decimals = 2;
  s.lot = lot;
  s.basePrice = static_cast<std::int64_t>(price * kSimPriceScale + 0.5);
  s.rule = rule;
  s.weight = 1;
  s.ownStream = true;
  s.sessions = sessions;
  return s;
}

const SimSymbol* CSimUniverse::Find(const std::string& id) const {
  auto it = byId_.find(Upper(id));
  return it == byId_.end() ? nullptr : &symbols_[static_cast<size_t>(it->second)];
}

const SimExchange* CSimUniverse::FindExchange(int id) const {
  for (const auto& e : exchanges_)
    if (e.id == id) return &e;
  return nullptr;
}

std::vector<const SimSymbol*> CSimUniverse::WarrantsOn(const std::string& underlyingId) const {
  std::vector<const SimSymbol*> out;
  for (const SimSymbol& s : symbols_)
    if (s.kind == SimKind::Warrant && s.underlying == underlyingId) out.push_back(&s);
  return out;
}

std::vector<const SimSymbol*> CSimUniverse::OfExchange(int exchange) const {
  std::vector<const SimSymbol*> out;
  for (const auto& s : symbols_)
    if (s.exchange == exchange) out.push_back(&s);
  return out;
}

bool CSimUniverse::IsOpen(const SimSymbol& symbol, long long utcMs) {
  const int minute = CSimClock::MinuteOfDay(utcMs);
  const int weekday = CSimClock::WeekdayOf(utcMs);
  for (const auto& session : symbol.sessions) {
    if (minute >= session.begin && minute < session.end && weekday >= 1 && weekday <= 5) return true;
    // The part of a session after midnight belongs to the weekday it started on.
    int previousDay = (weekday + 6) % 7;
    if (minute + 1440 >= session.begin && minute + 1440 < session.end && previousDay >= 1 && previousDay <= 5)
      return true;
  }
  return false;
}

namespace {


// The day number of the first weekday after a day number (1970-01-01, day 0, was a Thursday).
std::int64_t NextWeekday(std::int64_t day) {
  for (;;) {
    ++day;
    const std::int64_t weekday = ((day % 7) + 7 + 4) % 7;
    if (weekday >= 1 && weekday <= 5) return day;
  }
}

int TradeTime(int begin, int end) { return (begin / 60 * 100 + begin % 60) * 10000 + end / 60 * 100 + end % 60; }

}  // namespace

int CSimUniverse::TradeDateOf(const SimSymbol& symbol, long long utcMs) {
  const int minute = CSimClock::MinuteOfDay(utcMs);
  const std::int64_t day = CSimClock::DayNumber(CSimClock::DateOf(utcMs));
  for (const auto& session : symbol.sessions) {
    if (session.end <= kSimMinutesPerDay) continue;
    if (minute >= session.begin) return CSimClock::DateOfDay(NextWeekday(day));
    // After midnight the session still belongs to the weekday it started on.
    if (minute < session.end - kSimMinutesPerDay) return CSimClock::DateOfDay(NextWeekday(day - 1));
  }
  return CSimClock::DateOf(utcMs);
}

std::string CSimUniverse::Currency(const SimSymbol& symbol) {
  switch (symbol.exchange) {
    case kSimExchHK:
      return "HKD";
    case kSimExchSH:
    case kSimExchSZ:
      return "CNY";
    default:
      return "TWD";
  }
}

std::vector<int> CSimUniverse::TradeTimes(const SimSymbol& symbol) {
  std::vector<int> times;
  for (const auto& session : symbol.sessions) {
    if (session.end <= kSimMinutesPerDay) continue;
    times.push_back(TradeTime(session.begin, kSimMinutesPerDay));
    times.push_back(TradeTime(0, session.end - kSimMinutesPerDay));
  }
  for (const auto& session : symbol.sessions)
    if (session.end <= kSimMinutesPerDay) times.push_back(TradeTime(session.begin, session.end));
  if (times.size() > static_cast<size_t>(kMaxTradeTimes)) times.resize(kMaxTradeTimes);
  return times;
}

const std::vector<SimTickBand>& CSimUniverse::TickBands(SimTickRule rule) {
  constexpr long long s = kSimPriceScale;
  constexpr long long kOpen = SimTickBand::kNoUpperBound;
  static const std::vector<SimTickBand> twStock = {{0, 10 * s, s / 100},       {10 * s, 50 * s, s / 20},
                                                   {50 * s, 100 * s, s / 10},  {100 * s, 500 * s, s / 2},
                                                   {500 * s, 1000 * s, s},     {1000 * s, kOpen, 5 * s}};
  static const std::vector<SimTickBand> hkStock = {
      {0, s / 4, s / 1000},         {s / 4, s / 2, s / 200},      {s / 2, 10 * s, s / 100},
      {10 * s, 20 * s, s / 50},     {20 * s, 100 * s, s / 20},    {100 * s, 200 * s, s / 10},
      {200 * s, 500 * s, s / 5},    {500 * s, 1000 * s, s / 2},   {1000 * s, kOpen, s}};
  static const std::vector<SimTickBand> cent = {{0, kOpen, s / 100}};
  static const std::vector<SimTickBand> twFutures = {{0, 5000 * s, s / 20}, {5000 * s, kOpen, s}};
  // A spread may trade at 0 or below: its one band starts at the lowest price there is.
  static const std::vector<SimTickBand> twSpread = {{SimTickBand::kNoLowerBound, kOpen, s}};
  static const std::vector<SimTickBand> twOption = {{0, 10 * s, s / 10},        {10 * s, 50 * s, s / 2},
                                                    {50 * s, 500 * s, s},       {500 * s, 1000 * s, 5 * s},
                                                    {1000 * s, kOpen, 10 * s}};
  static const std::vector<SimTickBand> rate = {{0, kOpen, s / 1000}};
  static const std::vector<SimTickBand> currency = {{0, 10 * s, s / 10000}, {10 * s, 100 * s, s / 1000},
                                                    {100 * s, kOpen, s / 100}};
  switch (rule) {
    case SimTickRule::TwStock: return twStock;
    case SimTickRule::HkStock: return hkStock;
    case SimTickRule::CnStock:
    case SimTickRule::Index: return cent;
    case SimTickRule::TwFutures: return twFutures;
    case SimTickRule::TwSpread: return twSpread;
    case SimTickRule::TwOption: return twOption;
    case SimTickRule::Rate: return rate;
    case SimTickRule::Currency: return currency;
  }
  return cent;
}

long long CSimUniverse::TickSize(SimTickRule rule, long long price) {
  const std::vector<SimTickBand>& bands = TickBands(rule);
  // A price below the first band steps as the first band does.
  for (const SimTickBand& band : bands)
    if (price < band.upper) return band.tick;
  return bands.back().tick;
}
