#pragma once
// The fixed-size records exchanged with the login service, laid out byte for byte as the callers read them.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ext/login/KvsConstants.h"
#include "platform/core/WinTypes.h"

// A login server (KVSGetKVSInfo, one per KVSAddIP).
struct KVS_SERVERINFO {
  char name[65];      // server name
  char address[129];  // server address
  char path[261];     // service path
  char text[65];      // the further text given to KVSAddIP
  WORD backup;        // 1: a backup server
};
static_assert(sizeof(KVS_SERVERINFO) == KVS_SERVER_RECORD_SIZE);
static_assert(offsetof(KVS_SERVERINFO, address) == 65 && offsetof(KVS_SERVERINFO, path) == 194 &&
              offsetof(KVS_SERVERINFO, text) == 455 && offsetof(KVS_SERVERINFO, backup) == 520);

// An entitlement (KVSGetLoginInfoAuth).
struct KVS_AUTHINFO {
  char id[65];
  char startDate[13];
  char endDate[14];
  int valid;  // 1 valid
  char substitute[65];
  char exchTitle[131];
};
static_assert(sizeof(KVS_AUTHINFO) == KVS_AUTH_RECORD_SIZE);
static_assert(offsetof(KVS_AUTHINFO, startDate) == 65 && offsetof(KVS_AUTHINFO, endDate) == 78 &&
              offsetof(KVS_AUTHINFO, valid) == 92 && offsetof(KVS_AUTHINFO, substitute) == 96 &&
              offsetof(KVS_AUTHINFO, exchTitle) == 161);

// The exchange an entitlement is for: the leading decimal digits of its id, cut to the 16-bit exchange id.
inline WORD KvsAuthExchange(const KVS_AUTHINFO& record) {
  unsigned value = 0;
  for (size_t i = 0; i < sizeof(record.id) && record.id[i] >= '0' && record.id[i] <= '9'; ++i)
    value = value * 10 + static_cast<unsigned>(record.id[i] - '0');
  return static_cast<WORD>(value);
}
// A text field of a login record, which may fill its field without a terminating zero.
inline std::string KvsRecordText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// The data-server block (KVSGetHQSInfo).
struct KVS_HQSINFO {
  char htmlServer[129];
  char dbServer[129];
  char rtServer[129];      // RT push server
  char rtServerPull[129];  // RT pull server
  WORD rtPort;
};
static_assert(sizeof(KVS_HQSINFO) == KVS_HQSINFO_SIZE);
static_assert(offsetof(KVS_HQSINFO, dbServer) == 129 && offsetof(KVS_HQSINFO, rtServer) == 258 &&
              offsetof(KVS_HQSINFO, rtServerPull) == 387 && offsetof(KVS_HQSINFO, rtPort) == 516);

// A trade server registered with the service (KVSAddTS).
struct KVS_TSINFO {
  char id[32];     // TSID, NUL-terminated
  char name[256];  // display name, NUL-terminated
};
static_assert(sizeof(KVS_TSINFO) == KVS_TSINFO_SIZE);

// The payload of a trade-login notification (KVS_NOTIFY_TRADE_LOGIN): the trade service and whether it is now
// logged in, at the start of the notification's payload.
struct KVS_TSLOGIN_NOTIFY {
  char tsid[32];  // TSID, NUL-terminated
  int loggedIn;   // non-zero: the service's trade login succeeded; 0: it logged out
};
static_assert(offsetof(KVS_TSLOGIN_NOTIFY, loggedIn) == 32 && sizeof(KVS_TSLOGIN_NOTIFY) <= KVS_NOTIFY_SIZE);

// The payload of a holdings notification (KVS_NOTIFY_HOLDINGS): the trade service, the account and its kind.
struct KVS_HOLDING_NOTIFY {
  char tsid[32];     // NUL-terminated
  char tradeId[32];  // NUL-terminated
  std::int32_t kind;
};
static_assert(offsetof(KVS_HOLDING_NOTIFY, tradeId) == 32 && offsetof(KVS_HOLDING_NOTIFY, kind) == 64);

// The payload of a notification pulled with KVSGetNotify.
struct KVS_NOTIFY {
  BYTE data[KVS_NOTIFY_SIZE];
};

// A keyed text of the order-return record (an entry point of the order-return service).
struct KVS_NEBENTRY {
  std::int16_t key;
  char text[33];
};

// A message server the login names beside its order-return server: the message service connects to it under
// its name.
struct KVS_MSGSERVER {
  char name[130];
  char host[130];
  std::int16_t port;
};

// The order-return server of the user (KVSGetNEBInfo). The arrays are allocated by the service and belong to the
// record afterwards: Free releases them (delete[]), Clear forgets them without freeing.
struct KVS_NEBINFO {
  char name[129];        // server address; empty: the user has no order-return server
  int type;              // server type
  char* servers;         // further addresses, ";"-separated, zero-terminated (may be null)
  int* ports;            // ports of the server and the further addresses (may be null)
  int portCount;         // elements of ports
  char server[33];       // the order-return service's own name
  KVS_NEBENTRY* entries; // keyed texts (may be null)
  int entryCount;        // elements of entries
  char* accounts;        // the login's order-return accounts, ","-separated, zero-terminated (may be null)
  char address[129];     // where the service connects: a host, optionally a '\\' or '/' and a table
  KVS_MSGSERVER* msgServers;  // the login's message servers (may be null)
  int msgServerCount;         // elements of msgServers

  void Clear() {
    name[0] = '\0';
    type = 0;
    servers = nullptr;
    ports = nullptr;
    portCount = 0;
    server[0] = '\0';
    entries = nullptr;
    entryCount = 0;
    accounts = nullptr;
    address[0] = '\0';
    msgServers = nullptr;
    msgServerCount = 0;
  }
  void Free() {
    delete[] servers;
    delete[] ports;
    delete[] entries;
    delete[] accounts;
    delete[] msgServers;
    msgServers = nullptr;
    msgServerCount = 0;
    servers = nullptr;
    ports = nullptr;
    portCount = 0;
    entries = nullptr;
    entryCount = 0;
    accounts = nullptr;
  }
};

// A command notice (KVS_NOTIFY_COMMAND, KVS_NOTIFY_SIZE bytes): its command code and its text (up to the first
// zero, never past the record).
inline std::int32_t KvsNoticeCommand(const void* notice) {
  std::int32_t code = 0;
  std::memcpy(&code, static_cast<const char*>(notice) + KVS_NOTIFY_COMMAND_OFFSET, sizeof code);
  return code;
}
inline std::string KvsNoticeText(const void* notice) {
  const char* text = static_cast<const char*>(notice) + KVS_NOTIFY_TEXT_OFFSET;
  return std::string(text, strnlen(text, KVS_NOTIFY_SIZE - KVS_NOTIFY_TEXT_OFFSET));
}
