// The deal manager's view of the trade services: their objects, states, data, business masks and markets,
// the trade settings' confirmation words, and the views' footers.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <openssl/crypto.h>

#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

// The trade-server value naming the broker's external trade program.
constexpr const char* kTradeExeValue = "TradeExe";
// The value is a comma-separated list of one-digit deal kinds, such as "6,2,4"; GetTradeBarSeq
// turns it into {6, 2, 4}.
constexpr const char* kTradeBarSeqValue = "TradeBarSeq";
// The trade-server values of the trade-bar settings, by deal kind ("TradeBarSetting6").
constexpr const char* kTradeBarSettingValue = "TradeBarSetting";
// The deal kinds a trade pane can be on.
constexpr int kLastDealKind = 6;

// The market codes of the symbols each business trades.
struct MarketOfMask {
  // HV_SERVICE_* bits; a single one of them in the service's mask is enough for the market to
  // count.
  int mask;
  const char* market;
};
// The table's order is the order in which GetSupportMarket returns the codes. Businesses sharing a
// market sit in one entry, so a service with both securities and emerging stocks gives "TW" once,
// not twice.
constexpr MarketOfMask kMarketsOfMasks[] = {
    {HV_SERVICE_SECURITIES | HV_SERVICE_EMERGING, "TW"},
    {HV_SERVICE_FUTURES | HV_SERVICE_OPTIONS | HV_SERVICE_OPTION_SPREADS, "TF"},
    {HV_SERVICE_OVERSEAS, "HK"},
};

// The business a symbol type needs.
struct MaskOfSymbolType {
  int symbolType;
  int mask;
};
// A type with two bits accepts either one: a service with option spreads but no plain futures
// still takes futures symbols. The lookup stops at the first entry of a type, so further bits
// belong in the existing entry and not in a second one.
constexpr MaskOfSymbolType kMasksOfSymbolTypes[] = {
    {kDealSymbolTypeStock, HV_SERVICE_SECURITIES},
    {kDealSymbolTypeFutures, HV_SERVICE_FUTURES | HV_SERVICE_OPTION_SPREADS},
    {kDealSymbolTypeOption, HV_SERVICE_OPTIONS | HV_SERVICE_OPTION_SPREADS},
    {kDealSymbolTypeEmerging, HV_SERVICE_EMERGING},
    {kDealSymbolTypeHongKong, HV_SERVICE_OVERSEAS},
};

// The configuration value naming a footer's address, by footer id.
constexpr const char* kFooterValue = "Footer%d";
constexpr int kFooterHeight = 24;

// Borrows the object and releases only the config it obtained, so the caller still has to release
// the object. Without an object, a config or a name text the result is empty. The length is
// bounded by the array, since the text may fill it without a terminator.
std::string NameOf(ITSObject* object) {
  ITSConfig* config = nullptr;
  if (object == nullptr || !object->GetConfig(&config)) return std::string();
  HVP_CONFIGTEXT text{};
  text.kind = HVP_CONFIG_TEXT_NAME;
  std::string name;
  if (config->GetText(&text)) name.assign(text.text, strnlen(text.text, sizeof(text.text)));
  config->Release();
  return name;
}

}  // namespace

// The result indexes the confirm array, so several deal types share one confirmation word: futures
// and futures combinations both read confirm[kConfirmFutures]. A type without a group gives -1,
// which callers must test before indexing.
int CTradePriceSetting::ConfirmGroupOf(int dealType) {
  switch (dealType) {
    case kDealTypeStock:
    case kDealTypeEmerging: return kConfirmStock;
    case kDealTypeFutures:
    case kDealTypeFuturesCombo: return kConfirmFutures;
    case kDealTypeOption:
    case 3: return kConfirmOptions;
    case kDealTypeHongKong: return kConfirmHongKong;
    default: return -1;
  }
}

// The group test has to come first, as it keeps -1 from being used as an index. An unknown deal
// type therefore still asks for confirmation, and one bit of kConfirmSkipBits is enough to skip
// it.
bool CTradePriceSetting::SkipsConfirmation(int dealType) const {
  const int group = ConfirmGroupOf(dealType);
  return group >= 0 && (confirm[group] & kConfirmSkipBits) != 0;
}

// std::all_of is true for an empty range, so without the first test a batch with no deal types
// would count as one that skips confirmation. A single type that still needs confirming makes the
// whole batch need it.
bool CTradePriceSetting::SkipsConfirmationOfAll(const std::vector<int>& dealTypes) const {
  return !dealTypes.empty() &&
         std::all_of(dealTypes.begin(), dealTypes.end(), [this](int dealType) { return SkipsConfirmation(dealType); });
}

// Gives -1 for "no preset", both when the preset flag is off and when it is on but neither option
// bit is set. With both option bits set, auto wins because it is tested first.
int CTradePriceSetting::PresetOpenClose() const {
  if ((openCloseFlags & kOpenClosePresetOn) == 0) return -1;
  if ((openCloseOption & kOpenCloseOptionAuto) != 0) return kOrderOpenCloseAuto;
  if ((openCloseOption & kOpenCloseOptionOther) != 0) return kOrderOpenClosePresetOther;
  return -1;
}

// Looking the service up also rebuilds its entry in m_services, so the account list is fresh when
// this returns TRUE. An announced change just sets the query data to 0; other flags drop the kept
// data and set 1 if the service is connected.
BOOL CDealMgr::UpdateAccount(const std::string& tsid, int flag) {
  if (GetTradeService(tsid) == nullptr) {
    KVLogLine("Trade", KVLOG_FAILURE, "UpdateAccount: no trade service %s", tsid.c_str());
    return FALSE;
  }
  if (flag == kUpdateAccountAnnounced) {
    m_tradeCenter.SetQueryData(0);
    return TRUE;
  }
  // The orders and fills kept were those of the accounts before the change.
  m_tradeCenter.ClearQueryData();
  // Read after the clearing, so a service that is not logged in ends with the old data gone and no
  // query data set.
  const int state = TradeConnState(tsid);
  if (state == kTradeStateLoggedIn || state == kTradeStateOnline) m_tradeCenter.SetQueryData(1);
  return TRUE;
}

// An empty id stands for the active service of the deal manager. The caller owns the returned
// object and must call Release on it; nullptr means there is no id to use or no such service.
ITSObject* CDealMgr::GetTSObject(const std::string& tsid) {
  std::string id = tsid;
  if (id.empty() && DealMgr() != nullptr) id = DealMgr()->GetActServiceTSID();
  ITSObject* object = nullptr;
  if (id.empty() || !HVPGetTSObject(id.c_str(), &object, nullptr)) return nullptr;
  return object;
}

// A missing service and a state that cannot be read both report logged out, so callers need no
// separate error case.
int CDealMgr::TradeConnState(const std::string& tsid) {
  ITSObject* object = GetTSObject(tsid);
  if (object == nullptr) return kTradeStateLoggedOut;
  int state = kTradeStateLoggedOut;
  if (!object->GetState(&state)) state = kTradeStateLoggedOut;
  object->Release();
  return state;
}

// Rebuilds the entry from the live object on each call and returns a pointer into m_services. Copy
// what must last: a later call for the same id refills the accounts in place, or erases the entry
// when the service is gone. Unlike GetTSObject, an empty id is not replaced by the active service
// here.
const TradeServiceData* CDealMgr::GetTradeService(const std::string& tsid) {
  ITSObject* object = tsid.empty() ? nullptr : GetTSObject(tsid);
  if (object == nullptr) {
    m_services.erase(tsid);
    return nullptr;
  }
  TradeServiceData& service = m_services[tsid];
  service.tsid = tsid;
  service.name = NameOf(object);
  service.serviceMask = GetSupportMask(tsid);
  // The entry may be left from an earlier call; without this the accounts would be appended a
  // second time.
  service.accounts.clear();
  const int count = object->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    AccInfo account{};
    if (!object->GetAccount(i, &account)) continue;
    // The views never need an account's password: the proxy adds it to the requests itself.
    OPENSSL_cleanse(account.password, sizeof(account.password));
    service.accounts.push_back(account);
  }
  object->Release();
  return &service;
}

// The first stock account of the active service decides, even if later ones differ. 0 is also the
// answer without a service or a stock account.
int CDealMgr::GetCreditType() {
  const TradeServiceData* service = GetTradeService(m_actTSID);
  if (service == nullptr) return 0;
  for (const AccInfo& account : service->accounts) {
    if (account.kind == kAccountKindStock) return account.credit;
  }
  return 0;
}

int CDealMgr::GetSupportMask(const std::string& tsid) {
  int mask = 0;
  if (!HVGetTSServiceType(tsid.c_str(), &mask)) return 0;
  return mask;
}

// Derived from the kinds of the accounts held, not from the service's business mask as in
// GetSupportMask. One futures account sets both the futures and the options bit; unknown kinds add
// nothing.
int CDealMgr::GetAccountSupportTrade(const std::string& tsid) {
  const TradeServiceData* service = GetTradeService(tsid);
  if (service == nullptr) return 0;
  int mask = 0;
  for (const AccInfo& account : service->accounts) {
    switch (account.kind) {
      case kAccountKindStock: mask |= kAccountTradesSecurities; break;
      case kAccountKindFutures: mask |= kAccountTradesFutures | kAccountTradesOptions; break;
      case kAccountKindOverseas: mask |= kAccountTradesHongKong; break;
      default: break;
    }
  }
  return mask;
}

// For example, a mask with the securities and overseas bits gives {"TW", "HK"}. An unreadable mask
// is 0 and gives an empty list.
std::vector<std::string> CDealMgr::GetSupportMarket(const std::string& tsid) {
  const int mask = GetSupportMask(tsid);
  std::vector<std::string> markets;
  for (const MarketOfMask& entry : kMarketsOfMasks) {
    if ((mask & entry.mask) != 0) markets.emplace_back(entry.market);
  }
  return markets;
}

BOOL CDealMgr::IsSupportedTradeSymbolType(const std::string& tsid, int symbolType) {
  const int mask = GetSupportMask(tsid);
  for (const MaskOfSymbolType& entry : kMasksOfSymbolTypes) {
    if (entry.symbolType == symbolType) return (mask & entry.mask) != 0 ? TRUE : FALSE;
  }
  return FALSE;
}

// Both outputs may be null and are cleared up front, so a failed call leaves no old text in them.
// Id 0 means no footer; id 3 reads the value "Footer3", and an empty value counts as not found.
BOOL CDealMgr::GetFooter(const std::string& tsid, int footerId, std::string* address, std::string* html) const {
  if (address != nullptr) address->clear();
  if (html != nullptr) html->clear();
  if (footerId == 0) return FALSE;
  ITSObject* object = GetTSObject(tsid);
  ITSConfig* config = nullptr;
  if (object == nullptr || !object->GetConfig(&config)) {
    if (object != nullptr) object->Release();
    return FALSE;
  }
  std::string value;
  const BOOL found = config->GetValue(StrFormat(kFooterValue, footerId).c_str(), &value) && !value.empty();
  config->Release();
  object->Release();
  if (found && address != nullptr) *address = value;
  return found;
}

// Depends on the id alone; whether the service has an address for that footer is GetFooter's
// answer.
int CDealMgr::GetFooterHeight(int footerId) const { return footerId == 0 ? 0 : kFooterHeight; }

std::string CDealMgr::GetTradeExe(const std::string& tsid) const { return GetConfigValue(tsid, kTradeExeValue); }

// One bad item rejects the whole list: "1,7" and "1,12" both give FALSE. The kinds are gathered in
// a local vector, so out stays empty on failure. Order and duplicates are kept as written.
BOOL CDealMgr::GetTradeBarSeq(const std::string& tsid, std::vector<int>* out) const {
  if (out == nullptr) return FALSE;
  out->clear();
  const std::string text = GetConfigValue(tsid, kTradeBarSeqValue);
  std::vector<int> kinds;
  size_t start = 0;
  // The comparison is <= so that a trailing comma yields one more, empty item: for "1," start
  // becomes 2, equal to the size, and the item is rejected below.
  while (start <= text.size() && !text.empty()) {
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string item = TrimWhitespace(text.substr(start, end - start));
    if (item.size() != 1 || item[0] < '0' || item[0] > '0' + kLastDealKind) {
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CDealMgr::GetTradeBarSeq() %s: \"%s\" is no deal kind", tsid.c_str(),
                item.c_str());
      return FALSE;
    }
    kinds.push_back(item[0] - '0');
    start = end + 1;
  }
  if (kinds.empty()) return FALSE;
  *out = std::move(kinds);
  return TRUE;
}

// An empty id reads the active service. A missing service, config or value all come back as an
// empty string, so callers cannot tell them apart.
std::string CDealMgr::GetConfigValue(const std::string& tsid, const char* name) const {
  ITSObject* object = GetTSObject(tsid.empty() ? m_actTSID : tsid);
  if (object == nullptr) return std::string();
  std::string value;
  ITSConfig* config = nullptr;
  if (object->GetConfig(&config) && config != nullptr) {
    if (!config->GetValue(name, &value)) value.clear();
    config->Release();
  }
  object->Release();
  return value;
}

// The caller owns the returned config and must release it. The object is released here, before the
// config is used.
ITSConfig* CDealMgr::GetConfigObject(const std::string& tsid) {
  ITSObject* object = GetTSObject(tsid);
  if (object == nullptr) return nullptr;
  ITSConfig* config = nullptr;
  if (!object->GetConfig(&config)) config = nullptr;
  object->Release();
  return config;
}

// The output is reset to the defaults first and replaced only when the full list parses, so a bad
// setting cannot leave a mix of old and new values.
BOOL CDealMgr::GetTradeBarSetting(const std::string& tsid, int dealKind, TradeBarSetting* out) const {
  if (out == nullptr) return FALSE;
  *out = TradeBarSetting();
  const std::string text = GetConfigValue(tsid, StrFormat("%s%d", kTradeBarSettingValue, dealKind).c_str());
  if (text.empty()) return FALSE;
  TradeBarSetting read;
  size_t start = 0;
  for (int i = 0; i < TradeBarSetting::kValueCount; ++i) {
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string item = TrimWhitespace(text.substr(start, end - start));
    char* stop = nullptr;
    errno = 0;
    const long value = std::strtol(item.c_str(), &stop, 10);
    const bool last = i == TradeBarSetting::kValueCount - 1;
    // The last clause ties the count to the commas: the final item must end at the end of the text
    // and the earlier ones must not. So one number too few or too many fails, and start stays
    // within the text.
    if (item.empty() || errno != 0 || *stop != '\0' || value < INT_MIN || value > INT_MAX || (last != (end == text.size()))) {
      KVLogLine("Trade", KVLOG_FAILURE, "CDealMgr the trade-bar setting %d of %s is no five numbers: %s",
                dealKind, tsid.c_str(), text.c_str());
      return FALSE;
    }
    read.values[i] = static_cast<int>(value);
    start = end + 1;
  }
  *out = read;
  return TRUE;
}

// Deal types other than futures and options, stock for example, leave the list empty and return
// FALSE.
BOOL CDealMgr::GetOffSetAry(int dealType, std::vector<int>* out) {
  if (out == nullptr) return FALSE;
  out->clear();
  // The exchange takes day trades of futures (and their combinations), not of options.
  if (dealType == kDealTypeFutures || dealType == kDealTypeFuturesCombo)
    *out = {kOrderOpenCloseNew, kOrderOpenCloseClose, kOrderOpenCloseAuto, kOrderOpenClosePresetOther};
  else if (dealType == kDealTypeOption || dealType == kDealTypeOptionPair)
    *out = {kOrderOpenCloseNew, kOrderOpenCloseClose, kOrderOpenCloseAuto};
  return out->empty() ? FALSE : TRUE;
}

// The whole trimmed text must be one decimal number: "12" gives 12, while "12x", an empty text or
// a value beyond int gives 0. A stored 0 thus looks the same as no setting.
int CDealMgr::GetCreditSetting(ITSConfig* config) {
  std::string text;
  if (config == nullptr || !config->GetValue(kCreditSettingValue, &text)) return 0;
  text = TrimWhitespace(text);
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0' || value < INT_MIN || value > INT_MAX) return 0;
  return static_cast<int>(value);
}

// Searches the list of trade services by id without opening an object. Both fields are read with a
// bounded length because the arrays need not be terminated.
std::string CDealMgr::GetBrokerName(const std::string& tsid) const {
  const std::string id = tsid.empty() ? m_actTSID : tsid;
  const int count = HVPGetTSCount();
  for (int i = 0; i < count; ++i) {
    HVP_TSINFO info{};
    if (HVPGetTSInfo(i, &info) && id == std::string(info.tsid, strnlen(info.tsid, sizeof(info.tsid)))) {
      return std::string(info.name, strnlen(info.name, sizeof(info.name)));
    }
  }
  return std::string();
}

// TRUE says that both outputs were given; whether the service has a key is told by flag, 1 for a
// non-empty key and 0 otherwise.
BOOL CDealMgr::GetMsgSpecialRefSetting(const std::string& tsid, std::string* key, int* flag) {
  if (key == nullptr || flag == nullptr) return FALSE;
  HVGetTSValue(tsid.c_str(), HVP_CONFIG_MSG_SPECIAL_REF, key);
  *flag = key->empty() ? 0 : 1;
  return TRUE;
}
