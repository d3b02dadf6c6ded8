#include "ext/trade/TSOrderRequest.h"

#include <cstring>
#include <string>

#include <openssl/crypto.h>
#include <pugixml.hpp>

#include "ext/trade/DealConstants.h"
#include "ext/trade/TSObject.h"
#include "ext/trade/TSPluginCall.h"
#include "ext/trade/TSResult.h"
#include "platform/core/CodePage.h"
#include "plugins/interface/ITSObj.h"

namespace {

// The plug-in answers 1 when the order page answered (booked or not).
constexpr int kOrderPageAnswered = 1;
// The element of an order page's answer record, and its fields: number, trading date, id, booked flag ("1"),
// code and text.
constexpr const char* kAnswerRecord = "Record";
constexpr const char* kAnswerOrderNo = "F1";
constexpr const char* kAnswerTDate = "F2";
constexpr const char* kAnswerOid = "F3";
constexpr const char* kAnswerBooked = "F5";
constexpr const char* kAnswerCode = "F6";
constexpr const char* kAnswerText = "F7";

std::string RecordText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// The broker's side codes: 1 buy, 2 sell; empty for none.
std::string SideCode(char side) {
  if (side == kOrderSideBuy) return "1";
  if (side == kOrderSideSell) return "2";
  return std::string();
}

// The broker's condition codes: 0 rest of day, 1 fill or kill, 2 immediate or cancel.
std::string ConditionCode(char condition) {
  if (condition == kOrderConditionFOK) return "1";
  if (condition == kOrderConditionIOC) return "2";
  return "0";
}

// The broker's price-type letters.
std::string PriceTypeLetter(int priceType) {
  switch (priceType) {
    case kOrderPriceMarket: return "M";
    case kOrderPriceLimitUp: return "U";
    case kOrderPriceLimitDown: return "D";
    case kOrderPriceReference: return "P";
    default: return "L";
  }
}

// The account's trade password: the record's, else the one the service's account list keeps for it, else the
// user record's.
std::string TradePassword(ITSObject* service, const HVP_ACCOUNT_INFO& account) {
  const std::string id = RecordText(account.tradeId, sizeof(account.tradeId));
  std::string password = RecordText(account.password, sizeof(account.password));
  const int count = service->GetAccountCount();
  for (int i = 0; i < count && password.empty(); ++i) {
    AccInfo info{};
    if (service->GetAccount(i, &info) && RecordText(info.tradeId, sizeof(info.tradeId)) == id) {
      password = RecordText(info.password, sizeof(info.password));
    }
    OPENSSL_cleanse(info.password, sizeof(info.password));
  }
  if (password.empty()) {
    if (auto* object = dynamic_cast<CTSObject*>(service)) {
      HVP_USERINFO user = object->GetUserInfo();
      password = RecordText(user.password, sizeof(user.password));
      OPENSSL_cleanse(&user, sizeof(user));
    }
  }
  return password;
}

TSTextList OrderSet(bool futures, const HVP_ORDER_INFO& order) {
  const std::string account = RecordText(order.account.tradeId, sizeof(order.account.tradeId));
  const std::string symbol = RecordText(order.symbol, sizeof(order.symbol));
  const std::string price = RecordText(order.price, sizeof(order.price));
  const std::string quantity = std::to_string(order.quantity);
  const std::string clientId = RecordText(order.clientId, sizeof(order.clientId));
  if (futures) {
    return {account, std::to_string(order.tradeType), symbol, SideCode(order.side), PriceTypeLetter(order.priceType),
            price, quantity, std::to_string(order.orderType), ConditionCode(order.condition),
            RecordText(order.symbol2, sizeof(order.symbol2)), SideCode(order.side2), "", clientId};
  }
  return {account, std::to_string(order.tradeType), std::to_string(order.orderType < 0 ? 0 : order.orderType),
          SideCode(order.side), symbol, quantity, PriceTypeLetter(order.priceType), price, "", clientId, "", "",
          ConditionCode(order.condition)};
}

// The element after node in document order (its first child, else the next sibling of it or of its nearest
// ancestor below root); null at the end.
pugi::xml_node NextInDocument(pugi::xml_node node, const pugi::xml_node& root) {
  if (node.first_child()) return node.first_child();
  for (; node && node != root; node = node.parent()) {
    if (node.next_sibling()) return node.next_sibling();
  }
  return pugi::xml_node();
}

// The first Record element after node in document order.
pugi::xml_node NextRecord(pugi::xml_node node, const pugi::xml_node& root) {
  for (node = NextInDocument(node, root); node; node = NextInDocument(node, root)) {
    if (node.type() == pugi::node_element && std::strcmp(node.name(), kAnswerRecord) == 0) return node;
  }
  return pugi::xml_node();
}

// The answer records of the plug-in's result document (Big5).
TSOrderResultData ReadAnswers(const std::string& document) {
  TSOrderResultData out;
  const std::string text = ToUtf8(document, CodePage::Big5);
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return out;
  // Every Record element at any depth, in document order, walked without an XPath query compiled per answer.
  for (pugi::xml_node record = NextRecord(doc, doc); record; record = NextRecord(record, doc)) {
    TSOrderAnswer answer;
    answer.orderNo = record.attribute(kAnswerOrderNo).as_string();
    answer.tdate = record.attribute(kAnswerTDate).as_string();
    answer.oid = record.attribute(kAnswerOid).as_string();
    answer.code = record.attribute(kAnswerCode).as_string();
    answer.message = record.attribute(kAnswerText).as_string();
    answer.booked = std::string(record.attribute(kAnswerBooked).as_string()) == "1" && !answer.orderNo.empty();
    out.answers.push_back(std::move(answer));
  }
  return out;
}

}  // namespace

bool CTSOrderRequest::Serves(TSRequestKind kind) { return kind == TSRequestKind::Order || kind == TSRequestKind::TfxOrder; }

CTSResult* CTSOrderRequest::Run(TSRequestKind kind, ITSObject* service, const HVP_ORDER_INFO& order) {
  const bool futures = kind == TSRequestKind::TfxOrder;
  CTSPluginCall call(Serves(kind) ? service : nullptr, futures ? kFuturesMask : kStockMask, "order");
  if (call.Plugin() == nullptr) return call.TakeFailure();
  std::string password = TradePassword(service, order.account);
  const std::string code = order.account.cid != '\0' ? std::string(1, order.account.cid) : std::string();
  TSAccountList accounts = {{"", RecordText(order.account.tradeId, sizeof(order.account.tradeId)), "", password,
                             RecordText(order.account.tradeKey, sizeof(order.account.tradeKey)), "", code, ""}};
  OPENSSL_cleanse(password.data(), password.size());
  const TSParamSets sets = {OrderSet(futures, order)};
  const TSTextList certificate(7);
  TSResultData data;
  std::string document;
  const int outcome = call.Plugin()->RequestAll(futures ? kFuturesMarket : kStockMarket,
                                                futures ? kFuturesCommand : kStockCommand, &accounts, &certificate,
                                                &sets, nullptr, &document, &data);
  std::string& kept = accounts.front()[3];
  OPENSSL_cleanse(kept.data(), kept.size());
  if (outcome != kOrderPageAnswered) return call.Refused(data);
  return CTSResult::Create(0, CTSPluginCall::PlainText(data.errCode), CTSPluginCall::PlainText(data.desc),
                           ReadAnswers(document));
}
