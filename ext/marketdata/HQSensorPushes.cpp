#include "ext/marketdata/HQSensorPushes.h"

#include <json/value.h>
#include <json/writer.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ext/marketdata/HQConstants.h"

namespace {

constexpr int kAlertTypeChars = 2;
constexpr int kMessageTypeChars = 3;
constexpr size_t kAlertIdChars = 36;

void AppendText(std::vector<BYTE>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

std::string PushTypeText(int pushType, int width) {
  char text[8];
  std::snprintf(text, sizeof text, "%*d", width, pushType);
  return text;
}

std::string Stamp(int date, std::int64_t time) { return std::to_string(date) + "-" + std::to_string(time); }

}  // namespace

std::vector<BYTE> HQMakeSensorAlertPush(const SimSensorAlert& alert) {
  Json::Value root(Json::objectValue);
  root["Symbol"] = alert.symbol;
  root["SensorID"] = alert.sensorId;
  root["Time"] = Stamp(alert.date, alert.time);
  root["TriggerTime_ms"] = Stamp(alert.triggerDate, alert.triggerTimeMs);
  root["Price"] = alert.price;
  root["Vol"] = alert.volume;
  root["TotalVol"] = alert.totalVolume;
  root["Ratio"] = alert.ratio;
  root["RatioChange"] = alert.ratioChange;
  root["PreClose"] = alert.previousClose;
  root["Bid"] = alert.bid;
  root["Ask"] = alert.ask;
  root["CurrentK_Volume"] = alert.barVolume;
  root["Uplimit"] = alert.upperLimit;
  root["Downlimit"] = alert.lowerLimit;
  root["BSType"] = alert.side;
  root["WS"] = alert.source;
  root["Msg"] = alert.message;
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  // The service writes its texts as UTF-8, not as \u escapes.
  writer["emitUTF8"] = true;
  std::vector<BYTE> out;
  AppendText(out, PushTypeText(HQ_PUSH_STRATEGY_STORE, kAlertTypeChars));
  std::string id = alert.pushId.substr(0, kAlertIdChars);
  id.resize(kAlertIdChars, ' ');
  AppendText(out, id);
  AppendText(out, Json::writeString(writer, root));
  return out;
}

std::vector<BYTE> HQMakePushedMessage(const SimPushedMessage& message) {
  std::vector<BYTE> out;
  AppendText(out, PushTypeText(message.pushType, kMessageTypeChars));
  const std::int32_t keyLength = static_cast<std::int32_t>(message.key.size());
  BYTE length[sizeof keyLength];
  std::memcpy(length, &keyLength, sizeof keyLength);
  out.insert(out.end(), length, length + sizeof length);
  AppendText(out, message.key);
  AppendText(out, message.text);
  out.push_back(0);
  return out;
}
