#include "data/HistDataUpdater.h"

#include <list>

#include "data/HistConstants.h"
#include "data/HistSchedule.h"
#include "ext/base/RegConfig.h"
#include "ext/marketdata/HQObj.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wnd.h"

CHistDataUpdater::CHistDataUpdater(CGroupSchedule* group) : CRefresher(kHistUpdaterStopWaitMs), m_group(group) {
  SetDoneParam(reinterpret_cast<LPARAM>(group));
}

CHistDataUpdater::~CHistDataUpdater() { WaitForWorker(); }

void CHistDataUpdater::Stop() {
  SetStopFlag();
  {
    std::lock_guard<std::mutex> lock(m_objectMutex);
    if (m_object != nullptr) HQBackHistAbort(m_object);
  }
  CRefresher::Stop();
}

void CHistDataUpdater::Run() {
  const HWND target = GetTarget();
  auto post = [&](UINT message, WPARAM wParam, LPARAM lParam) {
    if (target != nullptr) ::PostMessage(target, message, wParam, lParam);
  };
  CRegConfig reg;
  reg.Open(REGCONFIG_ROOT_USER);
  const int items = static_cast<int>(m_group->m_items.size());
  int total = 0;
  int done = 0;
  for (const auto& item : m_group->m_items) {
    // An item counts as run only when each of its objects could be made (an object with nothing to fetch is
    // made); one that could not be made keeps its old last run.
    bool made = true;
    for (BYTE freq : item->m_freqs) {
      void* object = nullptr;
      int n = 0;
      if (!HQNewBackHistObj(m_exchange, m_type, item->m_taId, freq, "", &object, &n, m_subType) || object == nullptr) {
        made = false;
        break;
      }
      if (total == 0) {
        total = static_cast<int>(item->m_freqs.size()) * n * items;
        if (total == 0) {
          HQReleaseBackHistObj(m_exchange, m_type, item->m_taId, freq, "");
          break;
        }
        m_group->m_progressTotal.Set(total);
        post(WM_HIST_PROGRESS, reinterpret_cast<WPARAM>(m_group), 1);
      }
      if (!IsStopping()) {
        {
          std::lock_guard<std::mutex> lock(m_objectMutex);
          m_object = object;
        }
        std::list<int> indices;
        for (int i = 0; i < n; ++i) indices.push_back(i);
        for (int pass = 0; pass < kHistExecPasses && !indices.empty() && !IsStopping(); ++pass) {
          for (auto it = indices.begin(); it != indices.end();) {
            const BOOL ok = HQBackHistExec(object, *it);
            if (IsStopping()) break;
            if (ok) {
              it = indices.erase(it);
              m_group->m_progressCount.Set(++done);
              post(WM_HIST_PROGRESS, reinterpret_cast<WPARAM>(m_group), 0);
            } else {
              ++it;
            }
          }
        }
        std::lock_guard<std::mutex> lock(m_objectMutex);
        m_object = nullptr;
      }
      HQReleaseBackHistObj(m_exchange, m_type, item->m_taId, freq, "");
      if (IsStopping()) break;
    }
    if (IsStopping()) return;
    if (!made) continue;
    const std::int64_t now = HistNow();
    item->m_lastDuty.Set(now);
    if (reg.IsOpen()) {
      const std::string entry = StrFormat("%s,%d,%s", m_group->GetRegEntry().c_str(), item->m_taId,
                                          item->GetFreqText().c_str());
      reg.SaveDword(kRegHistLastDuty, entry, static_cast<DWORD>(static_cast<std::uint64_t>(now) & 0xFFFFFFFFu));
    }
  }
  PostDone(kRefreshFinished);
}
