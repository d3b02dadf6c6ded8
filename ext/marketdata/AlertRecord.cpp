#include "ext/marketdata/AlertRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using K = AlertSlotKind;
using Slot = AlertFieldSlot;

template <std::size_t A, std::size_t B>
constexpr std::array<Slot, A + B> JoinSlots(const std::array<Slot, A>& a, const std::array<Slot, B>& b) {
  std::array<Slot, A + B> out{};
  for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

constexpr int WidthOf(K kind) {
  switch (kind) {
    case K::Int32: return 4;
    case K::Int16: return 2;
    case K::Int8:
    case K::Char: return 1;
    case K::Double: return 8;
  }
  return 0;
}

template <std::size_t N>
constexpr int LengthOf(const std::array<Slot, N>& slots) {
  int length = 0;
  for (const Slot& s : slots) length = std::max(length, s.offset + WidthOf(s.kind));
  return length;
}

// ---- quote parts ----
// Every quote layout starts with the quote time, the status byte and two numbers of the service.
constexpr std::array<Slot, 4> kQuotePrefix{{{3, 0, K::Int32}, {5, 4, K::Int8}, {133, 5, K::Int32}, {532, 11, K::Int32}}};
// Type 1: the prefix, then the reference, open, high and low, the average prices and the service's numbers.
constexpr auto kQuote1 = JoinSlots(kQuotePrefix, std::array<Slot, 17>{{{4, 9, K::Int16}, {6, 15, K::Int32}, {7, 19, K::Int32},
    {8, 23, K::Int32}, {9, 27, K::Int32}, {77, 31, K::Int32}, {82, 35, K::Int32}, {83, 39, K::Int32},
    {84, 43, K::Int32}, {85, 47, K::Int32}, {126, 51, K::Int32}, {501, 55, K::Int32}, {502, 59, K::Int32},
    {503, 63, K::Int32}, {504, 67, K::Int32}, {505, 71, K::Int32}, {506, 75, K::Int32}}});
// The types that extend type 1 keep the day's turnover (field 96) as a double right after it.
constexpr Slot kTurnover{96, 79, K::Double};
constexpr auto kQuote2 = JoinSlots(kQuote1, std::array<Slot, 2>{{kTurnover, {52, 184, K::Int32}}});
constexpr auto kQuote3 = JoinSlots(kQuote1, std::array<Slot, 2>{{kTurnover, {52, 87, K::Int32}}});
constexpr auto kQuote4 = JoinSlots(kQuote1, std::array<Slot, 3>{{kTurnover, {52, 111, K::Int32}, {48, 364, K::Int32, true}}});
constexpr auto kQuote10 = JoinSlots(kQuote1, std::array<Slot, 1>{{{52, 83, K::Int32}}});
constexpr auto kQuote12 = JoinSlots(kQuote1, std::array<Slot, 3>{{kTurnover, {49, 91, K::Int32}, {52, 103, K::Int32}}});
constexpr auto kQuote13 = JoinSlots(kQuote1, std::array<Slot, 3>{{kTurnover, {49, 91, K::Int32}, {52, 111, K::Int32}}});
constexpr auto kQuote15 = JoinSlots(kQuote1, std::array<Slot, 2>{{kTurnover, {52, 183, K::Int32}}});
constexpr auto kQuote18 = JoinSlots(kQuote1, std::array<Slot, 3>{{kTurnover, {52, 87, K::Int32}, {49, 391, K::Int32}}});
constexpr auto kQuote21 = JoinSlots(kQuote1, std::array<Slot, 2>{{kTurnover, {52, 259, K::Int32}}});
constexpr auto kQuote22 = JoinSlots(kQuote1, std::array<Slot, 2>{{kTurnover, {52, 263, K::Int32}}});
// Types 9 and 16 (the indices' short quotes): the reference, the last trade's time, price and the volume.
constexpr auto kQuote9 = JoinSlots(kQuotePrefix,
                              std::array<Slot, 4>{{{6, 15, K::Int32}, {47, 19, K::Int32}, {48, 23, K::Int32}, {52, 27, K::Int32}}});
constexpr auto kQuote16 = JoinSlots(kQuote9, std::array<Slot, 1>{{{76, 31, K::Int32}}});

// ---- tick parts ----
// Most tick layouts start with the trade's time, price, volume and the day's volume, taken to some depth.
constexpr std::array<Slot, 1> kTickP1{{{47, 0, K::Int32}}};
constexpr auto kTickP3 = JoinSlots(kTickP1, std::array<Slot, 2>{{{48, 4, K::Int32}, {51, 8, K::Int32}}});
constexpr auto kTickP4 = JoinSlots(kTickP3, std::array<Slot, 1>{{{52, 12, K::Int32}}});
constexpr auto kTick1 = JoinSlots(kTickP4, std::array<Slot, 4>{{{49, 16, K::Int32}, {50, 20, K::Int32}, {53, 24, K::Char},
                                                         {167, 25, K::Int32}}});
// The trades with the best bid and ask they met.
constexpr auto kTickBidAsk = JoinSlots(kTickP4, std::array<Slot, 2>{{{49, 16, K::Int32}, {50, 20, K::Int32}}});
constexpr auto kTick11 = std::array<Slot, 5>{{{47, 0, K::Int32}, {49, 4, K::Int32}, {50, 8, K::Int32},
                                              {51, 12, K::Int32}, {52, 16, K::Int32}}};
constexpr auto kTick13 = std::array<Slot, 3>{{{53, 0, K::Char}, {48, 1, K::Int32}, {51, 5, K::Int32}}};
constexpr auto kTick24 = JoinSlots(kTickP3, std::array<Slot, 2>{{{167, 12, K::Int32}, {49, 16, K::Int32}}});
constexpr auto kTick27 = std::array<Slot, 5>{{{47, 0, K::Int32}, {51, 4, K::Int32}, {50, 8, K::Int32},
                                              {53, 12, K::Char}, {48, 13, K::Int32}}};
constexpr auto kTick31 = std::array<Slot, 2>{{{48, 0, K::Int32}, {51, 4, K::Int32}}};
constexpr auto kTick38 = std::array<Slot, 4>{{{47, 0, K::Int32}, {51, 4, K::Int32}, {167, 8, K::Int32}, {48, 28, K::Int32}}};
constexpr auto kTick43 = std::array<Slot, 4>{{{47, 0, K::Int32}, {51, 4, K::Int32}, {167, 8, K::Int32}, {48, 16, K::Int32}}};

template <std::size_t N>
constexpr AlertPartLayout Layout(int type, const std::array<Slot, N>& slots) {
  return AlertPartLayout{type, LengthOf(slots), std::span<const Slot>(slots.data(), N)};
}

const std::array<AlertPartLayout, kAlertQuoteTypeMax + 1>& QuoteLayouts() {
  static const std::array<AlertPartLayout, kAlertQuoteTypeMax + 1> table = [] {
    std::array<AlertPartLayout, kAlertQuoteTypeMax + 1> t{};
    for (int type : {1, 6, 7, 8}) t[type] = Layout(type, kQuote1);
    for (int type : {11, 14, 17, 20}) t[type] = Layout(type, kQuotePrefix);
    t[2] = Layout(2, kQuote2);
    for (int type : {3, 5}) t[type] = Layout(type, kQuote3);
    t[4] = Layout(4, kQuote4);
    t[9] = Layout(9, kQuote9);
    for (int type : {10, 19}) t[type] = Layout(type, kQuote10);
    t[12] = Layout(12, kQuote12);
    t[13] = Layout(13, kQuote13);
    for (int type : {15, 23}) t[type] = Layout(type, kQuote15);
    t[16] = Layout(16, kQuote16);
    t[18] = Layout(18, kQuote18);
    t[21] = Layout(21, kQuote21);
    t[22] = Layout(22, kQuote22);
    return t;
  }();
  return table;
}

const std::array<AlertPartLayout, kAlertTickTypeMax + 1>& TickLayouts() {
  static const std::array<AlertPartLayout, kAlertTickTypeMax + 1> table = [] {
    std::array<AlertPartLayout, kAlertTickTypeMax + 1> t{};
    for (int type = 1; type <= kAlertTickTypeMax; ++type) t[static_cast<std::size_t>(type)] = Layout(type, kTickP1);
    t[1] = Layout(1, kTick1);
    for (int type : {7, 10, 21, 23, 26, 32, 33, 44, 45, 51}) t[static_cast<std::size_t>(type)] = Layout(type, kTickBidAsk);
    for (int type : {2, 34, 39, 40, 46, 47}) t[static_cast<std::size_t>(type)] = Layout(type, kTickP4);
    for (int type : {8, 22, 42}) t[static_cast<std::size_t>(type)] = Layout(type, kTickP3);
    t[11] = Layout(11, kTick11);
    t[13] = Layout(13, kTick13);
    t[24] = Layout(24, kTick24);
    t[27] = Layout(27, kTick27);
    t[31] = Layout(31, kTick31);
    t[38] = Layout(38, kTick38);
    t[43] = Layout(43, kTick43);
    return t;
  }();
  return table;
}

template <class T>
T Load(const BYTE* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <class T>
void Store(BYTE* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

bool GateOpen(const BYTE* part, int partLength) {
  constexpr int kStatusOffset = 4;
  if (partLength <= kStatusOffset) return false;
  const char status = static_cast<char>(part[kStatusOffset]);
  return status == '4' || status == '5';
}

// A value as the slot stores it: integers saturate at their width so a test value never wraps silently.
template <class T>
T Narrow(double value) {
  if (!std::isfinite(value)) return 0;
  const double lo = static_cast<double>(std::numeric_limits<T>::min());
  const double hi = static_cast<double>(std::numeric_limits<T>::max());
  return static_cast<T>(std::clamp(value, lo, hi));
}

void WriteSlot(BYTE* part, const Slot& slot, double value, bool given) {
  BYTE* at = part + slot.offset;
  switch (slot.kind) {
    case K::Int32: Store<std::int32_t>(at, given ? Narrow<std::int32_t>(value) : kAlertMissingInt); break;
    case K::Int16: Store<std::int16_t>(at, given ? Narrow<std::int16_t>(value) : 0); break;
    case K::Int8: Store<std::int8_t>(at, given ? Narrow<std::int8_t>(value) : 0); break;
    case K::Char: Store<std::int8_t>(at, given ? Narrow<std::int8_t>(value) : 0); break;
    case K::Double: Store<double>(at, given ? value : kAlertMissingValue); break;
  }
}

void WritePart(std::vector<BYTE>& out, const AlertPartLayout* layout, const std::map<int, double>& values) {
  if (layout == nullptr) return;
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(layout->length), 0);
  for (const Slot& slot : layout->slots) {
    const auto it = values.find(slot.field);
    WriteSlot(out.data() + start, slot, it != values.end() ? it->second : 0.0, it != values.end());
  }
}

struct ExchangeSuffix {
  int exchange;
  std::string_view suffix;
};
constexpr std::array<ExchangeSuffix, 13> kExchangeSuffixes{{{1, "TW"}, {2, "TE"}, {3, "TF"}, {4, "SG"}, {5, "FX"},
    {6, "FS"}, {7, "HK"}, {8, "SH"}, {9, "SZ"}, {11, "JP"}, {12, "US"}, {21, "LN"}, {22, "GE"}}};

}  // namespace

std::string_view AlertExchangeSuffix(int exchange) {
  for (const ExchangeSuffix& e : kExchangeSuffixes)
    if (e.exchange == exchange) return e.suffix;
  return {};
}

int AlertExchangeCodeOf(std::string_view suffix) {
  for (const ExchangeSuffix& e : kExchangeSuffixes)
    if (e.suffix == suffix) return e.exchange;
  return 0;
}

const AlertPartLayout* AlertQuoteLayout(int type) {
  if (type < 1 || type > kAlertQuoteTypeMax) return nullptr;
  return &QuoteLayouts()[static_cast<std::size_t>(type)];
}

const AlertPartLayout* AlertTickLayout(int type) {
  if (type < 1 || type > kAlertTickTypeMax) return nullptr;
  return &TickLayouts()[static_cast<std::size_t>(type)];
}

const AlertFieldSlot* FindAlertSlot(const AlertPartLayout& layout, int field) {
  for (const Slot& slot : layout.slots)
    if (slot.field == field) return &slot;
  return nullptr;
}

int AlertSlotWidth(AlertSlotKind kind) { return WidthOf(kind); }

double ReadAlertField(const AlertPartLayout& layout, const BYTE* part, int partLength, int field) {
  if (part == nullptr || partLength <= 0) return kAlertMissingValue;
  const Slot* slot = FindAlertSlot(layout, field);
  if (slot == nullptr || slot->offset + WidthOf(slot->kind) > partLength) return kAlertMissingValue;
  if (slot->gated && !GateOpen(part, partLength)) return kAlertMissingValue;
  const BYTE* at = part + slot->offset;
  switch (slot->kind) {
    case K::Int32: {
      const std::int32_t v = Load<std::int32_t>(at);
      return v == kAlertMissingInt ? kAlertMissingValue : static_cast<double>(v);
    }
    case K::Int16: return Load<std::int16_t>(at);
    case K::Int8: return Load<std::int8_t>(at);
    case K::Char: {
      const std::int8_t c = Load<std::int8_t>(at);
      return c == 0 ? '0' : c;
    }
    case K::Double: return Load<double>(at);
  }
  return kAlertMissingValue;
}

std::vector<BYTE> BuildAlertRecord(const AlertRecordValues& values) {
  const AlertPartLayout* quote = AlertQuoteLayout(values.quoteType);
  const AlertPartLayout* tick = AlertTickLayout(values.tickType);
  AlertRecord header{};
  header.kind = values.kind;
  header.exchange = static_cast<std::int16_t>(values.exchange);
  const std::size_t codeLength = strnlen(values.code != nullptr ? values.code : "", kAlertSymbolCodeSize - 1);
  if (codeLength > 0) std::memcpy(header.code, values.code, codeLength);
  header.sequence = values.sequence;
  header.quoteType = values.quoteType;
  header.quoteLength = quote != nullptr ? quote->length : 0;
  header.time = values.time;
  header.tickType = values.tickType;
  header.tickLength = tick != nullptr ? tick->length : 0;
  header.date = values.date;
  std::vector<BYTE> out(sizeof header);
  std::memcpy(out.data(), &header, sizeof header);
  WritePart(out, quote, values.quote);
  WritePart(out, tick, values.tick);
  return out;
}
