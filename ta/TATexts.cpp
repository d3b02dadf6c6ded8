// The texts of an indicator: scale labels, title values, units, the value window's strings and the title layout.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controls/ValueFormat.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "ta/TAOwner.h"
#include "ta/TASubBase.h"

namespace {

// Both ends are inclusive. The id tests below rely on the numeric order of the IND_ constants, so
// a constant that is added or moved inside such a span changes which formatting branch it takes.
bool IsWithin(int id, int a, int b) { return id >= a && id <= b; }
// A null attr gives false for any list, so a chain of IsType tests ends in its last else when
// there are no symbol attributes.
bool IsType(const CTASymbolInfo* attr, std::initializer_list<int> types) {
  return attr && std::find(types.begin(), types.end(), attr->symbolType) != types.end();
}
bool IsUnitSubType16(const CTASymbolInfo* attr) {
  return attr && attr->symbolType == 16 &&
         (attr->subType == 1 || IsWithin(attr->subType, 101, 103) || attr->subType == 107);
}
double Pow10(int p) { return std::pow(10.0, p); }

// The amount form: value, step and bounds divided by the divisor, printed with the decimals of the step.
std::string AmountText(double value, double divisor, double step) {
  // The step is divided by the same divisor as the value, so the decimals fit the scale as shown,
  // with a cap of 4. With value 25000, divisor 10000 and a decimal count of 1, the text is 2.5.
  const double s = step / divisor;
  const int decimals = std::min(CountDecimals(StrFormat("%f", s)), 4);
  return StrFormat("%.*f", decimals, value / divisor);
}

std::string AmountTextNoRange(double value, double divisor) {
  // Used where no step is at hand or needed: two decimals are printed first and the trim then
  // shortens the text, so 25000 over 10000 starts as 2.50.
  std::string text = StrFormat("%.2f", value / divisor);
  TrimTrailingZeros(text);
  return text;
}

std::string ScaledText(double value, double step, double maximum, double minimum, int decimals, bool extra,
                       bool keepFull) {
  std::string text;
  // The formatter works on this local copy, and whatever it leaves in d is not handed back to the
  // caller.
  int d = decimals;
  FormatScaledNumber(value, step, text, d, maximum, minimum, extra, keepFull);
  return text;
}

// Volumes and amounts by symbol type: shares-per-lot markets show ten-thousands, the rest the scaled number.
std::string VolumeText(const CTASymbolInfo* attr, double value, double maximum, double minimum, double step) {
  // Value, step and both bounds shrink by the same 10000, so their proportions stay as they were
  // and the decimal count comes from the shrunken step.
  if (IsType(attr, {2, 3, 4, 11})) {
    return ScaledText(value / 10000, step / 10000, maximum / 10000, minimum / 10000,
                      CountDecimals(StrFormat("%f", step / 10000)), false, false);
  }
  // The test for zero also catches negative zero, which %.0f would print as -0.
  if (IsType(attr, {12})) return value == 0 ? std::string("0") : StrFormat("%.0f", value);
  return ScaledText(value, step, maximum, minimum, 0, false, false);
}

std::string AmountUnitLabel(const CTASymbolInfo* attr, double value) {
  if (!attr) return std::string();
  const int t = attr->symbolType;
  if (t == 1) return LoadString(ta::IDS_UNIT_SHEET);
  if (IsWithin(t, 2, 4) || t == 11) {
    // The unit turns at 10000. LayoutTitle and FormatValueLabel pass the scale maximum here
    // instead of the bar's value, so the unit stays the same while the cursor moves over the bars.
    return LoadString(value < 10000 ? ta::IDS_UNIT_BOTH_PREFIX : ta::IDS_UNIT_HUNDRED_MILLION);
  }
  if (t == 6 || t == 9 || t == 10 || t == 13) return LoadString(ta::IDS_UNIT_CONTRACT);
  if (t == 15 && (attr->subType == 1 || attr->subType == 2)) {
    return LoadString(value > 10000 ? ta::IDS_UNIT_HUNDRED_MILLION : ta::IDS_UNIT_BOTH_PREFIX);
  }
  if (t == 16 && attr->subType == 1) return LoadString(41170);
  return std::string();
}

// Tick-size decimals of the title values of MACD-like ids: raised to the next even number, at least 2.
int EvenTickDecimals(const CTASymbolInfo* attr) {
  // Tick decimals of 0, 1 and 2 all give 2, 3 gives 4, and a null attr counts as 2.
  int c = attr ? attr->tickDecimals : 2;
  if (c % 2 != 0) ++c;
  return std::max(c, 2);
}

}  // namespace

void CTASubBase::FormatPrice(const CTASymbolInfo* attr, std::string& text, double value, int decimals) const {
  if (!attr) return;
  // The stored integer price is scaled back and then cut, not rounded: 12345 with two stored
  // decimals becomes 123.450000, and one wanted decimal leaves 123.4. At six or more wanted
  // decimals the text stays at the six digits of %f. A null attr leaves text as it was.
  text = StrFormat("%f", value / Pow10(attr->decimals));
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return;
  if (decimals == 0) {
    text.erase(dot);
  } else if (dot + 1 + static_cast<size_t>(decimals) < text.size()) {
    text.erase(dot + 1 + static_cast<size_t>(decimals));
  }
}

void CTASubBase::FormatValue(const CTASymbolInfo* attr, int, double value, std::string& text, bool keepFull) {
  // A scale span of 2 or less counts as no usable value for this id, so the missing text is shown
  // whatever the value is.
  if (GetIndexID() == ta::IND_TLB && m_scaleMax - m_scaleMin <= 2) {
    text = MissingText();
    return;
  }
  // A single value takes the same path as the axis labels, with the stored scale as its context
  // and one extra decimal. The scale therefore has to be built first, and an override of
  // FormatScaleLabel changes these texts too. callerInt stays at its default 0.
  TALabelArgs args;
  args.attr = attr;
  args.value = value;
  args.step = m_scaleStep;
  args.maximum = m_scaleMax;
  args.minimum = m_scaleMin;
  args.priceDecimals = attr ? attr->decimals : 0;
  args.stepDecimals = CountDecimals(StrFormat("%f", m_scaleStep));
  // A count of 1 is still treated as a step without decimals, which sends ids that have no branch
  // of their own to the whole-number or scaled form.
  args.stepHasDecimals = args.stepDecimals > 1;
  args.oneMoreDecimal = true;
  args.keepFull = keepFull;
  FormatScaleLabel(args, text);
}

void CTASubBase::FormatScaleLabel(const TALabelArgs& a, std::string& text) {
  if (a.value == MISSING_VALUE) {
    text = MissingText();
    return;
  }
  const int id = GetIndexID();
  const CTASymbolInfo* attr = a.attr;
  // The symbol's own decimals win, and the caller's count is used only without attributes.
  const int p = attr ? attr->decimals : a.priceDecimals;
  const int extra = a.oneMoreDecimal ? 1 : 0;
  if (id == ta::IND_PRODUCT_BUY) {
    if (IsType(attr, {1}) || IsUnitSubType16(attr)) {
      text = ScaledText(a.value, a.step, a.maximum, a.minimum, a.stepDecimals, a.oneMoreDecimal, a.keepFull);
    } else if (IsType(attr, {2, 3, 4})) {
      text = AmountText(a.value, 10000, a.step);
    } else if (IsType(attr, {12})) {
      text = a.value == 0 ? std::string("0") : StrFormat("%.0f", a.value);
    } else {
      text = MissingText();
    }
  } else if (id == ta::IND_PRODUCT_SELL) {
    const bool one = IsType(attr, {1, 6, 9}) || IsUnitSubType16(attr);
    text = AmountText(a.value, one ? 1 : 10000, a.step);
  } else if (id == ta::IND_PRODUCT_EQUAL || id == ta::IND_PRODUCT_OPEN_BID || id == ta::IND_PRODUCT_OPEN_ASK) {
    text = AmountText(a.value, IsType(attr, {1, 6, 9}) ? 1 : 10000, a.step);
  } else if (IsWithin(id, ta::IND_PRODUCT_FOREIGN, ta::IND_PRODUCT_INST) || id == ta::IND_PRODUCT_MAJOR_PLAYER ||
             id == ta::IND_PRODUCT_IN_OUT_VOLUME || id == ta::IND_PRODUCT_BUY_SELL_COUNT) {
    if (IsType(attr, {1})) {
      text = ScaledText(a.value, a.step, a.maximum, a.minimum, a.stepDecimals, a.oneMoreDecimal, a.keepFull);
    } else if (IsType(attr, {2, 3, 4})) {
      text = AmountText(a.value, 10000, a.step);
    } else {
      text = MissingText();
    }
  } else if (id == ta::IND_PRODUCT_DECLARE || id == ta::IND_PRODUCT_INCOME) {
    // The divisor follows the axis maximum and not the single value, so all labels of one axis
    // share it: a maximum of 1000 still prints undivided, anything above is divided by 10000.
    text = AmountText(a.value, a.maximum > 1000 ? 10000 : 1, a.step);
  } else if (id == ta::IND_PRODUCT_BID_ASK) {
    text = IsType(attr, {2}) ? AmountText(a.value, 10000, a.step) : StrFormat("%.0f", a.value);
  } else if (id == ta::IND_PRODUCT_UP_DOWN_VOL || id == ta::IND_CVI) {
    text = AmountTextNoRange(a.value, IsType(attr, {2, 3, 4}) ? 10000 : 1);
  } else if (id == ta::IND_DISTRI_INDEX || id == ta::IND_BUY_ORDER3 || id == ta::IND_SELL_ORDER3 || id == ta::IND_VOL) {
    // The owner's volume unit multiplies value, step and bounds alike, and counts as 1 without an
    // owner. Scaling only some of them would make the decimals disagree with the numbers.
    const int unit = m_owner ? m_owner->GetVolumeUnit() : 1;
    double step = a.step * unit;
    const double maximum = a.maximum * unit, minimum = a.minimum * unit;
    // VolumeText derives its precision from the step, so a zero step is replaced by the whole
    // span.
    if (step == 0) step = maximum - minimum;
    text = VolumeText(attr, a.value * unit, maximum, minimum, step);
  } else if (id == ta::IND_OPTION_VOLATILITY || IsWithin(id, ta::IND_OPTION_CONTRACT, ta::IND_OPTION_IMPLY) ||
             id == ta::IND_TAPI) {
    std::string stepText;
    // The step goes through the same conversion as the value, so its decimals are counted in
    // displayed units. For IND_OPTION_CONTRACT a step of 0.005 prints as 0.50 and a value of 0.125
    // as 12.50, before the trim and the cut.
    FormatValueText(attr, a.callerInt, stepText, a.step, 0, p, true);
    TrimTrailingZeros(stepText);
    m_labelDecimals = CountDecimals(stepText);
    FormatValueText(attr, a.callerInt, text, a.value, 0, p, true);
    CutDecimals(text, m_labelDecimals + extra);
  } else if (id == ta::IND_MACD || id == ta::IND_MTM || id == ta::IND_ACC || id == ta::IND_ATR || id == ta::IND_DPO) {
    std::string stepText = StrFormat("%.*f", 23, a.step / Pow10(p));
    TrimTrailingZeros(stepText);
    m_labelDecimals = CountDecimals(stepText);
    text = StrFormat("%f", a.value / Pow10(p));
    CutDecimals(text, m_labelDecimals + extra);
  } else if (id == ta::IND_TWR || id == ta::IND_WAD || id == ta::IND_MAM || id == ta::IND_TLB) {
    // This branch reads m_labelDecimals without setting it, so the digits kept depend on what was
    // stored before the call; a new object starts with 0.
    text = StrFormat("%f", a.value / Pow10(p));
    CutDecimals(text, m_labelDecimals);
  } else if (id == ta::IND_VOL_PRICE) {
    FormatUnitValue(a.value, text, 0);
  } else if (id == ta::IND_EMV) {
    text = StrFormat("%.1f", a.value);
    TrimTrailingZeros(text);
  } else if (IsWithin(id, ta::IND_OVERLAY_FIRST, ta::IND_OVERLAY_LAST)) {
    // Only two forms exist for the overlays: a stored 12345 with two price decimals gives 123.45
    // when the step has decimals, and 123 otherwise.
    text = a.stepHasDecimals ? StrFormat("%.2f", a.value / Pow10(p)) : StrFormat("%.0f", a.value / Pow10(p));
  } else if (a.stepHasDecimals) {
    text = StrFormat("%f", a.value);
    CutDecimals(text, a.stepDecimals + extra);
  } else if (a.value != 0) {
    // Zero is kept away from the scaled formatter and printed by the plain branch below.
    text = ScaledText(a.value, a.step, a.maximum, a.minimum, 0, false, a.keepFull);
  } else {
    text = StrFormat("%.0f", a.value);
  }
}

// With a null attr, and in branches whose symbol type matches nothing, text is left untouched, so
// callers should pass an empty string. LayoutTitle and FormatValueLabel do so. Several branches
// read m_scaleMax or the owner, so the same value can print differently once the scale changes.
void CTASubBase::FormatValueText(const CTASymbolInfo* attr, int, std::string& text, double value, int line, int p,
                                 bool twoDecimals) const {
  if (!attr) return;
  if (value == MISSING_VALUE) {
    text = MissingText();
    return;
  }
  const int id = GetIndexID();
  const double scale = Pow10(attr->decimals);
  if (id == ta::IND_PRODUCT_BUY) {
    if (IsType(attr, {1})) {
      text = AmountTextNoRange(value, 1);
    } else if (IsType(attr, {2, 3, 4})) {
      text = AmountTextNoRange(value, 10000);
    } else if (IsUnitSubType16(attr)) {
      FormatUnitValue(value, text, 0);
    }
  } else if (id == ta::IND_PRODUCT_SELL) {
    if (IsType(attr, {1, 6, 9})) {
      text = StrFormat("%.0f", value);
    } else if (IsUnitSubType16(attr)) {
      FormatUnitValue(value, text, 0);
    } else {
      text = AmountTextNoRange(value, 10000);
    }
  } else if (id == ta::IND_PRODUCT_EQUAL || id == ta::IND_PRODUCT_MAJOR_PLAYER || id == ta::IND_PRODUCT_OPEN_BID ||
             id == ta::IND_PRODUCT_OPEN_ASK) {
    text = IsType(attr, {1, 6, 9}) ? StrFormat("%.0f", value) : AmountTextNoRange(value, 10000);
  } else if (IsWithin(id, ta::IND_PRODUCT_FOREIGN, ta::IND_PRODUCT_INST) ||
             IsWithin(id, ta::IND_MASS_ORDER, ta::IND_SELL_ORDER3)) {
    if (IsType(attr, {1})) {
      text = AmountTextNoRange(value, 1);
    } else if (IsType(attr, {2, 3, 4})) {
      text = AmountTextNoRange(value, 10000);
    } else if (IsType(attr, {12})) {
      text = value == 0 ? std::string("0") : StrFormat("%.0f", value);
    }
  } else if (id == ta::IND_PRODUCT_DECLARE) {
    text = AmountTextNoRange(value, line == 2 && m_scaleMax > 1000 ? 10000 : 1);
  } else if (id == ta::IND_PRODUCT_INCOME) {
    text = AmountTextNoRange(value, m_scaleMax > 1000 ? 10000 : 1);
  } else if (id == ta::IND_PRODUCT_IN_OUT_VOLUME || id == ta::IND_PRODUCT_UP_DOWN_VOL ||
             id == ta::IND_PRODUCT_BUY_SELL_COUNT || id == ta::IND_CVI) {
    text = AmountTextNoRange(value, IsType(attr, {2, 3, 4}) ? 10000 : 1);
  } else if (id == ta::IND_PRODUCT_AVG_IN_OUT || id == ta::IND_PRODUCT_UP_DOWN || id == ta::IND_PRODUCT_UP_DOWN_FALL ||
             id == ta::IND_PRODUCT_OBOS || id == ta::IND_PRODUCT_UP_DOWN_LIMIT || id == ta::IND_PRODUCT_OI ||
             id == ta::IND_BREADTH_ABI || id == ta::IND_BREADTH_ADL ||
             IsWithin(id, ta::IND_OPTION_TRADE_OI_POS, ta::IND_OPTION_BIG3_COR_OI) ||
             IsWithin(id, ta::IND_OPTION_FOREIGN_SIZE, ta::IND_OPTION_TRADE_VALUE_4) || id == ta::IND_OBV ||
             id == ta::IND_PVT || id == ta::IND_VVA) {
    text = StrFormat("%.0f", value);
  } else if (id == ta::IND_PRODUCT_BID_ASK) {
    text = IsType(attr, {2}) ? AmountTextNoRange(value, 10000) : StrFormat("%.0f", value);
  } else if (id == ta::IND_PRODUCT_SECTOR_VOL_PERCENT || IsWithin(id, ta::IND_OPTION_DELTA, ta::IND_OPTION_RHO) ||
             id == ta::IND_OPTION_VOL_PC || id == ta::IND_OPTION_OI_PC) {
    text = StrFormat("%.4f", value);
  } else if (id == ta::IND_DISTRI_INDEX || id == ta::IND_VOL) {
    // Without an owner, or with a volume source of 0, the missing text is returned even for a real
    // value. FormatValueLabel compares with that same text and then adds no unit.
    if (m_owner && m_owner->GetVolumeSource() != 0) {
      FormatUnitValue(value, text, 0);
    } else {
      text = MissingText();
    }
  } else if (id == ta::IND_MACD || id == ta::IND_MTM || id == ta::IND_ACC || id == ta::IND_ATR || id == ta::IND_DPO) {
    // The price is scaled back by the symbol's decimals but printed with the evened tick decimals,
    // so tick decimals of 3 show four digits.
    text = StrFormat("%.*f", EvenTickDecimals(attr), value / scale);
  } else if (id == ta::IND_TWR || id == ta::IND_WAD || id == ta::IND_MAM || id == ta::IND_TLB ||
             IsWithin(id, ta::IND_OVERLAY_FIRST, ta::IND_OVERLAY_LAST)) {
    int c = attr->tickDecimals;
    // Symbol type 6 shows at least two decimals even when its tick has fewer.
    if (attr->symbolType == 6) c = std::max(c, 2);
    text = StrFormat("%.*f", c, value / scale);
  } else if (id == ta::IND_VA || id == ta::IND_VOL_PRICE) {
    FormatUnitValue(value, text, 0);
  } else if (id == ta::IND_CV) {
    double v = value / scale;
    if (IsType(attr, {2, 3, 4})) v *= 10000;
    // The size test comes after the factor of 10000 and ignores the sign. For type 2 with two
    // decimals, a stored 200000000 becomes 2000000, then 20000000000, and takes the large-number
    // form.
    if (std::fabs(v) >= 10000000000.0) {
      FormatLargeNumber(v, text, 1, true, LoadString(ta::IDS_UNIT_HUNDRED_MILLION), LoadString(41115));
    } else {
      FormatUnitValue(v, text, 0);
    }
  } else if (id == ta::IND_EMV) {
    text = StrFormat("%.*f", 4, value);
  } else if (id == ta::IND_OPTION_VOLATILITY || IsWithin(id, ta::IND_OPTION_CONTRACT, ta::IND_OPTION_IMPLY)) {
    // Zero means no value only for these two ids; the other ids of this branch print a zero as a
    // number. Values are fractions, so 0.2534 shows as 25.34.
    if ((id == ta::IND_OPTION_VOL_IMPLY || id == ta::IND_OPTION_IMPLY) && value == 0) {
      text = "--";
    } else {
      text = twoDecimals ? StrFormat("%.2f", value * 100) : StrFormat("%.0f", value * 100);
    }
  } else if (id == ta::IND_TAPI) {
    const int unit = m_owner ? m_owner->GetVolumeUnit() : 1;
    // The power comes from the caller's decimal count p, while the price branches above use the
    // symbol's own decimals.
    const double v = value * unit * Pow10(p);
    text = twoDecimals ? StrFormat("%.2f", v) : StrFormat("%.0f", v);
  } else {
    text = twoDecimals ? StrFormat("%.2f", value) : StrFormat("%.0f", value);
  }
}

// Some cases clear text and others leave it as it came in, such as an id with no branch or a mode
// outside 0 to 2 for IND_PRODUCT_DECLARE. Start with an empty string, or an old unit may survive.
// The line number is not used here; mode does the choosing.
void CTASubBase::GetUnitText(const CTASymbolInfo* attr, int, double value, int mode, std::string& text) const {
  const int id = GetIndexID();
  const int t = attr ? attr->symbolType : 0;
  auto set = [&](unsigned sid) { text = LoadString(sid); };
  auto both = [&]() { text = LoadString(ta::IDS_UNIT_BOTH_PREFIX) + LoadString(ta::IDS_UNIT_SHEET); };
  if (id == ta::IND_PRODUCT_BUY) {
    if (t == 1) set(ta::IDS_UNIT_SHEET);
    else if (t == 2) set(ta::IDS_UNIT_HUNDRED_MILLION);
    else if (t == 3 || t == 4) both();
    else if (IsUnitSubType16(attr)) set(ta::IDS_UNIT_PRODUCT_1);
    else text.clear();
  } else if (id == ta::IND_PRODUCT_SELL) {
    if (t == 1) set(ta::IDS_UNIT_SHEET);
    else if (IsWithin(t, 2, 4)) both();
    else if (t == 6 || t == 9) set(ta::IDS_UNIT_CONTRACT);
    else if (IsUnitSubType16(attr)) set(ta::IDS_UNIT_PRODUCT_2);
    else text.clear();
  } else if (id == ta::IND_PRODUCT_BUY_SELL || id == ta::IND_PRODUCT_INST_PERCENT || id == ta::IND_PRODUCT_GDP ||
             id == ta::IND_PRODUCT_IN_OUT ||
             IsWithin(id, ta::IND_PRODUCT_SECTOR_VOL_PERCENT, ta::IND_PRODUCT_REAL_ASK) ||
             id == ta::IND_PRODUCT_PERSON_BUY || id == ta::IND_PRODUCT_PERSON_SELL ||
             IsWithin(id, ta::IND_PRODUCT_FOREIGN_PERCENT, ta::IND_PRODUCT_BUY_SELL_USE)) {
    set(ta::IDS_UNIT_PERCENT);
  } else if (id == ta::IND_PRODUCT_EQUAL || id == ta::IND_PRODUCT_OPEN_BID || id == ta::IND_PRODUCT_OPEN_ASK) {
    if (t == 1) set(ta::IDS_UNIT_SHEET);
    else if (IsWithin(t, 2, 4)) both();
    else if (t == 6 || t == 9) set(ta::IDS_UNIT_CONTRACT);
    else text.clear();
  } else if (IsWithin(id, ta::IND_PRODUCT_FOREIGN, ta::IND_PRODUCT_INST) || id == ta::IND_PRODUCT_MAJOR_PLAYER) {
    if (t == 1) set(ta::IDS_UNIT_SHEET);
    else if (t == 2) set(ta::IDS_UNIT_HUNDRED_MILLION);
    else if (t == 3 || t == 4) both();
    else text.clear();
  } else if (id == ta::IND_PRODUCT_DECLARE) {
    // LayoutTitle passes the line index as mode, so each of the first three lines gets its own
    // unit in the title.
    if (mode == 0) set(ta::IDS_UNIT_COUNT);
    else if (mode == 1) set(ta::IDS_UNIT_MODE1);
    else if (mode == 2) set(value <= 100 ? ta::IDS_UNIT_BOTH_PREFIX : ta::IDS_UNIT_HUNDRED_MILLION);
  } else if (id == ta::IND_PRODUCT_INCOME) {
    set(m_scaleMax <= 1000 ? ta::IDS_UNIT_BOTH_PREFIX : ta::IDS_UNIT_HUNDRED_MILLION);
  } else if (id == ta::IND_PRODUCT_IN_OUT_VOLUME) {
    if (t == 1) set(ta::IDS_UNIT_SHEET);
    else if (IsWithin(t, 2, 4)) set(ta::IDS_UNIT_HUNDRED_MILLION);
  } else if (id == ta::IND_PRODUCT_AVG_IN_OUT || id == ta::IND_PRODUCT_AVG_BID_ASK || id == ta::IND_PRODUCT_AVG_TRADE) {
    set(ta::IDS_UNIT_SHEET);
  } else if (id == ta::IND_PRODUCT_BID_ASK) {
    if (t == 2) both();
    else if (t == 6 || t == 9) set(ta::IDS_UNIT_CONTRACT);
    else if (t == 11) set(ta::IDS_UNIT_SHEET);
    else text.clear();
  } else if (id == ta::IND_PRODUCT_UP_DOWN || id == ta::IND_PRODUCT_UP_DOWN_LIMIT || id == ta::IND_DISTRI_INDEX ||
             id == ta::IND_BREADTH_ABI || id == ta::IND_BREADTH_ADL) {
    set(ta::IDS_UNIT_COUNT);
  } else if (id == ta::IND_PRODUCT_UP_DOWN_VOL) {
    set(ta::IDS_UNIT_HUNDRED_MILLION);
  } else if (id == ta::IND_PRODUCT_OI) {
    set(ta::IDS_UNIT_CONTRACT);
  } else if (id == ta::IND_PRODUCT_BUY_SELL_COUNT) {
    if (IsWithin(t, 1, 4)) set(ta::IDS_UNIT_COUNT);
  } else if (IsWithin(id, ta::IND_MASS_ORDER, ta::IND_SELL_ORDER3) || id == ta::IND_VOL || id == ta::IND_CVI) {
    text = AmountUnitLabel(attr, value);
  } else if (id == ta::IND_OPTION_VOLATILITY || id == ta::IND_OPTION_CONTRACT ||
             IsWithin(id, ta::IND_RSI, ta::IND_FAST_KD) || IsWithin(id, ta::IND_AR, ta::IND_BIAS_DIFF) ||
             id == ta::IND_WILLR || id == ta::IND_PSY || id == ta::IND_MO || id == ta::IND_KDJ || id == ta::IND_RSV ||
             id == ta::IND_BAND_B || id == ta::IND_VR || id == ta::IND_VRC || id == ta::IND_PVC) {
    set(ta::IDS_UNIT_PERCENT);
  } else if (id == ta::IND_OPTION_VOL_IMPLY || id == ta::IND_OPTION_IMPLY) {
    if (value != 0) set(ta::IDS_UNIT_PERCENT);
  } else if (IsWithin(id, ta::IND_OPTION_FOREIGN_SIZE, ta::IND_OPTION_TRADE_VALUE_4)) {
    set(ta::IDS_UNIT_CONTRACT);
  }
}

void CTASubBase::GetUnitTextFor(const CTASymbolInfo* attr, int line, double value, std::string& text) const {
  // Mode 2 lets the value itself pick the unit for this id: 100 still takes the smaller unit,
  // anything above takes the larger. Other ids ignore the mode.
  GetUnitText(attr, line, value, GetIndexID() == ta::IND_PRODUCT_DECLARE ? 2 : 0, text);
}

// Writes four strings for each included line, so the caller's array needs room for 4 times
// GetLineCount(). The return value counts entries, not strings. The pointer is a copy, so the
// caller's own cursor does not move.
int CTASubBase::FormatValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                                 std::string* cursor, int shortForm, bool withUnit) {
  if (!attr || !cursor) return 0;
  const int lines = GetLineCount();
  const int id = GetIndexID();
  const std::string missing = MissingText();
  const std::string noData = LoadString(ta::IDS_NO_DATA_ALT);
  const bool inside = barIndex >= 0 && barIndex < static_cast<int>(m_outputs.size());
  const bool hasPrevious = barIndex >= 1 && barIndex - 1 < static_cast<int>(m_outputs.size());
  int written = 0;
  for (int i = 0; i < lines; ++i) {
    // A skipped line uses no cells, so entry k need not belong to line k.
    if (!IncludeInTitle(i)) continue;
    ++written;
    std::string* cell = cursor;
    cursor += 4;
    cell[0] = shortForm != 0 ? GetShortName(i, attr->symbolType) : GetName(i, attr->symbolType);
    const unsigned slot = static_cast<unsigned>(i);
    const double v = inside ? m_outputs[static_cast<size_t>(barIndex)].GetValue(slot) : MISSING_VALUE;
    // For IND_ZIGZAG the line argument carries the bar index, here and in LayoutTitle; an override
    // of FormatValueText for that id has to read it that way.
    const int lineArg = id == ta::IND_ZIGZAG ? barIndex : i;
    std::string value;
    FormatValueText(attr, callerInt, value, v, lineArg, priceDecimals, true);
    // Placeholder texts stay without a unit. The unit is chosen from the scale maximum, so it does
    // not change from bar to bar.
    if (withUnit && value != missing && value != noData) {
      std::string unit;
      GetUnitText(attr, i, m_scaleMax, 0, unit);
      value += unit;
    }
    cell[1] = value;
    cell[2] = StrFormat("%u", static_cast<unsigned>(GetLineColor(i)));
    cell[3].clear();
    // The first bar has nothing to compare with, so its direction cell stays empty, which differs
    // from N for an unchanged value.
    if (!hasPrevious || !inside) continue;
    const double prev = m_outputs[static_cast<size_t>(barIndex - 1)].GetValue(slot);
    if (!IsValidValue(prev, i) || !IsValidValue(v, i)) continue;
    double a = prev, b = v;
    // The direction is taken from the printed texts, so a change too small to see counts as none:
    // 12.341 and 12.344 both print as 12.34 and give N. The two excluded ids compare the raw
    // numbers.
    if (id != ta::IND_PRODUCT_BUY && id != ta::IND_PRODUCT_SELL) {
      std::string ta, tb;
      FormatValueText(attr, callerInt, ta, prev, lineArg, priceDecimals, true);
      FormatValueText(attr, callerInt, tb, v, lineArg, priceDecimals, true);
      a = std::atof(ta.c_str());
      b = std::atof(tb.c_str());
    }
    cell[3] = b > a ? "U" : (b < a ? "D" : "N");
  }
  return written;
}

void CTASubBase::LayoutTitle(TATitleBlock& block) {
  // All slots are wiped before the enable check, so a disabled title leaves no old items behind.
  // The three title vectors must already hold m_lineSlots entries, since nothing here checks their
  // size.
  for (unsigned i = 0; i < m_lineSlots; ++i) {
    m_titleRects[i] = CRect();
    m_titleNames[i].clear();
    m_titleValues[i].clear();
  }
  if (!block.enable) return;
  const int id = GetIndexID();
  auto widthIn = [&](CFont* font, const std::string& text) {
    if (!block.dc || text.empty()) return 0;
    // The previous font is selected again after measuring, so the device context leaves as it
    // came. A null font measures with whatever is selected, and without a device context every
    // width is 0.
    CFont* old = font ? block.dc->SelectObject(font) : nullptr;
    const int w = block.dc->GetTextExtent(text).cx;
    if (old) block.dc->SelectObject(old);
    return w;
  };
  auto width = [&](const std::string& text) {
    // The wider of the two fonts counts, so an item has room whichever of them draws it.
    return std::max(widthIn(block.digitFont, text), widthIn(block.textFont, text));
  };
  // The width of one digit is the unit for all gaps below.
  const int c = widthIn(block.digitFont, "9");
  const bool usable = block.barIndex >= 0 && block.barIndex < static_cast<int>(m_outputs.size());
  const std::string missing = MissingText();
  int x = block.item.left;
  // Lines beyond the slots get no title item, which keeps the indexes inside the title vectors.
  const int lines = std::min<int>(GetLineCount(), static_cast<int>(m_lineSlots));
  for (int i = 0; i < lines; ++i) {
    // A line whose parameter is 0 takes neither an item nor space; the next one moves up to its x.
    if (id == ta::IND_VOL && GetParam(i) == 0) continue;
    if (!IncludeInTitle(i)) continue;
    const std::string name = GetName(i, block.symbolType);
    std::string value;
    double v = MISSING_VALUE;
    if (usable) {
      const CTAOutput& out = m_outputs[static_cast<size_t>(block.barIndex)];
      // For the product ids an output with date 0 counts as an empty record, so the value stays
      // missing instead of showing the number stored there.
      if (!(IsWithin(id, ta::IND_PRODUCT_BUY, ta::IND_PRODUCT_IN_VALUE) && out.GetDate() == 0)) {
        v = out.GetValue(static_cast<unsigned>(i));
      }
    }
    if (usable) {
      FormatValueText(block.attr, block.callerInt, value, v, id == ta::IND_ZIGZAG ? block.barIndex : i,
                      block.priceDecimals, id != ta::IND_PRODUCT_BID_ASK_DIFF);
    } else {
      value = missing;
    }
    std::string unit;
    GetUnitText(block.attr, block.callerInt, m_scaleMax, i, unit);
    const int nameWidth = width(name);
    const int valueWidth = width(value);
    CRect item(x, block.item.top, x, block.item.bottom);
    if (value == missing) {
      // The gaps use integer division. With a digit width of 7, a missing value adds 6 pixels,
      // while a real one adds the unit's width plus 7 + 3 + 2 = 12.
      item.right = x + nameWidth + valueWidth + (c / 2) * 2;
    } else {
      item.right = x + nameWidth + valueWidth + width(unit) + c + c / 2 + (c / 4) * 2;
    }
    m_titleNames[static_cast<size_t>(i)] = name;
    m_titleValues[static_cast<size_t>(i)] = value;
    m_titleRects[static_cast<size_t>(i)] = item;
    // The total only grows here and is not reset, so it also keeps whatever the caller put in it
    // before the call.
    block.total.UnionRect(block.total, item);
    // For the moving-average ids x stays put, so every item of the object starts at the same left
    // edge; other ids leave a gap of two digit widths.
    if (!IsWithin(id, ta::IND_MA_FIRST, ta::IND_MA_LAST)) x = item.right + 2 * c;
  }
}

int CTASubBase::FormatCompareLabels(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                                    std::string* cursor) {
  if (GetChartKind() != 20 || !attr || !cursor) return 0;
  const std::string colour = StrFormat("%u", static_cast<unsigned>(GetLineColor(0)));
  const std::string text = GetArgText();
  cursor[0] = LoadString(ta::IDS_COMPARE_TITLE);
  // Keeps the argument text up to the first comma, so ABC,1 gives ABC; without a comma the whole
  // text is used.
  cursor[1] = StrFormat("%s", text.substr(0, text.find(',')).c_str());
  cursor[2] = colour;
  cursor[3].clear();
  const bool inside = barIndex >= 0 && barIndex < static_cast<int>(m_outputs.size());
  // The close sits in slot 0 of the output, so it is read last: entry 0 reads slot 1 and entry 3
  // reads slot 0.
  const unsigned order[4] = {1, 2, 3, 0};  // open, high, low, close of the compared candle
  const int lines = GetLineCount();
  for (int i = 0; i < lines && i < 4; ++i) {
    // Entry 0 is the title, so candle value i starts at string 4 * (i + 1); with four lines the
    // caller needs room for 20 strings.
    std::string* cell = cursor + 4 * (i + 1);
    // The four string ids must follow one another from IDS_CANDLE_OPEN in the order open, high,
    // low, close.
    cell[0] = LoadString(ta::IDS_CANDLE_OPEN + static_cast<unsigned>(i));
    // A bar outside the series still fills its cells, with the missing text as value.
    const double v = inside ? m_outputs[static_cast<size_t>(barIndex)].GetValue(order[i]) : MISSING_VALUE;
    FormatValueText(attr, callerInt, cell[1], v, i, priceDecimals, true);
    cell[2] = colour;
    cell[3].clear();
  }
  return lines + 1;
}
