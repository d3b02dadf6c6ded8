#pragma once
// Reads the trade-message page's answer: the connection's state and the records of its keys that changed, each
// with its key and its 1-based row. Everything in the answer comes from outside: a record that is broken (no
// key, a key longer than a key field, a row outside the channel's rows) or not exactly one record long is
// dropped with one log line, and the rest is kept.

#include <string>
#include <vector>

struct TradeMsgRecord {
  std::string key;
  int index = 0;     // 1-based row
  std::string data;  // exactly HVM_RECORD_LENGTH bytes
};

struct TradeMsgAnswer {
  long long last = -1;  // the number of the channel's newest change; -1 when the answer names none
  int state = 0;        // the connection's state code (0 when the answer names none)
  std::vector<TradeMsgRecord> records;
  int dropped = 0;      // records dropped as broken or oversized
  std::string error;    // the page's error code, when it answered one
};

class CTradeMsgReader {
 public:
  // The answer (Big5 or ASCII XML under /Result) of the page for the message id msgId: FALSE when it cannot be
  // read, answered an error or names no newest change; a connection state of another message id is not taken.
  static bool Read(const std::string& msgId, const std::string& answer, TradeMsgAnswer* out);
};
