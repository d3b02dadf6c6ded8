#pragma once
// Reads the trade-message page's answer: the connection's state and the records of its keys that changed, each
// with its key and its 1-based row. Everything in the answer comes from outside: a record that is broken (no
// key, a key longer than a key field, a row outside the channel's rows) or not exactly one record long is
// dropped with one log line, and the rest is kept. A report (Dyn: its key and its text in hex) with a broken
// key, no text, text that is no hex or longer than HVM_MAX_DYNAMIC is dropped the same way.

#include <string>
#include <vector>

struct TradeMsgRecord {
  std::string key;
  int index = 0;     // 1-based row
  std::string data;  // exactly HVM_RECORD_LENGTH bytes
};

// An order or fill report the channel pushed for a key: dynamic data, handed on as it came.
struct TradeMsgReport {
  std::string key;
  std::string text;
};

struct TradeMsgAnswer {
  long long last = -1;  // the number of the channel's newest change; -1 when the answer names none
  int state = 0;        // the connection's state code (0 when the answer names none)
  std::vector<TradeMsgRecord> records;
  std::vector<TradeMsgReport> reports;
  int dropped = 0;      // records (reports) dropped as broken or oversized
  std::string error;    // the page's error code, when it answered one
};

class CTradeMsgReader {
 public:
  // The answer (Big5 or ASCII XML under /Result) of the page for the message id msgId: FALSE when it cannot be
  // read, answered an error or names no newest change; a connection state of another message id is not taken.
  static bool Read(const std::string& msgId, const std::string& answer, TradeMsgAnswer* out);
};
