#include "platform/core/SignalSafeText.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>

void SignalSafeText::Add(const char* s) {
  while (*s != '\0' && length_ < kCapacity) text_[length_++] = *s++;
}

void SignalSafeText::AddChar(char c) {
  if (length_ < kCapacity) text_[length_++] = c;
}

void SignalSafeText::AddUnsigned(unsigned long long value, unsigned base, int minDigits, bool upper) {
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char digits[32];
  int n = 0;
  do {
    digits[n++] = set[value % base];
    value /= base;
  } while (value != 0 && n < 32);
  while (n < minDigits && n < 32) digits[n++] = '0';
  while (n > 0) AddChar(digits[--n]);
}

CivilTime CivilTimeOf(long long seconds) {
  long long days = seconds / 86400;
  long long secs = seconds % 86400;
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  // Civil date from a day count.
  const long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  CivilTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  return t;
}

CivilTime LocalCivilTimeNow(long utcOffsetSeconds) {
  return CivilTimeOf(static_cast<long long>(time(nullptr)) + utcOffsetSeconds);
}

long CurrentUtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm.tm_gmtoff;
}

void WriteAll(int fd, const char* data, size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    length -= static_cast<size_t>(n);
  }
}
