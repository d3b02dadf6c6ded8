#pragma once
// The pushes the market-data service hands to its manager beside the quotes: pushed-message records (kind 1)
// and symbol-alert triggers (kind 2), their record layouts, and what the manager hands them to: the pushed-message
// parser, the symbol-alert push parser and the symbol-alert data, which the owner of the manager provides.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// A kind-1 record: the push type and the zero-terminated text after the key.
struct HqPushText {
  int pushType = 0;
  std::string text;
};

// A kind-2 record: the push type, the 36-character identifier and the payload (the alert in JSON); the display
// text is filled on the main thread before the record goes to the symbol-alert data.
struct HqAlertPush {
  int pushType = 0;
  std::string id;
  std::string payload;
  std::string displayText;
};

// Null when the bytes are shorter than the record's fixed head (or the key runs past the end).
std::optional<HqPushText> ParseHqPushText(const std::vector<BYTE>& bytes);
std::optional<HqAlertPush> ParseHqAlertPush(const std::vector<BYTE>& bytes);

// What the manager hands the pushes to. The parsers run on the manager's worker thread, the rest on the
// window's thread.
class IHqPushServices {
 public:
  virtual ~IHqPushServices() = default;
  // The pushed-message parser: for push type 2 the class of the parsed message, for push type 3 its report.
  virtual int ParsePushedMessage(int pushType, const std::string& text) = 0;
  // The symbol-alert push parser: the symbol of the alert record in the payload; false when there is none.
  virtual bool ParseSymbolAlert(const std::string& payload, std::string& symbol) = 0;
  // Whether the symbol alerts know an exchange.
  virtual bool IsKnownAlertExchange(int exchange) = 0;
  // Whether the symbol-alert data is there to take records, texts and refreshes.
  virtual bool HasSymbolAlertData() = 0;
  virtual std::string GetAlertDisplayText(const std::string& id) = 0;
  virtual void AddSymbolAlert(const HqAlertPush& record) = 0;
  virtual void OnTradeMessage(const std::string& text) = 0;
  virtual void RefreshAlerts() = 0;
};
