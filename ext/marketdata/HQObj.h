#pragma once
// The data-service object: start and stop, authorisation, the RT and DB connections, pull frequencies, the server
// clock and the bulk history downloads. Runs over the simulated market inside the program.

#include <cstdint>
#include <string>
#include <vector>

#include "ext/marketdata/HQRecords.h"
#include "platform/core/WinTypes.h"

// Told once every service manager has its window: the library may deliver notifications from now on.
void HQServerOK();
// TRUE after HQServerOK, until HQServerReset.
BOOL HQIsServerOK();
void HQServerReset();

// Start (service thread): instance handle, program folder and the two identity texts; FALSE when a text is empty.
// The demo settings file of the program folder may set the simulated market's rate (sim/market/SimDemoDay.h).
BOOL HQInit(void* instance, const std::string& programFolder, const std::string& classId, const std::string& progId);
// Returns 0 when the library handled the command line itself (the program then ends, *keepRunning 0); otherwise
// non-zero with *keepRunning 1. *out receives the library's own value (0).
int HQProcessCmdLine(const std::string& commandLine, int* keepRunning, int* out);
// Opens the data set (a name such as "Default"); language "TW" or "CN" chooses the names' script.
BOOL HQInitData(const std::string& dataSet, const std::string& edition, const std::string& language);
BOOL HQRegisterClassFactory();
// Entitlements of the logged-in user: data key and comma-separated exchange, news and application rights.
BOOL HQSetAuth(const std::string& dataKey, const std::string& exchAuth, const std::string& newsAuth,
               const std::string& appAuth);
// The message library's authorisation: it keeps the user key for the channels it opens.
BOOL HQMsgSetAuth(const std::string& userKey);
void HQFiniData();
void HQFini();

// Connections. HQRTConnect succeeds at once; the service then reports status 100 (type 0) to the HQSInit window.
BOOL HQRTConnect(const HQRTConnectInfo& info);
void HQRTDisconnect();
BOOL HQDBConnect(const std::string& dbServer);
void HQDBDisconnect();
// TRUE while the RT channel works by HTTP pulling (data modes 1 to 3).
BOOL HQRTGetPullState();
// Pull frequency of an exchange in seconds (0: as fast as the service can).
BOOL HQSetPullFreq(int exchange, int frequency);
// Starts refreshing the local data set (DB server, data key, data set name; an empty name keeps the current set).
// The refresh calls below work between HQRefreshBegin and HQRefreshEnd.
BOOL HQRefreshBegin(const std::string& dbServer, const std::string& dataKey, const std::string& dataSet);
// Fetches the settings parts of the flags (0x10000, 0x20000, 0x80000); *done receives the parts fetched.
BOOL HQRefreshSetting(int flags, int* done, BOOL wait);
// Fetches the symbol table of an exchange; *refreshed receives the codes of the exchanges whose table came.
// all: every table of the exchange, not only the changed ones.
BOOL HQRefreshSymbol(int exchange, std::vector<int>* refreshed, BOOL wait, BOOL all);
// Fetches the symbol groups of the flags (0x800000); *done receives the parts fetched; text chooses the groups.
// Groups fetched are told as changed: the information table that lists them (HQ_NOTIFY_INFO_DATA of
// HQ_INFO_MARKET_GROUPS) and their group type (HQ_NOTIFY_GROUP_TYPE of HQ_GROUP_TYPE_MARKET).
BOOL HQRefreshGroup(int flags, int* done, BOOL wait, const std::string& text);
// Makes the refresh calls under way and those that follow fail until HQRefreshEnd.
void HQRefreshAbort();
void HQRefreshEnd();

// Server clock: date YYYYMMDD and time HHMMSS of the market (Taipei time); negative when unknown.
int HQGetServerDate();
int HQGetServerTime();
// Sets the clock from a login time; (-1, -1) drops a set value and follows the market's clock again.
void HQSetServerTime(int date, int time);
// A callback the service calls about once a second on its own thread (context passed back).
using HQTimerEventProc = void (*)(void* context);
BOOL HQAddTimerEvent(HQTimerEventProc proc, void* context);
BOOL HQRemoveTimerEvent(HQTimerEventProc proc, void* context);
// The communication summary: time of the last data frame (seconds since 1970, 0 before any) and three counters
// (frames received, notifications posted, reconnections).
BOOL HQGetFrameSummary(std::int64_t* frameTime, int* first, int* second, int* third);

// Bulk history: an object for one exchange, symbol type, data id and frequency with *count items to run.
BOOL HQNewBackHistObj(int exchange, int symbolType, int taId, int frequency, const std::string& text, void** object,
                      int* count, const std::string& subType);
BOOL HQBackHistExec(void* object, int index);
void HQBackHistAbort(void* object);
void HQReleaseBackHistObj(int exchange, int symbolType, int taId, int frequency, const std::string& text);
