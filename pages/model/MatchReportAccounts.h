#pragma once
// How the fills views keep their account lists: in memory each account is its bare 7 characters; stored, each
// carries the 4-character broker id (BID) of the order-report service in front, so a list saved under one
// broker is never applied under another. Shared by the match-report pane's and the fills bar's settings.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CAttrSetHelper;

constexpr std::size_t kMatchAccountChars = 7;
constexpr std::size_t kMatchBidChars = 4;

// The current BID: the first text of the order-report service information; FALSE when it cannot be read (with
// loggedInOnly, also while the login service is not logged in).
BOOL ReadCurrentBid(std::string& bid, BOOL loggedInOnly);
// FALSE for an empty text; else the token before the first separator (the text keeps what follows), or the
// whole text (the text becomes empty).
BOOL SplitFirstToken(std::string& text, char separator, std::string& token);
// Keeps 7-character entries; of longer ones keeps those whose first 4 characters are the BID, without them;
// drops the rest. FALSE (list unchanged) for an empty BID.
BOOL StripBidPrefix(const std::string& bid, std::vector<std::string>& list);
// Puts the current BID (read only while logged in) before every 7-character entry; FALSE, list unchanged, when
// it cannot be read.
BOOL AddBidPrefix(std::string& bid, std::vector<std::string>& list);
// "BID" (default the current BID) and "Accounts"; the list is then stripped with stripBid, or with the BID just
// read when stripBid is null.
void LoadBidAccounts(std::string& bid, std::vector<std::string>& list, const CAttrSetHelper& helper,
                     const std::string* stripBid);
// "BID" (the current one, empty when it cannot be read) and "Accounts" (prefixed, or bare without a BID).
void SaveBidAccounts(const std::vector<std::string>& list, CAttrSetHelper& helper);
// The accounts to show: the list when the current BID cannot be read or is the stored one, else none.
BOOL GetAccountsForBid(const std::string& storedBid, const std::vector<std::string>& accounts,
                       std::vector<std::string>& out);
// Start-up: MatchReport.xml of the user data folder keeps "BID" and "Accounts" on its root as the settings do
// (CConfig::LoadMatchReport and SaveMatchReport read and write it through these functions).
void InstallMatchReportFile();
// The display types to subscribe: an empty list becomes {1, 2} (the stored list changes).
void FillDefaultDisTypes(std::vector<UINT>& types);
