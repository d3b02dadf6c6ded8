/*
 * Compares the server time with the parsed expiry and remembers the reported text, so a different
 * text can pass again.
 */
#include "app/AuthExpiryCheck.h"

#include <ctime>

#include "ext/base/KvcUtil.h"

bool CAuthExpiryCheck::Passed(const std::string& expiry, std::int64_t serverTime) {
  std::time_t end = 0;
  if (expiry.empty() || expiry == reported_ || !CKvcUtil::StrDateToTime(expiry, &end)) return false;
  if (serverTime <= static_cast<std::int64_t>(end)) return false;
  reported_ = expiry;
  return true;
}
