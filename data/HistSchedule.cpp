/*
 * Decides when each schedule group downloads its history and lets queued groups run one after
 * another. An exchange's Check holds back timed checks on closed days; a group's Check compares
 * the time with its window and queues, stops or moves it on. The queue starts its oldest group
 * through StartUpdate, which puts a new updater in place of the previous one. Window times are
 * local calendar times, so day steps go through calendar fields, not seconds. The clock, view and
 * updater factory come from replaceable hooks.
 */
#include "data/HistSchedule.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "data/HistConstants.h"
#include "data/HistDataUpdater.h"
#include "data/Scheduler.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RegConfig.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"

namespace {

// Guards the three hooks below. They are copied under the lock and called after it is released, so
// a hook may itself use these functions without blocking on the mutex.
std::mutex g_hookMutex;
HistClock g_clock;
HistViewHook g_viewHook;
HistUpdaterFactory g_updaterFactory;

std::tm LocalTm(std::int64_t time) {
  std::time_t t = static_cast<std::time_t>(time);
  std::tm tm{};
  // localtime_r fills the caller's buffer, so threads do not share a static result as they could
  // with localtime.
  localtime_r(&t, &tm);
  return tm;
}

std::int64_t FromLocalTm(std::tm tm) {
  // With -1, mktime works out daylight saving for the date itself. It also carries fields that are
  // out of range, so 32 January becomes 1 February; the day steps below depend on that.
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

// "HH:MM" into hour and minute; false for a text that is not a time of day.
bool ParseHourMinute(const std::string& text, int* hour, int* minute) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
  const std::string h = text.substr(0, colon);
  const std::string m = text.substr(colon + 1);
  auto digits = [](const std::string& s) {
    // One or two digits are accepted, so "9:5" reads as 09:05, while signs and spaces are refused.
    return !s.empty() && s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(h) || !digits(m)) return false;
  *hour = std::atoi(h.c_str());
  *minute = std::atoi(m.c_str());
  // Hour 24 is allowed; HistAtTimeOfDay turns it into the next day. The outputs are already
  // written at this point, so a caller must ignore them on false.
  return *hour <= 24 && *minute < 60;
}

}  // namespace

// ---- Clock and hook -----------------------------------------------------------------------------------------

void SetHistClock(HistClock clock) {
  std::lock_guard<std::mutex> lock(g_hookMutex);
  g_clock = std::move(clock);
}

std::int64_t HistNow() {
  HistClock clock;
  {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    clock = g_clock;
  }
  return clock ? clock() : static_cast<std::int64_t>(std::time(nullptr));
}

// Compares local calendar days, not distance: 23:59 and 00:01 two minutes later are different
// days.
bool HistEqualDay(std::int64_t a, std::int64_t b) {
  const std::tm ta = LocalTm(a);
  const std::tm tb = LocalTm(b);
  return ta.tm_year == tb.tm_year && ta.tm_yday == tb.tm_yday;
}

void SetHistViewHook(HistViewHook hook) {
  std::lock_guard<std::mutex> lock(g_hookMutex);
  g_viewHook = std::move(hook);
}

bool HasHistViewHook() {
  std::lock_guard<std::mutex> lock(g_hookMutex);
  return static_cast<bool>(g_viewHook);
}

// Null means that no hook is set or that the hook has no view, so callers must test the result.
IHistScheduleView* GetHistView() {
  HistViewHook hook;
  {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    hook = g_viewHook;
  }
  return hook ? hook() : nullptr;
}

void SetHistUpdaterFactory(HistUpdaterFactory factory) {
  std::lock_guard<std::mutex> lock(g_hookMutex);
  g_updaterFactory = std::move(factory);
}

CHistDataUpdater* MakeHistUpdater(CGroupSchedule* group) {
  HistUpdaterFactory factory;
  {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    factory = g_updaterFactory;
  }
  CHistDataUpdater* made = factory ? factory(group) : nullptr;
  // A factory may return null to fall back to the standard updater. The caller owns the object,
  // and StartUpdate takes hold of it at once.
  return made != nullptr ? made : new CHistDataUpdater(group);
}

// Keeps the time of day across a daylight-saving change: 23:00 stays 23:00 even if the day between
// lasts 23 or 25 hours.
std::int64_t HistAddDays(std::int64_t time, int days) {
  std::tm tm = LocalTm(time);
  tm.tm_mday += days;
  return FromLocalTm(tm);
}

std::int64_t HistLocalTime(int year, int month, int dayOfMonth, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = dayOfMonth;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return FromLocalTm(tm);
}

// Hour 24 gives midnight at the end of that day, as mktime carries the extra hours over.
std::int64_t HistAtTimeOfDay(std::int64_t day, int hour, int minute) {
  std::tm tm = LocalTm(day);
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = 0;
  return FromLocalTm(tm);
}

// ---- CTaInfo ----------------------------------------------------------------------------------------------------

std::string CTaInfo::GetFreqText() const {
  // The numbers are joined without a separator, so 6 and 8 give "68". The updater uses this text
  // in its registry key, so a change of format would lose sight of the run times already stored.
  std::string text;
  for (BYTE f : m_freqs) text += std::to_string(static_cast<int>(f));
  return text;
}

// ---- CExchScheduleMap ---------------------------------------------------------------------------------------

void CExchScheduleMap::AddRestDays(const std::string& text) {
  // Takes a comma list of weekdays numbered from 1 for Sunday, so "1,7" adds Sunday and Saturday.
  // Empty pieces are skipped, and days already added stay.
  size_t pos = 0;
  while (pos <= text.size()) {
    const size_t comma = text.find(',', pos);
    const std::string item = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    if (!item.empty()) m_restDays.push_back(static_cast<BYTE>(std::atoi(item.c_str())));
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
}

void CExchScheduleMap::AddHolidays(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t comma = text.find(',', pos);
    const std::string item = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    // Only the first eight characters count, read as yyyymmdd: "20241225" is stored as local
    // midnight of 25 December 2024. Shorter pieces are passed over.
    if (item.size() >= 8) {
      const int year = std::atoi(item.substr(0, 4).c_str());
      const int month = std::atoi(item.substr(4, 2).c_str());
      const int day = std::atoi(item.substr(6, 2).c_str());
      if (year > 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31)
        m_holidays.push_back(HistLocalTime(year, month, day, 0, 0, 0));
    }
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
}

bool CExchScheduleMap::IsHoliday(std::int64_t time) const {
  return std::any_of(m_holidays.begin(), m_holidays.end(), [&](std::int64_t h) { return HistEqualDay(h, time); });
}

bool CExchScheduleMap::IsRestDay(std::int64_t time) const {
  const int weekDay = LocalTm(time).tm_wday + 1;  // 1 = Sunday
  return std::find(m_restDays.begin(), m_restDays.end(), static_cast<BYTE>(weekDay)) != m_restDays.end();
}

// Tries start itself first and then the same time of day on later dates. With rest days 1 and 7, a
// start on Saturday at 23:00 gives Monday at 23:00 unless that is a holiday. keepGoing may be
// empty; when it returns true, the day is passed over. The search is bounded, so a calendar with
// no open day ends in -1 instead of looping on.
std::int64_t CExchScheduleMap::NextOpenDay(std::int64_t start,
                                            const std::function<bool(std::int64_t)>& keepGoing) const {
  for (int days = 0; days <= kHistMaxSearchDays; ++days) {
    const std::int64_t day = HistAddDays(start, days);
    if (!IsHoliday(day) && !IsRestDay(day) && !(keepGoing && keepGoing(day))) return day;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "History schedule: exchange %d has no open day within %d days; no next start",
            m_id, kHistMaxSearchDays);
  return -1;
}

void CExchScheduleMap::Check(bool timed) {
  const std::int64_t now = HistNow();
  // An untimed check goes through on closed days as well, because it is the one that stops running
  // updaters.
  if (timed && (IsHoliday(now) || IsRestDay(now))) return;
  CScheduleTemp<CScheduleTemp<CGroupSchedule>>::Check(timed);
}

// ---- CGroupSchedule ---------------------------------------------------------------------------------------------

CGroupSchedule::CGroupSchedule() = default;

CGroupSchedule::~CGroupSchedule() { Clear(); }

CExchScheduleMap* CGroupSchedule::GetExchange() const {
  // The cast relies on the tree's shape: a group's parent is a type, and the type's parent is an
  // exchange.
  return m_parent != nullptr ? static_cast<CExchScheduleMap*>(m_parent->m_parent) : nullptr;
}

int CGroupSchedule::GetExchangeId() const {
  const CExchScheduleMap* exch = GetExchange();
  return exch != nullptr ? exch->m_id : -1;
}

int CGroupSchedule::GetTypeId() const { return m_parent != nullptr ? m_parent->m_id : -1; }

// The registry key of the group, such as "1,2,7". Outside the tree the first two numbers are -1,
// so the key would not identify the group.
std::string CGroupSchedule::GetRegEntry() const {
  return StrFormat("%d,%d,%d", GetExchangeId(), GetTypeId(), m_id);
}

// Returns a shared copy, so the updater stays alive for the caller even if another thread replaces
// or drops it meanwhile.
std::shared_ptr<CHistDataUpdater> CGroupSchedule::GetUpdater() const {
  std::lock_guard<std::mutex> lock(m_updaterMutex);
  return m_updater;
}

bool CGroupSchedule::IsQueued() const {
  // Read once into a local, so the pointer tested is also the one used if the group leaves the
  // queue in between. Contains then checks again under the queue's lock.
  CScheduleExeQueue* queue = m_queue;
  return queue != nullptr && queue->Contains(this);
}

CScheduleExeQueue* CGroupSchedule::GetQueue() const { return m_queue; }

// The newest run counts, but a single item that has not run makes the whole group -1: 1000 and
// 3000 give 3000, while 1000 and -1 give -1. A group without items gives -1 as well.
std::int64_t CGroupSchedule::GetLastDuty() const {
  std::int64_t latest = -1;
  for (const auto& item : m_items) {
    const std::int64_t duty = item->m_lastDuty.Get();
    if (duty == -1) return -1;
    latest = std::max(latest, duty);
  }
  return latest;
}

// The order of tests matters. A group that is downloading for the schedule is still in the queue,
// so running has to be tested before queued. A manual run does not count as running here;
// IsManualRun reports it.
int CGroupSchedule::GetState() const {
  const std::shared_ptr<CHistDataUpdater> updater = GetUpdater();
  if (updater != nullptr && updater->m_manual.Get() == 0) return kHistStateRunning;
  if (IsQueued()) return kHistStateQueued;
  if (m_policy.Get() == 0) return kHistStateManual;
  const std::int64_t lastDuty = GetLastDuty();
  const std::int64_t now = HistNow();
  // Done needs a last run today and a next start on that same day. Once the start has moved to a
  // later day, the state goes back to pending.
  if (lastDuty == -1 || !HistEqualDay(lastDuty, now) || !HistEqualDay(m_nextStart.Get(), lastDuty))
    return kHistStatePending;
  return kHistStateDone;
}

BOOL CGroupSchedule::IsManualRun() const {
  const std::shared_ptr<CHistDataUpdater> updater = GetUpdater();
  return updater != nullptr && updater->m_manual.Get() != 0 ? TRUE : FALSE;
}

BOOL CGroupSchedule::StartUpdate(CWnd* notify, int manual) {
  if (m_parent == nullptr || GetExchange() == nullptr) return FALSE;
  CRefresher::Ptr<CHistDataUpdater> updater(MakeHistUpdater(this));
  // Everything the worker reads must be set before Start below.
  updater->m_exchange = GetExchangeId();
  updater->m_type = GetTypeId();
  updater->m_subType = m_parent->m_extraText;
  updater->m_manual.Set(manual);
  const std::shared_ptr<CHistDataUpdater> started(std::move(updater));
  std::shared_ptr<CHistDataUpdater> old;
  {
    std::lock_guard<std::mutex> lock(m_updaterMutex);
    old = std::move(m_updater);
    m_updater = started;
  }
  // The old updater is cut off before the new one starts, so two workers cannot report to the
  // group at once. This happens outside m_updaterMutex, because the detach may wait for a report
  // in progress.
  if (old) old->DetachGroup();
  old.reset();
  return started->Start(notify);
}

void CGroupSchedule::StopUpdate() {
  if (const std::shared_ptr<CHistDataUpdater> updater = GetUpdater()) updater->Stop();
}

void CGroupSchedule::DeleteUpdater() {
  std::shared_ptr<CHistDataUpdater> old;
  {
    std::lock_guard<std::mutex> lock(m_updaterMutex);
    old = std::move(m_updater);
  }
  // Cut off first, since a worker may outlast this reference and must not reach the group
  // afterwards.
  if (old) old->DetachGroup();
}

void CGroupSchedule::SetPolicy(int policy) {
  m_policy.Set(policy);
  // The policy takes effect in memory in any case; it is saved only for a group in the tree, where
  // its key is complete.
  if (m_parent == nullptr || GetExchange() == nullptr) return;
  CRegConfig reg;
  if (reg.Open(REGCONFIG_ROOT_USER)) reg.SaveDword(kRegHistPolicy, GetRegEntry(), static_cast<DWORD>(policy));
}

// Turns "HH:MM-HH:MM" into a start and a length in seconds. At 10:00, "23:00-06:00" starts today
// at 23:00 and lasts 25200 seconds, while "02:00-05:00" has already passed and starts tomorrow at
// 02:00.
BOOL CGroupSchedule::ParseTime(const std::string& text, std::int64_t* start, std::int64_t* duration) const {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return FALSE;
  int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
  if (!ParseHourMinute(text.substr(0, dash), &startHour, &startMinute) ||
      !ParseHourMinute(text.substr(dash + 1), &endHour, &endMinute))
    return FALSE;
  const std::int64_t now = HistNow();
  std::int64_t begin = HistAtTimeOfDay(now, startHour, startMinute);
  std::int64_t end = HistAtTimeOfDay(now, endHour, endMinute);
  if (end < begin) end = HistAddDays(end, 1);
  const std::int64_t length = end - begin;
  // Skips days whose window has already ended as well as closed days. The start can come back as
  // -1 with TRUE still returned, and SetSchTime accepts that value.
  if (const CExchScheduleMap* exch = GetExchange())
    begin = exch->NextOpenDay(begin, [&](std::int64_t day) { return now > day + length; });
  if (start) *start = begin;
  if (duration) *duration = length;
  return TRUE;
}

void CGroupSchedule::SetSchTime(std::int64_t start, std::int64_t duration) {
  m_nextStart.Set(start);
  m_duration.Set(duration);
  // Without a next start there is no time to format, so the window text saved earlier stays in the
  // registry.
  if (start < 0) return;
  const std::string text = CTime(static_cast<std::time_t>(start)).Format("%H:%M") + "-" +
                           CTime(static_cast<std::time_t>(start + duration)).Format("%H:%M");
  CRegConfig reg;
  if (reg.Open(REGCONFIG_ROOT_USER)) reg.SaveString(kRegHistSchTime, GetRegEntry(), text);
}

// Moves on by one day and from there to the next open day. A result of -1 is stored and leaves the
// group without a start, which this method then keeps.
void CGroupSchedule::AdvanceNextStart() {
  const std::int64_t next = m_nextStart.Get();
  if (next < 0) return;
  std::int64_t advanced = HistAddDays(next, 1);
  if (const CExchScheduleMap* exch = GetExchange()) advanced = exch->NextOpenDay(advanced, nullptr);
  m_nextStart.Set(advanced);
}

void CGroupSchedule::Check(bool timed) {
  const std::int64_t now = HistNow();
  const std::int64_t start = m_nextStart.Get();
  const std::int64_t end = start + m_duration.Get();
  // Both ends belong to the window, and a negative start means that there is none.
  const bool inWindow = start >= 0 && start <= now && now <= end;
  if (!HasHistViewHook()) return;
  IHistScheduleView* view = GetHistView();
  CScheduler* scheduler = view != nullptr ? view->GetScheduler() : nullptr;
  const std::shared_ptr<CHistDataUpdater> updater = GetUpdater();
  const bool scheduledRun = updater != nullptr && updater->m_manual.Get() == 0;

  // The start does not move on while a scheduled run is present; that run is stopped further down
  // first.
  if (!inWindow && start >= 0 && now > end && !scheduledRun) {
    AdvanceNextStart();
    if (view != nullptr) {
      view->RefreshGroup(this, 1);
      view->RefreshGroup(this, 0);
    }
  }
  // An untimed check ends any updater, a manual one included, and queues nothing.
  if (!timed) {
    if (updater != nullptr) StopUpdate();
    return;
  }
  if (m_policy.Get() != 0 && inWindow) {
    const std::int64_t lastDuty = GetLastDuty();
    // Prevents a second run on the same day and a second entry for a group that has an updater or
    // is already waiting.
    if ((lastDuty != -1 && HistEqualDay(lastDuty, now)) || updater != nullptr || IsQueued() || view == nullptr) return;
    // Reset before queueing, because Add may start the worker at once and later resets would wipe
    // its first progress.
    m_progressTotal.Set(0);
    m_progressCount.Set(0);
    if (scheduler != nullptr) {
      scheduler->GetQueue().Add(this);
      view->RefreshGroup(this, 0);
    }
    return;
  }
  // Reached outside the window or with the policy off. A scheduled run is stopped and a waiting
  // group is taken out, while a manual run goes on.
  if (scheduledRun) {
    StopUpdate();
  } else if (IsQueued() && scheduler != nullptr) {
    scheduler->GetQueue().Remove(this);
    if (view != nullptr) view->RefreshGroup(this, 0);
  }
}

void CGroupSchedule::Clear() {
  // Leaves the queue first: if the group were still the oldest entry once its updater was gone, a
  // dispatch would start it again.
  if (CScheduleExeQueue* queue = m_queue.load()) queue->Remove(this);
  StopUpdate();
  DeleteUpdater();
  m_items.clear();
}

// ---- CScheduleExeQueue ------------------------------------------------------------------------------------------

void CScheduleExeQueue::Add(CGroupSchedule* group) {
  // The lock is recursive because dispatching calls the group and the view while holding it, and
  // they may come back on the same thread, for example through IsQueued.
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (group->m_queue == this) return;
  // New groups go in at the front and the oldest waits at the back. The stored position lets
  // Remove erase the group without a search.
  m_groups.push_front(group);
  group->m_queuePos = m_groups.begin();
  group->m_queue = this;
  DispatchLocked();
}

void CScheduleExeQueue::Remove(CGroupSchedule* group) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  if (group->m_queue != this) return;
  m_groups.erase(group->m_queuePos);
  group->m_queuePos = {};
  group->m_queue = nullptr;
  // Removing a group is what lets the next one run: with A queued before B, B starts once A is
  // removed.
  DispatchLocked();
}

void CScheduleExeQueue::Dispatch() {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  DispatchLocked();
}

void CScheduleExeQueue::DispatchLocked() {
  if (m_groups.empty()) return;
  CGroupSchedule* oldest = m_groups.back();
  // The oldest group keeps its place while it has an updater, manual or scheduled, and holds back
  // those behind it. This keeps scheduled downloads to one at a time.
  if (oldest->GetUpdater() != nullptr) return;
  IHistScheduleView* view = GetHistView();
  oldest->StartUpdate(view != nullptr ? view->GetNotifyWnd() : nullptr, 0);
  if (view != nullptr) view->RefreshGroup(oldest, 0);
}

bool CScheduleExeQueue::Contains(const CGroupSchedule* group) const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return group->m_queue == this;
}

size_t CScheduleExeQueue::Size() const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  // Includes the group that is downloading, since it stays listed until it is removed.
  return m_groups.size();
}
