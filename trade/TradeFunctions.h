#pragma once
// Small trade functions several areas share: the trade kind of a quote symbol, the category and trade group of
// a deal kind, the service mask a trade group needs, and what a window does with a trade notification.

#include <string>

#include "platform/core/WinTypes.h"

struct HVP_NOTIFY;

// The deal kind of order entry for a quote symbol type and sub-type; 99 when the symbol cannot be traded.
int GetTradeSymbolType(int symbolType, int subType);
// The category under which the trade-service configuration keeps a deal kind's notification settings: 1 for
// 0 and 5, 2 for 1, 2, 3 and 6, 3 for 4; -1 otherwise.
int GetDealCategory(int dealKind);
// The trade group of a deal kind: 0 for 0; 1 for 1, 2, 3 and 6; 9 for 4; 11 for 5; 13 (none) otherwise.
int GetDealGroupIndex(int dealKind);
// The service-mask bits a trade group needs; 0 (always available) for groups that need none.
int GetTradeGroupMask(int groupIndex);

// The values of the active trade service's notification settings (the trade-service configuration).
class INotifySettings {
 public:
  // The value kept for a market kind and the number in the first two characters of a code.
  virtual int GetActReportInfoFlags(int marketKind, int codeNumber) const = 0;

 protected:
  ~INotifySettings() = default;
};

// The value the settings keep for a market kind and a code's first two characters; 0 without settings.
int IsNotifyWanted(const INotifySettings* settings, int marketKind, const std::string& code);

// What a window showing one account of one trade service does with a trade notification: 0 nothing, 1 act
// (refresh), 2 an order report of its account, 3 a match report of its account.
int TradeNotifyFilter(int type, const HVP_NOTIFY* payload, int mask, const std::string& tsid,
                      const std::string& account, int accountKind, const INotifySettings* settings = nullptr);

// The pass phrase of the program's enciphered settings files (the certificate settings): a setting of the
// installation, in the settings file's [TradeText] "PassPhrase" (GUID form), never a value of the program, and the
// same for writing and reading so that files written earlier stay readable. Read at start-up; FALSE (and no phrase
// kept, so nothing is enciphered) when it is missing or not in GUID form.
inline constexpr const char* kTextPassPhraseSection = "TradeText";
inline constexpr const char* kTextPassPhraseKey = "PassPhrase";
BOOL LoadTextPassPhrase(const std::string& iniPath);
// Enciphers a text into one line; FALSE for an empty text, without a pass phrase or when the cipher fails.
BOOL EncryptText(const std::string& plain, std::string& cipher);
// FALSE for an empty text, without a pass phrase, or for a text that was not enciphered with this phrase
// (damaged, foreign); the out text is then left as it was.
BOOL DecryptText(const std::string& cipher, std::string& plain);
