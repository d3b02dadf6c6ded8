#include "util/SensorAlert.h"

#include <json/reader.h>
#include <json/value.h>

#include <climits>
#include <cstdlib>
#include <sstream>

#include "ext/base/RcFile.h"
#include "util/UtilConstants.h"

namespace {

// A decimal text as the Windows run time reads it: leading blanks and a sign, digits up to the first other
// character, 0 without digits, the nearest 32-bit end past the range.
int ReadDecimal(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// A number as an integer; a value no integer holds gives the missing integer, as the processor's conversion does.
int ToInteger(double value) {
  if (!(value >= static_cast<double>(INT_MIN) && value < 2147483648.0)) return kAlertNoInteger;
  return static_cast<int>(value);
}

// "A-B" split at its first '-'; false without one.
bool SplitPair(const std::string& text, int* a, int* b) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  *a = ReadDecimal(text.substr(0, dash));
  *b = ReadDecimal(text.substr(dash + 1));
  return true;
}

// The members that are plain numbers, and where each goes.
struct NumberMember {
  const char* name;
  double PushedAlertRecord::*field;
};
constexpr NumberMember kNumberMembers[] = {
    {"Price", &PushedAlertRecord::price},
    {"TotalVol", &PushedAlertRecord::totalVolume},
    {"Vol", &PushedAlertRecord::volume},
    {"Ratio", &PushedAlertRecord::ratio},
    {"RatioChange", &PushedAlertRecord::ratioChange},
    {"PreClose", &PushedAlertRecord::previousClose},
    {"Bid", &PushedAlertRecord::bid},
    {"Ask", &PushedAlertRecord::ask},
    {"CurrentK_Volume", &PushedAlertRecord::barVolume},
    {"Uplimit", &PushedAlertRecord::upperLimit},
    {"Downlimit", &PushedAlertRecord::lowerLimit},
};

}  // namespace

std::string GetJsonString(const char* name, const Json::Value& object) {
  if (!object.isObject()) return std::string();
  const Json::Value& member = object[name];
  return !member.isNull() && member.isString() ? std::string(member.asCString()) : std::string();
}

double GetJsonDouble(const char* name, const Json::Value& object) {
  if (!object.isObject()) return kAlertNoNumber;
  const Json::Value& member = object[name];
  return !member.isNull() && member.isNumeric() ? member.asDouble() : kAlertNoNumber;
}

void ParseSensorAlert(std::shared_ptr<PushedAlertRecord>& out, const std::string& json) {
  auto record = std::make_shared<PushedAlertRecord>();
  Json::CharReaderBuilder builder;
  builder["collectComments"] = true;
  // An alert is one flat object: nesting past a few levels is refused early instead of being recursed through.
  builder["stackLimit"] = kSensorAlertMaxNesting;
  Json::Value root;
  std::string errors;
  std::istringstream in(json);
  bool parsed = false;
  try {
    parsed = Json::parseFromStream(builder, in, &root, &errors);
  } catch (const Json::Exception&) {
    // Nesting deeper than the reader's limit is thrown, not reported: it is a text that does not parse.
  }
  if (parsed && root.isObject()) {
    PushedAlertRecord& r = *record;
    r.symbolId = GetJsonString("Symbol", root);
    r.sensorId = GetJsonString("SensorID", root);
    SplitPair(GetJsonString("Time", root), &r.timeA, &r.timeB);
    for (const NumberMember& member : kNumberMembers) r.*member.field = GetJsonDouble(member.name, root);
    r.message = GetJsonString("Msg", root);
    const double side = GetJsonDouble("BSType", root);
    if (side == 1.0) r.sideText = LoadString(IDS_ALERT_SIDE_BUY);
    if (side == 2.0) r.sideText = LoadString(IDS_ALERT_SIDE_SELL);
    if (root["WS"].isNumeric()) {
      const double ws = GetJsonDouble("WS", root);
      r.kindText = LoadString(ws == 0.0 ? IDS_TRIGGER_KIND_STRATEGY : IDS_SENSOR_KIND_OTHER);
      r.ws = ToInteger(ws);
    }
    int triggerMs = 0;
    if (SplitPair(GetJsonString("TriggerTime_ms", root), &r.triggerA, &triggerMs)) r.triggerB = triggerMs / 1000;
    r.groupIndex = ToInteger(GetJsonDouble("GIndex", root));
  }
  out = std::move(record);
}
