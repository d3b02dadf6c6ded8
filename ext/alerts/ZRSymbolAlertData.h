#pragma once
// The symbol-alert data of the logged-in user: a login hands it the user's record, the entitlements and the
// active trade service's report settings, then switches it on; a logout forgets the user and switches it off,
// and the program's end takes it down. It keeps the alert manager it was started over (the alert library's
// interface) and is reached by the plug-ins as the application's interface 18.
// It also keeps the day's triggered alerts: each pushed alert it takes (on the main thread) gets its sensor name,
// category, trigger count and order key, goes to the symbol-alert manager (the marks of the quote windows) and
// reaches the alert windows subscribed as event sinks, on the data's own thread, as do the batches of current
// alerts they ask for.

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ext/alerts/ZRAlertDelivery.h"
#include "ext/alerts/ZRSymbolAlertCenterDataItem.h"
#include "platform/core/WinTypes.h"

class CActReportConfig;
class IAlertMgr;
class IStrategyStoreURLMgr;
class IZRApp;

// The record a login hands over, nine texts in this order.
enum class ZRAlertInitField {
  Reserved0 = 0,
  Edition = 1,
  UserID = 2,
  Reserved3 = 3,
  Language = 4,
  UserKey = 5,
  Reserved6 = 6,
  Reserved7 = 7,
  PullServer = 8,
};
constexpr int kZRAlertInitFieldCount = 9;
using ZRSymbolAlertInitRecord = std::array<std::string, kZRAlertInitFieldCount>;

// What an alert window hears from the data. Every call comes on the data's own thread.
class IZRSymbolAlertDataEvent {
 public:
  virtual ~IZRSymbolAlertDataEvent() = default;
  // One alert just taken.
  virtual int OnAlertItem(const ZRAlertRecordPtr& record) = 0;
  // Every alert is gone (a reload follows with a batch).
  virtual int OnAlertReset() = 0;
  // A history answer of a request of the sink's own (value: unused).
  virtual int OnAlertHistory(int value, int requestId, const std::vector<ZRAlertRecordPtr>& records) = 0;
  // The answer to RequestCurrentAlerts: the day's alerts, oldest first.
  virtual int OnAlertBatch(int requestId, const std::vector<ZRAlertRecordPtr>& records) = 0;
  // The service asked the windows to read their alerts again.
  virtual int OnAlertDataChanged() = 0;
};

class IZRSymbolAlertData {
 public:
  virtual ~IZRSymbolAlertData() = default;
  // The active trade service's report settings (null: none); the data does not own them.
  virtual void SetActReportConfig(const CActReportConfig* config) = 0;
  // The user's record and the entitlements text ("EXCHAUTH").
  virtual void SetInitData(const ZRSymbolAlertInitRecord& record, const std::string& exchAuth) = 0;
  // 1 switches the data on, 0 off.
  virtual void Enable(int on) = 0;

  // ---- the alert windows ----
  virtual void AddEventSink(IZRSymbolAlertDataEvent* sink) = 0;
  // After it returns, the sink hears nothing more (a call under way has ended).
  virtual void RemoveEventSink(IZRSymbolAlertDataEvent* sink) = 0;
  // Asks for the day's alerts: the registration id the batch will carry (every sink gets it and keeps what is
  // its own).
  virtual int RequestCurrentAlerts() = 0;
  virtual void CancelRequest(int requestId) = 0;
  virtual void CancelRequest(const std::string& text, int requestId) = 0;
  // The symbol's alerts of a category so far (category 0: all).
  virtual int GetTriggerCount(const std::string& symbol, int category) const = 0;
  // Sends the day's alerts again: a reset, then a batch for every registration not cancelled.
  virtual void Reload() = 0;

  // ---- the pushes (main thread) ----
  // One pushed alert: its id, the text of its mark's tip and the record parsed from the push. FALSE (and
  // nothing kept) while the data is off or without a record or a symbol.
  virtual BOOL AddAlert(const std::string& alertId, const std::string& displayText,
                        std::shared_ptr<ZRSymbolAlertCenterDataItem> record) = 0;
  // A strategy-store message passed on whole.
  virtual void OnStrategyStoreText(const std::string& text) = 0;
  // The service's refresh request: the windows read their alerts again.
  virtual void Refresh() = 0;
  // The strategy store of the logged-in user (null: none), with the store's address and page templates: the data
  // sets them on the store, splits the templates and has the store follow its own on and off.
  virtual void SetStrategyStore(std::shared_ptr<IStrategyStoreURLMgr> store, const std::string& address,
                                const std::string& templates) = 0;
  virtual std::shared_ptr<IStrategyStoreURLMgr> GetStrategyStore() const = 0;
  // Before a store page opens: the templates split again and a fresh token asked for the user. FALSE without a
  // ready store or when no token request could be sent (the former token stays).
  virtual BOOL RenewStrategyStoreToken() = 0;
};

class CZRSymbolAlertData : public IZRSymbolAlertData {
 public:
  explicit CZRSymbolAlertData(IAlertMgr* alertMgr) : alertMgr_(alertMgr) {}
  ~CZRSymbolAlertData() override;

  void SetActReportConfig(const CActReportConfig* config) override { config_ = config; }
  void SetInitData(const ZRSymbolAlertInitRecord& record, const std::string& exchAuth) override;
  void Enable(int on) override;
  void SetAlertMgr(IAlertMgr* alertMgr) { alertMgr_ = alertMgr; }
  // The logout: the user's record, entitlements, report settings, strategy store and alerts are forgotten and
  // the data is off.
  void Logout();

  void AddEventSink(IZRSymbolAlertDataEvent* sink) override;
  void RemoveEventSink(IZRSymbolAlertDataEvent* sink) override;
  int RequestCurrentAlerts() override;
  void CancelRequest(int requestId) override;
  void CancelRequest(const std::string& text, int requestId) override;
  int GetTriggerCount(const std::string& symbol, int category) const override;
  void Reload() override;
  BOOL AddAlert(const std::string& alertId, const std::string& displayText,
                std::shared_ptr<ZRSymbolAlertCenterDataItem> record) override;
  void OnStrategyStoreText(const std::string& text) override;
  void Refresh() override;
  void SetStrategyStore(std::shared_ptr<IStrategyStoreURLMgr> store, const std::string& address,
                        const std::string& templates) override;
  std::shared_ptr<IStrategyStoreURLMgr> GetStrategyStore() const override { return store_; }
  BOOL RenewStrategyStoreToken() override;

  bool IsEnabled() const { return enabled_; }
  IAlertMgr* GetAlertMgr() const { return alertMgr_; }
  const CActReportConfig* GetActReportConfig() const { return config_; }
  const std::string& GetField(ZRAlertInitField field) const { return record_[static_cast<size_t>(field)]; }
  const std::string& GetExchAuth() const { return exchAuth_; }
  // The day's alerts, oldest first, and the strategy-store texts passed on, oldest first.
  std::vector<ZRAlertRecordPtr> GetAlerts() const;
  std::vector<std::string> GetStrategyStoreTexts() const;
  // How often a refresh and a reload were asked for.
  int GetRefreshCount() const {
    std::lock_guard<std::mutex> lock(alertsMutex_);
    return refreshes_;
  }
  int GetReloadCount() const {
    std::lock_guard<std::mutex> lock(alertsMutex_);
    return reloads_;
  }
  // Waits until every call for the sinks queued so far has been made (for the program's end and for tests).
  void Flush() { delivery_.Flush(); }

 private:
  // Calls each sink on the data's thread; the sinks' lock is held meanwhile so a removal waits for it.
  template <typename Call>
  void Deliver(Call call);
  void DeliverBatch(int requestId);

  IAlertMgr* alertMgr_ = nullptr;
  const CActReportConfig* config_ = nullptr;
  ZRSymbolAlertInitRecord record_;
  std::string exchAuth_;
  bool enabled_ = false;
  std::shared_ptr<IStrategyStoreURLMgr> store_;

  mutable std::mutex alertsMutex_;
  std::vector<ZRAlertRecordPtr> alerts_;                 // under alertsMutex_
  std::map<std::pair<std::string, int>, int> triggers_;  // (upper-case symbol, category) -> count; alertsMutex_
  std::vector<std::string> storeTexts_;                  // under alertsMutex_
  std::vector<int> requests_;                            // registrations not cancelled; under alertsMutex_
  int nextRequest_ = 0;
  int nextOrderKey_ = 0;
  int refreshes_ = 0;
  int reloads_ = 0;

  std::recursive_mutex sinksMutex_;
  std::vector<IZRSymbolAlertDataEvent*> sinks_;         // under sinksMutex_
  std::vector<IZRSymbolAlertDataEvent*> pendingSinks_;  // added, hearing once the queue before them ran
  // Last: it ends (and its thread is joined) before the lists it reads go.
  CZRAlertDelivery delivery_;
};

// Whether the alert service watches the symbols of an exchange (any thread).
BOOL ZRIsKnownAlertExchange(int exchange);

// The program's one symbol-alert data: made over the alert manager at the first login (a later login keeps it and
// takes the new manager), null before that and after FinitZRSymbolAlertData. FALSE without an alert manager.
BOOL InitZRSymbolAlertData(IAlertMgr* alertMgr);
CZRSymbolAlertData* GetIZRSymbolAlertData();
// A logout: the data forgets the user (it stays for the next login).
void LogoutZRSymbolAlertData();
// The program's end: the data goes.
void FinitZRSymbolAlertData();

// The symbol-alert manager learns the data its alerts come from and the application it serves; Fini forgets both
// and drops every alert it showed.
void InitZRSymbolAlertMgr(IZRSymbolAlertData* data, IZRApp* app);
void FiniZRSymbolAlertMgr();
IZRSymbolAlertData* GetZRSymbolAlertMgrData();
IZRApp* GetZRSymbolAlertMgrApp();
