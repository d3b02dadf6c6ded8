#include "services/TickMeter.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/Time.h"

CTickMeter::CTickMeter(CKVLog& log, std::string name) : log_(log), name_(std::move(name)), start_(GetTickCount()) {}

CTickMeter::~CTickMeter() {
  log_(KVLOG_TRACE).Write("%s\t\tTimeCost: %d", name_.c_str(), static_cast<int>(GetTickCount() - start_));
}
