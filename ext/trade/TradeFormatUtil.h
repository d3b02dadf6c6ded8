#pragma once
// The trade library's texts of an order's codes as the reports write them: trade types, open/close flags,
// conditions, and the names of the long user actions the reports log as processes.

#include <string>

class COrder;

class CTradeFormatUtil {
 public:
  // The long user actions the reports bracket in the log.
  enum Process { kProcessQueryOrders = 1, kProcessQueryFills = 2, kProcessCancelOrders = 3, kProcessChangeOrder = 4 };
  // The reports' order commands, which log under the cancel or the change process.
  enum ProcessCommand {
    kProcessCmdCancel = 6901,
    kProcessCmdChangeQty = 6902,
    kProcessCmdChangePrice = 6903,
    kProcessCmdCancelRecord = 6906,
    kProcessCmdAltCancel = 6918
  };

  // A securities order's trade type (0 whole units, 1 odd shares, 2 fixed price); the number for another one.
  static std::string GetTT1(int tradeType);
  // A securities order's order type (0 cash, 1 margin buy, 2 short sale, 3 day trade); the number for another.
  static std::string GetTT3(int orderType);
  // A holding quantity (shares) of a securities order's symbol as the holding reports show it: the whole
  // holding (GetTT3), or the odd shares left over the symbol's trading unit (GetTT1).
  static int GetTT3(const COrder& order, int quantity);
  static int GetTT1(const COrder& order, int quantity);
  // A futures or options order's open/close flag (0 open, 1 close, 2 automatic, 3 day trade); empty for another.
  static std::string GetOffserString(int offset);
  // An order's condition letter (R, I, F) as its name; empty for another letter.
  static std::string GetCondString(char condition);
  // The parts of a securities order's type a report shows, by the bits of parts: 0x4 its trade type (other
  // than whole units), 0x2 its order type, 0x1 its side ("現股買進"). reserved is unused.
  static std::string FormatStockTypeString(const COrder& order, int parts, int reserved);
  // The same of a futures or options order with the side given (its own, or its second leg's): 0x1 the
  // side, 0x2 the open/close flag, 0x4 the condition ("買進 新倉 ROD").
  static std::string FormatFutOptTypeString(const COrder& order, char side, int parts);
  // A side letter's text: buy, sell, or empty.
  static std::string GetSideString(char side);
  // The name a process (or an order command) is logged under; empty for an unknown one.
  static std::string GetProcessString(int process);
};
