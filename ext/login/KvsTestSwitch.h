#pragma once
// The login service's own switches for tests and demos: make a call fail, make the service refuse the next
// login or raise a notification as the real service would, and read back what the service was told.

#include <string>
#include <vector>

#include "ext/login/KvsRecords.h"
#include "platform/core/WinTypes.h"

// The calls that can be made to fail (they then return FALSE, 0 or -1 as their failure value).
enum class KvsOp {
  Init,
  InitData2,
  AddIP,
  RegisterClassFactory,
  SetNotify,
  PInit,
  Register,
  Login,
  DefaultLogin,
  Logout,
  ChangePwd,
  GetLoginInfo,
  GetUserExtraValue,
  GetHQSInfo,
  GetHtmlHost,
  GetKVSInfo,
  GetLoginInfoAuth,
  GetUpdateInfo,
  GetUserInfo,
  GetAppInitState,
  ServerGroup,
  GetNotify,
  AddTS,
  GetNEBInfo,
  Count_
};

void KVSTestSetFail(KvsOp op, bool fail);
// How often a switchable call was made since the last reset.
int KVSTestGetCallCount(KvsOp op);
// Clears every switch (failures, forced login code) and the call counts.
void KVSTestReset();
// The next logins are refused with this state code whatever the password (0 or -1: decided by the account file
// again; a switch never lets a login in).
void KVSTestSetLoginCode(int code);
// While held, a started login waits before it answers (an abort or logout still ends it, without an answer).
void KVSTestHoldLogin(bool hold);
// Logins to this server address are answered with KVS_STATE_UNREACHABLE.
void KVSTestSetServerDown(const std::string& address, bool down);
bool KVSTestIsLoginRunning();

// One KVSCall as the service received it.
struct KVSCallRecord {
  std::string edition;
  int id = 0;
  int code = 0;
  std::string text;
};
std::vector<KVSCallRecord> KVSTestGetCalls();

// A notification posted and not yet pulled.
struct KVSPendingNotify {
  int type = 0;
  LPARAM handle = 0;
};
std::vector<KVSPendingNotify> KVSTestPendingNotifies();

// Raises a notification to the KVSSetNotify window as the service does: types 0, 1, 2, 4, 5, 6, 7 and 11 carry
// `value`; every other type carries a handle whose payload is `payload` (at most KVS_NOTIFY_SIZE bytes).
// FALSE when there is no window or the post fails.
BOOL KVSTestRaiseNotify(int type, int value, const std::vector<BYTE>& payload = {});

// The trade servers registered with KVSAddTS.
std::vector<KVS_TSINFO> KVSTestGetTradeServers();
