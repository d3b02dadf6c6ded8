/*
 * Prints doubles as short number texts, reads such texts back and cuts or counts their decimals by
 * looking for the point in the string. The unit formatters choose a unit by the absolute value but
 * divide the signed one, so a negative value gets the same unit as its positive twin. Both
 * large-value forms hand anything below 1e10 to FormatUnitValue, and FormatDenominatedValue passes
 * on to FormatScaleValue when a step is given and the denominator is at most 1. No state is kept
 * between calls.
 */
#include "controls/ValueFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controls/ControlsConstants.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"

namespace {

// The missing double that stands for an end of a range that was not given.
constexpr double kNoBound = -2147483648.0;

}  // namespace

void TrimTrailingZeros(std::string& text) {
  // Without this check the zeros of a whole number would go too, and "100" would become "1".
  if (text.find('.') == std::string::npos) return;
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  // "2.00" has become "2." here and ends as "2"; the size test keeps a lone "." from turning into
  // an empty text.
  if (text.size() > 1 && text.back() == '.') text.pop_back();
}

int CountDecimals(const std::string& text) {
  // Trimming works on a copy, so the caller's text keeps its zeros: "0.250000" counts as 2 and
  // stays as it was.
  std::string t = text;
  TrimTrailingZeros(t);
  const size_t dot = t.find('.');
  if (dot == std::string::npos || dot == 0) return 0;
  return static_cast<int>(t.size() - dot - 1);
}

void TruncateDecimals(std::string& text, int n) {
  if (text.size() < 2) return;
  // A text with one of these suffixes is left whole, because cutting after the point would take
  // the letter away with the digits.
  if (text.find_first_of("KM", 1) != std::string::npos) return;
  const size_t dot = text.find('.', 1);
  if (dot == std::string::npos) return;
  if (n <= 0) {
    text.erase(dot);
    return;
  }
  // The padding lets a short text reach n decimals: "1.5" with n = 3 becomes "1.50000" and is then
  // cut to "1.500".
  text += "0000";
  if (dot + 1 + static_cast<size_t>(n) < text.size()) text.erase(dot + 1 + static_cast<size_t>(n));
}

void CutDecimals(std::string& text, int n) { TruncateDecimals(text, n); }

void FormatUnitValue(double value, std::string& text, int twoDecimals, double* mantissa) {
  const double a = std::fabs(value);
  struct Row {
    double bound;
    double power;
    const char* format;
  };
  // The first row whose bound is reached wins, so the bounds must stay in falling order. Each unit
  // has two rows, to drop the decimals once the quotient has three digits: 2.5e9 gives "2.50B",
  // 2.5e11 gives "250B".
  static const Row kRows[] = {{1e14, 1e12, "%.0fT"}, {1e12, 1e12, "%.2fT"}, {1e11, 1e9, "%.0fB"}, {1e9, 1e9, "%.2fB"},
                              {1e8, 1e6, "%.0fM"},   {1e6, 1e6, "%.2fM"},   {1e5, 1e3, "%.0fK"}};
  for (const Row& row : kRows) {
    if (a >= row.bound) {
      const double m = value / row.power;
      text = StrFormat(row.format, m);
      if (mantissa != nullptr) *mantissa = m;
      return;
    }
  }
  if (a >= 1e4) {
    const double m = value / 1000;
    // From 1e4 up to 1e5 a decimal appears only when the thousands don't divide evenly: 12000
    // gives "12K", 12345 gives "12.3K".
    const bool whole = std::trunc(m) * 1000 == value;
    text = whole ? StrFormat("%.0fK", m) : StrFormat("%.1fK", m);
    if (mantissa != nullptr) *mantissa = m;
    return;
  }
  text = twoDecimals ? StrFormat("%.2f", value) : StrFormat("%.f", value);
}

void ParseUnitValue(const std::string& text, double* value) {
  if (value == nullptr) return;
  *value = 0;
  // strtod stops at the suffix letter and yields 0 for a text without a leading number; the
  // capital letter found afterwards only scales the result, so "2.50M" gives 2500000.
  double v = std::strtod(text.c_str(), nullptr);
  if (text.find('K') != std::string::npos)
    v *= 1000;
  else if (text.find('M') != std::string::npos)
    v *= 1000000;
  else if (text.find('B') != std::string::npos)
    v *= 1e9;
  else if (text.find('T') != std::string::npos)
    v *= 1e12;
  *value = v;
}

void FormatLargeValue(const double* value, std::string& text, int unitStyle, BOOL twoDecimals) {
  if (value == nullptr) return;
  const double v = *value;
  const double a = std::fabs(v);
  if (a < 1e10) {
    // The caller's twoDecimals has no effect in this range; it counts only for the larger units
    // below.
    FormatUnitValue(v, text, TRUE);
    return;
  }
  const bool hundredMillions = a < 1e12;
  // 2.5e11 is divided by 1e10 and prints as "25.00", or "25" without decimals; from 1e12 on the
  // divisor is 1e12.
  const double m = v / (hundredMillions ? 1e10 : 1e12);
  text = twoDecimals ? StrFormat("%.2f", m) : StrFormat("%.0f", m);
  if (unitStyle == 1) text += LoadString(hundredMillions ? IDS_UNIT_HUNDRED_MILLION_AMOUNT : IDS_UNIT_TRILLION_AMOUNT);
  if (unitStyle == 2) text += hundredMillions ? "HM" : "MM";
}

void FormatLargeNumber(double value, std::string& text, int unitMode, bool twoDecimals,
                       const std::string& hundredMillionText, const std::string& trillionText) {
  const double a = std::fabs(value);
  if (a < 1e10) {
    // Here the caller's flag does reach the small values: 1234.56 prints as "1234.56" with it and
    // "1235" without.
    FormatUnitValue(value, text, twoDecimals ? 1 : 0);
    return;
  }
  const bool trillions = a >= 1e12;
  const double v = trillions ? value / 1e12 : value / 1e10;
  text = twoDecimals ? StrFormat("%.2f", v) : StrFormat("%.0f", v);
  if (unitMode == 1) text += trillions ? trillionText : hundredMillionText;
  if (unitMode == 2) text += trillions ? "MM" : "HM";
}

void FormatUnitNameValue(double value, std::string& text, BOOL decimals, double* mantissa) {
  const double a = std::fabs(value);
  struct Row {
    double bound;
    double power;
    int digits;
    UINT word;
  };
  // Bounds fall from row to row and the first match wins. Decimals shrink as the quotient grows,
  // which keeps about three digits: 123456 prints 12.3 and 1234567 prints 123, each before the
  // same unit word.
  static const Row kRows[] = {{1e10, 1e8, 0, IDS_UNIT_WORD_HUNDRED_MILLION}, {1e9, 1e8, 1, IDS_UNIT_WORD_HUNDRED_MILLION},
                              {1e8, 1e8, 2, IDS_UNIT_WORD_HUNDRED_MILLION},  {1e6, 1e4, 0, IDS_UNIT_WORD_TEN_THOUSAND},
                              {1e5, 1e4, 1, IDS_UNIT_WORD_TEN_THOUSAND},     {1e4, 1e4, 2, IDS_UNIT_WORD_TEN_THOUSAND}};
  for (const Row& row : kRows) {
    if (a >= row.bound) {
      const double m = value / row.power;
      text = StrFormat("%.*f%s", row.digits, m, LoadString(row.word).c_str());
      if (mantissa != nullptr) *mantissa = m;
      return;
    }
  }
  if (decimals) {
    text = StrFormat("%.2f", value);
    TrimTrailingZeros(text);
  } else {
    text = StrFormat("%.0f", value);
  }
}

void FormatScaleValue(double value, double step, std::string& text, const int* decimals, const double* low,
                      const double* high, BOOL extraDecimal, BOOL noSuffix) {
  int d = decimals != nullptr ? *decimals : 0;
  const double lowEnd = low != nullptr ? *low : kNoBound;
  const double highEnd = high != nullptr ? *high : kNoBound;
  // The integer digits of the larger absolute bound are counted, without a sign. A bound that was
  // not given counts as a ten-digit number, so the step alone then decides about the suffix.
  const int digits = static_cast<int>(StrFormat("%.f", std::max(std::fabs(lowEnd), std::fabs(highEnd))).size());
  if (value == 0) {
    text = StrFormat("%.0f", value);
    return;
  }
  const char* suffix = "";
  if (!noSuffix) {
    // Both the digits and the step must be large enough, or neighbouring labels could look alike.
    // With bounds up to 3000000 and a step of 500000 the million test fails on the step, and
    // 2500000 becomes "2500K" when no decimals are asked for.
    if (digits >= 7 && std::trunc(step / 1000000) >= 1) {
      value /= 1000000;
      suffix = "M";
    } else if (digits >= 5 && std::trunc(step / 1000) >= 1) {
      value /= 1000;
      suffix = "K";
    }
  }
  if (extraDecimal) ++d;
  text = StrFormat("%.*f%s", d, value, suffix);
}

void FormatDenominatedValue(double value, double denominator, const double* step, const double* low, std::string& text,
                            BOOL extraDecimal, BOOL noSuffix) {
  value /= denominator;
  if (step == nullptr) {
    text = StrFormat("%f", value);
    TrimTrailingZeros(text);
    // A value that still has a fraction is printed again with two decimals. The nudge lifts halves
    // that are stored slightly low: 1.005 gives "1.01" instead of "1.00".
    if (text.find('.', 1) != std::string::npos) text = StrFormat("%.2f", value + kRoundingNudge);
    return;
  }
  const double s = *step / denominator;
  std::string stepText = StrFormat("%f", s);
  TrimTrailingZeros(stepText);
  // The divided step sets the precision: a step of 25 with denominator 100 is 0.25, so labels get
  // two decimals, or three with extraDecimal.
  const int d = CountDecimals(stepText) + (extraDecimal ? 1 : 0);
  if (denominator > 1) {
    if (d > 0) {
      text = StrFormat("%f", value);
      TruncateDecimals(text, d);
    } else {
      text = StrFormat("%.0f", value);
    }
    return;
  }
  // The high end is passed as 0, so the digit count rests on the low end alone; without a low end
  // it is one digit and no suffix is used.
  const double lowEnd = low != nullptr ? *low : 0;
  const double zero = 0;
  FormatScaleValue(value, s, text, nullptr, &lowEnd, &zero, extraDecimal, noSuffix);
}

void FormatScaledNumber(double value, double step, std::string& text, int& decimals, double maximum, double minimum,
                        bool extraDecimal, bool keepFull) {
  if (value == 0) {
    text = StrFormat("%.0f", value);
    return;
  }
  const int d = decimals + (extraDecimal ? 1 : 0);
  if (!keepFull) {
    const double big = std::max(std::fabs(maximum), std::fabs(minimum));
    // Below 1 the logarithm is negative, and at 0 it has no finite value, so one digit is assumed
    // there; 1500000 gives 6 + 1 = 7.
    const int digits = big >= 1 ? static_cast<int>(std::floor(std::log10(big))) + 1 : 1;
    if (digits >= 7 && step / 1000000 >= 1) {
      text = StrFormat("%.*fM", d, value / 1000000);
      return;
    }
    if (digits >= 5 && step / 1000 >= 1) {
      text = StrFormat("%.*fK", d, value / 1000);
      return;
    }
  }
  text = StrFormat("%.*f", d, value);
  decimals = d;
}
