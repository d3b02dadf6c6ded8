#pragma once
// The text of one field of an alert record as the alert list shows it: times as hh:mm:ss, prices with the
// decimals the symbol's tick at that price has, volumes shortened to K and M, the special fields of the alerts
// (sensor, count, side, ratio, message, source), and the empty-value text where a value is missing.

#include <string>

#include "ext/alerts/ZRSymbolAlertCenterDataItem.h"

struct HQSpreadRule;

struct AlertFieldContext {
  int decimals = 2;          // the symbol's price decimals
  std::string name;          // the symbol's display name
  int triggerCount = -1;     // the alert data's count for the symbol; -1: the record's own
  const HQSpreadRule* rule = nullptr;  // the tick-size rule prices show by; null: the symbol's decimals
  int market = 0;                      // the symbol's market
  int tradeUnit = 1;                   // the shares of a lot a bar's volume shows in
};

// The field's text; the empty-value text (string 39128) for a missing value or an unknown field.
std::string AlertFieldText(const ZRSymbolAlertCenterDataItem& record, int field, const AlertFieldContext& context);
// A volume as the list shows it: "0", under 10,000 whole, then thousands ("12K", "12.5K"), from a million
// millions ("3M"); the empty-value text when negative.
std::string AlertVolumeText(double volume);
// A time of day HHMMSS as "hh:mm:ss"; the empty-value text when not above 0.
std::string AlertTimeText(int hhmmss);
