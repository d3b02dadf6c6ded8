// A server's Last-Modified value: any text gives either the current time or an instant from 1900 to 9999,
// never reading past its end, and an instant it gives is the one that instant's own HTTP date gives back.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "util/HttpText.h"

namespace {

constexpr std::time_t kFirst = -2208988800;   // 1900-01-01 00:00:00 UTC
constexpr std::time_t kLast = 253402300799;   // 9999-12-31 23:59:59 UTC
constexpr std::time_t kNowA = 1000000000;
constexpr std::time_t kNowB = 1000000001;

std::string HttpDate(std::time_t t) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[64];
  std::snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[tm.tm_wday], tm.tm_mday,
                kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);  // an exact-size copy: overreads show
  const std::time_t a = ParseLastModified(input, kNowA);
  const std::time_t b = ParseLastModified(input, kNowB);
  const bool parsed = a == b;
  if (!parsed && (a != kNowA || b != kNowB)) std::abort();
  if (parsed) {
    if (a < kFirst || a > kLast) std::abort();
    if (ParseLastModified(HttpDate(a), kNowA) != a) std::abort();
  }
  return 0;
}
