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

bool InRange(int id, int a, int b) { return id >= a && id <= b; }
bool IsType(const CTASymbolInfo* attr, std::initializer_list<int> types) {
  return attr && std::find(types.begin(), types.end(), attr->symbolType) != types.end();
}
bool IsUnitSubType16(const CTASymbolInfo* attr) {
  return attr && attr->symbolType == 16 &&
         (attr->subType == 1 || InRange(attr->subType, 101, 103) || attr->subType == 107);
}
double Pow10(int p) { return std::pow(10.0, p); }

// The amount form: value, step and bounds divided by the divisor, printed with the decimals of the step.
std::string AmountText(double value, double divisor, double step) {
  const double s = step / divisor;
  const int decimals = std::min(CountDecimals(StrFormat("%f", s)), 4);
  return StrFormat("%.*f", decimals, value / divisor);
}

std::string AmountTextNoRange(double value, double divisor) {
  std::string text = StrFormat("%.2f", value / divisor);
  TrimTrailingZeros(text);
  return text;
}

std::string ScaledText(double value, double step, double maximum, double minimum, int decimals, bool extra,
                       bool keepFull) {
  std::string text;
  int d = decimals;
  FormatScaledNumber(value, step, text, d, maximum, minimum, extra, keepFull);
  return text;
}

// Volumes and amounts by symbol type: shares-per-lot markets show ten-thousands, the rest the scaled number.
std::string VolumeText(const CTASymbolInfo* attr, double value, double maximum, double minimum, double step) {
  if (IsType(attr, {2, 3, 4, 11})) {
    return ScaledText(value / 10000, step / 10000, maximum / 10000, minimum / 10000,
                      CountDecimals(StrFormat("%f", step / 10000)), false, false);
  }
  if (IsType(attr, {12})) return value == 0 ? std::string("0") : StrFormat("%.0f", value);
  return ScaledText(value, step, maximum, minimum, 0, false, false);
}

std::string AmountUnitLabel(const CTASymbolInfo* attr, double value) {
  if (!attr) return std::string();
  const int t = attr->symbolType;
  if (t == 1) return LoadString(ta::IDS_UNIT_SHEET);
  if (InRange(t, 2, 4) || t == 11) {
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
  int c = attr ? attr->tickDecimals : 2;
  if (c % 2 != 0) ++c;
  return std::max(c, 2);
}

}  // namespace

void CTASubBase::FormatPrice(const CTASymbolInfo* attr, std::string& text, double value, int decimals) const {
  if (!attr) return;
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
  if (GetIndexID() == 1031 && m_scaleMax - m_scaleMin <= 2) {
    text = MissingText();
    return;
  }
  TALabelArgs args;
  args.attr = attr;
  args.value = value;
  args.step = m_scaleStep;
  args.maximum = m_scaleMax;
  args.minimum = m_scaleMin;
  args.priceDecimals = attr ? attr->decimals : 0;
  args.stepDecimals = CountDecimals(StrFormat("%f", m_scaleStep));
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
  const int p = attr ? attr->decimals : a.priceDecimals;
  const int extra = a.oneMoreDecimal ? 1 : 0;
  if (id == 1) {
    if (IsType(attr, {1}) || IsUnitSubType16(attr)) {
      text = ScaledText(a.value, a.step, a.maximum, a.minimum, a.stepDecimals, a.oneMoreDecimal, a.keepFull);
    } else if (IsType(attr, {2, 3, 4})) {
      text = AmountText(a.value, 10000, a.step);
    } else if (IsType(attr, {12})) {
      text = a.value == 0 ? std::string("0") : StrFormat("%.0f", a.value);
    } else {
      text = MissingText();
    }
  } else if (id == 2) {
    const bool one = IsType(attr, {1, 6, 9}) || IsUnitSubType16(attr);
    text = AmountText(a.value, one ? 1 : 10000, a.step);
  } else if (id == 4 || id == 17 || id == 18) {
    text = AmountText(a.value, IsType(attr, {1, 6, 9}) ? 1 : 10000, a.step);
  } else if (InRange(id, 5, 8) || id == 12 || id == 14 || id == 45) {
    if (IsType(attr, {1})) {
      text = ScaledText(a.value, a.step, a.maximum, a.minimum, a.stepDecimals, a.oneMoreDecimal, a.keepFull);
    } else if (IsType(attr, {2, 3, 4})) {
      text = AmountText(a.value, 10000, a.step);
    } else {
      text = MissingText();
    }
  } else if (id == 10 || id == 13) {
    text = AmountText(a.value, a.maximum > 1000 ? 10000 : 1, a.step);
  } else if (id == 19) {
    text = IsType(attr, {2}) ? AmountText(a.value, 10000, a.step) : StrFormat("%.0f", a.value);
  } else if (id == 27 || id == 2008) {
    text = AmountTextNoRange(a.value, IsType(attr, {2, 3, 4}) ? 10000 : 1);
  } else if (id == 48 || id == 52 || id == 53 || id == 2001) {
    const int unit = m_owner ? m_owner->GetVolumeUnit() : 1;
    double step = a.step * unit;
    const double maximum = a.maximum * unit, minimum = a.minimum * unit;
    if (step == 0) step = maximum - minimum;
    text = VolumeText(attr, a.value * unit, maximum, minimum, step);
  } else if (id == 202 || InRange(id, 209, 211) || id == 2006) {
    std::string stepText;
    FormatValueText(attr, a.callerInt, stepText, a.step, 0, p, true);
    TrimTrailingZeros(stepText);
    m_labelDecimals = CountDecimals(stepText);
    FormatValueText(attr, a.callerInt, text, a.value, 0, p, true);
    CutDecimals(text, m_labelDecimals + extra);
  } else if (id == 1004 || id == 1010 || id == 1011 || id == 1021 || id == 1022) {
    std::string stepText = StrFormat("%.*f", 23, a.step / Pow10(p));
    TrimTrailingZeros(stepText);
    m_labelDecimals = CountDecimals(stepText);
    text = StrFormat("%f", a.value / Pow10(p));
    CutDecimals(text, m_labelDecimals + extra);
  } else if (id == 1020 || id == 1028 || id == 1029 || id == 1031) {
    text = StrFormat("%f", a.value / Pow10(p));
    CutDecimals(text, m_labelDecimals);
  } else if (id == 2007) {
    FormatUnitValue(a.value, text, 0);
  } else if (id == 2010) {
    text = StrFormat("%.1f", a.value);
    TrimTrailingZeros(text);
  } else if (InRange(id, 3001, 3017)) {
    text = a.stepHasDecimals ? StrFormat("%.2f", a.value / Pow10(p)) : StrFormat("%.0f", a.value / Pow10(p));
  } else if (a.stepHasDecimals) {
    text = StrFormat("%f", a.value);
    CutDecimals(text, a.stepDecimals + extra);
  } else if (a.value != 0) {
    text = ScaledText(a.value, a.step, a.maximum, a.minimum, 0, false, a.keepFull);
  } else {
    text = StrFormat("%.0f", a.value);
  }
}

void CTASubBase::FormatValueText(const CTASymbolInfo* attr, int, std::string& text, double value, int line, int p,
                                 bool twoDecimals) const {
  if (!attr) return;
  if (value == MISSING_VALUE) {
    text = MissingText();
    return;
  }
  const int id = GetIndexID();
  const double scale = Pow10(attr->decimals);
  if (id == 1) {
    if (IsType(attr, {1})) {
      text = AmountTextNoRange(value, 1);
    } else if (IsType(attr, {2, 3, 4})) {
      text = AmountTextNoRange(value, 10000);
    } else if (IsUnitSubType16(attr)) {
      FormatUnitValue(value, text, 0);
    }
  } else if (id == 2) {
    if (IsType(attr, {1, 6, 9})) {
      text = StrFormat("%.0f", value);
    } else if (IsUnitSubType16(attr)) {
      FormatUnitValue(value, text, 0);
    } else {
      text = AmountTextNoRange(value, 10000);
    }
  } else if (id == 4 || id == 12 || id == 17 || id == 18) {
    text = IsType(attr, {1, 6, 9}) ? StrFormat("%.0f", value) : AmountTextNoRange(value, 10000);
  } else if (InRange(id, 5, 8) || InRange(id, 49, 53)) {
    if (IsType(attr, {1})) {
      text = AmountTextNoRange(value, 1);
    } else if (IsType(attr, {2, 3, 4})) {
      text = AmountTextNoRange(value, 10000);
    } else if (IsType(attr, {12})) {
      text = value == 0 ? std::string("0") : StrFormat("%.0f", value);
    }
  } else if (id == 10) {
    text = AmountTextNoRange(value, line == 2 && m_scaleMax > 1000 ? 10000 : 1);
  } else if (id == 13) {
    text = AmountTextNoRange(value, m_scaleMax > 1000 ? 10000 : 1);
  } else if (id == 14 || id == 27 || id == 45 || id == 2008) {
    text = AmountTextNoRange(value, IsType(attr, {2, 3, 4}) ? 10000 : 1);
  } else if (id == 16 || id == 22 || id == 23 || id == 25 || id == 26 || id == 31 || id == 101 || id == 102 ||
             InRange(id, 215, 217) || InRange(id, 219, 236) || id == 2002 || id == 2014 || id == 2015) {
    text = StrFormat("%.0f", value);
  } else if (id == 19) {
    text = IsType(attr, {2}) ? AmountTextNoRange(value, 10000) : StrFormat("%.0f", value);
  } else if (id == 28 || InRange(id, 203, 207) || id == 212 || id == 213) {
    text = StrFormat("%.4f", value);
  } else if (id == 48 || id == 2001) {
    if (m_owner && m_owner->GetVolumeSource() != 0) {
      FormatUnitValue(value, text, 0);
    } else {
      text = MissingText();
    }
  } else if (id == 1004 || id == 1010 || id == 1011 || id == 1021 || id == 1022) {
    text = StrFormat("%.*f", EvenTickDecimals(attr), value / scale);
  } else if (id == 1020 || id == 1028 || id == 1029 || id == 1031 || InRange(id, 3001, 3017)) {
    int c = attr->tickDecimals;
    if (attr->symbolType == 6) c = std::max(c, 2);
    text = StrFormat("%.*f", c, value / scale);
  } else if (id == 2004 || id == 2007) {
    FormatUnitValue(value, text, 0);
  } else if (id == 2009) {
    double v = value / scale;
    if (IsType(attr, {2, 3, 4})) v *= 10000;
    if (std::fabs(v) >= 10000000000.0) {
      FormatLargeNumber(v, text, 1, true, LoadString(ta::IDS_UNIT_HUNDRED_MILLION), LoadString(41115));
    } else {
      FormatUnitValue(v, text, 0);
    }
  } else if (id == 2010) {
    text = StrFormat("%.*f", 4, value);
  } else if (id == 202 || InRange(id, 209, 211)) {
    if ((id == 210 || id == 211) && value == 0) {
      text = "--";
    } else {
      text = twoDecimals ? StrFormat("%.2f", value * 100) : StrFormat("%.0f", value * 100);
    }
  } else if (id == 2006) {
    const int unit = m_owner ? m_owner->GetVolumeUnit() : 1;
    const double v = value * unit * Pow10(p);
    text = twoDecimals ? StrFormat("%.2f", v) : StrFormat("%.0f", v);
  } else {
    text = twoDecimals ? StrFormat("%.2f", value) : StrFormat("%.0f", value);
  }
}

void CTASubBase::GetUnitText(const CTASymbolInfo* attr, int, double value, int mode, std::string& text) const {
  const int id = GetIndexID();
  const int t = attr ? attr->symbolType : 0;
  auto set = [&](unsigned sid) { text = LoadString(sid); };
  auto both = [&]() { text = LoadString(ta::IDS_UNIT_BOTH_PREFIX) + LoadString(ta::IDS_UNIT_SHEET); };
  if (id == 1) {
    if (t == 1) set(ta::IDS_UNIT_SHEET);
    else if (t == 2) set(ta::IDS_UNIT_HUNDRED_MILLION);
    else if (t == 3 || t == 4) both();
    else if (IsUnitSubType16(attr)) set(ta::IDS_UNIT_PRODUCT_1);
    else text.clear();
  } else if (id == 2) {
    if (t == 1) set(ta::IDS_UNIT_SHEET);
    else if (InRange(t, 2, 4)) both();
    else if (t == 6 || t == 9) set(ta::IDS_UNIT_CONTRACT);
    else if (IsUnitSubType16(attr)) set(ta::IDS_UNIT_PRODUCT_2);
    else text.clear();
  } else if (id == 3 || id == 9 || id == 11 || id == 15 || InRange(id, 28, 30) || id == 34 || id == 35 ||
             InRange(id, 41, 44)) {
    set(ta::IDS_UNIT_PERCENT);
  } else if (id == 4 || id == 17 || id == 18) {
    if (t == 1) set(ta::IDS_UNIT_SHEET);
    else if (InRange(t, 2, 4)) both();
    else if (t == 6 || t == 9) set(ta::IDS_UNIT_CONTRACT);
    else text.clear();
  } else if (InRange(id, 5, 8) || id == 12) {
    if (t == 1) set(ta::IDS_UNIT_SHEET);
    else if (t == 2) set(ta::IDS_UNIT_HUNDRED_MILLION);
    else if (t == 3 || t == 4) both();
    else text.clear();
  } else if (id == 10) {
    if (mode == 0) set(ta::IDS_UNIT_COUNT);
    else if (mode == 1) set(ta::IDS_UNIT_MODE1);
    else if (mode == 2) set(value <= 100 ? ta::IDS_UNIT_BOTH_PREFIX : ta::IDS_UNIT_HUNDRED_MILLION);
  } else if (id == 13) {
    set(m_scaleMax <= 1000 ? ta::IDS_UNIT_BOTH_PREFIX : ta::IDS_UNIT_HUNDRED_MILLION);
  } else if (id == 14) {
    if (t == 1) set(ta::IDS_UNIT_SHEET);
    else if (InRange(t, 2, 4)) set(ta::IDS_UNIT_HUNDRED_MILLION);
  } else if (id == 16 || id == 20 || id == 21) {
    set(ta::IDS_UNIT_SHEET);
  } else if (id == 19) {
    if (t == 2) both();
    else if (t == 6 || t == 9) set(ta::IDS_UNIT_CONTRACT);
    else if (t == 11) set(ta::IDS_UNIT_SHEET);
    else text.clear();
  } else if (id == 22 || id == 26 || id == 48 || id == 101 || id == 102) {
    set(ta::IDS_UNIT_COUNT);
  } else if (id == 27) {
    set(ta::IDS_UNIT_HUNDRED_MILLION);
  } else if (id == 31) {
    set(ta::IDS_UNIT_CONTRACT);
  } else if (id == 45) {
    if (InRange(t, 1, 4)) set(ta::IDS_UNIT_COUNT);
  } else if (InRange(id, 49, 53) || id == 2001 || id == 2008) {
    text = AmountUnitLabel(attr, value);
  } else if (id == 202 || id == 209 || InRange(id, 1001, 1003) || InRange(id, 1005, 1008) || id == 1012 ||
             id == 1015 || id == 1024 || id == 1030 || id == 1032 || id == 1033 || id == 2005 || id == 2016 ||
             id == 2017) {
    set(ta::IDS_UNIT_PERCENT);
  } else if (id == 210 || id == 211) {
    if (value != 0) set(ta::IDS_UNIT_PERCENT);
  } else if (InRange(id, 219, 236)) {
    set(ta::IDS_UNIT_CONTRACT);
  }
}

void CTASubBase::GetUnitTextFor(const CTASymbolInfo* attr, int line, double value, std::string& text) const {
  GetUnitText(attr, line, value, GetIndexID() == 10 ? 2 : 0, text);
}

int CTASubBase::FormatValueLabel(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                                 std::string* cursor, int, bool withUnit) {
  if (!attr || !cursor) return 0;
  const int lines = GetLineCount();
  const int id = GetIndexID();
  const std::string missing = MissingText();
  const std::string noData = LoadString(ta::IDS_NO_DATA_ALT);
  const bool inside = barIndex >= 0 && barIndex < static_cast<int>(m_outputs.size());
  const bool hasPrevious = barIndex >= 1 && barIndex - 1 < static_cast<int>(m_outputs.size());
  int written = 0;
  for (int i = 0; i < lines; ++i) {
    if (!IncludeInTitle(i)) continue;
    ++written;
    std::string* cell = cursor;
    cursor += 4;
    cell[0] = GetName(i, attr->symbolType);
    const unsigned slot = static_cast<unsigned>(i);
    const double v = inside ? m_outputs[static_cast<size_t>(barIndex)].GetValue(slot) : MISSING_VALUE;
    const int lineArg = id == 3016 ? barIndex : i;
    std::string value;
    FormatValueText(attr, callerInt, value, v, lineArg, priceDecimals, true);
    if (withUnit && value != missing && value != noData) {
      std::string unit;
      GetUnitText(attr, i, m_scaleMax, 0, unit);
      value += unit;
    }
    cell[1] = value;
    cell[2] = StrFormat("%u", static_cast<unsigned>(GetLineColor(i)));
    cell[3].clear();
    if (!hasPrevious || !inside) continue;
    const double prev = m_outputs[static_cast<size_t>(barIndex - 1)].GetValue(slot);
    if (!IsValidValue(prev, i) || !IsValidValue(v, i)) continue;
    double a = prev, b = v;
    if (id != 1 && id != 2) {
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
  for (unsigned i = 0; i < m_lineSlots; ++i) {
    m_titleRects[i] = CRect();
    m_titleNames[i].clear();
    m_titleValues[i].clear();
  }
  if (!block.enable) return;
  const int id = GetIndexID();
  auto widthIn = [&](CFont* font, const std::string& text) {
    if (!block.dc || text.empty()) return 0;
    CFont* old = font ? block.dc->SelectObject(font) : nullptr;
    const int w = block.dc->GetTextExtent(text).cx;
    if (old) block.dc->SelectObject(old);
    return w;
  };
  auto width = [&](const std::string& text) {
    return std::max(widthIn(block.digitFont, text), widthIn(block.textFont, text));
  };
  const int c = widthIn(block.digitFont, "9");
  const bool usable = block.barIndex >= 0 && block.barIndex < static_cast<int>(m_outputs.size());
  const std::string missing = MissingText();
  int x = block.item.left;
  const int lines = std::min<int>(GetLineCount(), static_cast<int>(m_lineSlots));
  for (int i = 0; i < lines; ++i) {
    if (id == 2001 && GetParam(i) == 0) continue;
    if (!IncludeInTitle(i)) continue;
    const std::string name = GetName(i, block.symbolType);
    std::string value;
    double v = MISSING_VALUE;
    if (usable) {
      const CTAOutput& out = m_outputs[static_cast<size_t>(block.barIndex)];
      if (!(InRange(id, 1, 33) && out.GetDate() == 0)) v = out.GetValue(static_cast<unsigned>(i));
    }
    if (usable) {
      FormatValueText(block.attr, block.callerInt, value, v, id == 3016 ? block.barIndex : i, block.priceDecimals,
                      id != 54);
    } else {
      value = missing;
    }
    std::string unit;
    GetUnitText(block.attr, block.callerInt, m_scaleMax, i, unit);
    const int nameWidth = width(name);
    const int valueWidth = width(value);
    CRect item(x, block.item.top, x, block.item.bottom);
    if (value == missing) {
      item.right = x + nameWidth + valueWidth + (c / 2) * 2;
    } else {
      item.right = x + nameWidth + valueWidth + width(unit) + c + c / 2 + (c / 4) * 2;
    }
    m_titleNames[static_cast<size_t>(i)] = name;
    m_titleValues[static_cast<size_t>(i)] = value;
    m_titleRects[static_cast<size_t>(i)] = item;
    block.total.UnionRect(block.total, item);
    if (!InRange(id, 3001, 3008)) x = item.right + 2 * c;
  }
}

int CTASubBase::FormatCompareLabels(const CTASymbolInfo* attr, int barIndex, int priceDecimals, int callerInt,
                                    std::string* cursor) {
  if (GetChartKind() != 20 || !attr || !cursor) return 0;
  const std::string colour = StrFormat("%u", static_cast<unsigned>(GetLineColor(0)));
  const std::string text = GetArgText();
  cursor[0] = LoadString(ta::IDS_COMPARE_TITLE);
  cursor[1] = StrFormat("%s", text.substr(0, text.find(',')).c_str());
  cursor[2] = colour;
  cursor[3].clear();
  const bool inside = barIndex >= 0 && barIndex < static_cast<int>(m_outputs.size());
  const unsigned order[4] = {1, 2, 3, 0};  // open, high, low, close of the compared candle
  const int lines = GetLineCount();
  for (int i = 0; i < lines && i < 4; ++i) {
    std::string* cell = cursor + 4 * (i + 1);
    cell[0] = LoadString(ta::IDS_CANDLE_OPEN + static_cast<unsigned>(i));
    const double v = inside ? m_outputs[static_cast<size_t>(barIndex)].GetValue(order[i]) : MISSING_VALUE;
    FormatValueText(attr, callerInt, cell[1], v, i, priceDecimals, true);
    cell[2] = colour;
    cell[3].clear();
  }
  return lines + 1;
}
