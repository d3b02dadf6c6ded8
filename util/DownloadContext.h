#pragma once
// The 576-byte record a download can keep as the first bytes of its temporary file: how far the file got, its
// expected size and server time, and the caller's own fields (the version dialog keeps its list of available
// updates in such records). Its layout is a file format: every byte has its place.

#include <bit>
#include <cstddef>
#include <cstdint>

struct DownloadContext {
  std::uint32_t count;    // body bytes in the temporary file
  std::uint32_t total;    // expected total size of the file
  char serverTime[16];    // the server's modification time, UTC, "%Y%m%d%H%M%S" and a terminating zero
  char version[12];       // the caller's: a version text of up to 11 characters
  char code1[8];          // the caller's: a code of up to 7 characters
  char code2[8];          // the caller's: a second code
  char path[512];         // the caller's source text; the destination path once the file is complete
  char signature[8];      // "PELLAMY!", without a terminating zero
  std::uint32_t state;    // kContextNew, kContextPartial or kContextComplete
};

constexpr std::uint32_t kContextNew = 0;
constexpr std::uint32_t kContextPartial = 1;
constexpr std::uint32_t kContextComplete = 2;
constexpr size_t kDownloadContextSize = 576;
inline constexpr char kDownloadContextSignature[8] = {'P', 'E', 'L', 'L', 'A', 'M', 'Y', '!'};

static_assert(std::endian::native == std::endian::little, "the record's counters are stored little-endian");
static_assert(sizeof(DownloadContext) == kDownloadContextSize);
static_assert(offsetof(DownloadContext, count) == 0);
static_assert(offsetof(DownloadContext, total) == 4);
static_assert(offsetof(DownloadContext, serverTime) == 8);
static_assert(offsetof(DownloadContext, version) == 24);
static_assert(offsetof(DownloadContext, code1) == 36);
static_assert(offsetof(DownloadContext, code2) == 44);
static_assert(offsetof(DownloadContext, path) == 52);
static_assert(offsetof(DownloadContext, signature) == 564);
static_assert(offsetof(DownloadContext, state) == 572);

// Zeroes all 576 bytes and writes the signature.
void InitDownloadContext(DownloadContext* context);
// True when the record carries the signature.
bool IsDownloadContext(const DownloadContext& context);
