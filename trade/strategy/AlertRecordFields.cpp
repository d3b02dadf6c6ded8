#include "trade/strategy/AlertRecordFields.h"

#include <cmath>
#include <cstring>

#include "platform/core/StrFormat.h"

namespace {

constexpr const char* kNoValueText = "--";

const BYTE* Bytes(const AlertRecord* record) { return reinterpret_cast<const BYTE*>(record); }

// The code between its blanks, up to the zero byte (or the field's end).
std::string_view TrimmedCode(const AlertRecord* record) {
  std::string_view code(record->code, strnlen(record->code, kAlertSymbolCodeSize));
  const size_t first = code.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = code.find_last_not_of(' ');
  return code.substr(first, last - first + 1);
}

// A double read from a quote part as an integer: the missing value for the missing value and for anything an int
// cannot hold.
int TruncateQuoteValue(double value) {
  if (!std::isfinite(value) || value <= kAlertMissingValue || value >= 2147483648.0) return kAlertMissingInt;
  return static_cast<int>(value);
}

}  // namespace

bool IsWholeAlertRecord(const BYTE* data, int length) {
  if (data == nullptr || length < kAlertHeaderSize) return false;
  AlertRecord header;
  std::memcpy(&header, data, sizeof header);
  if (header.quoteLength < 0 || header.tickLength < 0) return false;
  const long long whole = static_cast<long long>(kAlertHeaderSize) + header.quoteLength + header.tickLength;
  return whole <= length;
}

std::string GetSymbolIDOf(const AlertRecord* record) {
  if (record == nullptr) return {};
  const std::string_view code = TrimmedCode(record);
  const std::string_view suffix = AlertExchangeSuffix(record->exchange);
  if (code.empty() || suffix.empty()) return {};
  std::string id;
  id.reserve(code.size() + 1 + suffix.size());
  id.append(code).append(1, '.').append(suffix);
  return id;
}

bool IsAlertRecordOf(const AlertRecord* record, std::string_view id) {
  if (record == nullptr) return false;
  // Asked of every task for every record: the code is walked against the id and most tasks part at the first
  // character, without trimming or looking up the suffix first.
  const char* code = record->code;
  size_t at = 0;
  while (at < kAlertSymbolCodeSize && code[at] == ' ') ++at;
  size_t matched = 0;
  while (at < kAlertSymbolCodeSize && code[at] != '\0' && code[at] != ' ') {
    if (matched >= id.size() || id[matched] != code[at]) return false;
    ++at;
    ++matched;
  }
  size_t rest = at;
  while (rest < kAlertSymbolCodeSize && code[rest] == ' ') ++rest;
  if (rest < kAlertSymbolCodeSize && code[rest] != '\0') {
    // A blank inside the code: the plain comparison of the whole identifier.
    const std::string_view trimmed = TrimmedCode(record);
    const std::string_view suffix = AlertExchangeSuffix(record->exchange);
    return !trimmed.empty() && !suffix.empty() && id.size() == trimmed.size() + 1 + suffix.size() &&
           id.substr(0, trimmed.size()) == trimmed && id[trimmed.size()] == '.' &&
           id.substr(trimmed.size() + 1) == suffix;
  }
  if (matched == 0 || matched >= id.size() || id[matched] != '.') return false;
  const std::string_view suffix = AlertExchangeSuffix(record->exchange);
  return !suffix.empty() && id.substr(matched + 1) == suffix;
}

int GetQuoteField(const AlertRecord* record, int field) {
  if (record == nullptr || record->quoteLength == 0) return kAlertMissingInt;
  const AlertPartLayout* layout = AlertQuoteLayout(record->quoteType);
  if (layout == nullptr) return kAlertMissingInt;
  return TruncateQuoteValue(ReadAlertField(*layout, Bytes(record) + kAlertHeaderSize, record->quoteLength, field));
}

int GetTickField(const AlertRecord* record, int field) {
  if (record == nullptr || record->tickLength == 0) return kAlertMissingInt;
  const AlertPartLayout* layout = AlertTickLayout(record->tickType);
  if (layout == nullptr) return kAlertMissingInt;
  const double value =
      ReadAlertField(*layout, Bytes(record) + kAlertHeaderSize + record->quoteLength, record->tickLength, field);
  return value == kAlertMissingValue ? kAlertMissingInt : static_cast<int>(value);
}

int FormatPriceField(const AlertRecord* record, int field, std::string& text, const CStockAttr& attr) {
  text = kNoValueText;
  const int type = attr.GetSymbolType();
  // An index reports price 0 before its first trade: no price, whatever its quote part holds.
  if (type >= kAlertIndexTypeFirst && type <= kAlertIndexTypeLast && GetTickField(record, field) == 0)
    return kAlertMissingInt;
  if (type == kAlertQuotedSymbolType) field = kFieldBid;
  int value = GetTickField(record, field);
  if (value == kAlertMissingInt) value = GetQuoteField(record, field);
  if (value == kAlertMissingInt) return kAlertMissingInt;
  text = attr.GetPriceString(value);
  return value;
}

int GetFieldText(const AlertRecord* record, int field, std::string& text, const CStockAttr& attr) {
  if (field != kFieldLast) {
    text = kNoValueText;
    return kAlertMissingInt;
  }
  return FormatPriceField(record, field, text, attr);
}

int FormatTotalVolume(const AlertRecord* record, int field, std::string& text) {
  text = kNoValueText;
  int value = GetTickField(record, field);
  if (value == kAlertMissingInt) value = GetQuoteField(record, field);
  if (value == kAlertMissingInt) return value;
  text = StrFormat("%d", value);
  return value;
}
