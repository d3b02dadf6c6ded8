/*
 * Decides which modes are offered by asking a replaceable callback for the trade login state; a
 * mutex guards the callback itself.
 */
#include "pages/model/ModeAvailability.h"

#include <mutex>

#include "pages/model/PageModelConstants.h"

namespace {
std::mutex g_availabilityMutex;
std::function<int()> g_source;
}  // namespace

void SetTradeLoginStateSource(std::function<int()> source) {
  std::lock_guard lock(g_availabilityMutex);
  g_source = std::move(source);
}

int GetTradeLoginState() {
  std::function<int()> source;
  {
    // Only the copy is made under the lock. The source runs outside it, so it may call back into
    // this code without a deadlock.
    std::lock_guard lock(g_availabilityMutex);
    source = g_source;
  }
  return source ? source() : 0;
}

BOOL IsModeUnavailable(int mode) {
  if (mode == PM_TRADE) return TRUE;
  if (mode == PM_MATCHREPORT) {
    int state = GetTradeLoginState();
    return state == kTradeLoginStateLoggedIn || state == kTradeLoginStateLoggedInAgain ? FALSE : TRUE;
  }
  return FALSE;
}
