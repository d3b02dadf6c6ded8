#include "services/PendingLogouts.h"

#include "ext/trade/TradeProxyConstants.h"

CPendingLogouts::~CPendingLogouts() {
  // The requests point at their events: none may complete into a freed one.
  for (auto& [service, logout] : logouts_) Finish(logout, 0);
}

int CPendingLogouts::Start(const ITSObject* service, ITSRequest* request) {
  if (request == nullptr) return HVP_CALL_FAILED;
  Logout logout;
  HVP_NOTIFYPARAM notify;
  notify.event = logout.answered.get();
  int started = request->Call(&notify);
  if (started < 0) return started;
  request->AddRef();
  logout.request = request;
  logouts_.emplace(service, std::move(logout));
  return started;
}

bool CPendingLogouts::Finish(Logout& logout, DWORD timeoutMs) {
  bool answered = logout.answered->Wait(timeoutMs) == WAIT_OBJECT_0;
  // A cancel that fails found the request already completed: its event is being set, so it is waited for
  // before the event goes.
  if (!answered && logout.request->Cancel() < 0) logout.answered->Wait(INFINITE);
  logout.request->Release();
  logout.request = nullptr;
  return answered;
}

BOOL CPendingLogouts::Settle(const ITSObject* service, DWORD timeoutMs) {
  bool all = true;
  auto [first, last] = logouts_.equal_range(service);
  for (auto it = first; it != last; ++it) all = Finish(it->second, timeoutMs) && all;
  logouts_.erase(first, last);
  return all ? TRUE : FALSE;
}

int CPendingLogouts::Count(const ITSObject* service) const { return static_cast<int>(logouts_.count(service)); }
