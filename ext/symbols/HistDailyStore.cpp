#include "ext/symbols/HistDailyStore.h"

#include <mutex>
#include <utility>

namespace {

// A symbol's days as asked for in a run; the days of a symbol are few (the user picks them one by one).
struct DailyState {
  std::mutex mutex;
  CHistDailyStore::Service service;
  std::map<std::pair<std::string, int>, std::shared_ptr<const QuoteHistDaily>> days;
};

DailyState& State() {
  static DailyState state;
  return state;
}

}  // namespace

void CHistDailyStore::SetService(Service service) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().service = std::move(service);
}

BOOL CHistDailyStore::Request(const std::string& id, int date) {
  Service service;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    if (State().days.count({id, date}) != 0) return TRUE;
    service = State().service;
  }
  QuoteHistDaily record;
  // The service runs outside the lock: it announces the day, and the announcement's readers come back here.
  if (!service || !service(id, date, record)) return FALSE;
  record.date = date;
  Set(id, record);
  return TRUE;
}

std::shared_ptr<const QuoteHistDaily> CHistDailyStore::Find(const std::string& id, int date) {
  std::lock_guard<std::mutex> lock(State().mutex);
  auto it = State().days.find({id, date});
  return it == State().days.end() ? nullptr : it->second;
}

void CHistDailyStore::Set(const std::string& id, const QuoteHistDaily& record) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().days[{id, record.date}] = std::make_shared<const QuoteHistDaily>(record);
}

void CHistDailyStore::Clear() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().days.clear();
}
