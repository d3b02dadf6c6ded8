#include "ext/trade/TSTradeQuery.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include <pugixml.hpp>

#include "ext/base/KVLog.h"
#include "ext/trade/IHVLotSize.h"
#include "ext/trade/ProxyLastError.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSWebChannel.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"
#include "plugins/tradeservice/ITSObj.h"
#include "plugins/tradeservice/TSConstants.h"

namespace {

constexpr const char* kQueryLog = "TS";
// The plug-in answers 1 when the query was answered.
constexpr int kPluginAnswered = 1;

// The plug-in object is one per module and holds the server it was started with: one query at a time.
std::mutex& PluginMutex() {
  static std::mutex mutex;
  return mutex;
}

// The plug-in asks the trade library's lot sizes through this.
class CLotSizeBridge final : public ITSLotSizeCallback {
 public:
  int GetLotSize(const char* symbol, void*) override {
    IHVLotSize* lotSize = HVGetIHVLotSize();
    const int units = lotSize != nullptr && symbol != nullptr ? lotSize->GetLotSize(symbol) : 0;
    // A symbol the library does not know keeps the plug-in's own lot.
    return units > 0 ? units : ts::kDefaultLotSize;
  }
};

CTSResult* QueryFailure(int code, const std::string& codeText, const std::string& description, int errorType) {
  HVRecordLastError(errorType, codeText, description);
  return CTSResult::Create(code, codeText, description);
}

// The plug-in hands its texts over as they stand in its result document (entities and all).
std::string PlainText(const std::string& escaped) {
  pugi::xml_document doc;
  const std::string wrapped = "<t>" + escaped + "</t>";
  if (!doc.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default, pugi::encoding_utf8)) return escaped;
  return doc.child("t").text().as_string();
}

std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// The plug-in's account record: id, branch, key, second text, character code and flag in its places.
TSAccountList AccountList(const HVP_ACCOUNT_INFO& account) {
  const std::string code = account.cid != '\0' ? std::string(1, account.cid) : std::string();
  return {{"", FieldText(account.tradeId, sizeof(account.tradeId)), "", "",
           FieldText(account.tradeKey, sizeof(account.tradeKey)), "", code, ""}};
}

}  // namespace

bool CTSTradeQuery::Serves(TSRequestKind kind) {
  return kind == TSRequestKind::QueryTrade || kind == TSRequestKind::TfxQueryTrade;
}

std::string CTSTradeQuery::InitText(const std::string& baseUrl, const std::string& caFile) {
  // The certificate file is always named, empty for none: the plug-in keeps what it was last started with.
  // The server's pages serve every market: the Hong Kong pages lie where the others do.
  const std::string base = EscapeXmlText(baseUrl);
  return "<TSInitData><StockServer>" + base + "</StockServer><HKStockServer>" + base + "</HKStockServer><CAFile>" +
         EscapeXmlText(caFile) + "</CAFile></TSInitData>";
}

CTSResult* CTSTradeQuery::Run(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                              TSResultData* rows) {
  if (!Serves(kind)) {
    return QueryFailure(HVP_RESULT_NOT_SUPPORTED, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED), HVP_TEXT_NOT_SUPPORTED,
                        HV_ERROR_SERVICE);
  }
  const bool futures = kind == TSRequestKind::TfxQueryTrade;
  const PluginQuery query = futures ? PluginQuery{kFuturesMarket, kFuturesCommand, kFuturesMask}
                                    : PluginQuery{kStockMarket, kStockCommand, kStockMask};
  TSResultData data;
  if (CTSResult* failed = Ask(query, service, account, "trade query", &data)) return failed;
  CTSResult* result = CTSResult::Create(0, AnswerText(data.errCode), AnswerText(data.desc));
  if (rows != nullptr) *rows = std::move(data);
  return result;
}

std::string CTSTradeQuery::AnswerText(const std::string& escaped) { return PlainText(escaped); }

CTSResult* CTSTradeQuery::Ask(const PluginQuery& query, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                              const char* logName, TSResultData* data) {
  HVP_SERVERINFO info{};
  std::string caFile;
  ITSConfig* config = nullptr;
  std::string module;
  if (service != nullptr && service->GetConfig(&config)) {
    config->GetValue(HVP_CONFIG_PLUGIN, &module);
    config->Release();
  }
  if (module.empty() || !CTSWebChannel::ReadEndpoint(service, &info, &caFile)) {
    KVLogLine(kQueryLog, KVLOG_FAILURE, "HV %s: the service names no trade-service plug-in", logName);
    return QueryFailure(HVP_RESULT_NOT_SUPPORTED, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED), HVP_TEXT_NOT_SUPPORTED,
                        HV_ERROR_SERVICE);
  }
  std::string reason;
  const std::string base = CTSWebChannel::DeskAddress(info, "", &reason);
  if (base.empty()) {
    KVLogLine(kQueryLog, KVLOG_FAILURE, "HV %s: %s", logName, reason.c_str());
    return QueryFailure(HVP_RESULT_UNREACHABLE, StrFormat("%d", HVP_RESULT_UNREACHABLE), reason, HV_ERROR_NETWORK);
  }
  ITSObj* plugin = nullptr;
  if (!HVPGetTSPlugin(module.c_str(), &plugin)) {
    return QueryFailure(HVP_RESULT_NOT_SUPPORTED, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED), HVP_TEXT_NOT_SUPPORTED,
                        HV_ERROR_MODULE);
  }
  const TSAccountList accounts = AccountList(account);
  std::string document;
  int outcome = 0;
  {
    std::lock_guard<std::mutex> lock(PluginMutex());
    if (plugin->Init(InitText(base, caFile).c_str()) != kPluginAnswered) {
      KVLogLine(kQueryLog, KVLOG_FAILURE, "HV %s: the plug-in %s cannot start", logName, module.c_str());
      return QueryFailure(HVP_RESULT_NOT_SUPPORTED, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED),
                          HVP_TEXT_NOT_SUPPORTED, HV_ERROR_MODULE);
    }
    plugin->SetServiceMask(query.mask);
    static CLotSizeBridge lotSizes;
    plugin->SetLotSizeCallback(HVGetIHVLotSize() != nullptr ? &lotSizes : nullptr);
    const TSTextList certificate(7);
    const TSParamSets sets;
    outcome = plugin->RequestAll(query.market, query.command, &accounts, &certificate, &sets, nullptr, &document,
                                 data);
  }
  if (outcome != kPluginAnswered) {
    int code = std::atoi(data->code.c_str());
    if (code == 0) code = HVP_RESULT_BAD_ANSWER;
    const std::string errCode = PlainText(data->errCode.empty() ? data->code : data->errCode);
    const std::string description = PlainText(data->desc);
    KVLogLine(kQueryLog, KVLOG_FAILURE, "HV %s %s failed: code %d %s %s", logName, base.c_str(), code,
              errCode.c_str(), description.c_str());
    return QueryFailure(code, errCode, description, HV_ERROR_SERVER);
  }
  return nullptr;
}
