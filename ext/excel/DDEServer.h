#pragma once
// kvDDE: the DDE server that hands quotes to spreadsheets on Windows. DDE does not exist on Linux, so no
// spreadsheet can link to the program; the server keeps the calls the program makes (its start with the topic,
// the data notifications it is handed, its end) so what it was asked can be seen and tested.

#include <map>
#include <string>

#include "platform/core/WinTypes.h"

// Starts the server for the edition under the topic (a running server starts anew); FALSE without a topic.
BOOL InitDDEServer(const char* edition, const char* topic, DWORD flags);
void FiniDDEServer();
// A data notification (its type and payload handle); counted per type while the server runs.
void OnDDEDSNotify(UINT type, LPARAM payload);

struct DDEServerState {
  bool started = false;
  std::string edition;
  std::string topic;
  DWORD flags = 0;
  std::map<UINT, int> notifies;  // notification type -> count since the start
};
DDEServerState DDEGetServerState();
