#pragma once
// The history download scheduler: the schedule tree loaded from the application XML and the user's registry,
// the execution queue, and the checking thread that queues each group whose window opened.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "data/HistSchedule.h"
#include "platform/core/WinTypes.h"

class CScheduler {
 public:
  CScheduler();
  virtual ~CScheduler();
  CScheduler(const CScheduler&) = delete;
  CScheduler& operator=(const CScheduler&) = delete;

  // Loads the tree from the application XML (or the edition's file in the program folder) and the registry.
  // TRUE also when there is no configuration.
  BOOL Init();
  // Loads the tree from a configuration text (an XML document with /Configuration/HistData/Exch); TRUE also
  // when it holds nothing usable.
  BOOL InitFromText(const std::string& xml);
  // Starts the checking thread (every 5000 ms); TRUE when it already runs.
  BOOL Start();
  // Stops every running worker and the checking thread (waited for within its bound; one still busy is
  // logged and left to end, and is joined before the tree changes).
  void Stop();
  BOOL IsRunning() const;

  CScheduleTemp<CExchScheduleMap>& GetRoot() { return m_root; }
  CScheduleExeQueue& GetQueue() { return m_queue; }

  // The configuration file the edition names when the application XML cannot be loaded (handed down by the
  // application; empty without one).
  static void SetEditionConfigName(std::function<std::string()> name);

 private:
  void ThreadMain();
  void JoinChecker();

  CScheduleExeQueue m_queue;
  CScheduleTemp<CExchScheduleMap> m_root;
  std::thread m_thread;
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stopRequested = false;
  bool m_threadRunning = false;
};
