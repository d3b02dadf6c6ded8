#include "util/HttpText.h"

#include <array>
#include <cctype>
#include <chrono>

#include "util/DownloadConstants.h"

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                      "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr int kMinYear = 1900;
constexpr int kMaxYear = 9999;  // the record's 14-digit time text holds four year digits
constexpr int kYearWithoutTime = 2000;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

// The part of text from pos on, at most count characters; empty past the end.
std::string_view Part(std::string_view text, size_t pos, size_t count) {
  return pos < text.size() ? text.substr(pos, count) : std::string_view();
}

// The number text starts with, as atoi reads it (leading blanks, a sign, digits); -1 when there are more digits
// than any field can hold, so an overlong number is refused rather than wrapped.
int LeadingInt(std::string_view text) {
  text = SkipBlanks(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int value = 0;
  size_t digits = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    if (++digits > 6) return -1;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

int MonthOf(std::string_view name) {
  if (name.size() != 3) return 1;
  for (size_t i = 0; i < kMonths.size(); ++i) {
    bool same = true;
    for (size_t k = 0; k < 3; ++k) {
      if (std::tolower(static_cast<unsigned char>(name[k])) != kMonths[i][k]) same = false;
    }
    if (same) return static_cast<int>(i) + 1;
  }
  return 1;
}

}  // namespace

std::time_t ParseLastModified(std::string_view value, std::time_t now) {
  const size_t comma = value.find(',');
  if (comma == std::string_view::npos) return now;
  const std::string_view rest = SkipBlanks(value.substr(comma + 1));
  const int day = LeadingInt(Part(rest, 0, 2));
  const int month = MonthOf(Part(rest, 3, 3));
  const std::string_view tail = SkipBlanks(Part(rest, 6, std::string_view::npos));
  int year = kYearWithoutTime, hour = 0, minute = 0, second = 0;
  const size_t blank = tail.find_first_of(" \t");
  if (blank != std::string_view::npos) {
    year = LeadingInt(tail.substr(0, blank));
    const std::string_view clock = tail.substr(blank + 1);
    hour = LeadingInt(Part(clock, 0, 2));
    minute = LeadingInt(Part(clock, 3, 2));
    second = LeadingInt(Part(clock, 6, 2));
  }
  if (year < kMinYear || year > kMaxYear || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || day < 1) {
    return now;
  }
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok()) return now;
  const sys_seconds instant = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
  return static_cast<std::time_t>(instant.time_since_epoch().count());
}

void SplitResponseHeaders(std::string_view block, std::vector<std::string>& pairs) {
  bool first = true;
  while (!block.empty()) {
    const size_t end = block.find('\n');
    std::string_view line = block.substr(0, end);
    block = end == std::string_view::npos ? std::string_view() : block.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    const bool statusLine = first && line.starts_with("HTTP/");
    first = false;
    if (statusLine) continue;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= line.size() || line[colon + 1] != ' ') continue;
    pairs.emplace_back(line.substr(0, colon));
    pairs.emplace_back(line.substr(colon + 2));
  }
}

std::string HeaderValue(const std::vector<std::string>& pairs, std::string_view name) {
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const std::string& candidate = pairs[i];
    if (candidate.size() != name.size()) continue;
    bool same = true;
    for (size_t k = 0; k < name.size() && same; ++k) {
      same = std::tolower(static_cast<unsigned char>(candidate[k])) == std::tolower(static_cast<unsigned char>(name[k]));
    }
    if (same) return pairs[i + 1];
  }
  return std::string();
}

bool ParseContentLength(std::string_view value, std::uint32_t* length) {
  value = SkipBlanks(value);
  while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
  if (value.empty() || value.size() > 10) return false;
  std::uint64_t n = 0;
  for (char c : value) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (n > UINT32_MAX) return false;
  *length = static_cast<std::uint32_t>(n);
  return true;
}

std::string UrlForLog(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = url.find("://");
  const size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const size_t hostEnd = url.find('/', hostStart);
  const size_t at = url.substr(0, hostEnd).rfind('@');
  std::string out;
  if (at != std::string_view::npos && at >= hostStart) {
    out.append(url.substr(0, hostStart));
    out.append(url.substr(at + 1));
  } else {
    out.append(url);
  }
  if (out.size() > kLogUrlLimit) out.resize(kLogUrlLimit);
  return out;
}
