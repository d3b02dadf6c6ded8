#pragma once
// The worker that downloads one schedule group's history: item by item, frequency by frequency, it drives the
// data service's back-history objects, posts progress to the schedule window and records each item's last run.

#include <cstdint>
#include <mutex>
#include <string>

#include "util/MtxData.h"
#include "util/Refresher.h"

class CGroupSchedule;

class CHistDataUpdater : public CRefresher {
 public:
  explicit CHistDataUpdater(CGroupSchedule* group);
  ~CHistDataUpdater() override;

  CMtxData<int> m_manual{0};
  int m_exchange = -1;
  int m_type = -1;
  std::string m_subType;
  CGroupSchedule* GetGroup() const { return m_group; }

  // Sets the stop flag, aborts the open object, waits for the worker within the stop bound and posts
  // WM_REFRESH_DONE(0, group).
  void Stop() override;
  void Run() override;

 private:
  CGroupSchedule* m_group;
  std::mutex m_objectMutex;
  void* m_object = nullptr;
};
