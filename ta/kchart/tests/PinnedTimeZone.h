#pragma once
// Pins the process's time zone for a test's lifetime (local midnights are taken in it), then restores it.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class PinnedTimeZone {
 public:
  explicit PinnedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) m_saved = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~PinnedTimeZone() {
    if (m_saved) {
      setenv("TZ", m_saved->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  PinnedTimeZone(const PinnedTimeZone&) = delete;
  PinnedTimeZone& operator=(const PinnedTimeZone&) = delete;

 private:
  std::optional<std::string> m_saved;
};
