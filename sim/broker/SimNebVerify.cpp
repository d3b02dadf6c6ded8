/*
 * Answers account verifications from the login desk's accounts unless SetAnswer has set a fixed
 * result or code, and counts every request.
 */
#include "sim/broker/SimNebVerify.h"

#include "platform/core/StrFormat.h"
#include "sim/broker/SimLoginDesk.h"

namespace {

std::string FieldOf(const std::vector<std::pair<std::string, std::string>>& form, const char* name) {
  for (const auto& [key, value] : form)
    if (key == name) return value;
  return std::string();
}

}  // namespace

std::string CSimNebVerify::Answer(const std::vector<std::pair<std::string, std::string>>& form) {
  int result = 0;
  int code = 0;
  {
    // Copies the switches under the lock, so the account lookup below runs without it.
    std::lock_guard<std::mutex> lock(mutex_);
    ++count_;
    result = result_;
    code = code_;
  }
  // A code other than 0 wins over any result set with it.
  if (code != 0) return StrFormat("<Verify Code='%d' />", code);
  if (result == 0) {
    const std::string account = FieldOf(form, "Account");
    result = !account.empty() && logins_.HasAccount(account) ? kResultAccepted : kResultUnknownAccount;
  }
  return StrFormat("<Verify Code='0' Result='%d' />", result);
}

void CSimNebVerify::SetAnswer(int result, int code) {
  std::lock_guard<std::mutex> lock(mutex_);
  result_ = result;
  code_ = code;
}

int CSimNebVerify::Count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return count_;
}
