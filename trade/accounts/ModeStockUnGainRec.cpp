#include "trade/accounts/ModeStockUnGainRec.h"

#include <memory>

#include "ext/base/RcFile.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/trade/TradeViewParser.h"
#include "ext/ui/ReportItems.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/AccountRowText.h"

std::string UnGainRow::MarketText(const std::string& letter) {
  for (std::size_t i = 0; i < std::size(kUnGainMarketLetters); ++i)
    if (letter == kUnGainMarketLetters[i]) return LoadString(kUnGainMarketTexts[i]);
  return std::string();
}

bool UnGainRow::FromTexts(const std::vector<std::string>& texts, UnGainRow* out) {
  if (out == nullptr || texts.size() < static_cast<std::size_t>(kUnGainTexts)) return false;
  out->symbol = texts[0];
  out->name = texts[1];
  out->orderType = CTradeViewParser::ParseOT(texts[2]);
  out->market = MarketText(texts[3]);
  out->quantity = AccountRowInt(texts[4]);
  out->marketPrice = AccountRowDouble(texts[5]);
  out->cost = AccountRowInt(texts[6]);
  out->refPrice = AccountRowDouble(texts[7]);
  out->refAmount = AccountRowInt(texts[8]);
  out->priceRange = AccountRowDouble(texts[9]);
  out->unNet = AccountRowInt(texts[10]);
  out->unGain = AccountRowInt(texts[11]);
  out->gainRate = AccountRowDouble(texts[12]);
  out->evenPrice = AccountRowDouble(texts[13]);
  return true;
}

CModeStockUnGainRec::CModeStockUnGainRec(const UnGainRow& row) {
  auto order = std::make_unique<COrder>();
  order->symbolId = row.symbol;
  order->symbolName = row.name;
  order->orderType = row.orderType;
  order->quantity = row.quantity;
  order->currentPrice = row.marketPrice;
  order->marketName = row.market;
  AddItem(std::make_unique<CReportRecordItemText>(COrderUtil::FormatSymbolString(row.symbol, row.name, 1)));
  AddItem(std::make_unique<CReportRecordItemText>(row.market));
  AddItem(std::make_unique<CReportRecordItemText>(row.orderType >= 0 ? CTradeFormatUtil::GetTT3(row.orderType)
                                                                      : std::string()));
  for (const double value :
       {row.marketPrice, static_cast<double>(row.quantity), static_cast<double>(row.cost), row.refPrice,
        static_cast<double>(row.refAmount), row.priceRange, static_cast<double>(row.unNet),
        static_cast<double>(row.unGain), row.gainRate, row.evenPrice}) {
    AddItem(std::make_unique<CReportRecordItemNumber>(value, -1, std::string(), std::string(), 0));
  }
  SetOrder(std::move(order));
}
