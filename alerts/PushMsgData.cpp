/*
 * Turns a pushed text into an object chosen by push type and reads its XML only when the result is
 * asked for. CreatePushMsg makes the object, GetResult runs Parse and packs the outcome into a
 * std::any, which the receiver must cast to exactly the type that class stores: an int, or
 * StrategyStoreData::Result.
 */
#include "alerts/PushMsgData.h"

#include <pugixml.hpp>

#include <cstdlib>

#include "alerts/AlertConstants.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

namespace {

// The children of an alert message, in the order of StrategyStoreData's values.
constexpr const char* kStoreValueNames[StrategyStoreData::kValueCount] = {
    "SensorID", "SensorName", "Symbol",          "Time",    "Price",     "TotalVol", "Vol",
    "Ratio",    "RatioChange", "PreClose",       "Bid",     "Ask",       "CurrentK_Volume",
    "Uplimit",  "Downlimit",  "Msg",             "BSType",  "TriggerTime", "GIndex", "WS"};

// A text that does not parse reads as an empty document, whatever part of it the parser got through.
void LoadPushText(pugi::xml_document& doc, const std::string& text) {
  if (!doc.load_string(text.c_str())) doc.reset();
}

// The element's integer attribute as atoi reads its text: empty or missing gives 0.
int TypeOf(const pugi::xml_document& doc, const char* element) {
  // A missing element gives pugixml's null node, whose attributes read as empty text, so no check
  // is needed before the conversion.
  const pugi::xml_node node = doc.child(element);
  return std::atoi(node.attribute("Type").value());
}

}  // namespace

StrategyStoreData::StrategyStoreData(std::string text)
    : PushMsgData(std::move(text)), alertRecord_(std::make_shared<ZRSymbolAlertCenterDataItem>()) {}

BOOL StrategyStoreData::Parse() {
  try {
    pugi::xml_document doc;
    LoadPushText(doc, text_);
    msgType_ = TypeOf(doc, "XSMsg");
    // Only the alert type fills the values, a missing child leaving its value empty. Any other
    // type drops the record, so the result then carries a null pointer.
    if (msgType_ == kStrategyStoreMsgAlert) {
      const pugi::xml_node message = doc.child("XSMsg");
      for (int i = 0; i < kValueCount; ++i)
        values_[static_cast<size_t>(i)] = message.child(kStoreValueNames[i]).attribute("val").value();
    } else {
      alertRecord_.reset();
    }
    KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "StragegyStoreData: SensorID = %s, SensorName = %s, Symbol = %s, Time = %s, ",
              values_[0].c_str(), values_[1].c_str(), values_[2].c_str(), values_[3].c_str());
    // TRUE means that no exception occurred: a malformed text also ends here, with message type 0.
    return TRUE;
  } catch (const std::exception&) {
    alertRecord_.reset();
    KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "StragegyStoreData: Parser Occurred Exception");
    return FALSE;
  }
}

std::any StrategyStoreData::GetResult() {
  // Parse's return value is not passed on, so a receiver has the message type and the pointer to
  // go by and must test the pointer for null.
  Parse();
  return Result(msgType_, alertRecord_);
}

BOOL CXSMarketData::Parse() {
  try {
    pugi::xml_document doc;
    LoadPushText(doc, text_);
    marketType_ = TypeOf(doc, "XSMarketMsg");
    return TRUE;
  } catch (const std::exception&) {
    return FALSE;
  }
}

std::any CXSMarketData::GetResult() {
  Parse();
  return marketType_;
}

std::shared_ptr<PushMsgData> CreatePushMsg(const std::string& text, int pushType) {
  switch (pushType) {
    case kPushTypeCloudUser:
      return std::make_shared<CloudUserData>(text);
    case kPushTypeStrategyStore:
      return std::make_shared<StrategyStoreData>(text);
    case kPushTypeMarket:
      return std::make_shared<CXSMarketData>(text);
    default:
      // An unknown push type still gives an object, never null; its result is the base class's 0.
      return std::make_shared<PushMsgData>(text);
  }
}
