#pragma once
// ZRRTD: the real-time-data server of the spreadsheet functions on Windows. No spreadsheet can call into the
// program on Linux, so the server keeps the calls the program makes (its start, the command line, its class
// registration, the data notifications and its end) so what it was asked can be seen and tested.

#include <map>
#include <string>

#include "platform/core/WinTypes.h"

// FALSE when the name or the key is empty.
BOOL ZRRTDInit(HINSTANCE instance, const char* folder, const char* name, const char* key, const char* edition);
// 0 when the command line only asked the server to register or unregister itself (*keepRunning 0, *out 1);
// 1 otherwise.
int ZRRTDProcessCmdLine(const char* commandLine, int* keepRunning, int* out);
// FALSE before ZRRTDInit.
BOOL ZRRTDRegisterClassFactory();
BOOL ZRRTDFini();
void OnZRRTDNotify(UINT type, LPARAM payload);

struct RTDServerState {
  bool started = false;
  bool registered = false;
  std::string folder;
  std::string edition;
  std::map<UINT, int> notifies;  // notification type -> count since the start
};
RTDServerState ZRRTDGetState();
