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
#include "platform/core/TextCompare.h"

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
  const std::string id = RecordFieldText(account.tradeId, sizeof(account.tradeId));
  std::string password = RecordFieldText(account.password, sizeof(account.password));
  const int count = service->GetAccountCount();
  for (int i = 0; i < count && password.empty(); ++i) {
    AccInfo info{};
    if (service->GetAccount(i, &info) && RecordFieldText(info.tradeId, sizeof(info.tradeId)) == id) {
      password = RecordFieldText(info.password, sizeof(info.password));
    }
    OPENSSL_cleanse(info.password, sizeof(info.password));
  }
  if (password.empty()) {
    if (auto* object = dynamic_cast<CTSObject*>(service)) {
      HVP_USERINFO user = object->GetUserInfo();
      password = RecordFieldText(user.password, sizeof(user.password));
      OPENSSL_cleanse(&user, sizeof(user));
    }
  }
  return password;
}

// The Hong Kong order page's set: symbol, price, quantity in shares, side (the plug-in writes it as letters), the
// order type and the price type.
TSTextList HKOrderSet(const HVP_ORDER_INFO& order) {
  return {RecordFieldText(order.symbol, sizeof(order.symbol)), RecordFieldText(order.price, sizeof(order.price)),
          std::to_string(order.quantity), SideCode(order.side), std::to_string(order.orderType),
          std::to_string(order.priceType), RecordFieldText(order.clientId, sizeof(order.clientId))};
}

TSTextList OrderSet(bool futures, const HVP_ORDER_INFO& order) {
  const std::string account = RecordFieldText(order.account.tradeId, sizeof(order.account.tradeId));
  const std::string symbol = RecordFieldText(order.symbol, sizeof(order.symbol));
  const std::string price = RecordFieldText(order.price, sizeof(order.price));
  const std::string quantity = std::to_string(order.quantity);
  const std::string clientId = RecordFieldText(order.clientId, sizeof(order.clientId));
  if (futures) {
    return {account, std::to_string(order.tradeType), symbol, SideCode(order.side), PriceTypeLetter(order.priceType),
            price, quantity, std::to_string(order.orderType), ConditionCode(order.condition),
            RecordFieldText(order.symbol2, sizeof(order.symbol2)), SideCode(order.side2), "", clientId};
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

// Where an answer record keeps its texts: the order pages and the securities and futures change pages put the
// number, trading date, id, booked flag, code and text in F1, F2, F3, F5, F6 and F7; the Hong Kong change
// pages the trading date, id and number in F0, F1 and F3 (F2 for the deletion of an order booked ahead), with
// no flag: a record that names the order is a change the broker took.
struct AnswerFields {
  const char* orderNo;
  const char* tdate;
  const char* oid;
  const char* booked;  // null: booked when the id is there
  const char* code;
  const char* message;
};
constexpr AnswerFields kOrderAnswerFields = {kAnswerOrderNo, kAnswerTDate, kAnswerOid, kAnswerBooked, kAnswerCode,
                                             kAnswerText};
// The Hong Kong order page answers the trading date, id and number in F0, F1 and F2, with no flag.
constexpr AnswerFields kHKOrderAnswerFields = {"F2", "F0", "F1", nullptr, "F6", "F7"};
constexpr AnswerFields kHKChangeAnswerFields = {"F3", "F0", "F1", nullptr, "F6", "F7"};
constexpr AnswerFields kHKPreCancelAnswerFields = {"F2", "F0", "F1", nullptr, "F6", "F7"};

// The answer records of the plug-in's result document (Big5).
TSOrderResultData ReadAnswers(const std::string& document, const AnswerFields& fields = kOrderAnswerFields) {
  TSOrderResultData out;
  const std::string text = ToUtf8(document, CodePage::Big5);
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return out;
  // Every Record element at any depth, in document order, walked without an XPath query compiled per answer.
  for (pugi::xml_node record = NextRecord(doc, doc); record; record = NextRecord(record, doc)) {
    TSOrderAnswer answer;
    answer.orderNo = record.attribute(fields.orderNo).as_string();
    answer.tdate = record.attribute(fields.tdate).as_string();
    answer.oid = record.attribute(fields.oid).as_string();
    answer.code = record.attribute(fields.code).as_string();
    answer.message = record.attribute(fields.message).as_string();
    answer.booked = fields.booked != nullptr
                        ? std::string(record.attribute(fields.booked).as_string()) == "1" && !answer.orderNo.empty()
                        : !answer.oid.empty();
    out.answers.push_back(std::move(answer));
  }
  return out;
}

// The plug-in's change commands of the three markets, and the Hong Kong deletion of an order booked ahead.
constexpr int kChangeCommand = 2;
constexpr int kHKPreCancelCommand = 23;

// What the securities change page is told to do: cancel the rest, take a quantity off, move the price.
const char* StockChangeWord(int kind) {
  if (kind == HVP_MODIFY_QUANTITY) return "Q";
  if (kind == HVP_MODIFY_PRICE) return "P";
  return "C";
}

// The futures change page's kind: a price change, a quantity cut, anything else cancels.
std::string FuturesChangeKind(int kind) {
  if (kind == HVP_MODIFY_PRICE) return "2";
  if (kind == HVP_MODIFY_QUANTITY) return "1";
  return "0";
}

// The parameter set of a change: securities, futures and options, Hong Kong (new quantity and price; a new
// quantity of 0 cancels), the Hong Kong deletion of an order booked ahead.
TSTextList ChangeSet(TSRequestKind kind, const HVP_MODIFY_INFO& change) {
  const std::string account = RecordFieldText(change.account.tradeId, sizeof(change.account.tradeId));
  const std::string oid = RecordFieldText(change.oid, sizeof(change.oid));
  const std::string orderNo = RecordFieldText(change.orderNo, sizeof(change.orderNo));
  const std::string tdate = RecordFieldText(change.tdate, sizeof(change.tdate));
  const std::string symbol = RecordFieldText(change.symbol, sizeof(change.symbol));
  const std::string price = RecordFieldText(change.price, sizeof(change.price));
  const std::string quantity = std::to_string(change.quantity);
  const std::string cut = std::to_string(change.cut);
  if (kind == TSRequestKind::TfxModifyOrder) {
    return {FuturesChangeKind(change.kind), account, oid, orderNo, tdate, symbol, quantity, cut,
            std::to_string(change.tradeType), std::to_string(change.orderType), "", PriceTypeLetter(change.priceType),
            price, ConditionCode(change.condition), "", SideCode(change.side), "", SideCode(change.side2)};
  }
  if (kind == TSRequestKind::HKModifyOrder) {
    if (change.kind == HVP_MODIFY_PRE_CANCEL) return {oid, orderNo, tdate, symbol, quantity, price, SideCode(change.side)};
    const bool cancel = change.kind == HVP_MODIFY_CANCEL;
    return {oid, cancel ? "0" : quantity, change.kind == HVP_MODIFY_PRICE ? price : "", orderNo, tdate, symbol,
            std::to_string(change.tradeType), SideCode(change.side)};
  }
  return {account, tdate, std::to_string(change.tradeType), orderNo, oid, PriceTypeLetter(change.priceType), symbol,
          SideCode(change.side), quantity, quantity, "0", std::to_string(change.orderType < 0 ? 0 : change.orderType),
          price, cut, StockChangeWord(change.kind), ConditionCode(change.condition)};
}

// The plug-in's answer read: the plug-in's code and texts when it refused, else the broker's answer records.
CTSResult* Answered(const CTSPluginCall& call, int outcome, const TSResultData& data, const std::string& document,
                    const AnswerFields& fields) {
  if (outcome != kOrderPageAnswered) return call.Refused(data);
  return CTSResult::Create(0, CTSPluginCall::PlainText(data.errCode), CTSPluginCall::PlainText(data.desc),
                           ReadAnswers(document, fields));
}

// The account record the plug-in posts with: the id, the trade password, the trade key and the character code.
TSAccountList AccountRecord(ITSObject* service, const HVP_ACCOUNT_INFO& account) {
  std::string password = TradePassword(service, account);
  const std::string code = account.cid != '\0' ? std::string(1, account.cid) : std::string();
  TSAccountList accounts = {{"", RecordFieldText(account.tradeId, sizeof(account.tradeId)), "", password,
                             RecordFieldText(account.tradeKey, sizeof(account.tradeKey)), "", code, ""}};
  OPENSSL_cleanse(password.data(), password.size());
  return accounts;
}

void ForgetPassword(TSAccountList& accounts) {
  std::string& kept = accounts.front()[3];
  OPENSSL_cleanse(kept.data(), kept.size());
}

}  // namespace

bool CTSOrderRequest::Serves(TSRequestKind kind) {
  return kind == TSRequestKind::Order || kind == TSRequestKind::TfxOrder || kind == TSRequestKind::HKOrder;
}

CTSResult* CTSOrderRequest::Run(TSRequestKind kind, ITSObject* service, const HVP_ORDER_INFO& order) {
  const bool futures = kind == TSRequestKind::TfxOrder;
  const bool hk = kind == TSRequestKind::HKOrder;
  CTSPluginCall call(Serves(kind) ? service : nullptr, hk ? kHKMask : futures ? kFuturesMask : kStockMask, "order");
  if (call.Plugin() == nullptr) return call.TakeFailure();
  TSAccountList accounts = AccountRecord(service, order.account);
  const TSParamSets sets = {hk ? HKOrderSet(order) : OrderSet(futures, order)};
  const TSTextList certificate(7);
  TSResultData data;
  std::string document;
  const int market = hk ? kHKMarket : futures ? kFuturesMarket : kStockMarket;
  const int command = hk ? kHKCommand : futures ? kFuturesCommand : kStockCommand;
  const int outcome =
      call.Plugin()->RequestAll(market, command, &accounts, &certificate, &sets, nullptr, &document, &data);
  ForgetPassword(accounts);
  return Answered(call, outcome, data, document, hk ? kHKOrderAnswerFields : kOrderAnswerFields);
}

bool CTSOrderRequest::ServesChange(TSRequestKind kind) {
  return kind == TSRequestKind::ModifyOrder || kind == TSRequestKind::TfxModifyOrder ||
         kind == TSRequestKind::HKModifyOrder;
}

CTSResult* CTSOrderRequest::RunChange(TSRequestKind kind, ITSObject* service, const HVP_MODIFY_INFO& change) {
  const bool futures = kind == TSRequestKind::TfxModifyOrder;
  const bool hk = kind == TSRequestKind::HKModifyOrder;
  const bool preCancel = hk && change.kind == HVP_MODIFY_PRE_CANCEL;
  CTSPluginCall call(ServesChange(kind) ? service : nullptr, hk ? kHKMask : futures ? kFuturesMask : kStockMask,
                     "change");
  if (call.Plugin() == nullptr) return call.TakeFailure();
  TSAccountList accounts = AccountRecord(service, change.account);
  const TSParamSets sets = {ChangeSet(kind, change)};
  const TSTextList certificate(7);
  TSResultData data;
  std::string document;
  const int market = hk ? kHKMarket : futures ? kFuturesMarket : kStockMarket;
  const int outcome = call.Plugin()->RequestAll(market, preCancel ? kHKPreCancelCommand : kChangeCommand, &accounts,
                                                &certificate, &sets, nullptr, &document, &data);
  ForgetPassword(accounts);
  const AnswerFields& fields = !hk ? kOrderAnswerFields : preCancel ? kHKPreCancelAnswerFields : kHKChangeAnswerFields;
  return Answered(call, outcome, data, document, fields);
}
