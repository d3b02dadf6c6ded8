#include "frame/FrameStatusRules.h"

#include <cstdlib>
#include <ctime>

#include "platform/core/StrFormat.h"

namespace {

// Day-of-week names as the clock's tip writes them (Sunday first, as struct tm counts).
const char* const kWeekdayNames[] = {"日", "一", "二", "三", "四", "五", "六"};

std::tm LocalTime(long long serverTime) {
  const std::time_t when = serverTime == 0 ? std::time(nullptr) : static_cast<std::time_t>(serverTime);
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

// Cuts UTF-8 text after maxChars characters (a character is a lead byte and its continuation bytes).
std::string CutChars(const std::string& text, size_t maxChars) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars == maxChars) return text.substr(0, i);
    ++chars;
  }
  return text;
}

}  // namespace

IndicatorStates IndicatorsForLoginState(int state) {
  IndicatorStates states;
  switch (state) {
    case 0: states.login = 2; break;
    case 1: states.login = 3; break;
    case 2: states.login = 1; break;
    case 3: states.data = 4; break;
    case 4: states.data = 6; break;
    case 5: states.data = 5; break;
    default: states.data = 0; break;
  }
  return states;
}

BOOL ParseLoginStateText(const std::string& text, int* state, std::string* server) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const long value = std::strtol(begin, &end, 10);
  if (end == begin) return FALSE;
  if (state != nullptr) *state = static_cast<int>(value);
  if (server != nullptr) {
    std::string rest(end);
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    *server = rest;
  }
  return TRUE;
}

std::string ClockPaneText(long long serverTime) {
  const std::tm local = LocalTime(serverTime);
  return StrFormat(" %02d:%02d:%02d ", local.tm_hour, local.tm_min, local.tm_sec);
}

std::string ClockTipText(const std::string& pattern, long long serverTime, size_t maxChars) {
  const std::tm local = LocalTime(serverTime);
  const std::string text =
      FormatResource(pattern, {StrFormat("%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                                         local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec),
                               kWeekdayNames[local.tm_wday % 7], std::to_string(local.tm_mon + 1),
                               std::to_string(local.tm_mday), std::to_string(local.tm_hour),
                               std::to_string(local.tm_min)});
  return CutChars(text, maxChars);
}

std::vector<std::string> SplitReloginSymbols(const std::string& ids) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= ids.size()) {
    const size_t comma = ids.find(',', start);
    const std::string part = ids.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) parts.push_back(part);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}
