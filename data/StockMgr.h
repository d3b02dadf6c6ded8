#pragma once
// The program's stock manager: a hidden child window of the frame manager that receives every service
// notification, updates the symbol and list data it concerns, and relays it to every registered window. It
// owns the symbol-list and title managers and answers the symbol, list and title services of CStockMgrUtil.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/CloudListSvc.h"
#include "data/StockMgrUtil.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StockAttr.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

// What the stock manager needs of the frame manager and the application, handed down at start-up.
struct StockMgrHost {
  std::function<void(int code)> onSystemStatus;          // stores the status code; tray state and listeners
  std::function<void(int date, int time)> onServerTime;  // passes the server time on to the services
  std::function<std::string()> editionCode;              // the application's edition code
  // ---- what a login or logout asks of the frame manager and the application (each may be unset) ----
  std::function<void()> onLogout;  // the last user kept, cloud synchronisation told, the login's data dropped
  std::function<void(int accountType)> onOrderReturnTabs;  // every main frame shows its order-return tab
  std::function<void()> onLoginAlertData;                   // the symbol-alert data of the new user
  std::function<void()> connectCommandService;
  // The user's settings are kept per account and the account's folder does not exist yet: it is made from the
  // shared user folder (a copy, so the shared folder keeps everything), its page numbers following it.
  std::function<void(const std::string& sharedFolder, const std::string& accountFolder)> seedAccountFolder;
  // The user's folder changed to the account's: the alert sound folders, the frames' fonts and colours and the
  // pages they show from the folder before follow.
  std::function<void(const std::string& oldFolder, const std::string& accountFolder)> onAccountFolder;
  // The page-number table reads the user data folder again.
  std::function<void(const std::string& userDataFolder)> reloadPageNumbers;
  // A trade service logged in or out: the trade-side managers reload, the trade-state listeners hear of it.
  std::function<void(const std::string& tsid, BOOL loggedIn)> onTradeLogin;
  // The user's "UIFUNC" value of the login service; with reread it is first taken from the service again.
  std::function<std::string(BOOL reread)> userUiFunctions;
  // The trade-message manager's subscription of an order-report channel and account (subscribe) or its end.
  std::function<BOOL(const std::string& channel, const std::string& account, BOOL subscribe)> setReportSubscription;
  // The trade-message manager forgets the records it keeps of an order-report channel and account (a reload).
  std::function<void(const std::string& channel, const std::string& account)> forgetReportRecords;
};

// The login service's 292-byte exchange-authorisation record: the exchange number as decimal text at byte 0,
// the 32-bit enabled value at byte 92.
constexpr int kExchAuthRecordSize = 292;
constexpr int kExchAuthEnabledOffset = 92;

class CMsgSymbol;
class CTitleList;
class CNewsArray;
class CNewsCage;
class CNewsCriteria;
class CStockNewsArray;

class CStockMgr : public CWnd, public CStockMgrUtil {
 public:
  CStockMgr();
  ~CStockMgr() override;

  // The hidden window: WS_CHILD of the parent (message-only without one) with the control id.
  BOOL Create(CWnd* parent, UINT id);
  // Creates the managers and loads the user's lists from the user data folder (the list file there).
  // The user's lists and column sets from the user's data folder; the shipped system column sets from the
  // program's System folder.
  BOOL Init(const std::string& userDataFolder = std::string(), const std::string& systemFolder = std::string());
  // The user's symbol lists and column sets read again from a user data folder (the login's), as Init read
  // them; the market's symbol table and groups and the trade services' holdings lists stay.
  void ReloadUserFiles(const std::string& userDataFolder);
  // Frees the managers, empties the notify list and destroys the window.
  void Fini();
  // The cloud list service, made by the factory when the managers are ready; null before Init or without a
  // factory.
  ICloudListSvc* GetCloudSvc() const { return m_cloudSvc.get(); }
  // Ends the service (its upload worker first) before the trade library it sends through goes.
  void StopCloudSvc() { m_cloudSvc.reset(); }
  // What makes the cloud list service (start-up hands it down; empty: the stock manager makes none).
  static void SetCloudSvcFactory(CloudListSvcFactory factory);
  void SetHost(StockMgrHost host) { m_host = std::move(host); }
  // The window of the trade library's own stock manager, which gets the trade data (types 32 and 34) first.
  void SetTradeStockMgrWnd(HWND hwnd) { m_tradeStockMgr = hwnd; }
  HWND GetTradeStockMgrWnd() const { return m_tradeStockMgr; }
  // With the market feed on, a quote or tick notification first writes the symbol's quote into the quote
  // library's store (MarketFeed.h), so the panes read the new quote while they handle the relay; a symbol-table
  // notification reloads that exchange's symbols.
  void SetMarketFeed(BOOL on) { m_marketFeed = on; }
  // The clock of the relay's time limit (null: GetTickCount); lets a test make a relay slow.
  static void SetRelayClock(DWORD (*clock)());

  // Fills the criteria with the market-data service's news providers and categories (NewsCriteria.cpp); FALSE,
  // leaving them empty, without a provider table.
  BOOL GetNewsCriteria(CNewsCriteria& criteria);
  // The same for the settings pages, which hold a pointer; FALSE for none.
  BOOL FillNewsCriteria(CNewsCriteria* criteria) { return criteria != nullptr ? GetNewsCriteria(*criteria) : FALSE; }

  // ---- news (StockMgrNews.cpp) ----
  // The one news store; null until the news started.
  CNewsCage* GetNewsCage() const { return m_newsCage.get(); }
  // Makes the store when there is none and has it read the categories and subscribe every provider (the login
  // step, once the user's entitlements are known).
  void StartNews();
  // Ends every news subscription and drops the store's items (shut-down).
  void StopNews();
  // A new news array bound to the store (the caller owns it); null without a store.
  CNewsArray* CopyNewsArray();
  // The headlines of a symbol over days up to date in a new array the caller owns; FALSE (and null) on failure.
  BOOL GetStockNews(const std::string& symbol, const std::string& date, int days, CStockNewsArray** out);
  // The earliest date the store's freshest provider holds, "%08d"; empty without a store or items.
  std::string GetEarliestNewsDate() const;
  void RemoveProviderNews(const std::string& code);
  void ClearNewsList();
  // A news notification: the store first; FALSE when it is not to be relayed.
  BOOL ApplyNewsNotify(WPARAM type, const void* payload);

  // ---- the relay ----
  BOOL AddNotifyWnd(HWND hwnd) override;
  BOOL RemoveNotifyWnd(HWND hwnd) override;
  BOOL SendNotifyWndMsg(UINT message, WPARAM wParam, LPARAM lParam);
  int GetNotifyWndCount() const { return static_cast<int>(m_notifyWnds.size()); }
  // The window exists and the symbol table is there (Init ran): notifications can be judged and relayed.
  BOOL IsReady() const { return GetSafeHwnd() != nullptr && m_listMgr != nullptr; }
  BOOL IsDataServerConnected() const { return m_connected; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);
  // A trade message: for changed records (type 2) the ready notices among the update's rows (text opening with
  // the ready kind) go to the order-return service first; the first one it takes ends the message unrelayed.
  LRESULT OnTradeMsgNotify(WPARAM wParam, LPARAM lParam);
  LRESULT OnSymbolListChanged(WPARAM wParam, LPARAM lParam);
  // A login-service notification: the program-wide work of a login, logout, configuration change, trade login
  // or holdings change first, then the relay (every path relays; the trade-login paths answer TRUE).
  LRESULT OnKvsNotify(WPARAM wParam, LPARAM lParam);
  // The configuration change of a type-3 notification (its sub-kind at byte 72, text at 76). Always 0.
  LRESULT OnKvsConfigChanged(const BYTE* payload);

  // ---- services ----
  CColorSet* GetColorSet() override { return m_colorSet; }
  void SetColorSet(CColorSet* colorSet) { m_colorSet = colorSet; }
  BOOL LookUpSymbolGetValue(int kind, const std::string& a, const std::string& b, long* out) override;
  BOOL LookUpSymbolGetString(int kind, const std::string& a, const std::string& b, std::string& out) override;
  BOOL LookUpSymbolGetInt(int kind, const std::string& a, const std::string& b, int* out) override;
  BOOL IsAuthorizedSymbol(const std::string& id, int* out) override;
  BOOL CreateStockKey(const std::string& id, CStockKey** out, int kind) override;
  std::string HandleDefaultExchangeSymbol(const std::string& symbol) override;
  CKVSymbolListMgr* GetSymbolListMgr() override { return m_listMgr.get(); }
  CSymbolTableMgr* GetSymbolTableMgr() override { return m_listMgr ? &m_listMgr->GetSymbolTable() : nullptr; }
  CKVTitleMgr* GetTitleMgr() override { return m_titleMgr.get(); }
  int CheckListID(CKVSymbolListMgr* mgr, CListID* id, int flag) override;
  BOOL AddSymbolList(CListID* id) override;
  BOOL CreateStockList(CListID* id, CStockList** out, int flag) override;
  BOOL HasTitle(const std::string& titleId) override;
  BOOL GetDefaultTitleID(std::string& out) override;
  BOOL SetDefaultList(CKVSymbolListMgr* mgr, CListID* id, int flag) override;
  BOOL SetFirstGroup(CKVSymbolListMgr* mgr, CListID* id, int flag) override;
  int GetFirstSymbol(std::string& out, CListID* id) override;

  BOOL CreateUserStockList(int number, CStockList** out, int flag);
  // A new title list over the title manager, selected by ID (else the default) or by number; needs the window.
  BOOL CreateTitleList(const std::string& titleId, CTitleList** out, int flag);
  BOOL CreateTitleListByNumber(int number, CTitleList** out);
  // Reads the HTML host and the user id from the login service; each is kept only when its call succeeds.
  void RefreshLoginValues();
  // Lists and IDs of the symbols related to a symbol (relation kinds 1 to 9) and of its benchmark, from the
  // market-data service; the lists are new (the caller releases them).
  BOOL GetRelatedList(const CStockAttr* attr, int kind, CStockList** out);
  BOOL GetRelatedIDs(const std::string& id, int kind, std::vector<std::string>& out);
  BOOL GetBenchmarkList(const CStockAttr* attr, CStockList** out);
  BOOL GetBenchmarkSymbol(const std::string& id, std::string& out);
  // Look-ups over the option product table (rows of market code, group, category, display name, product symbol
  // and a hidden flag; rows of fewer than five texts take no part), in table order (StockMgrProducts.cpp):
  // the first row of a product symbol, appended to out (FALSE without one); the distinct market codes, each with
  // its row's group; the distinct categories of a group; the display names and symbols of a group's category,
  // without the hidden rows.
  BOOL FindProductRow(const std::string& symbol, std::vector<std::string>& out) const;
  void ListProductGroups(std::vector<std::string>& markets, std::vector<std::string>& groups) const;
  void ListProductCategories(const std::string& group, std::vector<std::string>& categories) const;
  void ListProducts(const std::string& group, const std::string& category, std::vector<std::string>& names,
                    std::vector<std::string>& symbols) const;
  // The login's exchange authorisations by exchange code (the service's exchange list names the codes).
  BOOL LoadExchangeAuth();
  // The login's exchange records (LoadExchangeAuth) and the symbol table's exchanges from them (none when they
  // cannot be read).
  void InitAuthorizedExch();
  // The order-return account type of this login, from the login's order-return server record: no record or
  // an empty server 0; server type 0 gives 0, 1 gives 4, 3 gives 2, any other 1. Kept until the next login.
  void UpdateNebAccountType();
  int GetNebAccountType() const { return m_nebAccountType; }
  BOOL LookUpNameGetSymbolID(const std::string& name, std::string& out);
  // out = whether the user may see the exchange (the symbol table's authorisation, narrowed by the login's
  // authorisation record of that exchange when there is one). Always TRUE.
  BOOL IsAuthorizedExch(const std::string& exchangeCode, int* out);
  BOOL IsAnyExchangeAuthorized(const std::string& codes, int* out);
  // The login's authorisation records by exchange code (a copy of each 292-byte record).
  void SetExchangeAuth(const std::string& exchangeCode, const std::vector<BYTE>& record);
  void ClearExchangeAuth() { m_exchAuth.clear(); }
  // Whether the login's authorisation record of the exchange enables it; FALSE without a record.
  BOOL IsExchangeEnabledByLogin(const std::string& exchangeCode) const;
  // The kind-17 information table searches.
  BOOL FindInfoRow(const std::string& text, std::vector<std::string>& out);
  BOOL GetInfoColumn2(const std::string& text, std::vector<std::string>& out);
  BOOL GetInfoColumns01(std::vector<std::string>& out0, std::vector<std::string>& out1);
  BOOL GetInfoColumns34(const std::string& a, const std::string& b, std::vector<std::string>& out3,
                        std::vector<std::string>& out4);
  // Trade sources from the login's "Source" document (<Source><Stock><X TradeID="" TradeName=""/>...).
  BOOL LoadTradeSources(const std::string& xml);
  BOOL GetTradeSourceName(int kind, const std::string& tradeId, std::string& out) const;
  // Order-return accounts: the set the user may see (empty: all), and the refusal of the sales authorisation.
  void SetSalesAccounts(const std::vector<std::string>& accounts);
  void RefuseSalesAccounts() { m_accountsAllowed = FALSE; }
  // Refills the account set and registers each account with the order-return service: source 0 from the
  // login's order-return record (its account list), source 1 from the order-return service's sales
  // authorisation of the login's server (a refusal keeps the user from every account for the rest of the run).
  // Both need a login; without a list nothing changes. Always TRUE.
  BOOL LoadSalesAccounts(int source);
  BOOL IsSubscribedSymbol(const std::string& accountId) const;
  // The fills views' order-report subscriptions of one display type's channel (GetNebServerInfo with the type as
  // key): accounts in both lists are left alone, the others of add are subscribed and the others of remove
  // cancelled. FALSE when the channel cannot be found or both lists are empty.
  BOOL UpdateReportSubscriptions(const std::vector<std::string>& add, const std::vector<std::string>& remove,
                                 int displayType, BOOL loggedInOnly);
  // One view's subscription of a channel and account, counted: the trade-message manager subscribes at the
  // first and cancels at the last, so two views of one account keep it while either shows it. A cancellation
  // nobody subscribed is refused (FALSE).
  BOOL SetReportSubscription(const std::string& channel, const std::string& account, BOOL subscribe);
  int GetReportSubscriptionCount(const std::string& channel, const std::string& account) const;
  // A fills view reloads: the trade-message manager forgets its records of the channel and account.
  void ForgetReportRecords(const std::string& channel, const std::string& account);
  // A trade service logged in: the counted subscriptions not opened yet are asked for again. The count opened.
  int ReopenReportSubscriptions();
  BOOL IsExtraCommandOn() const { return m_extraCommand != 0; }
  const std::string& GetHtmlServer() const { return m_htmlHost; }
  const std::string& GetUserID() const { return m_userId; }

 private:
  // Makes the cloud list service over the user lists once the managers are ready.
  void StartCloudSvc();
  // The login steps of a finished login, in their order.
  void OnLogin();
  void OnLogout();
  // Login: with the settings kept per account, the user's folder becomes the account's.
  void UseAccountFolder();
  LRESULT OnTradeLoginChanged(WPARAM wParam, LPARAM lParam);
  // Real-time sorting is on exactly when the user's "UIFUNC" value names it (reread: from the login service).
  void ApplyRealTimeSort(BOOL reread);
  // Hands the ready notices of the symbol's last update to the order-return service; TRUE when it took one.
  BOOL TakeReadyNotice(const CMsgSymbol& symbol);

  std::vector<HWND> m_notifyWnds;
  // Where each relay running now stands (a relayed handler may start another): the index of the next window it
  // reaches. A removal before that index moves it back, so a removal never makes a relay skip a window.
  std::vector<size_t*> m_relayCursors;
  std::unique_ptr<CKVSymbolListMgr> m_listMgr;
  std::unique_ptr<CKVTitleMgr> m_titleMgr;
  std::string m_htmlHost;
  std::string m_userId;
  std::string m_systemFolder;  // where Init read the shipped column sets
  std::set<std::string> m_accounts;
  BOOL m_accountsAllowed = TRUE;
  std::map<std::string, std::string> m_stockSources;
  std::map<std::string, std::string> m_futureSources;
  std::map<std::string, std::vector<BYTE>> m_exchAuth;
  CColorSet* m_colorSet = nullptr;
  BOOL m_connected = FALSE;
  BYTE m_extraCommand = 0;
  StockMgrHost m_host;
  HWND m_tradeStockMgr = nullptr;
  BOOL m_marketFeed = FALSE;
  std::unique_ptr<CNewsCage> m_newsCage;
  // Made after the list and title managers, gone before them.
  std::unique_ptr<ICloudListSvc> m_cloudSvc;
  int m_nebAccountType = 0;
  std::map<std::pair<std::string, std::string>, int> m_reportSubscriptions;
  // The counted subscriptions the trade-message manager opened; a counted one it could not open yet (no trade
  // service was logged in) is opened at the next trade login.
  std::set<std::pair<std::string, std::string>> m_reportOpen;
};

// The order-return service's name and one of its texts: key 0 the record's address, another key the entry with
// that key (none: text emptied, FALSE). FALSE with loggedInOnly and no login, or when the record cannot be read.
BOOL GetNebServerInfo(std::string& server, std::string& text, int key, BOOL loggedInOnly);

extern CStockMgr* g_pStockMgr;
// Creates the program's stock manager (no window yet); an allocation failure leaves the pointer null.
void CreateStockMgr();
// Finishes and deletes it, clearing the pointer.
void DestroyStockMgr();
