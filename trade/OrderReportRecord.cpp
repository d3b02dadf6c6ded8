#include "trade/OrderReportRecord.h"

#include "ext/marketdata/RUZiziz.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealLotSize.h"

namespace {

// The words of the sides and the credit kinds.
constexpr UINT kReportStrSideBuy = 37201;
constexpr UINT kReportStrSideSell = 37202;
constexpr UINT kReportStrCreditCash = 37203;
constexpr UINT kReportStrCreditMarginPurchase = 37204;
constexpr UINT kReportStrCreditShortSale = 37205;
// The mark before a quantity counted in shares.
constexpr UINT kReportStrShareUnitPrefix = 47099;

}  // namespace

int GetOrderLotSize(int market, int orderType, const std::string& symbolId) {
  if (market != kOrderReportMarketStock || orderType == kReportOrderTypeOddLot) return 1;
  const int lot = QuoteLotSize(symbolId);
  return lot > 0 ? lot : 1;
}

int GetMarketOfSymbolId(const std::string& displayId) {
  const size_t dot = displayId.rfind('.');
  if (dot == std::string::npos) return kOrderReportMarketStock;
  const std::string exchange = displayId.substr(dot + 1);
  if (exchange == "TE") return kOrderReportMarketEmerging;
  if (exchange == "HK") return kOrderReportMarketHongKong;
  return kOrderReportMarketStock;
}

std::string GetDisplaySymbolId(const std::string& code) {
  const std::string id = HQGetZRID(kZRIDLookupAny, code);
  return id.empty() ? code : id;
}

bool IsSpreadMarket(int market) { return market == kOrderReportMarketTwoLegOptions || market == kOrderReportMarketTwoLegFutures; }

bool IsShareUnitType(int orderType) { return orderType == kReportOrderTypeOddLot || orderType == kReportOrderTypeEmerging; }

int GetRemainQty(const OrderReportRecord& record) {
  long long filled = record.matchedQty;
  for (const OrderReportRecord& fill : record.fills) filled += fill.matchedQty;
  if (IsSpreadMarket(record.market)) filled /= 2;
  return GetQuantityInUnits(record, record.orderQty - filled);
}

int GetQuantityInUnits(const OrderReportRecord& record, long long shares) {
  const int lot = GetOrderLotSize(record.market, record.orderType, GetDisplaySymbolId(record.symbol));
  return static_cast<int>(shares / lot);
}

std::string GetQuantityPrefix(int orderType) {
  return IsShareUnitType(orderType) ? LoadString(kReportStrShareUnitPrefix) : std::string();
}

std::string GetSideText(int side) {
  if (side == kReportSideBuy) return LoadString(kReportStrSideBuy);
  if (side == kReportSideSell) return LoadString(kReportStrSideSell);
  return std::string();
}

std::string GetCreditText(int credit) {
  switch (credit) {
    case kReportCreditCash: return LoadString(kReportStrCreditCash);
    case kReportCreditMarginPurchase: return LoadString(kReportStrCreditMarginPurchase);
    case kReportCreditShortSale: return LoadString(kReportStrCreditShortSale);
    default: return std::string();
  }
}
