#include "ext/trade/Order.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealLotSize.h"
#include "ext/trade/OrderUtil.h"

namespace {

constexpr const char* kOrderElement = "Order";

// The size of one unit of the key's last decimal: 0.01 for a price with two decimals.
double DecimalUnit(const CStockKey& key) { return std::pow(10.0, -key.GetAttr().GetDecimalPt()); }

// A limit the key knows, in the order's price units; 0 when it has none. The quote store keeps every price of a
// symbol as whole units of its last decimal.
double KeyLimit(const CStockKey* key, int field) {
  if (key == nullptr) return 0;
  const int value = key->GetField(field);
  return value == kMissingInt || value <= 0 ? 0 : value * DecimalUnit(*key);
}

// A price outside the day's limits of its leg's key: the check code, else kOrderValid.
int CheckLimits(const CStockKey* key, double price) {
  const double up = KeyLimit(key, kFieldLimitUp);
  const double down = KeyLimit(key, kFieldLimitDown);
  // Half a unit of the last decimal of slack: the limits come as whole units of it.
  const double slack = key != nullptr ? DecimalUnit(*key) / 2 : 0;
  if (up > 0 && price > up + slack) return kOrderCheckAboveLimit;
  if (down > 0 && price < down - slack) return kOrderCheckBelowLimit;
  return kOrderValid;
}

bool IsSide(char side) { return side == kOrderSideBuy || side == kOrderSideSell; }

bool IsTwoLeg(int dealType) { return dealType == 3 || dealType == kDealTypeFuturesCombo; }

// Doubles written so that reading them back gives the same value.
std::string ExactDouble(double value) {
  std::ostringstream out;
  out.precision(17);
  out << value;
  return out.str();
}

char CharAttr(const pugi::xml_node& node, const char* name, char fallback) {
  const char* text = node.attribute(name).as_string();
  return text[0] != '\0' ? text[0] : fallback;
}

}  // namespace

int COrder::IsValid(const CStockKey* key, const CStockKey* key2, int action) const {
  if (symbolId.empty()) return kOrderCheckNoSymbol;
  if (IsTwoLeg(dealType) && symbolId2.empty()) return kOrderCheckNoLeg2;
  if (account.empty()) return kOrderCheckNoAccount;
  if (!IsSide(side)) return kOrderCheckNoSide;
  if (quantity <= 0) return kOrderCheckNoQuantity;
  if (action != kOrderActionNew) return kOrderValid;
  // Only a limit order carries its own price; the special and market prices are the broker's.
  if (priceKind != kOrderPriceLimit) return kOrderValid;
  if (!std::isfinite(price) || (price <= 0 && !IsTwoLeg(dealType))) return kOrderCheckNoPrice;
  const int leg1 = CheckLimits(key, price);
  if (leg1 != kOrderValid) return leg1;
  return dealType == 3 ? CheckLimits(key2, price2) : kOrderValid;
}

int COrder::GetVolUnit(const CStockKey* key) const {
  const int unit = COrderUtil::GetVolUnit(dealType, tradeType, symbolId);
  if (unit == 1 || key == nullptr) return unit;
  const int keyUnit = key->GetField(kFieldTradeUnit);
  return keyUnit != kMissingInt && keyUnit > 0 ? keyUnit : unit;
}

int COrder::GetMaxVol(const CStockKey* key) const {
  if (dealType != kDealTypeHongKong) return 0;
  int lot = key != nullptr ? key->GetField(kFieldTradeUnit) : kMissingInt;
  if (lot == kMissingInt || lot <= 0) lot = QuoteLotSize(symbolId);
  return kHKMaxLotsPerOrder * std::max(lot, 1);
}

void COrder::ResetNewOrderResData() {
  orderNo.clear();
  oid.clear();
  bookNo.clear();
  message.clear();
  stateText.clear();
  errorCode.clear();
  errorMessage.clear();
  flag &= ~kOrderFlagAccepted;
  status = kOrderStatusPending;
}

BOOL COrder::CheckVolValid(const CStockKey* key) const {
  if (quantity <= 0) return FALSE;
  return FitsVolUnit(GetVolUnit(key));
}

BOOL COrder::FitsVolUnit(int unit) const {
  if (quantity <= 0 || unit <= 0) return FALSE;
  if (dealType == kDealTypeEmerging && quantity < unit) return TRUE;
  return quantity % unit == 0 ? TRUE : FALSE;
}

namespace {

// The record's fields as the element's attributes, one table per value type, shared by writing and reading.
struct TextField {
  const char* name;
  std::string COrder::*member;
};
struct IntField {
  const char* name;
  int COrder::*member;
};
struct DoubleField {
  const char* name;
  double COrder::*member;
};
struct CharField {
  const char* name;
  char COrder::*member;
};
// The account's trade key (account2) is not among them: it is the session of the login that gave it, so a
// written order (an order file, a kept bucket) never stores it, and an order read back takes the key of the login
// in force when it is sent.
constexpr TextField kTextFields[] = {
    {"OrderNo", &COrder::orderNo},   {"Account", &COrder::account},       {"AccountName", &COrder::accountName},
    {"TSID", &COrder::tsid},         {"Symbol", &COrder::symbolId},
    {"SymbolName", &COrder::symbolName}, {"Symbol2", &COrder::symbolId2}, {"SymbolName2", &COrder::symbolName2},
    {"OID", &COrder::oid},           {"BookNo", &COrder::bookNo},         {"MarketInfo", &COrder::marketInfo},
    {"Message", &COrder::message},   {"OrderKey", &COrder::orderKey},     {"BrokerID", &COrder::brokerId},
    {"BrokerName", &COrder::brokerName}, {"StrategyGroup", &COrder::strategyGroup}};
constexpr IntField kIntFields[] = {
    {"DealType", &COrder::dealType},   {"Source", &COrder::source},       {"PriceType", &COrder::priceKind},
    {"OrderType", &COrder::orderType}, {"TradeType", &COrder::tradeType}, {"OpenClose", &COrder::openClose},
    {"TDate", &COrder::tdate},         {"Decimals", &COrder::decimals},   {"Status", &COrder::status},
    {"Flag", &COrder::flag},           {"Quantity", &COrder::quantity},   {"Filled", &COrder::filled},
    {"Cancelled", &COrder::cancelled}, {"Checked", &COrder::checked},  {"Reserved", &COrder::reserved}};
constexpr DoubleField kDoubleFields[] = {
    {"Price", &COrder::price}, {"Price2", &COrder::price2}, {"CurrentPrice", &COrder::currentPrice}};
constexpr CharField kCharFields[] = {
    {"Condition", &COrder::condition}, {"Side", &COrder::side}, {"Side2", &COrder::side2}};
constexpr const char* kTimeField = "Time";

}  // namespace

std::string COrder::GetXML() const {
  pugi::xml_document doc;
  pugi::xml_node node = doc.append_child(kOrderElement);
  for (const TextField& f : kTextFields) {
    if (!(this->*f.member).empty()) node.append_attribute(f.name) = (this->*f.member).c_str();
  }
  for (const IntField& f : kIntFields) node.append_attribute(f.name) = this->*f.member;
  for (const DoubleField& f : kDoubleFields) node.append_attribute(f.name) = ExactDouble(this->*f.member).c_str();
  for (const CharField& f : kCharFields) node.append_attribute(f.name) = std::string(1, this->*f.member).c_str();
  node.append_attribute(kTimeField) = static_cast<long long>(time);
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

BOOL COrder::ReadXML(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) return FALSE;
  pugi::xml_node node = doc.document_element();
  if (std::string(node.name()) != kOrderElement) return FALSE;
  COrder read;
  for (const TextField& f : kTextFields) read.*f.member = node.attribute(f.name).as_string();
  for (const IntField& f : kIntFields) read.*f.member = node.attribute(f.name).as_int(read.*f.member);
  for (const DoubleField& f : kDoubleFields) read.*f.member = node.attribute(f.name).as_double(read.*f.member);
  for (const CharField& f : kCharFields) read.*f.member = CharAttr(node, f.name, read.*f.member);
  read.time = node.attribute(kTimeField).as_llong(read.time);
  *this = read;
  return TRUE;
}

double COrder::CalcPricePT4HK(CStockKey* key, BOOL buy) {
  return COrderUtil::GetFitPrice(key, buy ? kOrderSideBuy : kOrderSideSell);
}
