#pragma once
// OrderReportRecord: one order report (a new order, a fill, a cancellation or a change) as the order returns
// bring it, and HoldingRecord: one holding of an account, the data records the order, fill and holding report
// rows are built from. Both are values, copied whole.

#include <cstdint>
#include <string>
#include <vector>

// Report kinds of an order report.
constexpr int kOrderReportNew = 1;
constexpr int kOrderReportFill = 4;
constexpr int kOrderReportCancel = 32;
constexpr int kOrderReportChange = 64;
// Credit kinds.
constexpr int kReportCreditCash = 0;
constexpr int kReportCreditMarginPurchase = 5;
constexpr int kReportCreditShortSale = 6;
// Order types: odd lots and the emerging market count their quantities in shares.
constexpr int kReportOrderTypeOddLot = 1;
constexpr int kReportOrderTypeEmerging = 9;
constexpr int kReportOrderTypeNone = 999;
// Price kinds: a market order.
constexpr int kReportPriceKindMarket = 4;
// Times in force: rest of day, immediate or cancel, fill or kill; none.
constexpr int kReportTimeInForceROD = 0;
constexpr int kReportTimeInForceIOC = 1;
constexpr int kReportTimeInForceFOK = 3;
constexpr int kReportTimeInForceNone = 4;
// Markets of an order.
constexpr int kOrderReportMarketStock = 0;
constexpr int kOrderReportMarketFutures = 1;
constexpr int kOrderReportMarketOptions = 2;
constexpr int kOrderReportMarketTwoLegOptions = 3;
constexpr int kOrderReportMarketHongKong = 4;
constexpr int kOrderReportMarketEmerging = 5;
constexpr int kOrderReportMarketTwoLegFutures = 6;
constexpr int kOrderReportMarketNone = 99;
// Order states: working, partly filled, filled.
constexpr int kReportStateWorking = 500;
constexpr int kReportStatePartlyFilled = 501;
constexpr int kReportStateFilled = 502;
constexpr int kReportSideNone = 'N';
constexpr int kReportSideBuy = 'B';
constexpr int kReportSideSell = 'S';

struct OrderReportRecord {
  int kind = kOrderReportNew;
  std::string orderNo;
  // The trade code of the symbol.
  std::string symbol;
  int credit = kReportCreditCash;
  // 'B', 'S' or 'N'.
  int side = kReportSideNone;
  int orderType = kReportOrderTypeNone;
  int priceKind = 0;
  char condition = ' ';
  int timeInForce = kReportTimeInForceNone;
  // Quantities in shares.
  int orderQty = 0;
  int matchedQty = 0;
  int secondQty = 0;
  int addedUpQty = 0;
  int market = kOrderReportMarketNone;
  double orderPrice = 0;
  double matchPrice = 0;
  double matchAmount = 0;
  // Seconds since 1970; 0 when none.
  std::int64_t orderTime = 0;
  std::int64_t matchTime = 0;
  std::string sourceCode;
  int noteKind = 0;
  int state = 0;
  // The second leg of a two-leg order.
  std::string legSymbol;
  int legSide = kReportSideNone;
  int legSecondSide = kReportSideNone;
  double legPrice1 = 0;
  double legPrice2 = 0;
  int bidTotal = 0;
  // The order's fills; for a two-leg order the first stands for the second leg and carries that leg's side in
  // its leg side.
  std::vector<OrderReportRecord> fills;
};

// The quantities of one kind of holding (cash, agent, certificate).
struct HoldingQuantities {
  int previous = 0;
  int bought = 0;
  int sold = 0;
  int remainder = 0;
  int usable = 0;
};

struct HoldingRecord {
  std::string symbol;
  HoldingQuantities cash;
  HoldingQuantities agent;
  HoldingQuantities certificate;
  int equel = 0;
  int further = 0;
};

// The trading lot that turns an order's shares into trading units: 1 in every market but the stock market; there
// 1 for odd lots, else the symbol's lot. A lot of 0 or less (a symbol the market data does not know) counts as 1.
int GetOrderLotSize(int market, int orderType, const std::string& symbolId);
// The market of a display id by the text after its last '.': "TW" stock, "TE" emerging, "HK" Hong Kong; any other
// text, or none, the stock market.
int GetMarketOfSymbolId(const std::string& displayId);
// The display id of a symbol's trade code (the market data's id of the symbol it names); the code itself when the
// market data knows none.
std::string GetDisplaySymbolId(const std::string& code);
// The two-leg option and futures markets.
bool IsSpreadMarket(int market);
// The order types whose quantities count shares.
bool IsShareUnitType(int orderType);
// The quantity of an order still to fill, in trading units: the order's and its fills' matched shares (halved,
// truncating, for a two-leg order, whose legs both report) taken from the ordered shares, over the order's lot.
int GetRemainQty(const OrderReportRecord& record);
// A quantity of the order's shares in its trading units (its lot's whole number), and the prefix its cell shows
// before it: the shares' mark for the orders counted in shares, none for the others.
int GetQuantityInUnits(const OrderReportRecord& record, long long shares);
std::string GetQuantityPrefix(int orderType);
// The report rows' words for an order's side ('B' a buy, 'S' a sell) and its credit kind (cash, margin purchase,
// short sale); empty for any other.
std::string GetSideText(int side);
std::string GetCreditText(int credit);
