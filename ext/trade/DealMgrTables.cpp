// The tables a trade service publishes for presenting its orders, read from named values of its entry in the
// trade-server list (System/TradeServers.xml). Lists are items separated by ';', the fields of an item by '|':
//   ActReport1 .. ActReport4  a report market's status codes: "code|flags|show|text|link template"
//   Markets                   "code|name|second text|class kind|market class|market value|order type|order kind"
//   Currencies, Exchanges     "code=name" (the currencies over the library's own names)
//   ViewSettings              "view id|field 0|field 1|field 2|field 3|field 4|field 5"
//   Sources1, Sources2        "code=name", one-character codes (over the library's own names)
//   Actions                   "code=text"
//   PwdSetting                "first,second"
//   DefaultSetting            "position=value", the default settings' values by position (the others 0)
//   LoginDB, LoginConfirm, TradeBar, QueryOrder, MatchOrder, Logout   the extra settings, as they stand
// Numbers are decimal, or hexadecimal after "0x"; an item without its code is left out.
#include <cstdlib>
#include <stdexcept>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

constexpr const char* kTablesLog = "Deal";
constexpr const char* kReportMarketValue = "ActReport%d";
constexpr int kReportMarkets[] = {1, 2, 3, 4};
constexpr const char* kMarketsValue = "Markets";
constexpr const char* kCurrenciesValue = "Currencies";
constexpr const char* kExchangesValue = "Exchanges";
constexpr const char* kViewSettingsValue = "ViewSettings";
constexpr const char* kSourcesValue = "Sources%d";
constexpr int kSourceLists[] = {1, 2};
constexpr const char* kActionsValue = "Actions";
constexpr const char* kPwdSettingValue = "PwdSetting";
constexpr const char* kDefaultSettingValue = "DefaultSetting";

CDealMgr::ActReportTable g_failingTable = CDealMgr::ActReportTable::None;

void FailWhenAsked(CDealMgr::ActReportTable table, const char* name) {
  if (g_failingTable == table) throw std::runtime_error(std::string("the test fails the table ") + name);
}

int Number(const std::string& text) { return static_cast<int>(std::strtol(TrimWhitespace(text).c_str(), nullptr, 0)); }

// The '|' fields of the ';' items of a list; an item whose first field is empty is left out.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& item : SplitSkipEmpty(text, ';')) {
    std::vector<std::string> fields = SplitAll(item, '|');
    for (std::string& field : fields) field = TrimWhitespace(field);
    if (fields.empty() || fields[0].empty()) continue;
    rows.push_back(std::move(fields));
  }
  return rows;
}

std::string Field(const std::vector<std::string>& row, std::size_t i) { return i < row.size() ? row[i] : std::string(); }

// "code=value" items separated by ';'; an item without '=' or without a code is left out.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& item : SplitSkipEmpty(text, ';')) {
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos) continue;
    std::string code = TrimWhitespace(item.substr(0, eq));
    if (code.empty()) continue;
    out.emplace_back(std::move(code), TrimWhitespace(item.substr(eq + 1)));
  }
  return out;
}

// The named values of a service's entry, read through its trade-service object.
class CEntryValues {
 public:
  explicit CEntryValues(const std::string& tsid) {
    if (!tsid.empty() && HVPGetTSObject(tsid.c_str(), &object_, nullptr) && object_ != nullptr)
      object_->GetConfig(&config_);
    if (config_ == nullptr && !tsid.empty())
      KVLogLine(kTablesLog, KVLOG_INFO, "report tables: no trade service %s", tsid.c_str());
  }
  ~CEntryValues() {
    if (config_ != nullptr) config_->Release();
    if (object_ != nullptr) object_->Release();
  }
  CEntryValues(const CEntryValues&) = delete;
  CEntryValues& operator=(const CEntryValues&) = delete;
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

void CDealMgr::SetFailingTableForTest(ActReportTable table) { g_failingTable = table; }

void CDealMgr::GetActReportInfoList(const std::string& tsid, ActReportInfoMap& out) {
  FailWhenAsked(ActReportTable::InfoList, "ActReport");
  out.clear();
  const CEntryValues values(tsid);
  for (int market : kReportMarkets) {
    for (const std::vector<std::string>& row : Rows(values.Get(StrFormat(kReportMarketValue, market)))) {
      CActReportInfo info;
      info.statusCode = Number(row[0]);
      info.flags = Number(Field(row, 1));
      info.show = Number(Field(row, 2));
      info.statusText = Field(row, 3);
      info.linkTemplate = Field(row, 4);
      out[market].push_back(std::move(info));
    }
  }
}

void CDealMgr::GetSupportMarket(const std::string& tsid, MarketInfoList& out) {
  FailWhenAsked(ActReportTable::Markets, kMarketsValue);
  out.clear();
  for (const std::vector<std::string>& row : Rows(CEntryValues(tsid).Get(kMarketsValue))) {
    CMarketInfo market;
    market.code = row[0];
    market.name = Field(row, 1);
    market.text2 = Field(row, 2);
    market.classKind = Number(Field(row, 3));
    market.marketClass = Number(Field(row, 4));
    market.marketValue = Number(Field(row, 5));
    market.orderTypeValue = Number(Field(row, 6));
    market.orderKind = Number(Field(row, 7));
    out.push_back(std::move(market));
  }
}

void CDealMgr::GetSupportCurrency(const std::string& tsid, CurrencyInfoList& out) {
  FailWhenAsked(ActReportTable::Currencies, kCurrenciesValue);
  out.clear();
  // The service's own names come first, so they are the ones found.
  for (const auto& [code, name] : Pairs(CEntryValues(tsid).Get(kCurrenciesValue))) out.push_back({code, name});
  for (const auto& [code, name] : kDealCurrencyNames) out.push_back({code, name});
}

void CDealMgr::GetSupportExchange(const std::string& tsid, ExchangeInfoList& out) {
  FailWhenAsked(ActReportTable::Exchanges, kExchangesValue);
  out.clear();
  for (const auto& [code, name] : Pairs(CEntryValues(tsid).Get(kExchangesValue))) out.push_back({code, name});
}

void CDealMgr::ReadTradeDefaultSetting(const std::string& tsid, TradeDefaultSetting& out) {
  FailWhenAsked(ActReportTable::DefaultSetting, kDefaultSettingValue);
  out = TradeDefaultSetting();
  for (const auto& [position, value] : Pairs(CEntryValues(tsid).Get(kDefaultSettingValue))) {
    const bool digits = position.find_first_not_of("0123456789") == std::string::npos;
    const int at = digits ? Number(position) : -1;
    if (at < 0 || at >= TradeDefaultSetting::kValueCount) {
      KVLogLine(kTablesLog, KVLOG_FAILURE, "%s: %s has no position %s", kDefaultSettingValue, tsid.c_str(),
                position.c_str());
      continue;
    }
    out.values[at] = Number(value);
  }
}

void CDealMgr::GetViewSetting(const std::string& tsid, ViewSettingMap& out) {
  FailWhenAsked(ActReportTable::ViewSettings, kViewSettingsValue);
  out.clear();
  for (const std::vector<std::string>& row : Rows(CEntryValues(tsid).Get(kViewSettingsValue))) {
    ViewSetting view;
    view.field0 = Number(Field(row, 1));
    view.field1 = Number(Field(row, 2));
    view.field2 = Field(row, 3);
    view.field3 = Number(Field(row, 4));
    view.field4 = Field(row, 5);
    view.field5 = Number(Field(row, 6));
    out.emplace(Number(row[0]), std::move(view));
  }
}

void CDealMgr::GetExtraConfig(const std::string& tsid, ExtraConfigMap& out) {
  FailWhenAsked(ActReportTable::Extra, "extra");
  out.clear();
  const CEntryValues values(tsid);
  for (const char* name : kActReportExtraNames) {
    std::string text = values.Get(name);
    if (!text.empty()) out.emplace(name, std::move(text));
  }
}

void CDealMgr::GetSourceList(const std::string& tsid, SourceListMap& out) {
  FailWhenAsked(ActReportTable::Sources, "Sources");
  out.clear();
  const CEntryValues values(tsid);
  for (int list : kSourceLists) {
    std::vector<std::pair<std::string, std::string>> named = Pairs(values.Get(StrFormat(kSourcesValue, list)));
    // A list the entry gives replaces the library's names.
    if (named.empty())
      for (const auto& [code, name] : kDealSourceNames) named.emplace_back(code, name);
    int index = 0;
    for (const auto& [code, name] : named) {
      const std::string key = code.substr(0, 1);
      out[list].emplace(key, CSourceInfo{name, key, index++});
    }
  }
}

void CDealMgr::GetActionList(const std::string& tsid, ActionMap& out) {
  FailWhenAsked(ActReportTable::Actions, kActionsValue);
  out.clear();
  for (const auto& [code, text] : Pairs(CEntryValues(tsid).Get(kActionsValue))) out.emplace(Number(code), text);
}

void CDealMgr::GetPwdSetting(const std::string& tsid, PwdSetting& out) {
  FailWhenAsked(ActReportTable::Password, kPwdSettingValue);
  out = PwdSetting();
  const std::vector<std::string> fields = SplitAll(CEntryValues(tsid).Get(kPwdSettingValue), ',');
  if (fields.size() > 0) out.first = Number(fields[0]);
  if (fields.size() > 1) out.second = Number(fields[1]);
}

std::string CDealMgr::GetConfigExtraXml(const std::string& tsid, const std::string& name) {
  if (name.empty()) return std::string();
  return CEntryValues(tsid).Get(name);
}
