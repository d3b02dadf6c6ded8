#pragma once
// The order and fill notices' records: one report of the trade-message channel (dynamic data: numbered fields;
// instant data: one fixed-width line whose first two characters are its record type) turned into an order
// record the notice window shows, sounds and forwards. A builder answers FALSE for a report that is not one the
// notices tell of (excluded classes, a date or time that is none).

#include <cstdint>
#include <string>

#include "platform/core/WinTypes.h"
#include "util/MsgFieldMap.h"

class COrder;
class CActReportConfig;

// Where a report came from: the message subscription's fields the record takes, and the configuration of its
// trade service (null: none, the record's report flags stay as they are).
struct ActReportSource {
  std::string tsid;
  std::string accountId;   // the subscription's message key
  std::string secondText;  // the subscription's second identity text
  int owner = -1;          // the subscription's trade-server index
  const CActReportConfig* config = nullptr;
};

// An instant of a report to the millisecond: seconds since 1970, the milliseconds, 100-ns steps since 1601.
struct ReportTime {
  std::int64_t seconds = 0;
  int ms = 0;
  std::uint64_t fileTime = 0;
};

class CActReportBuild {
 public:
  // One builder per dynamic kind 3 (securities), 4 (futures and options) and 6; FALSE for another kind.
  static BOOL BuildOrderFromDynamic(int kind, const MsgFieldMap& body, COrder* order, const ActReportSource& source);
  // One builder per instant record type 1 to 6; FALSE for another type. A field past the end of a short line
  // reads as blanks.
  static BOOL BuildOrderFromInstant(int type, const std::string& line, COrder* order, const ActReportSource& source);
  // A date "yyyymmdd" and a time "hhmmss" with an optional fraction after a point ("101500.5" is 500 ms);
  // zero for an empty text or a value out of range.
  static ReportTime ParseReportTime(const std::string& date, const std::string& time);
  // The market data's id of a broker's symbol code among all tradable symbols; the code itself when unknown.
  static std::string ConvertSymbolId(const std::string& code);
  // The securities order kind of a report's kind character: '2' 1, '3' 2, '4' 9, anything else 0.
  static int MapOrderKind(char c);
  // The quantities of the overseas line reports of types 1 and 2: A ordered, B changed, C filled, D remaining.
  static void SplitInstantQuantities(int flags, int a, int b, int c, int d, COrder* order);
};
