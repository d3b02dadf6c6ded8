#include "services/TickMeter.h"

#include "app/AppLogs.h"
#include "platform/core/Time.h"

namespace {
constexpr DWORD kTickMeterLevel = 256;
}

CTickMeter::CTickMeter(std::string name) : name_(std::move(name)), start_(GetTickCount()) {}

CTickMeter::~CTickMeter() {
  MainLog()(kTickMeterLevel).Write("%s\t\tTimeCost: %d", name_.c_str(), static_cast<int>(GetTickCount() - start_));
}
