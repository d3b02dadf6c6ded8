#include "ext/trade/OrderUtil.h"

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealLotSize.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeBarConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"

namespace {

// Far below a price step at any scale the trade library uses, far above the error of one multiplication.
constexpr double kOrderRoundingSlack = 1e-7;

}  // namespace

int COrderUtil::Transform(int handedDealKind) {
  switch (handedDealKind) {
    case kHandedDealStock:
      return kDealTypeStock;
    case kHandedDealFutures:
      return kDealTypeFutures;
    case kHandedDealOption:
      return kDealTypeOption;
    case kHandedDealEmerging:
      return kDealTypeEmerging;
    case kHandedDealFuturesCombo:
      return kDealTypeFuturesCombo;
    case kHandedDealHongKong:
      return kDealTypeHongKong;
    default:
      return kDealTypeNone;
  }
}

std::string COrderUtil::Convert(int dealType, const std::string& symbolId) {
  if (dealType != kDealTypeHongKong) return std::string();
  const std::size_t dot = symbolId.rfind('.');
  return dot == std::string::npos ? std::string() : symbolId.substr(dot + 1);
}

long COrderUtil::Double2Long(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = value >= 0 ? std::floor(value + 0.5 + kOrderRoundingSlack)
                                    : std::ceil(value - 0.5 - kOrderRoundingSlack);
  constexpr double kHigh = static_cast<double>(std::numeric_limits<long>::max());
  constexpr double kLow = static_cast<double>(std::numeric_limits<long>::min());
  if (rounded >= kHigh) return std::numeric_limits<long>::max();
  if (rounded <= kLow) return std::numeric_limits<long>::min();
  return static_cast<long>(rounded);
}

bool COrderUtil::FutureMID2TwoID(const std::string& id, std::string* leg1, std::string* leg2) {
  leg1->clear();
  leg2->clear();
  const std::size_t dot = id.find('.');
  if (dot == std::string::npos) return false;
  const std::string codes = id.substr(0, dot);
  const std::string market = id.substr(dot);
  const std::size_t slash = codes.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 >= codes.size() ||
      codes.find('/', slash + 1) != std::string::npos) {
    return false;
  }
  *leg1 = codes.substr(0, slash) + market;
  *leg2 = codes.substr(slash + 1) + market;
  return true;
}

bool COrderUtil::MakeFutureMProdID(const std::string& leg1, const std::string& leg2, std::string* out) {
  out->clear();
  const std::size_t dot1 = leg1.find('.');
  const std::size_t dot2 = leg2.find('.');
  if (dot1 == std::string::npos || dot2 == std::string::npos || dot1 == 0 || dot2 == 0 ||
      leg1.substr(dot1) != leg2.substr(dot2) || leg1.find('/') != std::string::npos ||
      leg2.find('/') != std::string::npos) {
    return false;
  }
  *out = leg1.substr(0, dot1) + "/" + leg2.substr(0, dot2) + leg1.substr(dot1);
  return true;
}

char COrderUtil::GetTradeSetBS(int dealType, char clicked) {
  if (clicked != kOrderSideBuy && clicked != kOrderSideSell) return kOrderSideNone;
  const CDealMgr* deal = DealMgr();
  const int group = CTradePriceSetting::ConfirmGroupOf(dealType);
  if (deal == nullptr || group < 0) return clicked;
  switch (deal->GetTradeSetting()->clickSide[group]) {
    case CTradePriceSetting::kClickSideOpposite: return clicked == kOrderSideBuy ? kOrderSideSell : kOrderSideBuy;
    case CTradePriceSetting::kClickSideNone: return kOrderSideNone;
    default: return clicked;
  }
}

int COrderUtil::GetVolUnit(int dealType, int tradeType, const std::string& symbol) {
  const bool listed = dealType == kDealTypeStock || dealType == kDealTypeEmerging || dealType == kDealTypeHongKong;
  if (!listed || tradeType == kOrderTradeOdd) return 1;
  const int lot = QuoteLotSize(symbol);
  return lot > 0 ? lot : kStockLotDefault;
}

std::string COrderUtil::OrderCheckErrorString(int result, const std::string& symbol, int /*reserved*/) {
  switch (result) {
    case kOrderCheckBadVolume: return LoadString(IDS_ORDER_BAD_VOLUME);
    case kOrderCheckNoSymbol: return kOrderCheckTextNoSymbol;
    case kOrderCheckNoQuote:
      return symbol.empty() ? std::string(kOrderCheckTextNoQuoteAny) : StrFormat(kOrderCheckTextNoQuote, symbol.c_str());
    case kOrderCheckNoSide: return kOrderCheckTextNoSide;
    case kOrderCheckNoQuantity: return kOrderCheckTextNoQuantity;
    case kOrderCheckNoPrice: return kOrderCheckTextNoPrice;
    case kOrderCheckAboveLimit: return kOrderCheckTextAboveLimit;
    case kOrderCheckBelowLimit: return kOrderCheckTextBelowLimit;
    case kOrderCheckNoAccount: return kOrderCheckTextNoAccount;
    case kOrderCheckNoLeg2: return kOrderCheckTextNoLeg2;
    case kOrderCheckAboveMaxVolume: return kOrderCheckTextAboveMaxVolume;
    case kOrderCheckNotWholeVolume: return kOrderCheckTextNotWholeVolume;
    default: return StrFormat(kOrderCheckTextOther, result);
  }
}

bool COrderUtil::TradedComboLegs(const std::string& id, std::string* leg1, std::string* leg2) {
  if (FutureMID2TwoID(id, leg1, leg2) && !HQGetTradeID(*leg1).empty() && !HQGetTradeID(*leg2).empty()) return true;
  leg1->clear();
  leg2->clear();
  return false;
}

bool COrderUtil::TradedLegs(const std::string& id, std::string* leg1, std::string* leg2) {
  if (!HQGetTradeID(id).empty()) {
    *leg1 = id;
    leg2->clear();
    return true;
  }
  return TradedComboLegs(id, leg1, leg2);
}

std::string COrderUtil::ConvertSymbol(const std::string& tradeId, int dealType) {
  if (tradeId.empty()) return tradeId;
  const bool derivative = dealType == kDealTypeFutures || dealType == kDealTypeOption ||
                          dealType == kDealTypeOptionPair || dealType == kDealTypeFuturesCombo;
  const std::string id = HQGetSymbolIDByTradeID(tradeId, derivative ? TRUE : FALSE);
  return id.empty() ? tradeId : id;
}

void COrderUtil::ConvertSymbol(const std::string& tradeId, int dealType, std::string* id, std::string* name) {
  const std::string quoteId = ConvertSymbol(tradeId, dealType);
  if (id != nullptr) *id = quoteId;
  if (name == nullptr) return;
  name->clear();
  SymbolInfo* records = nullptr;
  int count = 0;
  if (!quoteId.empty() && HQGetSymbolInfos(quoteId, &records, &count) && count > 0) {
    *name = std::string(records[0].name, strnlen(records[0].name, sizeof(records[0].name)));
  }
  delete[] records;
}

int COrderUtil::Transform(HVP_EMGType type) {
  switch (type) {
    case HVP_EMG_ODD:
      return kOrderTradeOdd;
    case HVP_EMG_FIXED:
      return kOrderTradeFixed;
    default:
      return kOrderTradeRegular;
  }
}

int COrderUtil::ConvertHVP_OT_ForActRep(int code) {
  constexpr int kLastOrderType = 6;
  constexpr int kReportDayTrade = 16;
  constexpr int kOrderTypeDayTrade = 3;
  if (code >= 0 && code <= kLastOrderType) return code;
  if (code == kReportDayTrade) return kOrderTypeDayTrade;
  return kOrderTypeNone;
}

bool COrderUtil::IsQuoteSymbol(const std::string& id) { return !id.empty() && !HQGetTradeID(id).empty(); }

std::string COrderUtil::FormatSymbolString(const std::string& id, const std::string& name, int form) {
  const std::string code = id.substr(0, id.find('.'));
  if (form == 1 && !name.empty()) return code + " " + name;
  return code;
}

std::string COrderUtil::GetFitPrice(double price, int decimals) {
  if (!std::isfinite(price)) return std::string();
  if (decimals < 0) decimals = 0;
  // More places than a double carries only write its binary error.
  constexpr int kMostDecimals = 9;
  if (decimals > kMostDecimals) decimals = kMostDecimals;
  long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Rounded as the order's price is (half away from zero, free of the product's binary error), not as printf
  // rounds the binary value.
  const long scaled = Double2Long(price * static_cast<double>(scale));
  const unsigned long magnitude = scaled < 0 ? 0UL - static_cast<unsigned long>(scaled) : static_cast<unsigned long>(scaled);
  std::string text = StrFormat("%s%lu", scaled < 0 ? "-" : "", magnitude / static_cast<unsigned long>(scale));
  if (decimals > 0) {
    std::string fraction = StrFormat("%0*lu", decimals, magnitude % static_cast<unsigned long>(scale));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
  }
  return text;
}

namespace {

// The seconds of a local date and minute (hhmm); none for a date and minute that is no real one: a day 32 or
// an hour 25 carries over into the next.
std::optional<std::int64_t> LocalMinuteStart(int date, int minute) {
  const CTime local = CTime::FromDigits(date, minute * 100);
  if (local.GetTime() == static_cast<std::time_t>(-1) || local.GetDay() != date % 100 ||
      local.GetMonth() != date / 100 % 100 || local.GetYear() != date / 10000 || local.GetMinute() != minute % 100 ||
      local.GetSecond() != 0) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(local.GetTime());
}

// The minutes' seconds worked out before, on this thread, for the time zone they were worked out in: a
// report's thousands of records fall in few minutes of a day, and each conversion of a local time by the C
// library reads the zone's file again. A change of the zone setting starts them afresh.
struct LocalMinutes {
  bool zoneSet = false;
  std::string zone;
  std::unordered_map<std::int64_t, std::optional<std::int64_t>> starts;
};

constexpr std::size_t kMostKeptMinutes = 4096;

std::optional<std::int64_t> KeptMinuteStart(int date, int minute) {
  thread_local LocalMinutes kept;
  const char* zone = std::getenv("TZ");
  if ((zone != nullptr) != kept.zoneSet || (zone != nullptr && kept.zone != zone)) {
    kept.zoneSet = zone != nullptr;
    kept.zone = zone != nullptr ? zone : "";
    kept.starts.clear();
  }
  const std::int64_t key = static_cast<std::int64_t>(date) * 10000 + minute;
  if (const auto found = kept.starts.find(key); found != kept.starts.end()) return found->second;
  if (kept.starts.size() >= kMostKeptMinutes) kept.starts.clear();
  const std::optional<std::int64_t> start = LocalMinuteStart(date, minute);
  kept.starts.emplace(key, start);
  return start;
}

}  // namespace

std::int64_t COrderUtil::ConvertTime(int date, const std::string& time) {
  constexpr std::size_t kTimeDigits = 6;
  if (date <= 0 || time.size() < kTimeDigits) return 0;
  for (std::size_t i = 0; i < kTimeDigits; ++i) {
    if (time[i] < '0' || time[i] > '9') return 0;
  }
  const int clock = std::atoi(time.substr(0, kTimeDigits).c_str());
  // A second 60 carries over into the next minute: no real time either.
  constexpr int kSecondsPerMinute = 60;
  if (clock % 100 >= kSecondsPerMinute) return 0;
  const std::optional<std::int64_t> start = KeptMinuteStart(date, clock / 100);
  return start.has_value() ? *start + clock % 100 : 0;
}

std::string COrderUtil::ConvertNumber(const std::string& text, int decimals) {
  std::size_t i = 0;
  std::string sign;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? "-" : "";
  const std::size_t digits = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == digits) return text;
  const std::string whole = text.substr(digits, i - digits);
  std::string fraction;
  if (i < text.size() && text[i] == '.') {
    const std::size_t start = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    fraction = text.substr(start, i - start);
  }
  std::string grouped;
  for (std::size_t d = 0; d < whole.size(); ++d) {
    if (d > 0 && (whole.size() - d) % 3 == 0) grouped += ',';
    grouped += whole[d];
  }
  if (decimals >= 0) fraction.resize(static_cast<std::size_t>(decimals), '0');
  return sign + grouped + (fraction.empty() ? std::string() : "." + fraction) + text.substr(i);
}

namespace {
std::string& FeeSpecText() {
  static std::string text;
  return text;
}
std::string& TaxSpecText() {
  static std::string text;
  return text;
}
}  // namespace

void COrderUtil::SetFeeSpec(const std::string& text) { FeeSpecText() = text; }
void COrderUtil::SetTaxSpec(const std::string& text) { TaxSpecText() = text; }
const std::string& COrderUtil::GetFeeSpec() { return FeeSpecText(); }
const std::string& COrderUtil::GetTaxSpec() { return TaxSpecText(); }

double COrderUtil::GetFitPrice(CStockKey* key, char side) {
  if (key == nullptr) return 0;
  key->UpdateQuote();
  const int best = side == kOrderSideBuy ? kFieldAsk : side == kOrderSideSell ? kFieldBid : kFieldLast;
  for (int field : {best, kFieldLast, kFieldReference}) {
    if (key->GetField(field) == kMissingInt) continue;
    std::string text;
    key->GetFieldString(field, text, 0);
    const double price = std::atof(text.c_str());
    if (price > 0) return price;
  }
  return 0;
}
