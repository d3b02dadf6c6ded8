#pragma once
// The trade library's deal manager, as far as the quote windows use it: the owner of the trade centre. The
// library has one, reached through DealMgr(): none before StartDealMgr, none again after StopDealMgr.

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ext/trade/ActReportTables.h"
#include "ext/trade/DealLotSize.h"
#include "ext/trade/IAccountMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeRecords.h"

class CEvent;

// A trade service's act-report configuration as the trade windows, the report views and the order notices read
// it (the maker's trade-view and report libraries are handed it too).
class IActReportConfig {
 public:
  virtual ~IActReportConfig() = default;
  // The third value of the service's default settings.
  virtual int GetDefaultSettingValue() const = 0;
  // Field 0, 1, 3 or 5 of a view's settings; -1 for another field or an unknown view.
  virtual int GetViewSettingValue(int viewId, int field) const = 0;
  // Field 0 to 5 of a view's settings as text (the numbers in decimal); empty for another field or an unknown
  // view. Returns out.
  virtual std::string* GetViewSettingText(std::string* out, int viewId, int field) const = 0;
  // The flags of a report market's status code; 0 when either is unknown.
  virtual int GetActReportInfoFlags(int reportMarket, int statusCode) const = 0;
  // The order's market name, class, value and order-type value (with withOrderKind its order kind too) from the
  // market of its market code, else of its symbol's part after the last '.'; FALSE for an unknown market (its
  // name the code, class -1) or a symbol without a point (class -1).
  virtual BOOL SetOrderMarketInfo(COrder* order, BOOL withOrderKind) const = 0;
  virtual BOOL GetMarketInfo(const std::string& code, MarketDescription* out) const = 0;
  // The order's currency name from its code (the code itself when unknown); FALSE only without an order.
  virtual BOOL SetOrderCurrencyName(COrder* order) const = 0;
  // The order's market name from the exchange of its code, as SetOrderMarketInfo finds the code.
  virtual BOOL SetOrderExchangeInfo(COrder* order) const = 0;
  // The currency's name; the code itself when unknown. Returns out.
  virtual std::string* GetCurrencyName(std::string* out, const std::string& code) const = 0;
  // The name of a one-character source code in a source list; FALSE (out unchanged) when either is missing.
  virtual BOOL GetSourceName(int listId, char code, std::string* out) const = 0;
  virtual BOOL GetExchange(const std::string& code, ExchangePair* out) const = 0;
};

class CActReportConfig;
// The report configuration of a trade service, read from its entry in the trade-server list on first use and
// afresh on each later one (the same object for the service all along); null for an empty id or a service the
// list does not have.
CActReportConfig* GetActReportConfig(const std::string& tsid);

// How the prices of one deal kind are taken: the real-time buy/sell price type, the trade bar's price type and
// whether the trade bar shows the real-time price. The values' meanings are the order windows'.
class CTPSettingType {
 public:
  int GetRTBSType() const { return rtbsType_; }
  void SetRTBSType(int value) { rtbsType_ = value; }
  int GetBarPriceType() const { return barPriceType_; }
  void SetBarPriceType(int value) { barPriceType_ = value; }
  int GetShowBarRTPrice() const { return showBarRTPrice_; }
  void SetShowBarRTPrice(int value) { showBarRTPrice_ = value; }
  bool operator==(const CTPSettingType&) const = default;

 private:
  int rtbsType_ = 0;
  int barPriceType_ = 0;
  int showBarRTPrice_ = 0;
};

// The user's trade safety limits: per market switches with their limits and the kinds they cover, the products
// an order may not be for and the only ones it may be for, and the securities order warnings. The library
// refuses an order that breaks a switched-on limit, and asks the user about one a warning covers, before
// anything is sent.
class CTradeSafeSetting {
 public:
  // The securities switches (stock checks).
  static constexpr int kStockLotLimit = 0x01;     // stock limit 1: the most lots of one order
  static constexpr int kStockOddLimit = 0x02;     // stock limit 2: the most shares of one odd-share order
  static constexpr int kStockCredit = 0x04;       // no credit orders of the kinds the stock options name
  static constexpr int kStockDayTrade = 0x08;     // no day trades of the kinds the stock options name
  static constexpr int kStockNoProducts = 0x10;   // the products not allowed
  static constexpr int kStockUseProducts = 0x20;  // only the products allowed
  // The kinds the credit and day-trade switches cover (stock options).
  static constexpr int kStockOptionMargin = 0x01;
  static constexpr int kStockOptionShort = 0x02;
  static constexpr int kStockOptionCashDayTrade = 0x04;
  static constexpr int kStockOptionCreditDayTrade = 0x08;
  // The futures and options switches (futures checks) and the option sides the third covers (futures options;
  // none stored means the buyer's, as the sheet shows it).
  static constexpr int kFuturesLotLimit = 0x01;     // the futures limit: the most lots of one order
  static constexpr int kFuturesNoMarket = 0x02;     // no market orders
  static constexpr int kFuturesOptionSides = 0x04;  // no option orders of the sides named
  static constexpr int kFuturesOptionBuy = 0x01;
  static constexpr int kFuturesOptionSell = 0x02;
  // The Hong Kong switch and its choices: whole board lots only, or odd shares too while below one lot.
  static constexpr int kHKLots = 0x01;
  static constexpr int kHKChoiceWholeLots = 0;
  static constexpr int kHKChoiceOddBelowLot = 1;
  // The securities order warnings (stock order checks): asked before the order goes (a No sends nothing), or a
  // cancel and a cut asked even when the caller sends them unconfirmed.
  static constexpr int kWarnOutsideLimits = 0x01;  // a limit price above the day's limit up or below its limit down
  static constexpr int kWarnMarket = 0x02;         // a market order
  static constexpr int kWarnLots = 0x04;           // more lots than stock order limit 1
  static constexpr int kWarnDayLots = 0x08;        // the account's lots of the day past stock order limit 2
  static constexpr int kAskCancel = 0x10;
  static constexpr int kAskCut = 0x20;
  static constexpr int kWarnCredit = 0x40;  // a margin purchase or short sale
  static constexpr int kWarnOdd = 0x80;     // an odd-share order

  int stockChecks = 0;
  int futuresChecks = 0;
  int hkChecks = 0;
  int stockOrderChecks = 0;
  int stockLimit1 = 0;
  int futuresLimit = 0;
  int stockLimit2 = 0;
  int hkChoice = 0;
  int stockOrderLimit1 = 0;
  int stockOrderLimit2 = 0;
  int stockOptions = 0;
  int futuresOptions = 0;

  const std::vector<std::string>& GetArNoProd() const { return noProducts_; }
  void SetArNoProd(const std::vector<std::string>& products) { noProducts_ = products; }
  const std::vector<std::string>& GetArUseProd() const { return useProducts_; }
  void SetArUseProd(const std::vector<std::string>& products) { useProducts_ = products; }
  // Every securities, futures and stock-order value back to 0 and both lists emptied; the Hong Kong values stay.
  void Reset();
  // Whether a switched-on limit refuses the new order; why (the user's text) goes to `why`. lots: the whole
  // trading units of a securities order (0 for one counted in shares); a futures order counts its quantity.
  bool Refuses(const COrder& order, int lots, std::string* why) const;
  // The questions the switched-on warnings ask about the new order, in the order of their switches. dayLots:
  // the lots of the account's securities orders of the day before this one.
  std::vector<std::string> Warnings(const COrder& order, int lots, int dayLots) const;
  // Whether the orders' cancel or change (an HVP_MODIFY_* kind) is asked even when sent unconfirmed.
  bool AsksChange(const std::vector<COrder*>& orders, int changeKind) const;

 private:
  std::vector<std::string> noProducts_;
  std::vector<std::string> useProducts_;
};

// The user's trade settings the trade library keeps (file TradeSetting.xml of the user's data folder); the
// defaults stand when the user has none. Callers that edit them work on a copy and assign it back.
class CTradePriceSetting {
 public:
  // The deal kinds that have a price setting: 0 to 6.
  static constexpr int kPriceDealKinds = 7;
  // Every setting back to the library's defaults.
  void Init() { *this = CTradePriceSetting(); }
  // The price setting of a deal kind; null for a deal kind without one.
  CTPSettingType* GetTPSettingType(int dealKind) {
    return dealKind >= 0 && dealKind < kPriceDealKinds ? &priceTypes[dealKind] : nullptr;
  }
  const CTPSettingType* GetTPSettingType(int dealKind) const {
    return dealKind >= 0 && dealKind < kPriceDealKinds ? &priceTypes[dealKind] : nullptr;
  }
  CTPSettingType priceTypes[kPriceDealKinds];
  // The safety limits (the safety sheet's; the preferences' defaults keep them).
  CTradeSafeSetting safe;

  // The market groups of the confirmation words: securities (deal types 0 and 5), futures (1 and 6), options
  // (2 and 3), Hong Kong (4).
  enum ConfirmGroup { kConfirmStock = 0, kConfirmFutures = 1, kConfirmOptions = 2, kConfirmHongKong = 3, kConfirmGroups };
  // Bits of a confirmation word that send an order without the library's confirmation.
  static constexpr int kConfirmSkipBits = 0x400 | 0x001;

  int loginNotice = 1;   // show the account notices after a trade login
  int tradeBarType = 0;  // 0: the per-server workers refresh holdings and trading dates
  int simType = 0;       // the simulated trade type that is on (0 none)
  int openOrderMode = 0;
  int confirm[kConfirmGroups] = {0, 0, 0, 0};
  // What a click on a buy or sell quote field makes of the order's side, per market group: the side clicked,
  // the other side (a click on the bid sells to it), or none.
  enum ClickSide { kClickSideAsClicked = 0, kClickSideOpposite = 1, kClickSideNone = 2 };
  int clickSide[kConfirmGroups] = {0, 0, 0, 0};
  // The pane the active service's trade pane shows: 1 the keyboard trade bar, otherwise the order-entry bar.
  static constexpr int kTradeBarPaneKeyboard = 1;
  int tradeBarPaneType = 0;
  // The open/close preset of futures and options orders: only with kOpenClosePresetOn in its flag word; then
  // option bit 0x1 presets open/close 2, else option bit 0x2 presets 3.
  static constexpr int kOpenClosePresetOn = 0x4;
  static constexpr int kOpenCloseOptionAuto = 0x1;
  static constexpr int kOpenCloseOptionOther = 0x2;
  int openCloseFlags = 0;
  int openCloseOption = 0;
  // Whether the symbol the user picks in the quote windows goes to the trade pane as a new order (0 or 1).
  int priceToOrder = 0;
  int GetPriceToOrder() const { return priceToOrder; }
  // The account the trade views follow when another view picks one (0: none; value "ViewSyncAccID").
  int viewSyncAccID = 0;
  int GetViewSyncAccID() const { return viewSyncAccID; }
  void SetViewSyncAccID(int value) { viewSyncAccID = value; }
  void SetPriceToOrder(int value) { priceToOrder = value; }

  // The confirmation group of a deal type; -1 for a deal type that has none.
  static int ConfirmGroupOf(int dealType);
  // Whether an order of the deal type goes without the library's confirmation.
  bool SkipsConfirmation(int dealType) const;
  // Whether a batch of orders of these deal types goes without the library's confirmation: only when the market
  // of every order skips it, so one order whose market asks for confirmation has the whole batch confirmed. An
  // empty batch is confirmed.
  bool SkipsConfirmationOfAll(const std::vector<int>& dealTypes) const;
  // The open/close value an order built from a quote starts with; -1 when the settings preset none.
  int PresetOpenClose() const;
};
using TradeSetting = CTradePriceSetting;

// A trade service as the trade views see it: its id, name, business mask and accounts (without passwords).
struct TradeServiceData {
  std::string tsid;
  std::string name;
  int serviceMask = 0;
  std::vector<AccInfo> accounts;
};

// The trade library's default settings of a trade service: a record of 32-bit values the trade windows and
// queries read by position. Every value is 0 unless the service's entry in the trade-server list gives it
// ("DefaultSetting").
struct TradeDefaultSetting {
  static constexpr int kValueCount = 16;
  // The value the open-positions query hands on (byte offset 44).
  static constexpr int kPositionQueryValue = 11;
  // Non-zero: a futures order's open/close cell in the broker's grid is a day-trade check (day trade, else the
  // broker decides) instead of a list of the market's open/close values.
  static constexpr int kFuturesDayTradeCheckValue = 12;
  // Non-zero: the service takes Hong Kong orders at the Hong Kong price option (price type 5), which the Hong
  // Kong order lists then offer.
  static constexpr int kHKPriceOptionValue = 13;
  int values[kValueCount] = {};
};

// A trade service's order-entry bar setting of one deal kind: five values, given by the service's trade-server
// entry as value "TradeBarSetting<deal kind>" ("99,15,7,1,1"). Of the futures combinations' setting the broker's
// futures grid reads the fourth and the fifth: a limit order goes ROD rather than FOK, or rather than IOC.
struct TradeBarSetting {
  static constexpr int kValueCount = 5;
  static constexpr int kLimitWithoutFOKValue = 3;
  static constexpr int kLimitWithoutIOCValue = 4;
  int values[kValueCount] = {99, 15, 7, 1, 1};
};

class CDealMgr {
 public:
  CDealMgr() = default;
  CDealMgr(const CDealMgr&) = delete;
  CDealMgr& operator=(const CDealMgr&) = delete;

  CTradeCenter* GetTradeCenter() { return &m_tradeCenter; }

  // Reads the user's trade settings from the data folder; the defaults when the file is missing or unreadable.
  // TRUE when the user's file was read.
  BOOL LoadSetting(const std::string& dataFolder);
  // Writes the settings to the data folder the last LoadSetting read (whole or not at all); FALSE, logged, when
  // none was read or the file cannot be written.
  BOOL SaveTradeSetting();
  // Whether the settings came from the user's file.
  BOOL HasTradeSetting() const { return m_hasSetting; }
  // The user's settings, the defaults when the user has none; never null.
  const CTradePriceSetting* GetTradeSetting() const { return &m_setting; }
  void SetTradeSetting(const CTradePriceSetting& setting) { m_setting = setting; }
  // 0 asks whether any simulated trade type is on; another type asks for that type exactly.
  BOOL IsTradeSimType(int type) const {
    return (type == 0 ? m_setting.simType != 0 : m_setting.simType == type) ? TRUE : FALSE;
  }
  // A futures or options product id as the quote id the market data knows it by ("TXF00" is "TXF00.TF"); a
  // quote id, or an id the market data does not know, comes back trimmed.
  static std::string GetTfxNID(const std::string& productId);
  // The simulated trade type the trade login chose (0 none).
  void SetTradeSimType(int type) { m_setting.simType = type; }
  int GetTradeBarType() const { return m_setting.tradeBarType; }

  // ---- the tables a service publishes for presenting its orders (ActReportTables.h), read from its entry in
  // the trade-server list; each throws std::runtime_error while the test switch names it ----
  enum class ActReportTable { None, InfoList, Markets, Currencies, Exchanges, DefaultSetting, ViewSettings, Extra,
                              Sources, Actions, Password };
  // Makes the getter of one table throw (None: none does), so a test can follow a failed load.
  static void SetFailingTableForTest(ActReportTable table);
  static void GetActReportInfoList(const std::string& tsid, ActReportInfoMap& out);
  static void GetSupportMarket(const std::string& tsid, MarketInfoList& out);
  static void GetSupportCurrency(const std::string& tsid, CurrencyInfoList& out);
  static void GetSupportExchange(const std::string& tsid, ExchangeInfoList& out);
  static void ReadTradeDefaultSetting(const std::string& tsid, TradeDefaultSetting& out);
  static void GetViewSetting(const std::string& tsid, ViewSettingMap& out);
  static void GetExtraConfig(const std::string& tsid, ExtraConfigMap& out);
  static void GetSourceList(const std::string& tsid, SourceListMap& out);
  static void GetActionList(const std::string& tsid, ActionMap& out);
  static void GetPwdSetting(const std::string& tsid, PwdSetting& out);
  // The service's configuration value of that name (an XML text for the settings kept as XML); empty without
  // such a service or value.
  static std::string GetConfigExtraXml(const std::string& tsid, const std::string& name);

  // The trade services are those of the trade server list, in its order.
  // The id of the service at index; empty when there is none there.
  static std::string Index2TSID(int index);
  // Makes the service at index the active one; FALSE (the active one unchanged) when there is none there.
  BOOL SetActService(int index);
  // A service's special trade-message reference: *flag 1 and *key the further connection key its entry in the
  // server list names (HVP_CONFIG_MSG_SPECIAL_REF); *flag 0 and an empty key when it names none.
  static BOOL GetMsgSpecialRefSetting(const std::string& tsid, std::string* key, int* flag);
  // A service's HTML message of that number and name (an empty id: the active service): its page address, its
  // HTML text and the size it is shown at (0 when not given). The service's entry in the server list holds it
  // as named values: name (the HTML text), name + ".Url" and name + ".Size" ("width,height"). FALSE (all
  // empty) without such a service or message.
  BOOL GetHtmlTextMessage(const std::string& tsid, int messageId, const std::string& name, std::string* url,
                          std::string* text, int* width, int* height) const;
  // The default settings of a service (an empty id: the active one); FALSE (out zeroed) without such a service.
  BOOL GetTradeDefaultSetting(const std::string& tsid, TradeDefaultSetting* out) const;
  // The trade-bar setting of a deal kind of a service (an empty id: the active one); FALSE (out the defaults)
  // when its entry gives none, or not five whole numbers.
  BOOL GetTradeBarSetting(const std::string& tsid, int dealKind, TradeBarSetting* out) const;
  // The active service's id; empty before one was made active.
  const std::string& GetActServiceTSID() const { return m_actTSID; }
  // The trade key the service's login gave the account (its own account record), which the broker takes as the
  // login's session; empty when the service holds no such account or no key for it.
  static std::string AccountTradeKey(ITSObject* service, const std::string& accountId);
  // The trade key a request about an order goes out with: the order's own, or, for an order known by its account
  // id alone (typed, kept, read back or listed in a report), the one the service's login gave the account.
  static std::string OrderTradeKey(ITSObject* service, const COrder& order);
  // The account record a placed, changed or cancelled order goes out with: the order's account and trade key,
  // typed by its deal (futures and options, overseas, else securities). FALSE as BuildRequestAccInfo.
  static BOOL BuildOrderAccInfo(ITSObject* service, HVP_ACCOUNT_INFO* out, const COrder& order);
  // The account record of an account trade query (ITSRequest::SetAccInfo) for a service's account:
  // its id, its second text, the request's character code and the account type value. FALSE (out cleared)
  // without a service or an id, or when a text does not fit its field: a cut id would ask about another account.
  static BOOL BuildRequestAccInfo(ITSObject* service, HVP_ACCOUNT_INFO* out, const char* accountId,
                                  const char* secondText, char code, int accountType);

  // The program's login identity manager the library asks for default accounts and identities (not owned;
  // null: none).
  void SetAccMgrIF(IAccountMgr* accountMgr) { m_accountMgr = accountMgr; }
  IAccountMgr* GetAccMgrIF() const { return m_accountMgr; }
  // The library's lot sizes, for the trade-service plug-in (SetIHVLotSize).
  IHVLotSize* GetLotSizeIF() { return &m_lotSize; }

  // ---- services ----
  // A new reference to the trade-service object of the service (the active one for an empty id); null when
  // there is none. The caller releases it.
  static ITSObject* GetTSObject(const std::string& tsid = std::string());
  // The connection state of a service: 0 logged out, 1 changing, 2 logged in, 3 connected.
  static int TradeConnState(const std::string& tsid);
  // The service's data, read afresh from its trade-service object; null for an unknown id. Valid until the
  // next call for the same service.
  const TradeServiceData* GetTradeService(const std::string& tsid);
  // The credit type of the active service's account the order entry starts on (its first securities
  // account): 0 (cash) without one.
  int GetCreditType();
  // The service's business mask (HV_SERVICE_* bits); 0 for an unknown service.
  static int GetSupportMask(const std::string& tsid);
  // What the accounts of the service may trade: 0x01 securities (a securities account), 0x02 | 0x04 futures and
  // options (a futures account), 0x10 Hong Kong (an overseas account); 0 for an unknown service or no account.
  int GetAccountSupportTrade(const std::string& tsid);
  // The order the service wants its trade panes in (deal kinds, as its trade-server entry's value "TradeBarSeq"
  // lists them, separated by commas). FALSE (out emptied) when the entry names none or a kind is not one.
  BOOL GetTradeBarSeq(const std::string& tsid, std::vector<int>* out) const;
  // The market codes ("TW", "TF", "HK") of the symbols the service trades.
  static std::vector<std::string> GetSupportMarket(const std::string& tsid);
  // Whether the service trades symbols of the symbol type.
  static BOOL IsSupportedTradeSymbolType(const std::string& tsid, int symbolType);
  // The group test of a contract: whether the symbol's extended attribute of the market's number (read from its
  // third character on) names the group under the tag ("V7" the option class of market 3, "V5" the futures
  // class of market 2), case ignored. FALSE for a symbol the quote store does not know.
  static BOOL IsInGroup(const std::string& symbol, int market, const std::string& tag, const std::string& group);
  // The broker's external trade program of a service (an empty id: the active one): the file name its
  // trade-server entry gives as value "TradeExe"; empty when it names none. Callers run it only from the
  // program's own folder.
  std::string GetTradeExe(const std::string& tsid) const;
  // The certificate setting of a service: the days ahead a certificate's expiry is warned of, the value
  // "CASettingDays" of its trade-server entry. FALSE (days untouched) when the entry has no such whole number.
  BOOL GetCASetting(const std::string& tsid, int* days) const;
  // Opens the broker's certificate page of the active service (the value "CAWebUrl" of its trade-server entry)
  // in the desktop browser; FALSE when the entry names none or the desktop did not open it.
  BOOL InvokeCaWeb(const std::string& signer, const std::string& tradeId, int flag) const;
  // A named value of a service's trade-server entry (an empty id: the active service); empty when it has none.
  std::string GetConfigValue(const std::string& tsid, const char* name) const;
  // The configuration object of a service's entry (an empty id: the active service): a new reference the caller
  // releases; null without such a service.
  static ITSConfig* GetConfigObject(const std::string& tsid = std::string());
  // The value of a configuration that says which securities order types the broker's grids offer
  // (kCreditSettingValue, a whole number); 0 when it gives none or no number.
  static int GetCreditSetting(ITSConfig* config);
  static constexpr const char* kCreditSettingValue = "CreditSetting";
  // The credit setting under which the grids offer cash, margin purchase, short sale and both day trades.
  static constexpr int kCreditSettingAllTypes = 2;
  // The footer of a trade view: the address and HTML text of the service's footer id; FALSE when it has none.
  BOOL GetFooter(const std::string& tsid, int footerId, std::string* address, std::string* html) const;
  int GetFooterHeight(int footerId) const;
  // Drops the library's pending trade requests (a view changed or went): their answers reach nobody.
  void CancelRequest();

  // The open/close values (kDealTextOffsets) an order of the deal type may carry: new, close, let the broker
  // decide and, for futures and their combinations, day trade; FALSE (out emptied) for a deal type without them.
  static BOOL GetOffSetAry(int dealType, std::vector<int>* out);
  // The proxy's trading-date kind of an order of the deal type: 0 securities, 1 futures and options, 2 Hong
  // Kong and overseas.
  static int ConvertTT2TDateType(int dealType);
  // What turns the broker's trade units into shares: the library's lot sizes.
  IHVLotSize* GetTradeUnitConverter() { return GetLotSizeIF(); }
  // The broker's name of a service (an empty id: the active one), as the trade-server list names it; empty
  // for an unknown service.
  std::string GetBrokerName(const std::string& tsid) const;

  // ---- orders ----
  // Sets the order's trading date: the service's trading date of the order's kind (its symbol's sub-type),
  // else today; an order dated after today is a pre-order (kOrderFlagPreOrder).
  void GetOrderTDate(COrder* order) const;
  // Asked before orders are sent unless the caller says not to: TRUE sends them. The library's own confirmation
  // is a Yes/No question listing the orders (the program installs nothing here). The test seam: while a hook is
  // installed it answers instead, so a test sees the orders asked about without a message box.
  using ConfirmHook = std::function<BOOL(const std::vector<COrder*>& orders, HWND owner)>;
  void SetConfirmHook(ConfirmHook hook) { m_confirm = std::move(hook); }
  // Sends new orders (action kOrderActionNew) to their services (an order without a service id goes to the
  // active one), one after the other, each through the proxy and the service's trade-service plug-in, and
  // writes the broker's answer back into each order: a booked order gets its number, id, trading date and
  // kOrderFlagAccepted; every order gets the answer's text. Stopped orders are not sent. The answers and
  // refusals are shown to the user in a box (owner); a send off the window thread (the market-if-touched
  // engine's worker) shows none: its orders' answers go to the caller window (the frame manager) as
  // WM_ORDER_STATE_NOTIFY kOrderStateAnswered, where a refusal becomes the order notice. showOrders is set
  // when an order was booked. Non-zero when every
  // order was booked; 0 when the user declined, the service is not logged in, or an order was refused.
  // The other actions (kOrderActionCancel and kin) change or cancel booked orders, each by its broker id
  // through the plug-in's change request of its market: asked as a whole unless noConfirm, each answer
  // reported; non-zero when the broker took every change.
  int SendOrder(std::vector<COrder*>& orders, int action, BOOL* showOrders, HWND owner, HWND caller,
                BOOL noConfirm, int reserved);
  // How long SendOrder waits for the broker's answer to one order.
  static constexpr DWORD kOrderAnswerWaitMs = 30000;
  // How long that wait looks for the answer before it sleeps: a broker on the local network answers within it,
  // and an answer that finds the sender still looking wakes no sleeping thread (each side of a wake-up costs
  // tens of microseconds on a busy machine). The sender waits for nothing else meanwhile.
  static constexpr std::chrono::microseconds kOrderAnswerSpin{2000};

  // A notice of the broker's order report reached the user: a cancellation (report flag 0x20) makes the trade
  // centre mark the order cancelled, so the order lists show it before the next day's query answers. FALSE for
  // no order, another report or an order the centre does not keep.
  BOOL ActReportNotify(const COrder* order);
  // ---- trade layouts ----
  // The broker's home group of a service: one "GroupDoc" element as the root, whose "DefaultHome" says whether it
  // opens first. Empty when the service's plug-in has none.
  static std::string GetHomeLayout(const std::string& tsid);

  // Set while a login dialog holds the trade queries back; a connect clears it.
  static int bDelayQuery;

  // ---- the trade login of the current trade pane's service ----
  // What the windows are being told while a trade login change goes round (kDealReset*): the library's
  // dialogs read it to tell a login from a logout; kDealResetNone outside.
  static int dwResetFlag;
  // Whether the library deals: on while the current trade pane's service is logged in.
  static void EnableDeal(BOOL enable) { bEnableDeal = enable != FALSE ? TRUE : FALSE; }
  static BOOL bEnableDeal;
  // The service's current account (and accounts) taken again from its trade-service object after the trade
  // bridge announced (kUpdateAccountAnnounced) or made (kUpdateAccountChanged) an account change. Announced:
  // a day's query of the trade centre under way is stopped, since its answers would belong to the account
  // being left. Changed: the centre forgets the orders and fills it kept and, while the service is logged in,
  // asks the servers for the day's orders and fills again. FALSE (nothing changed) for an unknown service.
  BOOL UpdateAccount(const std::string& tsid, int flag);

  // ---- the accounts last used in the trade views, per market ----
  // Securities (and any other account kind), futures and options, Hong Kong.
  static std::string strViewAccLastTradeID;
  static std::string strViewAccLastTradeIDFutOpt;
  static std::string strViewAccLastTradeIDHK;
  // The market's last-used account of an order of the deal type.
  static std::string& LastTradeIDOf(int dealType);
  // Makes the account the last one used in its market (by its account kind) and has the trade windows that
  // follow the user's account show it (CStockMgr2::FollowAccount); null changes nothing.
  static void SetGrobalAccLastTradeID(const AccInfo* account);
  // An order of the deal type was booked for the account: it becomes the last one traded in its market, shown
  // by the trade windows that follow the user's account. Any thread may call it.
  void SetLastTradeAccount(int dealType, const std::string& account);
  // The last traded account of an account kind's market; on the window thread only (the views read it there).
  static void RecordLastTradeAccount(int accountKind, const std::string& tradeId);
  // The library's own text for a broker's result code; FALSE when it has none. The library keeps no table of
  // the brokers' codes, so callers show the broker's code and message themselves.
  static BOOL XferErrorCode(const std::string& code, std::string* text);

  static constexpr const char* kSettingFile = "TradeSetting.xml";

 private:
  // unit: the order's trading unit (COrder::GetVolUnit), looked up once for the whole send.
  int SendOneOrder(COrder* order, int unit, HWND owner, std::string* report);
  int SendChanges(std::vector<COrder*>& orders, int kind, BOOL* showOrders, HWND owner, HWND caller, BOOL noConfirm);
  // Tells the user how a send ended: text in a box owned by owner on the window thread; off it, each order's
  // answer (booked[i]: the broker booked orders[i]) as an order-state report to the caller window, with the
  // report flag of the send's kind. The box waits for a click, which would hold a worker and every task it
  // checks.
  void TellAnswers(const std::vector<COrder*>& orders, const std::vector<bool>& booked, int reportFlag,
                   const std::string& text, UINT type, HWND owner, HWND caller) const;
  int SendOneChange(COrder* order, int kind, std::string* report);
  bool AwaitAnswer(ITSRequest* request, ITSResult** result, std::string* why);
  // The broker's answer to a sent order or change: the first answer of its result (released), or, when none
  // came, the request's error text (else kDealTextNoAnswer) as the reason.
  struct BrokerAnswer;
  BrokerAnswer AwaitBrokerAnswer(ITSRequest* request);
  static BrokerAnswer ReadBrokerAnswer(ITSResult* result);
  BOOL Confirm(const std::vector<COrder*>& orders, HWND owner) const;
  // The safety settings over new orders before anything is asked or sent: every refusal first (shown, the
  // first ends the send), then each warning as a Yes/No question. FALSE (the orders' message set, nothing
  // sent) when an order is refused or the user answered No. lots: each order's whole securities units.
  // refuse: how a refused order is told (its message set and the user told, as the send's own refusals are).
  BOOL PassesSafeSetting(const std::vector<COrder*>& orders, const std::map<const COrder*, int>& lots, HWND owner,
                         const std::function<void(COrder*, const std::string&)>& refuse);
  // The lots of the account's securities orders of the day the trade centre keeps.
  int DayStockLots(const std::string& account) const;

  CTradeCenter m_tradeCenter;
  CTradePriceSetting m_setting;
  std::map<std::string, TradeServiceData> m_services;
  ConfirmHook m_confirm;
  // The thread the library was made on, the windows' thread: the only one a box can be answered on.
  std::thread::id m_windowThread = std::this_thread::get_id();
  struct PendingOrder {
    ITSRequest* request;
    CEvent* done;
  };
  std::mutex m_pendingMutex;
  std::vector<PendingOrder> m_pending;
  int m_nextClientId = 1;
  BOOL m_hasSetting = FALSE;
  std::string m_settingFolder;
  std::string m_actTSID;
  IAccountMgr* m_accountMgr = nullptr;
  CDealLotSize m_lotSize;
};

// The library's deal manager; null while none is started.
CDealMgr* DealMgr();
// Makes the deal manager (the one there is, when started already) and returns it.
CDealMgr* StartDealMgr();
// Ends the deal manager; its trade centre and records go with it.
void StopDealMgr();
