#include "ext/trade/TSMixQuery.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/trade/TSPluginCall.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSTradeQuery.h"
#include "platform/core/CodePage.h"
#include "plugins/interface/ITSObj.h"
#include "platform/core/TextCompare.h"

namespace {

// The plug-in's mixed market and its data query command.
constexpr int kMixMarket = 6;
constexpr int kMixQueryCommand = 5;
// The business masks of the securities and the futures pages ("ef..." keys).
constexpr int kMixStockMask = 0x1;
constexpr int kMixFuturesMask = 0x2;
constexpr int kPluginAnswered = 1;


}  // namespace

bool CTSMixQuery::IsValidKey(const char* key) {
  if (key == nullptr || *key == '\0' || std::strlen(key) >= sizeof(HVP_MIXQUERY_INFO::key)) return false;
  for (const char* c = key; *c != '\0'; ++c) {
    if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
  }
  return true;
}

std::string CTSMixQuery::InfoOf(const std::string& document) {
  const std::size_t open = document.find("<Info>");
  const std::size_t close = document.rfind("</Info>");
  if (open == std::string::npos || close == std::string::npos || close < open) return std::string();
  return document.substr(open, close + std::strlen("</Info>") - open);
}

CTSResult* CTSMixQuery::Run(ITSObject* service, const HVP_ACCOUNT_INFO& account, const HVP_MIXQUERY_INFO& query) {
  const std::string key = RecordFieldText(query.key, sizeof(query.key));
  std::vector<std::string> values;
  const int count = query.count < 0 ? 0 : std::min(query.count, kMixQueryParams);
  for (int i = 0; i < count; ++i) values.push_back(RecordFieldText(query.params[i], sizeof(query.params[i])));
  return RunPage(service, account, key, values);
}

CTSResult* CTSMixQuery::RunPage(ITSObject* service, const HVP_ACCOUNT_INFO& account, const std::string& key,
                                const std::vector<std::string>& values) {
  const int mask = key.rfind("ef", 0) == 0 ? kMixFuturesMask : kMixStockMask;
  CTSPluginCall call(service, mask, "mixed query");
  if (call.Plugin() == nullptr) return call.TakeFailure();
  const TSAccountList accounts = CTSTradeQuery::AccountList(account);
  // The plug-in writes the values in the broker's code page.
  const TSParamSets sets = {TSTextList(values.begin(), values.end())};
  std::string document;
  TSResultData data;
  const int outcome = call.Plugin()->RequestAllDefault(kMixMarket, kMixQueryCommand, key.c_str(), &accounts, &sets,
                                                       nullptr, &document, &data);
  if (outcome != kPluginAnswered) return call.Refused(data);
  const std::string info = InfoOf(ToUtf8(document, CodePage::Big5));
  if (info.empty()) KVLogLine("HV", KVLOG_FAILURE, "HV mixed query %s: the answer holds no Info", key.c_str());
  return CTSResult::Create(0, CTSTradeQuery::AnswerText(data.errCode), CTSTradeQuery::AnswerText(data.desc),
                           TSTextResultData{info});
}
