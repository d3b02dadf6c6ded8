/*
 * Turns a broker's symbol id into a quote id and reads the lot size from its first attribute
 * record, with 0 meaning unknown.
 */
#include "ext/trade/DealLotSize.h"

#include <string>

#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"

int QuoteLotSize(const std::string& quoteId) {
  if (quoteId.empty()) return 0;
  HQBaseAttr* attrs = nullptr;
  int count = 0;
  int lot = 0;
  if (HQGetBaseAttrs(quoteId, &attrs, &count, 0) && attrs != nullptr && count > 0) lot = attrs[0].lotSize;
  // The array is the caller's to free, even when the lookup gave no records.
  delete[] attrs;
  return lot > 0 ? lot : 0;
}

int CDealLotSize::GetLotSize(const char* symbol) {
  if (symbol == nullptr) return 0;
  std::string id = HQGetSymbolIDByTradeID(symbol, FALSE);
  if (id.empty()) id = HQGetSymbolIDByTradeID(symbol, TRUE);
  return QuoteLotSize(id);
}
