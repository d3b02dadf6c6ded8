/*
 * Obtains a time text and a credential for a login name, trims both, joins them into one
 * form-style line and seals it. The caller's two strings are written only after both steps
 * succeed.
 */
#include "ext/trade/TimePwdBlock.h"

#include <openssl/crypto.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/TradeUtility.h"
#include "platform/core/StrFormat.h"

namespace {

std::string TrimTimePwdBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Overwrites the characters in a way the optimiser keeps, then empties the text.
void WipeTimePwdText(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace

BOOL SealTimePwdBlock(const std::string& loginName, std::string& headers, std::string& block) {
  std::string timeText;
  std::string credential;
  if (!CTradeUtility::EncryptMessage(loginName, timeText, credential, std::string())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "BuildEncryptedTimePwd: no credential (no web keys or no login name)");
    return FALSE;
  }
  std::string plain =
      StrFormat("time=%s&pwd=%s", TrimTimePwdBlanks(timeText).c_str(), TrimTimePwdBlanks(credential).c_str());
  // Sealing works on a copy of the headers, so a failure in EncryptData leaves the caller's
  // headers as they were.
  std::string header = headers;
  std::string sealed;
  int length = 0;
  const BOOL done = CTradeUtility::EncryptData(plain, header, sealed, length);
  // Both wipes come before the test of done, so the failure return passes through them as well.
  WipeTimePwdText(plain);
  WipeTimePwdText(credential);
  if (!done) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "BuildEncryptedTimePwd: the block cannot be sealed");
    return FALSE;
  }
  headers = header;
  block = sealed;
  return TRUE;
}
