#pragma once
// The worker that downloads one schedule group's history: item by item, frequency by frequency, it drives the
// data service's back-history objects, posts progress to the schedule window and records each item's last run.
// The worker works from a copy of the group's items; it reaches the group itself only through a link its owner
// cuts before the group goes, so a worker let go after the stop bound never touches a freed group.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "data/HistConstants.h"
#include "util/MtxData.h"
#include "util/Refresher.h"

class CGroupSchedule;

class CHistDataUpdater : public CRefresher {
 public:
  // Copies what the run needs of the group's items and its registry entry.
  explicit CHistDataUpdater(CGroupSchedule* group, DWORD stopWaitMs = kHistUpdaterStopWaitMs);
  ~CHistDataUpdater() override;

  CMtxData<int> m_manual{0};
  int m_exchange = -1;
  int m_type = -1;
  std::string m_subType;
  // The group the worker reports to; null once cut off.
  CGroupSchedule* GetGroup() const;
  // Cuts the worker off its group (the group or its tree is about to go): progress and last runs it makes from
  // now on reach the registry only.
  void DetachGroup();

  void Run() override;

 protected:
  // Sets the stop flag and aborts the open back-history object.
  void RequestStop() override;

 private:
  struct Item {
    int taId = 0;
    std::vector<BYTE> freqs;
    std::string freqText;
  };
  // Runs report(group) under the link's lock while the group is still linked; FALSE when it is not.
  template <class Report>
  bool ReportToGroup(Report report);

  std::vector<Item> m_items;
  std::string m_regEntry;
  mutable std::mutex m_groupMutex;
  CGroupSchedule* m_group;
  std::mutex m_objectMutex;
  void* m_object = nullptr;
};
