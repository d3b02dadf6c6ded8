#pragma once
// What the data refresh dialogs need of the services above them, handed down by the application at start-up:
// the data server's address and the user's data key for a refresh, and what the login service and the user
// settings do around the first refresh. Without them a refresh has no server and fails.

#include <functional>
#include <string>

struct RefreshHooks {
  std::function<std::string()> dbServer;
  std::function<std::string()> dataKey;
  // TRUE when the user settings say the data was refreshed once already.
  std::function<bool()> isInitialised;
  // The login service's init state (1 refreshing, 2 refreshed, 3 failed).
  std::function<void(int state)> setAppInitState;
  // After the first refresh: mark the settings (on success), let them recompute, reconnect the market data.
  std::function<void(bool succeeded)> afterFirstRefresh;
};

void SetRefreshHooks(RefreshHooks hooks);
// A copy: a refresh worker may read the hooks while the application replaces or clears them.
RefreshHooks GetRefreshHooks();
