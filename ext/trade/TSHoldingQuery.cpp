#include "ext/trade/TSHoldingQuery.h"

#include <string>

#include "ext/trade/ProxyLastError.h"
#include "ext/trade/TSOrderQuery.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSTradeQuery.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "plugins/interface/ITSObj.h"

namespace {

// Where the plug-in's typed rows keep the symbols (texts counted from 1): a securities holding, a Hong Kong
// holding, and the two legs of a futures or options position.
constexpr int kStockSymbolText = 7;
constexpr int kHKSymbolText = 5;
constexpr int kFuturesSymbolText = 6;
constexpr int kFuturesSymbol2Text = 9;

struct HoldingKind {
  CTSTradeQuery::PluginQuery query;
  int market;
  int symbolText;
  int symbol2Text;  // 0: none
};

bool KindOf(TSRequestKind kind, HoldingKind* out) {
  switch (kind) {
    case TSRequestKind::QueryHolding:
      *out = {{CTSHoldingQuery::kStockMarket, CTSHoldingQuery::kStockCommand, CTSHoldingQuery::kStockMask},
              HVP_MARKET_STOCK, kStockSymbolText, 0};
      return true;
    case TSRequestKind::HKQueryHolding:
      *out = {{CTSHoldingQuery::kHKMarket, CTSHoldingQuery::kHKCommand, CTSHoldingQuery::kHKMask}, HVP_MARKET_HK,
              kHKSymbolText, 0};
      return true;
    case TSRequestKind::TfxQueryOI:
      *out = {{CTSHoldingQuery::kFuturesMarket, CTSHoldingQuery::kFuturesCommand, CTSHoldingQuery::kFuturesMask},
              HVP_MARKET_FUTURES, kFuturesSymbolText, kFuturesSymbol2Text};
      return true;
    default:
      return false;
  }
}

// Text n of a typed row, empty when the row has no such text.
std::string RowText(const CResultCache& row, int n) {
  return n >= 1 && n <= row.TextCount() ? row.Text(n) : std::string();
}

}  // namespace

bool CTSHoldingQuery::Serves(TSRequestKind kind) {
  HoldingKind unused;
  return KindOf(kind, &unused);
}

CTSResult* CTSHoldingQuery::Run(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account) {
  HoldingKind holding;
  if (!KindOf(kind, &holding)) {
    HVRecordLastError(HV_ERROR_SERVICE, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED), HVP_TEXT_NOT_SUPPORTED);
    return CTSResult::Create(HVP_RESULT_NOT_SUPPORTED, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED),
                             HVP_TEXT_NOT_SUPPORTED);
  }
  TSResultData data;
  if (CTSResult* failed = CTSTradeQuery::Ask(holding.query, service, account, "holdings query", &data)) return failed;
  TSHoldingResultData held;
  held.market = holding.market;
  for (const auto& row : data.rows) {
    if (!row) continue;
    HVP_HOLDING_ROW out{};
    out.market = holding.market;
    CopyText(out.symbol, sizeof(out.symbol), RowText(*row, holding.symbolText));
    if (holding.symbol2Text != 0) CopyText(out.symbol2, sizeof(out.symbol2), RowText(*row, holding.symbol2Text));
    held.rows.push_back(out);
    HVP_HOLDING holdingRecord{};
    if (holding.market != HVP_MARKET_FUTURES &&
        CTSOrderQuery::ReadHolding(*row, holding.market == HVP_MARKET_HK, &holdingRecord)) {
      held.holdings.push_back(holdingRecord);
    }
  }
  return CTSResult::Create(0, CTSTradeQuery::AnswerText(data.errCode), CTSTradeQuery::AnswerText(data.desc),
                           std::move(held));
}
