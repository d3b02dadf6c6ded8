#pragma once
// The upload worker of the cloud list service: a queue of upload tasks and one thread that takes them in order,
// writes each task's lists into one document and sends it through the trade centre's general API
// ("eSymbolList#U"). The answer goes to the task's window, not to the worker. The worker waits only for its
// wake-up and the send returns at once, so a stop ends it within one send; it is never ended forcibly.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "alerts/SymbolTask.h"

class CTradeCenter;

class CSymbolTransfer {
 public:
  CSymbolTransfer() = default;
  virtual ~CSymbolTransfer();
  CSymbolTransfer(const CSymbolTransfer&) = delete;
  CSymbolTransfer& operator=(const CSymbolTransfer&) = delete;

  bool SetTradeCenter(CTradeCenter* center);
  bool IsRunning() const;
  // true starts the worker (a running one is stopped first), false stops it.
  void Enable(bool on);
  // Queues the task, which the worker owns from now on; false for none.
  bool AddTask(std::unique_ptr<CSymbolTask> task);
  bool StartThread();
  bool StopThread();
  // Stops the worker and drops the queued tasks.
  bool Clear();
  // The tasks waiting.
  int QueuedCount() const;

  // The document of a task's lists: <Result><Data gid gname zrid ><Row sno mkt subtitle />...</Data>...</Result>.
  static std::string BuildListXml(const CSymbolTask& task);
  // A futures or options code of market TF in the cloud's form: product, year and month ("TXF.202105"), and
  // for an option C or P and the strike; the code unchanged when it holds '*' or '-' or is not known.
  static std::string SymbolToCloudFuture(const std::string& code, const std::string& market);
  // The cloud's market code of a local market: TW is S, TF is F (any case); any other unchanged.
  static std::string LocalMarketToCloud(const std::string& market);

 private:
  void Run();
  void Send(const CSymbolTask& task);

  CTradeCenter* center_ = nullptr;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::unique_ptr<CSymbolTask>> queue_;
  std::thread worker_;
  bool run_ = true;
};
