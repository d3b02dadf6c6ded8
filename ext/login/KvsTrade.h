#pragma once
// The login service's trade side: the accounts and status of each trade service, its trading dates and the
// maps from ids and sub-types to trading-date sub-types and sessions, the symbols each account holds, and the
// extra texts a trade login hands over. The program fills it after a trade login; every part is readable back,
// which the login service's own users (and tests) rely on.
//
// Extra texts are "Key=Value" entries separated by ';' (a value may be empty; an entry without '=' is ignored).

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

constexpr int KVS_ACCOUNTINFO_SIZE = 804;
constexpr int KVS_TDATE_SIZE = 32;

// An account of a trade service as the login service keeps it.
struct KVS_ACCOUNTINFO {
  int kind;            // 1 stock, 2 futures and options, 3 Hong Kong
  char tradeId[32];
  char name[256];
  char uid[256];
  char dispUid[256];
};
static_assert(sizeof(KVS_ACCOUNTINFO) == KVS_ACCOUNTINFO_SIZE);

// A trading date of a date kind: the date and the last date as local midnights.
struct KVS_TDATE {
  std::int64_t date;
  int value;
  int pad;
  std::int64_t lastDate;
  int subType;
  int pad2;
};
static_assert(sizeof(KVS_TDATE) == KVS_TDATE_SIZE);

struct KVS_ACCTDATE {
  std::int64_t date;
};

// The status of a trade service whose trade login succeeded (KVSSetTSStatus); 0 is logged out.
constexpr int KVS_TS_STATUS_LOGGED_IN = 1;

BOOL KVSAddTSAccount(const char* tsid, const KVS_ACCOUNTINFO* info);
BOOL KVSClearTSAccount(const char* tsid);
BOOL KVSSetTSStatus(const char* tsid, int status);
BOOL KVSSetTDate(const char* tsid, int kind, const KVS_TDATE* date);
BOOL KVSSetAccTDate(const char* tsid, int kind, const KVS_ACCTDATE* date);
// The trading date of a date kind a trade login handed over (local midnight, seconds since 1970); FALSE when
// the service has none of that kind.
BOOL KVSGetTDate(const char* tsid, int kind, std::int64_t* date);
BOOL KVSClearTDateSubTTMap(const char* tsid);
BOOL KVSSetID2SubTT(const char* tsid, const char* id, int kind, int subType);
BOOL KVSSetSubTT2Session(const char* tsid, int subType, int session);
// The symbols an account holds, comma-joined, for an account kind. A change is announced to the notification
// window with KVS_NOTIFY_HOLDINGS (not when the symbols are the ones kept already).
BOOL KVSSetAccountHolding(const char* tsid, const char* tradeId, int kind, const char* symbols);
// The symbols kept for the account and kind; FALSE when none were set.
BOOL KVSGetAccountHolding(const char* tsid, const char* tradeId, int kind, std::string* symbols);
// One held symbol of an account with what its shares cost: the shares held outright, bought on margin and sold
// short, and the broker's cost of the shares held (fees in; 0 when it names none).
struct KVSHeldPosition {
  std::string symbol;
  int cashShares = 0;
  int marginShares = 0;
  int shortShares = 0;
  double cost = 0;
  bool operator==(const KVSHeldPosition&) const = default;
};
// The positions of an account and kind, kept beside its symbols (set before them, so that the holdings
// notification finds them); the account summaries reckon their totals from them.
BOOL KVSSetAccountPositions(const char* tsid, const char* tradeId, int kind, const std::vector<KVSHeldPosition>& held);
// The positions kept for the account and kind; FALSE when none were set.
BOOL KVSGetAccountPositions(const char* tsid, const char* tradeId, int kind, std::vector<KVSHeldPosition>* held);
BOOL KVSSetExtra(const char* text);
BOOL KVSSetTradeExtra(const char* text);
BOOL KVSSetUserExtra(const char* text);
// A value of the trade extra text; FALSE when there is none or it does not fit the buffer.
BOOL KVSGetTradeExtraValue(const char* key, char* buffer, int size);
// A value of the user extra text a trade login handed over; FALSE when there is none or it does not fit.
BOOL KVSGetTradeUserExtraValue(const char* key, char* buffer, int size);

// ---- Read back ----------------------------------------------------------------------------------------------
struct KVSTradeServiceState {
  int status = 0;
  std::vector<KVS_ACCOUNTINFO> accounts;
  std::map<int, KVS_TDATE> tdates;                        // by date kind
  std::map<int, KVS_ACCTDATE> accTdates;                  // by account kind
  std::map<std::string, std::pair<int, int>> idSubTypes;  // id -> (kind, sub-type)
  std::map<int, int> subTypeSessions;                     // sub-type -> session
  std::map<std::pair<std::string, int>, std::string> holdings;  // (trade id, kind) -> symbols
  std::map<std::pair<std::string, int>, std::vector<KVSHeldPosition>> positions;  // (trade id, kind) -> positions
};
// What the service keeps of a trade service (an empty state for one it never heard of).
KVSTradeServiceState KVSGetTradeServiceState(const char* tsid);
std::string KVSGetExtra();
std::string KVSGetTradeExtra();
std::string KVSGetTradeUserExtra();
// Forgets every trade service and extra text (a new start of the service).
void KVSTradeReset();
