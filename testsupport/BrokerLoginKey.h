#pragma once
// What the broker's tests read from a trade login's answer.

#include <regex>
#include <string>

// The trade key a login answer gives its accounts (one per login): the session its trade requests carry as u1.
// Empty when the answer gives none.
inline std::string TradeKeyOf(const std::string& answer) {
  std::smatch found;
  return std::regex_search(answer, found, std::regex("TradeKey='([0-9a-f]*)'")) ? found[1].str() : std::string();
}
