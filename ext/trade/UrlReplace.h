#pragma once
// The trade library's account macros of a broker's web address: the account's ids and name put into an address
// (or its query) so the broker's page opens for that account. The account's secrets (password, trade key)
// have no macro; every value is percent-encoded, so an account's text can never change what the address is.

#include <string>

#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"

class ITSObject;

class CUrlReplace {
 public:
  // The macros and what each becomes (empty for an empty record):
  static constexpr const char* kTradeIdMacro = "[ACC.TRADEID]";  // the trade id, as "branch-account"
  static constexpr const char* kBranchMacro = "[ACC.BID]";       // the trade id before its first '-'
  static constexpr const char* kAccountMacro = "[ACC.ACNO]";     // the trade id after its first '-' (or whole)
  static constexpr const char* kUidMacro = "[ACC.UID]";          // the identity the account belongs to
  static constexpr const char* kNameMacro = "[ACC.NAME]";        // the account's display name
  static constexpr const char* kKindMacro = "[ACC.KIND]";        // the account kind in decimal (none below 0)

  // out = text with the account macros replaced by the account's values. With replacement data (a query such
  // as "id=[ACC.UID]&br=[ACC.BID]"), its macros are replaced the same way and it is appended to the address
  // after '?' (or '&' when the address has a query already). TRUE.
  static BOOL UrlReplace(const AccInfo& account, const std::string& text, std::string& out);
  static BOOL UrlReplace(const AccInfo& account, const std::string& text, const std::string& data,
                         std::string& out);

  // The account entry of a trade service the account macros are filled from: the first account whose user id
  // equals loginName (letters in any case), else the last one read; with no account (or no object) an empty
  // record whose kind is -1 and FALSE. The caller wipes the record after use (it carries the password).
  static BOOL LookUpAccount(ITSObject* object, const std::string& loginName, AccInfo& out);
  // Both steps for a trade service (the active one for an empty id): its account entry for loginName, then
  // UrlReplace with the data. Without the service's object out holds the text with every account macro empty
  // (the empty record's values) and the answer is FALSE.
  static BOOL ReplaceForService(const std::string& tsid, const std::string& loginName, const std::string& text,
                                const std::string& data, std::string& out);
  // An empty record: every byte 0, the kind -1.
  static void ClearAccount(AccInfo& account);
  // Overwrites the record so no password stays in memory.
  static void WipeAccount(AccInfo& account);
};
