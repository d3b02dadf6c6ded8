/*
 * Turns raw quote figures into display text, with the symbol type choosing the divisor, the
 * decimals and the unit. FormatStockValue multiplies value by scale, writes the text and then
 * parses that text again, so its output figure carries the rounding the user sees;
 * FormatStockField feeds it from a symbol key. FormatVolumeFor scales its figures and goes through
 * FormatScaleValueFor, where the low end of the range rather than the single value mostly picks
 * the denominator. The remaining functions give the matching unit labels, look up names in the
 * information tables and shorten symbol ids.
 */
#include "controls/StockValueFormat.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "config/ColorRules.h"
#include "config/ValueTests.h"
#include "controls/ControlsConstants.h"
#include "controls/ValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/StrFormat.h"

namespace {

bool FieldIn(int v, std::initializer_list<int> set) {
  for (int s : set)
    if (s == v) return true;
  return false;
}

// Missing when the truncation to 32 bits gives the smallest integer; this covers NaN and values out of range.
bool IsMissing(double v) {
  // NaN fails both comparisons below, so it needs a test of its own.
  if (std::isnan(v)) return true;
  const double t = std::trunc(v);
  return t <= -2147483648.0 || t >= 2147483648.0;
}

// Callers divide by the scale, so zero counts as missing here too.
bool IsMissingScale(double scale) { return scale == 0 || scale == kMissingDouble || IsMissing(scale); }

// Cuts towards zero instead of rounding: 12.9 gives "12" and -2.7 gives "-2".
std::string Integer(double v) { return StrFormat("%lld", static_cast<long long>(std::trunc(v))); }

bool IsBondSubType(int subType) { return FieldIn(subType, {1, 2, 101, 201}); }

// How the finished text is read back.
enum class ReadBack { kNone, kPlain, kUnits, kZero, kMissing };

}  // namespace

void FormatStockValue(const std::string& symbolId, int symbolType, int subType, std::string& text, double value,
                      int field, double reference, double scale, double* outValue, BOOL adaptive) {
  if (IsMissing(value)) return;
  const double scaled = value * scale;
  ReadBack readBack = ReadBack::kPlain;
  // The divisor used for the text; the read-back multiplies by it to return to the scaled size.
  double power = 1;
  switch (symbolType) {
    case 2:
    case 3:
    case 4: {
      text = "--";
      power = 10000;
      // Zero is caught before the nudge is added, so it prints as a bare "0" without decimals.
      if (scaled == 0) {
        text = "0";
        break;
      }
      const double v = scaled / 10000 + kRoundingNudge;
      if (FieldIn(field, {40, 41, 42, 43, 72, 74, 97, 98, 163})) {
        text = StrFormat("%.2f", v);
      } else if (symbolType != 2) {
        // The reference is compared unscaled here, while type 15 compares reference * scale.
        text = field == kTickFieldVolume && reference <= 120000 ? StrFormat("%.4f", v) : StrFormat("%.2f", v);
      } else if (!adaptive) {
        text = StrFormat("%.2f", v);
      } else {
        const double a = std::fabs(v);
        // Fewer decimals for larger amounts: 15.2 gives "15", 0.5 gives "0.50" and 0.05 gives
        // "0.0500".
        text = a >= 10 ? StrFormat("%.0f", v) : a >= 0.1 ? StrFormat("%.2f", v) : StrFormat("%.4f", v);
      }
      break;
    }
    case 12:
      // These fields leave text as the caller passed it and report 0.
      if (FieldIn(field, {13, 51, 52})) {
        readBack = ReadBack::kZero;
        break;
      }
      if (FieldIn(field, {22, 23, 24, 25, 26, 32, 33, 34, 35, 36, 72, 74, 101, 102, 106, 107, 163})) {
        if (IsMissingScale(scale)) {
          text = "--";
          readBack = ReadBack::kZero;
          break;
        }
        // This branch divides the raw value by the scale; scaled, the product, plays no part in
        // it.
        const double v = value / scale;
        CStaticKey found(symbolId);
        std::string idText;
        // For a symbol whose id field is missing, both text and *outValue keep what the caller had
        // in them.
        if (found.GetFieldString(kFieldSymbolID, idText) == kMissingValue) {
          readBack = ReadBack::kNone;
          break;
        }
        // Zero does not go through the symbol's own format. If that format returns an empty
        // string, the caller's text and *outValue stay unchanged.
        const std::string formatted = v == 0 ? StrFormat("%.0f", v) : found.GetAttr().GetEMGStockFormat(field, v);
        if (!formatted.empty()) text = formatted;
        readBack = formatted.empty() ? ReadBack::kNone : ReadBack::kZero;
        break;
      }
      text = Integer(scaled);
      break;
    case 15:
      text = "--";
      // The value passed the range test alone, but the product can still leave the 32-bit range:
      // 3000000 at scale 1000 is 3e9 and shows "--".
      if (IsMissing(scaled)) {
        readBack = ReadBack::kMissing;
        break;
      }
      if (IsBondSubType(subType)) {
        const double v = scaled / 1e8;
        power = 1e8;
        // The reference picks the decimals, so values shown against the same reference and scale
        // line up. A scaled 250000000 is 2.5: "2.50" when reference * scale reaches 1e9, otherwise
        // "2.5000".
        text = v == 0 ? "0" : reference * scale >= 1e9 ? StrFormat("%.2f", v) : StrFormat("%.4f", v);
      } else {
        FormatUnitValue(scaled, text, FALSE);
        readBack = ReadBack::kUnits;
      }
      break;
    case 16:
      text = "--";
      if (IsMissing(scaled)) {
        readBack = ReadBack::kMissing;
        break;
      }
      if (subType == 1) {
        text = Integer(scaled);
        break;
      }
      readBack = ReadBack::kUnits;
      if ((subType == 5 || (subType >= 501 && subType <= 505)) &&
          FieldIn(field, {22, 32, 72, 74, 101, 102, 106, 107, 163})) {
        // With scale 0 the product is 0 and passes the missing test above, so this check is what
        // prevents 0 / 0 below.
        if (IsMissingScale(scale)) {
          text = "--";
          readBack = ReadBack::kZero;
          break;
        }
        // The division cancels the earlier multiplication, so these fields show the value as it
        // came in.
        FormatUnitValue(scaled / scale, text, FALSE);
        break;
      }
      FormatUnitValue(scaled, text, FALSE);
      break;
    case 17:
      text = "--";
      if (IsMissing(scaled)) {
        readBack = ReadBack::kMissing;
        break;
      }
      if (scaled == 0) {
        text = "0";
        readBack = ReadBack::kZero;
        break;
      }
      text = Integer(scaled);
      break;
    case 31:
    case 32:
      text = "--";
      if (IsMissing(scaled)) {
        readBack = ReadBack::kMissing;
        break;
      }
      // A negative amount shows "--" like a missing one but reports 0 instead of kMissingDouble.
      if (scaled < 0) {
        readBack = ReadBack::kZero;
        break;
      }
      // Whole millions, rounded. Value 2600 at scale 1000 is 2600000 and shows "3"; the read-back
      // gives 3 * 1000000 / 1000 = 3000, not 2600.
      text = StrFormat("%.0f", scaled / 1000000);
      power = 1000000;
      break;
    default:
      text = Integer(scaled);
      break;
  }
  if (outValue == nullptr) return;
  switch (readBack) {
    case ReadBack::kNone: return;
    case ReadBack::kZero: *outValue = 0; return;
    case ReadBack::kMissing: *outValue = kMissingDouble; return;
    case ReadBack::kPlain:
    case ReadBack::kUnits: {
      double shown = 0;
      if (readBack == ReadBack::kUnits)
        ParseUnitValue(text, &shown);
      else
        shown = std::strtod(text.c_str(), nullptr);
      // The divisor is undone first and the scale last. Zero skips the division, which also avoids
      // 0 / 0 when the scale is 0.
      shown *= power;
      if (shown != kMissingDouble && shown != 0) shown /= scale;
      *outValue = shown;
      return;
    }
  }
}

void FormatStockField(const CStockKey* key, std::string& text, double value, int field, double* outValue,
                      BOOL adaptive) {
  if (key == nullptr) return;
  const CStockAttr& attr = key->GetAttr();
  // A key fed a partial quote may lack its base (13) or its unit (128) yet: it formats against no base and single
  // units, never against the missing value's huge negative figure.
  const int base = key->GetField(kFieldPriceBase);
  const int unit = key->GetField(kFieldTradeUnit);
  // A missing base becomes 0, which puts the tick volume of types 3 and 4 on four decimals. A unit
  // of zero or less becomes 1, so the scale passed on is always positive.
  FormatStockValue(attr.GetID(), attr.GetSymbolType(), attr.GetSubType(), text, value, field,
                   base == kMissingInt ? 0 : base, unit == kMissingInt || unit <= 0 ? 1 : unit, outValue, adaptive);
}

// Has no test for a missing value up front and writes text on each path. Only types 15, 16, 17, 31
// and 32 turn a missing product into "--"; for other types the caller has to screen the value.
void FormatTickChartValue(int symbolType, int subType, std::string& text, double value, int field, double reference,
                          double scale) {
  const double scaled = value * scale;
  switch (symbolType) {
    case 2:
    case 3:
    case 4: {
      if (scaled == 0) {
        text = "0";
        return;
      }
      const double v = scaled / 10000 + kRoundingNudge;
      if (FieldIn(field, {40, 41, 42, 43, 72, 74, 97, 98}))
        text = StrFormat("%.2f", v);
      else if (symbolType != 2)
        text = field == kTickFieldVolume && reference <= 30000 ? StrFormat("%.5f", v) : StrFormat("%.3f", v);
      else
        text = StrFormat("%.3f", v);
      return;
    }
    case 15:
      if (IsMissing(scaled)) {
        text = "--";
      } else if (IsBondSubType(subType)) {
        // The nudge comes before the test, so only a value that cancels it prints "0.0".
        const double v = scaled / 1e8 + kRoundingNudge;
        text = v == 0 ? "0.0" : reference * scale >= 1e9 ? StrFormat("%.3f", v) : StrFormat("%.4f", v);
      } else {
        FormatUnitValue(scaled, text, FALSE);
      }
      return;
    case 16:
      if (IsMissing(scaled))
        text = "--";
      else if (subType == 1)
        text = StrFormat("%.1f", scaled);
      else
        FormatUnitValue(scaled, text, FALSE);
      return;
    case 17:
      text = IsMissing(scaled) ? "--" : scaled == 0 ? "0" : StrFormat("%.1f", scaled);
      return;
    case 31:
    case 32:
      text = IsMissing(scaled) || scaled < 0 ? "--" : StrFormat("%.0f", scaled / 1000000);
      return;
    default:
      text = StrFormat("%.1f", scaled);
      return;
  }
}

// Picks the label function from the symbol type and the scale's low end, so the labels of one axis
// share a denominator even when single values differ widely in size. An absent low, high or step
// counts as 0.
void FormatScaleValueFor(const CStockAttr* attr, double value, const double* low, const double* high,
                         const double* step, std::string& text, BOOL extraDecimal, BOOL noSuffix) {
  if (attr == nullptr) return;
  const double lowEnd = low != nullptr ? *low : 0;
  const double highEnd = high != nullptr ? *high : 0;
  const double stepValue = step != nullptr ? *step : 0;
  const int type = attr->GetSymbolType();
  const int subType = attr->GetSubType();
  auto byDefault = [&](BOOL suffixOff) {
    FormatScaleValue(value, stepValue, text, nullptr, &lowEnd, &highEnd, extraDecimal, suffixOff);
  };
  if (FieldIn(type, {2, 3, 4, 11, 17})) {
    // For types 2, 3, 4 and 11 a low end of 25000 selects denominator 10000, while 8000 falls
    // through to the default labels. Type 17 already switches at 1.
    const double threshold = type == 17 ? 1 : 10000;
    if (lowEnd >= threshold)
      FormatDenominatedValue(value, threshold, &stepValue, &lowEnd, text, extraDecimal, noSuffix);
    else if (type == 17 && subType == 1)
      FormatDenominatedValue(value, 10000, &stepValue, nullptr, text, extraDecimal, noSuffix);
    else
      byDefault(noSuffix);
    return;
  }
  if (type == 12) {
    text = value == 0 ? StrFormat("%d", 0) : attr->GetEMGStockFormat(kTickFieldVolume, value);
    return;
  }
  if (type == 15 && IsBondSubType(subType)) {
    // The denominator changes only above 1e8; a low end of exactly 1e8 still takes 10000.
    FormatDenominatedValue(value, lowEnd > 1e8 ? 1e8 : 10000, &stepValue, nullptr, text, extraDecimal, noSuffix);
    return;
  }
  if (type == 15 || type == 16) {
    // The caller's noSuffix is ignored for these types; suffixes stay on.
    byDefault(FALSE);
    return;
  }
  byDefault(noSuffix);
}

// The scaled range is passed on as the low end, so the range and not the value decides the
// denominator. For type 2 at scale 1, a value of 500 with a range of 20000 is labelled with
// denominator 10000.
void FormatVolumeFor(const CStockAttr* attr, double value, double range, double scale, std::string& text) {
  if (attr == nullptr) return;
  const double a = scale * value;
  const double r = scale * range;
  const int type = attr->GetSymbolType();
  const int subType = attr->GetSubType();
  if ((type == 15 && !IsBondSubType(subType)) || (type == 16 && subType != 1)) {
    FormatUnitValue(a, text, FALSE);
    return;
  }
  FormatScaleValueFor(attr, a, &r, nullptr, nullptr, text, FALSE, FALSE);
}

// The type tests exclude one another, so at most one of them sets the text; a type without a match
// leaves it empty.
void GetSymbolTypeLabel(const CStockAttr* attr, std::string& text) {
  text.clear();
  if (attr == nullptr) return;
  const int type = attr->GetSymbolType();
  const int subType = attr->GetSubType();
  if (type == 1) text = LoadString(IDS_UNIT_SHARES);
  if (FieldIn(type, {2, 3, 4})) text = LoadString(IDS_UNIT_HUNDRED_MILLION_AMOUNT);
  if (type == 11) text = LoadString(IDS_UNIT_TEN_THOUSAND_AMOUNT);
  if (FieldIn(type, {6, 9, 13})) text = LoadString(IDS_UNIT_CONTRACTS);
  if (type == 12) text = GetEmgTitleUnit(attr);
  if (type == 15 && IsBondSubType(subType)) text = LoadString(IDS_UNIT_HUNDRED_MILLION_AMOUNT);
  if (type == 16 && subType == 1) text = LoadString(IDS_UNIT_LOTS);
}

// Unlike GetSymbolTypeLabel, the size of the value can choose the unit. At exactly 10000, types 2
// to 4 and 11 already take the larger unit, while type 15 still takes the smaller one.
void GetAmountUnitLabel(const CStockAttr* attr, double value, std::string& text) {
  text.clear();
  if (attr == nullptr) return;
  const int type = attr->GetSymbolType();
  const int subType = attr->GetSubType();
  if (type == 1) text = LoadString(IDS_UNIT_SHARES);
  if (FieldIn(type, {2, 3, 4, 11}))
    text = LoadString(value < 10000 ? IDS_UNIT_TEN_THOUSAND_AMOUNT : IDS_UNIT_HUNDRED_MILLION_AMOUNT);
  if (FieldIn(type, {6, 9, 13, 10})) text = LoadString(IDS_UNIT_CONTRACTS);
  if (type == 12) text = GetEmgTitleUnit(attr);
  if (type == 15 && (subType == 1 || subType == 2))
    text = LoadString(value > 10000 ? IDS_UNIT_HUNDRED_MILLION_AMOUNT : IDS_UNIT_TEN_THOUSAND_AMOUNT);
  if (type == 16 && subType == 1) text = LoadString(IDS_UNIT_LOTS);
}

bool IsIndexVolumeType(int symbolType) { return FieldIn(symbolType, {2, 3, 4, 11}); }

// The field is handed on as it is, so a key without a unit yields the missing value; test the
// result before multiplying by it. FormatStockField replaces such a unit with 1 itself.
int GetTradeUnit(const CStockKey* key) {
  if (key == nullptr) return kMissingValue;
  if (IsIndexVolumeType(key->GetAttr().GetSymbolType())) return 10000;
  return key->GetField(kFieldTradeUnit);
}

namespace {

bool IsNamedInfoKind(int kind) { return FieldIn(kind, {8, 10, 11, 24}); }

const std::string& At(const CInfoEntry& entry, size_t i) {
  if (i >= entry.size()) throw std::invalid_argument("information entry too short");
  return entry[i];
}

}  // namespace

std::string GetFirstInfoName(int kind) {
  if (!IsNamedInfoKind(kind)) return std::string();
  // Empty entries are skipped, but an entry with one or two texts makes At throw.
  for (const CInfoEntry& entry : CStockKey().GetInfoArray(kind))
    if (!entry.empty()) return At(entry, 2);
  return std::string();
}

std::string GetFirstFinanceInfoName() { return GetFirstInfoName(kInfoTable); }

// Has three fallbacks: an unlisted kind or an empty table returns the code itself, a table without
// the code returns an empty string, and a matching entry of only three texts is named "Undefined".
std::string GetInfoNameOfType(const std::string& code, int kind) {
  if (!IsNamedInfoKind(kind)) return code;
  const CInfoArray table = CStockKey().GetInfoArray(kind);
  if (table.empty()) return code;
  for (const CInfoEntry& entry : table) {
    if (At(entry, 2) != code) continue;
    const std::string name = entry.size() > 3 ? entry[3] : std::string("Undefined");
    // In kInfoTable the entry's first text is put before the name: an entry "A", "x", "7", "Fund"
    // gives "AFund" for code "7". The other kinds return "Fund".
    return kind == kInfoTable ? At(entry, 0) + name : name;
  }
  return std::string();
}

std::string GetInfoName(const std::string& code) { return GetInfoNameOfType(code, kInfoTable); }

void NormalizeSymbolID(std::string& symbol, BOOL normalise) {
  while (!symbol.empty() && symbol.back() == ' ') symbol.pop_back();
  if (!normalise) return;
  if (const CSymbolTableMgr* table = GetStockSymbolTable()) {
    std::string part, exchange;
    table->GetSymbolAndExchID(symbol, part, exchange);
    symbol = part;
    return;
  }
  // Without a symbol table the last dot marks the exchange: "AB.C.X" becomes "AB.C", ".X" becomes
  // empty, and an id without a dot is kept whole.
  const size_t dot = symbol.rfind('.');
  if (dot == std::string::npos) return;
  if (dot == 0)
    symbol.clear();
  else
    symbol.erase(dot);
}

void GetListSymbol(std::string& text, const std::vector<std::string>& list, int index, BOOL normalise) {
  // An index outside the list leaves text unchanged, so the caller's earlier content survives.
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  text = list[static_cast<size_t>(index)];
  NormalizeSymbolID(text, normalise);
}
