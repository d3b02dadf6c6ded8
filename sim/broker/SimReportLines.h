#pragma once
// The order-report lines the broker publishes for the fills views: per account, on one channel the order lines
// and on another the fill lines, each a fixed-width text line ("10" securities, "11" futures and options) whose
// fields lie where the terminal's report decoder reads them.

#include <string>

#include "sim/broker/SimOrderDesk.h"

class CSimReportLines {
 public:
  // The channels (message ids) of the two display types: 1 the orders, 2 the fills. The login service names
  // them to the terminal as its order-report service's entries 1 and 2.
  static constexpr const char* kOrderChannel = "RPT1";
  static constexpr const char* kFillChannel = "RPT2";

  // The channel an event's line goes to.
  static const char* ChannelOf(const CSimOrderDesk::Event& event);
  // The event's line; serial numbers the account's lines. Empty for an account that is not seven characters.
  static std::string Line(const CSimOrderDesk::Event& event, int serial);
};
