#pragma once
// The broker's trade-message channel: per account message id and message key, the rows of the accounts' orders
// and fills as fixed-length records (an order keeps one row that changes with it, every fill adds a row), and
// the message page a terminal follows by long poll. The page answers the channel's connection state and the
// rows of the asked keys that changed after the number the terminal last saw (all rows when it names none),
// waiting a bounded time for one to come. Every order and fill also gives a line on the account's order-report
// channels (SimReportLines.h), which the page answers in the same way.

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/broker/SimHeldPoll.h"
#include "sim/broker/SimOrderDesk.h"

class CSimLoginDesk;

class CSimMsgDesk {
 public:
  static constexpr const char* kPage = "TradeMsg.aspx";
  // The longest a poll is held, whatever it asks.
  static constexpr int kLongestWaitMs = 30000;
  // The state the page answers for a channel it serves (a refused session answers an error instead).
  static constexpr int kStateConnected = 100;

  // The fields of a record, left-aligned and padded with spaces to their widths (a longer value is cut). Kind is
  // 'O' for an order's row, 'M' for a fill's; Qty is an order's current quantity or what one fill filled, Filled
  // what the order had filled in all after the change.
  enum Field { Kind, Account, Market, OrderNo, OID, MatchID, Symbol, State, Qty, Filled, Price, FieldCount };
  static constexpr int kWidths[FieldCount] = {1, 16, 1, 16, 20, 24, 16, 4, 10, 10, 16};
  static constexpr int kRecordLength = 1 + 16 + 1 + 16 + 20 + 24 + 16 + 4 + 10 + 10 + 16;

  explicit CSimMsgDesk(const CSimLoginDesk& logins);

  // The order desk's hook: publishes the event into the channel of its account, if the account has one.
  void Take(const CSimOrderDesk::Event& event);
  // The message page's answer (a /Result document's inner XML) for the form: ID the message id, Keys the message
  // keys (comma-separated), Since the last number seen (absent: every row), Wait how long to hold the poll (ms).
  std::string Answer(const std::vector<std::pair<std::string, std::string>>& form);
  // The rows of a channel as they stand.
  std::vector<std::string> Rows(const std::string& msgId, const std::string& msgKey) const;
  // The order and fill reports the channel pushed (SimActReport.h), oldest first. The page carries each new
  // one once to a terminal that follows it (asked with a number), as a Dyn element of its key and its text in
  // hex.
  std::vector<std::string> Reports(const std::string& msgId, const std::string& msgKey) const;
  static std::string Record(const CSimOrderDesk::Event& event, int filled);
  // A record's field, without its padding.
  static std::string FieldOf(const std::string& record, Field field);
  // Polls held now.
  int Waiting() const;
  // Lets every held poll answer at once and holds no more until Start.
  void Stop();
  void Start();

 private:
  struct Row {
    std::string data;
    long long stamp = 0;  // the number of the change that wrote it
  };
  // An order's row, the event that wrote it and what the order filled: a fill rewrites the order's row.
  struct OrderRow {
    std::size_t row = 0;
    CSimOrderDesk::Event event;
    int filled = 0;
  };
  struct Channel {
    std::vector<Row> rows;
    std::unordered_map<std::string, OrderRow> orders;  // by the book's order id
    std::vector<Row> reports;
  };
  void Put(Channel& channel, std::size_t row, const std::string& data);
  // The event's order-report line, appended to its channel of the account (SimReportLines.h); under the lock.
  void TakeReportLine(const CSimOrderDesk::Event& event);

  const CSimLoginDesk& m_logins;
  CSimHeldPoll m_poll;
  std::map<std::pair<std::string, std::string>, Channel> m_channels;
};
