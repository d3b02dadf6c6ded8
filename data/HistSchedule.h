#pragma once
// The tree of the history download schedule: exchanges, their symbol types and the types' schedule groups, each
// group a daily time window over its technical-analysis items, with the queue of groups waiting to run. The
// scheduler's checking thread, the download workers and the schedule window share it (see Scheduler.h).

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "util/MtxData.h"
#include "util/Refresher.h"

class CGroupSchedule;
class CExchScheduleMap;
class CHistDataUpdater;
class CScheduleExeQueue;
class CScheduler;
class CWnd;

// ---- Clock and the window that shows the schedule ---------------------------------------------------------
// Seconds since 1970. The scheduler reads the time only through this clock, so tests drive it.
using HistClock = std::function<std::int64_t()>;
void SetHistClock(HistClock clock);  // an empty clock is the system's
std::int64_t HistNow();
// True when both times fall on the same local calendar day.
bool HistEqualDay(std::int64_t a, std::int64_t b);

// What the scheduler needs of the window that shows it: the window its workers post to, the scheduler it
// holds, and a row refresh (mode 0: the state column, 1: next start and state). RefreshGroup may be called
// from any thread; the window does the work on its own thread.
class IHistScheduleView {
 public:
  virtual ~IHistScheduleView() = default;
  virtual CWnd* GetNotifyWnd() = 0;
  virtual CScheduler* GetScheduler() = 0;
  virtual BOOL RefreshGroup(CGroupSchedule* group, int mode) = 0;
};
// The application hands down how to reach its schedule window (the frame manager keeps it); without a hook
// the scheduler behaves as when there is no frame manager, and with a hook that gives null as when the frame
// manager has no schedule window.
using HistViewHook = std::function<IHistScheduleView*()>;
void SetHistViewHook(HistViewHook hook);
bool HasHistViewHook();
IHistScheduleView* GetHistView();
// How a group makes its download worker (empty: the plain worker). A factory may hand a worker of its own
// kind, e.g. one that reports what it is doing; a null result stands for the plain worker.
using HistUpdaterFactory = std::function<CHistDataUpdater*(CGroupSchedule* group)>;
void SetHistUpdaterFactory(HistUpdaterFactory factory);
CHistDataUpdater* MakeHistUpdater(CGroupSchedule* group);

// ---- The tree -----------------------------------------------------------------------------------------------
// One technical-analysis item of a group: its data id, its frequencies and when it last finished.
class CTaInfo {
 public:
  virtual ~CTaInfo() = default;
  int m_taId = 0;
  std::vector<BYTE> m_freqs;
  CGroupSchedule* m_group = nullptr;
  CMtxData<std::int64_t> m_lastDuty{-1};
  // The frequency codes written one after the other: 1 and 8 give "18".
  std::string GetFreqText() const;
};

// A node of the tree keyed by 16-bit ids, with a name, a second text, its id, a sort order and its parent.
template <typename T>
class CScheduleTemp {
 public:
  virtual ~CScheduleTemp() = default;
  std::string m_name;
  std::string m_extraText;
  int m_id = -1;
  int m_order = -1;
  void* m_parent = nullptr;

  virtual void Clear() {
    for (auto& [key, child] : m_children) child->Clear();
    m_children.clear();
  }
  virtual void Check(bool timed) {
    for (auto& [key, child] : m_children) child->Check(timed);
  }
  // The children in ascending order of their keys.
  virtual void Collect(std::vector<T*>& out) const {
    for (const auto& [key, child] : m_children) out.push_back(child.get());
  }
  T* Find(WORD key) const {
    auto it = m_children.find(key);
    return it == m_children.end() ? nullptr : it->second.get();
  }
  T* Add(WORD key, std::unique_ptr<T> child) { return (m_children[key] = std::move(child)).get(); }
  size_t Size() const { return m_children.size(); }

 protected:
  std::map<WORD, std::unique_ptr<T>> m_children;
};

// A schedule group: its items, its time window and policy, and its worker.
class CGroupSchedule {
 public:
  CGroupSchedule();
  virtual ~CGroupSchedule();
  CGroupSchedule(const CGroupSchedule&) = delete;
  CGroupSchedule& operator=(const CGroupSchedule&) = delete;

  std::string m_name;
  int m_id = 0;
  int m_order = 0;
  int m_default = 0;
  CMtxData<std::int64_t> m_nextStart{-1};
  CMtxData<std::int64_t> m_duration{0};
  std::int64_t m_defaultStart = -1;
  std::int64_t m_defaultDuration = 0;
  CScheduleTemp<CGroupSchedule>* m_parent = nullptr;
  CMtxData<int> m_policy{0};
  int m_listRow = -1;
  CMtxData<int> m_progressTotal{0};
  CMtxData<int> m_progressCount{0};
  std::vector<std::unique_ptr<CTaInfo>> m_items;

  CExchScheduleMap* GetExchange() const;
  int GetExchangeId() const;
  int GetTypeId() const;

  int GetState() const;
  std::int64_t GetLastDuty() const;
  BOOL IsManualRun() const;
  // The group's worker (null when none). The checking thread reads it while the window's thread may let it go,
  // so the caller shares it for as long as it holds the result.
  std::shared_ptr<CHistDataUpdater> GetUpdater() const;
  BOOL StartUpdate(CWnd* notify, int manual);
  void StopUpdate();
  // Lets the worker go (after its end message was handled, or when the group goes): it is cut off the group,
  // and one still running past its stop bound is left to end and free itself.
  void DeleteUpdater();
  void SetPolicy(int policy);
  // Parses "HH:MM-HH:MM" into the start of the next window that has not ended and its length. A start part
  // or an end part that is missing or not a time gives FALSE and changes nothing. When every day ahead rests
  // the start is -1 (no next window).
  BOOL ParseTime(const std::string& text, std::int64_t* start, std::int64_t* duration) const;
  void SetSchTime(std::int64_t start, std::int64_t duration);
  void AdvanceNextStart();
  void Check(bool timed);
  void Clear();

  // "exchange,type,group", the entry of the group's registry values.
  std::string GetRegEntry() const;
  bool IsQueued() const;
  CScheduleExeQueue* GetQueue() const;

 private:
  friend class CScheduleExeQueue;
  mutable std::mutex m_updaterMutex;
  // Set and cleared under m_updaterMutex; the last holder lets it go through CRefresher::Deleter.
  std::shared_ptr<CHistDataUpdater> m_updater;
  // Set under the queue's lock; read from any thread.
  std::atomic<CScheduleExeQueue*> m_queue{nullptr};
  std::list<CGroupSchedule*>::iterator m_queuePos;
};

// One exchange: its types, rest days (1 = Sunday ... 7 = Saturday) and holidays (local midnights).
class CExchScheduleMap : public CScheduleTemp<CScheduleTemp<CGroupSchedule>> {
 public:
  std::vector<BYTE> m_restDays;
  std::vector<std::int64_t> m_holidays;
  void AddRestDays(const std::string& text);
  void AddHolidays(const std::string& text);
  bool IsHoliday(std::int64_t time) const;
  bool IsRestDay(std::int64_t time) const;
  // Moves a start forward by whole local days while it is a holiday or a rest day, or while keepGoing says so;
  // -1 (logged) when no day within the search bound qualifies.
  std::int64_t NextOpenDay(std::int64_t start, const std::function<bool(std::int64_t)>& keepGoing) const;
  void Check(bool timed) override;
};

// The groups waiting to run, newest at the head; the oldest (the tail) runs.
class CScheduleExeQueue {
 public:
  void Add(CGroupSchedule* group);
  void Remove(CGroupSchedule* group);
  void Dispatch();
  bool Contains(const CGroupSchedule* group) const;
  size_t Size() const;

 private:
  void DispatchLocked();
  mutable std::recursive_mutex m_mutex;
  std::list<CGroupSchedule*> m_groups;
};

// Adds whole local days to a time, keeping its wall-clock time.
std::int64_t HistAddDays(std::int64_t time, int days);
// Local midnight of a date yyyy, mm, dd; local time of day hh:mm:ss of the day of `day`.
std::int64_t HistLocalTime(int year, int month, int dayOfMonth, int hour, int minute, int second);
std::int64_t HistAtTimeOfDay(std::int64_t day, int hour, int minute);
