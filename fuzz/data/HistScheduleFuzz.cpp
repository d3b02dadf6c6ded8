// The history schedule configuration over arbitrary bytes: never a crash or a hang, and every loaded group has
// a window of at most a day that starts at a real time or not at all, with texts cut to their limits.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/HistConstants.h"
#include "data/HistSchedule.h"
#include "data/Scheduler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  CScheduler scheduler;
  if (!scheduler.InitFromText(input)) std::abort();
  std::vector<CExchScheduleMap*> exchanges;
  scheduler.GetRoot().Collect(exchanges);
  for (CExchScheduleMap* exch : exchanges) {
    std::vector<CScheduleTemp<CGroupSchedule>*> types;
    exch->Collect(types);
    for (CScheduleTemp<CGroupSchedule>* type : types) {
      if (type->m_name.size() > kHistAttrTextMax || type->m_extraText.size() > kHistAttrTextMax) std::abort();
      std::vector<CGroupSchedule*> groups;
      type->Collect(groups);
      for (CGroupSchedule* group : groups) {
        const std::int64_t duration = group->m_duration.Get();
        if (duration < 0 || duration > kSecondsPerDay + 3600) std::abort();
        if (group->m_nextStart.Get() < -1) std::abort();
        if (group->m_name.size() > kHistAttrTextMax) std::abort();
        // The input read as a window text: either refused unchanged or a window of at most a day.
        std::int64_t start = -5, length = -5;
        if (group->ParseTime(input, &start, &length)) {
          if (length < 0 || length > kSecondsPerDay + 3600 || start < -1) std::abort();
        } else if (start != -5 || length != -5) {
          std::abort();
        }
        group->AdvanceNextStart();
        group->GetState();
      }
    }
  }
  return 0;
}
