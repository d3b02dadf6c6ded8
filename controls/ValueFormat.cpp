#include "controls/ValueFormat.h"

#include <algorithm>
#include <cmath>

#include "platform/core/StrFormat.h"

void TrimTrailingZeros(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
}

int CountDecimals(const std::string& text) {
  std::string t = text;
  TrimTrailingZeros(t);
  const size_t dot = t.find('.');
  if (dot == std::string::npos || dot == 0) return 0;
  return static_cast<int>(t.size() - dot - 1);
}

void CutDecimals(std::string& text, int n) {
  if (text.find('K') != std::string::npos || text.find('M') != std::string::npos) return;
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return;
  if (n <= 0) {
    text.erase(dot);
    return;
  }
  text += "0000";
  if (dot + 1 + static_cast<size_t>(n) < text.size()) text.erase(dot + 1 + static_cast<size_t>(n));
}

void FormatUnitValue(double value, std::string& text, int mode) {
  const double a = std::fabs(value);
  if (a >= 1e12) {
    text = StrFormat("%.2fT", value / 1e12);
  } else if (a >= 1e9) {
    text = mode == 1 ? StrFormat("%.2fB", value / 1e9) : StrFormat("%.0fB", value / 1e9);
  } else if (a >= 1e6) {
    text = StrFormat("%.2fM", value / 1e6);
  } else if (a >= 1e4) {
    text = mode == 1 ? StrFormat("%.1fK", value / 1e3) : StrFormat("%.0fK", value / 1e3);
  } else {
    text = mode == 1 ? StrFormat("%.2f", value) : StrFormat("%.0f", value);
  }
}

void FormatLargeNumber(double value, std::string& text, int unitMode, bool twoDecimals,
                       const std::string& hundredMillionText, const std::string& trillionText) {
  const double a = std::fabs(value);
  if (a < 1e10) {
    FormatUnitValue(value, text, twoDecimals ? 1 : 0);
    return;
  }
  const bool trillions = a >= 1e12;
  const double v = trillions ? value / 1e12 : value / 1e10;
  text = twoDecimals ? StrFormat("%.2f", v) : StrFormat("%.0f", v);
  if (unitMode == 1) text += trillions ? trillionText : hundredMillionText;
  if (unitMode == 2) text += trillions ? "MM" : "HM";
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
