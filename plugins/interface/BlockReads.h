#pragma once
// Whether the scanners of the texts of the plug-ins' answers may read a text sixteen bytes at a time: a block is
// read only where it stays within the page of its first byte (the text may end before the block does, as the C
// library's own string functions read). The address checker counts such a read as an overflow, so its builds
// scan byte by byte.

#include <cstddef>
#include <cstdint>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VK_TEXT_BYTES_ONLY 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VK_TEXT_BYTES_ONLY 1
#endif
#if defined(__SSE2__) && !defined(VK_TEXT_BYTES_ONLY)
#define VK_TEXT_BLOCKS 1
#include <emmintrin.h>
#endif

namespace text_blocks {
constexpr size_t kBlock = 16;  // bytes looked at at once
constexpr size_t kPage = 4096;

// True when the block of kBlock bytes from p lies within p's page.
inline bool BlockFitsPage(const void* p) {
  return (reinterpret_cast<uintptr_t>(p) & (kPage - 1)) <= kPage - kBlock;
}
}  // namespace text_blocks
