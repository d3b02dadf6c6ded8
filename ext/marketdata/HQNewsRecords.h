#pragma once
// The fixed records of the market-data service's news calls: texts are zero-terminated in fixed fields (UTF-8,
// cut before a character that would not fit), integers little-endian. On 64-bit Linux a headline record keeps
// its 200-byte layout and offsets, but its code and extra blocks are not pointers inside it: the call hands
// them out beside the records (HQNewsBlocks), and whoever holds a record holds its blocks beside it. The two
// 32-bit fields where the blocks' addresses once stood are nonzero while a block is held, zero once handed on.

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int HQ_NEWS_CODE_FIELD = 19;  // one code of a code block, blank-padded

#pragma pack(push, 1)
// One day of one provider (HQGetNewsSymbolInfos).
struct HQNewsSymbolInfo {
  char provider[7];
  char date[9];          // YYYYMMDD
  std::int16_t highest;  // the highest serial known for the day; 0 none
  char pad[2];
  std::int32_t dayFlag;
};
static_assert(sizeof(HQNewsSymbolInfo) == 24);

// One headline (HQGetNewsHeadline).
struct HQNewsHeadline {
  char provider[7];
  char date[9];   // YYYYMMDD
  char time[7];   // HHMMSS
  char mark;      // carried unchanged
  char text[34];  // carried unchanged
  std::int16_t newsId;
  std::int16_t codeCount;
  char pad1[2];
  std::uint32_t codeBlock;   // nonzero while the holder has the code block
  std::int16_t extraLength;  // cleared together with the extra block
  char pad2[2];
  std::uint32_t extraBlock;  // nonzero while the holder has the extra block
  char headline[124];
};
static_assert(sizeof(HQNewsHeadline) == 200);
static_assert(offsetof(HQNewsHeadline, newsId) == 58 && offsetof(HQNewsHeadline, codeCount) == 60 &&
              offsetof(HQNewsHeadline, codeBlock) == 64 && offsetof(HQNewsHeadline, extraLength) == 68 &&
              offsetof(HQNewsHeadline, extraBlock) == 72 && offsetof(HQNewsHeadline, headline) == 76);

// The payload of news notifications 17 to 20 and the key of one headline.
struct HQNewsKey {
  char provider[7];
  char date[9];
  std::int32_t first;  // the first serial
  std::int32_t count;  // the number of serials
};
static_assert(sizeof(HQNewsKey) == 24 && offsetof(HQNewsKey, first) == 16);

// A story of a symbol's headline that became ready (HQ_NOTIFY_STOCK_NEWS_DETAIL): the symbol it was asked for,
// the day and the serial.
struct HQStockNewsKey {
  char symbol[36];
  char date[12];
  std::int32_t serial;
};
static_assert(sizeof(HQStockNewsKey) == 52 && offsetof(HQStockNewsKey, date) == 36 &&
              offsetof(HQStockNewsKey, serial) == 48);

// One headline of a symbol's query (HQGetStockNewsHeadline).
struct HQStockNewsHeadline {
  char symbol[20];
  char provider[7];
  char date[9];
  char time[8];
  std::int16_t newsId;
  char headline[122];
};
static_assert(sizeof(HQStockNewsHeadline) == 168 && offsetof(HQStockNewsHeadline, newsId) == 44);
#pragma pack(pop)

// The blocks of one headline record: the code block (codeCount fields of HQ_NEWS_CODE_FIELD bytes) and the
// extra block.
struct HQNewsBlocks {
  std::vector<char> codes;
  std::vector<char> extra;
};
