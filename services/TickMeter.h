#pragma once
// A timing scope: its end writes "<name>\t\tTimeCost: <ms>" to the given log (the main log) at the trace level.
// Every start and stop phase of the program and of its service managers is timed with one.

#include <string>

#include "platform/core/WinTypes.h"

class CKVLog;

class CTickMeter {
 public:
  CTickMeter(CKVLog& log, std::string name);
  ~CTickMeter();
  CTickMeter(const CTickMeter&) = delete;
  CTickMeter& operator=(const CTickMeter&) = delete;

 private:
  CKVLog& log_;
  std::string name_;
  DWORD start_;
};
