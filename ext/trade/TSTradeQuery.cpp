#include "ext/trade/TSTradeQuery.h"

#include <cstdlib>
#include <cstring>

#include "ext/trade/TSPluginCall.h"
#include "ext/trade/TSResult.h"
#include "plugins/tradeservice/ITSObj.h"

namespace {

// The plug-in answers 1 when the query was answered.
constexpr int kPluginAnswered = 1;

std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// The plug-in's account record: id, branch, key, second text, character code and flag in its places.
TSAccountList AccountList(const HVP_ACCOUNT_INFO& account) {
  const std::string code = account.code != '\0' ? std::string(1, account.code) : std::string();
  return {{"", FieldText(account.accountId, sizeof(account.accountId)), "", "",
           FieldText(account.secondText, sizeof(account.secondText)), "", code, ""}};
}

}  // namespace

bool CTSTradeQuery::Serves(TSRequestKind kind) {
  return kind == TSRequestKind::QueryTrade || kind == TSRequestKind::TfxQueryTrade;
}

std::string CTSTradeQuery::InitText(const std::string& baseUrl, const std::string& caFile) {
  return CTSPluginCall::InitText(baseUrl, caFile);
}

CTSResult* CTSTradeQuery::Run(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                              TSResultData* rows) {
  const bool futures = kind == TSRequestKind::TfxQueryTrade;
  CTSPluginCall call(Serves(kind) ? service : nullptr, futures ? kFuturesMask : kStockMask, "trade query");
  if (call.Plugin() == nullptr) return call.TakeFailure();
  const TSAccountList accounts = AccountList(account);
  TSResultData data;
  std::string document;
  const TSTextList certificate(7);
  const TSParamSets sets;
  const int outcome = call.Plugin()->RequestAll(futures ? kFuturesMarket : kStockMarket,
                                                futures ? kFuturesCommand : kStockCommand, &accounts, &certificate,
                                                &sets, nullptr, &document, &data);
  if (outcome != kPluginAnswered) return call.Refused(data);
  CTSResult* result =
      CTSResult::Create(0, CTSPluginCall::PlainText(data.errCode), CTSPluginCall::PlainText(data.desc));
  if (rows != nullptr) *rows = std::move(data);
  return result;
}
