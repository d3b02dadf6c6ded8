/*
 * Builds a tree of exchanges, symbol types, groups and TA items from XML, lays the user's registry
 * values over it, and runs a thread that checks it periodically. Init or InitFromText fills m_root
 * through LoadTree, and Start launches ThreadMain, which calls Check(true) on the root once per
 * period. Stop calls Check(false), raises m_stopRequested and waits for the thread to clear
 * m_threadRunning. m_mutex guards the two flags, but the tree is walked outside that lock, so
 * loading joins the checker first.
 */
#include "data/Scheduler.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <pugixml.hpp>

#include "config/Config.h"
#include "data/HistConstants.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RegConfig.h"
#include "platform/core/StrFormat.h"

namespace {

std::mutex g_editionMutex;
std::function<std::string()> g_editionConfigName;

// Gives the attribute's text cut to limit bytes; a missing attribute reads as an empty string.
std::string Attr(const pugi::xml_node& node, const char* name, size_t limit) {
  std::string text = node.attribute(name).as_string();
  if (text.size() > limit) text.resize(limit);
  return text;
}

// The comma-separated frequency codes of a TA element.
std::vector<BYTE> ParseFreqs(const std::string& text) {
  std::vector<BYTE> freqs;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t comma = text.find(',', pos);
    const std::string item = text.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    // Empty items are dropped, so "5,,7" gives 5 and 7. The cast keeps the low eight bits, so 300
    // would become 44.
    if (!item.empty()) freqs.push_back(static_cast<BYTE>(std::atoi(item.c_str())));
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  return freqs;
}

void LoadTree(CScheduleTemp<CExchScheduleMap>& root, const pugi::xml_document& doc) {
  const pugi::xpath_node_set exchanges = doc.select_nodes("/Configuration/HistData/Exch");
  CRegConfig reg;
  reg.Open(REGCONFIG_ROOT_USER);
  root.Clear();
  int position = 0;
  for (const pugi::xpath_node& exchNode : exchanges) {
    const pugi::xml_node exchElement = exchNode.node();
    // The position advances before the ID test, so an element without an ID still uses up a place:
    // if the first of three lacks one, the others get orders 1 and 2.
    const int order = position++;
    if (!exchElement.attribute("ID")) continue;
    const int exchId = exchElement.attribute("ID").as_int();
    const WORD exchKey = static_cast<WORD>(exchId);
    // An exchange listed twice is merged into its first node, which keeps its order; types and
    // groups below are merged the same way.
    CExchScheduleMap* exch = root.Find(exchKey);
    if (exch == nullptr) {
      auto made = std::make_unique<CExchScheduleMap>();
      made->m_id = exchId;
      made->m_order = order;
      made->m_parent = &root;
      exch = root.Add(exchKey, std::move(made));
    }
    exch->AddRestDays(Attr(exchElement, "WeekDay", kHistAttrTextMax));
    exch->AddHolidays(Attr(exchElement, "Holiday", kHistHolidayTextMax));
    for (const pugi::xml_node& symbol : exchElement.children("Symbol")) {
      if (!symbol.attribute("Type")) continue;
      const int typeId = symbol.attribute("Type").as_int();
      const WORD typeKey = static_cast<WORD>(typeId);
      CScheduleTemp<CGroupSchedule>* type = exch->Find(typeKey);
      if (type == nullptr) {
        auto made = std::make_unique<CScheduleTemp<CGroupSchedule>>();
        made->m_id = typeId;
        made->m_order = typeId;
        made->m_name = Attr(symbol, "Name", kHistAttrTextMax);
        made->m_extraText = Attr(symbol, "SubType", kHistAttrTextMax);
        made->m_parent = exch;
        type = exch->Add(typeKey, std::move(made));
      }
      for (const pugi::xml_node& groupElement : symbol.children("SchGroup")) {
        if (!groupElement.attribute("ID")) continue;
        const int groupId = groupElement.attribute("ID").as_int();
        const WORD groupKey = static_cast<WORD>(groupId);
        CGroupSchedule* group = type->Find(groupKey);
        if (group == nullptr) {
          auto made = std::make_unique<CGroupSchedule>();
          made->m_id = groupId;
          made->m_order = groupId;
          made->m_name = Attr(groupElement, "Name", kHistAttrTextMax);
          made->m_parent = type;
          group = type->Add(groupKey, std::move(made));
        }
        group->m_default = groupElement.attribute("Default").as_int();
        std::int64_t start = 0, duration = 0;
        // A time that does not parse gives a window of 0 and 0, not half-read values.
        if (!group->ParseTime(Attr(groupElement, "Time", kHistAttrTextMax), &start, &duration)) start = duration = 0;
        group->m_nextStart.Set(start);
        group->m_duration.Set(duration);
        // The XML window is kept as the default before the user's time may replace it; a user time
        // that is empty or does not parse changes neither.
        group->m_defaultStart = start;
        group->m_defaultDuration = duration;
        const std::string entry = group->GetRegEntry();
        DWORD policy = 0;
        if (reg.IsOpen() && reg.GetDword(kRegHistPolicy, entry, &policy)) group->m_policy.Set(static_cast<int>(policy));
        std::string userTime;
        if (reg.IsOpen() && reg.GetString(kRegHistSchTime, entry, userTime) && !userTime.empty() &&
            group->ParseTime(userTime, &start, &duration)) {
          group->m_nextStart.Set(start);
          group->m_duration.Set(duration);
        }
        for (const pugi::xml_node& taElement : groupElement.children("TA")) {
          if (!taElement.attribute("ID")) continue;
          auto item = std::make_unique<CTaInfo>();
          item->m_taId = taElement.attribute("ID").as_int();
          item->m_freqs = ParseFreqs(Attr(taElement, "FreqType", kHistAttrTextMax));
          item->m_group = group;
          DWORD duty = 0;
          const std::string itemEntry = StrFormat("%s,%d,%s", entry.c_str(), item->m_taId, item->GetFreqText().c_str());
          if (reg.IsOpen() && reg.GetDword(kRegHistLastDuty, itemEntry, &duty))
            item->m_lastDuty.Set(static_cast<std::int64_t>(duty));
          group->m_items.push_back(std::move(item));
        }
        // The state is asked only now, when the window, the policy and the items' last duty times
        // are all in place.
        if (group->GetState() == kHistStateDone) group->AdvanceNextStart();
      }
    }
  }
}

}  // namespace

void CScheduler::SetEditionConfigName(std::function<std::string()> name) {
  std::lock_guard<std::mutex> lock(g_editionMutex);
  g_editionConfigName = std::move(name);
}

CScheduler::CScheduler() {
  m_root.m_id = -1;
  m_root.m_order = -1;
}

CScheduler::~CScheduler() {
  // Stop may give up waiting, or return at once when the thread has already ended, so the join
  // that follows is still needed: destroying a joinable std::thread ends the program.
  Stop();
  JoinChecker();
  m_root.Clear();
}

BOOL CScheduler::Init() {
  pugi::xml_document doc;
  if (!CConfig::LoadAppXml(doc)) {
    std::string name;
    {
      // The function is called with the lock held, so it must not call SetEditionConfigName
      // itself.
      std::lock_guard<std::mutex> lock(g_editionMutex);
      if (g_editionConfigName) name = g_editionConfigName();
    }
    // Leaving here keeps the present tree, since only LoadTree clears it.
    if (name.empty()) return TRUE;
    const std::string path = CKvcUtil::GetModulePath(nullptr) + "/" + name;
    if (!doc.load_file(path.c_str())) return TRUE;
  }
  // LoadTree destroys the nodes the checker walks. The join does not ask the thread to end, so
  // Stop must have been called before.
  JoinChecker();
  LoadTree(m_root, doc);
  return TRUE;
}

BOOL CScheduler::InitFromText(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return TRUE;
  JoinChecker();
  LoadTree(m_root, doc);
  return TRUE;
}

BOOL CScheduler::IsRunning() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_threadRunning ? TRUE : FALSE;
}

BOOL CScheduler::Start() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_threadRunning) return TRUE;
  }
  // A thread that has ended stays joinable, and assigning over a joinable std::thread would end
  // the program.
  JoinChecker();
  std::lock_guard<std::mutex> lock(m_mutex);
  m_stopRequested = false;
  m_threadRunning = true;
  try {
    m_thread = std::thread([this] { ThreadMain(); });
  } catch (...) {
    m_threadRunning = false;
    return FALSE;
  }
  return TRUE;
}

void CScheduler::ThreadMain() {
  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_stopRequested) {
    // The result is the predicate's value: true means a stop was requested, false that the whole
    // period passed, so a spurious wake-up does not start a check.
    if (m_wake.wait_for(lock, std::chrono::milliseconds(kHistCheckPeriodMs), [this] { return m_stopRequested; }))
      break;
    // The check runs unlocked, so that IsRunning and Stop need not wait for it.
    lock.unlock();
    m_root.Check(true);
    lock.lock();
  }
  m_threadRunning = false;
  m_wake.notify_all();
}

void CScheduler::Stop() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_threadRunning) return;
  }
  m_root.Check(false);
  std::unique_lock<std::mutex> lock(m_mutex);
  m_stopRequested = true;
  m_wake.notify_all();
  // Waiting releases the lock, which ThreadMain needs after a check to see the request and clear
  // its flag.
  if (!m_wake.wait_for(lock, std::chrono::milliseconds(kHistCheckerStopWaitMs), [this] { return !m_threadRunning; })) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CScheduler::Stop: the checking thread did not end within %u ms; it ends on its own",
              static_cast<unsigned>(kHistCheckerStopWaitMs));
    return;
  }
  lock.unlock();
  JoinChecker();
}

void CScheduler::JoinChecker() {
  // A thread cannot join itself, so a call made on the checker is passed over.
  if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}
