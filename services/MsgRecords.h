#pragma once
// The notices the data service pushed, kept on disk one XML file per day ("MSGREC<YYYYMMDD>.xml" in the MsgRec
// folder) in the order they came, for the message board to list.

#include <ctime>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct MsgRecordData {
  std::string title;
  std::string content;
  std::string link;
  std::string source;
  std::string seqNo;    // decimal
  std::time_t time = 0; // when it came; 0 (no time) becomes the time of writing
  std::string id;
  std::string idType;   // decimal; "1" is a notice for every user
  std::string appId;
};

// The names of the day files in their folder.
constexpr const char* kMsgRecFiles = "MSGREC*.*";

// The day file of a local time: "MSGREC20261215.xml" for 15 December 2026.
std::string MsgRecordFileName(std::time_t time);
// Appends each record to its day's file in the folder (made when missing), in Big5 for the language "TW" or an
// empty one and in GBK ("gb2312") for any other; a day's file that cannot be read is started anew. FALSE when a
// file cannot be written.
BOOL SaveMsgRecords(const std::string& folder, std::vector<MsgRecordData>& records, const std::string& lang);
// Every record of the folder's day files in the order of the files' names and of the records in them; a file
// that does not load is skipped.
std::vector<MsgRecordData> LoadMsgRecords(const std::string& folder);
