#pragma once
// A pushed alert as the alert windows show it: made empty (texts empty, numbers missing) and filled from the
// message that the market-data library pushes. Held by a shared pointer.

#include <string>

// The missing number and the missing integer of a record.
constexpr double kAlertNoNumber = -2147483648.0;
constexpr int kAlertNoInteger = -2147483647 - 1;

struct PushedAlertRecord {
  std::string symbolId;
  std::string sensorId;
  int timeA = kAlertNoInteger;  // "Time" before its '-' (the date)
  int timeB = kAlertNoInteger;  // "Time" after its '-' (the time of day)
  double price = kAlertNoNumber;
  double totalVolume = kAlertNoNumber;
  double volume = kAlertNoNumber;
  double ratio = kAlertNoNumber;
  double ratioChange = kAlertNoNumber;
  double previousClose = kAlertNoNumber;
  double bid = kAlertNoNumber;
  double ask = kAlertNoNumber;
  double barVolume = kAlertNoNumber;  // the current bar's volume
  double upperLimit = kAlertNoNumber;
  double lowerLimit = kAlertNoNumber;
  std::string message;
  std::string sideText;
  std::string kindText;
  int triggerA = kAlertNoInteger;  // "TriggerTime_ms" before its '-'
  int triggerB = kAlertNoInteger;  // "TriggerTime_ms" after its '-', in seconds
  int groupIndex = kAlertNoInteger;
  int ws = kAlertNoInteger;  // the numeric "WS"
};
