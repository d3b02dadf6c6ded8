#pragma once
// What the stock-data code needs of the application object, handed down by the application at start-up: its
// user values (the login service's per-user settings such as "EXCHAUTH") and its edition. Without them set the
// code behaves as when there is no application object.

#include <functional>
#include <string>

struct DataAppHooks {
  std::function<std::string(const std::string& name)> getUserValue;
  std::function<int()> getEditionValue;
};

void SetDataAppHooks(DataAppHooks hooks);
void ClearDataAppHooks();
// Null when the application has not set them.
const DataAppHooks* GetDataAppHooks();
