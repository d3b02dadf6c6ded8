#include "ext/trade/ActReportConfig.h"

#include <cstdlib>
#include <memory>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

constexpr const char* kConfigLog = "Deal";
constexpr const char* kEntriesValue = "ReportEntries";
constexpr const char* kInfoValue = "ReportInfo%d";
constexpr const char* kPairsValue = "ReportValues%d";
constexpr const char* kMarketsValue = "Markets";
constexpr const char* kCurrenciesValue = "Currencies";
constexpr const char* kSourcesValue = "Sources%d";
constexpr const char* kExtraNames[] = {"LoginDB", "LoginConfirm", "TradeBar", "QueryOrder", "MatchOrder", "Logout"};
// The integer fields an entry keeps, in the order its value lists them.
constexpr int kInfoFields[] = {0, 1, 3, 5};
// The entries are 16-bit ids; the source lists are 1 and 2.
constexpr int kEntryIds = 0x10000;
constexpr int kSourceLists[] = {1, 2};

// "code=value" items separated by the separator; an item without '=' or without a code is left out.
std::vector<std::pair<std::string, std::string>> Items(const std::string& text, char separator) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& item : SplitSkipEmpty(text, separator)) {
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    out.emplace_back(TrimWhitespace(item.substr(0, eq)), TrimWhitespace(item.substr(eq + 1)));
  }
  return out;
}

int Number(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 0)); }

// The configuration values of a service, read through its trade-service object.
class CValueReader {
 public:
  explicit CValueReader(const std::string& tsid) {
    if (HVPGetTSObject(tsid.c_str(), &object_, nullptr) && object_ != nullptr) object_->GetConfig(&config_);
  }
  ~CValueReader() {
    if (config_ != nullptr) config_->Release();
    if (object_ != nullptr) object_->Release();
  }
  CValueReader(const CValueReader&) = delete;
  CValueReader& operator=(const CValueReader&) = delete;
  bool Known() const { return config_ != nullptr; }
  std::string Get(const std::string& name) const {
    std::string value;
    if (config_ == nullptr || !config_->GetValue(name.c_str(), &value)) value.clear();
    return value;
  }

 private:
  ITSObject* object_ = nullptr;
  ITSConfig* config_ = nullptr;
};

}  // namespace

BOOL CActReportConfig::Load(const std::string& tsid) {
  *this = CActReportConfig();
  for (const auto& [code, name] : kDealCurrencyNames) currencies_[code] = name;
  for (int list : kSourceLists) {
    for (const auto& [code, name] : kDealSourceNames) sources_[list][code[0]] = name;
  }
  CValueReader values(tsid);
  if (!values.Known()) {
    KVLogLine(kConfigLog, KVLOG_FAILURE, "report configuration: no trade service %s", tsid.c_str());
    return FALSE;
  }
  // The entry list names the entries the service gives (the configuration looks values up by name only).
  for (const std::string& id : SplitSkipEmpty(values.Get(kEntriesValue), ',')) {
    const int entry = Number(TrimWhitespace(id));
    if (entry < 0 || entry >= kEntryIds) continue;
    const std::string ints = values.Get(StrFormat(kInfoValue, entry));
    if (!ints.empty()) {
      for (const std::string& field : SplitAll(ints, ',')) infoInts_[entry].push_back(Number(TrimWhitespace(field)));
    }
    const std::string pairs = values.Get(StrFormat(kPairsValue, entry));
    for (const auto& [key, value] : Items(pairs, ',')) infoValues_[entry].emplace_back(Number(key), Number(value));
  }
  for (const auto& [code, spec] : Items(values.Get(kMarketsValue), ';')) {
    const std::vector<std::string> parts = SplitAll(spec, '|');
    Market market;
    market.name = parts.empty() ? std::string() : TrimWhitespace(parts[0]);
    if (parts.size() > 1) market.orderTypeClass = Number(TrimWhitespace(parts[1]));
    if (parts.size() > 2) market.flags = Number(TrimWhitespace(parts[2]));
    markets_[code] = market;
  }
  for (const auto& [code, name] : Items(values.Get(kCurrenciesValue), ';')) currencies_[code] = name;
  for (int list : kSourceLists) {
    const auto named = Items(values.Get(StrFormat(kSourcesValue, list)), ';');
    if (!named.empty()) sources_[list].clear();
    for (const auto& [code, name] : named) sources_[list][code[0]] = name;
  }
  for (int kind = 0; kind < kExtraKinds; ++kind) extra_[kind] = values.Get(kExtraNames[kind]);
  return TRUE;
}

int CActReportConfig::GetActReportInfoInt(int entryId, int field) const {
  auto found = infoInts_.find(entryId);
  if (found == infoInts_.end()) return -1;
  for (std::size_t i = 0; i < std::size(kInfoFields); ++i) {
    if (kInfoFields[i] == field) return i < found->second.size() ? found->second[i] : -1;
  }
  return -1;
}

int CActReportConfig::GetActReportInfoValue(int entryId, int key) const {
  auto found = infoValues_.find(entryId);
  if (found == infoValues_.end()) return 0;
  for (const auto& [k, value] : found->second) {
    if (k == key) return value;
  }
  return 0;
}

BOOL CActReportConfig::SetOrderMarketInfo(COrder* order, BOOL hk) const {
  if (order == nullptr) return FALSE;
  std::string code = order->marketInfo;
  if (code.empty()) {
    const std::size_t dot = order->symbolId.rfind('.');
    if (dot != std::string::npos) code = order->symbolId.substr(dot + 1);
  }
  auto found = markets_.find(code);
  if (found == markets_.end()) return TRUE;
  order->marketName = found->second.name;
  order->orderTypeClass = found->second.orderTypeClass;
  order->marketFlags = found->second.flags;
  order->marketInfo = code;
  order->overseasFlag = hk ? 0 : 1;
  return TRUE;
}

BOOL CActReportConfig::SetOrderCurrencyName(COrder* order) const {
  if (order == nullptr) return FALSE;
  auto found = currencies_.find(order->currency);
  if (found == currencies_.end()) return FALSE;
  order->currencyName = found->second;
  return TRUE;
}

void CActReportConfig::GetExtraConfig(int kind, std::string* out) const {
  if (out == nullptr) return;
  out->clear();
  if (kind >= 0 && kind < kExtraKinds) *out = extra_[kind];
}

BOOL CActReportConfig::GetSourceName(int listId, char code, std::string* out) const {
  auto list = sources_.find(listId);
  if (list == sources_.end()) return FALSE;
  auto found = list->second.find(code);
  if (found == list->second.end()) return FALSE;
  if (out != nullptr) *out = found->second;
  return TRUE;
}

CActReportConfig* GetActReportConfig(const std::string& tsid) {
  if (tsid.empty()) return nullptr;
  // One object per service for the run: the views keep the pointer.
  static std::map<std::string, std::unique_ptr<CActReportConfig>> configs;
  std::unique_ptr<CActReportConfig>& config = configs[tsid];
  if (!config) config = std::make_unique<CActReportConfig>();
  return config->Load(tsid) ? config.get() : nullptr;
}
