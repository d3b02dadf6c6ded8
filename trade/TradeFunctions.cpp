/*
 * Maps deal kinds to categories and trade groups, and groups to service masks, through fixed
 * switches, decides what a window does with a trade notification, and enciphers texts with a pass
 * phrase. The mappings and the filter keep no state. The cipher functions share one phrase per
 * process: LoadTextPassPhrase must have stored it before EncryptText or DecryptText can succeed,
 * and both go through RunTextCipher, which works on its own copy.
 */
#include "trade/TradeFunctions.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "ext/base/BaseConstants.h"
#include "ext/base/EncryptEngine.h"
#include "ext/base/KVLog.h"
#include "platform/core/Profile.h"

#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/TextCompare.h"

namespace {

// The trade groups of deal kinds, and the service mask each group needs.
constexpr int kNoTradeGroup = 13;
constexpr int kStockGroupMask = 1;
// Three bits (8 + 4 + 2), so a test with & passes when one of them is set; the other group masks
// are single bits.
constexpr int kFuturesGroupMask = 14;
constexpr int kOverseasGroupMask = 16;
constexpr int kEmergingGroupMask = 32;
constexpr int kGroup12Mask = 64;
// The status of a type-0 notification that always asks for a refresh.
constexpr int kStatusRefresh = 300;
// Where a type-1 notification's code and a type-6 notification's sub-state lie.
constexpr std::size_t kCodeOffset = 72;


}  // namespace

int GetTradeSymbolType(int symbolType, int subType) { return CTradeCenter::DealTypeOf(symbolType, subType); }

int GetDealCategory(int dealKind) {
  switch (dealKind) {
    case 0:
    case 5: return 1;
    case 1:
    case 2:
    case 3:
    case 6: return 2;
    case 4: return 3;
    default: return -1;
  }
}

// Kind 5 shares its category with kind 0 but has its own group, so its mask differs too: 5 ->
// group 11 -> mask 32, while 0 -> group 0 -> mask 1.
int GetDealGroupIndex(int dealKind) {
  switch (dealKind) {
    case 0: return 0;
    case 1:
    case 2:
    case 3:
    case 6: return 1;
    case 4: return 9;
    case 5: return 11;
    default: return kNoTradeGroup;
  }
}

// The "no group" value 13 also ends in the default and gives 0, the same as a group that needs no
// service, so a caller has to test for 13 before reading the mask.
int GetTradeGroupMask(int groupIndex) {
  switch (groupIndex) {
    case 0:
    case 4:
    case 5:
    case 6: return kStockGroupMask;
    case 1:
    case 2:
    case 7: return kFuturesGroupMask;
    case 9:
    case 10: return kOverseasGroupMask;
    case 11: return kEmergingGroupMask;
    case 12: return kGroup12Mask;
    default: return 0;
  }
}

int IsNotifyWanted(const INotifySettings* settings, int marketKind, const std::string& code) {
  if (settings == nullptr) return 0;
  // atoi gives 0 for an empty or non-numeric prefix, so such codes are looked up under number 0;
  // "07A" is looked up under 7.
  return settings->GetActReportInfoFlags(marketKind, std::atoi(code.substr(0, 2).c_str()));
}

int TradeNotifyFilter(int type, const HVP_NOTIFY* payload, int mask, const std::string& tsid,
                      const std::string& account, int accountKind, const INotifySettings* settings) {
  // Tested before the account, so a notification without a payload asks for a refresh even in a
  // window that shows no account.
  if (payload == nullptr) return 1;
  if (account.empty() || accountKind == -1 || RecordFieldText(payload->tsid, sizeof(payload->tsid)) != tsid) return 0;
  const std::string payloadAccount = RecordFieldText(payload->account, sizeof(payload->account));
  // The account text alone is not enough: the market must match as well.
  const bool mine = payloadAccount == account && payload->market == accountKind;
  switch (type) {
    case HVP_NOTIFY_STATUS:
      // A state change counts only with its flag set; among the other status codes only 300
      // refreshes.
      if (payload->status.code == HVP_STATUS_STATE) return payload->status.flag != 0 ? 1 : 0;
      return payload->status.code == kStatusRefresh ? 1 : 0;
    case HVP_NOTIFY_ACCOUNT: {
      // A notification that names no account concerns the whole service, so it refreshes without
      // looking at the mask or the settings.
      if (payloadAccount.empty()) return 1;
      const char* code = reinterpret_cast<const char*>(payload) + kCodeOffset;
      // The code may fill its field without a terminating zero, so at most two characters are
      // read.
      const std::string codeText(code, strnlen(code, 2));
      // One shared bit is enough: mask 4 with a kept value of 6 gives 4 and refreshes, mask 1
      // gives 0 and does not. Without settings the value is 0, so nothing passes.
      return mine && (mask & IsNotifyWanted(settings, payload->market, codeText)) != 0 ? 1 : 0;
    }
    case HVP_NOTIFY_ACCOUNT_MARKET:
    case HVP_NOTIFY_ACCOUNT_MARKET2: return mine ? 1 : 0;
    case HVP_NOTIFY_ORDER: return mine ? 2 : 0;
    case HVP_NOTIFY_MATCH: return mine ? 3 : 0;
    default: return 0;
  }
}

namespace {

// The value is read and written only while lock is held.
struct TextPassPhrase {
  std::mutex lock;
  std::string value;
};

TextPassPhrase& PassPhrase() {
  static TextPassPhrase phrase;
  return phrase;
}

void WipeText(std::string& text) {
  // A plain memset before clear() could be optimised away. The wipe must come first, since clear()
  // sets the size to 0.
  explicit_bzero(text.data(), text.size());
  text.clear();
}

// Copies the phrase out under the lock; empty when none is set.
std::string CurrentPassPhrase() {
  TextPassPhrase& phrase = PassPhrase();
  std::lock_guard<std::mutex> guard(phrase.lock);
  return phrase.value;
}

// One engine per call: Init, the seed from the phrase, then the operation; TRUE when each step reports 0 or more.
template <typename Operation>
BOOL RunTextCipher(const std::string& input, std::string& output, Operation operation) {
  if (input.empty()) return FALSE;
  std::string phrase = CurrentPassPhrase();
  if (phrase.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "EncryptText/DecryptText: the installation has no pass phrase ([%s] %s)",
              kTextPassPhraseSection, kTextPassPhraseKey);
    return FALSE;
  }
  CEncryptEngine engine;
  BOOL ok = engine.Init() >= 0 && engine.GenSeed(phrase) >= 0;
  // Wiped before ok is tested, so the copy is gone on the failure path as well.
  WipeText(phrase);
  if (!ok) return FALSE;
  std::string result;
  if (operation(engine, input, result) < 0) return FALSE;
  // The caller's text changes only here, after every step has succeeded. The swap leaves the
  // caller's former text in result, and that is what the next line wipes.
  output.swap(result);
  WipeText(result);
  return TRUE;
}

}  // namespace

BOOL LoadTextPassPhrase(const std::string& iniPath) {
  std::string text = GetPrivateProfileStringA(kTextPassPhraseSection, kTextPassPhraseKey, std::string(), iniPath);
  BOOL ok = CEncryptEngine::IsPassPhraseForm(text);
  TextPassPhrase& phrase = PassPhrase();
  {
    std::lock_guard<std::mutex> guard(phrase.lock);
    // The old phrase goes even when the new one is refused, so a failed reload turns the cipher
    // off instead of keeping the earlier phrase.
    WipeText(phrase.value);
    if (ok) phrase.value = text;
  }
  WipeText(text);
  if (!ok)
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE,
              "LoadTextPassPhrase: no pass phrase in [%s] %s of the settings (or not in GUID form): the certificate "
              "settings are not kept",
              kTextPassPhraseSection, kTextPassPhraseKey);
  return ok;
}

BOOL EncryptText(const std::string& plain, std::string& cipher) {
  return RunTextCipher(plain, cipher, [](const CEncryptEngine& engine, const std::string& in, std::string& out) {
    return engine.EncryptMessage(in, out);
  });
}

BOOL DecryptText(const std::string& cipher, std::string& plain) {
  return RunTextCipher(cipher, plain, [](const CEncryptEngine& engine, const std::string& in, std::string& out) {
    return engine.DecryptMessage(in, out);
  });
}
