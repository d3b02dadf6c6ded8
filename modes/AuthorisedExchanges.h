#pragma once
// The exchanges of the market data's list that the login is authorised for: an authorisation record names its
// exchange by the leading number of its id. Every text is read within its field, so a record whose text fills
// its field without an end is never read past.

#include <optional>
#include <string>
#include <vector>

struct AuthorisedExchange {
  int id = 0;
  std::string code;
  std::string name;
};

// Empty when the exchange list or the authorisations cannot be had (callers then apply no restriction or show
// nothing, as each says).
std::optional<std::vector<AuthorisedExchange>> GetAuthorisedExchanges();
