#pragma once
// The gzip codec the transport uses for answers: inflates a whole gzip stream into one new buffer.

#include <cstddef>
#include <vector>

// True with the inflated bytes, false for a stream that is not gzip or is cut short.
bool GunzipBytes(const unsigned char* bytes, size_t length, std::vector<unsigned char>& out);
