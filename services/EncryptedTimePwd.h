#pragma once
// The block that lets a broker web page open already signed in: the request headers of the trade web services
// for the active trade service, and the time and credential of the logged-in user sealed by the trade library.
// Both identify the user, so they are made only for an https address whose host the settings trust.

#include <optional>
#include <string>
#include <vector>

// The sealed block for the page at url, with headers set to the header text to send with it. Nothing (headers
// unchanged, a line logged) when the active trade service has no account list, the address is not https or its
// host is not one of trustedHosts ([Web] TrustedHosts), or the trade library cannot seal (no keys, no login
// name).
std::optional<std::string> BuildEncryptedTimePwd(const std::string& url, const std::vector<std::string>& trustedHosts,
                                                 std::string& headers, const std::string& stockId);
