/*
 * Signs and seals texts for broker web pages with two keys held once for the whole process. The
 * message key makes the HMAC signatures, the data key seals and opens blocks, and SetKeys accepts
 * them only as a pair. LoadKeys or SetKeys has to succeed before the Encrypt and Decrypt methods
 * can give a result. Those methods hold the same mutex while they use a key, so a key cannot be
 * replaced or wiped halfway through a signature or a seal.
 */
#include "ext/trade/TradeUtility.h"

#include <ctime>
#include <mutex>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/LogCipher.h"
#include "platform/core/Profile.h"

namespace {

// The trade library's log.
constexpr const char* kTradeUtilityLog = "TS";

// The lock guards both keys; take it before touching either of the other fields.
struct WebKeys {
  std::mutex lock;
  std::string messageKey;
  CLogCipher data;
};

// The holder is built on first use, which the language makes thread-safe, and the reference stays
// good until the program exits. It comes back unlocked, so the caller does the locking.
WebKeys& Keys() {
  static WebKeys keys;
  return keys;
}

std::string HexOf(const unsigned char* bytes, size_t count) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // The high half of the byte goes first: 0x3F becomes "3f". The digits are lower case, which
    // matters to whoever compares the signature as text.
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0x0F];
  }
  return hex;
}

std::string UtcNowText() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r fills the caller's own struct, where gmtime would share one buffer between threads.
  gmtime_r(&now, &utc);
  // The 14 digits and the closing zero take 15 of the 16 bytes.
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &utc);
  return text;
}

std::string ReadKey(const std::string& iniPath, const char* name) {
  std::string raw;
  const std::string text = GetPrivateProfileStringA(CTradeUtility::kKeySection, name, std::string(), iniPath);
  // A missing entry and one that is not Base64 both come back empty, and SetKeys then refuses them
  // by their size.
  if (text.empty() || !CKvcUtil::Base64Dec(text, raw)) return std::string();
  return raw;
}

}  // namespace

BOOL CTradeUtility::LoadKeys(const std::string& iniPath) {
  std::string message = ReadKey(iniPath, kMessageKeyName);
  std::string data = ReadKey(iniPath, kDataKeyName);
  const BOOL ok = SetKeys(message, data);
  // SetKeys has taken its own copies by now, so the local ones are wiped whether or not it
  // succeeded.
  OPENSSL_cleanse(message.data(), message.size());
  OPENSSL_cleanse(data.data(), data.size());
  if (!ok)
    KVLogLine(kTradeUtilityLog, KVLOG_NOTICE,
              "CTradeUtility: no web keys in [%s] of the settings: signed-in broker pages are not offered",
              kKeySection);
  return ok;
}

BOOL CTradeUtility::SetKeys(const std::string& messageKey, const std::string& dataKey) {
  // The old keys go first, so a refused pair leaves none in force. This has to happen before the
  // lock below is taken: ClearKeys locks the same mutex, which is not recursive, and would
  // otherwise block forever.
  ClearKeys();
  if (messageKey.size() != kKeySize || dataKey.size() != kKeySize) return FALSE;
  WebKeys& keys = Keys();
  std::lock_guard<std::mutex> guard(keys.lock);
  // The message key is stored only after the cipher has accepted its key; on a failure here it
  // stays empty and HasKeys answers FALSE.
  if (!keys.data.SetKey(dataKey)) return FALSE;
  keys.messageKey = messageKey;
  return TRUE;
}

void CTradeUtility::ClearKeys() {
  WebKeys& keys = Keys();
  std::lock_guard<std::mutex> guard(keys.lock);
  // The bytes are overwritten before clear(), which only resets the length and leaves the old
  // contents in memory.
  OPENSSL_cleanse(keys.messageKey.data(), keys.messageKey.size());
  keys.messageKey.clear();
  keys.data.SetKey(std::string_view());
}

BOOL CTradeUtility::HasKeys() {
  WebKeys& keys = Keys();
  std::lock_guard<std::mutex> guard(keys.lock);
  return !keys.messageKey.empty() && keys.data.HasKey() ? TRUE : FALSE;
}

namespace {

// The hexadecimal HMAC-SHA-256 of the text under the key; empty when it cannot be made.
std::string SignedHex(const std::string& key, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestSize = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
           text.size(), digest, &digestSize) == nullptr)
    return std::string();
  // SHA-256 gives 32 bytes, so a signature is 64 characters long.
  return HexOf(digest, digestSize);
}

}  // namespace

BOOL CTradeUtility::EncryptMessage(const std::string& loginName, std::string& timeText, std::string& credential,
                                   const std::string& extra) {
  if (loginName.empty()) return FALSE;
  WebKeys& keys = Keys();
  std::lock_guard<std::mutex> guard(keys.lock);
  if (keys.messageKey.empty()) return FALSE;
  const std::string time = UtcNowText();
  // The line breaks keep the name, the time and the extra text from running together in the signed
  // text. The receiver has to build exactly the same bytes.
  const std::string signature = SignedHex(keys.messageKey, loginName + "\n" + time + "\n" + extra);
  if (signature.empty()) return FALSE;
  // Both outputs are written only once the signature exists, so a FALSE leaves the caller's
  // strings as they were.
  timeText = time;
  credential = signature;
  return TRUE;
}

BOOL CTradeUtility::EncryptWebMessage(const std::string& loginName, const std::string& webLoginB,
                                      const std::string& webLoginC, std::string& first, std::string& second,
                                      std::string& third) {
  // The outputs are emptied before the inputs are read, so none of them may be the same string as
  // an input.
  first.clear();
  second.clear();
  third.clear();
  if (loginName.empty()) {
    KVLogLine(kTradeUtilityLog, KVLOG_FAILURE, "CTradeUtility::EncryptWebMessage() no login name");
    return FALSE;
  }
  WebKeys& keys = Keys();
  std::lock_guard<std::mutex> guard(keys.lock);
  if (keys.messageKey.empty()) {
    KVLogLine(kTradeUtilityLog, KVLOG_FAILURE, "CTradeUtility::EncryptWebMessage() no message key");
    return FALSE;
  }
  // One moment for both values, so the page checks them against the same time.
  const std::string time = UtcNowText();
  const std::string withB = SignedHex(keys.messageKey, loginName + "\n" + time + "\n" + webLoginB);
  const std::string withC = SignedHex(keys.messageKey, loginName + "\n" + time + "\n" + webLoginC);
  if (withB.empty() || withC.empty()) {
    KVLogLine(kTradeUtilityLog, KVLOG_FAILURE, "CTradeUtility::EncryptWebMessage() no signature");
    return FALSE;
  }
  first = time;
  second = withB;
  third = withC;
  return TRUE;
}

BOOL CTradeUtility::EncryptData(const std::string& text, std::string& headers, std::string& out, int& length) {
  WebKeys& keys = Keys();
  std::lock_guard<std::mutex> guard(keys.lock);
  if (!keys.data.HasKey()) return FALSE;
  const std::string sealed = keys.data.Seal(text, std::string());
  if (sealed.empty()) return FALSE;
  out = CKvcUtil::Base64Enc(sealed);
  length = static_cast<int>(out.size());
  // The line is appended, so headers already there must end with their own line break, and a
  // second call with the same string adds it twice.
  headers += kSealedHeader;
  return TRUE;
}

BOOL CTradeUtility::DecryptData(const std::string& block, std::string& text) {
  std::string sealed;
  // Decoding needs no key, so it is done before the lock is taken.
  if (!CKvcUtil::Base64Dec(block, sealed)) return FALSE;
  WebKeys& keys = Keys();
  std::lock_guard<std::mutex> guard(keys.lock);
  return keys.data.HasKey() && keys.data.Open(sealed, std::string(), text) ? TRUE : FALSE;
}
