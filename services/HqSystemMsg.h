#pragma once
// A system message the market-data service pushes (kind 0 of its message-event callback): an XML text addressed
// to an edition, a user or trade accounts that forces a logout, asks for a re-login, carries a notice or moves the
// client to another server group. Two forms exist: "Msg" in the program's code page and "RTMsg2" in UTF-8.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct HqSystemMsg {
  bool utf8Form = false;  // the RTMsg2 form (only its notices are shown)
  int type = 0;
  std::string lang;       // trimmed; "TW" when empty
  std::string appId;
  std::string id;
  int idType = 0;
  std::string frameTime;  // trimmed
  std::string text;
  std::string date;       // trimmed
  std::string sourceId;   // trimmed
  int seqNo = 0;
  std::string url;
  std::string title;
  std::string serverGroup;
};

// Null when the bytes load in neither form.
std::optional<HqSystemMsg> ParseHqSystemMsg(const std::vector<BYTE>& bytes);

// The key a received notice is remembered by: its time in seconds since 1970, its sequence number and its source
// ("PLMMSG" when empty), blank-separated; empty when the notice's date is no stamp.
std::string HqNoticeKey(const HqSystemMsg& msg);

// What the frame manager's pushed-message pop-up shows for a notice: its text and title, the link text
// "source,date,url", two display values and the command the link runs.
struct HqPushedPopup {
  std::string text;
  std::string title;
  std::string link;
  int value1 = 0;
  int value2 = 0;
  UINT command = 0;
};
