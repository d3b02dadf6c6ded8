#pragma once
// The program's object for one trade server: its id and display name, its current trade identity, the menu
// ids of its connect and disconnect items, and the trade-service proxy's object of the server once a connect
// asked for it.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <thread>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ext/trade/TradeRecords.h"
#include "platform/core/Event.h"
#include "platform/core/WinTypes.h"
#include "services/TradeService.h"

class CHoldingHandler;
class CMgrHV2;
class ITSObject;
class ITSResultLogin;

class CTradeSvcKvc2 : public CTradeService {
 public:
  CTradeSvcKvc2(const std::string& tsid, const std::string& name);
  ~CTradeSvcKvc2() override;
  CTradeSvcKvc2(const CTradeSvcKvc2&) = delete;
  CTradeSvcKvc2& operator=(const CTradeSvcKvc2&) = delete;

  // Stores a non-empty value and returns the current one.
  const std::string& TSName(const std::string& value = {});
  const std::string& TradeUID(const std::string& value = {});

  // Obtains the proxy's object of this server (once); FALSE with a log line when the proxy has none.
  BOOL InitTSObject(CMgrHV2* bridge);
  // The proxy's object, null before InitTSObject succeeded. The caller takes its own reference to keep it.
  ITSObject* GetTSObject() const { return tsObject_; }
  // The display name from the server's configuration (its text of the name kind), when it has one.
  void UpdateNameFromService();

  // The trade connection state the server's object keeps: 0 not connected (also without an object), 1 login in
  // progress, 2 connected.
  int GetConnState() const;

  // Starts (TRUE) or stops the processing of the logged-in accounts: their registration with the login service
  // and the service's trade status.
  void SetProcessing(BOOL start);
  BOOL StartProcTradeData();
  // Tells the login service this trade login's accounts and that it succeeded: the part of StartProcTradeData
  // the login service's acceptance of the trade identity needs first.
  BOOL PublishTradeLogin();
  BOOL StopProcTradeData();

  // Takes the trading dates of a successful login; TRUE.
  BOOL InitTDates(ITSResultLogin* result);
  // A trading date (date kind, record) with the offset of the server's clock; FALSE for a date of 0, an invalid
  // date, or when the login service refused it.
  BOOL SetTDate(int kind, const HVP_TDATEINFO& record, std::int64_t offset);
  BOOL SetAccTDate(int kind, const HVP_ACCTDATEINFO& record, std::int64_t offset);
  // The date (yyyymmdd) of the account-date entry of the kind, 0 without one.
  int GetAccTDate(int accountKind) const;
  // The trading-date record of (date kind, sub-type); FALSE when there is none.
  BOOL GetTDateRecord(int dateKind, int subType, HVP_TDATEINFO* out) const;
  // The next moments a trading-date entry's date changes (its adjust time) and is requested again (its update
  // time); FALSE when there is no such entry.
  BOOL GetTDateTimes(int dateKind, int subType, std::int64_t* nextAdjust, std::int64_t* nextUpdate) const;
  int GetDateKindCount() const { return static_cast<int>(dateKinds_.size()); }

  // ---- The worker: trading dates (and holdings) while the server is logged in ----------------------------------
  // Starts the worker (stopping a running one first); FALSE when no thread can be made.
  BOOL StartThread();
  // Asks the worker to stop and waits for it (it ends within one request); frees the trading dates and date kinds.
  BOOL StopThread();
  BOOL IsWorkerRunning() const { return worker_.joinable(); }
  // Wake-ups of the worker: the holdings of a market are due (its handlers are marked), an action code for it
  // (an account type, whose holdings are then due), the system time changed.
  void MarkHoldings(int marketKind);
  void SignalAction(int action);
  int GetAction() const { return action_.load(); }
  void SignalDateChange();
  // Requests the trading dates of one date kind (every kind for -1) and takes them in; the last result.
  BOOL UpdateTDates(int kind);
  // The first trading-date entry whose date changed or is due for a request again: TRUE with its date kind.
  BOOL CheckNextTDate(std::int64_t now, int* kind);
  // How long a worker's request is waited for (a test shortens it).
  static void SetWorkerRequestWaitMs(DWORD ms);
  static DWORD WorkerRequestWaitMs();
  // The holding handlers of the logged-in accounts (made when processing starts, freed when the worker stops).
  int GetHoldingHandlerCount() const { return static_cast<int>(holdings_.size()); }
  // Runs every handler (all), or the marked ones, in order; stops after a handler that a stop ended. The next
  // pass of all falls due half an hour later, or a minute later when the server had no object.
  void UpdateHoldings(bool all);

  // A yyyymmdd date as local midnight; 0 when it is not a valid date.
  static std::time_t DateToTime(int yyyymmdd);
  // 0 to 59 seconds, from one random source that every worker may share.
  static int RandomDelaySeconds();

  int connectCmdId = 0;
  int disconnectCmdId = 0;

 private:
  struct TDateEntry {
    HVP_TDATEINFO record;
    std::int64_t nextAdjust = 0;
    std::int64_t nextUpdate = 0;
  };
  struct AccTDateEntry {
    HVP_ACCTDATEINFO record;
    std::int64_t nextAdjust = 0;
  };
  void AddDateKind(int kind);
  // One handler per account of a holdings market, with the account's record and the stored trade password.
  void CreateHoldingHandlers();
  // Forgets the symbol-id and session maps of the trading dates at the login service and the proxy.
  void ClearSubTypeMaps();
  void ThreadProc();
  // The trade library's trade-bar type: 0 lets the worker run.
  static int TradeBarType();
  BOOL UpdateTDate(int dateKind);
  void Signal(int what);
  // Waits for a wake-up at most timeoutMs; the signals taken (the stop stays set).
  int WaitSignals(DWORD timeoutMs);
  bool IsStopping() const;
  void LogAdjust(const char* format, int kind, std::int64_t adjust) const;

  ITSObject* tsObject_ = nullptr;
  std::string name_;
  std::string tradeUid_;
  mutable std::mutex dateLock_;
  std::map<std::pair<int, int>, TDateEntry> tdates_;  // (date kind, sub-type)
  std::map<int, AccTDateEntry> accTdates_;           // account kind
  std::vector<int> dateKinds_;
  // Changed only while no worker runs.
  std::vector<std::unique_ptr<CHoldingHandler>> holdings_;

  std::thread worker_;
  CEvent workerDone_{FALSE, TRUE};
  mutable std::mutex signalMutex_;
  std::condition_variable signalCv_;
  int signals_ = 0;
  std::atomic<int> continue_{1};
  std::atomic<int> action_{0};
  std::atomic<std::int64_t> nextHoldings_{0};
};
