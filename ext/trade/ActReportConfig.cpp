#include "ext/trade/ActReportConfig.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr const char* kConfigLog = "Deal";
// The default setting's value slot 1 answers (its third 32-bit field).
constexpr int kDefaultSettingValueIndex = 2;

static_assert(std::size(kActReportExtraNames) == CActReportConfig::kExtraKinds, "one name per extra kind");

std::atomic<CActReportConfigMgr*> g_mgr{nullptr};

}  // namespace

BOOL CActReportConfig::Load() {
  if (m_tsid.empty()) return TRUE;
  Clear();
  try {
    CDealMgr::GetActReportInfoList(m_tsid, m_info);
    CDealMgr::GetSupportMarket(m_tsid, m_markets);
    CDealMgr::GetSupportCurrency(m_tsid, m_currencies);
    CDealMgr::GetSupportExchange(m_tsid, m_exchanges);
    CDealMgr::ReadTradeDefaultSetting(m_tsid, m_default);
    CDealMgr::GetViewSetting(m_tsid, m_views);
    CDealMgr::GetExtraConfig(m_tsid, m_extra);
    CDealMgr::GetSourceList(m_tsid, m_sources);
    CDealMgr::GetActionList(m_tsid, m_actions);
    CDealMgr::GetPwdSetting(m_tsid, m_pwd);
  } catch (const std::exception& e) {
    KVLogLine(kConfigLog, KVLOG_FAILURE, "report configuration of %s not loaded: %s", m_tsid.c_str(), e.what());
    Clear();
    return FALSE;
  }
  return TRUE;
}

void CActReportConfig::Clear() {
  m_info.clear();
  m_markets.clear();
  m_currencies.clear();
  m_exchanges.clear();
  m_default = TradeDefaultSetting();
  m_views.clear();
  m_extra.clear();
  m_sources.clear();
  m_actions.clear();
  m_pwd = PwdSetting();
}

int CActReportConfig::GetDefaultSettingValue() const { return m_default.values[kDefaultSettingValueIndex]; }

int CActReportConfig::GetViewSettingValue(int viewId, int field) const {
  auto found = m_views.find(viewId);
  if (found == m_views.end()) return -1;
  switch (field) {
    case 0: return found->second.field0;
    case 1: return found->second.field1;
    case 3: return found->second.field3;
    case 5: return found->second.field5;
    default: return -1;
  }
}

std::string* CActReportConfig::GetViewSettingText(std::string* out, int viewId, int field) const {
  if (out == nullptr) return out;
  out->clear();
  auto found = m_views.find(viewId);
  if (found == m_views.end()) return out;
  const ViewSetting& view = found->second;
  switch (field) {
    case 0: *out = StrFormat("%d", view.field0); break;
    case 1: *out = StrFormat("%d", view.field1); break;
    case 2: *out = view.field2; break;
    case 3: *out = StrFormat("%d", view.field3); break;
    case 4: *out = view.field4; break;
    case 5: *out = StrFormat("%d", view.field5); break;
    default: break;
  }
  return out;
}

const CActReportInfo* CActReportConfig::FindInfo(int reportMarket, int statusCode) const {
  auto list = m_info.find(reportMarket);
  if (list == m_info.end()) return nullptr;
  for (const CActReportInfo& info : list->second)
    if (info.statusCode == statusCode) return &info;
  return nullptr;
}

int CActReportConfig::GetActReportInfoFlags(int reportMarket, int statusCode) const {
  const CActReportInfo* info = FindInfo(reportMarket, statusCode);
  return info != nullptr ? info->flags : 0;
}

int CActReportConfig::GetActReportInfoShow(int reportMarket, int statusCode) const {
  const CActReportInfo* info = FindInfo(reportMarket, statusCode);
  return info != nullptr ? info->show : 1;
}

BOOL CActReportConfig::ApplyActReportInfo(int reportMarket, COrder* order) const {
  if (order == nullptr || m_info.find(reportMarket) == m_info.end()) return FALSE;
  if (const CActReportInfo* info = FindInfo(reportMarket, order->status)) {
    order->reportFlags = info->flags;
    order->statusText = info->statusText;
    order->linkTemplate = info->linkTemplate;
    return TRUE;
  }
  order->reportFlags = 0;
  order->statusText = StrFormat("%02d", order->status);
  order->linkTemplate.clear();
  return FALSE;
}

BOOL CActReportConfig::LookUpCode(const COrder& order, std::string* code) {
  const std::size_t dot = order.symbolId.rfind('.');
  if (dot == std::string::npos) return FALSE;
  *code = !order.marketInfo.empty() ? order.marketInfo : order.symbolId.substr(dot + 1);
  return TRUE;
}

BOOL CActReportConfig::SetOrderMarketInfo(COrder* order, BOOL withOrderKind) const {
  if (order == nullptr) return FALSE;
  std::string code;
  if (!LookUpCode(*order, &code)) {
    order->marketClass = kNoMarketClass;
    return FALSE;
  }
  for (const CMarketInfo& market : m_markets) {
    if (market.code != code) continue;
    order->marketName = market.name;
    order->marketClass = market.classKind == 1 || market.classKind == 2 ? kGroupedMarketClass : market.marketClass;
    order->marketValue = market.marketValue;
    if (withOrderKind) order->orderKind = market.orderKind;
    order->orderTypeClass = market.orderTypeValue;
    return TRUE;
  }
  order->marketName = code;
  order->marketClass = kNoMarketClass;
  return FALSE;
}

BOOL CActReportConfig::GetMarketInfo(const std::string& code, MarketDescription* out) const {
  for (const CMarketInfo& market : m_markets) {
    if (market.code != code) continue;
    if (out != nullptr)
      *out = MarketDescription{market.name,        market.text2,          market.marketClass,
                               market.marketValue, market.orderTypeValue, market.orderKind};
    return TRUE;
  }
  return FALSE;
}

BOOL CActReportConfig::SetOrderCurrencyName(COrder* order) const {
  if (order == nullptr) return FALSE;
  GetCurrencyName(&order->currencyName, order->currency);
  return TRUE;
}

BOOL CActReportConfig::SetOrderExchangeInfo(COrder* order) const {
  if (order == nullptr) return FALSE;
  std::string code;
  if (!LookUpCode(*order, &code)) return FALSE;
  for (const CExchangeInfo& exchange : m_exchanges) {
    if (exchange.code != code) continue;
    order->marketName = exchange.name;
    return TRUE;
  }
  order->marketName = code;
  return FALSE;
}

std::string* CActReportConfig::GetCurrencyName(std::string* out, const std::string& code) const {
  if (out == nullptr) return out;
  for (const CCurrencyInfo& currency : m_currencies) {
    if (currency.code == code) {
      *out = currency.name;
      return out;
    }
  }
  *out = code;
  return out;
}

BOOL CActReportConfig::GetSourceName(int listId, char code, std::string* out) const {
  auto list = m_sources.find(listId);
  if (list == m_sources.end()) return FALSE;
  auto found = list->second.find(std::string(1, code));
  if (found == list->second.end()) return FALSE;
  if (out != nullptr) *out = found->second.name;
  return TRUE;
}

BOOL CActReportConfig::GetExchange(const std::string& code, ExchangePair* out) const {
  for (const CExchangeInfo& exchange : m_exchanges) {
    if (exchange.code != code) continue;
    if (out != nullptr) *out = ExchangePair{exchange.code, exchange.name};
    return TRUE;
  }
  return FALSE;
}

BOOL CActReportConfig::GetExtraConfig(int kind, std::string* out) const {
  if (out == nullptr) return FALSE;
  out->clear();
  const char* key = kind >= 0 && kind < kExtraKinds ? kActReportExtraNames[kind] : "";
  auto found = m_extra.find(key);
  if (found == m_extra.end()) return FALSE;
  *out = found->second;
  return TRUE;
}

BOOL CActReportConfig::GetPwdSetting(int* first, int* second) const {
  if (first != nullptr) *first = m_pwd.first;
  if (second != nullptr) *second = m_pwd.second;
  return TRUE;
}

void CActReportConfig::FormatValue(std::string* out, double value, int decimals) {
  if (out == nullptr) return;
  *out = decimals < 0 ? StrFormat("%f", value) : StrFormat("%.*f", decimals, value);
}

BOOL CActReportConfig::FillSourceCombo(int listId, CComboBox* box) const {
  auto list = m_sources.find(listId);
  if (box == nullptr || list == m_sources.end()) return FALSE;
  std::vector<const CSourceInfo*> ordered;
  for (const auto& [code, source] : list->second) ordered.push_back(&source);
  std::sort(ordered.begin(), ordered.end(), [](const CSourceInfo* a, const CSourceInfo* b) { return a->index < b->index; });
  DWORD_PTR code = 0;
  for (const CSourceInfo* source : ordered) {
    if (!source->code.empty()) code = static_cast<unsigned char>(source->code[0]);
    const int item = box->AddString(source->name);
    if (item >= 0) box->SetItemData(item, code);
  }
  return TRUE;
}

BOOL CActReportConfig::LookupAction(int code, std::string* out) const {
  auto found = m_actions.find(code);
  if (found == m_actions.end()) return FALSE;
  if (out != nullptr) *out = found->second;
  return TRUE;
}

CActReportConfig* CActReportConfigMgr::GetConfig(const std::string& tsid) {
  if (tsid.empty()) return nullptr;
  std::lock_guard<std::mutex> lock(m_lock);
  auto found = m_configs.find(tsid);
  if (found != m_configs.end()) return found->second.get();
  try {
    auto config = std::make_unique<CActReportConfig>(tsid);
    config->Load();  // a configuration that did not load stays, empty
    CActReportConfig* made = config.get();
    m_configs.emplace(tsid, std::move(config));
    return made;
  } catch (const std::exception& e) {
    KVLogLine(kConfigLog, KVLOG_FAILURE, "report configuration of %s not made: %s", tsid.c_str(), e.what());
    return nullptr;
  }
}

void SetActReportConfigMgr(CActReportConfigMgr* mgr) { g_mgr.store(mgr); }
CActReportConfigMgr* GetActReportConfigMgr() { return g_mgr.load(); }

CActReportConfig* GetActReportConfig(const std::string& tsid) {
  CActReportConfigMgr* mgr = GetActReportConfigMgr();
  return mgr != nullptr ? mgr->GetConfig(tsid) : nullptr;
}
