#pragma once
// The network adapters' hardware addresses as the start-up log, the login and the address dialog list them:
// six bytes as three-digit decimals joined by '-', optionally ": " and the adapter's first IPv4 address.

#include <array>
#include <string>
#include <vector>

struct AdapterAddress {
  std::array<unsigned char, 6> mac{};
  std::string ip;  // first IPv4 address, empty when none
};

// Appends one text per adapter (all-zero addresses skipped); the number appended. When none is listed, one
// message text is appended instead and 0 returned.
int GetMacAddressList(std::vector<std::string>& list, bool withIp);
// The same over a given adapter list (readOk FALSE: the list could not be read).
int FormatMacAddressList(const std::vector<AdapterAddress>& adapters, bool readOk, std::vector<std::string>& list,
                         bool withIp);
