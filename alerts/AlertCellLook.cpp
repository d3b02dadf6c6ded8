/*
 * Chooses how an alert cell looks from the record, the field number and the text already made for
 * the cell. Prices are judged by the record's own numbers, while changes and ratios are judged by
 * the sign of their text, so the full text has to be passed in before it is shortened. The results
 * are colour-set entries that the caller turns into colours. A second function decides by measured
 * widths whether the text gives way to dots; no state is kept between calls.
 */
#include "alerts/AlertCellLook.h"

#include <cstdlib>

#include "alerts/AlertConstants.h"
#include "ext/symbols/FieldNumbers.h"

namespace {

bool HasValue(double value) { return value != kAlertNoNumber && value > 0; }

// The price's value of a price field; kAlertNoNumber for the others.
double PriceOf(const ZRSymbolAlertCenterDataItem& record, int field) {
  switch (field) {
    case kFieldLast:
      return record.price;
    case kFieldBid:
      return record.bid;
    case kFieldAsk:
      return record.ask;
    default:
      return kAlertNoNumber;
  }
}

// The sign of the number a cell's text shows: 0 for none or zero.
int SignOfText(const std::string& text) {
  // strtod leaves end at the start of a text that begins with no number, which then counts as no
  // sign. "+1.25" gives 1, "-0.40" gives -1, and "+0.00" gives 0 and so keeps the default colour.
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return 0;
  return value > 0 ? 1 : value < 0 ? -1 : 0;
}

}  // namespace

AlertCellLook AlertCellColours(const ZRSymbolAlertCenterDataItem& record, int field, const std::string& text) {
  AlertCellLook look;
  look.text = kAlertClrCellText;
  switch (field) {
    case kFieldLast:
    case kFieldBid:
    case kFieldAsk: {
      const double price = PriceOf(record, field);
      if (!HasValue(price)) break;
      // The day's limits come first: a price at the limit up is the limit whatever the previous close.
      if (record.upperLimit >= 1 && price >= 1 && price == record.upperLimit) {
        look.text = kAlertClrLimitUpText;
        look.background = kAlertClrLimitUpBack;
      } else if (record.lowerLimit >= 1 && price >= 1 && price == record.lowerLimit) {
        look.text = kAlertClrLimitDownText;
        look.background = kAlertClrLimitDownBack;
      } else if (!HasValue(record.previousClose) || price == record.previousClose) {
        // Without a usable previous close there is nothing to compare with, so the price is drawn
        // like an unchanged one.
        look.text = kAlertClrNeutral;
      } else {
        look.text = price > record.previousClose ? kAlertClrRise : kAlertClrFall;
      }
      break;
    }
    case kFieldChange:
      look.direction = SignOfText(text);
      if (look.direction != 0) look.text = look.direction > 0 ? kAlertClrRise : kAlertClrFall;
      break;
    case kFieldChangeRatio:
    case kAlertFieldRatio:
    case kAlertFieldRatioChange:
      if (const int sign = SignOfText(text); sign != 0) look.text = sign > 0 ? kAlertClrRise : kAlertClrFall;
      break;
    case kAlertFieldSensorName:
    case kAlertFieldSide:
      look.text = record.category == 1 ? kAlertClrRise : record.category == 2 ? kAlertClrFall : kAlertClrNeutral;
      break;
    case kAlertFieldSource:
      if (record.sourceFlag == 1) {
        look.fixedText = true;
        look.fixedColour = kAlertOtherSourceColour;
      }
      break;
    case kTickFieldTime:
    case kAlertFieldDataTime:
      look.text = kAlertClrNeutral;
      break;
    default:
      break;
  }
  return look;
}

std::string AlertCellFittedText(int field, const std::string& text, int textWidth, int leastRoom, int cellWidth) {
  // With a least room of 40, a text 55 wide is cut in a cell 40 wide but not in one 41 wide. A
  // change ignores its text's width: a cell of 39 cuts it, one of 40 does not.
  const bool cut = field == kFieldChange ? cellWidth < leastRoom : textWidth > leastRoom && cellWidth <= leastRoom;
  return cut ? std::string(kAlertHeaderCut) : text;
}
