#include "ext/trade/TSHoldingQuery.h"

#include <cstdlib>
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
    case TSRequestKind::TfxQueryOI2:
      *out = {{CTSHoldingQuery::kFuturesMarket, CTSHoldingQuery::kFuturesFullCommand, CTSHoldingQuery::kFuturesMask},
              HVP_MARKET_FUTURES, kFuturesSymbolText, kFuturesSymbol2Text};
      return true;
    default:
      return false;
  }
}

// Where both futures position layouts keep a position's values (texts counted from 1; text 1 the account).
namespace oitext {
constexpr int kAccount = 1, kProductType = 5, kSymbol = 6, kName = 7, kSide = 8, kSymbol2 = 9, kName2 = 10,
              kSide2 = 11, kQuantity = 12, kAvgPrice = 13, kProfit = 14, kMargin = 16, kDate = 17, kQuantity2 = 18,
              kAvgPrice2 = 19, kProfit2 = 20, kMargin2 = 22, kCost = 24, kCost2 = 25, kCurrency = 26, kOffset = 39;
}  // namespace oitext

// The plug-in's side codes: the broker's letters, or odd numbers buy and even ones sell.
char PositionSide(const std::string& code) {
  if (code == "B" || code == "S") return code[0];
  const int n = std::atoi(code.c_str());
  if (n <= 0) return '\0';
  return n % 2 == 1 ? 'B' : 'S';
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
    HVP_TFX_QUERYOI_RECORD position{};
    if (holding.market == HVP_MARKET_FUTURES && ReadPosition(*row, &position)) held.positions.push_back(position);
    HVP_HOLDING holdingRecord{};
    if (holding.market != HVP_MARKET_FUTURES &&
        CTSOrderQuery::ReadHolding(*row, holding.market == HVP_MARKET_HK, &holdingRecord)) {
      held.holdings.push_back(holdingRecord);
    }
  }
  return CTSResult::Create(0, CTSTradeQuery::AnswerText(data.errCode), CTSTradeQuery::AnswerText(data.desc),
                           std::move(held));
}

bool CTSHoldingQuery::ReadPosition(const CResultCache& row, HVP_TFX_QUERYOI_RECORD* out) {
  using namespace oitext;
  *out = {};
  const std::string symbol = RowText(row, kSymbol);
  if (symbol.empty()) return false;
  CopyText(out->account, sizeof(out->account), RowText(row, kAccount));
  out->productType = std::atoi(RowText(row, kProductType).c_str());
  CopyText(out->symbol, sizeof(out->symbol), symbol);
  CopyText(out->symbolName, sizeof(out->symbolName), RowText(row, kName));
  CopyText(out->symbol2, sizeof(out->symbol2), RowText(row, kSymbol2));
  CopyText(out->symbolName2, sizeof(out->symbolName2), RowText(row, kName2));
  out->side = PositionSide(RowText(row, kSide));
  out->side2 = PositionSide(RowText(row, kSide2));
  out->offset = std::atoi(RowText(row, kOffset).c_str());
  out->quantity = std::atoi(RowText(row, kQuantity).c_str());
  CopyText(out->avgPrice, sizeof(out->avgPrice), RowText(row, kAvgPrice));
  CopyText(out->profit, sizeof(out->profit), RowText(row, kProfit));
  CopyText(out->margin, sizeof(out->margin), RowText(row, kMargin));
  CopyText(out->cost, sizeof(out->cost), RowText(row, kCost));
  out->quantity2 = std::atoi(RowText(row, kQuantity2).c_str());
  CopyText(out->avgPrice2, sizeof(out->avgPrice2), RowText(row, kAvgPrice2));
  CopyText(out->profit2, sizeof(out->profit2), RowText(row, kProfit2));
  CopyText(out->margin2, sizeof(out->margin2), RowText(row, kMargin2));
  CopyText(out->cost2, sizeof(out->cost2), RowText(row, kCost2));
  CopyText(out->currency, sizeof(out->currency), RowText(row, kCurrency));
  CopyText(out->date, sizeof(out->date), RowText(row, kDate));
  // The broker names the product (0 futures, else options); a second contract makes the position two-leg.
  const bool twoLeg = out->symbol2[0] != '\0';
  if (out->productType == 0) out->tradeType = twoLeg ? HVP_TT_FUTURES_SPREAD : HVP_TT_FUTURES;
  else out->tradeType = twoLeg ? HVP_TT_OPTION_PAIR : HVP_TT_OPTION;
  return true;
}
