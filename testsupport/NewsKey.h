#pragma once
// The key of a news store's headlines as the data service's notifications carry it, for tests and benchmarks
// that hand the store its headlines themselves.

#include <cstring>
#include <string>

#include "ext/marketdata/HQNewsRecords.h"

inline HQNewsKey MakeNewsKey(const std::string& provider, const std::string& date, int first, int count = 1) {
  HQNewsKey key{};
  std::strncpy(key.provider, provider.c_str(), sizeof key.provider - 1);
  std::strncpy(key.date, date.c_str(), sizeof key.date - 1);
  key.first = first;
  key.count = count;
  return key;
}
