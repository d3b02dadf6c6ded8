/*
 * Formats one field of an alert record as text, taking the value from the record and what the
 * record lacks, such as the name, the decimals and the tick rule, from the caller's context.
 * Missing values end in one shared text loaded from the string table. The volume and time
 * formatters can be called alone and also serve the fields here.
 */
#include "alerts/AlertFieldText.h"

#include <cmath>

#include "alerts/AlertConstants.h"
#include "alerts/AlertSpreadRules.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr double kMillion = 1000000.0;
constexpr double kThousand = 1000.0;
constexpr double kThousandsFrom = 10000.0;
constexpr int kHoursUnit = 10000;
constexpr int kMinutesUnit = 100;
constexpr double kPercent = 100.0;

std::string NoValue() { return LoadString(kIdsAlertNoValue); }

// Valid refuses zero and negative numbers as well as the missing value, which suits prices.
// Present refuses just the missing value, so a ratio of 0 or below still shows.
bool Valid(double value) { return value > 0 && value != kAlertNoNumber; }
bool Present(double value) { return value != kAlertNoNumber; }

std::string PriceOrNone(double value, const AlertFieldContext& context) {
  return Valid(value) ? AlertPriceText(value, context.decimals, context.rule) : NoValue();
}

}  // namespace

std::string AlertVolumeText(double volume) {
  if (volume < 0 || volume == kAlertNoNumber) return NoValue();
  if (volume == 0) return "0";
  // The unit is chosen before rounding: 2,600,000 shows "3M", 12,500 shows "12.5K", 12,000 shows
  // "12K" and 9,999 stays whole.
  if (std::fabs(volume) >= kMillion) return StrFormat("%.0fM", volume / kMillion);
  if (std::fabs(volume) >= kThousandsFrom) {
    const double thousands = volume / kThousand;
    return thousands == std::floor(thousands) ? StrFormat("%.0fK", thousands) : StrFormat("%.1fK", thousands);
  }
  return StrFormat("%.0f", volume);
}

std::string AlertTimeText(int hhmmss) {
  if (hhmmss <= 0) return NoValue();
  // 93015 splits into 93015 / 10000 = 9, 930 % 100 = 30 and 93015 % 100 = 15, which gives
  // "09:30:15".
  return StrFormat("%02d:%02d:%02d", hhmmss / kHoursUnit, hhmmss / kMinutesUnit % kMinutesUnit, hhmmss % kMinutesUnit);
}

std::string AlertFieldText(const ZRSymbolAlertCenterDataItem& r, int field, const AlertFieldContext& context) {
  const bool sensor = !r.sensorId.empty();
  switch (field) {
    case kFieldSymbolID:
      return r.symbolId;
    case kFieldName:
      return context.name;
    case kTickFieldTime:
      return AlertTimeText(r.triggerB);
    case kAlertFieldDataTime:
      return AlertTimeText(r.timeB);
    case kFieldLast:
      return PriceOrNone(r.price, context);
    case kFieldBid:
    case kFieldAsk: {
      const double value = field == kFieldBid ? r.bid : r.ask;
      // The market-price values are tested before PriceOrNone, which does not know them and would
      // treat them as ordinary numbers.
      if (value == kAlertMarketPrice) return LoadString(kIdsAlertMarketPrice);
      if (value == -kAlertMarketPrice) return "--";
      return PriceOrNone(value, context);
    }
    case kTickFieldVolume:
      return AlertVolumeText(r.volume);
    case kFieldTotalVolume:
      return AlertVolumeText(r.totalVolume);
    case kFieldChange:
      if (!Valid(r.price) || !Valid(r.previousClose)) return NoValue();
      // AlertCellColours reads the sign back out of this text, so the number has to stand at its
      // start.
      return StrFormat("%+.*f", context.decimals, r.price - r.previousClose);
    case kFieldChangeRatio: {
      // Refusing a previous close of 0 also keeps the division below defined. A price of 105 over
      // a close of 100 gives "+5.00".
      if (!Valid(r.price) || !Valid(r.previousClose)) return NoValue();
      const double percent = (r.price - r.previousClose) / r.previousClose * kPercent;
      return percent > 0 ? StrFormat("+%.2f", percent) : StrFormat("%.2f", percent);
    }
    case kAlertFieldSensorName:
      return r.sensorName;
    case kAlertFieldTriggerCount:
      return StrFormat("%d", context.triggerCount >= 0 ? context.triggerCount : r.triggerCount);
    case kAlertFieldSide:
      return r.sideText;
    case kAlertFieldBarVolume:
      if (!sensor || r.barVolume < 0 || !Present(r.barVolume)) return NoValue();
      if (context.market == kAlertShareCountMarket) return StrFormat("%d", static_cast<int>(r.barVolume));
      // A trade unit below 1 counts as 1, so a symbol without one does not divide by zero. 25,000
      // shares in lots of 1,000 show as "25".
      return AlertVolumeText(r.barVolume / (context.tradeUnit >= 1 ? context.tradeUnit : 1));
    case kAlertFieldRatio:
      return sensor && Present(r.ratio) ? StrFormat("%.2f", r.ratio) : NoValue();
    case kAlertFieldRatioChange:
      // The change is kept as a fraction and shown in percent, so 0.125 gives "12.50"; the ratio
      // above is shown as it is.
      return sensor && Present(r.ratioChange) ? StrFormat("%.2f", r.ratioChange * kPercent) : NoValue();
    case kAlertFieldMessage:
      return r.message;
    case kAlertFieldSource:
      return r.kindText;
    default:
      return NoValue();
  }
}
