#include "plugins/tradeservice/Gunzip.h"

#include <zlib.h>

bool GunzipBytes(const unsigned char* bytes, size_t length, std::vector<unsigned char>& out) {
  if (!bytes || length == 0) return false;
  z_stream zs{};
  if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) return false;  // 16: gzip wrapper only
  std::vector<unsigned char> result;
  unsigned char chunk[16384];
  zs.next_in = const_cast<unsigned char*>(bytes);
  zs.avail_in = static_cast<uInt>(length);
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    result.insert(result.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) break;  // input ended before the stream did
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) return false;
  out = std::move(result);
  return true;
}
