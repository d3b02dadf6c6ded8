#include "config/UserSettings.h"

#include <cstring>
#include <mutex>

#include "config/SettingsValues.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

std::mutex g_settingsMutex;
std::function<std::string()> g_defaultExchange;
std::string g_autoUserPassword;

struct UserTextValue {
  const char* name;
  std::string CUserSettings::*member;
  bool isProtected;
};

struct ItemValue {
  int item;
  const char* name;
};

const ItemValue kActReportItems[] = {{19, "ActReportAuto"}, {20, "ActReportWarn"}, {21, "ActReportLight"},
                                     {22, "ActReportSound"}, {32, "ActReportAutoClose"}, {33, "ActReportAutoCloseTime"}};
constexpr int kAutoTradeItem = 18;
constexpr DWORD kNoSequence = static_cast<DWORD>(-1);

std::string FieldText(const std::vector<BYTE>& record, size_t offset, size_t end) {
  if (offset >= record.size()) return std::string();
  end = std::min(end, record.size());
  const char* start = reinterpret_cast<const char*>(record.data() + offset);
  return std::string(start, strnlen(start, end - offset));
}

}  // namespace

void CUserSettings::SetDefaultExchangeSource(std::function<std::string()> source) {
  std::lock_guard lock(g_settingsMutex);
  g_defaultExchange = std::move(source);
}

void CUserSettings::SetAutoUserDefaultPassword(const std::string& password) {
  std::lock_guard lock(g_settingsMutex);
  g_autoUserPassword = password;
}

void CUserSettings::SetQuoteAccount(const QuoteAccountTexts& texts) {
  m_quoteAccount = texts;
  ExchID(texts.exchRights);
}

std::string CUserSettings::FurtherText(int i, const std::string& value) {
  if (i < 0 || i > 3) return std::string();
  return Access(m_further[i], value);
}

int CUserSettings::GetLoginInfoInt(int item) const {
  auto it = m_items.find(item);
  return it == m_items.end() ? 0 : it->second;
}

void CUserSettings::SetLoginInfoInt(int item, int value) { m_items[item] = value; }

void CUserSettings::SetNetConfig(const CNetConfig& config) {
  m_net = config;
  UpdateRTOverHttp();
}

void CUserSettings::Exchange(BOOL load) {
  m_trade.Exchange(load);
  m_net.Exchange(load);
  CSettingsValues values;
  const UserTextValue texts[] = {
      {"Name", &CUserSettings::m_loginName, false},     {"Password", &CUserSettings::m_password, true},
      {"Key", &CUserSettings::m_key, true},             {"AppID", &CUserSettings::m_appID, false},
      {"ExchID", &CUserSettings::m_exchID, false},      {"NewsID", &CUserSettings::m_newsID, false},
      {"LastAuthTime", &CUserSettings::m_lastAuthTime, false}, {"DefExch", &CUserSettings::m_defExch, false},
      {"DefExchPush", &CUserSettings::m_defExchPush, false},   {"UserIDFull", &CUserSettings::m_userIDFull, false},
  };
  if (load) {
    for (const UserTextValue& v : texts) {
      auto text = v.isProtected ? values.ReadProtected(v.name) : values.ReadEncoded(v.name);
      if (text && !text->empty()) this->*v.member = *text;
    }
    m_userIDFullCopy = m_userIDFull;
    if (auto pass = values.ReadProtected("TradeFutOptPass"); pass && !pass->empty()) m_tradeFutOptPass = *pass;
    if (m_defExch.empty()) {
      std::function<std::string()> source;
      {
        std::lock_guard lock(g_settingsMutex);
        source = g_defaultExchange;
      }
      if (source) m_defExch = source();
    }
    if (auto seq = values.ReadDword("SysMsgSeq"); seq && *seq != kNoSequence) m_sysMsgSeq = m_lastMsgSeq = *seq;
    auto autoPro = values.ReadDword("AutoPro");
    m_autoLogin = autoPro && *autoPro == 1 ? kAutoLoginTicked : kAutoLoginOff;
    CSettingsValues kvs("Kvs");
    std::string autoUser = TrimWhitespace(kvs.ReadPlain("UserAuto").value_or(""));
    if (!autoUser.empty()) {
      m_loginName = autoUser;
      if (m_password.empty()) {
        std::lock_guard lock(g_settingsMutex);
        m_password = g_autoUserPassword;
      }
      m_autoLogin = kAutoLoginInstalled;
    }
    m_showPopup = values.ReadDword("ShowPopup").value_or(1) != 0 ? TRUE : FALSE;
    const int defaults[] = {kActReportAutoFirstStart, 3, 1, 1, 0, 2};
    int i = 0;
    for (const ItemValue& v : kActReportItems)
      m_items[v.item] = static_cast<int>(values.ReadDword(v.name).value_or(static_cast<DWORD>(defaults[i++])));
    m_actReportStyle = static_cast<int>(values.ReadDword("ActReportStyle").value_or(1));
    UpdateRTOverHttp();
    if (auto autoTrade = values.ReadDword("AutoTrade")) m_items[kAutoTradeItem] = static_cast<int>(*autoTrade);
    return;
  }
  for (const UserTextValue& v : texts) {
    const std::string& text = this->*v.member;
    if (text.empty()) continue;
    if (v.isProtected)
      values.WriteProtected(v.name, text);
    else
      values.WriteEncoded(v.name, text);
  }
  // The futures password follows the trade login's remember switches like the other trade passwords.
  if (!m_trade.Remembering())
    values.Erase("TradeFutOptPass");
  else if (!m_tradeFutOptPass.empty())
    values.WriteProtected("TradeFutOptPass", m_tradeFutOptPass);
  values.WriteDword("SysMsgSeq", m_sysMsgSeq);
  values.WriteDword("AutoPro", m_autoLogin == kAutoLoginTicked ? 1 : 0);
  values.WriteDword("ShowPopup", m_showPopup ? 1 : 0);
  for (const ItemValue& v : kActReportItems) values.WriteDword(v.name, static_cast<DWORD>(GetLoginInfoInt(v.item)));
  values.WriteDword("ActReportStyle", static_cast<DWORD>(m_actReportStyle));
  values.WriteDword("AutoTrade", static_cast<DWORD>(GetLoginInfoInt(kAutoTradeItem)));
}

void CUserSettings::FromLoginRecord(const std::vector<BYTE>& record, const std::map<std::string, std::string>& extra) {
  using namespace login_record;
  ExchID(FieldText(record, kExchID, kNewsID));
  NewsID(FieldText(record, kNewsID, kAppID));
  AppID(FieldText(record, kAppID, kLastAuthTime));
  LastAuthTime(FieldText(record, kLastAuthTime, kKey));
  Key(FieldText(record, kKey, kDefExch));
  DefExch(FieldText(record, kDefExch, kDefExchPush));
  DefExchPush(FieldText(record, kDefExchPush, kMsgSeq));
  UserIDFull(FieldText(record, kUserIDFull, kFurther1));
  FurtherText(0, FieldText(record, kFurther1, kFurther2));
  FurtherText(1, FieldText(record, kFurther2, kFurther3));
  FurtherText(2, FieldText(record, kFurther3, kStringMap));
  std::string seq = FieldText(record, kMsgSeq, kUserIDFull);
  if (!seq.empty() && seq != "-1") m_sysMsgSeq = m_lastMsgSeq = static_cast<DWORD>(std::strtoul(seq.c_str(), nullptr, 10));
  for (const auto& [key, value] : extra)
    if (!key.empty() && !value.empty()) m_extra[key] = value;
}

void CUserSettings::GetExtraValues(std::map<std::string, std::string>& out) const {
  out.clear();
  for (const auto& [key, value] : m_extra)
    if (!key.empty() && !value.empty()) out[key] = value;
}

void CUserSettings::ExchangeAutoTrade(BOOL load) {
  CSettingsValues values;
  if (!load) {
    values.WriteDword("AutoTrade", static_cast<DWORD>(GetLoginInfoInt(kAutoTradeItem)));
    return;
  }
  if (auto autoTrade = values.ReadDword("AutoTrade")) SetLoginInfoInt(kAutoTradeItem, static_cast<int>(*autoTrade));
}

namespace {

std::string PlainSetting(const char* name, const std::string& text) {
  CSettingsValues values;
  if (!text.empty()) {
    values.WritePlain(name, text);
    return text;
  }
  return values.ReadPlain(name).value_or("");
}

}  // namespace

std::string CUserSettings::ForceLogout(const std::string& text) { return PlainSetting("ForceLogout", text); }

std::string CUserSettings::GroupServerFrameTime(const std::string& text) {
  return PlainSetting("GroupServerFrameTime", text);
}

int CUserSettings::RTMsgFlag(const std::string& messageId, int value) {
  CSettingsValues values;
  std::string name = StrFormat("RTMsg-%s", messageId.c_str());
  if (value == -1) return static_cast<int>(values.ReadDword(name).value_or(0));
  values.WriteDword(name, static_cast<DWORD>(value));
  return value;
}

void CUserSettings::ExchangeReadMessages(std::vector<std::string>& list, BOOL load) {
  CSettingsValues values;
  if (load) {
    list.clear();
    std::string text = values.ReadPlain("RTMsgReaded").value_or("");
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find(';', start);
      if (end == std::string::npos) end = text.size();
      if (end > start) list.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return;
  }
  std::string joined;
  for (const std::string& id : list) joined += (joined.empty() ? "" : ";") + id;
  values.WritePlain("RTMsgReaded", joined);
}

CUserSettings& GetUserSettings() {
  static CUserSettings settings;
  return settings;
}

std::string CUserSettings::TradeLoginID(const std::string& value) {
  switch (m_trade.method) {
    case 1: return Access(m_trade.pidPwd, value);
    case 2: return Access(m_trade.pid, value);
    default: return std::string();
  }
}
