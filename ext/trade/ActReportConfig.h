#pragma once
// The act-report configuration of one trade service: a read-only copy of the tables the service publishes
// through the trade library (ActReportTables.h), loaded once on first request, and the look-ups the trade
// windows, reports and order notices make in it. CActReportConfigMgr keeps one per service; the frame manager
// owns the one manager and hands it down at start-up.

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "ext/trade/ActReportTables.h"
#include "ext/trade/DealMgr.h"

class CComboBox;
class COrder;

class CActReportConfig final : public IActReportConfig {
 public:
  // The extra settings by kind, as GetExtraConfig looks them up.
  enum ExtraKind { kExtraLoginDB = 0, kExtraLoginConfirm, kExtraTradeBar, kExtraQueryOrder, kExtraMatchOrder,
                   kExtraLogout, kExtraKinds };

  explicit CActReportConfig(std::string tsid) : m_tsid(std::move(tsid)) {}
  const std::string& GetTSID() const { return m_tsid; }
  // Set when the broker's web site started the trade login with a launch token.
  void SetWebLaunch(BOOL on) { m_webLaunch = on; }
  BOOL IsWebLaunch() const { return m_webLaunch; }

  // Reads every table afresh from the trade library; TRUE at once for an empty id. A table that fails leaves
  // the configuration empty and the answer FALSE.
  BOOL Load();
  void Clear();

  int GetDefaultSettingValue() const override;
  int GetViewSettingValue(int viewId, int field) const override;
  std::string* GetViewSettingText(std::string* out, int viewId, int field) const override;
  int GetActReportInfoFlags(int reportMarket, int statusCode) const override;
  BOOL SetOrderMarketInfo(COrder* order, BOOL withOrderKind) const override;
  BOOL GetMarketInfo(const std::string& code, MarketDescription* out) const override;
  BOOL SetOrderCurrencyName(COrder* order) const override;
  BOOL SetOrderExchangeInfo(COrder* order) const override;
  std::string* GetCurrencyName(std::string* out, const std::string& code) const override;
  BOOL GetSourceName(int listId, char code, std::string* out) const override;
  BOOL GetExchange(const std::string& code, ExchangePair* out) const override;

  // The order's report flags, status text and link template from the report market's entry of its status code;
  // without one: flags 0, the code as "%02d", no template, FALSE. FALSE for no order or an unknown market.
  BOOL ApplyActReportInfo(int reportMarket, COrder* order) const;
  // The show value of a status code; 1 when the market or the code is unknown.
  int GetActReportInfoShow(int reportMarket, int statusCode) const;
  // One extra setting by kind; FALSE (the text emptied) when the service gives none.
  BOOL GetExtraConfig(int kind, std::string* out) const;
  BOOL GetPwdSetting(int* first, int* second) const;
  // The value with the given decimals ("%f" for a negative count).
  static void FormatValue(std::string* out, double value, int decimals);
  // The names of a source list in their list order, each with its one-character code as item data (an entry
  // without a code takes the previous entry's). FALSE without a box or for an unknown list.
  BOOL FillSourceCombo(int listId, CComboBox* box) const;
  BOOL LookupAction(int code, std::string* out) const;

 private:
  // The market class of an order whose market is not known.
  static constexpr int kNoMarketClass = -1;
  // Markets of these class kinds make the order's market class this one.
  static constexpr int kGroupedMarketClass = 4;

  const CActReportInfo* FindInfo(int reportMarket, int statusCode) const;
  // The code an order's market is looked up by; FALSE when its symbol has no point.
  static BOOL LookUpCode(const COrder& order, std::string* code);

  BOOL m_webLaunch = FALSE;
  std::string m_tsid;
  ActReportInfoMap m_info;
  MarketInfoList m_markets;
  CurrencyInfoList m_currencies;
  ExchangeInfoList m_exchanges;
  TradeDefaultSetting m_default;
  ViewSettingMap m_views;
  ExtraConfigMap m_extra;
  SourceListMap m_sources;
  ActionMap m_actions;
  PwdSetting m_pwd;
};

// One configuration per trade service, made and loaded on first request and kept for the run. Requests may
// come from the message manager's worker as well as the main thread: the map is guarded, and a configuration
// is handed out only once it is loaded.
class CActReportConfigMgr {
 public:
  // Null for an empty id or when making the configuration failed (nothing is kept then); a configuration whose
  // load failed is kept, empty.
  CActReportConfig* GetConfig(const std::string& tsid);

 private:
  std::mutex m_lock;
  std::map<std::string, std::unique_ptr<CActReportConfig>> m_configs;
};

// The frame manager's manager (null: none), which GetActReportConfig asks.
void SetActReportConfigMgr(CActReportConfigMgr* mgr);
CActReportConfigMgr* GetActReportConfigMgr();
