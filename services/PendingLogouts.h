#pragma once
// The logouts sent to each trade service, kept until the next login there has waited for their answer. The
// trade transport posts its requests in parallel, so a login sent while the logout before it is still on its
// way may reach the broker first and be ended by it: the new session is then refused everything it asks.
// A logout is still sent without waiting (closing must not hang on a slow broker); only a login waits.

#include <map>
#include <memory>

#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "platform/core/Event.h"
#include "platform/core/WinTypes.h"

class CPendingLogouts {
 public:
  // The longest a login waits for the logout sent before it.
  static constexpr DWORD kSettleMs = 5000;

  CPendingLogouts() = default;
  ~CPendingLogouts();
  CPendingLogouts(const CPendingLogouts&) = delete;
  CPendingLogouts& operator=(const CPendingLogouts&) = delete;

  // Starts the logout request of the service and keeps it; the request's Call result (negative: not sent,
  // nothing kept).
  int Start(const ITSObject* service, ITSRequest* request);
  // Waits at most timeoutMs for the service's logouts under way and forgets them; FALSE when one had no answer
  // in time (it is cancelled, so its late answer ends nothing of ours).
  BOOL Settle(const ITSObject* service, DWORD timeoutMs = kSettleMs);
  // The logouts kept for the service (answered or not).
  int Count(const ITSObject* service) const;

 private:
  struct Logout {
    ITSRequest* request = nullptr;  // one reference held
    std::unique_ptr<CEvent> answered = std::make_unique<CEvent>(FALSE, TRUE);
  };
  // Waits for the logout (cancelling it after the time-out) and releases it; TRUE when it was answered in time.
  static bool Finish(Logout& logout, DWORD timeoutMs);

  std::multimap<const ITSObject*, Logout> logouts_;
};
