#include "ext/trade/TSPluginCall.h"

#include <cstdlib>
#include <ctime>
#include <map>

#include <pugixml.hpp>

#include "ext/base/KVLog.h"
#include "ext/trade/IHVLotSize.h"
#include "ext/trade/ProxyLastError.h"
#include "ext/trade/TSWebChannel.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/core/XmlEscape.h"
#include "plugins/interface/ITSObj.h"
#include "plugins/interface/TSInterfaceConstants.h"

namespace {

constexpr const char* kPluginCallLog = "TS";
// The plug-in answers 1 when it started (and when a request was answered).
constexpr int kPluginDone = 1;

std::mutex& PluginMutex() {
  static std::mutex mutex;
  return mutex;
}

// What each plug-in object was last started with, and on which day: a call starts the plug-in again only when
// its server, its certificate file or the day changed (the plug-in names its logs by the day it starts), not
// for every request (which read its secrets and opened its logs each time). Guarded by the plug-in mutex.
struct StartedFor {
  int day = 0;
  std::string baseUrl;
  std::string caFile;
};

std::map<ITSObj*, StartedFor>& StartedWith() {
  static std::map<ITSObj*, StartedFor> started;
  return started;
}

// The local day as a number (yyyymmdd).
int PluginStartDay() {
  const std::time_t now = CTime::GetCurrentTime().GetTime();
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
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

CTSResult* NotSupported(int errorType) {
  return CTSPluginCall::Failure(HVP_RESULT_NOT_SUPPORTED, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED),
                                HVP_TEXT_NOT_SUPPORTED, errorType);
}

}  // namespace

CTSResult* CTSPluginCall::Failure(int code, const std::string& codeText, const std::string& description,
                                  int errorType) {
  HVRecordLastError(errorType, codeText, description);
  return CTSResult::Create(code, codeText, description);
}

std::string CTSPluginCall::PlainText(const std::string& escaped) {
  // Most texts (a code, a message) hold no entity, markup, carriage return or NUL and are not blanks alone,
  // which is all the reading below would change: those stand as they are, without a document built for each
  // answer.
  static constexpr char kChanged[] = {'&', '<', '\r', '\0'};
  const bool blanksOnly = !escaped.empty() && escaped.find_first_not_of(" \t\n") == std::string::npos;
  if (!blanksOnly && escaped.find_first_of(kChanged, 0, sizeof(kChanged)) == std::string::npos) return escaped;
  pugi::xml_document doc;
  const std::string wrapped = "<t>" + escaped + "</t>";
  if (!doc.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default, pugi::encoding_utf8)) return escaped;
  return doc.child("t").text().as_string();
}

std::string CTSPluginCall::InitText(const std::string& baseUrl, const std::string& caFile) {
  // The certificate file is always named, empty for none: the plug-in keeps what it was last started with.
  // The server's pages serve every market: the Hong Kong pages lie where the others do.
  const std::string base = EscapeXmlText(baseUrl);
  return "<TSInitData><StockServer>" + base + "</StockServer><HKStockServer>" + base + "</HKStockServer><CAFile>" +
         EscapeXmlText(caFile) + "</CAFile></TSInitData>";
}

CTSPluginCall::CTSPluginCall(ITSObject* service, int mask, const char* what) : what_(what) {
  HVP_SERVERINFO info{};
  std::string caFile;
  ITSConfig* config = nullptr;
  std::string module;
  if (service != nullptr && service->GetConfig(&config)) {
    config->GetValue(HVP_CONFIG_PLUGIN, &module);
    config->Release();
  }
  if (module.empty() || !CTSWebChannel::ReadEndpoint(service, &info, &caFile)) {
    KVLogLine(kPluginCallLog, KVLOG_FAILURE, "HV %s: the service names no trade-service plug-in", what);
    failure_ = NotSupported(HV_ERROR_SERVICE);
    return;
  }
  std::string reason;
  base_ = CTSWebChannel::DeskAddress(info, "", &reason);
  if (base_.empty()) {
    KVLogLine(kPluginCallLog, KVLOG_FAILURE, "HV %s: %s", what, reason.c_str());
    failure_ = Failure(HVP_RESULT_UNREACHABLE, StrFormat("%d", HVP_RESULT_UNREACHABLE), reason, HV_ERROR_NETWORK);
    return;
  }
  ITSObj* plugin = nullptr;
  if (!HVPGetTSPlugin(module.c_str(), &plugin)) {
    failure_ = NotSupported(HV_ERROR_MODULE);
    return;
  }
  lock_ = std::unique_lock<std::mutex>(PluginMutex());
  const int day = PluginStartDay();
  auto known = StartedWith().find(plugin);
  if (known == StartedWith().end() || known->second.day != day || known->second.baseUrl != base_ ||
      known->second.caFile != caFile) {
    StartedWith().erase(plugin);
    if (plugin->Init(InitText(base_, caFile).c_str()) != kPluginDone) {
      KVLogLine(kPluginCallLog, KVLOG_FAILURE, "HV %s: the plug-in %s cannot start", what, module.c_str());
      failure_ = NotSupported(HV_ERROR_MODULE);
      lock_.unlock();
      return;
    }
    StartedWith()[plugin] = StartedFor{day, base_, caFile};
  }
  plugin->SetServiceMask(mask);
  static CLotSizeBridge lotSizes;
  plugin->SetLotSizeCallback(HVGetIHVLotSize() != nullptr ? &lotSizes : nullptr);
  plugin_ = plugin;
}

CTSPluginCall::~CTSPluginCall() {
  if (failure_ != nullptr) failure_->Release();
}

CTSResult* CTSPluginCall::TakeFailure() {
  CTSResult* failure = failure_;
  failure_ = nullptr;
  return failure;
}

CTSResult* CTSPluginCall::Refused(const TSResultData& data) const {
  int code = std::atoi(data.code.c_str());
  if (code == 0) code = HVP_RESULT_BAD_ANSWER;
  const std::string errCode = PlainText(data.errCode.empty() ? data.code : data.errCode);
  const std::string description = PlainText(data.desc);
  KVLogLine(kPluginCallLog, KVLOG_FAILURE, "HV %s %s failed: code %d %s %s", what_.c_str(), base_.c_str(), code,
            errCode.c_str(), description.c_str());
  return Failure(code, errCode, description, HV_ERROR_SERVER);
}
