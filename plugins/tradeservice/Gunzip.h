#pragma once
// The gzip codec the transport uses for answers: inflates a whole gzip stream into one new buffer, never past
// a size the caller allows, so a small stream that inflates to gigabytes is refused instead of exhausting
// memory.

#include <cstddef>
#include <vector>

enum class GunzipResult {
  Ok,        // out holds the inflated bytes
  Bad,       // not gzip, or cut short
  TooLarge,  // the inflated bytes would pass the limit; out is left empty
};

GunzipResult GunzipBytes(const unsigned char* bytes, size_t length, std::vector<unsigned char>& out,
                         size_t limit);
