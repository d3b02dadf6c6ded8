// Alert records of any bytes, as the data service's callback may hand them: a record is read only when it is
// whole, and then every field read stays inside its part (the sanitizers see any read past it); a symbol
// identifier read from a record is always one the record is said to be of.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ext/marketdata/AlertRecord.h"
#include "trade/strategy/AlertRecordFields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  const int length = static_cast<int>(size);
  if (!IsWholeAlertRecord(data, length)) return 0;
  // An exact copy, so that a read past the record's end is a read past the buffer.
  std::unique_ptr<BYTE[]> copy(new BYTE[size]);
  std::memcpy(copy.get(), data, size);
  const auto* record = reinterpret_cast<const AlertRecord*>(copy.get());
  const std::string id = GetSymbolIDOf(record);
  if (!id.empty() && !IsAlertRecordOf(record, id)) std::abort();
  if (id.empty() && IsAlertRecordOf(record, "2330.TW")) std::abort();
  for (const int field : {3, 5, 47, 48, 49, 50, 51, 52, 53, 96, 364, 9999}) {
    GetQuoteField(record, field);
    GetTickField(record, field);
  }
  std::string text;
  for (const int type : {1, 2, 3, 17}) {
    const int value = GetFieldText(record, kFieldLast, text, CStockAttr(id, 1, type));
    if (value == kAlertMissingInt && text != "--") std::abort();
  }
  const int volume = FormatTotalVolume(record, kFieldTotalVolume, text);
  if (volume != kAlertMissingInt && text != std::to_string(volume)) std::abort();
  return 0;
}
