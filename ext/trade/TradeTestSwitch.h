#pragma once
// The trade-service proxy's own switches for tests and demos: make a call fail, and read back what the proxy
// was told.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

enum class HvOp {
  Init,
  InitData,
  RegisterClassFactory,
  PInit,
  GetTSInfo,
  GetTSObject,
  GetNotify,
  GetConfig,
  SetState,
  GetState,
  GetAccount,
  Request,
  Result,
  GetCAObject,
  GetTSPlugin,
  Channel,  // the proxy's own channel is not there: without a transport set, requests cannot start
  Count_
};

void HVTestSetFail(HvOp op, bool fail);
// Clears every switch.
void HVTestReset();

// What the start-up handed the proxy.
struct HVStartRecord {
  std::string version;
  std::string registryPath;
  std::string identity;
  std::string localIp;
  std::string edition;
  std::string mainServer;
  std::string backupServer;
  std::string userKey;
  int execOrderType = 0;
};
HVStartRecord HVTestGetStartRecord();

struct HVPendingNotify {
  int type = 0;
  LPARAM handle = 0;
};
std::vector<HVPendingNotify> HVTestPendingNotifies();

// Waits until the proxy's own channel has no post under way; FALSE after timeoutMs.
BOOL HVTestWaitChannelIdle(DWORD timeoutMs);

// Whether a switch is on (the proxy's objects ask it before each operation that can fail).
bool HVTestIsFailing(HvOp op);

// How many servers have an event follower running.
int HVTestFollowerCount();

// How long the order refreshes wait, the synchronous ones (HVPGet_QueryOrderMatch and kin) and the notices' one
// (CTSOrderRefresh); 0 restores HVP_GET_WAIT_MS and HVP_REFRESH_WAIT_MS.
void HVTestSetGetWait(DWORD waitMs);
