#pragma once
// The short messages the market-data service pushes beside the quotes, each a text with a push type: made into
// one object of this family by CreatePushMsg, asked for its result once and let go. A strategy-store message
// (push type 2, element XSMsg) gives its message type and the alert record it read; a market message (push
// type 3, element XSMarketMsg) its market type; the other types give 0.

#include <any>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "ext/alerts/ZRSymbolAlertCenterDataItem.h"
#include "platform/core/WinTypes.h"

class PushMsgData {
 public:
  explicit PushMsgData(std::string text) : text_(std::move(text)) {}
  virtual ~PushMsgData() = default;
  // The base class answers the integer 0.
  virtual std::any GetResult() { return 0; }
  // The base class reads nothing: FALSE.
  virtual BOOL Parse() { return FALSE; }
  const std::string& GetText() const { return text_; }

 protected:
  std::string text_;
};

// Push type 1: the cloud's user data, which the terminal takes no action on.
class CloudUserData : public PushMsgData {
 public:
  using PushMsgData::PushMsgData;
};

// Push type 2: a strategy-store message.
class StrategyStoreData : public PushMsgData {
 public:
  static constexpr int kValueCount = 20;
  using Result = std::pair<int, std::shared_ptr<ZRSymbolAlertCenterDataItem>>;

  explicit StrategyStoreData(std::string text);
  // Parses, then answers Result (the message type and the alert record).
  std::any GetResult() override;
  BOOL Parse() override;

  int GetMsgType() const { return msgType_; }
  const std::array<std::string, kValueCount>& GetValues() const { return values_; }
  const std::shared_ptr<ZRSymbolAlertCenterDataItem>& GetAlertRecord() const { return alertRecord_; }

 private:
  std::array<std::string, kValueCount> values_;
  std::shared_ptr<ZRSymbolAlertCenterDataItem> alertRecord_;
  int msgType_ = 0;
};

// Push type 3: a market message.
class CXSMarketData : public PushMsgData {
 public:
  using PushMsgData::PushMsgData;
  // Parses, then answers the market type (an int).
  std::any GetResult() override;
  BOOL Parse() override;
  int GetMarketType() const { return marketType_; }

 private:
  int marketType_ = 0;
};

// The object of the push type's class over the text; nothing is parsed yet.
std::shared_ptr<PushMsgData> CreatePushMsg(const std::string& text, int pushType);
