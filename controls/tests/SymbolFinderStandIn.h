#pragma once
// A symbol finder over a fixed universe of symbol ids, answering as the market-data library does: matches by
// prefix of the symbol part (case-insensitive), per exchange number, and the exchange's own codes. It counts
// the calls so tests can see which searches ran.

#include <map>
#include <string>
#include <strings.h>
#include <vector>

#include "controls/SymbolFinder.h"

class SymbolFinderStandIn : public ISymbolFinder {
 public:
  // Exchange number of each exchange code.
  std::map<std::string, int> exchanges{{"TW", 1}, {"HK", 2}, {"US", 3}};
  std::vector<std::string> universe;
  std::map<std::string, std::vector<std::string>> exchangeCodes;
  std::vector<int> defaultOrder;
  std::vector<std::string> calls;

  std::vector<std::string> MapExchangeCode(const std::string& code) override {
    calls.push_back("code:" + code);
    auto it = exchangeCodes.find(code);
    return it == exchangeCodes.end() ? std::vector<std::string>{} : it->second;
  }
  std::vector<std::string> GetSymbolInfos(const std::string& id) override {
    calls.push_back("infos:" + id);
    for (const auto& s : universe)
      if (strcasecmp(s.c_str(), id.c_str()) == 0) return {s};
    return {};
  }
  std::vector<std::string> FindSymbol(const std::string& text, int maximum) override {
    calls.push_back("find:" + text);
    return Match(text, -1, maximum);
  }
  std::vector<std::string> FindSymbolIn(const std::string& text, int exchange, int maximum) override {
    calls.push_back("find" + std::to_string(exchange) + ":" + text);
    return Match(text, exchange, maximum);
  }
  std::vector<int> GetDefExchOrder() override { return defaultOrder; }

 private:
  std::vector<std::string> Match(const std::string& text, int exchange, int maximum) {
    std::vector<std::string> out;
    for (const auto& s : universe) {
      const size_t dot = s.rfind('.');
      const std::string code = s.substr(dot + 1);
      if (exchange >= 0 && exchanges[code] != exchange) continue;
      if (strncasecmp(s.c_str(), text.c_str(), text.size()) != 0) continue;
      out.push_back(s);
      if (maximum > 0 && static_cast<int>(out.size()) >= maximum) break;
    }
    return out;
  }
};
