#pragma once
// The trade library's texts of an order's codes as the reports write them: trade types, open/close flags,
// conditions, and the names of the long user actions the reports log as processes.

#include <string>

class CTradeFormatUtil {
 public:
  // The long user actions the reports bracket in the log.
  enum Process { kProcessQueryOrders = 1, kProcessQueryFills = 2, kProcessCancelOrders = 3, kProcessChangeOrder = 4 };

  // A securities order's trade type (0 whole units, 1 odd shares, 2 fixed price); the number for another one.
  static std::string GetTT1(int tradeType);
  // A securities order's order type (0 cash, 1 margin buy, 2 short sale, 3 day trade); the number for another.
  static std::string GetTT3(int orderType);
  // A futures or options order's open/close flag (0 open, 1 close, 2 automatic, 3 day trade); empty for another.
  static std::string GetOffserString(int offset);
  // An order's condition letter (R, I, F) as its name; empty for another letter.
  static std::string GetCondString(char condition);
  // The name a process is logged under; empty for an unknown one.
  static std::string GetProcessString(int process);
};
