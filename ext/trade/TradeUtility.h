#pragma once
// The trade library's ciphers for broker web pages that open already signed in: a credential that proves the
// logged-in user at a moment, and the sealed block that carries it. Both keys come from the settings
// ([TradeWeb] MessageKey and DataKey of kv.ini, Base64 of 32 bytes each); the program has none built in, and
// without them nothing is made.

#include <string>

#include "platform/core/WinTypes.h"

class COrder;

class CTradeUtility {
 public:
  static constexpr const char* kKeySection = "TradeWeb";
  static constexpr const char* kMessageKeyName = "MessageKey";
  static constexpr const char* kDataKeyName = "DataKey";
  static constexpr size_t kKeySize = 32;
  // The header line a sealed block adds to the request headers.
  static constexpr const char* kSealedHeader = "X-YV-SEALED: AES-256-GCM\r\n";

  // Reads both keys from the settings file; FALSE (no keys kept, a line logged) when either is missing or not
  // 32 bytes.
  static BOOL LoadKeys(const std::string& iniPath);
  // Takes both keys as raw bytes; FALSE (no keys kept) when either is not 32 bytes.
  static BOOL SetKeys(const std::string& messageKey, const std::string& dataKey);
  static void ClearKeys();
  static BOOL HasKeys();

  // The time of the request (UTC, "YYYYMMDDHHMMSS") and the credential: the hexadecimal HMAC-SHA-256 under the
  // message key of the login name, the time and the extra text, each on its own line. FALSE without keys or
  // without a login name.
  static BOOL EncryptMessage(const std::string& loginName, std::string& timeText, std::string& credential,
                             const std::string& extra);
  // The three values a broker's web report page signs the user in by: first the moment (UTC
  // "YYYYMMDDHHMMSS"), second and third the hexadecimal HMAC-SHA-256 under the message key of the login name,
  // the moment and the web-login value b (second) or c (third), each on its own line. FALSE (outputs emptied)
  // without keys or without a login name.
  static BOOL EncryptWebMessage(const std::string& loginName, const std::string& webLoginB,
                                const std::string& webLoginC, std::string& first, std::string& second,
                                std::string& third);
  // Seals the text under the data key (AES-256-GCM: nonce, cipher text and tag, as Base64 text in out, length
  // its byte count) and adds the header line that says so to headers. FALSE (nothing changed) without keys.
  static BOOL EncryptData(const std::string& text, std::string& headers, std::string& out, int& length);
  // Opens a sealed block; FALSE when it is not one sealed under the data key.
  static BOOL DecryptData(const std::string& block, std::string& text);

  // The price rule an order is put into an order form with (CTradeDlg::SetOrder's option): an order without a
  // price keeps the price the form holds (1); one with its own price takes it (0), whatever the trade servers'
  // connection state (connState) is. FALSE (option 0) without an order.
  static BOOL GetPriceRuleOpt(const COrder* order, int connState, int* option);
};
