#include "ext/marketdata/HQSymbolFields.h"

#include <algorithm>
#include <ctime>
#include <iterator>

#include "ext/marketdata/HQLibrary.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "sim/market/SimBoardSeries.h"
#include "sim/market/SimBrokerQuotes.h"
#include "sim/market/SimFuturesStats.h"
#include "sim/market/SimHKQuoteList.h"
#include "sim/market/SimMarketStats.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimSectors.h"
#include "sim/market/SimTickFields.h"
#include "sim/market/SimTradeTableSeries.h"

namespace {

// The fields of the table that are prices, and those that are ratios in 1/10000.
constexpr int kHQPriceFields[] = {kFieldLimitUp, kFieldLimitDown, kFieldBookBidPrice, kFieldBookBidPrice + 1,
                                  kFieldBookBidPrice + 2, kFieldBookBidPrice + 3, kFieldBookBidPriceLast,
                                  kFieldBookAskPrice, kFieldBookAskPrice + 1, kFieldBookAskPrice + 2,
                                  kFieldBookAskPrice + 3, kFieldBookAskPriceLast, kFieldAverage, kFieldChange,
                                  kFieldPreviousPrice, kFieldDerivedBidPrice, kFieldDerivedAskPrice, kSimInfoYearHigh,
                                  kSimInfoYearLow};
// Field 81, which the terminal names for the currency (and shows from the symbol's attributes instead), carries the
// day's range in the simulated market (sim/market/SimTickFields.h).
constexpr int kHQRatioFields[] = {kFieldChangeRatio, kFieldOuterShare, kFieldCurrency};
// The price-to-book and price-earnings ratios, and a contract's average orders (SimFuturesStats.h).
// A Hong Kong stock's earnings a share, shares in issue (in hundred millions) and dividend are in 1/100 too.
constexpr int kHQHundredthsFields[] = {kFieldPriceToBook,     kFieldPriceEarnings,   kFieldBidAverageOrder,
                                       kFieldAskAverageOrder, kFieldAverageOrderBalance, kSimFieldEarnings,
                                       kSimFieldSharesInIssue, kSimInfoDividend};
constexpr double kHQHundredths = 100;
// A sector member's dividend yield (in 1/100 %), earnings and book value per share (in 1/100) and volume (in 1/100
// of ten thousand shares).
constexpr int kHQMemberFields[] = {kSimFieldDividendYield, kSimFieldEarningsPerShare, kSimFieldBookValue,
                                   kSimFieldMemberVolume};
// An option target's historical volatility, a fraction a year in 1/10000 (its implied one, in % a year, is in
// hundredths).
constexpr int kHQHistVolatility = 219;
constexpr int kHQImpliedVolatility = 185;
constexpr double kHQTenThousandths = 10000;
// A sector's share of its classification's volume, today's in 1/100 % and the day before's as a fraction.
constexpr int kHQSectorShare = kSimFieldSectorShare;
constexpr int kHQSectorPrevShare = kSimFieldSectorPrevShare;
// The trading day's dates, given by the market as YYYYMMDD and read by the terminal as times whose local date is
// the date (noon, so that no change of clock moves the day).
constexpr int kHQTradeDateFields[] = {kFieldFirstTradeDate, kFieldSecondTradeDate};
constexpr int kHQTradeDateHour = 12;

template <size_t N>
bool Among(const int (&table)[N], int field) {
  return std::find(std::begin(table), std::end(table), field) != std::end(table);
}

// The depth view's level prices.
bool IsDepthPrice(int field) {
  return (field >= kSimFieldDepthBidFirst && field < kSimFieldDepthBidVolumeFirst) ||
         (field >= kSimFieldDepthAskFirst && field < kSimFieldDepthAskVolumeFirst);
}

}  // namespace

BOOL HQGetSymbolFields(const std::string& id, std::vector<HQFieldValue>* fields) {
  if (fields == nullptr) return FALSE;
  fields->clear();
  const SimSymbol* s = Lib().Universe().Find(id);
  if (s == nullptr || Fails(HQOp::GetQuote)) return FALSE;
  SimFieldValues values = Lib().WithMarket([&](CSimMarket& m) { return SimQuoteFields(m, *s); });
  values.merge(Lib().WithMarket([&](CSimMarket& m) { return SimIndexBoardFields(m, *s); }));
  values.merge(Lib().WithMarket([&](CSimMarket& m) { return SimMarketPartFields(m, *s); }));
  SimFieldValues contract = Lib().WithMarket([&](CSimMarket& m) { return SimContractStatFields(m, *s, values); });
  values.merge(contract);
  values.merge(Lib().WithMarket([&](CSimMarket& m) { return SimBrokerQuoteFields(m, *s); }));
  values.merge(Lib().WithMarket([&](CSimMarket& m) { return SimSectorFields(m, *s); }));
  values.merge(Lib().WithMarket([&](CSimMarket& m) { return SimHKQuoteListFields(m, *s); }));
  SimFieldValues depth = SimDepthLevelFields(values, *s);
  values.merge(depth);
  for (const auto& [field, raw] : values) {
    HQFieldValue v;
    v.field = field;
    v.price = Among(kHQPriceFields, field) || IsDepthPrice(field);
    v.ratio = Among(kHQRatioFields, field);
    v.missing = raw == kSimFieldMissing;
    v.value = v.missing ? 0 : v.price ? SimPriceToDouble(raw) : static_cast<double>(raw);
    // The last trade's time is seconds of the day: as a time of 1 January 1970 UTC it reads as the clock shows it.
    if (!v.missing && field == kTickFieldTime) v.text = CTime(static_cast<std::time_t>(raw)).FormatGmt("%H:%M:%S");
    if (!v.missing && (Among(kHQHundredthsFields, field) || Among(kHQMemberFields, field) || field == kHQImpliedVolatility))
      v.text = StrFormat("%.2f", static_cast<double>(raw) / kHQHundredths);
    if (!v.missing && field == kHQSectorShare) v.text = StrFormat("%.2f", static_cast<double>(raw) / kHQHundredths);
    if (!v.missing && field == kHQSectorPrevShare)
      v.text = StrFormat("%.4f", static_cast<double>(raw) / kHQTenThousandths);
    if (!v.missing && field == kHQHistVolatility)
      v.text = StrFormat("%.4f", static_cast<double>(raw) / kHQTenThousandths);
    // The dividend's date is a text of the server's, as the terminal shows it.
    if (!v.missing && field == kSimInfoDividendDate)
      v.text = StrFormat("%04d/%02d/%02d", static_cast<int>(raw / 10000), static_cast<int>(raw / 100 % 100),
                         static_cast<int>(raw % 100));
    if (!v.missing && Among(kHQTradeDateFields, field)) {
      const int date = static_cast<int>(raw);
      v.value = static_cast<double>(
          CTime(date / 10000, date / 100 % 100, date % 100, kHQTradeDateHour, 0, 0).GetTime());
    }
    fields->push_back(v);
  }
  // A derivative's contract code: the text the multipliers' table is keyed by.
  const std::string code = SimContractCode(s->id);
  if (!code.empty()) {
    HQFieldValue v;
    v.field = kFieldContractCode;
    v.text = code;
    fields->push_back(v);
  }
  return TRUE;
}
