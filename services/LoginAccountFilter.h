#pragma once
// The accounts of the latest trade login: while the filter is on, only they take part in the account trade
// refresh that follows a login; while it is off every account does. One per process, main thread only.

#include <string>

void EnableLoginAccountFilter();
// Adds the account id while the filter is on; does nothing while it is off.
void AddLoginAccountFilter(const std::string& accountId);
// Switches the filter off and empties it.
void ClearLoginAccountFilter();
// TRUE when the filter is off or lists the account id.
bool IsLoginAccountListed(const std::string& accountId);
