#include "plugins/tradeservice/Gunzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

GunzipResult GunzipBytes(const unsigned char* bytes, size_t length, std::vector<unsigned char>& out,
                         size_t limit) {
  if (!bytes || length == 0) return GunzipResult::Bad;
  z_stream zs{};
  if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return GunzipResult::Bad;  // 16: gzip wrapper only
  std::vector<unsigned char> result;
  // A guess from the usual ratio of text answers, never past the limit; the vector grows from there.
  result.reserve(std::min(limit, length * 4));
  unsigned char chunk[16384];
  zs.next_in = const_cast<unsigned char*>(bytes);
  const unsigned char* end = bytes + length;
  GunzipResult outcome = GunzipResult::Bad;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    if (zs.avail_in == 0) {
      // zlib counts its input in uInt: a longer answer is handed over in pieces.
      size_t left = static_cast<size_t>(end - zs.next_in);
      zs.avail_in = static_cast<uInt>(std::min<size_t>(left, UINT_MAX));
    }
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    size_t produced = sizeof chunk - zs.avail_out;
    if (produced > limit - result.size()) {
      outcome = GunzipResult::TooLarge;
      break;
    }
    result.insert(result.end(), chunk, chunk + produced);
    if (rc == Z_OK && zs.next_in == end && zs.avail_out != 0) break;  // input ended before the stream did
  }
  inflateEnd(&zs);
  if (rc == Z_STREAM_END && outcome != GunzipResult::TooLarge) {
    out = std::move(result);
    return GunzipResult::Ok;
  }
  out.clear();
  return outcome;
}
