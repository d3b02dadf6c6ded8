#pragma once
// What the stock-data code needs of the application object, handed down by the application at start-up: its
// user values (the login service's per-user settings such as "EXCHAUTH"), its edition and its command service
// (null while the service is not initialised). Without them set the code behaves as when there is no application
// object.

#include <functional>
#include <string>

class IHQCmdService;

struct DataAppHooks {
  std::function<std::string(const std::string& name)> getUserValue;
  std::function<int()> getEditionValue;
  std::function<IHQCmdService*()> getCmdService;
};

void SetDataAppHooks(DataAppHooks hooks);
void ClearDataAppHooks();
// Null when the application has not set them.
const DataAppHooks* GetDataAppHooks();
