#pragma once
// The hidden notice window: every order and fill report of the trade-message channel becomes, through it, the
// user's notice (the frame manager's pop-up or card of the return-report list), the tray light of a fill, the
// trade library's mark of a cancellation, the holdings refresh of the report's trade service and the notice
// sound, at most once a second. Reports handed over by the message manager are built into records, queued
// under a lock and notified by a message the window posts to itself; reports sent to it as
// WM_TRADE_MSG_NOTIFY are notified at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/messaging/TradeDataUpdateEvent.h"
#include "platform/ui/Wnd.h"
#include "trade/notices/ActReportBuild.h"
#include "util/ReadWriteLock.h"

class CActReportConfig;
class CMsgSymbol;
class COrder;

// What the notice window needs of the program above it, handed down by the frame manager that owns it.
class IActReportHost {
 public:
  virtual void AddTradeDataSink(ITradeDataUpdateEvent* sink) = 0;
  virtual void RemoveTradeDataSink(ITradeDataUpdateEvent* sink) = 0;
  // The trade service of a trade-server index; empty when none.
  virtual std::string GetTSID(int owner) const = 0;
  virtual BOOL RefreshHoldings(int owner, int key) = 0;
  // The notice of a record (the host shows a copy): 1 shown or not wanted, 0 filtered out.
  virtual int ShowActReport(const COrder& order) = 0;
  virtual void FlashActReport(const COrder& order) = 0;
  virtual BOOL IsTradeEdition() const = 0;

 protected:
  ~IActReportHost() = default;
};

class CActReportWnd : public CWnd, public ITradeDataUpdateEvent {
 public:
  explicit CActReportWnd(IActReportHost* host);
  ~CActReportWnd() override;

  // The child window of the frame manager (no class name, empty title, WS_CHILD, id 338).
  BOOL CreateChild(CWnd* parent);
  // Caches the act-report configuration of the deal manager's active trade service.
  void RefreshActiveConfig();
  const CActReportConfig* GetActiveConfig() const { return config_; }

  // The message manager's hand-over: type 10 with a symbol is queued; anything else FALSE.
  BOOL OnTradeDataUpdate(int type, CMsgSymbol* symbol) override;
  // Builds the symbol's dynamic report into a record and queues it; FALSE when it is not one the notices tell.
  BOOL QueueDynamicReport(CMsgSymbol* symbol);
  // The records waiting for the flush.
  int GetQueuedCount();
  // The command that opens the order of a notice: the record's link template filled in, or
  // "Q:<TSID>:<deal kind>:<order kind>:<account>:<report flags>" when it has none.
  std::string BuildOrderQueryCommand(const COrder* order) const;

  // The tick count the sound rule reads (empty: the system's), and both paths' last sound forgotten.
  static void SetTickSourceForTest(std::function<DWORD()> source);
  static void ResetSoundForTest();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnActReportFlush();
  LRESULT OnTradeMsgNotify(WPARAM wParam, LPARAM lParam);
  BOOL ProcessDynamicReport(CMsgSymbol* symbol);
  BOOL ProcessInstantReport(CMsgSymbol* symbol);
  // The header and body of a dynamic report built into the record; FALSE when it is not notified.
  BOOL BuildDynamic(const CMsgSymbol* symbol, COrder* order, int* kind);
  // The notice of one record with the holdings key; the frame manager's result.
  int NotifyRecord(COrder& order, int owner, int key);
  void SoundRule(int result, DWORD* lastSound);
  ActReportSource SourceOf(const CMsgSymbol* symbol) const;

  IActReportHost* host_;
  CReadWriteLock queueLock_;
  std::vector<std::unique_ptr<COrder>> queue_;
  const CActReportConfig* config_ = nullptr;
  bool sinkAdded_ = false;
};
