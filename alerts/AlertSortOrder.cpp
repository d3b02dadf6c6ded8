/*
 * Turns the text shown in a cell into a sort key and compares two such keys. Whether a key is
 * numeric depends on the field alone, so valid keys of one field are all numbers or all texts. A
 * key left invalid marks a row without a value.
 */
#include "alerts/AlertSortOrder.h"

#include <algorithm>
#include <cstdlib>

#include "alerts/AlertConstants.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr double kThousand = 1000.0;
constexpr double kMillion = 1000000.0;
constexpr const char* kNoQuote = "--";

bool SortsAsNumber(int field) {
  switch (field) {
    case kFieldLast:
    case kFieldBid:
    case kFieldAsk:
    case kTickFieldVolume:
    case kFieldTotalVolume:
    case kFieldChange:
    case kFieldChangeRatio:
    case kAlertFieldTriggerCount:
    case kAlertFieldBarVolume:
    case kAlertFieldRatio:
    case kAlertFieldRatioChange:
      return true;
    default:
      return false;
  }
}

bool ShortensVolume(int field) {
  return field == kTickFieldVolume || field == kFieldTotalVolume || field == kAlertFieldBarVolume;
}

}  // namespace

int AlertSortField(int sortField) { return sortField == kAlertGridNoSort ? kFieldName : sortField; }

AlertSortKey AlertSortKeyOf(const ZRSymbolAlertCenterDataItem& record, int field, const std::string& shown) {
  AlertSortKey key;
  // The returned key is still in its default state, which is not valid; this comes first so that a
  // placeholder is not sorted as text.
  if (shown == kNoQuote || shown == LoadString(kIdsAlertNoValue)) return key;
  if (!SortsAsNumber(field)) {
    std::string text = shown;
    // A time of day sorts after its date, so the same time of two days keeps the days' order.
    if (field == kTickFieldTime) text = StrFormat("%d%s", record.triggerA, shown.c_str());
    // With the date in front, a later time of an earlier day compares lower than an early time of
    // the next day, as long as the dates have equally many digits.
    if (field == kAlertFieldDataTime) text = StrFormat("%d%s", record.timeA, shown.c_str());
    key.text = FromUtf8(text, CodePage::Big5);
    key.valid = true;
    return key;
  }
  char* end = nullptr;
  double number = std::strtod(shown.c_str(), &end);
  if (end == shown.c_str()) return key;  // a text such as the market-price order's: no value to sort by
  // strtod stops at the suffix, so end points to it: "1.5K" reads as 1.5 and becomes 1500, and
  // "2M" becomes 2000000. Other fields ignore what follows the number.
  if (ShortensVolume(field) && *end == 'K') number *= kThousand;
  if (ShortensVolume(field) && *end == 'M') number *= kMillion;
  key.numeric = true;
  key.number = number;
  key.valid = true;
  return key;
}

bool AlertSortsBefore(const AlertSortKey& a, const AlertSortKey& b, bool descending) {
  // Handled before the direction is looked at, which keeps rows without a value last both ways.
  // Two such rows give false either way round, so they count as equal, as a sort's comparison
  // requires.
  if (!a.valid || !b.valid) return a.valid && !b.valid;
  if (a.numeric && b.numeric) return descending ? a.number > b.number : a.number < b.number;
  return descending ? b.text < a.text : a.text < b.text;
}
