#pragma once
// The alert record the data service hands its alert-event callbacks for every trade of a symbol subscribed with
// HQSymbolAddTick: a fixed 55-byte header, then a quote part and a tick part, each in the layout its type number
// names. The layouts are kept here once, for the service that writes the records and the readers that take them
// apart, so both sides always agree on where a field lies.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/WinTypes.h"

// Record kinds of the header's first field.
constexpr int kAlertRecordKindTick = 2;  // a trade of a subscribed symbol
// The header's size; the quote part starts there and the tick part follows the quote part.
constexpr int kAlertHeaderSize = 55;
constexpr int kAlertSymbolCodeSize = 17;
// The part types the layouts cover (1 to these).
constexpr int kAlertQuoteTypeMax = 23;
constexpr int kAlertTickTypeMax = 51;
// What a part reports for a field it does not hold (or holds no value of).
constexpr std::int32_t kAlertMissingInt = static_cast<std::int32_t>(0x80000000u);
constexpr double kAlertMissingValue = -2147483648.0;

#pragma pack(push, 1)
struct AlertRecord {
  std::int32_t kind;                 // 0
  std::int16_t exchange;             // 4, the exchange code (AlertRecordReader's suffix table)
  char code[kAlertSymbolCodeSize];   // 6, the symbol code, zero-terminated (blank padding allowed)
  std::int32_t sequence;             // 23, the service's running number of the record
  std::int32_t quoteType;            // 27
  std::int32_t quoteLength;          // 31, bytes of the quote part (0: none)
  std::int32_t time;                 // 35, HHMMSS of the trade
  std::int32_t tickType;             // 39
  std::int32_t tickLength;           // 43, bytes of the tick part (0: none)
  std::int32_t date;                 // 47, yyyymmdd of the trade
  std::int32_t reserved;             // 51
};
#pragma pack(pop)
static_assert(sizeof(AlertRecord) == kAlertHeaderSize);
static_assert(offsetof(AlertRecord, code) == 6 && offsetof(AlertRecord, quoteType) == 27 &&
              offsetof(AlertRecord, time) == 35 && offsetof(AlertRecord, tickLength) == 43);

// The suffix of the symbol identifier an exchange code stands for ("TW" for 1, "HK" for 7 ...); empty for a code
// without one. And back: the code of a suffix, 0 for a suffix no code has.
std::string_view AlertExchangeSuffix(int exchange);
int AlertExchangeCodeOf(std::string_view suffix);

// How a field is stored in its part.
enum class AlertSlotKind : std::uint8_t {
  Int32,
  Int16,
  Int8,
  Char,    // one character; a zero byte reads as the character '0' (48)
  Double,  // 8 bytes, a quote part's amounts
};

// Where a field lies in a part. A gated slot holds its field only when the part's status byte (offset 4, field 5)
// is one of the characters '4' or '5' (quote type 4 keeps its trade price there only in those states).
struct AlertFieldSlot {
  std::int16_t field;
  std::int16_t offset;
  AlertSlotKind kind;
  bool gated = false;
};

struct AlertPartLayout {
  int type = 0;
  int length = 0;  // the bytes a whole part of this type takes
  std::span<const AlertFieldSlot> slots;
};

// The layout of a part type; null for a type outside 1 to kAlertQuoteTypeMax (kAlertTickTypeMax).
const AlertPartLayout* AlertQuoteLayout(int type);
const AlertPartLayout* AlertTickLayout(int type);
// The slot of a field in a layout, or null when the layout has no such field.
const AlertFieldSlot* FindAlertSlot(const AlertPartLayout& layout, int field);
int AlertSlotWidth(AlertSlotKind kind);

// Reads one field from a part of partLength bytes: the stored value widened to a double, or kAlertMissingValue
// when the layout lacks the field, the slot does not lie wholly inside the part or a gated slot's gate is shut.
// The stored missing value of an integer slot reads as kAlertMissingValue too.
double ReadAlertField(const AlertPartLayout& layout, const BYTE* part, int partLength, int field);

// The writer's side: a header's values and the fields of both parts (a field the layout lacks is ignored; a field
// the caller leaves out is written as the missing value, 0 in slots too narrow to hold it).
struct AlertRecordValues {
  int kind = kAlertRecordKindTick;
  int exchange = 0;
  const char* code = "";
  int sequence = 0;
  int time = 0;
  int date = 0;
  int quoteType = 0;  // 0: no quote part
  int tickType = 0;   // 0: no tick part
  std::map<int, double> quote;
  std::map<int, double> tick;
};
// The whole record: header, quote part, tick part.
std::vector<BYTE> BuildAlertRecord(const AlertRecordValues& values);
