#pragma once
// Records the market-data libraries hand out: fixed-size byte layouts the program reads by offset, and the
// plain structures of quotes, ticks, best five, K-lines and news.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ext/marketdata/HQConstants.h"
#include "platform/core/WinTypes.h"

#pragma pack(push, 1)
// One symbol entry: exchange at 0, id at 2 (20 bytes), a second text at 22 (the trade id), name at 42 (50 bytes,
// UTF-8, cut at a character boundary), a 16-bit value at 92 (the symbol type). Texts are zero-terminated.
struct SymbolInfo {
  std::uint16_t exchange;
  char id[20];
  char id2[20];
  char name[50];
  std::uint16_t value;
};
// A symbol's attribute record: the SymbolInfo first, then the quote library's attributes.
struct HQBaseAttr {
  SymbolInfo info;            // 0
  std::uint16_t symbolType;   // 94
  std::uint16_t subType;      // 96
  std::uint16_t decimals;     // 98
  std::int32_t lotSize;       // 100
  std::int32_t prevClose;     // 104, scaled by 10^decimals
  std::int32_t sessions[4];   // 108, HHMMhhmm each, 0 when none
  char nameUtf8[100];         // 124, the name as UTF-8
  std::uint16_t spreadTable;  // 224, the tick-size table (the quote library's table codes)
  char readId[20];            // 226, the symbol whose quotes it reads; empty for most symbols
  char spotId[20];            // 246, the spot its derivatives' values follow; empty for most symbols
  char subExchange[4];        // 266, Taiwan's "T" (listed) or "O" (OTC); empty elsewhere
  char currency[4];           // 270, the three-letter code of the currency the symbol is priced in
  char reserved[HQ_BASE_ATTR_SIZE - 274];
};
// An exchange: id at 0, code text at 2 ("TW", "TF" ...), name (UTF-8) at 22.
struct HQExchange {
  std::uint16_t id;
  char code[20];
  char name[100];
  std::int32_t symbolCount;  // 122
  std::int32_t listed;       // 126, 1 for a market the terminal lists, 0 for one it does not
  char reserved[HQ_EXCHANGE_SIZE - 130];
};
// The exchange's name, which fills its field without a terminating zero when it is that long.
inline std::string HQExchangeName(const HQExchange& record) {
  size_t length = 0;
  while (length < sizeof(record.name) && record.name[length] != '\0') ++length;
  return std::string(record.name, length);
}
// An extended attribute: 16-bit kind at 0, text at 2.
struct HQExtAttr {
  std::uint16_t kind;
  char text[128];
};
// A benchmark item: symbol id at 0 (20 bytes), its weight text at 20.
struct HQBenchmark {
  char id[20];
  char weight[80];
};
#pragma pack(pop)
static_assert(sizeof(SymbolInfo) == HQ_SYMBOL_INFO_SIZE);
static_assert(offsetof(SymbolInfo, id2) == 22 && offsetof(SymbolInfo, name) == 42 && offsetof(SymbolInfo, value) == 92);
static_assert(sizeof(HQBaseAttr) == HQ_BASE_ATTR_SIZE);
static_assert(sizeof(HQExchange) == HQ_EXCHANGE_SIZE);
static_assert(sizeof(HQExtAttr) == HQ_EXT_ATTR_SIZE);
static_assert(sizeof(HQBenchmark) == HQ_BENCHMARK_SIZE);

// The RT connection record of HQRTConnect, in the order the manager fills it.
struct HQRTConnectInfo {
  std::string pushServer;
  int port = 0;
  std::string pullServer;
  int dataMode = HQ_MODE_AUTO;
  int rtVersion = 0;
  int detectTime = 30;
  std::string version;
  int reserved = 0;
  std::string connText;
};

// Prices are doubles in the symbol's unit; volumes in lots (contracts for futures and options).
struct HQQuoteRecord {
  std::string id;
  int exchange = 0;
  double prevClose = 0;
  double open = 0;
  double high = 0;
  double low = 0;
  double last = 0;
  double bid = 0;
  double ask = 0;
  std::int64_t volume = 0;     // total volume of the day
  std::int64_t lastVolume = 0; // volume of the last trade
  double amount = 0;           // traded value of the day
  int tickCount = 0;           // ticks of the day so far
  int time = 0;                // HHMMSS of the last trade, exchange time
  int date = 0;                // YYYYMMDD
};
struct HQTickRecord {
  int index = 0;   // 0-based within the day
  int time = 0;    // HHMMSS
  double price = 0;
  std::int64_t volume = 0;
  double bid = 0;
  double ask = 0;
};
struct HQBest5Record {
  double bid[5] = {};
  std::int64_t bidVolume[5] = {};
  double ask[5] = {};
  std::int64_t askVolume[5] = {};
};
struct HQKLineRecord {
  int date = 0;   // YYYYMMDD
  int time = 0;   // HHMM of the bar's end for minute bars, 0 for day bars and longer
  double open = 0;
  double high = 0;
  double low = 0;
  double close = 0;
  std::int64_t volume = 0;
};
