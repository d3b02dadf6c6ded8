/*
 * Fills account macros in web addresses with the fields of a trade account. ReplaceForService ties
 * the steps together: it gets the service object, picks an account by login name, builds the
 * address and wipes its copy of the account. Account copies made on the way are wiped as soon as
 * they have been used.
 */
#include "ext/trade/UrlReplace.h"

#include <openssl/crypto.h>
#include <strings.h>

#include <cstring>

#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "platform/core/WebAddress.h"
#include "platform/core/TextCompare.h"

namespace {


// The search goes on behind the inserted value, so a value containing the macro cannot make the
// loop endless. The macro must not be empty, because an empty one is found at every position.
void ReplaceEvery(std::string& text, const std::string& macro, const std::string& value) {
  for (size_t at = text.find(macro); at != std::string::npos; at = text.find(macro, at + value.size()))
    text.replace(at, macro.size(), value);
}

std::string ReplaceMacros(const AccInfo& account, const std::string& text) {
  if (text.find("[ACC.") == std::string::npos) return text;
  const std::string tradeId = RecordFieldText(account.tradeId, sizeof account.tradeId);
  const size_t dash = tradeId.find('-');
  // The trade id is split at its first dash: "9A95-1234567" gives branch "9A95" and number
  // "1234567". Without a dash the branch is empty and the whole id is the number.
  const std::string branch = dash == std::string::npos ? std::string() : tradeId.substr(0, dash);
  const std::string number = dash == std::string::npos ? tradeId : tradeId.substr(dash + 1);
  std::string out = text;
  // Each value is encoded before it goes in, so a value that itself looks like a macro is never replaced again.
  ReplaceEvery(out, CUrlReplace::kTradeIdMacro, UrlEncode(tradeId));
  ReplaceEvery(out, CUrlReplace::kBranchMacro, UrlEncode(branch));
  ReplaceEvery(out, CUrlReplace::kAccountMacro, UrlEncode(number));
  ReplaceEvery(out, CUrlReplace::kUidMacro, UrlEncode(RecordFieldText(account.uid, sizeof account.uid)));
  ReplaceEvery(out, CUrlReplace::kNameMacro, UrlEncode(RecordFieldText(account.name, sizeof account.name)));
  // A negative kind, as ClearAccount sets it, becomes empty text rather than a number.
  ReplaceEvery(out, CUrlReplace::kKindMacro, account.kind < 0 ? std::string() : std::to_string(account.kind));
  return out;
}

}  // namespace

BOOL CUrlReplace::UrlReplace(const AccInfo& account, const std::string& text, std::string& out) {
  out = ReplaceMacros(account, text);
  return TRUE;
}

BOOL CUrlReplace::UrlReplace(const AccInfo& account, const std::string& text, const std::string& data,
                             std::string& out) {
  // The result is built in a local string, so out may be the same string as text or data.
  std::string address = ReplaceMacros(account, text);
  if (!data.empty() && !address.empty()) {
    std::string query = ReplaceMacros(account, data);
    while (!query.empty() && (query.front() == '?' || query.front() == '&')) query.erase(0, 1);
    // "p" with "&b=2" becomes "p?b=2", and "p?a=1" with it becomes "p?a=1&b=2".
    if (!query.empty()) address += (address.find('?') == std::string::npos ? "?" : "&") + query;
  }
  out = address;
  return TRUE;
}

void CUrlReplace::ClearAccount(AccInfo& account) {
  std::memset(&account, 0, sizeof account);
  // Zero would pass for a real kind, so -1 has to be set after the memset.
  account.kind = -1;
}

// OPENSSL_cleanse is not optimized away, as a memset on a variable about to go out of scope can
// be. It leaves kind at 0, so call ClearAccount before using the record again.
void CUrlReplace::WipeAccount(AccInfo& account) { OPENSSL_cleanse(&account, sizeof account); }

BOOL CUrlReplace::LookUpAccount(ITSObject* object, const std::string& loginName, AccInfo& out) {
  ClearAccount(out);
  if (object == nullptr) return FALSE;
  const int count = object->GetAccountCount();
  bool any = false;
  for (int i = 0; i < count; ++i) {
    AccInfo account;
    ClearAccount(account);
    if (!object->GetAccount(i, &account)) {
      WipeAccount(account);
      continue;
    }
    // Every account that can be read is copied to out, and the loop stops at the first whose uid
    // equals the login name, ignoring case. With no match, or an empty login name, the last one
    // read stays there and the answer is still TRUE.
    std::memcpy(&out, &account, sizeof out);
    WipeAccount(account);
    any = true;
    if (!loginName.empty() && strcasecmp(RecordFieldText(out.uid, sizeof out.uid).c_str(), loginName.c_str()) == 0)
      return TRUE;
  }
  if (!any) ClearAccount(out);
  return any ? TRUE : FALSE;
}

BOOL CUrlReplace::ReplaceForService(const std::string& tsid, const std::string& loginName, const std::string& text,
                                    const std::string& data, std::string& out) {
  ITSObject* object = CDealMgr::GetTSObject(tsid);
  AccInfo account;
  LookUpAccount(object, loginName, account);
  // This runs even without a service object: LookUpAccount has then cleared the account, so out is
  // still written, with the macros filled from an empty record, although the answer is FALSE.
  UrlReplace(account, text, data, out);
  WipeAccount(account);
  if (object == nullptr) return FALSE;
  object->Release();
  return TRUE;
}
