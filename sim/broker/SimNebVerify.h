#pragma once
// The broker's order-report verification page: a terminal asks whether an account may be shown in its fills
// views (the account, the broker id and the user's login name and verification text). The page answers the
// service's code (0: answered) and, when answered, the result: 6 for an account of one of the broker's login
// users, 7 for any other. Switches make it answer another result or code, as a broker's service does when it
// refuses.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

class CSimLoginDesk;

class CSimNebVerify {
 public:
  static constexpr const char* kPage = "NEBVerify.aspx";
  static constexpr int kResultAccepted = 6;
  static constexpr int kResultUnknownAccount = 7;

  explicit CSimNebVerify(const CSimLoginDesk& logins) : logins_(logins) {}

  // The answer (a /Result document's inner XML) for the form: Account, BID, Login, Text.
  std::string Answer(const std::vector<std::pair<std::string, std::string>>& form);
  // From now on every verification answers this result (0: the natural one) or, with a code other than 0, that
  // code without a result.
  void SetAnswer(int result, int code);
  // Verifications answered since the start.
  int Count() const;

 private:
  const CSimLoginDesk& logins_;
  mutable std::mutex mutex_;
  int result_ = 0;
  int code_ = 0;
  int count_ = 0;
};
