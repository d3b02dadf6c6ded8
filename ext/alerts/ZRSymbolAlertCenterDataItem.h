#pragma once
// One triggered symbol alert as the symbol-alert data keeps it and the alert windows show it: made empty (texts
// empty, numbers missing), filled from the alert the market-data service pushes, then grown by the numbers the
// alert data sets itself (sensor name, category, trigger count, order key). Held by a shared pointer and never
// changed once the alert data handed it on.

#include <memory>
#include <string>

// The missing number and the missing integer of a record.
constexpr double kAlertNoNumber = -2147483648.0;
constexpr int kAlertNoInteger = -2147483647 - 1;
// A bid or ask of this value stands for a market-price order; its negative for none.
constexpr double kAlertMarketPrice = 999999999.0;

// The quantity an alert watched.
constexpr int kAlertVolumeKindTrade = 4;
constexpr int kAlertVolumeKindTotal = 5;

struct ZRSymbolAlertCenterDataItem {
  std::string symbolId;
  std::string sensorId;  // empty for a plain price alert
  int timeA = kAlertNoInteger;  // "Time" before its '-' (the data's date)
  int timeB = kAlertNoInteger;  // "Time" after its '-' (the data's time of day)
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
  std::string kindText;            // the trigger-source text
  int triggerA = kAlertNoInteger;  // "TriggerTime_ms" before its '-' (the trigger date)
  int triggerB = kAlertNoInteger;  // "TriggerTime_ms" after its '-', in seconds (HHMMSS)
  int groupIndex = kAlertNoInteger;
  int ws = kAlertNoInteger;  // the numeric "WS"

  // What the alert data sets when it takes the record.
  std::string alertId;      // the service's 36-character id of the alert
  std::string sensorName;   // the sensor's name, from its id
  int triggerCount = 0;     // the symbol's alerts of the record's category so far, this one included
  int orderKey = 0;         // the data's running number of the records it took
  int volumeKind = kAlertVolumeKindTrade;
  int category = 0;         // 1 or 2
  int sourceFlag = 0;       // 1: the trigger-source cell is coloured
};

using ZRAlertRecordPtr = std::shared_ptr<const ZRSymbolAlertCenterDataItem>;
