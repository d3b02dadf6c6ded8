/*
 * Joins two lists, the login's authorisation records and the market data's exchanges, by exchange
 * number. Both are fetched before the first report, so a failure reports nothing; the record
 * passed to found is freed on return, so a caller must copy what it keeps.
 */
#include "data/ExchangeAuthMatch.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/marketdata/RUZiziz.h"

BOOL MatchExchangeAuth(const std::function<void(const std::string& code, const BYTE* record)>& found) {
  BYTE* records = nullptr;
  int count = 0;
  if (!KVSGetLoginInfoAuth(KVS_AUTH_EXCH, &records, &count)) {
    delete[] records;
    return FALSE;
  }
  HQExchange* exchanges = nullptr;
  int exchangeCount = 0;
  if (!HQGetExch(&exchanges, &exchangeCount, 1)) {
    delete[] records;
    delete[] exchanges;
    return FALSE;
  }
  for (int i = 0; i < count; ++i) {
    const BYTE* record = records + static_cast<size_t>(i) * KVS_AUTH_RECORD_SIZE;
    // The cast keeps the low 16 bits: a leading "65537" gives 1.
    const int exchange = static_cast<std::int16_t>(std::atoi(reinterpret_cast<const char*>(record)));
    for (int e = 0; e < exchangeCount; ++e) {
      if (exchanges[e].id != exchange) continue;
      found(std::string(exchanges[e].code, strnlen(exchanges[e].code, sizeof(exchanges[e].code))), record);
      break;
    }
  }
  delete[] records;
  delete[] exchanges;
  return TRUE;
}
