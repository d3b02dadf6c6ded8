#pragma once
// The user's login profile and per-user options in the registry (section "Settings" of the user key): login
// name and password, the identity texts the login returns, the automatic-login mode, the act-report settings,
// the trade-login values and the network settings. Passwords and keys are kept protected.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/NetConfig.h"
#include "config/TradeLoginSettings.h"
#include "platform/core/WinTypes.h"

// Byte offsets of the texts of the trade-server manager's login result record.
namespace login_record {
constexpr size_t kExchID = 0;
constexpr size_t kNewsID = 512;
constexpr size_t kAppID = 1024;
constexpr size_t kLastAuthTime = 1536;
constexpr size_t kKey = 1568;
constexpr size_t kDefExch = 4900;
constexpr size_t kDefExchPush = 5412;
constexpr size_t kMsgSeq = 5924;
constexpr size_t kUserIDFull = 5932;
constexpr size_t kFurther1 = 6060;
constexpr size_t kFurther2 = 6092;
constexpr size_t kFurther3 = 6636;
constexpr size_t kStringMap = 8008;
}  // namespace login_record

// The texts of a trade-edition login's quote account record that the settings keep.
struct QuoteAccountTexts {
  std::string exchRights;  // the exchange entitlement, comma-separated
  std::string accountName;
  std::string pullFreq;    // the pull frequency of each entitled exchange, in the same order
  std::string settings;    // the account's settings text
};

// ActReportAuto (item 19): its flag of order and fill pop-ups, and the value a store that holds none yet (a fresh
// installation) takes. The default without pop-ups would contradict the notice settings dialog, which shows pop-ups
// for both kinds of report on it: the pop-ups it shows are in force before it is ever confirmed.
constexpr int kActReportAutoPopups = 0x2;
constexpr int kActReportAutoDefault = 12;
constexpr int kActReportAutoFirstStart = kActReportAutoDefault | kActReportAutoPopups;

// Automatic-login modes.
constexpr int kAutoLoginOff = 0;
constexpr int kAutoLoginTicked = 1;
constexpr int kAutoLoginInstalled = 2;

class CUserSettings {
 public:
  // Lent by the service managers and the installation at start-up.
  static void SetDefaultExchangeSource(std::function<std::string()> source);
  // The installation's default password of the automatic user; empty when not configured.
  static void SetAutoUserDefaultPassword(const std::string& password);

  // Load (TRUE) or save (FALSE) every value.
  void Exchange(BOOL load);

  // Text accessors: a non-empty argument replaces the member; the result is the member.
  std::string LoginName(const std::string& value = {}) { return Access(m_loginName, value); }
  std::string Password(const std::string& value = {}) { return Access(m_password, value); }
  std::string Key(const std::string& value = {}) { return Access(m_key, value); }
  std::string AppID(const std::string& value = {}) { return Access(m_appID, value); }
  std::string ExchID(const std::string& value = {}) { return Access(m_exchID, value); }
  std::string NewsID(const std::string& value = {}) { return Access(m_newsID, value); }
  std::string LastAuthTime(const std::string& value = {}) { return Access(m_lastAuthTime, value); }
  std::string DefExch(const std::string& value = {}) { return Access(m_defExch, value); }
  std::string DefExchPush(const std::string& value = {}) { return Access(m_defExchPush, value); }
  std::string UserIDFull(const std::string& value = {}) { return Access(m_userIDFull, value); }
  // The web-login values "b" and "c" the broker's web-login command stores for the run; the web report pages
  // sign the user in by them.
  std::string WebLoginB(const std::string& value = {}) { return Access(m_webLoginB, value); }
  std::string WebLoginC(const std::string& value = {}) { return Access(m_webLoginC, value); }
  std::string TradeFutOptPass(const std::string& value = {}) { return Access(m_tradeFutOptPass, value); }
  // The remembered value of the trade login method: method 1 the personal-id password, 2 the personal id; empty
  // (nothing stored) for any other method.
  std::string TradeLoginID(const std::string& value = {});
  std::string TradeBID(const std::string& value = {}) { return Access(m_trade.bid, value); }
  // The identifier the trade login method logs in with; empty for an unknown method.
  std::string TradeMethodID() const { return m_trade.MethodLoginID(); }
  // The data set a trade-edition login named (kept for the run; the registry keeps the last one).
  std::string DataSet(const std::string& value = {}) { return Access(m_dataSet, value); }
  // A trade-edition login's quote account: its exchange entitlement becomes the exchange id the data service
  // is authorised with; the record's texts are kept for the run.
  void SetQuoteAccount(const QuoteAccountTexts& texts);
  const QuoteAccountTexts& GetQuoteAccount() const { return m_quoteAccount; }
  // The four further login texts, 0 to 3.
  std::string FurtherText(int i, const std::string& value = {});

  int GetAutoLoginMode() const { return m_autoLogin; }
  void SetAutoLoginMode(int mode) { m_autoLogin = mode; }
  DWORD GetSysMsgSeq() const { return m_sysMsgSeq; }
  DWORD GetLastMsgSeq() const { return m_lastMsgSeq; }
  BOOL GetShowPopup() const { return m_showPopup; }
  void SetShowPopup(BOOL show) { m_showPopup = show; }
  int GetActReportStyle() const { return m_actReportStyle; }
  void SetActReportStyle(int style) { m_actReportStyle = style; }
  // The login-service items 18 to 33 (act-report settings, automatic trade).
  int GetLoginInfoInt(int item) const;
  void SetLoginInfoInt(int item, int value);
  // The automatic-trade item 18 alone: load FALSE writes it to "AutoTrade" of the settings section, TRUE reads it
  // back (kept when the value is absent).
  void ExchangeAutoTrade(BOOL load);
  BOOL GetRTOverHttp() const { return m_rtOverHttp; }
  void SetRTOverHttp(BOOL on) { m_rtOverHttp = on; }
  const std::string& GetUserIDFullCopy() const { return m_userIDFullCopy; }

  CTradeLoginSettings& TradeLogin() { return m_trade; }
  void GetNetConfig(CNetConfig& out) const { out = m_net; }
  void SetNetConfig(const CNetConfig& config);
  void UpdateRTOverHttp() { m_rtOverHttp = m_net.autoRT == 0 ? TRUE : FALSE; }
  // Set once the login service was told the application's init state (kept for the run only).
  BOOL IsInitialised() const { return m_initialised; }
  void SetInitialised(BOOL initialised) { m_initialised = initialised; }
  // 0 until the first refresh of the system data succeeded (kept for the run only).
  int GetSysDataRefreshed() const { return m_sysDataRefreshed; }
  void SetSysDataRefreshed(int refreshed) { m_sysDataRefreshed = refreshed; }

  // Copies the identity texts of the login result record and its string map (pairs with key and value only).
  void FromLoginRecord(const std::vector<BYTE>& record, const std::map<std::string, std::string>& extra);
  void GetExtraValues(std::map<std::string, std::string>& out) const;

  // Single values. The frame times of the last forced logout and server-group change acted on: a non-empty
  // text is stored, the result is the stored one.
  std::string ForceLogout(const std::string& text);
  std::string GroupServerFrameTime(const std::string& text);
  // The highest notice sequence number of the notices without a source (kept with the other values).
  void SetSysMsgSeq(DWORD seq) { m_sysMsgSeq = seq; }
  // The sequence of the login service's message the user last looked at (its notice clicked).
  void SetLastMsgSeq(DWORD seq) { m_lastMsgSeq = seq; }
  int RTMsgFlag(const std::string& messageId, int value);
  void ExchangeReadMessages(std::vector<std::string>& list, BOOL load);

 private:
  static std::string Access(std::string& member, const std::string& value) {
    if (!value.empty()) member = value;
    return member;
  }

  std::string m_loginName, m_password, m_key, m_appID, m_exchID, m_newsID, m_lastAuthTime, m_defExch,
      m_defExchPush, m_userIDFull;
  std::string m_further[4];
  std::string m_tradeFutOptPass;
  std::string m_webLoginB, m_webLoginC;
  std::string m_dataSet;
  QuoteAccountTexts m_quoteAccount;
  DWORD m_sysMsgSeq = 0;
  int m_autoLogin = kAutoLoginOff;
  DWORD m_lastMsgSeq = 0;
  BOOL m_rtOverHttp = FALSE;
  CTradeLoginSettings m_trade;
  CNetConfig m_net;
  BOOL m_showPopup = TRUE;
  std::map<std::string, std::string> m_extra;
  std::string m_userIDFullCopy;
  int m_actReportStyle = 1;
  BOOL m_initialised = FALSE;
  int m_sysDataRefreshed = 0;
  std::map<int, int> m_items = {{19, kActReportAutoFirstStart}, {20, 3}, {21, 1}, {22, 1}, {32, 0}, {33, 2}};
};

// The one settings object of the service-manager owner.
CUserSettings& GetUserSettings();
