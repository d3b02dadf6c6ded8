/*
 * Answers the order, fill and order detail requests by asking the server's plug-in and turning its
 * numbered texts into fixed-size records. Run pairs a request kind with a plug-in query and a row
 * reader; RunQueryRecords asks, reads the rows and wraps the records in a result. RunDetail asks
 * the same order queries, but picks the one row its key names and reads that row's steps. The
 * readers share templates that take a row layout from qtext as a parameter, so a text's position
 * is written down in one place. Nothing is kept between calls.
 */
#include "ext/trade/TSOrderQuery.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "ext/trade/DealConstants.h"
#include "ext/trade/TSPluginCall.h"
#include "ext/trade/TSRecordsView.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSTradeQuery.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "plugins/interface/ITSObj.h"
#include "plugins/interface/ResultCache.h"

namespace {

// The plug-in's market, command and business mask of each report query.
constexpr CTSTradeQuery::PluginQuery kStockOrders{2, 3, 0x1};
constexpr CTSTradeQuery::PluginQuery kStockFills{2, 4, 0x1};
constexpr CTSTradeQuery::PluginQuery kHKOrders{5, 24, 0x10};
constexpr CTSTradeQuery::PluginQuery kHKFills{5, 5, 0x10};
constexpr CTSTradeQuery::PluginQuery kFuturesOrders{4, 3, 0x2};
constexpr CTSTradeQuery::PluginQuery kFuturesFills{4, 4, 0x2};

// Where the plug-in's typed rows keep each value (texts counted from 1; text 1 is the account).
namespace qtext {
constexpr int kAccount = 1;
// In a layout, kLast is the smallest number of texts its reader accepts, not always the last text
// read: here the highest one read is 41, yet a row with fewer than 46 is refused.
struct order {  // a securities order
static constexpr int kTDate = 5, kTradeType = 6, kSymbol = 7, kSide = 8, kOrderType = 9, kPriceType = 10, kPrice = 11,
              kQuantity = 12, kOrderNo = 13, kPreOrder = 14, kMatched = 15, kCancelled = 16, kActions = 17,
              kCreateDate = 18, kCreateTime = 19, kFailed = 20, kState = 21, kStateMsg = 22, kOid = 23,
              kSource = 25, kCid = 26, kCode = 27, kCodeMsg = 28, kCurrent = 29, kAvgPrice = 32,
              kUpdateDate = 33, kUpdateTime = 34, kCondition = 41, kLast = 46;
};
// The numbers are not interchangeable with those of an order: text 8 is the side there and the
// symbol's name here, which moves the side to 9.
struct match {  // a securities fill
static constexpr int kTDate = 5, kTradeType = 6, kSymbol = 7, kName = 8, kSide = 9, kOrderType = 10, kPrice = 11,
              kQuantity = 12, kOrderNo = 14, kDate = 15, kTime = 16, kOid = 19, kOmid = 20, kSource = 21,
              kCid = 22, kCondition = 24, kLast = 25;
};
// There is no text for a cancelled quantity, a condition or an update time. ReadHKOrder works out
// the first and leaves the others zeroed.
struct hkorder {  // a Hong Kong order
static constexpr int kTDate = 5, kTradeType = 6, kSymbol = 7, kSide = 8, kOrderType = 9, kPriceType = 10, kPrice = 11,
              kQuantity = 12, kOrderNo = 13, kMatched = 14, kActions = 16, kCreateDate = 17, kCreateTime = 18,
              kFailed = 19, kState = 20, kStateMsg = 21, kOid = 22, kSource = 23, kCode = 25, kCodeMsg = 26,
              kCurrency = 27, kAvgPrice = 28, kPreOrder = 29, kCurrent = 32, kSettleCurrency = 33, kCid = 34,
              kLast = 34;
};
struct hkmatch {  // a Hong Kong fill
static constexpr int kTDate = 5, kTradeType = 6, kSymbol = 7, kSide = 8, kOrderType = 9, kPrice = 10, kQuantity = 11,
              kOrderNo = 13, kDate = 14, kTime = 15, kCid = 16, kOid = 18, kCurrency = 20, kSource = 21,
              kOmid = 26, kSettleCurrency = 27, kLast = 27;
};
// ReadFuturesFields reads both this layout and tfxmatch through the constants of this one, so the
// product type, names, symbols, sides, offset and condition must stay at equal numbers in the two.
struct tfxorder {  // a futures or options order
static constexpr int kTDate = 5, kProductType = 6, kSymbol = 7, kName = 8, kSide = 9, kPriceType = 10, kPrice = 11,
              kQuantity = 12, kOffset = 13, kCondition = 14, kSymbol2 = 15, kName2 = 16, kSide2 = 17,
              kPreOrder = 18, kOrderNo = 19, kMatched = 20, kCancelled = 21, kActions = 22, kCreateDate = 23,
              kCreateTime = 24, kFailed = 25, kState = 26, kStateMsg = 27, kOid = 28, kSource = 30, kCid = 31,
              kCurrent = 32, kAvgPrice = 34, kUpdateDate = 35, kUpdateTime = 36, kCode = 39, kCodeMsg = 40,
              kLast = 40;
};
struct tfxmatch {  // a futures or options fill
static constexpr int kTDate = 5, kProductType = 6, kSymbol = 7, kName = 8, kSide = 9, kPrice = 11, kQuantity = 12,
              kOffset = 13, kCondition = 14, kSymbol2 = 15, kName2 = 16, kSide2 = 17, kPrice2 = 18,
              kQuantity2 = 19, kOrderNo = 20, kTime = 21, kCurrency = 24, kOid = 25, kOmid = 26, kSource = 27,
              kCid = 28, kDate = 30, kLast = 30;
};
// These count the texts of a step, not of the order's row. There is no kLast: a short step is
// still accepted, and its missing texts read as empty or 0.
struct detail {  // a securities order's step
static constexpr int kAction = 1, kDate = 2, kTime = 3, kCancelled = 4, kCurrent = 5, kPrice = 12, kMatched = 13,
              kOrderNo = 14;
};
// A step has two sources for its price: text 12 for a fill and text 35 otherwise.
// ReadTfxOrderDetails chooses between them.
struct tfxdetail {  // a futures or options order's step
static constexpr int kAction = 1, kDate = 2, kTime = 3, kCancelled = 4, kCurrent = 5, kMatchPrice = 12,
              kMatched = 13, kMatchPrice2 = 18, kMatched2 = 19, kOrderNo = 20, kPrice = 35;
};
// The slots are a run of neighbouring texts starting at kFirstSlot, or at kHKFirstSlot for a Hong
// Kong row, whose symbol also stands elsewhere.
struct holding {
static constexpr int kTradeType = 6, kSymbol = 7, kName = 8, kFirstSlot = 9, kAvgPrice = 33, kCost = 34;
static constexpr int kHKSymbol = 5, kHKFirstSlot = 6;
};
}  // namespace qtext

// The length of a fill time the records keep: hhmmss.
constexpr std::size_t kQueryTimeLength = 6;

// A text of a typed row or of one of its steps (both count their texts from 1); empty past the row's end.
template <class Row>
CResultText QText(const Row& row, int n) {
  // The bounds check lets readers ask for a text that a short row lacks. Steps and holdings depend
  // on this, since their rows are not checked for full length.
  return n >= 1 && n <= row.TextCount() ? row.Text(n) : CResultText("", 0);
}

// N comes from the array itself, so the copy is bounded by the field's real size. A pointer to the
// field would not compile here.
template <std::size_t N, class Row>
void QPut(char (&field)[N], const Row& row, int n) {
  CopyText(field, N, QText(row, n));
}

// An empty or non-numeric text gives 0, so a missing number cannot be told from a real zero
// afterwards.
template <class Row>
int QInt(const Row& row, int n) { return std::atoi(QText(row, n).c_str()); }

// The plug-in's side codes: odd numbers buy (B, MB, OB), even ones sell.
char QSide(const std::string& code) {
  if (code.empty()) return '\0';
  // Only the exact letters B and S pass as they are. Other codes count by their leading number: 3
  // gives a buy and 4 a sell, while 0 or a text without a leading number leaves the side unset.
  if (code == "B" || code == "S") return code[0];
  const int n = std::atoi(code.c_str());
  if (n <= 0) return '\0';
  return n % 2 == 1 ? kOrderSideBuy : kOrderSideSell;
}

// The plug-in's condition codes (0 rest of day, 1 fill or kill, 2 immediate or cancel), or the broker's letters.
char QCondition(const std::string& code) {
  if (code.empty()) return '\0';
  // Only the first character decides, so 0, R and ROD all give rest of day. An unknown code leaves
  // the condition unset instead of falling back to a default one.
  switch (code[0]) {
    case '0': case 'R': return kOrderConditionROD;
    case '1': case 'F': return kOrderConditionFOK;
    case '2': case 'I': return kOrderConditionIOC;
    default: return '\0';
  }
}

template <std::size_t N>
void QPutTime(char (&field)[N], const CResultCache& row, int n) {
  const CResultText t = QText(row, n);
  // Digits finer than seconds are cut off before the copy: 09305912 is kept as 093059. A shorter
  // text is kept whole.
  CopyText(field, N, t.substr(0, kQueryTimeLength));
}

int QCancelled(int quantity, int current, int matched) {
  // The larger of the two counts as not cut, so filled quantity is never taken for cancelled. With
  // quantity 10, current 6 and matched 2, 4 were cut; with current 0 and matched 10, none were.
  // The result never goes below zero.
  const int left = current < matched ? matched : current;
  return quantity > left ? quantity - left : 0;
}

// The fields every order record has, at the texts of the row layout T.
template <class T, class Record>
void QReadOrderFields(const CResultCache& row, Record* out) {
  // T must define each position used below, or the build fails. Values that some layouts lack or
  // that need other handling, such as the trade type, condition and cancelled quantity, are left
  // to the calling reader, which has zeroed the record beforehand.
  QPut(out->account, row, qtext::kAccount);
  QPut(out->tdate, row, T::kTDate);
  QPut(out->symbol, row, T::kSymbol);
  out->side = QSide(QText(row, T::kSide));
  QPut(out->priceType, row, T::kPriceType);
  QPut(out->price, row, T::kPrice);
  QPut(out->avgPrice, row, T::kAvgPrice);
  out->quantity = QInt(row, T::kQuantity);
  out->current = QInt(row, T::kCurrent);
  out->matched = QInt(row, T::kMatched);
  out->state = QInt(row, T::kState);
  out->actions = QInt(row, T::kActions);
  out->failed = QInt(row, T::kFailed);
  out->preOrder = QInt(row, T::kPreOrder);
  QPut(out->orderNo, row, T::kOrderNo);
  QPut(out->oid, row, T::kOid);
  QPut(out->cid, row, T::kCid);
  QPut(out->source, row, T::kSource);
  QPut(out->createDate, row, T::kCreateDate);
  QPut(out->createTime, row, T::kCreateTime);
  QPut(out->code, row, T::kCode);
  QPut(out->codeMsg, row, T::kCodeMsg);
  QPut(out->stateMsg, row, T::kStateMsg);
}

// The fields every fill record has, at the texts of the row layout T.
template <class T, class Record>
void QReadFillFields(const CResultCache& row, Record* out) {
  QPut(out->account, row, qtext::kAccount);
  QPut(out->tdate, row, T::kTDate);
  QPut(out->symbol, row, T::kSymbol);
  out->side = QSide(QText(row, T::kSide));
  QPut(out->price, row, T::kPrice);
  out->quantity = QInt(row, T::kQuantity);
  QPut(out->orderNo, row, T::kOrderNo);
  QPut(out->oid, row, T::kOid);
  QPut(out->omid, row, T::kOmid);
  QPut(out->cid, row, T::kCid);
  QPut(out->source, row, T::kSource);
  QPut(out->matchDate, row, T::kDate);
  // Only the fill time is shortened to hhmmss; an order's creation time is copied as it comes, up
  // to the size of its field.
  QPutTime(out->matchTime, row, T::kTime);
}

// The fields a futures or options order and fill share beyond the common ones: their rows keep them at the
// same texts.
template <class Record>
void ReadFuturesFields(const CResultCache& row, Record* out) {
  using t = qtext::tfxorder;
  // Stops the build when one layout is changed without the other. The product type (text 6) and
  // the second name (text 16) are read for both kinds of row as well and must be kept equal by
  // hand.
  static_assert(t::kName == qtext::tfxmatch::kName && t::kSymbol2 == qtext::tfxmatch::kSymbol2 &&
                t::kSide2 == qtext::tfxmatch::kSide2 && t::kCondition == qtext::tfxmatch::kCondition &&
                t::kOffset == qtext::tfxmatch::kOffset);
  out->productType = QInt(row, t::kProductType);
  out->offset = QInt(row, t::kOffset);
  QPut(out->symbolName, row, t::kName);
  QPut(out->symbol2, row, t::kSymbol2);
  QPut(out->symbolName2, row, t::kName2);
  out->side2 = QSide(QText(row, t::kSide2));
  out->condition = QCondition(QText(row, t::kCondition));
}

template <class Record>
CTSResult* RunQueryRecords(const CTSTradeQuery::PluginQuery& query, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                      bool (*read)(const CResultCache&, Record*)) {
  TSResultData data;
  // Ask returns a finished failure result, which goes to the caller unchanged, or null once data
  // holds the answer.
  if (CTSResult* failed = CTSTradeQuery::Ask(query, service, account, "report query", &data)) return failed;
  TSRecordsData<Record> records;
  for (const auto& row : data.rows) {
    Record record{};
    // A null row, or one its reader finds too short, is left out without failing the query, so the
    // result may hold fewer records than the answer had rows.
    if (row && read(*row, &record)) records.rows.push_back(record);
  }
  // An answer without usable rows is still a success with an empty list; the plug-in's code and
  // description travel along as texts.
  return CTSResult::Create(0, CTSTradeQuery::AnswerText(data.errCode), CTSTradeQuery::AnswerText(data.desc),
                           std::move(records));
}

// The fields a step of either market has, at the texts of the layout T.
template <class T>
void ReadStepFields(const CResultOrderDetail& step, char condition, HVP_QUERYORDERDETAIL_RECORD* out) {
  QPut(out->action, step, T::kAction);
  QPut(out->date, step, T::kDate);
  QPut(out->time, step, T::kTime);
  QPut(out->orderNo, step, T::kOrderNo);
  out->cancelled = QInt(step, T::kCancelled);
  out->current = QInt(step, T::kCurrent);
  out->matched = QInt(step, T::kMatched);
  // The condition belongs to the order as a whole: the caller reads it once from the order's row
  // and each step gets the same value.
  out->condition = condition;
}

// Whether the order row is the one the key names: by the broker's id when the key has one, else by number.
bool NamesOrder(const CResultCache& row, int oidText, int orderNoText, const HVP_ORDER_KEY& key) {
  const std::string oid = tsrecords::Field(key.oid, sizeof(key.oid));
  // A key with an id is decided by the id alone; its order number is not tried when the id
  // differs. The key's trading date plays no part here.
  if (!oid.empty()) return QText(row, oidText) == oid;
  const std::string orderNo = tsrecords::Field(key.orderNo, sizeof(key.orderNo));
  // Without this check a key naming neither id nor number would match a row whose order number is
  // empty.
  return !orderNo.empty() && QText(row, orderNoText) == orderNo;
}

template <class Record>
CTSResult* RunDetailRecords(const CTSTradeQuery::PluginQuery& query, ITSObject* service,
                            const HVP_ACCOUNT_INFO& account, const HVP_ORDER_KEY& key, int oidText, int orderNoText,
                            void (*read)(const CResultCache&, std::vector<Record>*)) {
  TSResultData data;
  // The key is not part of the question: the account's orders are asked for as in the report, and
  // the wanted one is picked out below.
  if (CTSResult* failed = CTSTradeQuery::Ask(query, service, account, "order detail query", &data)) return failed;
  TSRecordsData<Record> records;
  for (const auto& row : data.rows) {
    if (row && NamesOrder(*row, oidText, orderNoText, key)) {
      read(*row, &records.rows);
      // The first matching row ends the search, so steps of two orders are never mixed. When no
      // row matches, the result is a success without records.
      break;
    }
  }
  return CTSResult::Create(0, CTSTradeQuery::AnswerText(data.errCode), CTSTradeQuery::AnswerText(data.desc),
                           std::move(records));
}

}  // namespace

// Must name the same kinds as the cases of RunDetail; a kind added only here would be answered
// there as not supported.
bool CTSOrderQuery::ServesDetail(TSRequestKind kind) {
  return kind == TSRequestKind::QueryOrderDetail || kind == TSRequestKind::TfxQueryOrderDetail;
}

CTSResult* CTSOrderQuery::RunDetail(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                                    const HVP_ORDER_KEY& key) {
  switch (kind) {
    case TSRequestKind::QueryOrderDetail:
      // The order report's query serves here too, because an order's steps hang on its row as
      // details. The record type follows from the reader passed in, and the two text numbers tell
      // NamesOrder where this layout keeps id and number.
      return RunDetailRecords(kStockOrders, service, account, key, qtext::order::kOid, qtext::order::kOrderNo,
                              &ReadOrderDetails);
    case TSRequestKind::TfxQueryOrderDetail:
      return RunDetailRecords(kFuturesOrders, service, account, key, qtext::tfxorder::kOid,
                              qtext::tfxorder::kOrderNo, &ReadTfxOrderDetails);
    default:
      return CTSPluginCall::Failure(HVP_RESULT_NOT_SUPPORTED, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED),
                                    HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
  }
}

void CTSOrderQuery::ReadOrderDetails(const CResultCache& row, std::vector<HVP_QUERYORDERDETAIL_RECORD>* out) {
  const ResultDetails* steps = row.GetDetails();
  // An order without details gives no records, and the query still succeeds.
  if (steps == nullptr) return;
  const char condition = QCondition(QText(row, qtext::order::kCondition));
  for (const auto& step : *steps) {
    if (!step) continue;
    HVP_QUERYORDERDETAIL_RECORD record{};
    ReadStepFields<qtext::detail>(*step, condition, &record);
    // The price is set here and not in ReadStepFields because the futures steps have to choose
    // between two texts for it.
    QPut(record.price, *step, qtext::detail::kPrice);
    out->push_back(record);
  }
}

void CTSOrderQuery::ReadTfxOrderDetails(const CResultCache& row, std::vector<HVP_TFX_QUERYORDERDETAIL_RECORD>* out) {
  using t = qtext::tfxdetail;
  const ResultDetails* steps = row.GetDetails();
  if (steps == nullptr) return;
  // Read with the order layout, since this is the order's row; t describes the steps only, and its
  // numbers mean other things there.
  const char condition = QCondition(QText(row, qtext::tfxorder::kCondition));
  for (const auto& step : *steps) {
    if (!step) continue;
    HVP_TFX_QUERYORDERDETAIL_RECORD record{};
    // Has to come before the price, which depends on the matched quantity read here: with 2
    // matched the price comes from text 12, with 0 from text 35.
    ReadStepFields<t>(*step, condition, &record.step);
    // A fill's step shows the fill's price, any other step the order's price then.
    QPut(record.step.price, *step, record.step.matched > 0 ? t::kMatchPrice : t::kPrice);
    // The second price and quantity are read for every step; where the step has no such texts they
    // stay empty and 0.
    QPut(record.price2, *step, t::kMatchPrice2);
    record.matched2 = QInt(*step, t::kMatched2);
    out->push_back(record);
  }
}

// Must stay in step with the cases of Run. The order detail kinds are left to ServesDetail,
// because they need a key that Run does not take.
bool CTSOrderQuery::Serves(TSRequestKind kind) {
  switch (kind) {
    case TSRequestKind::QueryAll:
    case TSRequestKind::QueryMatch:
    case TSRequestKind::HKQueryMergeOrder:
    case TSRequestKind::HKQueryMatch:
    case TSRequestKind::TfxQueryAll:
    case TSRequestKind::TfxQueryMatch:
      return true;
    default:
      return false;
  }
}

CTSResult* CTSOrderQuery::Run(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account) {
  switch (kind) {
    // Query and reader must belong together: a reader checks only the number of texts, so a long
    // enough row of another layout would be accepted and its values put into the wrong fields.
    case TSRequestKind::QueryAll: return RunQueryRecords(kStockOrders, service, account, &ReadOrder);
    case TSRequestKind::QueryMatch: return RunQueryRecords(kStockFills, service, account, &ReadMatch);
    case TSRequestKind::HKQueryMergeOrder: return RunQueryRecords(kHKOrders, service, account, &ReadHKOrder);
    case TSRequestKind::HKQueryMatch: return RunQueryRecords(kHKFills, service, account, &ReadHKMatch);
    case TSRequestKind::TfxQueryAll: return RunQueryRecords(kFuturesOrders, service, account, &ReadTfxOrder);
    case TSRequestKind::TfxQueryMatch: return RunQueryRecords(kFuturesFills, service, account, &ReadTfxMatch);
    default:
      return CTSPluginCall::Failure(HVP_RESULT_NOT_SUPPORTED, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED),
                                    HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
  }
}

bool CTSOrderQuery::ReadOrder(const CResultCache& row, HVP_QUERYORDER_RECORD* out) {
  using t = qtext::order;
  *out = {};
  // The record is zeroed before this check, so a refused row leaves an empty record and not the
  // values of an earlier one.
  if (row.TextCount() < t::kLast) return false;
  QReadOrderFields<t>(row, out);
  out->tradeType = QInt(row, t::kTradeType);
  out->orderType = QInt(row, t::kOrderType);
  out->condition = QCondition(QText(row, t::kCondition));
  // The securities row states its cancelled quantity, so it is taken as given and not worked out
  // as for Hong Kong orders.
  out->cancelled = QInt(row, t::kCancelled);
  QPut(out->updateDate, row, t::kUpdateDate);
  QPut(out->updateTime, row, t::kUpdateTime);
  return true;
}

bool CTSOrderQuery::ReadMatch(const CResultCache& row, HVP_QUERYMATCH_RECORD* out) {
  using t = qtext::match;
  *out = {};
  if (row.TextCount() < t::kLast) return false;
  QReadFillFields<t>(row, out);
  out->tradeType = QInt(row, t::kTradeType);
  out->orderType = QInt(row, t::kOrderType);
  QPut(out->symbolName, row, t::kName);
  // The fill's own condition text, 24, is used; in the order layout the condition is text 41.
  out->condition = QCondition(QText(row, t::kCondition));
  return true;
}

bool CTSOrderQuery::ReadHKOrder(const CResultCache& row, HVP_QUERYORDER_RECORD_HK* out) {
  using t = qtext::hkorder;
  *out = {};
  if (row.TextCount() < t::kLast) return false;
  // The Hong Kong record wraps a securities order record, so the shared reader fills the inner one
  // and only the two currencies are added outside it.
  HVP_QUERYORDER_RECORD& o = out->order;
  QReadOrderFields<t>(row, &o);
  o.tradeType = QInt(row, t::kTradeType);
  o.orderType = QInt(row, t::kOrderType);
  // The Hong Kong answer carries no cut quantity: what neither works nor filled any more was cut.
  o.cancelled = QCancelled(o.quantity, o.current, o.matched);
  QPut(out->currency, row, t::kCurrency);
  QPut(out->settleCurrency, row, t::kSettleCurrency);
  return true;
}

bool CTSOrderQuery::ReadHKMatch(const CResultCache& row, HVP_QUERYMATCH_RECORD_HK* out) {
  using t = qtext::hkmatch;
  *out = {};
  if (row.TextCount() < t::kLast) return false;
  HVP_QUERYMATCH_RECORD& m = out->match;
  // The layout has no texts for the symbol's name or the condition, so those fields of the inner
  // record keep their zeroes.
  QReadFillFields<t>(row, &m);
  m.tradeType = QInt(row, t::kTradeType);
  m.orderType = QInt(row, t::kOrderType);
  QPut(out->currency, row, t::kCurrency);
  QPut(out->settleCurrency, row, t::kSettleCurrency);
  return true;
}

bool CTSOrderQuery::ReadTfxOrder(const CResultCache& row, HVP_TFX_QUERYORDER_RECORD* out) {
  using t = qtext::tfxorder;
  *out = {};
  if (row.TextCount() < t::kLast) return false;
  // The two shared readers write different fields, so neither overwrites what the other has set.
  ReadFuturesFields(row, out);
  QReadOrderFields<t>(row, out);
  out->cancelled = QInt(row, t::kCancelled);
  QPut(out->updateDate, row, t::kUpdateDate);
  QPut(out->updateTime, row, t::kUpdateTime);
  return true;
}

bool CTSOrderQuery::ReadTfxMatch(const CResultCache& row, HVP_TFX_QUERYMATCH_RECORD* out) {
  using t = qtext::tfxmatch;
  *out = {};
  if (row.TextCount() < t::kLast) return false;
  // This reads a fill's row by the order layout's numbers, which works only while the two agree as
  // ReadFuturesFields demands.
  ReadFuturesFields(row, out);
  QReadFillFields<t>(row, out);
  // Texts 18 and 19 hold the second price and quantity only in a fill; in an order's row they are
  // the pre-order mark and the order number.
  QPut(out->price2, row, t::kPrice2);
  out->quantity2 = QInt(row, t::kQuantity2);
  QPut(out->currency, row, t::kCurrency);
  return true;
}

bool CTSOrderQuery::ReadHolding(const CResultCache& row, bool hk, HVP_HOLDING* out) {
  using t = qtext::holding;
  *out = {};
  const int symbol = hk ? t::kHKSymbol : t::kSymbol;
  const int first = hk ? t::kHKFirstSlot : t::kFirstSlot;
  // Only the texts up to the symbol are required, 7 of them or 5 for Hong Kong. A row that ends
  // sooner than its slots is accepted, and the missing quantities read as 0.
  if (row.TextCount() < symbol) return false;
  QPut(out->account, row, qtext::kAccount);
  QPut(out->symbol, row, symbol);
  // For a Hong Kong row the trade type, name, cost and average price stay zeroed: the positions
  // used here are those of the securities layout, and some of them fall among the Hong Kong slots.
  if (!hk) {
    out->tradeType = QInt(row, t::kTradeType);
    QPut(out->symbolName, row, t::kName);
    QPut(out->cost, row, t::kCost);
    QPut(out->avgPrice, row, t::kAvgPrice);
  }
  // The row's quantities in its order are the holding slots the holding reports read.
  constexpr int kSlots = static_cast<int>(sizeof(out->slots) / sizeof(out->slots[0]));
  // Slot 0 comes from text 9 and slot 1 from text 10, or from texts 6 and 7 for Hong Kong. The
  // size of the slots array sets how many are read, so enlarging it would make the loop run on
  // into the texts behind the quantities.
  for (int i = 0; i < kSlots; ++i) out->slots[i] = QInt(row, first + i);
  return true;
}
