#pragma once
// The account review after a trade login: the broker's check address (view setting 7101) says whether the user
// must review the account's information ("Y"); when it does, the review page (7102) opens in a browser window
// of the program with the user's identifiers and a time-stamped check value the broker's page verifies. The
// check is fetched on the thread pool and its answer handled on the user-interface thread, so a slow broker
// never freezes the frame.

#include <cstdint>
#include <string>

#include "platform/core/WinTypes.h"

class CTradeSvcAccount;

class CTiroUtility {
 public:
  // The longest the check may take: an answer that comes later opens nothing.
  static constexpr DWORD kCheckTimeoutMs = 120000;

  // What the review needs besides the trade service's configuration: the first word of the local address text
  // and the check value's suffix the broker's page shares ([Web] ReviewKeySuffix).
  struct Inputs {
    std::string localIp;
    std::string keySuffix;
  };

  // Starts the check for the active trade service. TRUE when the check went out (its answer comes later); FALSE,
  // logged, without the web session, the service's configuration or its account, or when the thread pool takes
  // no work.
  static BOOL OpenTiroReview(const Inputs& inputs);

  // ---- the rules, apart from the fetch ----
  // The answer asks for the review: its first character after blanks is an upper-case Y.
  static bool AnswerAsksReview(const std::string& answer);
  // Whether an answer that came after the time taken opens the page: it asks for the review and came within
  // kCheckTimeoutMs.
  static bool AnswerOpensReview(const std::string& answer, std::int64_t elapsedMs);
  // The moment (milliseconds since 1970, UTC) in UTC+8, "YYYYMMDDhhmmssmmm".
  static std::string ReviewTime(std::int64_t utcMillis);
  // 32 lower-case hexadecimal characters: MD5 of CUST_ID, SYS_TYPE, FUNC, LOCAL_IP, TIME and the suffix.
  static std::string SysKey(const std::string& custId, const std::string& localIp, const std::string& time,
                            const std::string& suffix);
  // The branch of the user's account: the trade id of the first stock account of the user, up to its first "-",
  // from the first identity that gives one; empty when none does.
  static std::string BranchOf(const CTradeSvcAccount& service, const std::string& custId);
  static std::string CheckQuery(const std::string& custId, const std::string& branch);
  static std::string ReviewQuery(const std::string& custId, const std::string& branch, const std::string& localIp,
                                 const std::string& time, const std::string& sysKey);
  // The address up to its query: what the log keeps (the query names the user).
  static std::string WithoutQuery(const std::string& address);
};
