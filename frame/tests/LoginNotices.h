#pragma once
// What the login service tells every frame and trade view of a trade service, as the tests send it: its
// trade-login notice (KVS_TSLOGIN_NOTIFY), and a command notice, by default the login state with the service's
// id as its text ("<state> <tsid>").

#include <cstring>
#include <string>
#include <vector>

#include "ext/login/KvsRecords.h"
#include "frame/MainFrameIds.h"
#include "platform/core/WinTypes.h"

inline std::vector<BYTE> TradeLoginNotice(const char* tsid, int loggedIn) {
  std::vector<BYTE> record(kKvsRecordSize, 0);
  KVS_TSLOGIN_NOTIFY notice{};
  std::strncpy(notice.tsid, tsid, sizeof notice.tsid - 1);
  notice.loggedIn = loggedIn;
  std::memcpy(record.data(), &notice, sizeof notice);
  return record;
}

inline std::vector<BYTE> LoginStateNotice(const std::string& text, int kind = kKvsKindLoginState) {
  std::vector<BYTE> record(kKvsRecordSize, 0);
  std::memcpy(record.data() + kKvsRecordKindOffset, &kind, sizeof kind);
  std::memcpy(record.data() + kKvsRecordTextOffset, text.data(), text.size());
  return record;
}
