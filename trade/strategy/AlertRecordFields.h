#pragma once
// Reads the alert records the data service hands its alert-event callbacks (ext/marketdata/AlertRecord.h): the
// symbol identifier, any field of the quote or tick part by field number, and the price and total-volume texts
// the market-if-touched task decides on. A record is read only once it is known to be whole (IsWholeAlertRecord):
// every read then stays inside the part it belongs to.

#include <string>
#include <string_view>

#include "ext/marketdata/AlertRecord.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockAttr.h"
#include "platform/core/WinTypes.h"

// The fields the task reads are the quote library's: the price (kFieldLast), the bid read in its place for quoted
// symbols (kFieldBid) and the day's volume (kFieldTotalVolume).
// The symbol types whose tick price 0 means no trade, and the quoted type whose price is its bid.
constexpr int kAlertIndexTypeFirst = 2;
constexpr int kAlertIndexTypeLast = 3;
constexpr int kAlertQuotedSymbolType = 17;

// Whether length bytes hold a whole record: the header and both parts its lengths claim (no negative length).
bool IsWholeAlertRecord(const BYTE* data, int length);

// "2330.TW": the trimmed code, a point and the suffix of the exchange code; empty for a null record, an empty code
// or an exchange code without suffix.
std::string GetSymbolIDOf(const AlertRecord* record);
// Whether the record's symbol identifier is id, without building the identifier (the engine asks this of every
// record for every task).
bool IsAlertRecordOf(const AlertRecord* record, std::string_view id);

// A field of the quote part truncated to an integer, or of the tick part; kAlertMissingInt when the part's type
// is outside the layouts, the part is empty or its layout lacks the field.
int GetQuoteField(const AlertRecord* record, int field);
int GetTickField(const AlertRecord* record, int field);

// The price of the record (field 48, the task asks for no other) as the symbol's price text, attr being the
// attributes of the record's symbol; the value, or kAlertMissingInt with the text "--".
int FormatPriceField(const AlertRecord* record, int field, std::string& text, const CStockAttr& attr);
int GetFieldText(const AlertRecord* record, int field, std::string& text, const CStockAttr& attr);
// The total volume (field 52) in decimal, or kAlertMissingInt with "--".
int FormatTotalVolume(const AlertRecord* record, int field, std::string& text);
