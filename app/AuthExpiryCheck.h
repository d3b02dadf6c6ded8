#pragma once
// The authorisation expiry of the login: the login service names the time ("YYYYMMDD-hhmmss") after which the
// user's session ends; the server clock's updates ask whether that time has passed. It passes once per expiry
// text, so a clock that keeps running past it logs the user out once.

#include <cstdint>
#include <string>

class CAuthExpiryCheck {
 public:
  // Whether the server time (seconds, local calendar) is later than the expiry and this expiry has not been
  // reported yet; an empty or malformed expiry never passes.
  bool Passed(const std::string& expiry, std::int64_t serverTime);

 private:
  std::string reported_;
};
