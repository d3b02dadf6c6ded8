/*
 * Runs a group's back-history download on a worker and reports through a link that can be cut at
 * any moment. Run makes one object per item and frequency, executes its pieces with retries,
 * releases it and then stores the item's run time. Two locks split the shared state: one covers
 * the group link, the other the object that RequestStop may abort. The exchange, type and subtype
 * must be set before the worker starts, because Run reads them without a lock.
 */
#include "data/HistDataUpdater.h"

#include <list>

#include "data/HistSchedule.h"
#include "ext/base/RegConfig.h"
#include "ext/marketdata/HQObj.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wnd.h"

CHistDataUpdater::CHistDataUpdater(CGroupSchedule* group, DWORD stopWaitMs) : CRefresher(stopWaitMs), m_group(group) {
  SetDoneParam(reinterpret_cast<LPARAM>(group));
  if (group == nullptr) return;
  m_regEntry = group->GetRegEntry();
  // The copies keep the order of the group's items, because Run later matches both lists by index.
  for (const auto& item : group->m_items) m_items.push_back(Item{item->m_taId, item->m_freqs, item->GetFreqText()});
}

// Waits here, while the members still exist, because Run uses them until it ends.
CHistDataUpdater::~CHistDataUpdater() { WaitForWorker(); }

CGroupSchedule* CHistDataUpdater::GetGroup() const {
  std::lock_guard<std::mutex> lock(m_groupMutex);
  return m_group;
}

void CHistDataUpdater::DetachGroup() {
  std::lock_guard<std::mutex> lock(m_groupMutex);
  m_group = nullptr;
}

// The lock is held during the report, so DetachGroup returns only after a running report has
// ended. A report must not call GetGroup or DetachGroup, since the mutex is not recursive.
template <class Report>
bool CHistDataUpdater::ReportToGroup(Report report) {
  std::lock_guard<std::mutex> lock(m_groupMutex);
  if (m_group == nullptr) return false;
  report(m_group);
  return true;
}

// The flag is set before the abort, so Run sees the stop as soon as the aborted call returns.
void CHistDataUpdater::RequestStop() {
  CRefresher::RequestStop();
  std::lock_guard<std::mutex> lock(m_objectMutex);
  if (m_object != nullptr) HQBackHistAbort(m_object);
}

void CHistDataUpdater::Run() {
  const HWND target = GetTarget();
  // Progress goes out only while the group is linked, so the window never hears of a group that is gone.
  auto progress = [&](CGroupSchedule* group, LPARAM kind) {
    if (target != nullptr) ::PostMessage(target, WM_HIST_PROGRESS, reinterpret_cast<WPARAM>(group), kind);
  };
  CRegConfig reg;
  reg.Open(REGCONFIG_ROOT_USER);
  const int items = static_cast<int>(m_items.size());
  int total = 0;
  int done = 0;
  for (size_t index = 0; index < m_items.size(); ++index) {
    const Item& item = m_items[index];
    // An item counts as run only when each of its objects could be made (an object with nothing to fetch is
    // made); one that could not be made keeps its old last run.
    bool made = true;
    for (BYTE freq : item.freqs) {
      void* object = nullptr;
      int n = 0;
      if (!HQNewBackHistObj(m_exchange, m_type, item.taId, freq, "", &object, &n, m_subType) || object == nullptr) {
        made = false;
        break;
      }
      if (total == 0) {
        // An estimate taken from the first object with pieces: 3 frequencies * 40 pieces * 2 items
        // = 240.
        total = static_cast<int>(item.freqs.size()) * n * items;
        if (total == 0) {
          HQReleaseBackHistObj(m_exchange, m_type, item.taId, freq, "");
          break;
        }
        ReportToGroup([&](CGroupSchedule* group) {
          group->m_progressTotal.Set(total);
          progress(group, 1);
        });
      }
      if (!IsStopping()) {
        {
          std::lock_guard<std::mutex> lock(m_objectMutex);
          m_object = object;
        }
        // Holds the pieces still to fetch. If piece 1 of 0, 1 and 2 fails, the next pass tries
        // piece 1 alone.
        std::list<int> indices;
        for (int i = 0; i < n; ++i) indices.push_back(i);
        for (int pass = 0; pass < kHistExecPasses && !indices.empty() && !IsStopping(); ++pass) {
          for (auto it = indices.begin(); it != indices.end();) {
            const BOOL ok = HQBackHistExec(object, *it);
            // Tested before the result is used, so a piece cut short by a stop is not counted.
            if (IsStopping()) break;
            if (ok) {
              it = indices.erase(it);
              ++done;
              ReportToGroup([&](CGroupSchedule* group) {
                group->m_progressCount.Set(done);
                progress(group, 0);
              });
            } else {
              ++it;
            }
          }
        }
        // The pointer is cleared before the object is released below, so RequestStop cannot abort
        // a released object.
        std::lock_guard<std::mutex> lock(m_objectMutex);
        m_object = nullptr;
      }
      HQReleaseBackHistObj(m_exchange, m_type, item.taId, freq, "");
      if (IsStopping()) break;
    }
    // A stopped run leaves here without recording this item's run time or posting the finished
    // message.
    if (IsStopping()) return;
    if (!made) continue;
    const std::int64_t now = HistNow();
    ReportToGroup([&](CGroupSchedule* group) {
      if (index < group->m_items.size()) group->m_items[index]->m_lastDuty.Set(now);
    });
    if (reg.IsOpen()) {
      // Builds a key such as "1,2,7,14,68" from group entry "1,2,7", id 14 and frequency text
      // "68".
      const std::string entry = StrFormat("%s,%d,%s", m_regEntry.c_str(), item.taId, item.freqText.c_str());
      reg.SaveDword(kRegHistLastDuty, entry, static_cast<DWORD>(static_cast<std::uint64_t>(now) & 0xFFFFFFFFu));
    }
  }
  PostDone(kRefreshFinished);
}
