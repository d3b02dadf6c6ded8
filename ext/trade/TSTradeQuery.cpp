/*
 * Maps a kind of account request to the plug-in's market, command and mask, makes the blocking
 * call and turns its outcome into a result. Run passes report queries on to CTSOrderQuery and
 * handles the two trade queries itself through Ask, which signals success with null and failure
 * with a result to hand on.
 */
#include "ext/trade/TSTradeQuery.h"

#include <cstring>

#include "ext/trade/TSOrderQuery.h"
#include "ext/trade/TSPluginCall.h"
#include "ext/trade/TSResult.h"
#include "platform/core/StrFormat.h"
#include "plugins/interface/ITSObj.h"
#include "platform/core/TextCompare.h"

namespace {

// The plug-in answers 1 when the query was answered.
constexpr int kPluginAnswered = 1;


}  // namespace

// Builds a list of one account with eight texts whose meaning lies in their position, so the empty
// ones must stay. A cid of 'B' becomes "B"; a zero cid becomes an empty text rather than a text
// holding one zero byte.
TSAccountList CTSTradeQuery::AccountList(const HVP_ACCOUNT_INFO& account) {
  const std::string code = account.cid != '\0' ? std::string(1, account.cid) : std::string();
  return {{"", RecordFieldText(account.tradeId, sizeof(account.tradeId)), "", "",
           RecordFieldText(account.tradeKey, sizeof(account.tradeKey)), "", code, ""}};
}

bool CTSTradeQuery::Serves(TSRequestKind kind) {
  return kind == TSRequestKind::QueryTrade || kind == TSRequestKind::TfxQueryTrade;
}

std::string CTSTradeQuery::InitText(const std::string& baseUrl, const std::string& caFile) {
  return CTSPluginCall::InitText(baseUrl, caFile);
}

CTSResult* CTSTradeQuery::Run(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                              TSResultData* rows) {
  // The report queries are account queries too; they answer records rather than the plug-in's rows.
  if (CTSOrderQuery::Serves(kind)) return CTSOrderQuery::Run(kind, service, account);
  if (!Serves(kind)) {
    return CTSPluginCall::Failure(HVP_RESULT_NOT_SUPPORTED, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED),
                                  HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
  }
  const bool futures = kind == TSRequestKind::TfxQueryTrade;
  const PluginQuery query = futures ? PluginQuery{kFuturesMarket, kFuturesCommand, kFuturesMask}
                                    : PluginQuery{kStockMarket, kStockCommand, kStockMask};
  TSResultData data;
  // The failed result goes to the caller with its reference, and rows is left untouched.
  if (CTSResult* failed = Ask(query, service, account, "trade query", &data)) return failed;
  // The texts are taken before data is moved away below. The result has no typed payload, so the
  // answer's rows reach the caller through rows or not at all.
  CTSResult* result = CTSResult::Create(0, AnswerText(data.errCode), AnswerText(data.desc));
  if (rows != nullptr) *rows = std::move(data);
  return result;
}

std::string CTSTradeQuery::AnswerText(const std::string& escaped) { return CTSPluginCall::PlainText(escaped); }

// data must not be null: it is also read after a refusal, to build the failed result from the
// texts the plug-in left there.
CTSResult* CTSTradeQuery::Ask(const PluginQuery& query, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                              const char* logName, TSResultData* data) {
  CTSPluginCall call(service, query.mask, logName);
  if (call.Plugin() == nullptr) return call.TakeFailure();
  const TSAccountList accounts = AccountList(account);
  std::string document;
  const TSTextList certificate(7);
  const TSParamSets sets;
  const int outcome =
      call.Plugin()->RequestAll(query.market, query.command, &accounts, &certificate, &sets, nullptr, &document, data);
  if (outcome != kPluginAnswered) return call.Refused(*data);
  return nullptr;
}
