/*
 * Joins two fetched arrays, the exchange list and the login's authorisation records, by exchange
 * number, giving the matches in the order of the authorisations.
 */
#include "modes/AuthorisedExchanges.h"

#include <memory>

#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"

std::optional<std::vector<AuthorisedExchange>> GetAuthorisedExchanges() {
  HQExchange* exchanges = nullptr;
  int exchangeCount = 0;
  const BOOL haveExchanges = HQGetExch(&exchanges, &exchangeCount, 1);
  // Each array is owned before the checks below, so the early return also frees whichever of the
  // two did arrive.
  std::unique_ptr<HQExchange[]> ownedExchanges(exchanges);
  BYTE* auth = nullptr;
  int authCount = 0;
  const BOOL haveAuth = KVSGetLoginInfoAuth(KVS_AUTH_EXCH, &auth, &authCount);
  std::unique_ptr<BYTE[]> ownedAuth(auth);
  if (!haveExchanges || !haveAuth || exchanges == nullptr) return std::nullopt;
  std::vector<AuthorisedExchange> found;
  const auto* records = reinterpret_cast<const KVS_AUTHINFO*>(auth);
  // A successful answer without records gives an empty vector, not nullopt: authorised for
  // nothing, as opposed to not known.
  for (int a = 0; records != nullptr && a < authCount; ++a) {
    const WORD number = KvsAuthExchange(records[a]);
    for (int e = 0; e < exchangeCount; ++e)
      if (exchanges[e].id == number)
        found.push_back({exchanges[e].id, KvsRecordText(exchanges[e].code, sizeof(exchanges[e].code)),
                         HQExchangeName(exchanges[e])});
  }
  return found;
}
