#pragma once
// Text for signal handlers: a fixed buffer with append-only formatting that never allocates, the local calendar
// time worked out from the epoch and an offset taken in advance (localtime_r is not async-signal-safe), and a
// write that finishes what it starts.

#include <cstddef>

class SignalSafeText {
 public:
  static constexpr size_t kCapacity = 1024;

  // Appends up to the capacity; what does not fit is cut.
  void Add(const char* s);
  void AddChar(char c);
  // The value in the base (10 or 16), at least minDigits digits, upper-case hexadecimal when asked.
  void AddUnsigned(unsigned long long value, unsigned base, int minDigits, bool upper = false);
  const char* Data() const { return text_; }
  size_t Size() const { return length_; }
  void Clear() { length_ = 0; }

 private:
  char text_[kCapacity];
  size_t length_ = 0;
};

struct CivilTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The calendar time of seconds since the epoch (already moved by the local offset), proleptic Gregorian.
CivilTime CivilTimeOf(long long seconds);
// Now, in local time by the offset from UTC given in seconds.
CivilTime LocalCivilTimeNow(long utcOffsetSeconds);
// The local offset from UTC now, in seconds (for the handler to use later; not async-signal-safe itself).
long CurrentUtcOffset();
// Writes all of it, going on after interruptions; stops at an error.
void WriteAll(int fd, const char* data, size_t length);
inline void WriteAll(int fd, const SignalSafeText& text) { WriteAll(fd, text.Data(), text.Size()); }
