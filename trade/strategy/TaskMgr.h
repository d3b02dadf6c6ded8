#pragma once
// The host of the market-if-touched engine, which the application interface object creates once at start-up and
// hands out as its MIT host: it starts the engine, subscribes the engine to the data service's alert records,
// relays the engine's notifications to the quick-trade helper's listeners and sends touched orders through the
// trade helper. Term stops it all before the application destroys the helpers it borrowed.

#include <string>
#include <vector>

#include "trade/strategy/MITHost.h"
#include "trade/strategy/ThreadHost.h"

class CTaskAlgm1;
class IZRHelper;
class IZRMITLogHelper;
class IZRQTHelper;
class IZRTradeHelper;

class CTaskMgr : public IThreadHost, public IMITHost {
 public:
  CTaskMgr() = default;
  // Runs Term.
  virtual ~CTaskMgr();
  CTaskMgr(const CTaskMgr&) = delete;
  CTaskMgr& operator=(const CTaskMgr&) = delete;

  // 1 when the engine runs. 0 without a helper or a trade helper, or when the engine's worker cannot be started:
  // the program then goes on without tasks, and every IMITHost operation answers 0. The quick-trade helper may be
  // null (nobody hears the notifications).
  int Init(IZRHelper* helper, IZRTradeHelper* tradeHelper, IZRQTHelper* qtHelper);
  // Stops the alert records, the worker and the tasks; once is enough.
  void Term();

  // IMITHost.
  int AddTasks(const std::vector<CRefTask*>* handles) override;
  int RemoveTasks(const std::vector<std::string>* keys) override;
  int RemoveAllTasks() override;
  int QueryTasks(const std::string& account, const std::string& product) override;
  int Reserved(int unused) override;
  int GetTaskCount() override;

  // IThreadHost.
  IZRMITLogHelper* GetMITLogHelper() override { return m_pLog; }
  IZRHelper* GetHelper() override { return m_pHelper; }
  IZRTradeHelper* GetTradeHelper() override { return m_pTradeHelper; }
  int NotifyTaskRecords(int code, ZRQTRecords* rows) override;
  int Ready2SendOrder(CRefTask* handle) override;

  // The data service's alert-event callback: copies a whole record for the current engine (the one the last
  // Init started); ignores everything while none runs. Runs on the service's thread.
  static void OnAlertEvent(int kind, const void* data, int length);

 private:
  // Whether every task's order is for an account of the active trade service.
  bool AccountsAllowed(const std::vector<CRefTask*>& handles);
  void Log(int type, const std::string& line);

  CTaskAlgm1* m_pAlgm = nullptr;
  IZRTradeHelper* m_pTradeHelper = nullptr;
  IZRHelper* m_pHelper = nullptr;
  IZRQTHelper* m_pQTHelper = nullptr;
  IZRMITLogHelper* m_pLog = nullptr;
};
